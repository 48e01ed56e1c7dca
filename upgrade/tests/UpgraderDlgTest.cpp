#include "platform/Icon.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/programs/AssistantDlg.h"
#include "upgrade/programs/UpgradeMainDlg.h"
#include <QImage>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <thread>

TEST(Upgrader, StartModes) {
    const struct {
        std::vector<const char*> args;
        int mode;
    } cases[] = {
        {{"Upgrader", "-ZOV-UPDATE"}, 0},
        {{"Upgrader", "-zov-update"}, 0},
        {{"Upgrader", "-ABNORMAL1"}, 1},
        {{"Upgrader", "-abnormal2"}, 2},
        {{"Upgrader"}, -1},
        {{"Upgrader", "-abnormal2", "x"}, -1},
        {{"Upgrader", "-netset"}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpgraderStartMode(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data())),
                  c.mode)
            << c.args.size();
}

TEST(Upgrader, MainDialogShowsTheFailurePageAndCloses) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    // No versions in RXUser.ini: the run ends at once on the failure page.
    ASSERT_TRUE(root.WriteFile("suite/RXUser.ini", "[UPDATE]\r\n"));
    CUpgradeMainDlg dlg(0, root.Join("suite/Update") + "/");
    dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
    bool checked = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        ASSERT_TRUE(driver.RunUntil([&] { return driver.Text(IDCANCEL) == "关闭"; }));
        EXPECT_EQ(driver.Text(CUpgradeMainDlg::IDC_STATUS), "更新失败！");
        EXPECT_NE(driver.Text(CUpgradeMainDlg::IDC_INFO).Find("获取升级必要的初始化信息失败！"), -1);
        EXPECT_FALSE(SaveWindowPng(d, "upgrader-main.png").empty());
        checked = true;
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(checked);
    EXPECT_EQ(dlg.Worker(), nullptr) << "closing ends and deletes the worker";
}

TEST(Upgrader, NoToTheContinueQuestionEndsWithoutARun) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    PromptAnswerer prompts;
    prompts.Queue(IDNO);
    CUpgradeMainDlg dlg(1, root.Join("suite/Update") + "/");
    dlg.DoModal();
    EXPECT_EQ(dlg.Worker(), nullptr);
}

namespace {

// The pixel colour at a point of a saved screenshot.
COLORREF PixelOf(const std::string& png, int x, int y) {
    const QImage image(QString::fromStdString(png));
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Runs script in the upgrade program's main dialog without a worker; false when it never ran.
bool InIdleMainDialog(const std::function<void(CUpgradeMainDlg&, CDialog*)>& script) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    CUpgradeMainDlg dlg(0, root.Join("suite/Update") + "/");
    dlg.startWorker = false;
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        ran = true;
        script(dlg, d);
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    return ran;
}

} // namespace

TEST(UpgradeControls, ProgressBarFillsByItsPositionAndDrawsItsText) {
    const struct {
        int pos, lower, upper, width, filled;
    } cases[] = {
        {50, 0, 100, 200, 100}, {0, 0, 100, 200, 0},     {100, 0, 100, 200, 200}, {3, 0, 7, 100, 42},
        {5, 0, 0, 100, 0},      {150, 0, 100, 200, 200}, {10, 5, 15, 100, 100}, // not less the lower limit
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTextProgressCtrl::FilledWidth(c.pos, c.lower, c.upper, c.width), c.filled)
            << c.pos << "/" << c.lower << ".." << c.upper;

    bool checked = false;
    EXPECT_TRUE(InIdleMainDialog([&](CUpgradeMainDlg& dlg, CDialog* d) {
        DialogDriver driver(d);
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 101, 100);
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 102, 25);
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 103, reinterpret_cast<LPARAM>("10K / 40K"));
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 201, 11);
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 202, 6);
        driver.Pump();
        EXPECT_EQ(std::string(dlg.CurrentBar().GetText().GetString()), "10K / 40K");
        EXPECT_NE(GetWindowIcon(d->m_hWnd, TRUE), nullptr) << "the program icon";
        EXPECT_EQ(GetWindowIcon(d->m_hWnd, TRUE), CUpgradeDialog::ProgramIcon());
        // The bar's own picture: the filled quarter in the highlight colour, the rest in the face.
        CWnd* bar = driver.Item(CUpgradeMainDlg::IDC_CURRENT);
        const std::string shot = SaveWindowPng(bar, "upgrader-progress.png");
        ASSERT_FALSE(shot.empty());
        CRect r;
        bar->GetClientRect(&r);
        EXPECT_EQ(PixelOf(shot, 2, 2), GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_EQ(PixelOf(shot, r.Width() - 3, 2), GetSysColor(COLOR_BTNFACE));
        EXPECT_FALSE(SaveWindowPng(d, "upgrader-progress-dialog.png").empty());

        // While files are replaced the stop button is off and the close command does nothing.
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 5, 0);
        d->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        driver.Pump();
        EXPECT_TRUE(d->IsWindowVisible());
        checked = true;
    }));
    EXPECT_TRUE(checked);
}

// Dragging a column divider tells the list at every move and at the release, so its horizontal
// bar follows the columns; a press on a heading does not.
TEST(UpgradeControls, HeaderDividerDragKeepsTheListsBarInStep) {
    bool checked = false;
    EXPECT_TRUE(InIdleMainDialog([&](CUpgradeMainDlg&, CDialog* d) {
        auto* list = static_cast<CListCtrl*>(d->GetDlgItem(CUpgradeMainDlg::IDC_LIST));
        ASSERT_NE(list, nullptr);
        list->ShowWindow(SW_SHOW);
        CHeaderCtrl* header = list->GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        DialogDriver driver(header);
        driver.Pump();
        CRect first, second;
        ASSERT_TRUE(header->GetItemRect(0, &first));
        ASSERT_TRUE(header->GetItemRect(1, &second));
        MessageRecorder recorder;
        recorder.Watch(list->m_hWnd);
        recorder.Only({CUpgradeHeaderCtrl::kDividerMoved});

        const int y = first.Height() / 2;
        driver.DragAt(0, second.CenterPoint().x, y, second.CenterPoint().x + 3, y);
        driver.Pump();
        EXPECT_TRUE(recorder.Records().empty()) << "a heading press is no divider drag";

        CRect client;
        list->GetClientRect(&client);
        driver.DragAt(0, first.right - 1, y, first.right - 1 + client.Width(), y);
        driver.Pump();
        EXPECT_EQ(recorder.Records().size(), 9u) << "eight moves and the release";
        EXPECT_GT(list->GetColumnWidth(0), first.Width() + client.Width() / 2) << "the divider moved";
        CWnd* bar = list->GetDlgItem(CBaseListCtrl::kHorzBarId);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsWindowVisible()) << "the columns are wider than the list now";
        EXPECT_FALSE(SaveWindowPng(d, "upgrader-list-wide-column.png").empty());
        checked = true;
    }));
    EXPECT_TRUE(checked);
}

TEST(UpgradeControls, SystemMenuOpensTheAboutBoxesOfBothPrograms) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    const struct {
        const char* item;
        const char* line;
        const char* shot;
        std::function<std::unique_ptr<CDialog>()> make;
    } programs[] = {
        {"关于 Upgrader(&A)...", "欢迎使用智能升级程序", "upgrader-about.png",
         [&] {
             auto dlg = std::make_unique<CUpgradeMainDlg>(0, root.Join("suite/Update") + "/");
             dlg->startWorker = false;
             return std::unique_ptr<CDialog>(std::move(dlg));
         }},
        {"关于 Update(&A)...", "欢迎使用VarrowZovana软件智能升级程序", "update-about.png",
         [&] {
             auto dlg = std::make_unique<CAssistantDlg>(root.Join("suite") + "/", false);
             dlg->startWorker = false;
             return std::unique_ptr<CDialog>(std::move(dlg));
         }},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.item);
        std::vector<std::string> offered;
        MenuTrackHook previous = SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) {
            for (const CMenu::Item& item : menu->Items())
                offered.push_back(item.text.GetString());
            return UINT(CUpgradeDialog::kAboutCommand);
        });
        std::unique_ptr<CDialog> dlg = program.make();
        bool shown = false;
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver::OnNextModal([&](CDialog* about) {
                DialogDriver a(about);
                CString caption;
                about->GetWindowText(caption);
                EXPECT_EQ(std::string(caption.GetString()), "关于 智能升级程序");
                EXPECT_EQ(std::string(a.Text(CUpgradeAboutDlg::IDC_LINE1).GetString()), program.line);
                EXPECT_FALSE(SaveWindowPng(about, program.shot).empty());
                shown = true;
                a.Click(IDOK);
            });
            // A right click on the painted caption opens its system menu.
            CRect window;
            d->GetWindowRect(&window);
            d->SendMessage(WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(window.left + 60, window.top + 12));
            d->EndDialog(IDCANCEL);
        });
        dlg->DoModal();
        SetMenuTrackHook(previous);
        EXPECT_TRUE(shown);
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered.back(), program.item);
    }
}

TEST(UpgradeControls, PicturesComeFromTheProgramsOwnResources) {
    const struct {
        int id, width, height;
    } pictures[] = {{130, 13, 29}, {131, 135, 24}, {132, 28, 21}, {133, 164, 289},
                    {134, 32, 11}, {135, 3, 17},   {136, 16, 64}, {137, 1, 16},
                    {138, 21, 16}, {139, 60, 16},  {140, 64, 16}, {141, 64, 16},
                    {142, 16, 1},  {143, 16, 21},  {144, 16, 64}, {145, 16, 60}};
    for (const auto& p : pictures) {
        CBitmap bitmap;
        ASSERT_TRUE(LoadUpgradePicture(bitmap, p.id)) << p.id;
        EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(p.width, p.height)) << p.id;
    }
    // The main dialog shows the banner, its button the face of picture 132, its header band 135.
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    CUpgradeMainDlg dlg(0, root.Join("suite/Update") + "/");
    dlg.startWorker = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        d->SendMessage(CUpdateThread::WM_UPGRADE_STEP, 3, 0);
        driver.Pump();
        const std::string shot = SaveWindowPng(d, "upgrader-pictures.png");
        ASSERT_FALSE(shot.empty());
        CBitmap banner, face, band;
        ASSERT_TRUE(LoadUpgradePicture(banner, 133) && LoadUpgradePicture(face, 132) &&
                    LoadUpgradePicture(band, 135));
        const auto pixel = [](CBitmap& b, int x, int y) {
            const QRgb c = b.GetImage()->pixel(x, y);
            return RGB(qRed(c), qGreen(c), qBlue(c));
        };
        // The shot is the whole window, its painted caption included.
        CRect r, window;
        d->GetWindowRect(&window);
        driver.Item(CUpgradeMainDlg::IDC_BANNER)->GetWindowRect(&r);
        r.OffsetRect(-window.left, -window.top);
        EXPECT_EQ(PixelOf(shot, r.left + 82, r.top + 10), pixel(banner, 82, 10)) << "the banner is shown";
        driver.Item(IDCANCEL)->GetWindowRect(&r);
        r.OffsetRect(-window.left, -window.top);
        EXPECT_EQ(PixelOf(shot, r.left + r.Width() / 2, r.top + 10), pixel(face, 3, 10))
            << "the stop button wears face 132";
        EXPECT_FALSE(SaveWindowPng(driver.Item(CUpgradeMainDlg::IDC_LIST), "upgrader-list.png").empty());
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST(Upgrader, ClosingGivesUpOnAWorkerThatDoesNotEnd) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    ASSERT_TRUE(root.WriteFile("suite/RXUser.ini", "[UPDATE]\r\n"));
    CUpgradeMainDlg dlg(0, root.Join("suite/Update") + "/");
    dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
    dlg.startWorker = false;
    dlg.endWaits = 3;
    std::atomic<bool> inside{false}, release{false};
    const size_t abandoned = CUpgradeMainDlg::Abandoned().size();
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        // A worker held inside a step (the way a network call that never returns holds it).
        dlg.Worker()->Setup(
            [&](int code, intptr_t) {
                inside = inside || code == 12;
                for (int i = 0; code == 12 && !release && i < 4000; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            },
            &dlg.Log(), nullptr, false);
        dlg.Worker()->Start();
        ASSERT_TRUE(driver.RunUntil([&] { return inside.load(); }));
        d->EndDialog(IDCANCEL);
    });
    const auto began = std::chrono::steady_clock::now();
    dlg.DoModal();
    const auto took = std::chrono::steady_clock::now() - began;
    release = true;
    ASSERT_EQ(CUpgradeMainDlg::Abandoned().size(), abandoned + 1) << "the dialog let the worker go";
    EXPECT_LT(took, std::chrono::seconds(5)) << "closing waits no longer than its limit";
    EXPECT_EQ(dlg.Worker(), nullptr);
    std::ifstream in(root.Join("Upgrader.log"), std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("等待10秒后，运行线程还没有退出，所以只有强杀！"), std::string::npos);
    // It ends by itself once let go.
    CUpdateThread* worker = CUpgradeMainDlg::Abandoned().back();
    for (int i = 0; i < 2000 && worker->Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(worker->Running());
    CUpgradeMainDlg::Abandoned().pop_back();
    delete worker;
}
