/*
 * Exercises ticket printing from the page arithmetic up to the finished PDF. The layout tests call
 * ComputePrintLayout with fixed metrics and open no window, while the job, setup dialog and
 * preview tests run the real classes against fake hosts, draws and configurations. A dialog test
 * registers a script with DialogDriver::OnNextModal and then makes the modal call, which returns
 * once the script has closed the dialog, so values needed later are copied into locals first. Jobs
 * are ended with Destroy(1). Tests that point the shared ServicesApp().config at a local
 * configuration set it back to null before that object goes out of scope.
 */
#include "platform/Print.h"
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/print/PrintFilterFrame.h"
#include "components/services/print/PrintLayout.h"
#include "components/services/print/PrintSetupDlg.h"
#include "components/services/print/ZovPrint.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/ConfigIds.h"
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/WinThread.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace zovother;

namespace {

// A configuration that keeps the values stored in it.
class StoringConfig : public servicesfake::FakeConfig {
public:
    // Returns the stored size, not the number of bytes copied: with 8 bytes stored and a 4-byte
    // buffer, 4 are copied and 8 is returned. A null out asks for the size alone, and 0 means that
    // nothing is stored under the id.
    int GetValue(int id, void* out, int size) override {
        auto it = values.find(id);
        if (it == values.end())
            return 0;
        if (out)
            std::memcpy(out, it->second.data(), std::min<size_t>(size_t(size), it->second.size()));
        return int(it->second.size());
    }
    // Assigning replaces both the old bytes and their length, so a shorter value leaves no tail of
    // a longer one behind.
    int SetValue(int id, int length, const void* data) override {
        values[id].assign(static_cast<const char*>(data), static_cast<const char*>(data) + length);
        return 1;
    }
    // Stores the raw bytes of the struct. This works as long as PrintSettings can be copied byte
    // by byte, with its description held inside the struct and not behind a pointer.
    void Put(const PrintSettings& s) { SetValue(CFG_PRINT_SETTINGS, sizeof s, &s); }
    // The struct starts zeroed, so when nothing was stored the caller reads zeros and not
    // indeterminate memory.
    PrintSettings Stored() {
        PrintSettings s{};
        GetValue(CFG_PRINT_SETTINGS, &s, sizeof s);
        return s;
    }
    // Keyed by configuration id; the length of the vector is the length of the value, which
    // GetValue reports.
    std::map<int, std::vector<char>> values;
};

// Metrics at 254 dpi (1 dot = 0.1 mm): a 5 mm title, 4 mm information rows, 30 x 4 mm lines.
PrintMetrics Metrics() {
    // Fixed sizes keep the expected counts independent of the fonts on the machine. A change here
    // moves the layout numbers: the 340 x 60 cell used below is this 300 x 40 line plus 40 dots
    // across and 20 down.
    PrintMetrics m;
    m.titleCharHeight = 50;
    m.infoCharHeight = 40;
    m.infoExternalLeading = 0;
    m.lineWidth = 300;
    m.lineHeight = 40;
    return m;
}

// A print job of count lines of length characters of line, over a host whose last draw is 2024120.
CZovPrint* SameLines(servicesfake::FakeHost& host, int count, int length, const char* line) {
    // The preview title names the draw after the last one, so 2024120 here leads to a title with
    // 121.
    host.m_drawData.AddDraw(2024120, CTime(2024, 5, 1, 20, 30, 0), "123");
    ServicesApp().BindHost(&host);
    auto* print = new CZovPrint();
    // Initialize reports success as 1. On failure the job is ended here and the caller gets null,
    // so callers call Destroy(1) just on a pointer that is not null.
    if (print->Initialize(&host, count, length) != 1)
        return print->Destroy(1), nullptr;
    // SetLine keeps at most length bytes, so with length 3 the text "1 2 3" is stored as "1 2".
    for (int i = 0; i < count; ++i)
        print->SetLine(i, line);
    return print;
}

} // namespace

// Pages are the lines divided by rows times columns, rounded up after both have been lowered to
// what fits. 21 lines on 10 x 2 need two pages; 100 lines asked for on 10 x 8 become 10 x 4, which
// is 40 a page and three pages.
TEST(PrintLayout, PagesColumnsAndRowsFollowThePaper) {
    // A4 with 20 mm margins at 1 dot per 0.1 mm: usable 1700 x 2570. Cell 340 x 60 with 1 mm
    // spacing; 4 columns fit (1700 / 360), rows (2570 - 70 - 120) / 60 = 39.
    struct Row {
        const char* name;
        // The count of lines to print is an input like rows and columns; it is passed beside the
        // settings and not stored in them.
        int rows, columns, lineCount;
        bool fits;
        int wantRows, wantColumns, wantPages;
    } rows[] = {
        {"one line makes one page", 10, 2, 1, true, 10, 2, 1},
        {"an exactly full page is one page", 10, 2, 20, true, 10, 2, 1},
        {"one line more starts a page", 10, 2, 21, true, 10, 2, 2},
        {"no lines, no pages", 10, 2, 0, true, 10, 2, 0},
        {"columns above what fits are lowered", 10, 8, 100, true, 10, 4, 3},
        {"rows above what fits are lowered", 100, 1, 100, true, 39, 1, 3},
        {"zero rows are refused", 0, 2, 10, false, 0, 2, 0},
        {"zero columns are refused", 10, 0, 10, false, 10, 0, 0},
        {"negative rows are refused", -3, 2, 10, false, -3, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from fresh settings, because ComputePrintLayout writes the lowered rows
        // and columns back into the struct it is given.
        PrintSettings s = DefaultPrintSettings();
        s.rows = row.rows;
        s.columns = row.columns;
        PrintLayout l;
        EXPECT_EQ(ComputePrintLayout(s, 1.0, Metrics(), row.lineCount, &l), row.fits);
        EXPECT_EQ(s.rows, row.wantRows);
        EXPECT_EQ(s.columns, row.wantColumns);
        // The page count is compared just for layouts that fit. A refused one is judged by its
        // return value and by the settings staying as given, so -3 rows are still -3.
        if (row.fits) {
            EXPECT_EQ(l.pageCount, row.wantPages);
        }
    }
    // 300 dots are 30 mm, less than the two 20 mm margins together, so no width is left for even
    // one column.
    PrintSettings tiny = DefaultPrintSettings();
    tiny.paperWidth = 300;
    PrintLayout l;
    EXPECT_FALSE(ComputePrintLayout(tiny, 1.0, Metrics(), 5, &l))
        << "a paper narrower than one ticket is refused";
    // The scale is relative to 254 dpi, where one dot is 0.1 mm: 600 dpi gives about 2.36 device
    // dots for each tenth of a millimetre. A negative value is a quality code, so -3 counts as 300
    // dpi.
    EXPECT_DOUBLE_EQ(PrintScale(600), 600 / 254.0);
    EXPECT_DOUBLE_EQ(PrintScale(-3), 300 / 254.0) << "a quality code counts 100 dpi per step";
}

// Ten rows of three columns hold 30 lines. Of 37 lines, 7 fall on page 2 and fill two rows and a
// part of the third, so three rows are drawn; with the blank table on, the grid keeps its ten
// rows.
TEST(PrintLayout, TableRowsOfTheLastPage) {
    PrintSettings s = DefaultPrintSettings();
    s.rows = 10;
    s.columns = 3;
    struct Row {
        const char* name;
        // Pages count from 1, so page 2 starts after the first 30 lines.
        int blank, lineCount, page, want;
    } rows[] = {
        {"a full page draws every row", 0, 60, 2, 10},
        {"the last page draws only its rows", 0, 37, 2, 3},
        {"a row partly used is drawn", 0, 31, 2, 1},
        {"blank table on draws the full grid", 1, 37, 2, 10},
        {"pages before the last are full", 0, 37, 1, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        s.printBlankTable = row.blank;
        // The layout call may lower rows and columns, so it works on a copy. TableRowsOnPage then
        // gets that same copy, which keeps the settings and the layout in agreement.
        PrintSettings copy = s;
        PrintLayout l;
        ASSERT_TRUE(ComputePrintLayout(copy, 1.0, Metrics(), row.lineCount, &l));
        EXPECT_EQ(TableRowsOnPage(l, copy, row.page, row.lineCount), row.want);
    }
}

// Checks the job through the interface made by the service factory: lines are cut to the length
// given to Initialize, and the title takes the last draw's three-digit number plus one.
TEST(PrintJob, LinesAndTheTitleOfTheNextDraw) {
    servicesfake::FakeHost host;
    IComponent* object = nullptr;
    ComponentKey key = PrintComponentKey();
    ASSERT_EQ(CreateServiceObject(&key, reinterpret_cast<void**>(&object)), 1);
    auto* print = static_cast<IZovPrint*>(object);
    ServicesApp().config = nullptr;
    ASSERT_EQ(print->Initialize(&host, 3, 5), 1);
    // The return value is the number of bytes kept, 5 of the 8 offered.
    EXPECT_EQ(print->SetLine(1, "12345678"), 5);
    // The buffer is reached through the concrete class, so the cast holds as long as the factory
    // makes a CZovPrint for this key.
    auto* job = &static_cast<CZovPrint*>(print)->Job();
    EXPECT_STREQ(job->Line(1), "12345") << "exactly lineLength bytes are kept";
    EXPECT_STREQ(job->Line(0), "") << "slots start zeroed";
    EXPECT_STREQ(CZovPrint::PreviewTitle(&host.m_drawData), "福彩3D（没有开奖数据）");
    // 999 plus one is 1000. The precision in the format is a minimum width, so all four digits
    // appear, whereas 4 plus one in the next case is padded to 005.
    host.m_drawData.AddDraw(2024999, CTime(2024, 12, 1, 20, 30, 0), "123");
    EXPECT_STREQ(CZovPrint::PreviewTitle(&host.m_drawData), "福彩3D第1000期") << "%.3d pads and never cuts";
    host.m_drawData.AddDraw(2025004, CTime(2025, 1, 5, 20, 30, 0), "456");
    EXPECT_STREQ(CZovPrint::PreviewTitle(&host.m_drawData), "福彩3D第005期");
    print->Destroy(1);
}

// Follows one edit session: a stored landscape page is shown, changed by typing and by the
// portrait radio, and saved with OK. Lengths are stored in tenths of a millimetre and shown in
// whole millimetres, so 2970 appears as 297.
TEST(PrintSetupDialog, PaperOrientationStyleAndDescription) {
    StoringConfig config;
    servicesfake::FakeDrawData draws;
    PrintSettings s = DefaultPrintSettings();
    s.paperWidth = 2970;
    s.paperHeight = 2100;
    s.portrait = 0;
    s.simpleStyle = 1;
    s.printBlankTable = 1;
    s.columns = 3;
    config.Put(s);
    CPrintSetupDlg dlg(&config, nullptr, &draws);
    CString width, height, paper, widthAfterSwap, heightAfterSwap, paper211, paper210;
    bool blankEnabled = true;
    int columnEntries = 0;
    // The handler must be registered before DoModal, which blocks until the script clicks OK. The
    // texts are copied out while the controls exist.
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver drive(d);
        width = drive.Text(CPrintSetupDlg::IDC_WIDTH);
        height = drive.Text(CPrintSetupDlg::IDC_HEIGHT);
        auto* list = static_cast<CComboBox*>(d->GetDlgItem(CPrintSetupDlg::IDC_PAPER));
        list->GetLBText(list->GetCurSel(), paper);
        columnEntries = static_cast<CComboBox*>(d->GetDlgItem(CPrintSetupDlg::IDC_COLUMNS))->GetCount();
        blankEnabled = d->GetDlgItem(CPrintSetupDlg::IDC_BLANK_ON)->IsWindowEnabled();
        // Typing alone must move the paper list: 211 x 210 matches no known paper and selects the
        // custom entry, and typing 297 back selects A4 again. That second entry is what paper210
        // receives.
        drive.SetText(CPrintSetupDlg::IDC_WIDTH, "211");
        list->GetLBText(list->GetCurSel(), paper211);
        drive.SetText(CPrintSetupDlg::IDC_WIDTH, "297");
        list->GetLBText(list->GetCurSel(), paper210);
        // The page is now 150 x 210 in landscape. Choosing portrait swaps the two texts to 210 x
        // 150, and those are the values stored at the end.
        drive.SetText(CPrintSetupDlg::IDC_WIDTH, "150");
        drive.Click(CPrintSetupDlg::IDC_PORTRAIT);
        widthAfterSwap = drive.Text(CPrintSetupDlg::IDC_WIDTH);
        heightAfterSwap = drive.Text(CPrintSetupDlg::IDC_HEIGHT);
        // Portrait is already checked here. A second swap would bring back 150 x 210 and fail the
        // stored sizes below.
        drive.Click(CPrintSetupDlg::IDC_PORTRAIT);
        // More text than the settings can hold: of 1100 characters, 1023 are expected to be
        // stored, followed by the terminating zero.
        drive.SetText(CPrintSetupDlg::IDC_DESCRIPTION, std::string(1100, 'x').c_str());
        SaveWindowPng(d, "print_setup.png");
        drive.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(width, "297");
    EXPECT_STREQ(height, "210");
    EXPECT_STREQ(paper, "A4") << "a landscape A4 is still A4";
    EXPECT_EQ(columnEntries, 15) << "a three-digit lottery offers 15 columns";
    EXPECT_FALSE(blankEnabled) << "the blank-table radios wait for the table style";
    EXPECT_STREQ(paper211, "自定义大小");
    EXPECT_STREQ(paper210, "A4");
    EXPECT_STREQ(widthAfterSwap, "210") << "portrait swaps the texts even for a custom size";
    EXPECT_STREQ(heightAfterSwap, "150");
    PrintSettings stored = config.Stored();
    EXPECT_EQ(stored.paperWidth, 2100);
    EXPECT_EQ(stored.paperHeight, 1500);
    EXPECT_EQ(stored.portrait, 1) << "clicking the checked radio again changes nothing";
    EXPECT_EQ(stored.printBlankTable, 1) << "disabled radios keep their check and are stored";
    EXPECT_EQ(stored.columns, 3);
    EXPECT_EQ(std::strlen(stored.description), 1023u);
}

// Previews one job of 1000 tickets twice, first in the simple style and then as a table. More
// columns are asked for than the paper takes, so the run also covers lowering them, storing the
// result and counting pages from it.
TEST(PrintPreview, ThousandTicketsInBothStyles) {
    StoringConfig config;
    servicesfake::FakeHost host;
    host.m_drawData.AddDraw(2024120, CTime(2024, 5, 1, 20, 30, 0), "123");
    ServicesApp().BindHost(&host);
    CZovPrint* print = new CZovPrint();
    ASSERT_EQ(print->Initialize(&host, 1000, 8), 1);
    for (int i = 0; i < 1000; ++i) {
        char line[16];
        // The format gives nine characters, and the zero put at index 8 cuts the last one to match
        // the line length of 8: ticket 123 becomes "3 2 1 12".
        std::snprintf(line, sizeof line, "%d %d %d %03d", i % 10, i / 10 % 10, i / 100 % 10, i);
        line[8] = 0;
        print->SetLine(i, line);
    }
    ServicesApp().config = &config;
    for (int simple = 1; simple >= 0; --simple) {
        SCOPED_TRACE(simple ? "simple style" : "table style");
        // The settings are written anew for each style. The first preview stores its lowered
        // column count, and without this the second would start from that instead of 8.
        PrintSettings s = DefaultPrintSettings();
        s.simpleStyle = simple;
        s.rows = 30;
        s.columns = 8;
        std::strcpy(s.description, "我的号码");
        config.Put(s);
        int pages = 0, columns = 0, nextPage = 0;
        bool printed = false;
        CString title, shot, setupCaption;
        DialogDriver::OnNextModal([&](CDialog* d) {
            auto* frame = static_cast<CPrintFilterFrame*>(d);
            // A fixed window size keeps the saved pictures comparable between runs.
            d->SetWindowPos(nullptr, 0, 0, 700, 900, SWP_NOMOVE | SWP_NOZORDER);
            d->GetWindowText(title);
            pages = frame->View().PageCount();
            columns = frame->View().Layout().columns;
            shot = SaveWindowPng(d, simple ? "print_preview_simple.png" : "print_preview_table.png").c_str();
            // The preview opens on page 1, so one click on the next button must lead to page 2.
            DialogDriver(d).Click(CPrintFilterFrame::ID_NEXT);
            nextPage = frame->Page();
            if (!simple) {
                // Printing goes through the print dialog; the PDF printer writes a file.
                PromptAnswerer answers;
                // The answer has to be queued before Print is called, because the print dialog
                // runs inside that call.
                answers.Queue(UiAnswer{IDOK, {CString("PDF")}, 0});
                printed = frame->Print();
                // The setup dialog opens from within the preview, so its script is registered
                // while the outer one is still running. It cancels, which leaves the stored
                // columns as the preview wrote them.
                DialogDriver::OnNextModal([&](CDialog* setup) {
                    setupCaption = [&] {
                        CString c;
                        setup->GetWindowText(c);
                        return c;
                    }();
                    DialogDriver(setup).Click(IDCANCEL);
                });
                DialogDriver(d).Click(CPrintFilterFrame::ID_PRINT_SETUP);
            }
            DialogDriver(d).Click(CPrintFilterFrame::ID_CLOSE);
        });
        print->Preview();
        EXPECT_STREQ(title, "打印预览");
        EXPECT_GT(columns, 0);
        EXPECT_LT(columns, 8) << "eight columns of 12-point tickets do not fit on A4";
        EXPECT_EQ(config.Stored().columns, columns) << "the lowered columns are stored";
        // Whole-number division rounded up: with 4 columns a page holds 120 tickets, and (1000 +
        // 119) / 120 gives 9 pages. The formula also needs the 30 rows to fit, since it uses them
        // as asked.
        EXPECT_EQ(pages, (1000 + 30 * columns - 1) / (30 * columns));
        EXPECT_EQ(nextPage, 2);
        EXPECT_FALSE(shot.IsEmpty());
        if (!simple) {
            EXPECT_TRUE(printed) << "the job went to the PDF printer";
            EXPECT_STREQ(setupCaption, "打印设置") << "the setup button opens dialog 2019";
        }
    }
    EXPECT_STREQ(print->Job().title, "福彩3D第121期");
    print->Destroy(1);
    ServicesApp().config = nullptr;
}

// The preview frame wears the skinned frame's caption: its title painted over the band, the
// minimise, maximise and close buttons its style asks for, and the close button ends the preview.
TEST(PrintPreview, TheFrameWearsTheSkinnedCaptionAndItsCloseButtonEndsThePreview) {
    ASSERT_NE(std::getenv("SUITE_DIR"), nullptr);
    servicesfake::SuiteSkin skinPictures;
    StoringConfig config;
    servicesfake::FakeHost host;
    CZovPrint* print = SameLines(host, 10, 3, "1 2 3");
    ASSERT_NE(print, nullptr);
    ServicesApp().config = &config;
    bool seen = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        seen = true;
        auto* frame = static_cast<CPrintFilterFrame*>(d);
        EXPECT_FALSE(d->GetStyle() & WS_CAPTION) << "the desktop's caption is gone";
        CRect window, client;
        d->GetWindowRect(&window);
        d->GetClientRect(&client);
        // The skinned frame takes 10 dots of the width and 34 of the height, so a 700 x 900 window
        // would leave a client area of 690 x 866.
        EXPECT_EQ(window.Size(), CSize(client.Width() + 10, client.Height() + 34));
        for (int hit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}) {
            // WM_NCHITTEST carries screen coordinates, so the window's origin is added to the
            // centre of the button. MouseOnFrame below takes the same point without that offset.
            const CPoint at = CSkinCaption::ButtonRect(d, hit).CenterPoint();
            EXPECT_EQ(d->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + at.x, window.top + at.y)),
                      hit);
        }
        EXPECT_FALSE(SaveWindowPng(d, "print_preview_caption.png").empty());
        // Zero stands for no button held down, the state expected before the press.
        EXPECT_EQ(frame->SkinCaption().Pressed(), 0);
        const CPoint close = CSkinCaption::ButtonRect(d, HTCLOSE).CenterPoint();
        // A full click needs both halves, and the script relies on it to end the modal call: it
        // sends no other close command.
        DialogDriver(d).MouseOnFrame(DialogDriver::Mouse::Press, close.x, close.y);
        DialogDriver(d).MouseOnFrame(DialogDriver::Mouse::Release, close.x, close.y);
    });
    print->Preview(); // returns when the frame has closed
    EXPECT_TRUE(seen);
    print->Destroy(1);
    ServicesApp().config = nullptr;
}

namespace {
// A notch of the wheel over the middle of a window, as the window system gives it.
void Turn(CWnd* over, int delta) {
    // The event is sent, not posted, so the view has reacted by the time this returns and the
    // caller can check the page at once. A delta of 120 is one notch away from the user, -120 one
    // towards the user.
    QWidget* w = over->GetWidget();
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent turn(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &turn);
}
} // namespace

// The whole page goes to the previous and the next page by Page Up, Page Down, the arrows and the
// wheel, to the first and the last by Home and End; zoomed in, the same keys and the wheel scroll
// the page, the arrows by a line, and the page number stays.
TEST(PrintPreview, TheKeysAndTheWheelTurnThePagesAndScrollAZoomedPage) {
    StoringConfig config;
    servicesfake::FakeHost host;
    CZovPrint* print = SameLines(host, 1000, 8, "1 2 3 45");
    ASSERT_NE(print, nullptr);
    PrintSettings settings = DefaultPrintSettings();
    settings.rows = 30;
    config.Put(settings);
    ServicesApp().config = &config;
    bool seen = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        seen = true;
        auto* frame = static_cast<CPrintFilterFrame*>(d);
        d->SetWindowPos(nullptr, 0, 0, 700, 900, SWP_NOMOVE | SWP_NOZORDER);
        DialogDriver drive(d);
        // The view is fetched as the frame's first pane, because the wheel events go to that
        // window and its scroll position is read later.
        auto* pane = static_cast<CScrollView*>(d->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(pane, nullptr);
        const int pages = frame->View().PageCount();
        // The steps reach page 3 and expect End to land further on, so the job has to give enough
        // pages.
        ASSERT_GE(pages, 4);
        const struct Step {
            const char* name;
            UINT vk;   // 0: a wheel notch of delta
            int delta; // or the control a key goes to
            int page;
        } whole[] = {
            {"Page Down", VK_NEXT, 0, 2},
            {"Down", VK_DOWN, 0, 3},
            {"Page Up", VK_PRIOR, 0, 2},
            {"Up", VK_UP, 0, 1},
            {"Up on the first page", VK_UP, 0, 1},
            {"End", VK_END, 0, pages},
            {"Page Down on the last page", VK_NEXT, 0, pages},
            {"Home", VK_HOME, 0, 1},
            {"Page Down on a button", VK_NEXT, CPrintFilterFrame::ID_ZOOM_IN, 2},
            {"the wheel down", 0, -120, 3},
            {"the wheel up", 0, 120, 2},
        };
        for (const Step& step : whole) {
            SCOPED_TRACE(step.name);
            // A nonzero vk means a key, and delta then names the control that receives it, with 0
            // for none in particular. Otherwise delta is the turn of the wheel.
            if (step.vk)
                drive.PressKey(step.vk, step.delta);
            else
                Turn(pane, step.delta);
            EXPECT_EQ(frame->Page(), step.page);
        }

        drive.Click(CPrintFilterFrame::ID_ZOOM_IN);
        ASSERT_EQ(frame->Zoom(), 1);
        // The expected positions are sums counted from the top left corner, so the view is put
        // there first.
        pane->ScrollToPosition(CPoint(0, 0));
        // Line and page sizes are read from the view and not assumed. With a line of 20 and a page
        // of 400, Down, Page Down, Up and Page Up would give 20, 420, 400 and 0.
        const CSize line = pane->GetLineSize(), page = pane->GetPageSize();
        const struct Zoomed {
            const char* name;
            UINT vk;
            int delta;
            CPoint expected; // -1: the end
        } zoomed[] = {
            {"Down", VK_DOWN, 0, {0, line.cy}},
            {"Page Down", VK_NEXT, 0, {0, line.cy + page.cy}},
            {"Up", VK_UP, 0, {0, page.cy}},
            {"Page Up", VK_PRIOR, 0, {0, 0}},
            {"Right", VK_RIGHT, 0, {line.cx, 0}},
            {"Left", VK_LEFT, 0, {0, 0}},
            {"the wheel down", 0, -120, {0, 3 * line.cy}},
            {"the wheel up", 0, 120, {0, 0}},
            {"End", VK_END, 0, {0, -1}},
            {"Home", VK_HOME, 0, {0, 0}},
        };
        // The scroll distance of a notch follows an application-wide setting. It is fixed at 3 so
        // that one notch is 3 * line.cy, and the old value is put back after the loop for later
        // tests.
        const int lines = QApplication::wheelScrollLines();
        QApplication::setWheelScrollLines(3);
        for (const Zoomed& step : zoomed) {
            SCOPED_TRACE(step.name);
            if (step.vk)
                drive.PressKey(step.vk);
            else
                Turn(pane, step.delta);
            const CPoint at = pane->GetScrollPosition();
            // The exact end depends on the height of the zoomed page, so End is checked just for
            // having gone further than one page from the top.
            if (step.expected.y < 0)
                EXPECT_GT(at.y, page.cy);
            else
                EXPECT_EQ(at, step.expected);
            EXPECT_EQ(frame->Page(), 2) << "zoomed in, the page stays";
        }
        QApplication::setWheelScrollLines(lines);
        drive.Click(CPrintFilterFrame::ID_CLOSE);
    });
    print->Preview();
    EXPECT_TRUE(seen);
    print->Destroy(1);
    ServicesApp().config = nullptr;
}

namespace {
// What a poppler tool says about a PDF file; empty when it did not run.
QString PdfTool(const char* tool, const QStringList& arguments) {
    // The tool gets 30 seconds. A failed start, a timeout and a nonzero exit code all give an
    // empty string, on which the callers' text checks fail.
    QProcess process;
    process.start(QString::fromLatin1(tool), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// Prints through the button and reads the PDF back with outside tools. 342 tickets at 30 x 3 a
// page need four pages: three with 90 tickets and a last one with 72.
TEST(PrintPreview, PrintButtonPrintsEveryPageThroughThePrintDialog) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) are not installed";
    StoringConfig config;
    servicesfake::FakeHost host;
    host.m_drawData.AddDraw(2024120, CTime(2024, 5, 1, 20, 30, 0), "123");
    ServicesApp().BindHost(&host);
    CZovPrint& print = *new CZovPrint();
    ASSERT_EQ(print.Initialize(&host, 342, 8), 1);
    for (int i = 0; i < 342; ++i) {
        char line[16];
        // The ticket's own index is spelled out in its digits, so a text found on a page tells
        // which ticket it is: index 89 reads "00 08 09" and index 341 reads "03 04 01".
        std::snprintf(line, sizeof line, "%02d %02d %02d", i / 100, i / 10 % 10, i % 10);
        print.SetLine(i, line);
    }
    ServicesApp().config = &config;
    PrintSettings s = DefaultPrintSettings();
    s.simpleStyle = 1;
    s.rows = 30;
    s.columns = 3;
    config.Put(s);
    // The directory goes with this object, so it has to live until the PDF tools below have read
    // the file.
    QTemporaryDir dir;
    const CString pdf = FromOsPath((dir.path() + "/tickets.pdf").toStdString());
    PromptAnswerer answers;
    // The user picks the PDF printer and its file in the print dialog.
    answers.Queue(UiAnswer{IDOK, {CString("PDF"), pdf}, 0});
    // Print runs to its end inside the click, so the job is done before the close click is sent.
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver(d).Click(CPrintFilterFrame::ID_PRINT);
        DialogDriver(d).Click(CPrintFilterFrame::ID_CLOSE);
    });
    print.Preview();
    print.Destroy(1);
    ServicesApp().config = nullptr;
    // An additional message box, such as one reporting an error, would raise this count.
    ASSERT_EQ(answers.Shown().size(), 1u) << "only the print dialog was shown";
    EXPECT_EQ(answers.Shown()[0].kind, UiPromptKind::Print);
    EXPECT_EQ(answers.Shown()[0].toPage, 4u) << "the dialog offers the job's pages";
    const QString file = QString::fromStdString(ToOsPath(pdf));
    const QString info = PdfTool("pdfinfo", {file});
    // The line break in the pattern ends the number, so 40 pages would not pass for 4.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\n"))) << info.toStdString();
    const QString first = PdfTool("pdftotext", {"-f", "1", "-l", "1", file, "-"});
    // The extracted text is a QString, so the literals are converted from GBK before they are
    // searched for.
    EXPECT_TRUE(first.contains(GbkToQString("总注数：342注 第1页/共4页"))) << first.toStdString();
    EXPECT_TRUE(first.contains(GbkToQString("福彩3D第121期")));
    EXPECT_TRUE(first.contains("00 00 00")) << "the first ticket";
    EXPECT_TRUE(first.contains("00 08 09")) << "the 90th ticket ends the first page";
    EXPECT_FALSE(first.contains("00 09 00")) << "the 91st ticket starts the second page";
    const QString last = PdfTool("pdftotext", {"-f", "4", "-l", "4", file, "-"});
    EXPECT_TRUE(last.contains("03 04 01")) << "the last ticket is on the last page";
}

// Two windows compete as owner of the preview: the registered main window at the upper right and
// the active frame at the lower left. The active one must win, and the preview must still be
// placed inside the screen.
TEST(PrintPreview, OpensOverTheWindowTheUserWorksInAndOnTheScreen) {
    servicesfake::FakeHost host;
    ServicesApp().BindHost(&host);
    CZovPrint& print = *new CZovPrint();
    ASSERT_EQ(print.Initialize(&host, 3, 5), 1);
    // The launcher is the main window (the preview's caller runs on the launcher's thread, as the
    // condition windows do); the picking frame, moved to the lower left, is the one the user works in.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CWinApp app("PrintTest");
    CWnd launcher;
    // QRect::right is the last column inside the rectangle while the right edge of a CRect lies
    // one past it, hence the + 1.
    ASSERT_TRUE(launcher.CreateEx(0, "Launcher", "主控面板", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  CRect(screen.right() - 150, screen.top(), screen.right() + 1, screen.top() + 100),
                                  nullptr, 0));
    app.m_pMainWnd = &launcher;
    CWnd frame;
    // The frame's vertical centre lies on the lower edge of the screen, so a preview merely
    // centred on it would hang over the bottom. This gives the last check its weight.
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(screen.left(), screen.bottom() - 200, screen.left() + 500, screen.bottom() + 200),
                               nullptr, 0));
    frame.SetActiveWindow();
    // Activation arrives through the event loop, so the test waits up to five seconds for it; the
    // preview takes its owner from the active window.
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    QWindow* owner = nullptr;
    QRect place;
    bool frameDisabled = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        QWidget* w = d->GetWidget();
        // The owner is read while the dialog is open, and a dialog without a native window gives
        // null, which fails the comparison below.
        owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        place = w->frameGeometry();
        frameDisabled = !frame.IsWindowEnabled();
        DialogDriver(d).Click(CPrintFilterFrame::ID_CLOSE);
    });
    print.Preview();
    print.Destroy(1);
    // The application must drop its pointer before the launcher, a local of this test, is
    // destroyed.
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(owner, frame.GetWidget()->windowHandle()) << "the frame owns the preview, not the launcher";
    EXPECT_TRUE(frameDisabled) << "and is disabled while it is open";
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_TRUE(screen.contains(place)) << "the whole preview is on the screen";
}

// Accepting the print dialog on a machine without a printer must lead to a message and not to a
// silent return. A machine with a printer skips the test, since accepting would put paper through
// it.
TEST(PrintPreview, PrintingWithoutAPrinterSaysSo) {
    if (HasPrinter())
        GTEST_SKIP() << "this machine has a printer: the default printer would print";
    servicesfake::FakeHost host;
    ServicesApp().BindHost(&host);
    CZovPrint& print = *new CZovPrint();
    ASSERT_EQ(print.Initialize(&host, 3, 5), 1);
    PromptAnswerer answers;
    answers.Queue(UiAnswer{IDOK, {}, 0}); // the print dialog, left on the default printer
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver(d).Click(CPrintFilterFrame::ID_PRINT);
        DialogDriver(d).Click(CPrintFilterFrame::ID_CLOSE);
    });
    print.Preview();
    print.Destroy(1);
    // The first prompt is the print dialog and the second the message, so index 1 is the one whose
    // text, caption and icon are checked.
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, CString("没有找到打印机，请先安装打印机！"));
    EXPECT_EQ(answers.Shown()[1].caption, CString("提示信息"));
    EXPECT_EQ(answers.Shown()[1].Icon(), MB_ICONINFORMATION);
}
