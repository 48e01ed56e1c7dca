// The texts of the filter window and the big-base prize page in the real suite, typed into with
// real keys under a window manager: the keys that end a line end it, in pages inside pages.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/ZovMainApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "testing/TempSuiteFolder.h"
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
// The window found under this id is cast to CTreeCtrl unchecked, so the id must stay that of a
// tree control.
constexpr int kFunctionTree = 6001;
// The filter window's page and its tabs, its editor and text pages and their text; the input and
// the staging text of the big-base prize page.
constexpr int kFilterPage = 5000, kLeftTabs = 5000, kRightTabs = 5001, kEditorPage = 5002, kTextPage = 5003;
// kEditorText serves both the editor page and the text pages, so it identifies a text only
// together with the page it is asked from.
constexpr int kEditorText = 5030, kBigBaseInput = 5100, kBigBaseTabs = 5101, kBigBaseStage = 5102;

// The shown windows below parent with the control id, at any depth.
void FindShown(CWnd* parent, int id, std::vector<CWnd*>& found) {
    for (CWnd* child = parent ? parent->GetWindow(GW_CHILD) : nullptr; child;
         child = child->GetWindow(GW_HWNDNEXT)) {
        // A hidden window drops its whole subtree, so a control on a page that is not showing is
        // not found even if its own style says visible.
        if (!child->IsWindowVisible())
            continue;
        if (child->GetDlgCtrlID() == id)
            found.push_back(child);
        // The search goes on below a match because ids repeat: kFilterPage and kLeftTabs are both
        // 5000. A parent is stored before its children, so the outer window comes first in the
        // list.
        FindShown(child, id, found);
    }
}

// The first of them not among those shown before.
CWnd* NewlyShown(CWnd* parent, int id, const std::vector<CWnd*>& before = {}) {
    // Windows are compared by pointer. With the default empty list the first shown match wins; a
    // null parent gives null.
    std::vector<CWnd*> now;
    FindShown(parent, id, now);
    for (CWnd* w : now)
        if (std::find(before.begin(), before.end(), w) == before.end())
            return w;
    return nullptr;
}

std::string Text(CWnd* edit) {
    CString text;
    edit->GetWindowText(text);
    return text.GetString();
}

} // namespace

// The checks run inside the launcher's modal callback, five places times four key rows. A failed
// ASSERT there only leaves the callback, so the lines after RunHost still run.
TEST(EditorKeysDesktop, KeysThatEndALineEndItInTheFilterAndBigBaseTexts) {
    DesktopSession& desktop = DesktopSession::Start();
    ASSERT_TRUE(desktop.Running()) << desktop.Reason();
    // A copy of the whole built suite folder, as a user unpacks it.
    CTempSuiteFolder suite;
    const char* built = std::getenv("SUITE_DIR");
    std::error_code ec;
    ASSERT_NE(built, nullptr);
    // The target folder already exists, hence overwrite_existing; the overload taking ec reports a
    // failed copy as a test failure instead of throwing.
    fs::copy(built, suite.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << ec.message();
    QTemporaryDir locks;
    PromptAnswerer prompts;
    CZovMainApp app(FromOsPath(suite.Join("ZovMain")).GetString());
    bool ran = false;
    // Registered before RunHost, which opens the launcher and so triggers it. The locals captured
    // by reference outlive that call.
    DialogDriver::OnNextModal([&](CDialog* launcher) {
        ran = true;
        struct Ending {
            CZovMainApp& app;
            CDialog* launcher;
            // A destructor does the closing so that an early return from a failed ASSERT also ends
            // the modal loop; otherwise RunHost would keep waiting. The picking frame goes first
            // and is given up to 10 seconds, then the launcher's close is posted, to be handled
            // after this returns.
            ~Ending() {
                if (HWND frame = app.Core()->Host().GetWindow(HOST_WND_PICKING))
                    ::SendMessage(frame, WM_CLOSE, 0, 0);
                RunEventLoopUntil([this] { return !app.Core()->Host().GetWindow(HOST_WND_PICKING); }, 10000);
                PostMessage(launcher->m_hWnd, WM_HOST_CLOSE, 0, 0);
            }
        } ending{app, launcher};
        // Clicks go to screen positions, so being visible is not enough: the window must be
        // exposed before it can receive them.
        ASSERT_TRUE(RunEventLoopUntil(
            [&] { return launcher->IsWindowVisible() && launcher->GetWidget()->windowHandle()->isExposed(); },
            20000));
        ASSERT_TRUE(desktop.Settle());
        const auto click = [&](CWnd* wnd, const CRect& inClient) {
            CRect r = inClient;
            wnd->ClientToScreen(&r);
            desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
        };
        // One scratch rectangle shared by the lambdas below. click converts a copy, so r stays in
        // client coordinates.
        CRect r;
        CWnd* picking = launcher->GetDlgItem(CLauncherDlg::IDC_PICKING);
        ASSERT_NE(picking, nullptr);
        picking->GetClientRect(&r);
        click(picking, r);
        CWnd* frame = nullptr;
        CTreeCtrl* tree = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                // Everything is looked up afresh on each poll, so frame and tree never keep a
                // pointer from an earlier pass.
                HWND h = app.Core()->Host().GetWindow(HOST_WND_PICKING);
                frame = h ? CWnd::FromHandle(h) : nullptr;
                tree = frame ? static_cast<CTreeCtrl*>(NewlyShown(frame, kFunctionTree)) : nullptr;
                return tree && frame->IsWindowVisible() && frame->GetWidget()->windowHandle()->isExposed();
            },
            20000))
            << "选号软件 opens the picking frame";
        ASSERT_TRUE(desktop.Settle());

        // Keys go down in order and come up in reverse, so a modifier is held around the main key:
        // Shift_L down, Return down, Return up, Shift_L up.
        const auto press = [&](const std::vector<const char*>& keys) {
            for (const char* k : keys)
                desktop.Key(k, true);
            for (auto k = keys.rbegin(); k != keys.rend(); ++k)
                desktop.Key(*k, false);
        };
        const auto type = [&](const char* text) {
            for (const char* c = text; *c; ++c) {
                // A digit is its own key name, so one character and a terminator are enough; the
                // space needs its name spelled out.
                const char name[2] = {*c, 0};
                press({*c == ' ' ? "space" : name});
            }
        };
        // A function-tree entry opened by a click on it; the page of its window with that id once shown.
        const auto openEntry = [&](const char* caption, int pageId) -> CWnd* {
            HTREEITEM item = FindTreeItem(
                *tree, tree->GetRootItem(), [&](const CString& text) { return text == caption; }, false);
            // EXPECT and a plain return are used because ASSERT needs a function returning void.
            // The caption is compared in GBK and converted only for the message.
            EXPECT_NE(item, nullptr) << GbkToUtf8(caption);
            if (!item)
                return nullptr;
            // The item has to be scrolled into view first, or its rectangle would not give a point
            // that can be clicked.
            tree->EnsureVisible(item);
            tree->GetItemRect(item, &r, TRUE);
            click(tree, r);
            CWnd* page = nullptr;
            EXPECT_TRUE(
                RunEventLoopUntil([&] { return (page = NewlyShown(frame, pageId)) != nullptr; }, 20000))
                << GbkToUtf8(caption) << " opens";
            desktop.Settle();
            return page;
        };
        // A tab of owner's tab control clicked; the window with the id it shows.
        const auto clickTab = [&](CWnd* owner, int tabs, int index, int shownId) -> CWnd* {
            auto* tabCtrl = owner ? static_cast<CTabCtrl*>(owner->GetDlgItem(tabs)) : nullptr;
            if (!tabCtrl || !tabCtrl->GetItemRect(index, &r))
                return nullptr;
            // Taken before the click because two tabs show pages with the same id: 号码次数 on the
            // left and 暂存区 on the right both use 5003. A page already shown is thus not mistaken
            // for the new one, but clicking a tab whose page is already up finds nothing and times
            // out.
            std::vector<CWnd*> before;
            FindShown(owner, shownId, before);
            click(tabCtrl, r);
            CWnd* shown = nullptr;
            EXPECT_TRUE(RunEventLoopUntil(
                [&] { return (shown = NewlyShown(owner, shownId, before)) != nullptr; }, 10000));
            return shown;
        };
        const auto filterTab = [&](int tabs, int index, int pageId) {
            return clickTab(openEntry("组号缩水", kFilterPage), tabs, index, pageId);
        };
        // The prize check page of 大底对奖, found by its input; its staging text on its second tab.
        const auto bigBasePage = [&]() -> CWnd* {
            CWnd* input = openEntry("大底对奖", kBigBaseInput);
            return input ? input->GetParent() : nullptr;
        };
        const auto bigBaseStage = [&]() -> CWnd* {
            CWnd* stage = clickTab(bigBasePage(), kBigBaseTabs, 1, kBigBaseStage);
            return stage ? stage->GetParent() : nullptr;
        };
        // Each open runs only when the loop reaches its place, so the pages are opened one after
        // another.
        const struct {
            const char* name;
            std::function<CWnd*()> open;
            int edit;
        } places[] = {
            {"编辑器", [&] { return filterTab(kLeftTabs, 2, kEditorPage); }, kEditorText},
            {"号码次数", [&] { return filterTab(kLeftTabs, 3, kTextPage); }, kEditorText},
            {"暂存区", [&] { return filterTab(kRightTabs, 2, kTextPage); }, kEditorText},
            {"大底对奖", [&] { return bigBasePage(); }, kBigBaseInput},
            {"大底对奖 暂存区", [&] { return bigBaseStage(); }, kBigBaseStage},
        };
        const struct {
            const char* name;
            std::vector<const char*> keys;
        } rows[] = {{"Return", {"Return"}},
                    {"keypad Enter", {"KP_Enter"}},
                    {"Shift+Return", {"Shift_L", "Return"}},
                    {"Ctrl+Return", {"Control_L", "Return"}}};
        // Whichever key ends the line, the text must hold exactly one CR LF between the two
        // halves.
        const std::string lines = "01 02 03 04 05 06\r\n07 08 09 10 11 12";
        for (const auto& place : places) {
            SCOPED_TRACE(GbkToUtf8(place.name));
            CWnd* page = place.open();
            CWnd* edit = page ? page->GetDlgItem(place.edit) : nullptr;
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(RunEventLoopUntil([&] { return edit->IsWindowVisible(); }, 10000));
            ASSERT_TRUE(edit->GetStyle() & ES_MULTILINE);
            // The click reaches the manager first; the keys come once it has passed the click on.
            edit->GetClientRect(&r);
            click(edit, r);
            ASSERT_TRUE(desktop.Settle());
            // Typed keys go to whatever window holds the focus, so typing must wait for this edit
            // to have it.
            ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == edit->m_hWnd; }, 10000))
                << "a click in the text gives it the keyboard";
            for (const auto& row : rows) {
                SCOPED_TRACE(row.name);
                // Without this the second row would be appended to the first row's two lines.
                edit->SetWindowText("");
                type("01 02 03 04 05 06");
                press(row.keys);
                type("07 08 09 10 11 12");
                // The keys arrive through the event loop, so the text is polled until complete
                // rather than read once.
                const bool typed = RunEventLoopUntil([&] { return Text(edit) == lines; }, 15000);
                EXPECT_TRUE(typed) << "the text is \"" << GbkToUtf8(Text(edit)) << "\"";
                // The control's own count must agree: a swallowed key would leave 1, a doubled
                // line end 3.
                EXPECT_EQ(edit->SendMessage(EM_GETLINECOUNT, 0, 0), 2);
                EXPECT_EQ(::GetFocus(), edit->m_hWnd) << "the text keeps the keyboard";
                // In a dialog Return can also press the default button, which might bring up a
                // prompt.
                EXPECT_TRUE(prompts.Shown().empty()) << "nothing was asked";
            }
            desktop.Settle();
            // The pointer difference is the place's index, giving editor_keys_0.png to
            // editor_keys_4.png; each shows the text left by the Ctrl+Return row.
            SaveScreen(std::string("editor_keys_") + std::to_string(&place - places) + ".png");
            edit->SetWindowText("");
        }
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    // Without this check a launcher that never opened would let the test pass with nothing tried.
    EXPECT_TRUE(ran);
}
