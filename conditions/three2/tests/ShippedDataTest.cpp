/*
 * Reads two ini files from the suite folder and checks that each key listed in the test stands in
 * its file as a bracketed section name. The files are searched as plain text, with no ini parser
 * in between. A file that cannot be read and an empty one look the same here, and either one skips
 * the test instead of failing it, so a machine with no suite folder still gets through the run.
 */
#include "conditions/three2/tests/Tri2TestSupport.h"
#include <fstream>
#include <sstream>

namespace tri2test {
namespace {

// Returns the whole file as one string, or an empty string when it cannot be opened, which the
// test takes as the sign that there is no suite folder.
std::string ReadConfigFile(const char* name) {
    const char* suite = std::getenv("SUITE_DIR");
    // A std::string must not be built from a null pointer, so an unset SUITE_DIR becomes an empty
    // prefix and the path starts at "/Config/".
    std::ifstream in(std::string(suite ? suite : "") + "/Config/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every pad keyword and input-selection key the dialogs hand over has its section in the shipped
// help and selection files.
TEST(ShippedData, PadKeywordsAndSelectionKeysHaveTheirSections) {
    const std::string help = ReadConfigFile("S3Help.ini"), selection = ReadConfigFile("S3IS.ini");
    if (help.empty() || selection.empty())
        GTEST_SKIP() << "no suite folder";
    const char* const keywords[] = {
        "LOCAL_ALLOWERROR",
        "TRISIFT2_1D_DIS",
        "TRISIFT2_1D_NUM",
        "TRISIFT2_ARRANGE_MIN",
        "TRISIFT2_ARRANGE_MID",
        "TRISIFT2_ARRANGE_MAX",
        "TRISIFT2_ARRANGE_DZXARRANGE",
        "TRISIFT2_ARRANGE_SUM_MINAMID",
        "TRISIFT2_ARRANGE_SUM_MINAMAX",
        "TRISIFT2_ARRANGE_SUM_MIDAMAX",
        "TRISIFT2_ARRANGE_SUMTAIL_MINAMID",
        "TRISIFT2_ARRANGE_SUMTAIL_MINAMAX",
        "TRISIFT2_ARRANGE_SUMTAIL_MIDAMAX",
        "TRISIFT2_ARRANGE_SUMTAIL_SINARRANGE",
        "TRISIFT2_ARRANGE_SUMTAIL_GROARRANGE",
        "TRISIFT2_ARRANGE_DIFF_MIDSMIN",
        "TRISIFT2_ARRANGE_DIFF_MAXSMIN",
        "TRISIFT2_ARRANGE_DIFF_MAXSMID",
        "TRISIFT2_ARRANGE_DIFF_SINARRANGE",
        "TRISIFT2_ARRANGE_DIFF_GROARRANGE",
        "TRISIFT_CUSTOMCOMBO_ARANGE",
        "TRISIFT2_AREA_CODENUM",
        "TRISIFT2_AREA_AREA2_SINARRANGE",
        "TRISIFT2_AREA_AREA3_SINARRANGE",
        "TRISIFT2_AREA_AREA4_SINARRANGE",
        "TRISIFT2_AREA_AREA5_SINARRANGE",
        "TRISIFT2_AREA_AREA3_GROARRANGE",
        "TRISIFT2_AREA_AREA4_GROARRANGE",
        "TRISIFT2_AREA_AREA5_GROARRANGE",
        "TRISIFT2_AREA_COMCODE",
        "TRISIFT2_AREA_COMBINE",
        "TRISIFT2_EDITOR_EDIT",
        "TRISIFT2_EDITOR_SINHISCODENUM",
        "TRISIFT2_EDITOR_GROHISCODENUM",
        "TRISIFT2_REM_ARRANGE",
        "TRISIFT2_REM_SUM",
        "TRISIFT2_REM_SUMTAIL",
        "TRISIFT2_PLACESUM_SUM",
        "TRISIFT2_PLACESUM_SUMTAIL",
        "TRISIFT2_PLACESUM_SUMTAILDIS",
        "TRISIFT2_PLACESUM_ANY",
        "TRISIFT2_PLACESUM_SUMTAIL_SINARRANGE",
        "TRISIFT2_PLACESUM_SUMTAIL_GROARRANGE",
        "TRISIFT2_PLACEDIFF_DIFF",
        "TRISIFT2_PLACEDIFF_DIFFABS",
        "TRISIFT2_PLACEDIFF_DIFFABSDIS",
        "TRISIFT2_PLACEDIFF_ANY",
        "TRISIFT2_PLACEDIFF_DIFFABS_SINARRANGE",
        "TRISIFT2_PLACEDIFF_DIFFABS_GROARRANGE",
        "TRISIFT2_PPRODUCT_TAIL",
        "TRISIFT2_PPRODUCT_TAILDIS",
        "TRISIFT2_PPRODUCT_ANY",
        "TRISIFT2_PPRODUCT_TAILSINARRANGE",
        "TRISIFT2_PPRODUCT_TAILGROARRANGE",
        "TRISIFT2_SPECIAL_ODDSUM",
        "TRISIFT2_SPECIAL_SMALLSUM",
        "TRISIFT2_SPECIAL_COMPOSITESUM",
        "TRISIFT2_SPACE_SINSPACE",
        "TRISIFT2_SPACE_GROTHIRD",
        "TRISIFT2_PPORDUCTSUM_SUM",
        "TRISIFT2_RPPORDUCTSUM_SUMTAIL",
        "TRISIFT2_MEDIA_COMBO",
        "TRISIFT2_MEDIA_BIT",
    };
    // The brackets make the match exact: a bare TRISIFT2_REM_SUM would also be found inside
    // TRISIFT2_REM_SUMTAIL. EXPECT_NE lets the loop go on after a miss, so one run reports all
    // missing keywords, each by name.
    for (const char* k : keywords)
        EXPECT_NE(help.find(std::string("[") + k + "]"), std::string::npos) << k;
    for (const char* k : {"ID_3D_0-9", "ID_3D_0-18", "ID_3D_ARRANGE_DZXARRANGE", "ID_3D_AREA_2AREAARRANGE",
                          "ID_3D_AREA_3AREASINARRANGE", "ID_3D_3STATE_GROARRANGE", "ID_3D_-9-9", "ID_3D_3-18",
                          "ID_3D_3-9", "ID_3D_SPECIAL_ODDSUM", "ID_3D_SPECIAL_HESUM"})
        EXPECT_NE(selection.find(std::string("[") + k + "]"), std::string::npos) << k;
}

} // namespace
} // namespace tri2test
