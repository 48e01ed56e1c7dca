#pragma once
#include "interfaces/ConditionRecords.h"
#include <cstdint>
#include <string>
#include <vector>

// One big base of the condition extraction's list.
struct ExtractBigBase {
    uint8_t flags[1000] = {}; // flags[n] = 1: number n is in the big base
    uint8_t ticked = 0;       // taken by 提取
    uint8_t fix = 1;          // 1 = 定 (the one shared value), 0 = 杀 (the values no number takes)
    uint8_t single = 1;       // 1 = 单选, 0 = 组选 (numbers normalised to ascending digits)
    char name[260] = {};      // GBK, at most 259 characters
    uint32_t reserved = 0;
};

// One chosen sub-condition.
struct ExtractCondition {
    uint32_t code = 0; // ConditionItemCode: FCID high, sub-condition id low
    char caption[260] = {};
};

// One cell of the result grid.
struct ExtractionResult {
    std::string text;
    std::vector<uint32_t> values; // the values behind the text; empty for the window's own texts
};

inline constexpr uint16_t FCID_THREE_BANKER = 0x1001;     // ICnt3DGall
inline constexpr uint16_t FCID_THREE_CODE_GROUP = 0x1002; // ICnt3DCodeGroup

// The sub-conditions whose texts the window makes itself.
bool IsDigitPattern(uint16_t fcid, uint16_t sub);
// Their texts over the numbers of a big base.
std::string DigitPatternText(uint16_t fcid, uint16_t sub, const ExtractBigBase& base);
// A cell from the values the sub-condition takes (V) and its value table (T).
ExtractionResult CellFromValues(const std::vector<uint32_t>& taken, const ValueItem* table, int tableCount,
                                bool fix);
class ICondition;
// The cells of one sub-condition for the given big bases, into out[0..bases.size()): the
// window's own texts, or through the condition component (null: cells stay empty).
void ExtractColumn(uint32_t code, ICondition* condition, const std::vector<const ExtractBigBase*>& bases,
                   ExtractionResult* out);
// "转条件" of a banker-digit cell: the pattern text handed to the condition-picking window.
std::string TransferPatternText(uint16_t sub, const std::string& cellText);
