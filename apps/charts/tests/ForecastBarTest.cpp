#include "apps/charts/ForecastBar.h"
#include "apps/charts/ForecastStrip.h"
#include "apps/charts/VezadApp.h"
#include "apps/charts/tests/ChartTestSupport.h"
#include "components/codedata/CodeData.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Lottery.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/BaseScrollBar.h"
#include "toolkit/controls/Skin.h"
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace vezad;
using Bytes = std::vector<uint8_t>;

namespace {

// Keeps the forecast and strip notifications it gets.
class Target : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_FORECAST_CHANGED || message == WM_STRIP_CHANGED)
            got.push_back({message, wParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, WPARAM>> got;
};

// What a right-click menu showed, and the command the test picks from it.
struct MenuSeen {
    int shown = 0;
    std::vector<std::string> texts;
    std::vector<UINT> checked;
};
MenuTrackHook Answer(MenuSeen& seen, UINT choose) {
    return SetMenuTrackHook([&seen, choose](CMenu* menu, CWnd*, POINT) -> UINT {
        ++seen.shown;
        seen.texts.clear();
        seen.checked.clear();
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            seen.texts.emplace_back(CBaseMenu::ItemLabel(menu, i));
            const UINT id = menu->GetMenuItemID(i);
            if (menu->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED)
                seen.checked.push_back(id);
        }
        return choose;
    });
}

Bytes Numbers(CForecastStrip& strip) {
    const uint8_t* n = strip.GetNumbers();
    return n ? Bytes(n, n + strip.Count()) : Bytes{};
}

class ForecastBar : public testing::Test {
protected:
    void SetUp() override {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        App().host = &host;
        App().drawData = &host.draws;
        charttest::ServeCodeData<CCodeData>(host);
        ASSERT_TRUE(target.CreateEx(0, "Target", "", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    }
    void TearDown() override {
        if (bar && bar->m_hWnd)
            bar->DestroyWindow();
        bar.reset();
        target.DestroyWindow();
        App().host = nullptr;
        App().drawData = nullptr;
    }
    CForecastBar* Make(uint32_t lottery, int count, int max, int min = 0) {
        if (bar && bar->m_hWnd)
            bar->DestroyWindow();
        host.draws.m_lotteryId = lottery;
        host.draws.count = count;
        host.draws.m_min = min;
        host.draws.m_max = max;
        bar = std::make_unique<CForecastBar>();
        EXPECT_TRUE(bar->CreateBar(nullptr));
        bar->SetTarget(target.m_hWnd);
        bar->ShowWindow(SW_SHOW);
        return bar.get();
    }
    void Add(const char* number) {
        DialogDriver d(bar.get());
        d.SetText(3072, number);
        d.Click(IDOK);
    }
    CRect Place(int id) const {
        CRect r;
        bar->GetDlgItem(id)->GetWindowRect(&r);
        bar->ScreenToClient(&r);
        return r;
    }
    // Runs the loop until the bar's forecast is the one expected.
    bool CurrentBecomes(const std::vector<uint8_t>& expected) {
        DialogDriver d(bar.get());
        return d.RunUntil([&] { return Current(bar.get()) == expected; }, 2000);
    }
    static std::vector<uint8_t> Current(CForecastBar* b) {
        const uint8_t* c = b->Current();
        return c ? std::vector<uint8_t>(c, c + b->NumberCount()) : std::vector<uint8_t>{};
    }
    static std::vector<std::string> ComboItems(CForecastBar* b) {
        std::vector<std::string> items;
        for (int i = 0; i < b->Variants().GetCount(); ++i) {
            CString text;
            b->Variants().GetLBText(i, text);
            items.emplace_back(text);
        }
        return items;
    }
    charttest::Host host;
    Target target;
    std::unique_ptr<CForecastBar> bar;
};

TEST_F(ForecastBar, ThreeDigitListAddsChecksAndDeletes) {
    CForecastBar* b = Make(LOTTERY_FC3D, 3, 9);
    DialogDriver d(b);
    EXPECT_FALSE(d.Item(3068)->IsWindowEnabled());
    EXPECT_FALSE(d.Item(3076)->IsWindowEnabled());
    EXPECT_FALSE(d.Item(3069)->IsWindowEnabled());
    {
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        d.Type("1a2", 3072); // letters are not taken
        EXPECT_EQ(std::string(d.Text(3072)), "12");
        d.Click(IDOK);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(std::string(answers.Shown()[0].text), "必须输入 3 个数字的预测号码！");
        EXPECT_TRUE(b->Records().empty());
    }
    for (const char* number : {"112", "123"}) {
        d.SetText(3072, number);
        d.Click(IDOK);
    }
    ASSERT_EQ(b->Records().size(), 2u);
    EXPECT_EQ(b->Selected(), 1);
    EXPECT_EQ(std::string(d.Text(3072)), "");
    EXPECT_EQ(ComboItems(b), (std::vector<std::string>{"123", "132", "213", "231", "312", "321"}));
    EXPECT_EQ(Current(b), (std::vector<uint8_t>{1, 2, 3}));
    b->SelectCell(0);
    EXPECT_EQ(ComboItems(b), (std::vector<std::string>{"112", "121", "211"}));
    // A variant chosen in the combo box becomes the forecast without changing the list.
    b->Variants().SetCurSel(2);
    b->SendMessage(WM_COMMAND, MAKEWPARAM(3071, CBN_SELCHANGE), 0);
    EXPECT_EQ(Current(b), (std::vector<uint8_t>{2, 1, 1}));
    EXPECT_EQ(b->RecordText(0), "112");
    SaveWindowPng(b, "chart_forecast_bar_three_digit.png");

    b->SelectCell(1);
    d.Click(3069); // deleting the last record selects the new last one
    ASSERT_EQ(b->Records().size(), 1u);
    EXPECT_EQ(b->Selected(), 0);
    d.Click(3069);
    EXPECT_TRUE(b->Records().empty());
    EXPECT_EQ(b->Current(), nullptr);
    EXPECT_FALSE(d.Item(3068)->IsWindowEnabled());
    EXPECT_FALSE(d.Item(3073)->IsWindowEnabled());
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    b->SendMessage(WM_COMMAND, MAKEWPARAM(3073, BN_CLICKED), 0); // past the disabled button
    b->SendMessage(WM_COMMAND, MAKEWPARAM(3076, BN_CLICKED), 0);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "当前预测号码不存在，不能修改，只能进行添加！");
    EXPECT_EQ(std::string(answers.Shown()[1].text), "当前没有任何预测号码，不能转入缩水器！");
}

TEST_F(ForecastBar, BallListTakesNumbersFromTheChooser) {
    CForecastBar* b = Make(LOTTERY_SSQ, 6, 33);
    DialogDriver d(b);
    EXPECT_FALSE(d.Item(3072)->IsWindowVisible());
    for (const auto& pick : std::vector<std::vector<int>>{{9, 3, 17, 22, 30, 1, 33}, {2, 4, 6, 8, 10, 12}}) {
        DialogDriver::OnNextModal([pick](CDialog* dlg) {
            DialogDriver c(dlg);
            EXPECT_FALSE(c.Item(IDOK)->IsWindowEnabled());
            for (int n : pick)
                c.Click(int(CNumberChooserDlg::ButtonId(n)));
            EXPECT_TRUE(c.Item(IDOK)->IsWindowEnabled());
            EXPECT_FALSE(c.Item(int(CNumberChooserDlg::ButtonId(34)))->IsWindowVisible());
            c.Click(IDOK);
        });
        d.Click(IDOK);
    }
    ASSERT_EQ(b->Records().size(), 2u);
    // The seventh click was refused; the numbers come back ascending.
    EXPECT_EQ(b->Records()[0], (std::vector<uint8_t>{1, 3, 9, 17, 22, 30}));
    EXPECT_EQ(b->RecordText(0), "01 03 09 17 22 30");
    EXPECT_EQ(Current(b), (std::vector<uint8_t>{2, 4, 6, 8, 10, 12}));
    SaveWindowPng(b, "chart_forecast_bar_ball.png");
}

TEST_F(ForecastBar, ChooserRefusesAWrongCountOnOk) {
    host.draws.m_max = 33;
    uint8_t selection[64] = {255};
    CNumberChooserDlg dlg(6, 33, selection);
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    DialogDriver::OnNextModal([](CDialog* chooser) {
        DialogDriver c(chooser);
        c.Click(int(CNumberChooserDlg::ButtonId(5)));
        chooser->SendMessage(WM_COMMAND, IDOK, 0); // past the disabled button
        EXPECT_TRUE(chooser->IsWindowVisible());
        c.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "必须选择 6 个号码！");
    EXPECT_EQ(selection[0], 255);
}

TEST(ForecastStrip, DragReordersCellsAndTheMenuChangesOne) {
    Target parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "预测", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 100),
                                nullptr, 0));
    CForecastStrip strip;
    ASSERT_TRUE(strip.Create(10, 10, 5, FAMILY_DIGITS, &parent, IDC_FORECAST_STRIP));
    CRect r;
    strip.GetWindowRect(&r);
    EXPECT_EQ(r.Size(), CSize(110, 22));
    EXPECT_EQ(strip.GetNumbers(), nullptr) << "the cells start empty";
    DialogDriver d(&parent);
    {
        MenuSeen seen;
        MenuTrackHook previous = Answer(seen, 2005);
        d.ClickAt(IDC_FORECAST_STRIP, 33, 11, true);
        d.Pump();
        SetMenuTrackHook(previous);
        EXPECT_EQ(seen.shown, 0) << "an empty cell opens no menu";
    }
    const uint8_t five[] = {1, 2, 3, 4, 5};
    strip.SetNumbers(five);
    EXPECT_EQ(Numbers(strip), (Bytes{1, 2, 3, 4, 5}));

    // The cell showing 1 dragged past the last one.
    d.DragAt(IDC_FORECAST_STRIP, 11, 11, 108, 11);
    ASSERT_TRUE(d.RunUntil([&] { return !parent.got.empty(); }));
    EXPECT_EQ(parent.got[0], (std::pair<UINT, WPARAM>{WM_STRIP_CHANGED, 0}));
    EXPECT_EQ(Numbers(strip), (Bytes{2, 3, 4, 5, 1}));

    // A width drag on the border between two cells is refused.
    d.DragAt(IDC_FORECAST_STRIP, 22, 11, 40, 11);
    HDITEM width{HDI_WIDTH, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(strip.GetItem(i, &width));
        EXPECT_EQ(width.cxy, 22) << i;
    }
    EXPECT_EQ(Numbers(strip), (Bytes{2, 3, 4, 5, 1}));

    parent.got.clear();
    MenuSeen seen;
    MenuTrackHook previous = Answer(seen, 2008);
    d.ClickAt(IDC_FORECAST_STRIP, 22 + 11, 11, true); // the cell showing 3
    ASSERT_TRUE(d.RunUntil([&] { return !parent.got.empty(); }));
    SetMenuTrackHook(previous);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(seen.checked, (std::vector<UINT>{2003}));
    EXPECT_EQ(Numbers(strip), (Bytes{2, 8, 4, 5, 1}));
    strip.SetNumbers(nullptr);
    EXPECT_EQ(strip.GetNumbers(), nullptr);
    parent.DestroyWindow();
}

namespace {
// A point of the bar's own background, beside its controls.
QPoint BackgroundPoint(CForecastBar* b) {
    QWidget* w = b->GetWidget();
    for (int y = w->height() / 3; y < w->height(); ++y)
        for (int x = w->width() - 3; x > 0; --x)
            if (!w->childAt(x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}
} // namespace

TEST_F(ForecastBar, ItsBackgroundDragsItWithTheFourWayCursorAndMoreThan50PxCountAsMoved) {
    struct Row {
        const char* name;
        QPoint drag;
        BOOL moved;
    } rows[] = {{"a short drag", {40, -30}, FALSE},
                {"past 50 px across", {80, 10}, TRUE},
                {"past 50 px down", {0, 60}, TRUE}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CForecastBar* b = Make(0x11000130, 3, 9);
        b->SetWindowPos(nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        QWidget* w = b->GetWidget();
        const QPoint press = BackgroundPoint(b);
        ASSERT_GE(press.x(), 0);
        // The cursor over the background, and over a button.
        QMouseEvent over(QEvent::MouseMove, press, w->mapToGlobal(press), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &over);
        EXPECT_EQ(w->cursor().shape(), Qt::SizeAllCursor);
        QWidget* button = b->GetDlgItem(3068)->GetWidget();
        QMouseEvent onButton(QEvent::MouseMove, QPoint(3, 3), button->mapToGlobal(QPoint(3, 3)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &onButton);
        EXPECT_NE(button->cursor().shape(), Qt::SizeAllCursor);
        // A press on the background and a drag (no window manager here: the layer follows the mouse).
        QWindow* window = w->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint start = w->mapToGlobal(press);
        QCursor::setPos(start);
        QTimer::singleShot(0, [&] {
            QTest::mouseMove(window, window->mapFromGlobal(start + row.drag));
            QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(start + row.drag));
        });
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        CRect r;
        b->GetWindowRect(&r);
        EXPECT_EQ(r.TopLeft(), CPoint(300 + row.drag.x(), 300 + row.drag.y()));
        EXPECT_EQ(b->Moved(), row.moved);
    }
}

TEST_F(ForecastBar, TipsAreBalloons) {
    CForecastBar* b = Make(0x11000130, 3, 9);
    b->SetWindowPos(nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    QWidget* button = b->GetDlgItem(3076)->GetWidget();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(button, &help);
    QWidget* balloon = b->Tips().ShownBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(SaveWidgetPng(balloon, "forecast_bar_balloon_tip.png").empty());
    b->Tips().Pop();
}

TEST_F(ForecastBar, LayoutPerFamily) {
    const struct {
        uint32_t lottery;
        int count, min, max;
        int edit; // edit width; 0 = the template line, -1 = balls
        int width;
    } cases[] = {
        {0x11000130, 3, 0, 9, 0, 34 * 10 + 29},          {0x11000140, 4, 0, 9, 8 * 4 + 6, 34 * 10 + 29},
        {0x11000150, 5, 0, 9, 8 * 5 + 6, 46 * 10 + 29},  {0x11000170, 7, 0, 9, 8 * 7 + 6, 60 * 8 + 29},
        {0x14000120, 2, 1, 13, 8 * 3 + 6, 35 * 10 + 29}, {0x14000150, 5, 1, 13, 8 * 5 + 6, 57 * 10 + 29},
        {0x18000130, 3, 1, 20, 20 * 3 + 6, 62 * 8 + 29}, {0x12001070, 6, 1, 33, -1, 120 * 4 + 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.lottery);
        CForecastBar* b = Make(c.lottery, c.count, c.max, c.min);
        CRect window;
        b->GetWindowRect(&window);
        EXPECT_EQ(window.Size(), CSize(c.width, 95));
        EXPECT_EQ(Place(3076).top, 70);
        EXPECT_EQ(Place(3076).right, c.width - 6);
        CWnd* strip = b->GetDlgItem(IDC_FORECAST_STRIP);
        if (c.edit <= 0) {
            EXPECT_EQ(strip, nullptr);
            EXPECT_EQ(b->GetDlgItem(3071)->IsWindowVisible(), c.edit == 0);
            if (c.edit < 0) {
                EXPECT_EQ(Place(IDOK), CRect(6, 70, 66, 91));
                EXPECT_EQ(Place(3073), CRect(70, 70, 130, 91));
                EXPECT_EQ(Place(3069), CRect(134, 70, 194, 91));
                EXPECT_EQ(Place(3068), CRect(214, 70, 274, 91));
            }
            continue;
        }
        ASSERT_NE(strip, nullptr);
        EXPECT_FALSE(b->GetDlgItem(3071)->IsWindowVisible());
        const int w = 22 * c.count;
        EXPECT_EQ(Place(IDC_FORECAST_STRIP), CRect(4, 70, 4 + w, 92));
        const CRect modify = Place(3073), edit = Place(3072), add = Place(IDOK), del = Place(3069),
                    clear = Place(3068);
        EXPECT_EQ(modify.left, w + 6);
        EXPECT_EQ(edit, CRect(w + modify.Width() + 8, 70, w + modify.Width() + 8 + c.edit, 90));
        EXPECT_EQ(add.left, edit.right + 2);
        EXPECT_EQ(del.left, add.right + 2);
        EXPECT_EQ(clear.left, del.right + 6);
        for (const CRect& r : {modify, add, del, clear})
            EXPECT_EQ(r.top, 70);
    }
}

TEST_F(ForecastBar, FiveDigitNumberArrangedByDragAndMenu) {
    CForecastBar* b = Make(0x11000150, 5, 9);
    DialogDriver d(b);
    Add("12345");
    Add("67890");
    ASSERT_EQ(b->Records().size(), 2u);
    EXPECT_EQ(Numbers(b->Strip()), (Bytes{6, 7, 8, 9, 0})) << "the added number is shown in the strip";
    b->SelectCell(0);
    EXPECT_EQ(Numbers(b->Strip()), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(Current(b), (Bytes{1, 2, 3, 4, 5}));
    SaveWindowPng(b, "chart_forecast_bar_five_digit.png");

    target.got.clear();
    d.DragAt(IDC_FORECAST_STRIP, 11, 11, 108, 11);
    ASSERT_TRUE(CurrentBecomes({2, 3, 4, 5, 1}));
    ASSERT_TRUE(d.RunUntil([&] { return !target.got.empty(); }));
    EXPECT_EQ(target.got.back(), (std::pair<UINT, WPARAM>{WM_FORECAST_CHANGED, 0}));
    EXPECT_EQ(b->Records()[0], (Bytes{1, 2, 3, 4, 5})) << "the arrangement leaves the list alone";

    MenuSeen seen;
    MenuTrackHook previous = Answer(seen, 2009);
    d.ClickAt(IDC_FORECAST_STRIP, 4 * 22 + 11, 11, true);
    EXPECT_TRUE(CurrentBecomes({2, 3, 4, 5, 9}));
    SetMenuTrackHook(previous);
    EXPECT_EQ(seen.checked, (std::vector<UINT>{2001}));

    d.Click(3073); // "修改" writes the arranged number into the selected record
    EXPECT_EQ(b->RecordText(0), "23459");
    EXPECT_EQ(Current(b), (Bytes{2, 3, 4, 5, 9}));

    d.Click(3068);
    EXPECT_TRUE(b->Records().empty());
    EXPECT_EQ(b->Strip().GetNumbers(), nullptr) << "清空 clears the strip";
    seen = {};
    previous = Answer(seen, 2003);
    d.ClickAt(IDC_FORECAST_STRIP, 11, 11, true);
    d.Pump();
    SetMenuTrackHook(previous);
    EXPECT_EQ(seen.shown, 0);
    target.got.clear();
    b->SendMessage(WM_STRIP_CHANGED, 0, 0);
    EXPECT_EQ(b->Current(), nullptr) << "an empty strip makes no forecast";
}

TEST_F(ForecastBar, CardAndTwoDigitNumbersInTheStrip) {
    CForecastBar* b = Make(0x14000140, 4, 13, 1);
    DialogDriver d(b);
    Add("AT9K");
    EXPECT_EQ(Numbers(b->Strip()), (Bytes{1, 10, 9, 13}));
    MenuSeen seen;
    MenuTrackHook previous = Answer(seen, 2012);
    d.ClickAt(IDC_FORECAST_STRIP, 11, 11, true);
    EXPECT_TRUE(CurrentBecomes({12, 10, 9, 13}));
    SetMenuTrackHook(previous);
    EXPECT_EQ(seen.texts,
              (std::vector<std::string>{"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"}));
    EXPECT_EQ(seen.checked, (std::vector<UINT>{2001}));

    b = Make(0x18000130, 3, 20, 1);
    DialogDriver s(b);
    Add("05 12 20");
    EXPECT_EQ(Numbers(b->Strip()), (Bytes{5, 12, 20}));
    seen = {};
    previous = Answer(seen, 2007);
    s.ClickAt(IDC_FORECAST_STRIP, 22 + 11, 11, true);
    EXPECT_TRUE(CurrentBecomes({5, 7, 20}));
    SetMenuTrackHook(previous);
    ASSERT_EQ(seen.texts.size(), 20u);
    EXPECT_EQ(seen.texts.front(), "01");
    EXPECT_EQ(seen.texts.back(), "20");
    EXPECT_EQ(seen.checked, (std::vector<UINT>{2012}));
    s.Click(3073);
    EXPECT_EQ(b->RecordText(0), "05 07 20");
}

// A sent set of five-digit tickets: record i holds the digits of i.
void FillFiveDigits(CCodeData& set, IZovMain* host, int count) {
    set.Initialize(host);
    ASSERT_TRUE(set.Create(0, 5, 0, nullptr));
    for (int i = 0; i < count; ++i) {
        const uint8_t d[5] = {uint8_t(i / 10000 % 10), uint8_t(i / 1000 % 10), uint8_t(i / 100 % 10),
                              uint8_t(i / 10 % 10), uint8_t(i % 10)};
        set.AddRecord(d, FALSE);
    }
}

TEST_F(ForecastBar, LongListScrollsByBarWheelAndKeysToItsLastRecord) {
    CForecastBar* b = Make(0x11000150, 5, 9);
    CCodeData sent;
    FillFiveDigits(sent, &host, 100000);
    b->LoadCodes(&sent);
    ASSERT_EQ(b->Records().size(), 100000u);
    IZovGridCtrl* grid = b->Grid();
    ASSERT_NE(grid, nullptr) << "the list is the grid control";
    EXPECT_EQ(grid->GetRowCount(), 10000);
    EXPECT_EQ(b->Selected(), 0);
    HWND list = grid->GetHwnd();
    DialogDriver d(b);

    // The wheel moves the rows.
    EXPECT_EQ(grid->GetScrollPos(TRUE), 0);
    ::SendMessage(list, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-240)), 0);
    ASSERT_TRUE(d.RunUntil([&] { return grid->GetScrollPos(TRUE) > 0; })) << "the wheel scrolls the list";

    // The bar's thumb dragged to its end shows the last row, whose last cell is clicked.
    ASSERT_GT(grid->GetScrollLimit(TRUE), 0xFFFF) << "a range past what a scroll message carries";
    auto* bar = static_cast<CBaseScrollBar*>(CWnd::FromHandle(::GetDlgItem(list, GRIDCTRL_VSCROLL_ID)));
    ASSERT_NE(bar, nullptr);
    CRect barRect;
    bar->GetClientRect(&barRect);
    const int thumb = bar->ThumbStart() + bar->ThumbLength() / 2;
    DialogDriver(CWnd::FromHandle(list))
        .DragAt(GRIDCTRL_VSCROLL_ID, barRect.Width() / 2, thumb, barRect.Width() / 2, barRect.bottom + 40);
    d.Pump();
    CRect r;
    ::GetClientRect(list, &r);
    const int cell = 46; // five digits: ten cells of 46 pixels
    d.ClickAt(1001, 9 * cell + cell / 2, r.bottom - 8);
    ASSERT_EQ(b->Selected(), 99999) << "the last of 100,000 records is reached and chosen";
    EXPECT_EQ(Current(b), (Bytes{9, 9, 9, 9, 9}));
    SaveWindowPng(b, "chart_forecast_bar_long_list.png");

    // Up goes one row back.
    d.PressKey(VK_UP, 1001);
    EXPECT_EQ(b->Selected(), 99989);
    EXPECT_EQ(Current(b), (Bytes{9, 9, 9, 8, 9}));
}

TEST_F(ForecastBar, SentSetIsProjectedThroughTheAnalysisMode) {
    // The last three of five digits: 12345 and 99345 become one record.
    host.draws.m_analysisMode = 1;
    host.draws.m_playEntry[33] = 3;
    host.draws.m_playEntry[34] = 2, host.draws.m_playEntry[35] = 3, host.draws.m_playEntry[36] = 4;
    CForecastBar* b = Make(0x11000150, 3, 9);
    CCodeData sent;
    sent.Initialize(&host);
    ASSERT_TRUE(sent.Create(0, 5, 0, nullptr));
    for (const Bytes& r : {Bytes{1, 2, 3, 4, 5}, Bytes{9, 9, 3, 4, 5}, Bytes{6, 7, 8, 9, 0}})
        sent.AddRecord(r.data(), FALSE);
    b->LoadCodes(&sent);
    EXPECT_EQ(b->Records(), (std::vector<Bytes>{{3, 4, 5}, {8, 9, 0}}));
    EXPECT_EQ(sent.GetCount(), 3) << "the sender keeps its set";
}

} // namespace
