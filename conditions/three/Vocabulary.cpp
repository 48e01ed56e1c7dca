/*
 * Holds the module's fixed keyword strings and its table of selection inputs, and finds the buffer
 * size for a selection key. The two arrays are constant data with a count beside each, so code
 * elsewhere can walk them without knowing their length. InputSelectionBufferSize searches the
 * second array from the top and uses only the key and the size; the description in the middle
 * tells apart the rows that share a key.
 */
#include "conditions/three/Vocabulary.h"
#include <cstring>

// Each keyword appears once, grouped by the kind of condition it belongs to. The strings are
// identifiers and not display text, so changing a spelling changes the keyword itself.
const char* const kInputHelperKeywords[] = {
    // 012路
    "TRISIFT_012_0NUM", "TRISIFT_012_1NUM", "TRISIFT_012_2NUM", "TRISIFT_012_SINGLE", "TRISIFT_012_GROUP",
    // 大小, 奇偶, 质合
    "TRISIFT_BIGSMALL_BIGNUM", "TRISIFT_BIGSMALL_ARRANGE", "TRISIFT_ODDEVEN_ODDNUM", "TRISIFT_ODDEVEN_ARRANGE",
    "TRISIFT_PRIMEHE_PRIMENUM", "TRISIFT_PRIMEHE_ARRANGE",
    // 大中小
    "TRISIFT_DZX_DNUM", "TRISIFT_DZX_ZNUM", "TRISIFT_DZX_XNUM", "TRISIFT_DZX_SINGLE", "TRISIFT_DZX_GROUP",
    // three-state
    "TRISIFT_CXT_CNUM", "TRISIFT_CXT_XNUM", "TRISIFT_CXT_TNUM", "TRISIFT_CXT_SINARRANGE", "TRISIFT_CXT_GROARRANGE",
    "TRISIFT_FGZ_FNUM", "TRISIFT_FGZ_GNUM", "TRISIFT_FGZ_ZNUM", "TRISIFT_FGZ_SINARRANGE", "TRISIFT_FGZ_GROARRANGE",
    "TRISIFT_LGC_LNUM", "TRISIFT_LGC_GNUM", "TRISIFT_LGC_CNUM", "TRISIFT_LGC_SINARRANGE", "TRISIFT_LGC_GROARRANGE",
    "TRISIFT_RWL_RNUM", "TRISIFT_RWL_WNUM", "TRISIFT_RWL_LNUM", "TRISIFT_RWL_SINARRANGE", "TRISIFT_RWL_GROARRANGE",
    "TRISIFT_SPJ_SNUM", "TRISIFT_SPJ_PNUM", "TRISIFT_SPJ_JNUM", "TRISIFT_SPJ_SINARRANGE", "TRISIFT_SPJ_GROARRANGE",
    // by position, span, sum
    "TRISIFT_BIT_NUM", "TRISIFT_SPAN_NUM", "TRISIFT_SUMSUM_SUM", "TRISIFT_SUMSUM_AMPLITUDE", "TRISIFT_SUMHE_HE",
    // distance
    "TRISIFT_DIS_BITDIS", "TRISIFT_DIS_DISSUM", "TRISIFT_DIS_HEDIS", "TRISIFT_DIS_SPANDIS", "TRISFT_DIS_ANY",
    "TRISIFT_DISARANGE_SIN", "TRISIFT_DISARANGE_GRO",
    // pattern, set and omission conditions
    "TRISIFT_CODEGROUP_CODE", "TRISIFT_CODEGROUP_COMBO", "TRISIFT_CODEGROUP_NUM", "TRISIFT_GALL_SINGLE",
    "TRISIFT_GALL_DOUBLE", "TRISIFT_GALL_SINDOUBLE", "TRISIFT_GALL_COMBO", "TRISIFT_GALL_ARRANGE",
    "TRISIFT_SINSKIP_SKIP", "TRISIFT_SINSKIP_TAILARRANGE", "TRISIFT_SSKIPARRANGE_ANYTAIL", "TRISIFT_SSKIPFIRST_VAL",
    "TRISIFT_SSKIPFIRST_DIS", "TRISIFT_SSKIPHE_NUM", "TRISIFT_SSKIPHE_DIS", "TRISIFT_SSKIPSUM_NUM",
    "TRISIFT_SUPERD_APPEAR",
};
// Worked out from the array, so adding or removing a keyword needs no second edit. It has to stand
// after the initialiser, where the array's length is known.
const int kInputHelperKeywordCount = int(sizeof kInputHelperKeywords / sizeof kInputHelperKeywords[0]);

// Kept apart from the array above, so neither a walk over that array nor its count includes it.
const char* const kLevelToleranceKeyword = "LOCAL_ALLOWERROR";

// Each row gives a key, a description of the input that uses it, and a buffer size. Keys repeat on
// purpose: several inputs share ID_3D_0-9 and differ only in their description. Rows with the same
// key must carry the same size, because the lookup by key stops at the first of them and would
// ignore a different size further down.
const InputSelectionUse kInputSelectionUses[] = {
    {"ID_3D_0-9", "按位条件按位数字输入选择", 128},
    {"ID_3D_0-9", "号码组条件号码输入选择", 128},
    {"ID_3D_0-9", "胆码条件单码输入选择", 128},
    {"ID_3D_0-9", "跨度条件跨度数字输入选择", 128},
    {"ID_3D_0-9", "和值条件合值数字输入选择", 128},
    {"ID_3D_0-9", "距离条件任意距离输入选择", 128},
    {"ID_3D_0-9", "距离条件最大距离输入选择", 128},
    {"ID_3D_0-9", "距离条件最小距离输入选择", 128},
    {"ID_3D_0-9", "距离条件百位距离输入选择", 128},
    {"ID_3D_0-9", "距离条件十位距离输入选择", 128},
    {"ID_3D_0-9", "距离条件个位距离输入选择", 128},
    {"ID_3D_0-9", "距离条件合值距离输入选择", 128},
    {"ID_3D_0-9", "距离条件跨度距离输入选择", 128},
    {"ID_3D_0-9", "遗漏条件任意遗漏尾输入选择", 128},
    {"ID_3D_0-9", "遗漏条件距离输入选择", 128},
    {"ID_3D_0-9", "遗漏条件遗漏尾距离输入选择", 128},
    {"ID_3D_0-9", "遗漏条件合值输入选择", 128},
    {"ID_3D_0-9", "遗漏条件合值距离输入选择", 128},
    {"ID_3D_0-27", "距离条件距离和输入选择", 256},
    {"ID_3D_0-27", "和值条件和值数字输入选择", 256},
    {"ID_3D_0-27", "和值条件和值振幅输入选择", 256},
    {"ID_3D_0-99", "胆码条件组选两码输入选择", 512},
    {"ID_3D_3STATE_GROARRANGE", "012路条件012路组选排列输入选择", 128},
    {"ID_3D_3STATE_GROARRANGE", "重斜跳条件重斜跳组选排列输入选择", 128},
    {"ID_3D_3STATE_GROARRANGE", "复隔中条件复隔中组选排列输入选择", 128},
    {"ID_3D_3STATE_GROARRANGE", "邻孤传条件邻孤传组选排列输入选择", 128},
    {"ID_3D_3STATE_GROARRANGE", "热温冷条件热温冷组选排列输入选择", 128},
    {"ID_3D_3STATE_GROARRANGE", "升平降条件升平降组选排列输入选择", 128},
    {"ID_3D_3STATE_GROARRANGE2", "大中小条件大中小组选排列输入选择", 128},
    {"ID_3D_012_SINARRANGE", "012路条件012路单选排列输入选择", 256},
    {"ID_3D_DZX_SINARRANGE", "大中小条件大中小单选排列输入选择", 256},
    {"ID_3D_CXT_SINARRANGE", "重斜跳条件重斜跳单选排列输入选择", 256},
    {"ID_3D_FGZ_SINARRANGE", "复隔中条件复隔中单选排列输入选择", 256},
    {"ID_3D_LGC_SINARRANGE", "邻孤传条件邻孤传单选排列输入选择", 256},
    {"ID_3D_RWL_SINARRANGE", "热温冷条件热温冷单选排列输入选择", 256},
    {"ID_3D_SPJ_SINARRANGE", "升平降条件升平降单选排列输入选择", 256},
    {"ID_3D_BIGSMALL_ARRANGE", "大小条件大小排列输入选择", 128},
    {"ID_3D_ODDEVEN_ARRANGE", "奇偶条件奇偶排列输入选择", 128},
    {"ID_3D_PRIMEHE_ARRANGE", "质合条件质合排列输入选择", 128},
};
const int kInputSelectionUseCount = int(sizeof kInputSelectionUses / sizeof kInputSelectionUses[0]);

// The whole key must match, including case, so ID_3D_3STATE_GROARRANGE and the key ending in 2
// stay separate. For ID_3D_0-27 the search passes the ID_3D_0-9 rows and returns 256 from the
// first row that matches.
int InputSelectionBufferSize(const char* key) {
    for (const InputSelectionUse& use : kInputSelectionUses)
        if (key && std::strcmp(use.key, key) == 0)
            return use.bufferSize;
    // No row has size 0, so this result marks a null or unlisted key, and callers can test for it
    // before using the size.
    return 0;
}
