/*
 * Exercises the common dialogs, message text, clipboard, program launching and printing. Most
 * dialog tests put a PromptAnswerer in place, which hands out queued answers in order and records
 * each prompt, so both the request and the result can be checked. Three tests open the real Qt
 * dialog instead: a timer started before the blocking call fires inside the dialog's own event
 * loop, reads or fills in the dialog and closes it. The printing tests draw on a printer or page
 * DC and then look at the PDF file or the image it left.
 */
#include "platform/CommonDialogs.h"
#include "platform/Clipboard.h"
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Print.h"
#include "platform/Shell.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(FileDialog, ShowsItsFilterAndReturnsTheChosenFiles) {
    struct Row {
        const char* name;
        BOOL open;
        DWORD flags;
        std::vector<CString> answer;
        INT_PTR expected;
        std::vector<CString> paths;
    } rows[] = {
        {"save adds the default extension", FALSE, OFN_OVERWRITEPROMPT, {"C:\\数据\\号码"}, IDOK, {"C:\\数据\\号码.txt"}},
        {"open keeps the name", TRUE, OFN_FILEMUSTEXIST, {"C:\\数据\\a.txt"}, IDOK, {"C:\\数据\\a.txt"}},
        {"multi-select gives every file", TRUE, OFN_ALLOWMULTISELECT, {"C:\\d\\a.txt", "C:\\d\\b.txt"}, IDOK, {"C:\\d\\a.txt", "C:\\d\\b.txt"}},
        {"cancel", TRUE, 0, {}, IDCANCEL, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PromptAnswerer answers;
        // A row without paths stands for the user's cancel.
        answers.Queue(UiAnswer{row.answer.empty() ? IDCANCEL : IDOK, row.answer, 0});
        CFileDialog dlg(row.open, "txt", "号码", row.flags, "文本文件(*.txt)|*.txt||");
        EXPECT_EQ(dlg.DoModal(), row.expected);
        // An assertion rather than an expectation, because the next lines index the first prompt.
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].filter, CString("文本文件(*.txt)|*.txt||"));
        EXPECT_EQ(answers.Shown()[0].kind, row.open ? UiPromptKind::OpenFile : UiPromptKind::SaveFile);
        std::vector<CString> got;
        // The position is null from the start when nothing was chosen; otherwise each call moves
        // it on, and it turns null after the last path.
        for (void* pos = dlg.GetStartPosition(); pos;)
            got.push_back(dlg.GetNextPathName(pos));
        EXPECT_EQ(got, row.paths);
    }
}

// The four prompts build on each other: the first leaves a last folder behind, the second uses it,
// the third overrides it with the caller's folder, and the fourth runs after it was deleted.
// Changing their order changes what each one should offer.
TEST(FileDialog, OpensInTheOfferedTheLastOrTheSuitesDataFolder) {
    auto isFolder = [](const CString& f) {
        DWORD a = GetFileAttributes(f);
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    };
    CString program = PathFolder(GetProgramPath());
    // The expected fallback depends on where the tests run: the Data folder beside the program
    // when there is one, else the program's own folder.
    CString dataFolder = isFolder(program + "Data\\") ? program + "Data\\" : program;
    // Held by pointer so that the folder can be deleted in the middle of the test.
    auto folder = std::make_unique<QTemporaryDir>();
    CString last = FromOsPath(folder->path().toStdString()) + "\\";
    PromptAnswerer answers;
    // Only the first prompt has a queued answer. Choosing this path is what makes its folder the
    // last one used.
    answers.Queue(UiAnswer{IDOK, {last + "a.zov"}, 0});
    UiPrompt p;
    p.kind = UiPromptKind::OpenFile;
    p.fileName = "D:\\历史\\a.zov";
    RunUiPrompt(p);
    p.fileName = "";
    RunUiPrompt(p);
    CFileDialog named(TRUE, "txt", nullptr, 0, "文本文件(*.txt)|*.txt||");
    named.m_ofn.lpstrInitialDir = "E:\\号码\\";
    named.DoModal();
    // Deletes the folder on disk while it is still the remembered one.
    folder.reset();
    RunUiPrompt(p);
    ASSERT_EQ(answers.Shown().size(), 4u);
    EXPECT_EQ(answers.Shown()[0].folder, CString("D:\\历史\\")) << "the offered name's folder";
    EXPECT_EQ(answers.Shown()[1].folder, last) << "the folder of the last file chosen";
    EXPECT_EQ(answers.Shown()[2].folder, CString("E:\\号码\\")) << "the caller's own folder";
    EXPECT_EQ(answers.Shown()[3].folder, dataFolder) << "a folder gone since is not offered";
}

// What keeps the detail view's size, type and date columns from showing their texts whole: a
// column narrower than its texts, or the date column running past the view. Empty when none.
std::string DetailColumnFaults(QTreeView* view) {
    // The view's own measure of its columns, through the base that makes it public.
    auto* measure = static_cast<QAbstractItemView*>(view);
    std::string faults;
    // Columns 1 to 3 are size, type and date; 0 is the name. A hint of zero or less counts as a
    // fault too, so a view that has nothing to measure yet does not pass for a good one.
    for (int column = 1; column <= 3; ++column)
        if (measure->sizeHintForColumn(column) <= 0 ||
            view->columnWidth(column) < measure->sizeHintForColumn(column))
            faults += "column " + std::to_string(column) + " is " +
                      std::to_string(view->columnWidth(column)) + " wide for texts of " +
                      std::to_string(measure->sizeHintForColumn(column)) + "; ";
    // Measured by the end of the date texts, not of the column, which may be wider. With the
    // column starting at 500 and texts 120 wide the end is 620, a fault in a view 600 wide.
    const int right = view->header()->sectionViewportPosition(3) + measure->sizeHintForColumn(3);
    if (right > view->viewport()->width())
        faults += "the dates end at " + std::to_string(right) + " past the view's " +
                  std::to_string(view->viewport()->width());
    return faults;
}

// Qt's file dialogs keep their columns' widths for the next one: each test starts from none, or
// from a last dialog whose size, type and date columns were narrow.
void ForgetSavedColumns() {
    // Qt reads this key when it builds a file dialog, so the call has to come before the dialog
    // opens.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .remove(QStringLiteral("FileDialog/treeViewHeader"));
}
void SaveNarrowColumns() {
    // The model has no rows; its four columns only give the header sections to resize, which it
    // would not have without a model.
    QStandardItemModel columns(0, 4);
    QHeaderView header(Qt::Horizontal);
    header.setModel(&columns);
    header.resizeSection(0, 200);
    for (int column = 1; column <= 3; ++column)
        header.resizeSection(column, 30);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/treeViewHeader"), header.saveState());
}

// An open dialog on dir with a draw-data filter first and a text filter second.
UiPrompt OpenDrawsOrText(const char* title, const QTemporaryDir& dir) {
    UiPrompt p;
    p.kind = UiPromptKind::OpenFile;
    p.text = title;
    // The first label already contains its pattern and the second does not. The dialog should show
    // the first pattern once and add "(*.txt *.csv)" to the second.
    p.filter = "开奖数据文件(*.zov)|*.zov|文本文件|*.txt;*.csv||";
    p.folder = FromOsPath(dir.path().toStdString()) + "\\";
    return p;
}

TEST(FileDialog, TheRealDialogShowsQtsTextsInChineseEachPatternOnceAndTheStartFolder) {
    ForgetSavedColumns();
    // translate() returns the source text when no translation is loaded, so equality would mean
    // the Chinese texts are missing.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QTemporaryDir dir;
    // The subfolder provides a row whose type text can be read, and the file provides one that
    // passes the first filter.
    QDir(dir.path()).mkdir(QStringLiteral("history"));
    QFile(dir.path() + "/draws.zov").open(QIODevice::WriteOnly);
    QStringList filters;
    QString shownFolder, folderType;
    // Starts as a failure, so the test cannot pass when the timer never met the dialog.
    std::string faults = "no detail view";
    int ticks = 0;
    QTimer poll;
    // Runs while RunUiPrompt below is blocked in the dialog; the results go out through the
    // captured variables and are checked after it returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                // The folder's rows come from a reader thread and the columns fit after them:
                // wait for both, with a bound.
                auto* model = d->findChild<QFileSystemModel*>();
                auto* view = d->findChild<QTreeView*>();
                // Column 2 of the file model is the type. The index stays invalid until the reader
                // thread has delivered the folder.
                QModelIndex folder = model ? model->index(dir.path() + "/history", 2) : QModelIndex();
                // 500 ticks of 10 ms are about five seconds. After that the dialog is read as it
                // stands and closed, so a failure shows in the checks below and not as a hang.
                if (++ticks < 500 && (!folder.isValid() || !view || !DetailColumnFaults(view).empty()))
                    continue;
                filters = d->nameFilters();
                shownFolder = d->directory().absolutePath();
                folderType = folder.data().toString();
                faults = view ? DetailColumnFaults(view) : "no detail view";
                SaveWidgetPng(d, "file_dialog.png");
                // Ends the dialog's event loop, which lets RunUiPrompt return IDCANCEL.
                d->reject();
            }
    });
    poll.start(10);
    EXPECT_EQ(RunUiPrompt(OpenDrawsOrText("导入开奖数据", dir)).result, IDCANCEL);
    EXPECT_EQ(filters,
              (QStringList{GbkToQString("开奖数据文件(*.zov)"), GbkToQString("文本文件 (*.txt *.csv)")}));
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(folderType, GbkToQString("文件夹")) << "a folder's type is in Chinese too";
    EXPECT_EQ(faults, "") << "the size, type and date columns show their texts whole";
}

// The columns fit their texts over the widths the last dialog left, and again when another type
// filter brings files of longer texts ("12.06 KiB", "纯文本文档") into the folder already read; the
// name column gives them the room.
TEST(FileDialog, DetailColumnsFitTheTextsOfEveryFilter) {
    // Must run before the dialog is built, which then starts with columns of 30 pixels that it has
    // to widen.
    SaveNarrowColumns();
    QTemporaryDir dir;
    auto write = [&](const QString& name, int bytes) {
        QFile text(dir.path() + "/" + name);
        text.open(QIODevice::WriteOnly);
        text.write(QByteArray(bytes, '1'));
    };
    QFile(dir.path() + "/draws.zov").open(QIODevice::WriteOnly);
    write(QStringLiteral("a.csv"), 12);
    // The name is long enough to compete with the other columns for the view's width.
    const QString later =
        QString::fromUtf8(u8"福彩3D历史开奖号码全部数据（二〇〇二年至今的每一期开奖号码与试机号）.txt");
    std::string faults = "the text filter was not shown";
    // Stage 0 waits for the data file, stage 1 for the text filter's file, stage 2 for the file
    // written last. The tick count starts again at each stage.
    int ticks = 0, stage = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            auto* model = d && d->isVisible() ? d->findChild<QFileSystemModel*>() : nullptr;
            auto* view = d ? d->findChild<QTreeView*>() : nullptr;
            if (!model || !view)
                continue;
            // A row that is filtered out or not read yet has an empty rectangle, so a height above
            // zero means it is listed.
            auto inView = [&](const QString& name) {
                return view->visualRect(model->index(dir.path() + "/" + name)).height() > 0;
            };
            // The data file alone, its columns fitted; then the other filter's file; then a file
            // of longer texts arrives in the folder.
            if (stage == 0) {
                // When the bound runs out the test still moves to the next stage; the columns are
                // judged on the last state.
                if (++ticks < 500 && (!inView("draws.zov") || !DetailColumnFaults(view).empty()))
                    continue;
                stage = 1;
                ticks = 0;
                // Filter 1 is the text filter. It changes the rows without the folder being opened
                // again.
                d->selectNameFilter(d->nameFilters().at(1));
                continue;
            }
            if (stage == 1) {
                // Also waits for the data file to disappear, because until then the columns may
                // still be fitted to the old filter's rows.
                if (++ticks < 500 &&
                    (!inView("a.csv") || inView("draws.zov") || !DetailColumnFaults(view).empty()))
                    continue;
                stage = 2;
                ticks = 0;
                // 12345 bytes are 12.06 KiB (12345 / 1024), a longer size text than that of the
                // 12-byte file before it.
                write(later, 12345);
                continue;
            }
            if (++ticks < 500 && (!inView(later) || !DetailColumnFaults(view).empty()))
                continue;
            // After a timeout this tells a file that never appeared from one whose columns do not
            // fit.
            faults = inView(later) ? DetailColumnFaults(view) : "the new file was not shown";
            SaveWidgetPng(d, "file_dialog_text_filter.png");
            d->reject();
        }
    });
    poll.start(10);
    EXPECT_EQ(RunUiPrompt(OpenDrawsOrText("打开号码文件", dir)).result, IDCANCEL);
    // A lower stage would mean the dialog closed before the last file was written.
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(faults, "");
}

TEST(MessageText, PathsAreShownInTheSystemsForm) {
    PromptAnswerer answers;
    AfxMessageBox("无法读取开奖数据文件 \\home\\用户\\乗\\a.zov。");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, CString("无法读取开奖数据文件 /home/用户/乗/a.zov。"))
        << "a trail byte 0x5C stays part of its character";
}

// The user's choice is OK, yet the caller gets IDCANCEL, and only GetLastError tells this from a
// real cancel.
TEST(FileDialog, NamesThatDoNotFitTheBufferAreAnError) {
    PromptAnswerer answers;
    answers.Queue(UiAnswer{IDOK, {"C:\\很长的文件夹名称\\很长的文件名称.txt"}, 0});
    CFileDialog dlg(TRUE, nullptr, nullptr, 0, "全部(*.*)|*.*||");
    // "C:\\" and the eight two-byte characters of the folder name already take 19 bytes. The zero
    // fill lets the last check see a partial write.
    char small[10] = {};
    dlg.m_ofn.lpstrFile = small;
    dlg.m_ofn.nMaxFile = sizeof small;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetLastError(), FNERR_BUFFERTOOSMALL);
    EXPECT_EQ(small[0], 0) << "nothing half-written into the buffer";
}

TEST(OtherPrompts, ColourAndFolderChoicesComeFromTheHook) {
    PromptAnswerer answers;
    // Answers are taken in the order queued: the colour dialog gets the first, the folder dialog
    // the second.
    answers.Queue(UiAnswer{IDOK, {}, RGB(1, 2, 3)});
    answers.Queue(UiAnswer{IDOK, {"D:\\彩票"}, 0});
    CColorDialog colour(RGB(255, 0, 0));
    EXPECT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(answers.Shown()[0].colour, RGB(255, 0, 0)) << "the dialog starts at the given colour";
    BROWSEINFO bi{};
    bi.lpszTitle = "选择文件夹";
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    char path[MAX_PATH];
    EXPECT_TRUE(SHGetPathFromIDList(pidl, path));
    EXPECT_EQ(CString(path), CString("D:\\彩票"));
    CoTaskMemFree(pidl);
    // The list was freed just above, so the same pointer must now be refused instead of giving the
    // old path again.
    EXPECT_FALSE(SHGetPathFromIDList(pidl, path));
    EXPECT_EQ(answers.Shown()[1].text, CString("选择文件夹"));
}

// Line ends change on the way: CR LF goes out as a bare LF for other programs and comes back as CR
// LF.
TEST(Clipboard, TextGoesOutAndComesBackAsGbk) {
    ASSERT_TRUE(SetClipboardText(nullptr, "第1期\r\n中奖"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(reinterpret_cast<const char*>(u8"第1期\n中奖")));
    CString back;
    ASSERT_TRUE(GetClipboardText(nullptr, back));
    EXPECT_EQ(back, CString("第1期\r\n中奖"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)) << "one opener at a time";
    HGLOBAL foreign = (HGLOBAL)0x1234;
    EXPECT_EQ(SetClipboardData(CF_TEXT, foreign), nullptr) << "a block the layer did not give is refused";
    // Ends the open state from above, which would otherwise make the next OpenClipboard fail.
    CloseClipboard();
}

TEST(Shell, OnlyWebAddressesAndAbsoluteProgramsAreOpened) {
    struct Row {
        const char* name;
        const char* file;
        bool opened;
    } rows[] = {
        {"a relative program is refused", "calc.exe", false},
        {"a file scheme is refused", "file:///etc/passwd", false},
        {"a missing absolute program", "/nonexistent/program", false},
        {"a document is not a program", "/etc/hostname", false},
        {"an absolute program runs", "/bin/true", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ShellExecute reports success with a value above 32; values up to 32 are error codes.
        intptr_t r = (intptr_t)ShellExecute(nullptr, "open", row.file, nullptr, nullptr, 1);
        EXPECT_EQ(r > 32, row.opened);
    }
    EXPECT_FALSE(FindProgramOnPath("sh").IsEmpty());
}

TEST(Printing, PdfPrinterTakesAPageOfDrawing) {
    char temp[MAX_PATH];
    GetTempPath(MAX_PATH, temp);
    CString out = CString(temp) + "platform_print_test.pdf";
    // Removes the file of an earlier run, so that the check at the end can only find what this job
    // wrote.
    QFile::remove(QString::fromStdString(ToOsPath(out)));
    std::unique_ptr<CDC> dc(CreatePrinterDC("PDF", out));
    ASSERT_TRUE(dc);
    EXPECT_GT(dc->GetDeviceCaps(LOGPIXELSY), 96) << "printers have more dots per inch than the screen";
    // The calls have to nest: document, page, drawing, end of page, end of document. The file is
    // read only after EndDoc.
    ASSERT_GT(dc->StartDoc("号码清单"), 0);
    ASSERT_GT(dc->StartPage(), 0);
    // The length counts bytes: two characters of two bytes and three digits make 7.
    EXPECT_TRUE(dc->TextOut(100, 100, "第001期", 7));
    dc->EndPage();
    dc->EndDoc();
    QFile f(QString::fromStdString(ToOsPath(out)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    // An unknown printer name gives null and does not fall back to another printer.
    EXPECT_EQ(CreatePrinterDC("没有这台打印机"), nullptr);
}

TEST(Printing, PaperSizedPrinterAndPreviewPage) {
    // The paper size is in tenths of a millimetre, width first, so 2970 by 2100 is A4 on its side.
    std::unique_ptr<CDC> pdf(CreatePaperPrinterDC("PDF", 2970, 2100));
    ASSERT_TRUE(pdf);
    const int dpi = pdf->GetDeviceCaps(LOGPIXELSX);
    // A landscape A4 from the paper's corner: 297 x 210 mm at the printer's dots.
    EXPECT_NEAR(pdf->GetDeviceCaps(HORZRES), 297.0 / 25.4 * dpi, dpi / 50.0) << "within half a millimetre";
    // At 600 dots per inch, for example, 210 mm are about 4961 dots and the tolerance is 12.
    EXPECT_NEAR(pdf->GetDeviceCaps(VERTRES), 210.0 / 25.4 * dpi, dpi / 50.0);

    QImage image(100, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The page claims 1000 by 2000 dots at 600 per inch, while the image behind it has only 100 by
    // 200 pixels, so drawing shrinks to a tenth.
    std::unique_ptr<CDC> page(CreatePageImageDC(&image, 600, SIZE{1000, 2000}));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetDeviceCaps(LOGPIXELSY), 600) << "the page answers as the printer";
    EXPECT_EQ(page->GetDeviceCaps(HORZRES), 1000);
    EXPECT_TRUE(page->IsPrinting());
    // From (500, 1000) to (1000, 2000) on the page becomes (50, 100) to (100, 200) on the image.
    // Pixel (75, 150) lies in its middle and (25, 50) outside.
    page->FillSolidRect(500, 1000, 500, 1000, RGB(255, 0, 0));
    // The DC draws on the image, so it is destroyed before the pixels are read.
    page.reset();
    EXPECT_EQ(image.pixel(75, 150), qRgb(255, 0, 0)) << "the lower right quarter of the page is scaled onto the image";
    EXPECT_EQ(image.pixel(25, 50), qRgb(255, 255, 255));
}

TEST(Printing, TheRealPrintDialogSetsUpThePrinterTheJobPrintsOn) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/chosen.pdf";
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QPrintDialog*>(w);
            if (!d || !d->isVisible())
                continue;
            shown = true;
            SaveWidgetPng(d, "print_dialog.png");
            // The user picks printing to a PDF file (the last printer of the list) and names it.
            for (QComboBox* printers : d->findChildren<QComboBox*>())
                if (printers->objectName() == QLatin1String("printers"))
                    printers->setCurrentIndex(printers->count() - 1);
            // The printer list and this field are found by the object names Qt gives them inside
            // its own dialog. Should those names change, nothing is filled in and the checks on
            // the device and the file fail.
            for (QLineEdit* name : d->findChildren<QLineEdit*>())
                if (name->objectName() == QLatin1String("filename"))
                    name->setText(file);
            d->accept();
        }
    });
    poll.start(10);
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_NOSELECTION);
    dlg.m_pd.nMaxPage = 3;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Stops the timer so that it does not go on looking for dialogs during the print job.
    poll.stop();
    EXPECT_TRUE(shown);
    EXPECT_EQ(dlg.GetDeviceName(), CString("PDF"));
    // The DC is made through the dialog object, not by printer name, so it carries the output file
    // the user chose. The size is upright A4 in tenths of a millimetre.
    std::unique_ptr<CDC> dc(dlg.CreatePaperPrinterDC(2100, 2970));
    ASSERT_TRUE(dc);
    ASSERT_GT(dc->StartDoc("号码清单"), 0);
    dc->StartPage();
    dc->TextOut(100, 100, "第001期", 7);
    dc->EndPage();
    dc->EndDoc();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the job went to the file chosen in the dialog";
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}
