// The module's parts on their own: registry of published results, paging arithmetic, ticket
// dialog rules, number files and editor imports.
#include "apps/filterwnd/AddExtraDlg.h"
#include "apps/filterwnd/FilterApp.h"
#include "apps/filterwnd/GridCtrlWnd.h"
#include "apps/filterwnd/SeparatorDlg.h"
#include "apps/filterwnd/TextPages.h"
#include "apps/filterwnd/TicketDialogs.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IEditorWnd.h"
#include "interfaces/Lottery.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/TextFiles.h"
#include <QColor>
#include <cstdlib>
#include <QImage>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The entries are told apart by lottery id and the sets by address, so made-up pointers will do
// here as long as nothing calls through them.
TEST(FilterParts, PublishedResultsLiveInMemoryPerLottery) {
    CFilterApp app;
    auto* a = reinterpret_cast<ICodeData*>(0x10);
    auto* b = reinterpret_cast<ICodeData*>(0x20);
    EXPECT_EQ(app.Published(0x11000130), nullptr);
    app.Publish(0x11000130, a);
    app.Publish(0x11000130, a);
    app.Publish(0x21000250, b);
    EXPECT_EQ(app.PublishedEntries().size(), 2u) << "hiding twice leaves one entry per lottery";
    EXPECT_EQ(app.Published(0x11000130), a);
    app.Withdraw(0x11000130, b);
    EXPECT_EQ(app.Published(0x11000130), a) << "a window withdraws only its own set";
    app.Withdraw(0x11000130, a);
    EXPECT_EQ(app.Published(0x11000130), nullptr);
    EXPECT_EQ(app.Published(0x21000250), b);
}

// Page numbers count from zero and a page holds up to 1000 rows. With 2500 rows there are 3 pages,
// and page 2 starts at row 2000 with the 500 left over. Exactly 1000 rows still fit one page, the
// 1001st opens a second, and an empty grid counts as one page of no rows.
TEST(FilterParts, PagesOfAThousand) {
    const struct {
        int total, page, pageCount, first, rows;
    } rows[] = {
        {0, 0, 1, 0, 0},       {1, 0, 1, 0, 1},         {1000, 0, 1, 0, 1000},
        {1001, 1, 2, 1000, 1}, {2500, 2, 3, 2000, 500}, {2500, 1, 3, 1000, 1000},
    };
    for (const auto& r : rows) {
        GridPage p = ComputeGridPage(r.total, r.page);
        EXPECT_EQ(p.pageCount, r.pageCount) << r.total;
        EXPECT_EQ(p.first, r.first) << r.total;
        EXPECT_EQ(p.rows, r.rows) << r.total << "/" << r.page;
    }
}

// Two-digit numbers are typed with one separator between them, so six balls need 6 * 2 + 5 = 17
// characters and two numbers of FAMILY_FURTHER8 need 2 * 2 + 1 = 5. Digits and cards take one
// character each with nothing between.
TEST(FilterParts, NumberInputLimits) {
    EXPECT_EQ(InputTextLimit(FAMILY_BALL, 6), 17);
    EXPECT_EQ(InputTextLimit(FAMILY_DIGIT, 3), 3);
    EXPECT_EQ(InputTextLimit(FAMILY_CARD, 3), 3);
    EXPECT_EQ(InputTextLimit(FAMILY_FURTHER8, 2), 5);
    // Acceptable text fills the limit exactly, uses the family's own characters and differs from
    // the initial text. Five balls make 14 characters and fall short of 17, a comma does not pass
    // for the space, and "123" is refused when it was already there while "124" is taken.
    const struct {
        const char* text;
        int family, limit;
        const char* initial;
        bool ok;
    } rows[] = {
        {"01 02 03 04 05 06", FAMILY_BALL, 17, "", true},
        {"01 02 03 04 05", FAMILY_BALL, 17, "", false},
        {"01,02 03 04 05 06", FAMILY_BALL, 17, "", false},
        {"123", FAMILY_DIGIT, 3, "", true},
        {"123", FAMILY_DIGIT, 3, "123", false},
        {"124", FAMILY_DIGIT, 3, "123", true},
        {"AKT", FAMILY_CARD, 3, "", true},
        {"A 2", FAMILY_CARD, 3, "", false},
        {"12a", FAMILY_DIGIT, 3, "", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(InputTextAcceptable(r.text, r.family, r.limit, r.initial), r.ok) << r.text;
}

TEST(FilterParts, TypedExtraNumbers) {
    // Separators are dropped before the digits are paired, so "1,2" reads as the single number 12
    // and not as 1 and 2.
    EXPECT_EQ(ParseExtraValues("1,2", 1, 16), (std::vector<uint8_t>{12}));
    EXPECT_EQ(ParseExtraValues("01,02,16,17", 1, 16), (std::vector<uint8_t>{1, 2, 16}))
        << "17 is past the highest";
    // Pairs need no separator at all: "0307" splits into 03 and 07.
    EXPECT_EQ(ParseExtraValues("0307", 1, 12), (std::vector<uint8_t>{3, 7}));
    EXPECT_TRUE(ParseExtraValues("5", 1, 16).empty()) << "a lone digit makes no pair";
}

TEST(FilterParts, RandomPickChoices) {
    // The choices go up in tens to 100 and then in hundreds to 1000, stopping before they pass the
    // total: 150 ends at 100 because 200 would be too many, and 1500 ends at the cap of 1000.
    EXPECT_EQ(RandomPickChoices(150), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(RandomPickChoices(1500), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300,
                                                         400, 500, 600, 700, 800, 900, 1000}));
    // A small total offers each count below itself, so 15 gives 1 to 14, and a total of 1 leaves
    // nothing to offer.
    std::vector<int> small;
    for (int i = 1; i < 15; ++i)
        small.push_back(i);
    EXPECT_EQ(RandomPickChoices(15), small);
    EXPECT_TRUE(RandomPickChoices(1).empty());
}

TEST(FilterParts, EditorImportDropsTheMarkerAndRefusesBadLines) {
    CTempSuiteFolder dir;
    // The marker, the digits after it and the line break form one header line, so the numbers
    // proper start on the second line of the file.
    const std::string marker = std::string(kNumberFileMarker) + "00000768\r\n";
    dir.WriteFile("a.txt", "a");
    dir.WriteFile("b.txt", "b\r\n");
    dir.WriteFile("numbers.txt", marker + "123 456");
    dir.WriteFile("long.txt", "123\r\n" + std::string(70000, '1'));
    // The explicit length of 4 keeps the zero byte and the 3 behind it; built from the bare
    // literal, the string would end after "12".
    dir.WriteFile("nul.txt", std::string("12\0003", 4));
    CString text = "kept", error;
    ASSERT_TRUE(CollectImportText({dir.Join("a.txt").c_str(), dir.Join("b.txt").c_str()}, &text, &error));
    // Files are joined with an empty line between them, and the line break that ends b.txt is not
    // carried into the text.
    EXPECT_EQ(std::string(text.GetString()), "a\r\n\r\nb");
    ASSERT_TRUE(CollectImportText({dir.Join("numbers.txt").c_str()}, &text, &error));
    EXPECT_EQ(std::string(text.GetString()), "123 456") << "the marker line is dropped";

    // The text is reset because the imports above replaced it. The good a.txt is listed ahead of
    // the bad file, so this also shows that no part of a failed import reaches the caller.
    text = "kept";
    EXPECT_FALSE(CollectImportText({dir.Join("a.txt").c_str(), dir.Join("long.txt").c_str()}, &text, &error));
    EXPECT_NE(std::string(error.GetString()).find("第2行过长"), std::string::npos) << error.GetString();
    EXPECT_EQ(std::string(text.GetString()), "kept") << "a refused import changes nothing";
    EXPECT_FALSE(CollectImportText({dir.Join("nul.txt").c_str()}, &text, &error));
    EXPECT_NE(std::string(error.GetString()).find("第1行含有无效字符"), std::string::npos);
    EXPECT_FALSE(CollectImportText({dir.Join("missing.txt").c_str()}, &text, &error));
}

// A glyph's darkest pixel is its colour, but for the font's smoothing.
bool Near(const QColor& a, const QColor& b) {
    // A channel may be off by up to 23, which absorbs smoothing yet keeps black and blue apart,
    // since their blue channels differ by 255.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// Each mode of the simple text page writes its text in the colour of its mode: blue for the number
// counts, the edit's default for the temp area, the number area and any other mode.
TEST(FilterParts, SimplePageTextColourByMode) {
    const DialogTemplate owner = {9101, "", 0, 0, 300, 260, WS_POPUP, 0, nullptr, 0, {}};
    CDialog parent;
    ASSERT_TRUE(parent.CreateIndirect(&owner));
    // The page is a child of this dialog, so it can only be seen and painted while the parent is
    // shown.
    parent.ShowWindow(SW_SHOW);
    const struct {
        const char* name;
        int mode;
        QColor text;
    } rows[] = {{"temp area", EDITOR_SIMP_TEMP, Qt::black},
                {"number counts", EDITOR_SIMP_COUNT, QColor(0, 0, 255)},
                {"number area", EDITOR_SIMP_NUMBERS, Qt::black},
                {"another mode, as the temp area", 4, Qt::black}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CEditorSimpDlg page(&parent, row.mode);
        ASSERT_TRUE(page.Create(CEditorSimpDlg::Template(), &parent));
        page.MoveWindow(0, 0, 300, 260);
        page.ShowWindow(SW_SHOW);
        page.PutText("123 456 789\r\n000 111", 1);
        // The glyphs' darkest pixel is the colour the text is written in, once the page has
        // painted with the colour it chose.
        CRect edit;
        // The edit's rectangle comes in screen coordinates, while the picture's pixels are counted
        // from the page's corner, hence the conversion.
        page.GetDlgItem(CEditorSimpDlg::IDC_EDIT)->GetWindowRect(&edit);
        page.ScreenToClient(&edit);
        QColor darkest;
        // Painting happens while the event loop runs, so the picture is taken again on each check
        // until the colour fits or the time is up. The last value of darkest is then judged below.
        RunEventLoopUntil(
            [&] {
                const QImage shot = GrabWindow(&page);
                // Each check starts again from white, so a pixel of an earlier picture cannot
                // decide the result. Blue has a grey value of 39 and black 0, so any black pixel
                // in the edit would win over blue text and fail the number counts row.
                darkest = Qt::white;
                // The bounds also stop at the picture's edge; an empty picture leaves darkest
                // white, which matches no row, and the wait goes on.
                for (int y = edit.top; y < edit.bottom && y < shot.height(); ++y)
                    for (int x = edit.left; x < edit.right && x < shot.width(); ++x)
                        if (qGray(shot.pixel(x, y)) < qGray(darkest.rgb()))
                            darkest = QColor(shot.pixel(x, y));
                return Near(darkest, row.text);
            },
            2000);
        EXPECT_TRUE(Near(darkest, row.text))
            << "the colour the page writes in: " << darkest.name().toStdString() << " for "
            << row.text.name().toStdString();
        if (row.mode == EDITOR_SIMP_COUNT)
            SaveWindowPng(&page, "filter_number_count_page.png");
        page.DestroyWindow();
    }
    parent.DestroyWindow();
}

// Both text pages write their numbers in 宋体 of height 14.
TEST(FilterParts, TextPagesWriteInSongTypeOfHeight14) {
    doubles::HostDouble host; // serves nothing: the pages keep their defaults
    FilterApp().BindHost(&host);
    const DialogTemplate owner = {9102, "", 0, 0, 300, 260, WS_POPUP, 0, nullptr, 0, {}};
    CDialog parent;
    ASSERT_TRUE(parent.CreateIndirect(&owner));
    CEditorCodeDlg code(&parent);
    ASSERT_TRUE(code.Create(CEditorCodeDlg::Template(), &parent));
    CEditorSimpDlg simple(&parent, EDITOR_SIMP_COUNT);
    ASSERT_TRUE(simple.Create(CEditorSimpDlg::Template(), &parent));
    // Both pages are asked for the edit by the same id, so the two templates have to agree on the
    // value of IDC_EDIT.
    for (CDialog* page : {static_cast<CDialog*>(&code), static_cast<CDialog*>(&simple)}) {
        CFont* font = page->GetDlgItem(CEditorSimpDlg::IDC_EDIT)->GetFont();
        ASSERT_NE(font, nullptr) << "the edit has a font of its own";
        LOGFONT lf{};
        font->GetLogFont(&lf);
        EXPECT_STREQ(lf.lfFaceName, "宋体");
        EXPECT_EQ(lf.lfHeight, 14);
    }
    code.DestroyWindow();
    simple.DestroyWindow();
    parent.DestroyWindow();
    // The host is a local of this test, so the application must not keep its address beyond the
    // end.
    FilterApp().BindHost(nullptr);
}

} // namespace

// The editor's separator dialog on a ball lottery: separators may hold no digit, OK writes the
// record and the note; other families get the note only.
TEST(FilterParts, SeparatorDialogRefusesDigitsAndStoresTheRecord) {
    // Only the source note is remembered: other ids read as 0, and writes to them report success
    // but are dropped. The note's value arrives in the length argument, not through the pointer.
    struct Config : doubles::ConfigDouble {
        int GetValue(int id, void*, int) override { return id == CFG_SOURCE_NOTE ? note : 0; }
        int SetValue(int id, int length, const void*) override {
            if (id == CFG_SOURCE_NOTE)
                note = length;
            return 1;
        }
        int note = 0;
    } config;
    doubles::DrawDataDouble draws;
    draws.m_family = int(FAMILY_BALL);
    draws.m_info.id = 0x12001070;
    // Options in the second group go with the extra separator, whose field and red and blue label
    // are checked below.
    draws.m_info.groups[1].options = 1;
    doubles::HostDouble host;
    host.Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    host.Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&draws));
    FilterApp().BindHost(&host);

    CodeFormat format{};
    std::strcpy(format.numberSeparator, " ");
    std::strcpy(format.recordSeparator, ",");
    std::strcpy(format.extraSeparator, "+");
    CSeparatorDlg dlg(&format, nullptr);
    PromptAnswerer answers;
    // The refusal opens a message box inside the dialog's click handling; the automatic OK keeps
    // it from blocking the test, and its text is kept for the checks.
    answers.SetFallback(IDOK);
    // The steps have to be registered before DoModal, which does not return until the dialog
    // closes.
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        CString label;
        d->GetDlgItemText(CSeparatorDlg::IDC_EXTRA_LABEL, label);
        EXPECT_EQ(label, CString("红蓝分隔符："));
        EXPECT_TRUE(d->GetDlgItem(CSeparatorDlg::IDC_EXTRA)->IsWindowVisible());
        SaveWindowPng(d, "filter_separator_dialog.png");
        driver.SetText(CSeparatorDlg::IDC_RECORD, "a1");
        driver.Click(IDOK);
        ASSERT_EQ(answers.Shown().size(), 1u) << "a digit is refused";
        EXPECT_EQ(answers.Shown()[0].text, CString("投注分隔符中不能包含数字，请重新输入。"));
        // The refused OK left the dialog open, so the same driver can correct the field and try
        // again.
        driver.SetText(CSeparatorDlg::IDC_RECORD, "|");
        driver.Click(CSeparatorDlg::IDC_SOURCE_NOTE);
        driver.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The dialog writes into the caller's format: the record separator goes from "," to "|", and
    // the untouched number separator survives.
    EXPECT_STREQ(format.recordSeparator, "|");
    EXPECT_STREQ(format.numberSeparator, " ");
    EXPECT_EQ(config.note, 1);

    draws.m_family = 0x4000000;
    draws.m_info.groups[1].options = 0;
    FilterApp().BindHost(&host);
    CSeparatorDlg cards(&format, nullptr);
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        EXPECT_FALSE(d->GetDlgItem(CSeparatorDlg::IDC_GROUP)->IsWindowVisible())
            << "the separators are offered for the ball families only";
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(cards.DoModal(), IDCANCEL);
    FilterApp().BindHost(nullptr);
}
