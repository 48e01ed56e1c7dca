// The settings dialogs of the second half made of item rows: digit product, special sums,
// spacing, position-product sums and the tabbed position sum / difference / product dialogs.
#include "conditions/three2/Cnt3DEspecial.h"
#include "conditions/three2/Cnt3DEspecialDlg.h"
#include "conditions/three2/Cnt3DPPSum.h"
#include "conditions/three2/Cnt3DPPSumDlg.h"
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/Cnt3DPlaceDlg.h"
#include "conditions/three2/Cnt3DProduct.h"
#include "conditions/three2/Cnt3DProductDlg.h"
#include "conditions/three2/Cnt3DSpace.h"
#include "conditions/three2/Cnt3DSpaceDlg.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include "interfaces/Messages.h"
#include "testing/Screenshot.h"
#include <cstring>

namespace tri2test {
namespace {

// Searches all prompts shown since the answerer was made, so a text already seen earlier in the
// test would satisfy a later check as well.
bool Told(const PromptAnswerer& prompts, const char* part) {
    for (const UiPrompt& p : prompts.Shown())
        if (p.text.Find(part) != -1)
            return true;
    return false;
}

// The module keeps the services of the first host it binds: bind it before the doubles go in.
void BindModule() {
    // The condition is destroyed at once; only the binding to the shared host is wanted.
    Make<CCnt3DProduct>();
}

// A missing item gives an empty list, so the comparison fails with a readable message and no null
// pointer is followed. Meant for items that store flags; typed lists are compared through
// DataText.
std::vector<int> DataOf(const SubCondition* item) {
    return item ? std::vector<int>(item->data, item->data + item->dataLength) : std::vector<int>{};
}

TEST(ProductDlg, RowsThresholdAndAccept) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    BindModule();
    PadAndSelection doubles;
    // Goes into the settings before the dialog is opened, because the threshold is already part of
    // the text it shows.
    BYTE setting[12] = {45, 0, 0, 0};
    doubles.settings.SetValue(4000, 12, setting);
    auto c = Make<CCnt3DProduct>();
    // Stored as an excluding item and not touched in the dialog, so it has to come back with the
    // same flags and still without COND_KEEP.
    AddMap(c.get(), 3, {0, 1, 0, 1}, false);
    int result = EditWith<CCnt3DProductDlg>(c.get(), [&](CCnt3DProductDlg* dlg, DialogDriver& d) {
        EXPECT_NE(d.Text(8348).Find("45"), -1) << "the line names the threshold";
        EXPECT_TRUE(Checked(d, 1116) && Checked(d, 1118) && Checked(d, 7061) && Checked(d, 1121));
        EXPECT_TRUE(Checked(d, 1218) && Checked(d, 1220)) << "keep radios of the other rows";
        EXPECT_FALSE(Enabled(d, 7039));
        // Turning the row on enables its boxes but ticks none, so the first OK is refused and the
        // dialog stays open. The two boxes clicked next give the stored flags 1, 0, 1.
        d.Click(1104);
        EXPECT_TRUE(Enabled(d, 7039) && Enabled(d, 1107));
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "]没有输入或选择有效数据！")) << "a row without a value box";
        d.Click(7039);
        d.Click(7071);
        SaveWindowPng(dlg, "Cnt3DProductDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(DataOf(Item(c.get(), 1)), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(DataOf(Item(c.get(), 3)), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(Item(c.get(), 3)->flags & COND_KEEP, 0);
}

TEST(EspecialDlg, PadsSelectionAndRefusal) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    // Made before the doubles, which binds the module to the shared host just as BindModule does
    // in other tests.
    auto c = Make<CCnt3DEspecial>();
    PadAndSelection doubles;
    int result = EditWith<CCnt3DEspecialDlg>(c.get(), [&](CCnt3DEspecialDlg* dlg, DialogDriver& d) {
        d.Click(7039);
        dlg->SendMessage(WM_INPUTHELPER, 7349, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT2_SPECIAL_ODDSUM");
        // Each key is a label and the text it types. The number keys type a comma first, so that
        // presses in a row form a list; the keys run up to 27, the sum of 9, 9 and 9.
        EXPECT_EQ(doubles.pad.m_keys.substr(0, 12), "0=,0 1=,1 2=");
        EXPECT_NE(doubles.pad.m_keys.find("27=,27 -=- ,=, "), std::string::npos);
        // Marks the pad as closed again, so that the next request opens it for another field. The
        // keys are emptied as well, to show that the following request adds none of its own.
        doubles.pad.m_open = FALSE;
        doubles.pad.m_keys.clear();
        dlg->SendMessage(WM_INPUTHELPER, 1195, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 0x0C00) << "the small sums bring the pad's own keys";
        EXPECT_EQ(doubles.pad.m_keys, "");
        doubles.pad.m_open = FALSE;
        // The selection double answers "1,2", and the dialog writes the answer into the field.
        d.Click(1306);
        EXPECT_EQ(doubles.selection.m_selectionKey, "ID_3D_SPECIAL_ODDSUM");
        EXPECT_EQ(doubles.selection.m_selectionTitle, "特码和条件奇码和输入选择");
        EXPECT_EQ(d.Text(7349), "1,2");
        d.Click(1189);
        // 30 is refused on OK without closing the dialog, so the same session can go on with a
        // permitted value.
        d.SetText(1190, "30");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "输入错误"));
        d.SetText(1190, "0");
        // Switches the row to excluding, which is what the missing COND_KEEP at the end confirms.
        d.Click(1192);
        SaveWindowPng(dlg, "Cnt3DEspecialDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(DataText(Item(c.get(), 1)), "1,2");
    EXPECT_EQ(DataText(Item(c.get(), 3)), "0");
    EXPECT_EQ(Item(c.get(), 3)->flags & COND_KEEP, 0);
}

TEST(SpaceDlg, RowsRangesAndAccept) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCnt3DSpace>();
    PadAndSelection doubles;
    // Never touched in the dialog, so its text must be shown on opening and stored unchanged on
    // OK.
    ASSERT_EQ(AddTyped(c.get(), 262, "1-3"), 1);
    int result = EditWith<CCnt3DSpaceDlg>(c.get(), [&](CCnt3DSpaceDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1073));
        EXPECT_EQ(d.Text(1086), "1-3");
        d.Click(1057);
        d.SetText(1061, "2");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "输入错误")) << "the group spacing is 3 to 9";
        d.SetText(1061, "3-5");
        dlg->SendMessage(WM_INPUTHELPER, 1028, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 0x1203);
        doubles.pad.m_open = FALSE;
        // The row is switched on before its selection button is used, since a button of a row that
        // is off may do nothing.
        d.Click(1027);
        d.Click(1309);
        EXPECT_EQ(doubles.selection.m_selectionKey, "ID_3D_3-18");
        EXPECT_EQ(doubles.selection.m_selectionSize, 256);
        // A cancelled selection hands back what it got: a long text is not cut to the buffer.
        const std::string longText = "3,4,5,6,7,8,9,10,11,12," + std::string(300, '3');
        // The text has 323 characters against the selection size of 256.
        d.SetText(1028, longText.c_str());
        // Without an answer the double behaves like a selection that was cancelled.
        doubles.selection.m_selectionAnswer.reset();
        d.Click(1309);
        EXPECT_EQ(std::string(d.Text(1028)), longText);
        // Replaces the overlong text with a valid list, so that the OK below can succeed.
        d.SetText(1028, "1,2");
        SaveWindowPng(dlg, "Cnt3DSpaceDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(DataText(Item(c.get(), 257)), "3-5");
    EXPECT_EQ(DataText(Item(c.get(), 1)), "1,2");
    EXPECT_EQ(DataText(Item(c.get(), 262)), "1-3");
}

TEST(PPSumDlg, BothSumsAlwaysKeepTheirClassRows) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    BindModule();
    PadAndSelection doubles;
    for (bool reverse : {false, true}) {
        // Both classes go through the same dialog class; only the caption, pad keyword and
        // selection title tell them apart.
        std::unique_ptr<CCnt3DPPSumBase> c;
        if (reverse)
            c = Make<CCnt3DRPPSum>();
        else
            c = Make<CCnt3DPPSum>();
        int result = EditWith<CCnt3DPPSumDlg>(c.get(), [&](CCnt3DPPSumDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, reverse ? "反位置积和条件设置" : "位置积和条件设置");
            // The condition has no items yet, so these are the boxes the dialog sets by itself.
            EXPECT_TRUE(Checked(d, 1201) && Checked(d, 7049) && Checked(d, 7053) && Checked(d, 7061));
            d.Click(1199);
            d.Click(1202);
            d.Click(7064);
            d.Click(1097);
            d.Click(1217);
            d.Click(1060);
            d.SetText(7132, "4");
            dlg->SendMessage(WM_INPUTHELPER, 1214, 0);
            EXPECT_EQ(doubles.pad.m_opened.back().keySet, 0x6400);
            EXPECT_EQ(doubles.pad.m_opened.back().keyword,
                      reverse ? "TRISIFT2_RPPORDUCTSUM_SUM" : "TRISIFT2_PPORDUCTSUM_SUM");
            doubles.pad.m_open = FALSE;
            d.Click(1334);
            EXPECT_EQ(doubles.selection.m_selectionTitle,
                      reverse ? "反位置积和条件合值数字输入选择" : "位置积和条件合值数字输入选择");
            SaveWindowPng(dlg, reverse ? "Cnt3DRPPSumDlg.png" : "Cnt3DPPSumDlg.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        // Stored as one flag per choice, the first off and the second on.
        EXPECT_EQ(DataOf(Item(c.get(), 1)), (std::vector<int>{0, 1}));
        EXPECT_NE(Item(c.get(), 1)->flags & COND_KEEP, 0) << "the parity row is always kept";
        EXPECT_EQ(DataOf(Item(c.get(), 261)), (std::vector<int>{1, 0, 0}));
        EXPECT_EQ(Item(c.get(), 261)->flags & COND_KEEP, 0);
        // The text is the answer of the selection double, not something typed here.
        EXPECT_EQ(DataText(Item(c.get(), 262)), "1,2");
    }
}

TEST(PlaceDlg, AnyRecordRepeatChoiceAndPages) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    BindModule();
    PadAndSelection doubles;
    // Chosen to disagree with the record below, which counts repeats, so that the radios reveal
    // which of the two the page follows.
    doubles.settings.SetValue(1103, 1, nullptr);
    auto c = Make<CCnt3DPlaceSum>();
    AnyValueRecord stored{};
    stored.digits[1] = stored.digits[3] = 1;
    stored.counts[2] = 1;
    std::strcpy(stored.text, "1,3");
    stored.enabled = 1;
    stored.keep = 0;
    stored.countOnce = 0;
    std::vector<BYTE> bytes(sizeof stored);
    std::memcpy(bytes.data(), &stored, sizeof stored);
    AddMap(c.get(), 3, bytes, false);
    int result = EditWith<CCnt3DPlaceDlg>(c.get(), [&](CCnt3DPlaceDlg* dlg, DialogDriver& d) {
        DialogDriver first(dlg->Page(0)), other(dlg->Page(1));
        EXPECT_TRUE(Checked(other, 1240) && Checked(other, 1243) && !Checked(other, 1242));
        EXPECT_TRUE(Checked(other, 7496) && !Checked(other, 7491))
            << "the record's choice, not the configured one";
        EXPECT_TRUE(Checked(other, 1247));
        EXPECT_EQ(other.Text(1241), "1,3");
        other.Click(7491);
        EXPECT_EQ(doubles.settings.GetValue(1103, nullptr, 0), 1) << "stored at once";
        // Adds the count 0 to the stored 2. The flags are 0 or 1, so the sum of 2 checked at the
        // end proves that both are set.
        other.Click(1245);
        first.Click(1225);
        first.SetText(1226, "18");
        dlg->Page(0)->SendMessage(WM_INPUTHELPER, 1226, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 4608);
        doubles.pad.m_open = FALSE;
        first.Click(1321);
        EXPECT_EQ(doubles.selection.m_selectionKey, "") << "the row is off";
        first.Click(1253);
        first.Click(1321);
        EXPECT_EQ(doubles.selection.m_selectionKey, "ID_3D_0-9");
        // Fills the direct list on the second page while the pair sum was set on the first: one OK
        // has to store the rows of both pages.
        other.Click(1283);
        other.SetText(1284, "1*2");
        dlg->Page(1)->SendMessage(WM_INPUTHELPER, 1284, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT2_PLACESUM_SUMTAIL_SINARRANGE");
        EXPECT_EQ(doubles.pad.m_separator, ",/3");
        doubles.pad.m_open = FALSE;
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "Cnt3DPlaceSumDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* any = Item(c.get(), 3);
    ASSERT_NE(any, nullptr);
    ASSERT_EQ(any->dataLength, 100u);
    AnyValueRecord r;
    // Copied out of the item's bytes before its fields are read, the counterpart of the copy that
    // stored it.
    std::memcpy(&r, any->data, sizeof r);
    EXPECT_EQ(r.countOnce, 1u);
    EXPECT_EQ(r.counts[0] + r.counts[2], 2);
    EXPECT_EQ(r.digits[1] + r.digits[3], 2);
    EXPECT_EQ(DataText(Item(c.get(), 257)), "18");
    EXPECT_EQ(DataText(Item(c.get(), 1)), "1*2");
    EXPECT_EQ(Item(c.get(), 1)->extraLength, 44u) << "1*2 is ten arrangements";
    // A cancelled dialog keeps the repeat choice clicked in it; 3 leaves both radios clear.
    result = EditWith<CCnt3DPlaceDlg>(c.get(), [&](CCnt3DPlaceDlg* dlg, DialogDriver& d) {
        DialogDriver other(dlg->Page(1));
        other.Click(7496);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(doubles.settings.GetValue(1103, nullptr, 0), 2);
    // 1 means repeats count once and 2 that each counts; 3 is neither.
    doubles.settings.SetValue(1103, 3, nullptr);
    auto fresh = Make<CCnt3DPlaceSum>();
    EditWith<CCnt3DPlaceDlg>(fresh.get(), [&](CCnt3DPlaceDlg* dlg, DialogDriver& d) {
        DialogDriver other(dlg->Page(1));
        EXPECT_FALSE(Checked(other, 7491) || Checked(other, 7496));
        // A digit set without an accepted count is incomplete, so OK is refused and the dialog has
        // to be left with Cancel.
        other.Click(1240);
        other.SetText(1241, "1");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "]没有输入或选择有效数据！")) << "no count box";
        d.Click(IDCANCEL);
    });
}

TEST(PlaceDlg, DifferenceAndProductPages) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    BindModule();
    PadAndSelection doubles;
    auto diff = Make<CCnt3DPlaceDiff>();
    int result = EditWith<CCnt3DPlaceDlg>(diff.get(), [&](CCnt3DPlaceDlg* dlg, DialogDriver& d) {
        DialogDriver first(dlg->Page(0));
        first.Click(1210);
        dlg->Page(0)->SendMessage(WM_INPUTHELPER, 1214, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT2_PLACEDIFF_DIFF");
        // The signed keys start at -9, as the difference of two digits runs from -9 to 9.
        EXPECT_EQ(doubles.pad.m_keys.substr(0, 18), "-9=,-9 -8=,-8 -7=,");
        EXPECT_NE(doubles.pad.m_keys.find("9=,9 ,=, -=- "), std::string::npos);
        doubles.pad.m_open = FALSE;
        first.SetText(1214, ",-3,2");
        first.Click(1310);
        EXPECT_EQ(doubles.selection.m_selectionKey, "ID_3D_-9-9");
        EXPECT_EQ(doubles.selection.m_selectionTitle, "位差条件两位差输入选择");
        // Set again because the selection has just put its answer into the field. The leading
        // comma, as the pad keys produce it, is skipped by the parser.
        first.SetText(1214, ",-3,2");
        SaveWindowPng(dlg, "Cnt3DPlaceDiffDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The length fits 4 bytes plus 4 for each value, as do the 44 bytes for ten arrangements in
    // the test above.
    EXPECT_EQ(Item(diff.get(), 260)->extraLength, 12u) << "values -3 and 2";
    auto product = Make<CCnt3DPProduct>();
    doubles.settings.SetValue(1103, 1, nullptr);
    result = EditWith<CCnt3DPlaceDlg>(product.get(), [&](CCnt3DPlaceDlg* dlg, DialogDriver& d) {
        DialogDriver first(dlg->Page(0)), other(dlg->Page(1));
        // There is no stored record here, so the page takes the configured choice.
        EXPECT_TRUE(Checked(other, 1249));
        first.Click(7378);
        first.SetText(7390, "0");
        other.Click(1240);
        other.Click(1250);
        EXPECT_EQ(doubles.settings.GetValue(1103, nullptr, 0), 2);
        // The row was on only to change the repeat choice. It is switched off again because, left
        // on without digits and counts, it would be incomplete when OK is pressed.
        other.Click(1240);
        other.Click(1145);
        other.SetText(1146, "9");
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "Cnt3DPProductDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // In the product class 513 is the first distance and 769 the highest tail; the same 769 is a
    // distance in the sum and difference classes.
    EXPECT_EQ(DataText(Item(product.get(), 513)), "0");
    EXPECT_EQ(DataText(Item(product.get(), 769)), "9");
}

} // namespace
} // namespace tri2test
