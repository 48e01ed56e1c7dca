#include "conditions/three2/tests/Tri2TestSupport.h"
#include <fstream>
#include <sstream>

namespace tri2test {
namespace {

std::string ReadConfigFile(const char* name) {
    const char* suite = std::getenv("SUITE_DIR");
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
    };
    for (const char* k : keywords)
        EXPECT_NE(help.find(std::string("[") + k + "]"), std::string::npos) << k;
    for (const char* k : {"ID_3D_0-9", "ID_3D_0-18", "ID_3D_ARRANGE_DZXARRANGE", "ID_3D_AREA_2AREAARRANGE",
                          "ID_3D_AREA_3AREASINARRANGE", "ID_3D_3STATE_GROARRANGE"})
        EXPECT_NE(selection.find(std::string("[") + k + "]"), std::string::npos) << k;
}

} // namespace
} // namespace tri2test
