// The suite's owner-drawn popup menus as a user opens them in the real host under a window
// manager: every popup is as large as its items and shows each item's whole text, its submenus
// too.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/ZovMainApp.h"
#include "host/tests/SuiteFolder.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/Skin.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWidgetAction>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The popups the layer opened, as their owners are told (WM_INITMENUPOPUP), latest last.
class OpenedMenus {
public:
    OpenedMenus() {
        m_previous = SetMessageSpy([this](const MSG& m, bool posted) {
            if (m.message == WM_INITMENUPOPUP)
                m_menus.push_back(HMENU(m.wParam));
            if (m_previous)
                m_previous(m, posted);
        });
    }
    ~OpenedMenus() { SetMessageSpy(std::move(m_previous)); }
    size_t Count() const { return m_menus.size(); }
    HMENU Last() const { return m_menus.empty() ? nullptr : m_menus.back(); }

private:
    std::vector<HMENU> m_menus;
    MessageSpy m_previous;
};

// A row of an open popup: the item's text as the menu holds it and where the row is on screen.
struct Row {
    CString text; // empty for a separator
    bool bold;
    QRect rect;
    bool grayed = false; // drawn in the gray of a disabled item
    QAction* plain = nullptr; // a submenu's entry that Qt draws itself
};

std::vector<Row> RowsOf(QMenu* popup, HMENU handle) {
    std::vector<Row> rows;
    CMenu* menu = CMenu::FromHandle(handle);
    const UINT defaultId = menu ? menu->GetDefaultItem(0) : UINT(-1);
    int position = 0;
    for (QAction* a : popup->actions()) {
        const int at = position++;
        auto* wa = qobject_cast<QWidgetAction*>(a);
        if (!menu)
            continue;
        if ((!wa || !wa->defaultWidget()) && a->menu()) {
            rows.push_back({CBaseMenu::ItemLabel(menu, at), false,
                            popup->actionGeometry(a).translated(popup->mapToGlobal(QPoint(0, 0))), false, a});
            continue;
        }
        if (!wa || !wa->defaultWidget())
            continue;
        QWidget* w = wa->defaultWidget();
        const UINT state = menu->GetMenuState(UINT(at), MF_BYPOSITION);
        const bool separator = (state & MF_SEPARATOR) != 0;
        rows.push_back({separator ? CString() : CBaseMenu::ItemLabel(menu, at),
                        defaultId != UINT(-1) && menu->GetMenuItemID(at) == defaultId,
                        QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), (state & (MF_GRAYED | MF_DISABLED)) != 0});
    }
    return rows;
}

// The width the text takes as the menu draws it: without '&' prefixes, up to a tab.
int TextWidth(const CString& text, bool bold) {
    CString shown = text;
    if (int tab = shown.Find('\t'); tab >= 0)
        shown = shown.Left(tab);
    shown.Replace("&", "");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont boldFont;
    CFont* font = skin::DefaultFont();
    if (bold) {
        LOGFONT lf{};
        font->GetLogFont(&lf);
        lf.lfWeight = FW_BOLD;
        boldFont.CreateFontIndirect(&lf);
        font = &boldFont;
    }
    CFont* old = dc.SelectObject(font);
    const int width = dc.GetTextExtent(shown).cx;
    dc.SelectObject(old);
    return width;
}

// The rightmost column of text ink in r of the screen picture, inside the row's frame; -1 if none.
int InkRight(const QImage& screen, const QRect& r, int darkerThan = 110) {
    for (int x = r.right() - 3; x >= r.left(); --x)
        for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
            if (qGray(screen.pixel(x, y)) < darkerThan)
                return x;
    return -1;
}

// What is wrong with the popup on the screen now, empty when every row shows its item whole.
std::string Faults(QMenu* popup, HMENU handle) {
    if (!popup->isVisible() || !popup->windowHandle() || !popup->windowHandle()->isExposed())
        return "the popup is not on the screen";
    const std::vector<Row> rows = RowsOf(popup, handle);
    if (rows.empty())
        return "the popup has no owner-drawn rows";
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const int textLeft = CBaseMenu::kImageSize + 12;
    std::string faults;
    int widest = 0;
    for (const Row& row : rows) {
        if (row.text.IsEmpty()) {
            if (row.rect.height() != CBaseMenu::kSeparatorHeight)
                faults += "a separator is " + std::to_string(row.rect.height()) + " px high; ";
            continue;
        }
        if (row.plain) {
            // Qt draws it in the popup's font; its whole text shows and fits the row.
            QString shown = row.plain->text();
            shown.remove('&');
            CString label = row.text;
            label.Replace("&", "");
            const int advance = popup->fontMetrics().horizontalAdvance(shown);
            if (shown != GbkToQString(label.GetString()))
                faults += Utf8(row.text) + " shows as " + shown.toStdString() + "; ";
            if (row.rect.width() < advance + 16 || InkRight(screen, row.rect) < row.rect.left() + advance / 2)
                faults += Utf8(row.text) + " has " + std::to_string(row.rect.width()) + " px for a text of " +
                          std::to_string(advance) + "; ";
            continue;
        }
        const int width = TextWidth(row.text, row.bold);
        widest = std::max(widest, width);
        const std::string name = Utf8(row.text);
        if (row.rect.height() != CBaseMenu::kItemHeight)
            faults += name + " is " + std::to_string(row.rect.height()) + " px high; ";
        if (row.rect.width() < textLeft + width + 8)
            faults += name + " has " + std::to_string(row.rect.width()) + " px for a text of " +
                      std::to_string(width) + "; ";
        const int ink = InkRight(screen, row.rect, row.grayed ? 200 : 110);
        if (ink < row.rect.left() + textLeft + width - 4)
            faults += name + " shows ink to " + std::to_string(ink - row.rect.left()) + " of " +
                      std::to_string(textLeft + width) + "; ";
    }
    if (popup->width() < textLeft + widest + 8)
        faults += "the popup is " + std::to_string(popup->width()) + " px wide; ";
    return faults;
}

// Closes every popup open, as a user does with Escape.
void CloseAll(DesktopSession& desktop) {
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QWidget* open = QApplication::activePopupWidget();
        desktop.Key("Escape", true);
        desktop.Key("Escape", false);
        RunEventLoopUntil([&] { return QApplication::activePopupWidget() != open; }, 3000);
    }
    if (QWidget* left = QApplication::activePopupWidget())
        left->close();
    desktop.Settle();
}

class Session {
public:
    Session(DesktopSession& desktop, CZovMainApp& app) : m_desktop(desktop), m_app(app) {}

    DesktopSession& Desktop() { return m_desktop; }
    IConfig* Config() const {
        return static_cast<IConfig*>(m_app.Core()->Host().GetInterface(HOST_SVC_CONFIG));
    }
    // The index of the lottery named so (GBK), -1 when the suite has none.
    int LotteryNamed(const char* name) const {
        auto* data = static_cast<IDataMan*>(m_app.Core()->Host().GetInterface(HOST_SVC_DATAMAN));
        for (int i = 0; data && i < Config()->GetLotteryCount(); ++i)
            if (const char* n = data->GetLotteryName(int(Config()->GetLotteryId(i))); n && CString(n) == name)
                return i;
        return -1;
    }
    HWND Window(int which) const { return m_app.Core()->Host().GetWindow(which); }

    void Settle() {
        m_desktop.Settle();
        RunEventLoopUntil([] { return false; }, 10);
    }
    // The pointer goes there, then the button goes down and up, as a hand does; a click near
    // the last one waits out the double-click time.
    void Click(CPoint at, int button = 1) {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (m_last.isValid() &&
            (at - m_lastAt).x * (at - m_lastAt).x + (at - m_lastAt).y * (at - m_lastAt).y < 100)
            RunEventLoopUntil([&] { return m_last.elapsed() > interval + 50; }, interval + 500);
        m_desktop.MoveMouse(at.x, at.y);
        Settle();
        m_desktop.Press(button);
        m_desktop.Release(button);
        m_lastAt = at;
        m_last.start();
    }

    // Opens a popup by open(), checks it on the screen and saves the screen as shot; then opens
    // each of its submenus by a click on its entry and checks it too. Every popup is closed after.
    void Check(const std::string& what, const std::function<void()>& open, const std::string& shot) {
        WhenOpen(what, open, shot, [&](QMenu* popup, HMENU handle) {
            CheckWithSubmenus(popup, handle, shot);
            CloseAll(m_desktop);
        });
    }

    // Opens a popup by open(), checks it on the screen as Check does, saving the screen as shot,
    // and chooses its item at position with a click; returns the popup's item texts ("" for a
    // separator), none when no popup opened.
    std::vector<std::string> Choose(const std::string& what, const std::function<void()>& open, int position,
                                    const std::string& shot) {
        std::vector<std::string> labels;
        WhenOpen(what, open, shot, [&](QMenu* popup, HMENU handle) {
            CheckShown(popup, handle, shot);
            const std::vector<Row> rows = RowsOf(popup, handle);
            for (const Row& row : rows)
                labels.push_back(Utf8(row.text));
            if (position < int(rows.size()))
                Click(CPoint(rows[size_t(position)].rect.center().x(),
                             rows[size_t(position)].rect.center().y()));
        });
        return labels;
    }

private:
    // Opens a popup by open() and hands it to look once it is on the screen; every popup is
    // closed after. A popup runs a loop of its own until it closes: look runs in that loop, from
    // a timer.
    void WhenOpen(const std::string& what, const std::function<void()>& open, const std::string& shot,
                  const std::function<void(QMenu*, HMENU)>& look) {
        SCOPED_TRACE(what);
        const size_t before = m_opened.Count();
        bool looking = false, done = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (looking || !popup || m_opened.Count() <= before || !popup->windowHandle() ||
                !popup->windowHandle()->isExposed())
                return;
            looking = true;
            watch.stop();
            look(popup, m_opened.Last());
            done = true;
        });
        watch.start(20);
        open();
        RunEventLoopUntil([&] { return done && !QApplication::activePopupWidget(); }, 20000);
        watch.stop();
        if (!done) {
            SaveScreen(shot);
            ADD_FAILURE() << what << ": no popup opened";
        }
        CloseAll(m_desktop);
    }

    void CheckWithSubmenus(QMenu* popup, HMENU handle, const std::string& shot) {
        CheckShown(popup, handle, shot);
        CMenu* menu = CMenu::FromHandle(handle);
        int position = 0;
        for (QAction* a : popup->actions()) {
            const int at = position++;
            QMenu* sub = a->menu();
            CMenu* subMenu = menu ? menu->GetSubMenu(at) : nullptr;
            if (!sub || !subMenu || !a->isEnabled())
                continue;
            const std::string name = Utf8(CBaseMenu::ItemLabel(menu, at));
            SCOPED_TRACE(name + " submenu");
            const QRect entry = popup->actionGeometry(a).translated(popup->geometry().topLeft());
            Click(CPoint(entry.left() + 30, entry.center().y()));
            const bool opened = RunEventLoopUntil(
                [&] { return sub->isVisible() && sub->windowHandle() && sub->windowHandle()->isExposed(); },
                10000);
            EXPECT_TRUE(opened) << "a click on " << name << " opens its submenu";
            if (opened)
                CheckShown(sub, subMenu->GetSafeHmenu(),
                           shot.substr(0, shot.size() - 4) + "_sub" + std::to_string(at) + ".png");
            // Back to the menu itself for the next entry.
            if (sub->isVisible()) {
                m_desktop.Key("Escape", true);
                m_desktop.Key("Escape", false);
                RunEventLoopUntil([&] { return !sub->isVisible(); }, 3000);
            }
        }
    }
    void CheckShown(QMenu* popup, HMENU handle, const std::string& shot) {
        // Painted on the screen a moment after it is mapped: the rows are looked at until they
        // show, for as long as a busy machine may need.
        std::string faults;
        RunEventLoopUntil([&] { return (faults = Faults(popup, handle)).empty(); }, 5000);
        SaveScreen(shot);
        EXPECT_TRUE(faults.empty()) << faults << "see " << shot;
    }

    DesktopSession& m_desktop;
    CZovMainApp& m_app;
    OpenedMenus m_opened;
    QElapsedTimer m_last;
    CPoint m_lastAt;
};

// The whole built suite in a folder of its own, as a user unpacks it.
bool CopySuite(hosttest::SuiteFolder& folder) {
    const char* suite = std::getenv("SUITE_DIR");
    std::error_code ec;
    if (suite)
        fs::copy(suite, folder.Path(""), fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ec);
    return suite && !ec && fs::exists(folder.Path("Zaruze.so"));
}

void AllBelow(CWnd* parent, const std::function<void(CWnd*)>& each) {
    for (CWnd* c = parent ? parent->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT)) {
        each(c);
        AllBelow(c, each);
    }
}

bool ShownOnScreen(CWnd* w) {
    return w && w->IsWindowVisible() && w->GetWidget() && w->GetWidget()->isVisible();
}

CPoint CentreOnScreen(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return r.CenterPoint();
}

// Runs the host from a copy of the suite with the lottery named so current, opens the launcher's
// application `button` and hands its frame to check.
// With history, the lottery's draws are those of that text (the data manager's import form).
void WithFrame(const char* lottery, int button, int which,
               const std::function<void(Session&, CWnd*)>& check, const std::string& history = {}) {
    DesktopSession& desktop = DesktopSession::Start();
    hosttest::SuiteFolder folder;
    ASSERT_TRUE(CopySuite(folder)) << "the built suite folder (SUITE_DIR) could not be copied";
    if (!history.empty())
        folder.Write("history.zov", history);
    QTemporaryDir locks;
    PromptAnswerer prompts;
    prompts.SetFallback(IDCANCEL);
    CZovMainApp app(folder.Program());
    Session session(desktop, app);
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* launcher) {
        ran = true;
        struct Ending {
            Session& session;
            CDialog* launcher;
            int which;
            ~Ending() {
                CloseAll(session.Desktop());
                if (HWND frame = session.Window(which))
                    ::SendMessage(frame, WM_CLOSE, 0, 0);
                RunEventLoopUntil([&] { return session.Window(which) == nullptr; }, 10000);
                ::PostMessage(launcher->m_hWnd, WM_HOST_CLOSE, 0, 0);
            }
        } ending{session, launcher, which};
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                return launcher->GetWidget()->windowHandle() &&
                       launcher->GetWidget()->windowHandle()->isExposed();
            },
            10000));
        const int index = session.LotteryNamed(lottery);
        ASSERT_GE(index, 0) << "the suite serves " << Utf8(CString(lottery));
        // The lottery the user worked in last time.
        if (session.Config()->GetCurrentLottery() != index) {
            session.Config()->SetCurrentLottery(index);
            app.Core()->Host().OpenCurrentLottery();
        }
        if (!history.empty()) {
            ASSERT_TRUE(app.Core()->ImportDraws(folder.Path("history.zov").c_str()).ok) << "the draws are imported";
        }
        session.Settle();
        session.Click(CentreOnScreen(launcher->GetDlgItem(button)));
        CWnd* frame = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                HWND h = session.Window(which);
                frame = h ? CWnd::FromHandle(h) : nullptr;
                return frame && frame->IsWindowVisible() && frame->GetWidget()->windowHandle() &&
                       frame->GetWidget()->windowHandle()->isExposed();
            },
            20000))
            << "the frame opens";
        frame->MoveWindow(0, 0, 1024, 740);
        session.Settle();
        check(session, frame);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}

constexpr int kFunctionTree = 6001;
constexpr int kTicketGrid = 61441;  // 组号缩水: the result grid, the recycle grid behind its tab
constexpr int kResultCount = 5020;  // "缩水结果：%d注"
constexpr int kMake = 1241;         // "生成"
constexpr int kPrizeInput = 5100;   // 大底对奖: the input area
constexpr int kPrizeAdd = 5001;     // "添加"
constexpr int kPrizeCheck = 5059;   // "对奖", a menu button
constexpr int kPrizeList = 5031;    // the big bases
constexpr int kPrizeGrid = 90001;   // the results
constexpr int kPrizeTracking = 5069; // "转大底跟踪", enabled once results exist
constexpr int kToStaging = 5064;    // results to the staging area
constexpr int kStaging = 5102;      // the staging area's text

// The feature window the picking frame's view shows once the tree entry so captioned is clicked.
CWnd* OpenEntry(Session& s, CWnd* frame, const char* caption) {
    auto* tree = static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree));
    if (!tree)
        return nullptr;
    HTREEITEM found =
        FindTreeItem(*tree, tree->GetRootItem(), [&](const CString& text) { return text == caption; }, true);
    if (!found)
        return nullptr;
    tree->EnsureVisible(found);
    CRect r;
    tree->GetItemRect(found, &r, TRUE);
    tree->ClientToScreen(&r);
    s.Click(CPoint(r.left + 8, r.CenterPoint().y));
    CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    CWnd* page = nullptr;
    RunEventLoopUntil(
        [&] {
            page = nullptr;
            for (CWnd* c = view ? view->GetWindow(GW_CHILD) : nullptr; c && !page;
                 c = c->GetWindow(GW_HWNDNEXT))
                if (c->IsWindowVisible())
                    page = c;
            return tree->GetSelectedItem() == found && page && page->GetWidget()->isVisible();
        },
        20000);
    s.Settle();
    return page;
}

// Every menu button the page shows opens its menu at a click on its arrow.
void CheckMenuButtons(Session& s, CWnd* page, const std::string& prefix) {
    std::vector<CBaseMenuButton*> buttons;
    AllBelow(page, [&](CWnd* c) {
        if (auto* b = dynamic_cast<CBaseMenuButton*>(c);
            b && ShownOnScreen(b) && b->IsWindowEnabled() && b->GetMenu().GetMenuItemCount() > 0)
            buttons.push_back(b);
    });
    EXPECT_FALSE(buttons.empty()) << prefix << " shows menu buttons";
    for (CBaseMenuButton* b : buttons) {
        CString caption;
        b->GetWindowText(caption);
        const std::string name = prefix + "_button" + std::to_string(b->GetDlgCtrlID());
        s.Check(
            name + " " + Utf8(caption),
            [&] {
                CRect r;
                b->GetWindowRect(&r);
                s.Click(CPoint(r.right - CBaseMenuButton::kArrowWidth / 2 - 1, r.CenterPoint().y));
            },
            "desktop_popup_" + name + ".png");
    }
}

void RightClick(Session& s, CWnd* w, CPoint offset = CPoint(20, 10)) {
    CRect r;
    w->GetWindowRect(&r);
    s.Click(r.TopLeft() + offset, 3);
}

CPoint Inside(CWnd* w, int dx, int dy) {
    CRect r;
    w->GetWindowRect(&r);
    return CPoint(r.left + dx, r.top + dy);
}

CWnd* Shown(CWnd* page, int id) {
    return FindBelow(page, [id](CWnd* c) { return c->GetDlgCtrlID() == id && ShownOnScreen(c); });
}

// Types text with the keys, as a user does; the keysyms of digits and blanks only.
void Type(Session& s, const char* text) {
    for (const char* c = text; *c; ++c) {
        const std::string key = *c == ' ' ? "space" : std::string(1, *c);
        s.Desktop().Key(key.c_str(), true);
        s.Desktop().Key(key.c_str(), false);
    }
}

} // namespace

TEST(PopupMenusDesktop, ThePickingPagesMenuButtonsAndListMenuShowEveryItemWhole) {
    WithFrame("福彩3D", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING, [](Session& s, CWnd* frame) {
        {
            SCOPED_TRACE(Utf8("组号缩水"));
            CWnd* page = OpenEntry(s, frame, "组号缩水");
            ASSERT_NE(page, nullptr) << "组号缩水 opens";
            CheckMenuButtons(s, page, "filter");
        }
        SCOPED_TRACE(Utf8("大底对奖"));
        CWnd* page = OpenEntry(s, frame, "大底对奖");
        ASSERT_NE(page, nullptr) << "大底对奖 opens";
        CheckMenuButtons(s, page, "prize");
        CWnd* list = FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == 5031 && ShownOnScreen(c); });
        ASSERT_NE(list, nullptr);
        s.Check(
            "the big-base list's menu", [&] { RightClick(s, list, CPoint(40, 60)); },
            "desktop_popup_prize_list.png");
    });
}

// The menus that only show their items over results: the reduce's result grid after 生成 with its
// save buttons, and the prize check's result grid, list and menu buttons after 对奖 over the
// published history, their transfer submenus opened, and the edits' own menu in a text.
TEST(PopupMenusDesktop, TheMenusOverResultsShowEveryItemWhole) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    std::vector<int> values;
    const std::string history = realdata::Fc3dZovText(values);
    WithFrame(
        "福彩3D", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING,
        [](Session& s, CWnd* frame) {
            {
                SCOPED_TRACE(Utf8("组号缩水"));
                CWnd* page = OpenEntry(s, frame, "组号缩水");
                ASSERT_NE(page, nullptr) << "组号缩水 opens";
                CWnd* grid = Shown(page, kTicketGrid);
                CWnd* make = Shown(page, kMake);
                ASSERT_TRUE(grid && make);
                CWnd* count = grid->GetParent()->GetDlgItem(kResultCount);
                ASSERT_NE(count, nullptr);
                CString before;
                count->GetWindowText(before);
                s.Click(CentreOnScreen(make));
                ASSERT_TRUE(RunEventLoopUntil(
                    [&] {
                        CString now;
                        count->GetWindowText(now);
                        return now != before;
                    },
                    20000))
                    << "生成 fills the result grid";
                s.Settle();
                CheckMenuButtons(s, page, "filter_rows");
                s.Check(
                    "the result grid's menu with rows", [&] { s.Click(Inside(grid, 60, 30), 3); },
                    "desktop_popup_filter_grid_rows.png");
            }
            SCOPED_TRACE(Utf8("大底对奖"));
            CWnd* page = OpenEntry(s, frame, "大底对奖");
            ASSERT_NE(page, nullptr) << "大底对奖 opens";
            CWnd* input = Shown(page, kPrizeInput);
            CWnd* list = Shown(page, kPrizeList);
            CWnd* grid = Shown(page, kPrizeGrid);
            CWnd* tracking = Shown(page, kPrizeTracking);
            ASSERT_TRUE(input && list && grid && tracking);
            // A big base typed in and added, then checked against the draws.
            s.Click(CentreOnScreen(input));
            ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == input->m_hWnd; }, 5000));
            Type(s, "123 456 789 000 111 258 369");
            ASSERT_TRUE(RunEventLoopUntil([&] { return input->GetWindowTextLength() >= 27; }, 5000));
            s.Click(CentreOnScreen(Shown(page, kPrizeAdd)));
            auto* bases = static_cast<CListCtrl*>(list);
            ASSERT_TRUE(RunEventLoopUntil([&] { return bases->GetItemCount() == 1; }, 10000))
                << "添加 lists the big base";
            CRect check;
            Shown(page, kPrizeCheck)->GetWindowRect(&check);
            s.Click(CPoint(check.left + 12, check.CenterPoint().y));
            ASSERT_TRUE(RunEventLoopUntil([&] { return tracking->IsWindowEnabled(); }, 20000))
                << "对奖 gives results";
            s.Settle();
            CheckMenuButtons(s, page, "prize_results");
            s.Check(
                "the result grid's menu, nothing selected", [&] { s.Click(Inside(grid, 200, 200), 3); },
                "desktop_popup_prize_grid_rows.png");
            s.Click(Inside(grid, 60, 30));
            s.Check(
                "the result grid's menu, a row selected", [&] { s.Click(Inside(grid, 60, 30), 3); },
                "desktop_popup_prize_grid_selected.png");
            // The list's row selected: its menu.
            CRect row;
            bases->GetItemRect(0, &row, LVIR_BOUNDS);
            bases->ClientToScreen(&row);
            s.Click(CPoint(row.left + 90, row.CenterPoint().y));
            ASSERT_TRUE(RunEventLoopUntil([&] { return input->GetWindowTextLength() > 0; }, 10000))
                << "the selected big base shows in the input";
            s.Check(
                "the big-base list's menu, a row selected",
                [&] { s.Click(CPoint(row.left + 90, row.CenterPoint().y), 3); },
                "desktop_popup_prize_list_selected.png");
            // The results go to the staging area, whose tab then shows.
            s.Click(CentreOnScreen(Shown(page, kToStaging)));
            CWnd* staging = nullptr;
            ASSERT_TRUE(RunEventLoopUntil(
                [&] {
                    staging = Shown(page, kStaging);
                    return staging && staging->GetWindowTextLength() > 0;
                },
                10000))
                << "the results show in the staging area";
            s.Settle();
            s.Check(
                "the staging area's own menu", [&] { s.Click(Inside(staging, 60, 20), 3); },
                "desktop_popup_prize_staging_edit.png");
        },
        history);
}

// The notifications a grid sends its parent on clicks, with the cell they name.
class GridClicks {
public:
    explicit GridClicks(int gridId) : m_id(gridId) {
        m_previous = SetMessageSpy([this](const MSG& m, bool posted) {
            const auto* note =
                m.message == WM_NOTIFY && !posted ? reinterpret_cast<const NMLISTVIEW*>(m.lParam) : nullptr;
            const int code = note ? int(note->hdr.code) : 0;
            if (note && int(note->hdr.idFrom) == m_id && (code == NM_CLICK || code == NM_RCLICK))
                m_cells.push_back({code, note->iItem, note->iSubItem});
            if (m_previous)
                m_previous(m, posted);
        });
    }
    ~GridClicks() { SetMessageSpy(std::move(m_previous)); }
    struct Cell {
        int code, row, column;
    };
    // Clears what was seen, for the next click.
    void Expect() { m_cells.clear(); }
    const Cell* Last() const { return m_cells.empty() ? nullptr : &m_cells.back(); }

private:
    const int m_id;
    MessageSpy m_previous;
    std::vector<Cell> m_cells;
};

constexpr int kStamGrid = 10002; // 特征串查询: the draw table
constexpr int kStamInfo = 5031;  // its information line

// 特征串查询 over the published history: a right click on a 组三 draw's 类型 cell, the first
// condition column, offers the query by that column's item first, and choosing it finds every
// 组三 draw.
TEST(PopupMenusDesktop, TheFeatureStringQueryOffersTheClickedColumnsItemAndRunsIt) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    std::vector<int> values;
    const std::string history = realdata::Fc3dZovText(values);
    const auto pair = [](int v) {
        const int a = v / 100, b = v / 10 % 10, c = v % 10;
        return (a == b) + (a == c) + (b == c) == 1;
    };
    WithFrame(
        "福彩3D", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING,
        [&](Session& s, CWnd* frame) {
            CWnd* page = OpenEntry(s, frame, "特征串查询");
            ASSERT_NE(page, nullptr) << "特征串查询 opens";
            CWnd* grid = nullptr;
            ASSERT_TRUE(RunEventLoopUntil([&] { return (grid = Shown(page, kStamGrid)) != nullptr; }, 10000));
            s.Settle();
            CRect table;
            grid->GetWindowRect(&table);
            GridClicks clicks(kStamGrid);
            const auto cellAt = [&](CPoint at) {
                clicks.Expect();
                s.Click(at);
                RunEventLoopUntil([&] { return clicks.Last() != nullptr; }, 5000);
                return clicks.Last() ? *clicks.Last() : GridClicks::Cell{0, -1, -1};
            };
            // The 类型 column: column 8, after 序号, 开奖期号, 机, 球, 试机号, 开奖号, 单次 and 组次.
            const int typeColumn = 8;
            int y = table.top + 70, left = -1, right = -1;
            for (int x = table.left + 5; x < table.right - 20 && (right < 0 || left < 0); x += 12) {
                const int column = cellAt(CPoint(x, y)).column;
                if (column == typeColumn && left < 0)
                    left = x;
                if (column > typeColumn && left >= 0)
                    right = x - 12;
            }
            ASSERT_GE(left, 0) << "the 类型 column is in sight";
            const int x = right < 0 ? left + 4 : (left + right) / 2;
            // A 组三 draw's row, by the clicks' rows.
            int row = -1;
            for (; y < table.bottom - 30 && row < 0; y += 20)
                if (const GridClicks::Cell cell = cellAt(CPoint(x, y));
                    cell.column == typeColumn && cell.row >= 0 && cell.row < int(values.size()) &&
                    pair(values[size_t(cell.row)]))
                    row = cell.row;
            ASSERT_GE(row, 0) << "a 组三 draw is in sight";
            y -= 20;
            clicks.Expect();
            const std::vector<std::string> labels = s.Choose(
                "the draw table's menu on a 类型 cell", [&] { s.Click(CPoint(x, y), 3); }, 0,
                "desktop_popup_stam_query_column.png");
            ASSERT_NE(clicks.Last(), nullptr);
            EXPECT_EQ(clicks.Last()->code, int(NM_RCLICK));
            EXPECT_EQ(clicks.Last()->row, row);
            EXPECT_EQ(clicks.Last()->column, typeColumn) << "the right click names the 类型 column";
            const std::string first = U8(u8"按[类型]\t查询");
            ASSERT_GE(labels.size(), 6u);
            EXPECT_EQ(labels[0], first) << "the clicked column's item comes first";
            EXPECT_EQ(labels[1], "") << "with a separator after it";
            EXPECT_EQ(std::count(labels.begin(), labels.end(), first), 1) << "and is not repeated";
            const std::vector<std::string> tail(labels.end() - 4, labels.end());
            EXPECT_EQ(tail, (std::vector<std::string>{"", U8(u8"常用条件设置"), "", U8(u8"列表显示项设置")}));
            // Chosen, it queries by 类型 with the clicked draw's value: every 组三 draw.
            const int found = int(std::count_if(values.begin(), values.end(), pair));
            CString want;
            want.Format("查询结果：%d / %d，查询条件：类型，特征串：组三", found, found);
            CString info;
            EXPECT_TRUE(RunEventLoopUntil(
                [&] {
                    page->GetDlgItemText(kStamInfo, info);
                    return info == want;
                },
                10000))
                << "the information line reads " << Utf8(info) << ", not " << Utf8(want);
            s.Settle();
            SaveScreen("desktop_stam_query_by_column.png");
        },
        history);
}

// The chart frame's first chart chosen in its tree, as the user does; returns where the chart's
// forecast row caption shows, and the chart's area through area. Empty when no chart shows.
CRect ShowFirstChart(Session& s, CWnd* frame, CRect* area) {
    CTreeCtrl* tree = nullptr;
    EXPECT_TRUE(RunEventLoopUntil(
        [&] {
            tree = static_cast<CTreeCtrl*>(FindShownByClass(frame, "SysTreeView32"));
            return tree && tree->GetCount() > 0;
        },
        20000))
        << "the chart tree shows";
    if (!tree)
        return CRect();
    HTREEITEM chart = nullptr;
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item && !chart; item = tree->GetNextSiblingItem(item)) {
            if (!tree->ItemHasChildren(item)) {
                chart = item;
            } else {
                tree->Expand(item, TVE_EXPAND);
                walk(tree->GetChildItem(item));
            }
        }
    };
    walk(tree->GetRootItem());
    if (!chart)
        return CRect();
    tree->EnsureVisible(chart);
    CRect item, treeRect, frameRect;
    tree->GetItemRect(chart, &item, TRUE);
    tree->ClientToScreen(&item);
    tree->GetWindowRect(&treeRect);
    frame->GetWindowRect(&frameRect);
    s.Click(CPoint(item.left + 8, item.CenterPoint().y));
    EXPECT_TRUE(RunEventLoopUntil([&] { return tree->GetSelectedItem() == chart; }, 10000));
    // The chart shows once its forecast row does.
    *area = CRect(treeRect.right + 4, treeRect.top, frameRect.right - 4, treeRect.bottom);
    CRect forecast;
    EXPECT_TRUE(RunEventLoopUntil([&] { return !(forecast = RedCaption(*area)).IsRectEmpty(); }, 20000))
        << "the chart shows its forecast row";
    s.Settle();
    return forecast;
}

// A click on the forecast cell shows the forecast bar; null when it does not show.
CWnd* OpenForecastBar(Session& s, const CRect& forecast) {
    s.Click(forecast.CenterPoint());
    CWnd* bar = nullptr;
    const bool shown = RunEventLoopUntil(
        [&] {
            bar = ForecastBar();
            return Exposed(bar);
        },
        10000);
    s.Settle();
    return shown ? bar : nullptr;
}

TEST(PopupMenusDesktop, TheChartViewsMenusAndTheForecastStripsMenuShowEveryItemWhole) {
    // A lottery whose forecast bar arranges the number in the strip.
    WithFrame("排列五", CLauncherDlg::IDC_CHART, HOST_WND_CHART, [](Session& s, CWnd* frame) {
        CRect chartArea;
        const CRect forecast = ShowFirstChart(s, frame, &chartArea);
        ASSERT_FALSE(forecast.IsRectEmpty());
        s.Check(
            "the chart view's menu", [&] { s.Click(CPoint(chartArea.left + 300, forecast.bottom + 60), 3); },
            "desktop_popup_chart_view.png");
        s.Check(
            "the forecast cell's menu", [&] { s.Click(forecast.CenterPoint(), 3); },
            "desktop_popup_chart_forecast_cell.png");
        // A click on the cell shows the forecast bar; a number added there fills its strip.
        CWnd* bar = OpenForecastBar(s, forecast);
        ASSERT_NE(bar, nullptr) << "the forecast bar shows";
        CWnd* edit = bar->GetDlgItem(3072);
        s.Click(CentreOnScreen(edit));
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == edit->m_hWnd; }, 5000));
        for (const char* key : {"1", "2", "3", "4", "5"}) {
            s.Desktop().Key(key, true);
            s.Desktop().Key(key, false);
        }
        ASSERT_TRUE(RunEventLoopUntil([&] { return edit->GetWindowTextLength() == 5; }, 5000));
        s.Click(CentreOnScreen(bar->GetDlgItem(IDOK)));
        ASSERT_TRUE(RunEventLoopUntil([&] { return edit->GetWindowTextLength() == 0; }, 5000))
            << "the number is added";
        s.Settle();
        SaveScreen("desktop_popup_forecast_bar.png");
        CRect cells;
        bar->GetDlgItem(101)->GetWindowRect(&cells);
        s.Check(
            "the forecast strip's number menu",
            [&] { s.Click(CPoint(cells.left + 11, cells.CenterPoint().y), 3); },
            "desktop_popup_forecast_strip.png");
    });
}

// The first and last column of dark ink inside r of the picture; (-1, -1) when there is none.
std::pair<int, int> InkColumns(const QImage& picture, const QRect& r, int darkerThan = 110) {
    int first = -1, last = -1;
    for (int x = std::max(r.left(), 0); x <= r.right() && x < picture.width(); ++x)
        for (int y = std::max(r.top(), 0); y <= r.bottom() && y < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < darkerThan) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// How wide the ink of the whole text is in the font, drawn black on white.
int InkWidth(const QString& text, const QFont& font) {
    QImage picture(600, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 40, text);
    painter.end();
    const auto [first, last] = InkColumns(picture, picture.rect());
    return first < 0 ? 0 : last - first + 1;
}

// What is wrong with how the screen shows text inside r (in font), empty when it shows whole: its
// ink as wide as the whole text's and clear of the edges, where a cut or scrolled text ends.
std::string CutText(const QImage& screen, const QRect& r, const QString& text, const QFont& font) {
    const auto [first, last] = InkColumns(screen, r);
    const int whole = InkWidth(text, font);
    if (first < 0)
        return "no ink shows";
    if (last - first + 1 < whole - 1 || first <= r.left() || last >= r.right())
        return "its ink spans " + std::to_string(first - r.left()) + " to " +
               std::to_string(last - r.left()) + " of " + std::to_string(r.width()) +
               " px, the whole text's " + std::to_string(whole) + " px";
    return {};
}

QRect OnScreen(QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// CutText of the screen once it shows the text whole, or after a while the fault it still shows.
std::string CutOnScreen(const QRect& r, const QString& text, const QFont& font) {
    std::string fault;
    RunEventLoopUntil(
        [&] {
            fault = CutText(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), r, text, font);
            return fault.empty();
        },
        5000);
    return fault;
}

// The number chooser's button of number n (1 to 50).
int ChooserButton(int n) {
    return n == 1    ? 5015
           : n <= 11 ? 5021 + n - 2
           : n == 12 ? 5018
           : n <= 22 ? 5031 + n - 13
           : n == 23 ? 5019
                     : 5041 + n - 24;
}

// The forecast bar of each lottery with its longest number added: the list, the box of its
// orderings, and the edit it was typed into show it whole.
TEST(PopupMenusDesktop, TheForecastBarShowsEachLotterysLongestNumberWhole) {
    for (const char* lottery :
         {"福彩3D", "排列三", "排列五", "七星彩", "双色球", "大乐透", "七乐彩", "好彩1"}) {
        SCOPED_TRACE(Utf8(lottery));
        WithFrame(lottery, CLauncherDlg::IDC_CHART, HOST_WND_CHART, [&](Session& s, CWnd* frame) {
            CRect chartArea;
            const CRect forecast = ShowFirstChart(s, frame, &chartArea);
            ASSERT_FALSE(forecast.IsRectEmpty());
            CWnd* bar = OpenForecastBar(s, forecast);
            ASSERT_NE(bar, nullptr) << "the forecast bar shows";
            const std::string shot = "desktop_forecast_" + std::to_string(s.LotteryNamed(lottery));
            CWnd* edit = bar->GetDlgItem(3072);
            CWnd* add = bar->GetDlgItem(IDOK);
            QString text;
            if (edit->IsWindowVisible()) {
                // Digits: as many as the edit takes, the font's widest first, all different.
                auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
                ASSERT_NE(line, nullptr);
                const int n = int(::SendMessage(edit->m_hWnd, EM_GETLIMITTEXT, 0, 0));
                std::string digits = "0123456789";
                std::stable_sort(digits.begin(), digits.end(), [&](char a, char b) {
                    return line->fontMetrics().horizontalAdvance(QChar(a)) >
                           line->fontMetrics().horizontalAdvance(QChar(b));
                });
                text = QString::fromStdString(digits.substr(0, size_t(n)));
                s.Click(CentreOnScreen(edit));
                ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == edit->m_hWnd; }, 5000));
                Type(s, text.toStdString().c_str());
                ASSERT_TRUE(RunEventLoopUntil([&] { return line->text() == text; }, 5000));
                s.Settle();
                EXPECT_EQ(CutOnScreen(OnScreen(line), text, line->font()), "") << "the typed number";
                SaveScreen(shot + "_typed.png");
                s.Click(CentreOnScreen(add));
                ASSERT_TRUE(RunEventLoopUntil([&] { return line->text().isEmpty(); }, 5000)) << "it is added";
            } else {
                // Balls: the highest numbers, chosen in the number chooser.
                int n = 0, highest = 0;
                DialogDriver::OnNextModal([&](CDialog* chooser) {
                    ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(chooser); }, 10000));
                    s.Settle();
                    CString group;
                    chooser->GetDlgItemText(2052, group);
                    const std::string g = Utf8(group);
                    n = std::max(1, std::atoi(g.c_str() + g.find_first_of("0123456789")));
                    for (int k = 50; k >= 1 && !highest; --k)
                        if (ShownOnScreen(chooser->GetDlgItem(UINT(ChooserButton(k)))))
                            highest = k;
                    for (int k = highest - n + 1; k <= highest; ++k) {
                        CWnd* number = chooser->GetDlgItem(UINT(ChooserButton(k)));
                        s.Click(CentreOnScreen(number));
                        EXPECT_TRUE(RunEventLoopUntil(
                            [&] { return ::SendMessage(number->m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED; },
                            5000))
                            << "a click checks " << k;
                    }
                    CWnd* ok = chooser->GetDlgItem(IDOK);
                    SaveScreen(shot + "_chooser.png");
                    ASSERT_TRUE(RunEventLoopUntil([&] { return ok->IsWindowEnabled(); }, 5000));
                    s.Click(CentreOnScreen(ok));
                });
                s.Click(CentreOnScreen(add));
                ASSERT_TRUE(RunEventLoopUntil([&] { return highest > 0; }, 20000)) << "the chooser opens";
                for (int k = highest - n + 1; k <= highest; ++k)
                    text += (text.isEmpty() ? "" : " ") + QString::asprintf("%02d", k);
            }
            // The list shows the number in its first row, in the grid's font.
            s.Settle();
            CFont cellFont;
            cellFont.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
            QRect firstRow = OnScreen(bar->GetDlgItem(1001)->GetWidget());
            firstRow.setHeight(16);
            EXPECT_EQ(CutOnScreen(firstRow.adjusted(1, 1, -1, -1), text, cellFont.GetQFont()), "")
                << "the list's number " << text.toStdString();
            // The box of its orderings shows it too, whole.
            if (CWnd* box = bar->GetDlgItem(3071); box->IsWindowVisible()) {
                auto* combo = qobject_cast<QComboBox*>(box->GetWidget());
                ASSERT_TRUE(combo && combo->lineEdit());
                EXPECT_EQ(combo->lineEdit()->text(), text);
                EXPECT_EQ(CutOnScreen(OnScreen(combo->lineEdit()), text, combo->lineEdit()->font()), "")
                    << "the orderings' box shows " << text.toStdString();
            }
            SaveScreen(shot + ".png");
        });
    }
}
