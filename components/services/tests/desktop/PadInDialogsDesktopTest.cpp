// The number pad in the suite's own dialogs: every condition dialog of every lottery, opened by the
// real host from a copy of the built suite, with the pad asked for on each of its edits.
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/input/Input.h"
#include "host/HostCore.h"
#include "host/ZovHost.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/PadSweep.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

using zovother::CInput;

using padsweep::ForEachBelow;
using padsweep::TextOf;

namespace {

std::string ClassOf(CWnd* w) {
    char name[64] = {};
    ::GetClassName(w->GetSafeHwnd(), name, sizeof name);
    return name;
}

CWnd* FindBelow(CWnd* parent, const std::function<bool(CWnd*)>& match) {
    CWnd* found = nullptr;
    ForEachBelow(parent, [&](CWnd* c) {
        if (!found && match(c))
            found = c;
    });
    return found;
}

bool IsPushButton(CWnd* c) {
    const DWORD type = c->GetStyle() & BS_TYPEMASK;
    return ClassOf(c) == "Button" && c->IsWindowVisible() && !(c->GetStyle() & BS_PUSHLIKE) &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

CWnd* ButtonNamed(CWnd* dlg, const char* gbk) {
    return FindBelow(dlg, [&](CWnd* c) { return IsPushButton(c) && TextOf(c) == gbk; });
}

// The real host on a copy of the built suite, whose number pad is this program's own, so that the
// test sees the pad's window.
class PadInDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DesktopSession::Start();
        s_folder = new CTempSuiteFolder;
        const std::string suite = std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "";
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(suite, ec))
            std::filesystem::copy(entry.path(), s_folder->Join(entry.path().filename().string()),
                                  std::filesystem::copy_options::recursive, ec);
        // Ten draws of the big lottery: its repeat rules count back over them.
        std::string zov = "ZOVDATA 1\r\n[22004070]\r\n";
        for (int i = 1; i <= 10; ++i)
            zov += "20240" + std::to_string(10 + i) + ",202401" + std::to_string(10 + i) +
                   ",2030,01 05 12 23 34 + 03 11,\r\n";
        s_folder->WriteFile("draws.zov", zov);
        s_core = new CHostCore(FromOsPath(s_folder->Join("ZovMain")).GetString());
        if (!s_core->Start())
            return;
        s_hostInput = static_cast<IInput*>(s_core->Host().GetInterface(HOST_SVC_INPUT));
        ComponentKey key = InputComponentKey();
        if (zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&s_input)) != 1)
            return;
        s_input->Initialize(&s_core->Host(), 0);
        s_core->Host().SetInput(s_input);
        s_ready = suitehost::SelectLottery(*s_core, 0x22004070) &&
                  s_core->ImportDraws(s_folder->Join("draws.zov").c_str()).ok;
    }
    static void TearDownTestSuite() {
        if (s_core) {
            s_core->Host().SetInput(s_hostInput);
            void* object = s_input;
            if (object)
                zovother::ReleaseServiceObject(&object);
            s_core->Shutdown();
        }
        delete s_core;
        delete s_folder;
        s_core = nullptr;
        s_folder = nullptr;
        s_input = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_ready) << "the suite did not start from its copy";
        m_prompts.SetFallback(IDOK);
    }

    static IZovMain* Host() { return &s_core->Host(); }
    static IConfig* Config() { return static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG)); }
    // The pad the dialogs at hand open: the test's own for the condition dialogs, the host's for
    // the command component's, which took the host's at its start (the same class, built from
    // the same source into the host's module).
    static IInput* Input() { return s_commandPad ? s_hostInput : s_input; }
    static zovother::CInputPadDlg& Pad() { return static_cast<CInput*>(Input())->Pad(); }
    static bool PadOpen() { return Input()->IsWindow() && Pad().IsWindowVisible(); }
    struct CommandPad {
        CommandPad() { s_commandPad = true; }
        ~CommandPad() { s_commandPad = false; }
    };
    // The pad open and on the screen where it was put, once the window manager has shown it.
    static bool PadShown(DesktopSession& desktop) {
        return RunEventLoopUntil(
            [&] {
                CRect r;
                if (!PadOpen() || !desktop.Settle())
                    return false;
                Pad().GetWindowRect(&r);
                const zovother::PadRect& placed = Pad().windowRect;
                return r == CRect(placed.left, placed.top, placed.right, placed.bottom);
            },
            5000);
    }
    static void ClosePad() {
        Input()->Hide();
        RunEventLoopUntil([] { return !Input()->IsWindow(); }, 5000);
    }

    // Runs the condition's dialog with script inside its loop; false when it showed none.
    static bool EditCondition(int fcid, const std::function<void(CDialog*)>& script) {
        ConditionDescriptor* entry = Config()->FindCatalogueEntry(fcid, -1);
        void* object = nullptr;
        if (!entry || !Host()->CreateInstance(&entry->key, &object) || !object)
            return false;
        auto* condition = static_cast<ICondition*>(object);
        bool shown = false;
        if (condition->Initialize(Host(), fcid)) {
            DialogDriver::OnNextModal([&](CDialog* dlg) {
                shown = true;
                script(dlg);
                if (::IsWindow(dlg->GetSafeHwnd()) && dlg->GetModalResult() == -1)
                    dlg->EndDialog(IDCANCEL);
            });
            condition->Edit();
            if (!shown)
                SetDialogShownHook(nullptr);
        }
        Host()->ReleaseInstance(&object);
        return shown;
    }

    static inline CTempSuiteFolder* s_folder = nullptr;
    static inline CHostCore* s_core = nullptr;
    static inline IInput* s_hostInput = nullptr;
    static inline IInput* s_input = nullptr;
    static inline bool s_ready = false;
    static inline bool s_commandPad = false;
    PromptAnswerer m_prompts;
};

// The pad of the dialogs at hand as the sweep sees it.
padsweep::Pad SweptPad(IInput* input, zovother::CInputPadDlg& pad) {
    return {input, &pad, [&pad] {
                const zovother::PadRect& r = pad.windowRect;
                return CRect(r.left, r.top, r.right, r.bottom);
            }};
}

// A real click on the edit, then the mouse moved over it: the edit asks for the pad.
void OpenPadBy(DesktopSession& desktop, CWnd* edit) {
    CRect r;
    edit->GetWindowRect(&r);
    desktop.Click(r.left + 8, r.CenterPoint().y);
    RunEventLoopUntil([&] { return CWnd::GetFocus() == edit; }, 5000);
    desktop.MoveMouse(r.left + 14, r.CenterPoint().y);
}

void ClickOn(DesktopSession& desktop, CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
}

void SaveScreenPng(const std::string& name) {
    EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name).empty());
}

} // namespace

// Every condition dialog of every lottery: wherever one of its edits opens the pad, the pad covers
// none of the dialog's push buttons, check boxes, radio buttons and caption buttons, or shows it
// through a hole.
TEST_F(PadInDialogs, NoConditionDialogHasAPushButtonUnderThePad) {
    IConfig* config = Config();
    int dialogs = 0;
    padsweep::Findings found;
    std::set<std::pair<DWORD, int>> withPad;
    for (int i = 0; i < config->GetLotteryCount(); ++i) {
        const DWORD lottery = config->GetLotteryId(i);
        ASSERT_TRUE(suitehost::SelectLottery(*s_core, lottery));
        auto* data = static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA));
        const std::string name = GbkToUtf8(data && data->GetName(0) ? data->GetName(0) : "?");
        for (int j = 0; j < config->GetCatalogueCount(); ++j) {
            const int fcid = config->FindCatalogueEntry(0, j)->fcid;
            EditCondition(fcid, [&](CDialog* dlg) {
                ++dialogs;
                const int before = found.pads;
                padsweep::CheckDialog(dlg, SweptPad(s_input, Pad()), name + " " + GbkToUtf8(TextOf(dlg)),
                                      &found);
                if (found.pads > before)
                    withPad.insert({lottery, fcid});
            });
        }
    }
    EXPECT_EQ(found.faults, "");
    EXPECT_GT(dialogs, 100);
    EXPECT_GT(found.pads, dialogs) << "most dialogs offer the pad on one edit or more";
    EXPECT_TRUE(withPad.count({0x21000330, 0x1008})) << "排列三's 跨度条件设置 was looked at";
    EXPECT_TRUE(withPad.count({0x22004070, 0x3003})) << "大乐透's 重复号条件设置 was looked at";
    ASSERT_TRUE(suitehost::SelectLottery(*s_core, 0x22004070));
}

// The commands' dialogs that offer the pad, in every lottery: 数据间隔设置, 开奖号码列表's 增加号码
// and, for the three digits, 0-9 自定义分区设置 with its four tabs.
TEST_F(PadInDialogs, NoCommandDialogHasAClickableUnderThePad) {
    const CommandPad commands;
    IConfig* config = Config();
    padsweep::Findings found;
    std::set<std::string> looked;
    // Runs the command; script gets its dialog.
    const auto run = [&](const char* command, const std::function<void(CDialog*)>& script) {
        bool shown = false;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            shown = true;
            script(dlg);
            if (::IsWindow(dlg->GetSafeHwnd()) && dlg->GetModalResult() == -1)
                dlg->EndDialog(IDCANCEL);
        });
        Host()->RunCommand(command, 0);
        if (!shown)
            SetDialogShownHook(nullptr);
    };
    for (int i = 0; i < config->GetLotteryCount(); ++i) {
        const DWORD lottery = config->GetLotteryId(i);
        ASSERT_TRUE(suitehost::SelectLottery(*s_core, lottery));
        auto* data = static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA));
        const std::string name = GbkToUtf8(data && data->GetName(0) ? data->GetName(0) : "?");
        const auto check = [&](CDialog* dlg) {
            const std::string where = name + " " + GbkToUtf8(TextOf(dlg));
            const int before = found.pads;
            padsweep::CheckDialog(dlg, SweptPad(Input(), Pad()), where, &found);
            if (found.pads > before)
                looked.insert(where);
        };
        run("SetDataDiv", check);
        run("InputData", [&](CDialog* list) {
            RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == list; }, 5000);
            DialogDriver::OnNextModal([&](CDialog* entry) {
                check(entry);
                entry->EndDialog(IDCANCEL);
            });
            list->SendMessage(WM_COMMAND, MAKEWPARAM(6003, BN_CLICKED), 0); // 增加
            SetDialogShownHook(nullptr);
        });
        if (lottery == 0x11000130)
            run("Set0To9Div2", check);
    }
    EXPECT_EQ(found.faults, "");
    std::string seen;
    for (const std::string& where : looked)
        seen += where + "\n";
    EXPECT_TRUE(looked.count(GbkToUtf8("福彩3D 0-9 自定义分区设置"))) << seen;
    EXPECT_TRUE(looked.count(GbkToUtf8("福彩3D 增加号码"))) << seen;
    EXPECT_TRUE(looked.count(GbkToUtf8("双色球 增加号码"))) << seen;
    ASSERT_TRUE(suitehost::SelectLottery(*s_core, 0x22004070));
}

// 历史号码 of 福彩3D and 大乐透, whose dialog (the filter component's) offers the
// pad on its tolerance once an item is on with its tolerance: the items' check cells clicked, as a
// user does, then every edit swept.
TEST_F(PadInDialogs, NoHistoryConditionDialogHasAClickableUnderThePad) {
    DesktopSession& desktop = DesktopSession::Start();
    if (!desktop.Running())
        GTEST_SKIP() << desktop.Reason();
    padsweep::Findings found;
    // The first item on, and counted in the tolerance: its name's and 容错's check boxes, at the
    // cells' left.
    const auto TurnOnFirstItem = [&](CDialog* dlg, int name, int tolerance) {
        auto* items = dynamic_cast<CListCtrl*>(
            FindBelow(dlg, [](CWnd* c) { return ClassOf(c) == "SysListView32" && c->IsWindowVisible(); }));
        ASSERT_TRUE(items && items->GetItemCount() > 0) << "the items show";
        for (int column : {name, tolerance}) {
            CRect r;
            items->GetSubItemRect(0, column, LVIR_BOUNDS, r);
            items->ClientToScreen(&r);
            desktop.Click(r.left + 9, r.CenterPoint().y);
            QCoreApplication::processEvents();
            desktop.Settle();
        }
    };
    for (const auto& [lottery, fcid] : {std::pair<DWORD, int>{0x11000130, 0x101A}, {0x22004070, 0x3013}}) {
        ASSERT_TRUE(suitehost::SelectLottery(*s_core, lottery));
        const int before = found.pads;
        ASSERT_TRUE(EditCondition(fcid, [&](CDialog* dlg) {
            ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == dlg; }, 5000));
            ASSERT_TRUE(desktop.Settle());
            TurnOnFirstItem(dlg, 2, 4);
            SaveScreenPng("services_pad_history_items.png");
            padsweep::CheckDialog(dlg, SweptPad(Input(), Pad()), GbkToUtf8(TextOf(dlg)), &found);
            if (lottery != 0x11000130)
                return;
            // The member dialog of a condition added on the second page: its list's menu, 增加条件
            // and the first condition it offers, chosen by keys.
            CWnd* pages = FindBelow(dlg, [](CWnd* c) { return ClassOf(c) == "SysTabControl32"; });
            ASSERT_TRUE(pages);
            padsweep::ChooseTab(pages, 1);
            desktop.Settle();
            CWnd* members =
                FindBelow(dlg, [](CWnd* c) { return ClassOf(c) == "SysListView32" && c->IsWindowVisible(); });
            ASSERT_TRUE(members);
            bool memberShown = false;
            DialogDriver::OnNextModal([&](CDialog* member) {
                memberShown = true;
                RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == member; }, 5000);
                desktop.Settle();
                TurnOnFirstItem(member, 1, 3);
                const int beforeMember = found.pads;
                padsweep::CheckDialog(member, SweptPad(Input(), Pad()), GbkToUtf8(TextOf(member)), &found);
                EXPECT_GT(found.pads, beforeMember) << "the member dialog opened the pad";
                SaveScreenPng("services_pad_history_member.png");
                if (member->GetModalResult() == -1)
                    member->EndDialog(IDCANCEL);
            });
            const auto press = [&](const char* key) {
                desktop.Key(key, true);
                desktop.Key(key, false);
            };
            // The menu runs its own loop: the keys go from a timer inside it, once each popup shows.
            QWidget* menu = nullptr;
            QTimer keys;
            QObject::connect(&keys, &QTimer::timeout, [&] {
                QWidget* shown = QApplication::activePopupWidget();
                if (!menu && shown) {
                    menu = shown;
                    press("Down");
                    press("Right");
                } else if (menu && shown && shown != menu) {
                    press("Return");
                    keys.stop();
                }
            });
            keys.start(20);
            CRect at;
            members->GetWindowRect(&at);
            desktop.Click(at.left + 40, at.bottom - 12, 3);
            EXPECT_TRUE(RunEventLoopUntil([&] { return memberShown; }, 10000)) << "the member dialog opens";
        }));
        EXPECT_GT(found.pads, before) << std::hex << fcid << " opened the pad";
    }
    EXPECT_EQ(found.faults, "");
    ASSERT_TRUE(suitehost::SelectLottery(*s_core, 0x22004070));
}

// 福彩3D's 增加号码 with the pad open on the issue's edit: a click on the caption's close box closes
// the dialog and types nothing.
TEST_F(PadInDialogs, TheCloseBoxTakesAClickWhileTheIssuePadIsOpen) {
    DesktopSession& desktop = DesktopSession::Start();
    if (!desktop.Running())
        GTEST_SKIP() << desktop.Reason();
    ASSERT_TRUE(suitehost::SelectLottery(*s_core, 0x11000130));
    const CommandPad commands;
    bool closed = false;
    DialogDriver::OnNextModal([&](CDialog* list) {
        DialogDriver::OnNextModal([&](CDialog* entry) {
            ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == entry; }, 5000));
            ASSERT_TRUE(desktop.Settle());
            CWnd* issue = entry->GetDlgItem(1001);
            ASSERT_TRUE(issue);
            const std::string before = TextOf(issue);
            OpenPadBy(desktop, issue);
            ASSERT_TRUE(PadShown(desktop)) << "the pad opens on the issue's edit";
            SaveScreenPng("services_pad_issue_edit.png");
            const std::vector<CRect> caption = CSkinCaption::ShownButtons(entry);
            ASSERT_EQ(caption.size(), 1u) << "增加号码's caption shows its close box";
            desktop.Click(caption[0].CenterPoint().x, caption[0].CenterPoint().y);
            closed = RunEventLoopUntil([&] { return entry->GetModalResult() == IDCANCEL; }, 5000);
            EXPECT_EQ(TextOf(issue), before) << "nothing was typed";
            if (entry->GetModalResult() == -1)
                entry->EndDialog(IDCANCEL);
        });
        RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == list; }, 5000);
        list->SendMessage(WM_COMMAND, MAKEWPARAM(6003, BN_CLICKED), 0); // 增加
        list->EndDialog(IDCANCEL);
    });
    Host()->RunCommand("InputData", 0);
    EXPECT_TRUE(closed) << "the close box closes 增加号码";
}

// 和值条件设置 of 双色球 and 福彩3D with the pad open on each edit: a click on the check boxes
// 和值 and 和值分区 reaches them, whether the pad stands clear of them or shows them through holes.
TEST_F(PadInDialogs, AClickOnTheRowsCheckBoxesReachesThemWhileThePadIsOpen) {
    DesktopSession& desktop = DesktopSession::Start();
    if (!desktop.Running())
        GTEST_SKIP() << desktop.Reason();
    const struct {
        const char* name;
        DWORD lottery;
        int fcid;
    } rows[] = {{"双色球", 0x12001070, 0x300B}, {"福彩3D", 0x11000130, 0x1007}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(suitehost::SelectLottery(*s_core, row.lottery));
        int covered = 0, clicked = 0;
        ASSERT_TRUE(EditCondition(row.fcid, [&](CDialog* dlg) {
            ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == dlg; }, 5000));
            ASSERT_TRUE(desktop.Settle());
            std::vector<CWnd*> boxes, edits;
            ForEachBelow(dlg, [&](CWnd* c) {
                if (padsweep::IsClickable(c) && (TextOf(c) == "和值" || TextOf(c) == "和值分区"))
                    boxes.push_back(c);
            });
            ASSERT_FALSE(boxes.empty()) << "the dialog shows 和值 and 和值分区";
            for (CWnd* box : boxes) {
                // The box on, so its edits take input.
                if (!static_cast<CButton*>(box)->GetCheck()) {
                    ClickOn(desktop, box);
                    ASSERT_TRUE(
                        RunEventLoopUntil([&] { return static_cast<CButton*>(box)->GetCheck() != 0; }, 5000));
                }
            }
            ForEachBelow(dlg, [&](CWnd* c) {
                if (ClassOf(c) == "Edit" && c->IsWindowVisible() && c->IsWindowEnabled())
                    edits.push_back(c);
            });
            for (CWnd* edit : edits)
                for (CWnd* box : boxes) {
                    OpenPadBy(desktop, edit);
                    if (!PadShown(desktop))
                        continue;
                    CRect padAt, boxAt;
                    Pad().GetWindowRect(&padAt);
                    box->GetWindowRect(&boxAt);
                    if (!CRect().IntersectRect(&padAt, &boxAt)) {
                        ClosePad();
                        continue;
                    }
                    ++covered;
                    SaveScreenPng(std::string("services_pad_over_") +
                                  (row.lottery == 0x11000130 ? "3d" : "ssq") + "_check_box.png");
                    const int state = static_cast<CButton*>(box)->GetCheck();
                    const std::string text = TextOf(edit);
                    ClickOn(desktop, box);
                    if (RunEventLoopUntil([&] { return static_cast<CButton*>(box)->GetCheck() != state; },
                                          5000))
                        ++clicked;
                    else
                        ADD_FAILURE() << GbkToUtf8(TextOf(box)) << " under the pad of edit "
                                      << edit->GetDlgCtrlID() << " takes no click";
                    EXPECT_EQ(TextOf(edit), text) << "nothing was typed";
                    ClosePad();
                    // Back on, for the next edit.
                    if (!static_cast<CButton*>(box)->GetCheck()) {
                        ClickOn(desktop, box);
                        RunEventLoopUntil([&] { return static_cast<CButton*>(box)->GetCheck() != 0; }, 5000);
                    }
                    // The box may have been the edit's: take it on again.
                    if (!edit->IsWindowEnabled())
                        break;
                }
        }));
        std::printf("[ %s: %d pads over the row's check boxes, %d clicks reached them ]\n",
                    GbkToUtf8(row.name).c_str(), covered, clicked);
    }
}

// 大乐透's 重复号条件设置: with the pad open on 设置期数范围, a click on 添加 adds the rule to the list
// and types nothing into the edit.
TEST_F(PadInDialogs, AClickOnAddReachesItWhileThePadIsOpen) {
    DesktopSession& desktop = DesktopSession::Start();
    if (!desktop.Running())
        GTEST_SKIP() << desktop.Reason();
    ASSERT_TRUE(suitehost::SelectLottery(*s_core, 0x22004070));
    ASSERT_TRUE(EditCondition(0x3003, [&](CDialog* dlg) {
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == dlg; }, 5000));
        ASSERT_TRUE(desktop.Settle());
        CWnd* offsets = dlg->GetDlgItem(9207);
        CWnd* counts = dlg->GetDlgItem(9206);
        CWnd* add = ButtonNamed(dlg, "添加");
        // The list control is the platform's, shared by every module.
        auto* list = dynamic_cast<CListCtrl*>(
            FindBelow(dlg, [](CWnd* c) { return ClassOf(c) == "SysListView32" && c->IsWindowVisible(); }));
        ASSERT_TRUE(offsets && counts && add && list);
        OpenPadBy(desktop, counts);
        desktop.Key("1", true);
        desktop.Key("1", false);
        ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(counts) == "1"; }, 5000));
        ClosePad();
        OpenPadBy(desktop, offsets);
        ASSERT_TRUE(PadShown(desktop)) << "the pad opens on the draws' edit";
        ClickOn(desktop, Pad().GetDlgItem(4077 + 3));
        ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(offsets) == "3"; }, 5000));
        ASSERT_TRUE(PadOpen()) << "the pointer is on the pad";
        SaveScreenPng("services_pad_repeat_dialog.png");
        const int rows = list->GetItemCount();
        // Near its top edge: a click anywhere on the button is the button's.
        CRect r;
        add->GetWindowRect(&r);
        desktop.Click(r.CenterPoint().x, r.top + 3);
        EXPECT_TRUE(RunEventLoopUntil([&] { return list->GetItemCount() == rows + 1; }, 5000))
            << "添加 adds a line";
        EXPECT_EQ(TextOf(offsets), "3") << "nothing was typed into the edit";
        SaveScreenPng("services_pad_repeat_dialog_added.png");
    }));
}

// 排列三's 跨度条件设置: with the pad open on the span's edit, a click on 加入列表 takes the
// condition.
TEST_F(PadInDialogs, AClickOnAddToListReachesItWhileThePadIsOpen) {
    DesktopSession& desktop = DesktopSession::Start();
    if (!desktop.Running())
        GTEST_SKIP() << desktop.Reason();
    ASSERT_TRUE(suitehost::SelectLottery(*s_core, 0x21000330));
    CDialog* shown = nullptr;
    ASSERT_TRUE(EditCondition(0x1008, [&](CDialog* dlg) {
        shown = dlg;
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == dlg; }, 5000));
        ASSERT_TRUE(desktop.Settle());
        CWnd* on = dlg->GetDlgItem(7160);
        CWnd* span = dlg->GetDlgItem(7461);
        CWnd* ok = dlg->GetDlgItem(IDOK);
        ASSERT_TRUE(on && span && ok);
        ClickOn(desktop, on);
        ASSERT_TRUE(RunEventLoopUntil([&] { return span->IsWindowEnabled(); }, 5000));
        OpenPadBy(desktop, span);
        ASSERT_TRUE(PadShown(desktop)) << "the pad opens on the span's edit";
        ClickOn(desktop, Pad().GetDlgItem(4077 + 5));
        ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(span) == "5"; }, 5000));
        ASSERT_TRUE(PadOpen());
        QCoreApplication::processEvents();
        SaveScreenPng("services_pad_span_dialog.png");
        ClickOn(desktop, ok);
        EXPECT_TRUE(RunEventLoopUntil([&] { return dlg->GetModalResult() != -1; }, 5000))
            << "加入列表 takes the condition: " << m_prompts.Shown().size() << " messages";
        EXPECT_EQ(dlg->GetModalResult(), IDOK);
    }));
}
