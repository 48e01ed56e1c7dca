#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include <QImage>
#include "platform/Clipboard.h"
#include "platform/CommonDialogs.h"
#include "platform/Path.h"
#include "platform/Print.h"
#include "platform/Shell.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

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
        answers.Queue(UiAnswer{row.answer.empty() ? IDCANCEL : IDOK, row.answer, 0});
        CFileDialog dlg(row.open, "txt", "号码", row.flags, "文本文件(*.txt)|*.txt||");
        EXPECT_EQ(dlg.DoModal(), row.expected);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].filter, CString("文本文件(*.txt)|*.txt||"));
        EXPECT_EQ(answers.Shown()[0].kind, row.open ? UiPromptKind::OpenFile : UiPromptKind::SaveFile);
        std::vector<CString> got;
        for (void* pos = dlg.GetStartPosition(); pos;)
            got.push_back(dlg.GetNextPathName(pos));
        EXPECT_EQ(got, row.paths);
    }
}

TEST(FileDialog, OpensInTheOfferedTheLastOrTheSuitesDataFolder) {
    auto isFolder = [](const CString& f) {
        DWORD a = GetFileAttributes(f);
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    };
    CString program = PathFolder(GetProgramPath());
    CString dataFolder = isFolder(program + "Data\\") ? program + "Data\\" : program;
    auto folder = std::make_unique<QTemporaryDir>();
    CString last = FromOsPath(folder->path().toStdString()) + "\\";
    PromptAnswerer answers;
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
    folder.reset();
    RunUiPrompt(p);
    ASSERT_EQ(answers.Shown().size(), 4u);
    EXPECT_EQ(answers.Shown()[0].folder, CString("D:\\历史\\")) << "the offered name's folder";
    EXPECT_EQ(answers.Shown()[1].folder, last) << "the folder of the last file chosen";
    EXPECT_EQ(answers.Shown()[2].folder, CString("E:\\号码\\")) << "the caller's own folder";
    EXPECT_EQ(answers.Shown()[3].folder, dataFolder) << "a folder gone since is not offered";
}

TEST(FileDialog, TheRealDialogShowsQtsTextsInChineseEachPatternOnceAndTheStartFolder) {
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("history"));
    QFile(dir.path() + "/draws.zov").open(QIODevice::WriteOnly);
    QStringList filters;
    QString shownFolder, folderType;
    int dateWidth = 0, dateText = 0, dateRight = 0, viewWidth = 0, ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                // The folder's rows come from a reader thread: wait for them, with a bound.
                auto* model = d->findChild<QFileSystemModel*>();
                auto* view = d->findChild<QTreeView*>();
                // The view's own measure of its column, through the base that makes it public.
                auto textWidth = [view] { return static_cast<QAbstractItemView*>(view)->sizeHintForColumn(3); };
                QModelIndex folder = model ? model->index(dir.path() + "/history", 2) : QModelIndex();
                if (++ticks < 500 &&
                    (!folder.isValid() || !view || textWidth() <= 0 || view->columnWidth(3) < textWidth()))
                    continue;
                filters = d->nameFilters();
                shownFolder = d->directory().absolutePath();
                folderType = folder.data().toString();
                dateWidth = view ? view->columnWidth(3) : 0;
                dateText = view ? textWidth() : 0;
                dateRight = view ? view->header()->sectionViewportPosition(3) + dateText : 0;
                viewWidth = view ? view->viewport()->width() : 0;
                SaveWidgetPng(d, "file_dialog.png");
                d->reject();
            }
    });
    poll.start(10);
    UiPrompt p;
    p.kind = UiPromptKind::OpenFile;
    p.text = "导入开奖数据";
    p.filter = "开奖数据文件(*.zov)|*.zov|文本文件|*.txt;*.csv||";
    p.folder = FromOsPath(dir.path().toStdString()) + "\\";
    EXPECT_EQ(RunUiPrompt(p).result, IDCANCEL);
    EXPECT_EQ(filters,
              (QStringList{GbkToQString("开奖数据文件(*.zov)"), GbkToQString("文本文件 (*.txt *.csv)")}));
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(folderType, GbkToQString("文件夹")) << "a folder's type is in Chinese too";
    EXPECT_GT(dateText, 0);
    EXPECT_GE(dateWidth, dateText) << "the date column is as wide as its dates";
    EXPECT_LE(dateRight, viewWidth) << "and its dates are in view";
}

TEST(MessageText, PathsAreShownInTheSystemsForm) {
    PromptAnswerer answers;
    AfxMessageBox("无法读取开奖数据文件 \\home\\用户\\乗\\a.zov。");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, CString("无法读取开奖数据文件 /home/用户/乗/a.zov。"))
        << "a trail byte 0x5C stays part of its character";
}

TEST(FileDialog, NamesThatDoNotFitTheBufferAreAnError) {
    PromptAnswerer answers;
    answers.Queue(UiAnswer{IDOK, {"C:\\很长的文件夹名称\\很长的文件名称.txt"}, 0});
    CFileDialog dlg(TRUE, nullptr, nullptr, 0, "全部(*.*)|*.*||");
    char small[10] = {};
    dlg.m_ofn.lpstrFile = small;
    dlg.m_ofn.nMaxFile = sizeof small;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetLastError(), FNERR_BUFFERTOOSMALL);
    EXPECT_EQ(small[0], 0) << "nothing half-written into the buffer";
}

TEST(OtherPrompts, ColourAndFolderChoicesComeFromTheHook) {
    PromptAnswerer answers;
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
    EXPECT_FALSE(SHGetPathFromIDList(pidl, path));
    EXPECT_EQ(answers.Shown()[1].text, CString("选择文件夹"));
}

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
        intptr_t r = (intptr_t)ShellExecute(nullptr, "open", row.file, nullptr, nullptr, 1);
        EXPECT_EQ(r > 32, row.opened);
    }
    EXPECT_FALSE(FindProgramOnPath("sh").IsEmpty());
}

TEST(Printing, PdfPrinterTakesAPageOfDrawing) {
    char temp[MAX_PATH];
    GetTempPath(MAX_PATH, temp);
    CString out = CString(temp) + "platform_print_test.pdf";
    QFile::remove(QString::fromStdString(ToOsPath(out)));
    std::unique_ptr<CDC> dc(CreatePrinterDC("PDF", out));
    ASSERT_TRUE(dc);
    EXPECT_GT(dc->GetDeviceCaps(LOGPIXELSY), 96) << "printers have more dots per inch than the screen";
    ASSERT_GT(dc->StartDoc("号码清单"), 0);
    ASSERT_GT(dc->StartPage(), 0);
    EXPECT_TRUE(dc->TextOut(100, 100, "第001期", 7));
    dc->EndPage();
    dc->EndDoc();
    QFile f(QString::fromStdString(ToOsPath(out)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_EQ(CreatePrinterDC("没有这台打印机"), nullptr);
}

TEST(Printing, PaperSizedPrinterAndPreviewPage) {
    std::unique_ptr<CDC> pdf(CreatePaperPrinterDC("PDF", 2970, 2100));
    ASSERT_TRUE(pdf);
    const int dpi = pdf->GetDeviceCaps(LOGPIXELSX);
    // A landscape A4 from the paper's corner: 297 x 210 mm at the printer's dots.
    EXPECT_NEAR(pdf->GetDeviceCaps(HORZRES), 297.0 / 25.4 * dpi, dpi / 50.0) << "within half a millimetre";
    EXPECT_NEAR(pdf->GetDeviceCaps(VERTRES), 210.0 / 25.4 * dpi, dpi / 50.0);

    QImage image(100, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::unique_ptr<CDC> page(CreatePageImageDC(&image, 600, SIZE{1000, 2000}));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetDeviceCaps(LOGPIXELSY), 600) << "the page answers as the printer";
    EXPECT_EQ(page->GetDeviceCaps(HORZRES), 1000);
    EXPECT_TRUE(page->IsPrinting());
    page->FillSolidRect(500, 1000, 500, 1000, RGB(255, 0, 0));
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
    poll.stop();
    EXPECT_TRUE(shown);
    EXPECT_EQ(dlg.GetDeviceName(), CString("PDF"));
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
