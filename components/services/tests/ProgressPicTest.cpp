/*
 * Tests the progress box and the picture object through the service factory that hands them out.
 * The progress tests follow a job's view of the box: Create, then StepIt, SetPos or PumpMessages
 * while working, with a cancel reported through their return values. StepIt and SetPos give 0 once
 * cancelled, whereas PumpMessages gives 1. The picture tests write small image files into a
 * temporary folder, load them and check size, failure and drawing. Objects come from Make and go
 * back through Release.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <QPainter>
#include "components/services/Pic.h"
#include "components/services/Progress.h"
#include "components/services/ServicesModule.h"
#include "platform/Path.h"
#include "platform/Dc.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"

namespace {

template <class I> I* Make(const ComponentKey& key) {
    void* object = nullptr;
    EXPECT_EQ(zovother::CreateServiceObject(&key, &object), 1);
    return static_cast<I*>(object);
}

// The factory's release function takes the address of a void pointer, so it works on a local copy.
// The caller's own pointer keeps its old value and must not be used afterwards.
template <class I> void Release(I* object) {
    void* p = object;
    zovother::ReleaseServiceObject(&p);
}

}  // namespace

// Walks the box through its life. Position and top read -1 both before Create and after Close, so
// -1 means that there is no box, while a fresh one starts at 0.
TEST(Progress, StepItStopsAtTheTop) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    EXPECT_EQ(progress->GetPos(), -1) << "before Create";
    EXPECT_EQ(progress->GetRangeMax(), -1);
    // A job that calls StepIt without a box must be able to go on, so the answer is 1, the value
    // for continue.
    EXPECT_EQ(progress->StepIt(), 1) << "no dialog is no cancel";
    ASSERT_EQ(progress->Create("统计", TRUE), 1);
    CString caption;
    progress->GetDialog()->GetWindowText(caption);
    EXPECT_STREQ(caption, "统计");
    progress->SetRange(10);
    EXPECT_EQ(progress->GetRangeMax(), 10);
    EXPECT_EQ(progress->SetPos(9), 1);
    // 9 plus a step of 5 would be 14; the position is held at the top of the range, 10.
    progress->SetStep(5);
    EXPECT_EQ(progress->StepIt(), 1);
    EXPECT_EQ(progress->GetPos(), 10) << "a step past the top sets the top";
    EXPECT_EQ(progress->StepIt(), 1);
    EXPECT_EQ(progress->GetPos(), 10) << "and stays there";
    progress->Close();
    EXPECT_EQ(progress->GetPos(), -1);
    EXPECT_EQ(progress->PumpMessages(), 0);
    Release(progress);
}

// The program's exit ends the task behind the box as its confirmed cancel does, without the
// question; ended while the user's own cancel question is up, the box goes once it has returned.
TEST(Progress, EndingTheThreadsLoopsEndsTheTaskAsAConfirmedCancel) {
    for (const bool asking : {false, true}) {
        SCOPED_TRACE(asking ? "while the cancel's question is up" : "as the work runs");
        IProgress* progress = Make<IProgress>(ProgressComponentKey());
        progress->Create("统计", TRUE);
        progress->SetRange(100);
        EXPECT_EQ(ModalLoopCount(GetCurrentUiThreadId()), 1) << "the task counts as its thread's loop";
        int questions = 0;
        bool boxKeptForTheQuestion = false;
        UiPromptHook previous = SetUiPromptHook([&](const UiPrompt&) {
            // Runs as the answer to the question. It ends the loops first and then says No, so the
            // cancel seen afterwards comes from the ending and not from the answer.
            ++questions;
            EndModalLoops(GetCurrentUiThreadId());
            // Position 0 shows that the box still exists at this moment; without it the call would
            // give -1.
            boxKeptForTheQuestion = progress->GetPos() == 0;
            return UiAnswer{IDNO, {}, 0};
        });
        if (asking)
            DialogDriver(progress->GetDialog()).Click(IDCANCEL);
        else
            EndModalLoops(GetCurrentUiThreadId());
        // The hook refers to locals of this loop pass, so the previous one is put back before they
        // go out of scope.
        SetUiPromptHook(std::move(previous));
        EXPECT_EQ(questions, asking ? 1 : 0) << "the exit asks nothing";
        if (asking) {
            EXPECT_TRUE(boxKeptForTheQuestion) << "the box stays while its question runs";
        }
        EXPECT_EQ(progress->StepIt(), 0) << "the work sees the cancel";
        EXPECT_EQ(progress->PumpMessages(), 1);
        EXPECT_EQ(progress->GetPos(), -1) << "and the box has gone";
        EXPECT_EQ(ModalLoopCount(GetCurrentUiThreadId()), 0);
        Release(progress);
    }
}

// The two queued answers are used in order: the first cancel is refused and the job goes on at
// position 0, the second is confirmed and closes the box.
TEST(Progress, CancelConfirmedThroughTheQuestion) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    progress->Create(nullptr, TRUE);
    progress->SetRange(100);
    PromptAnswerer answers;
    answers.Queue(IDNO);
    answers.Queue(IDYES);
    DialogDriver driver(progress->GetDialog());
    driver.Click(IDCANCEL);
    EXPECT_EQ(progress->PumpMessages(), 0) << "No keeps the work going";
    EXPECT_EQ(progress->GetPos(), 0);
    driver.Click(IDCANCEL);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_STREQ(answers.Shown()[1].text, "确实要取消当前操作么？");
    EXPECT_STREQ(answers.Shown()[1].caption, "提示信息");
    EXPECT_EQ(answers.Shown()[1].Icon(), UINT(MB_ICONQUESTION));
    EXPECT_EQ(answers.Shown()[1].Buttons(), UINT(MB_YESNO));
    // After the cancel the calls still work on the object and keep giving the stop value, so a job
    // may find out at whichever of them it reaches next.
    EXPECT_EQ(progress->SetPos(5), 0);
    EXPECT_EQ(progress->StepIt(), 0);
    EXPECT_EQ(progress->PumpMessages(), 1);
    EXPECT_EQ(progress->GetPos(), -1) << "the cancel closed the dialog";
    Release(progress);
}

// The question of a cancel pressed while a job pumps takes the user's real clicks and keys: the
// pump's input gate must not hold the box it opened.
TEST(Progress, CancelQuestionDuringAJobTakesRealInput) {
    struct Row {
        const char* name;
        // Together the four rows cover mouse and keyboard on both sides: starting the cancel and
        // answering it.
        bool escape;        // the cancel comes by Esc on the focused button, else by a click on it
        const char* button; // the answer by a mouse click on this button ...
        int key;            // ... or by this key on the box
        bool stops;
    };
    const Row rows[] = {
        {"click cancel, click yes", false, "是(&Y)", 0, true},
        {"Esc, key N", true, nullptr, Qt::Key_N, false},
        {"click cancel, Enter on the default yes", false, nullptr, Qt::Key_Return, true},
        {"Esc, click no", true, "否(&N)", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IProgress* progress = Make<IProgress>(ProgressComponentKey());
        ASSERT_EQ(progress->Create("缩水处理进度框", TRUE), 1);
        const int range = 200;
        progress->SetRange(range);
        // The button's widget is the target of the queued events, so they take the path of real
        // input and not that of a command message.
        QWidget* cancel = progress->GetDialog()->GetDlgItem(IDCANCEL)->GetWidget();
        // Queued real input: the job's first pump delivers it.
        QPoint at = cancel->rect().center();
        if (row.escape) {
            // postEvent takes ownership of the event, which therefore has to be made with new and
            // is not deleted here.
            QCoreApplication::postEvent(cancel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape,
                                                              Qt::NoModifier, QString(QChar(0x1B))));
        } else {
            QCoreApplication::postEvent(cancel,
                                        new QMouseEvent(QEvent::MouseButtonPress, at, cancel->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                                cancel->mapToGlobal(at), Qt::LeftButton,
                                                                Qt::NoButton, Qt::NoModifier));
        }
        // The answerer has to exist before the loop starts, since the question opens inside a
        // StepIt call and blocks it until answered. A button text selects the mouse, and a null
        // one selects the key.
        std::unique_ptr<RealBoxAnswerer> answer(row.button ? new RealBoxAnswerer(row.button)
                                                           : new RealBoxAnswerer(row.key));
        int steps = 0;
        bool stopped = false;
        // Stands for the job. StepIt delivers the queued input, so the question comes up in one of
        // these calls, and its result decides whether the loop breaks or runs to 200.
        while (steps < range) {
            if (!progress->StepIt()) {
                stopped = true;
                break;
            }
            ++steps;
        }
        EXPECT_TRUE(answer->Seen()) << "the question was asked";
        EXPECT_STREQ(answer->Text(), "确实要取消当前操作么？");
        EXPECT_FALSE(answer->GaveUp()) << "the question box took the real input";
        EXPECT_EQ(stopped, row.stops);
        if (row.stops) {
            EXPECT_EQ(progress->PumpMessages(), 1) << "是 stops the job";
            EXPECT_EQ(progress->GetPos(), -1) << "and closes the dialog";
        } else {
            // A refused cancel must cost no step: the loop makes all 200 and the position ends at
            // 200.
            EXPECT_EQ(steps, range) << "否 lets the job go on to its end";
            EXPECT_EQ(progress->PumpMessages(), 0);
            EXPECT_EQ(progress->GetPos(), range);
        }
        Release(progress);
    }
}

// Tries to cancel a box that was created without that right, once with Esc and once with the
// button's command sent directly, as the hidden button cannot be clicked.
TEST(Progress, WithoutConfirmCancelThereIsNoCancel) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    progress->Create(nullptr, FALSE);
    CWnd* dlg = progress->GetDialog();
    EXPECT_FALSE(dlg->GetDlgItem(IDCANCEL)->IsWindowVisible()) << "the cancel button is hidden";
    PromptAnswerer answers;
    // With Yes as the fallback, a question asked by mistake would be confirmed and close the box,
    // so the checks on the prompts and on the position would both fail.
    answers.SetFallback(IDYES);
    DialogDriver driver(dlg);
    driver.PressKey(VK_ESCAPE, zovother::CProgressDlg::IDC_BAR);
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(progress->PumpMessages(), 0);
    EXPECT_EQ(progress->GetPos(), 0) << "Esc does not close the dialog";
    Release(progress);
}

// Pumping during a job must not swallow what belongs to other windows of the thread. A window of
// the test counts its timer ticks and one posted message while the box pumps.
TEST(Progress, PumpKeepsTimersAndPostedMessages) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    progress->Create("t", TRUE);
    // A window of the caller: its timer and its posted message survive the pump.
    struct Counter : CWnd {
        void OnTimer(UINT_PTR) override { ++ticks; }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_USER + 7)
                ++posted;
            // The message is counted and still passed on, so the base class can handle the timer
            // and everything else as usual.
            return CWnd::WindowProc(message, wParam, lParam);
        }
        int ticks = 0, posted = 0;
    } counter;
    ASSERT_TRUE(counter.CreateEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    counter.SetTimer(1, 1);
    counter.PostMessage(WM_USER + 7);
    // The condition itself pumps on every check, which mixes the box's pump with the ordinary
    // event loop. Both counters must move within five seconds.
    EXPECT_TRUE(RunEventLoopUntil([&] { progress->PumpMessages(); return counter.ticks > 0 && counter.posted > 0; }, 5000));
    // The timer and the window are ended before counter, a local, is destroyed.
    counter.KillTimer(1);
    counter.DestroyWindow();
    Release(progress);
}

// The box has to find its owner from the active window. Ownership is checked twice, in the window
// classes and in the window system, where the transient parent keeps the box above the frame.
TEST(Progress, BelongsToTheWindowTheUserWorksInAndComesUpOverIt) {
    // The caller names no window; the work started in a frame moved to the screen's left.
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 40, 620, 440),
                               nullptr, 0));
    frame.SetActiveWindow();
    // Create looks at the active window, so the frame must have become active before it is called.
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    ASSERT_EQ(progress->Create("统计", TRUE), 1);
    CWnd* dlg = progress->GetDialog();
    EXPECT_EQ(dlg->GetOwner(), &frame);
    QWindow* window = dlg->GetWidget()->windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transientParent(), frame.GetWidget()->windowHandle()) << "kept above the frame";
    EXPECT_EQ(window->type(), Qt::Dialog);
    CRect f, d;
    frame.GetWindowRect(&f);
    dlg->GetWindowRect(&d);
    // The frame spans 20 to 620 and 40 to 440, so its centre is at 320, 240. One dot of difference
    // is allowed because halving an odd size rounds.
    EXPECT_LE(std::abs(d.CenterPoint().x - f.CenterPoint().x), 1) << "centred on the frame, not the screen";
    EXPECT_LE(std::abs(d.CenterPoint().y - f.CenterPoint().y), 1);
    Release(progress);
}

// Besides saving a picture at 4 of 10, this checks the geometry with a cancel button: the bar is
// 415 - 70 = 345 wide and ends to the left of the button.
TEST(Progress, Screenshot) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    progress->Create("进度显示框", TRUE);
    progress->SetRange(10);
    progress->SetPos(4);
    progress->SetText("正在统计遗漏数据 ...");
    CWnd* dlg = progress->GetDialog();
    CRect bar, cancel;
    dlg->GetDlgItem(zovother::CProgressDlg::IDC_BAR)->GetWindowRect(&bar);
    dlg->GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    EXPECT_EQ(bar.Width(), 415 - 70) << "the bar makes room for the cancel button";
    EXPECT_LT(bar.right, cancel.left);
    EXPECT_FALSE(SaveWindowPng(dlg, "services_progress.png").empty());
    Release(progress);
}

// One object loads five files in turn, so a size left over from an earlier picture would show up
// when the 1 x 1 GIF follows the 40 x 20 files.
TEST(Picture, LoadsTheCommonFormats) {
    CTempSuiteFolder folder;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* format : {"bmp", "png", "jpg", "ico"})
        ASSERT_TRUE(image.save(QString::fromStdString(folder.Join(std::string("p.") + format)), format));
    // Qt reads GIF but does not write it: a 1 x 1 picture made by hand.
    const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // The data contains zero bytes, so its length is passed explicitly. The - 1 leaves out the
    // terminator that the compiler adds to the literal.
    ASSERT_TRUE(folder.WriteFile("p.gif", std::string(gif, sizeof gif - 1)));
    struct Row {
        const char* file;
        int width, height;
    } rows[] = {{"p.bmp", 40, 20}, {"p.png", 40, 20}, {"p.jpg", 40, 20}, {"p.ico", 40, 20}, {"p.gif", 1, 1}};
    IZovPic* pic = Make<IZovPic>(PicComponentKey());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join(row.file))), 1);
        int width = 0, height = 0;
        EXPECT_EQ(pic->GetSize(nullptr, &width, &height), 1);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
    }
    int height = 0;
    // The GIF is still loaded here. A null width pointer must be skipped without losing the
    // height.
    pic->GetSize(nullptr, nullptr, &height);
    EXPECT_EQ(height, 1) << "only the height pointer given";
    Release(pic);
}

// A failed load must not leave the old picture behind. Each row therefore loads a good file first
// and then a bad one, after which path and size have to report nothing.
TEST(Picture, FailedLoadsLeaveTheObjectEmpty) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("bad.bmp", "BM this is no picture"));
    ASSERT_TRUE(folder.WriteFile("empty.png", ""));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.Join("ok.png")), "png"));
    auto* pic = static_cast<zovother::CPic*>(Make<IZovPic>(PicComponentKey()));
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {{"not a picture", "bad.bmp"}, {"empty file", "empty.png"}, {"missing file", "none.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join("ok.png"))), 1);
        EXPECT_EQ(pic->LoadFile(FromOsPath(folder.Join(row.file))), 0);
        EXPECT_TRUE(pic->Path().IsEmpty()) << "the previous picture is released in any case";
        // All three pointers are null, so the result 0 is about the missing picture and nothing is
        // written.
        EXPECT_EQ(pic->GetSize(nullptr, nullptr, nullptr), 0);
    }
    EXPECT_EQ(pic->LoadFile(nullptr), 0);
    // The test works on the class itself, so the pointer is cast back to the interface type that
    // Make received before it is released.
    Release(static_cast<IZovPic*>(pic));
}

// Sizes are held in hundredths of a millimetre and turned into dots with the resolution of each
// axis. 96 pixels at 96 dpi are one inch, or 2540; 48 pixels are half an inch, or 1270.
TEST(Picture, SizeFollowsEachAxisResolution) {
    CTempSuiteFolder folder;
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.Join("p.png")), "png"));
    auto* pic = static_cast<zovother::CPic*>(Make<IZovPic>(PicComponentKey()));
    ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join("p.png"))), 1);
    int hmWidth = 0, hmHeight = 0;
    pic->GetHimetricSize(&hmWidth, &hmHeight);
    EXPECT_EQ(hmWidth, 2540) << "one inch at the picture's 96 dpi";
    EXPECT_EQ(hmHeight, 1270);
    int width = 0, height = 0;
    // Printers may differ across and down: one inch at 600 dpi gives 600 dots, and half an inch at
    // 300 dpi gives 150.
    pic->GetSizeAt(600, 300, &width, &height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 150);
    Release(static_cast<IZovPic*>(pic));
}

// Each source pixel becomes a block of 10 x 10. The point 2, 2 lies in the red block and 38, 18 in
// the opposite corner, so a picture drawn upside down or mirrored would show white at the first
// point.
TEST(Picture, DrawsStretchedIntoTheRectangle) {
    CTempSuiteFolder folder;
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));  // the top left pixel stays at the top left
    ASSERT_TRUE(image.save(QString::fromStdString(folder.Join("p.bmp")), "bmp"));
    IZovPic* pic = Make<IZovPic>(PicComponentKey());
    ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join("p.bmp"))), 1);
    QImage target(40, 20, QImage::Format_RGB32);
    target.fill(Qt::black);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&target));
    RECT rect{0, 0, 40, 20};
    // Draw reports success as 0, unlike LoadFile and GetSize, which give 1.
    EXPECT_EQ(pic->Draw(&dc, &rect), 0);
    // The device context lets go of the image before its pixels are read.
    dc.DeleteDC();
    EXPECT_EQ(QColor(target.pixel(2, 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(target.pixel(38, 18)), QColor(255, 255, 255));
    Release(pic);
}
