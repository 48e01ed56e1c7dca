#include "platform/MessageBox.h"
#include "platform/Dialog.h"
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/ModalLoop.h"
#include "platform/Path.h"
#include "platform/Print.h"
#include "platform/WinThread.h"
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
std::mutex g_hookMutex;
UiPromptHook g_hook;
CString g_lastFolder;  // folder of the last file chosen in a file dialog (under g_hookMutex)

// Qt's own texts (file dialogs, standard buttons) in Chinese, in every program of the suite. The
// catalogue is read when the first text is asked for, not while the program starts.
class QtChineseTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        std::call_once(m_loaded, [this] {
            (void)m_catalogue.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        QString text = m_catalogue.translate(context, source, disambiguation, n);
        if (text.isEmpty() && context && source)
            text = Missing(context, source);
        return text;
    }

private:
    // Texts of the file dialogs that Qt's own catalogue lacks.
    static QString Missing(const char* context, const char* source) {
        static const struct {
            const char* context;
            const char* source;
            const char* text;
        } kTexts[] = {
            {"QAbstractFileIconProvider", "Folder", "文件夹"},
            {"QAbstractFileIconProvider", "File", "文件"},
            {"QAbstractFileIconProvider", "%1 File", "%1 文件"},
            {"QAbstractFileIconProvider", "Drive", "驱动器"},
            {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
            {"QAbstractFileIconProvider", "Unknown", "未知"},
        };
        for (const auto& t : kTexts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return GbkToQString(t.text);
        return QString();
    }
    mutable std::once_flag m_loaded;
    mutable QTranslator m_catalogue;
};

void InstallQtTranslation() { QCoreApplication::installTranslator(new QtChineseTexts(QCoreApplication::instance())); }
Q_COREAPP_STARTUP_FUNCTION(InstallQtTranslation)

bool IsFolder(const CString& path) {
    DWORD a = path.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder a file dialog opens in when the caller names none.
CString StartFolder(const UiPrompt& p) {
    if (CString own = PathFolder(p.fileName); !own.IsEmpty())
        return own;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        if (IsFolder(g_lastFolder))
            return g_lastFolder;
    }
    CString program = PathFolder(GetProgramPath());
    CString data = program + "Data\\";
    return IsFolder(data) ? data : program;
}

QWidget* OwnerWidget(HWND owner) {
    CWnd* w = CWnd::FromHandle(owner);
    return w ? w->GetWidget() : nullptr;
}

// A dialog of Qt's runs as the layer's modal dialogs do, holding its owner only (exec would hold
// every window of the program); the owner is held from before the dialog is made, which keeps the
// dialog from taking over the owner's disabled state. Its result once it has been ended.
int RunForOwner(QDialog& dlg, ModalForOwner& modal) {
    dlg.setWindowModality(Qt::NonModal);
    const QMetaObject::Connection finished = QObject::connect(&dlg, &QDialog::finished, [&modal] { modal.Quit(); });
    dlg.show();
    modal.Run(
        nullptr, [&dlg] { dlg.reject(); },
        [&dlg] {
            // A desktop without a window manager leaves no window active once the dialog has gone.
            QWidget* active = QApplication::activeWindow();
            const bool wasActive = !active || active == &dlg;
            dlg.hide();
            return wasActive;
        });
    QObject::disconnect(finished);
    return dlg.result();
}

int ShowRealMessageBox(const UiPrompt& p, ModalForOwner& modal) {
    QMessageBox box(OwnerWidget(p.owner));
    box.setWindowTitle(ToQString(p.caption));
    box.setText(ToQString(p.text));
    switch (p.Icon()) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B {
        const char* text;
        int id;
    };
    std::vector<B> buttons;
    switch (p.Buttons()) {
    case MB_OKCANCEL: buttons = {{"确定", IDOK}, {"取消", IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{"中止(&A)", IDABORT}, {"重试(&R)", IDRETRY}, {"忽略(&I)", IDIGNORE}}; break;
    case MB_YESNOCANCEL: buttons = {{"是(&Y)", IDYES}, {"否(&N)", IDNO}, {"取消", IDCANCEL}}; break;
    case MB_YESNO: buttons = {{"是(&Y)", IDYES}, {"否(&N)", IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{"重试(&R)", IDRETRY}, {"取消", IDCANCEL}}; break;
    default: buttons = {{"确定", IDOK}}; break;
    }
    std::vector<std::pair<QPushButton*, int>> made;
    for (auto& b : buttons)
        made.emplace_back(box.addButton(GbkToQString(b.text), QMessageBox::ActionRole), b.id);
    size_t def = (p.type & MB_DEFMASK) >> 8;
    if (def < made.size())
        box.setDefaultButton(made[def].first);
    RunForOwner(box, modal);
    for (auto& [button, id] : made)
        if (box.clickedButton() == button)
            return id;
    // Closed without a button: Cancel when there is one, else the only button's answer.
    for (auto& b : buttons)
        if (b.id == IDCANCEL)
            return IDCANCEL;
    return buttons.size() == 1 ? buttons[0].id : IDCANCEL;
}

// "name|pattern|name|pattern||" as Qt filters "name (pattern)"; a name that already ends in its
// patterns ("开奖数据文件(*.zov)") stands as it is, so they are not shown twice.
QStringList QtFilters(const CString& filter) {
    QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns = patterns.simplified();
        const QString& name = parts[i];
        qsizetype open = name.lastIndexOf(QLatin1Char('('));
        QString inName = open >= 0 ? name.mid(open + 1, name.size() - open - 2) : QString();
        inName.replace(QLatin1Char(';'), QLatin1Char(' '));
        bool shown = open >= 0 && name.endsWith(QLatin1Char(')')) && inName.simplified() == patterns;
        out << (shown ? name : QStringLiteral("%1 (%2)").arg(name, patterns));
    }
    return out;
}

// The detail view's size, type and date columns fit their texts whenever the rows shown change (a
// folder read, another type filter, details arriving); the dialog widens for them as far as the
// screen allows, and the name column gives up the rest.
void FitDetailColumnsNow(QFileDialog& dlg, QTreeView* view) {
    int others = 0;
    for (int column = 1; column <= 3; ++column) {
        view->resizeColumnToContents(column);
        others += view->columnWidth(column);
    }
    const int missing = view->columnWidth(0) + others - view->viewport()->width();
    if (missing <= 0)
        return;
    int viewWidth = view->viewport()->width();
    if (dlg.screen()) {
        const QRect area = dlg.screen()->availableGeometry();
        const QRect now = dlg.geometry();
        const int border = dlg.frameGeometry().width() - now.width();
        const int width = std::max(now.width(), std::min(area.width() - border, now.width() + missing));
        const int left = std::clamp(now.left() - (width - now.width()) / 2, area.left(),
                                    std::max(area.left(), area.right() + 1 - width - border));
        dlg.setGeometry(left, now.top(), width, now.height());
        viewWidth += width - now.width(); // the view takes what the dialog gained
    }
    const int name =
        std::max(viewWidth - others, std::max(viewWidth / 3, view->header()->minimumSectionSize()));
    if (name < view->columnWidth(0))
        view->setColumnWidth(0, name);
}

// Starts the fit when the dialog shows: showing restores the columns' widths of the last dialog.
class FitOnShow : public QObject {
public:
    FitOnShow(QTimer* fit, QObject* parent) : QObject(parent), m_fit(fit) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show)
            m_fit->start();
        return false;
    }

private:
    QTimer* m_fit;
};

void FitDetailColumns(QFileDialog& dlg) {
    auto* model = dlg.findChild<QFileSystemModel*>();
    auto* view = dlg.findChild<QTreeView*>();
    if (!model || !view)
        return;
    // Once per burst of changes, after the view has taken them.
    auto* again = new QTimer(view);
    again->setSingleShot(true);
    again->setInterval(0);
    QObject::connect(again, &QTimer::timeout, view, [&dlg, view] { FitDetailColumnsNow(dlg, view); });
    auto later = [again] { again->start(); };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, again, later);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, again, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, again, later);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, again, later);
    QObject::connect(model, &QAbstractItemModel::modelReset, again, later);
    dlg.installEventFilter(new FitOnShow(again, view));
}

UiAnswer ShowRealDialog(const UiPrompt& p, ModalForOwner& modal) {
    UiAnswer a;
    QWidget* owner = OwnerWidget(p.owner);
    auto toSystem = [](const QString& path) { return FromOsPath(path.toStdString()); };
    switch (p.kind) {
    case UiPromptKind::OpenFile:
    case UiPromptKind::SaveFile: {
        QFileDialog dlg(owner, ToQString(p.text));
        dlg.setNameFilters(QtFilters(p.filter));
        dlg.setAcceptMode(p.kind == UiPromptKind::OpenFile ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        bool multi = p.type & 0x200;  // OFN_ALLOWMULTISELECT
        dlg.setFileMode(p.kind == UiPromptKind::SaveFile ? QFileDialog::AnyFile
                        : multi ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        if (!p.defExt.IsEmpty())
            dlg.setDefaultSuffix(ToQString(p.defExt));
        if (!(p.type & 0x2))  // OFN_OVERWRITEPROMPT
            dlg.setOption(QFileDialog::DontConfirmOverwrite);
        if (!p.folder.IsEmpty())
            dlg.setDirectory(QString::fromStdString(ToOsPath(p.folder)));
        if (!p.fileName.IsEmpty())
            dlg.selectFile(QString::fromStdString(ToOsPath(p.fileName)));
        FitDetailColumns(dlg);
        if (RunForOwner(dlg, modal) == QDialog::Accepted) {
            a.result = IDOK;
            for (const QString& f : dlg.selectedFiles())
                a.files.push_back(toSystem(f));
        }
        break;
    }
    case UiPromptKind::Folder: {
        QFileDialog dlg(owner, ToQString(p.text), QString::fromStdString(ToOsPath(p.fileName)));
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        FitDetailColumns(dlg);
        if (RunForOwner(dlg, modal) == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
            a.result = IDOK;
            a.files.push_back(toSystem(dlg.selectedFiles().first()));
        }
        break;
    }
    case UiPromptKind::Colour: {
        QColorDialog dlg(QColor(GetRValue(p.colour), GetGValue(p.colour), GetBValue(p.colour)), owner);
        const QColor c = RunForOwner(dlg, modal) == QDialog::Accepted ? dlg.selectedColor() : QColor();
        if (c.isValid()) {
            a.result = IDOK;
            a.colour = RGB(c.red(), c.green(), c.blue());
        }
        break;
    }
    case UiPromptKind::Print: {
        if (!p.printer)
            break;
        QPrintDialog dlg(p.printer, owner);
        dlg.setMinMax(int(p.fromPage), int(p.toPage));
        dlg.setOption(QAbstractPrintDialog::PrintSelection, !(p.type & 0x4));  // PD_NOSELECTION
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, !(p.type & 0x8));  // PD_NOPAGENUMS
        if (RunForOwner(dlg, modal) == QDialog::Accepted) {
            // The dialog has set the printer up; the answer names it as a test's answer does.
            a.result = IDOK;
            if (p.printer->outputFormat() == QPrinter::PdfFormat)
                a.files = {CString("PDF"), FromOsPath(p.printer->outputFileName().toStdString())};
            else
                a.files = {FromQString(p.printer->printerName())};
        }
        break;
    }
    case UiPromptKind::MessageBox:
        a.result = ShowRealMessageBox(p, modal);
        break;
    }
    return a;
}
} // namespace

UiPromptHook SetUiPromptHook(UiPromptHook hook) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    UiPromptHook old = std::move(g_hook);
    g_hook = std::move(hook);
    return old;
}

UiAnswer RunUiPrompt(const UiPrompt& given) {
    const bool fileDialog = given.kind == UiPromptKind::OpenFile || given.kind == UiPromptKind::SaveFile;
    UiPrompt prompt = given;
    CWnd* ownerWnd = DialogOwnerFor(CWnd::FromHandle(prompt.owner));
    prompt.owner = ownerWnd ? ownerWnd->m_hWnd : nullptr;
    if (fileDialog && prompt.folder.IsEmpty())
        prompt.folder = StartFolder(prompt);
    UiPromptHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_hook;
    }
    UiAnswer a;
    if (hook) {
        a = hook(prompt);
        // The printer is set up from the answer as the real dialog sets it up from the user's choice.
        if (prompt.kind == UiPromptKind::Print && a.result == IDOK && prompt.printer &&
            !ChoosePrinter(prompt.printer, a.files.empty() ? "" : a.files[0].GetString(),
                           a.files.size() > 1 ? a.files[1].GetString() : nullptr))
            a.result = IDCANCEL;
    } else {
        ModalForOwner modal(CWnd::FromHandle(prompt.owner));
        a = ShowRealDialog(prompt, modal);
    }
    if (fileDialog && a.result == IDOK && !a.files.empty()) {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        g_lastFolder = PathFolder(a.files[0]);
    }
    return a;
}

CString SystemFormPaths(const char* text) {
    std::string out(text ? text : "");
    // Only a '\\' that is a character of its own: a double-byte character's trail byte stays.
    for (size_t i = 0; i < out.size();) {
        size_t len = size_t(GbkCharLen(out.data() + i, out.size() - i));
        if (len == 1 && out[i] == '\\')
            out[i] = '/';
        i += len;
    }
    return CString(std::move(out));
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) {
    UiPrompt p;
    p.kind = UiPromptKind::MessageBox;
    p.owner = owner;
    p.text = SystemFormPaths(text);
    const char* app = AfxGetAppName();
    p.caption = caption ? caption : (app && *app ? app : "错误");
    p.type = type;
    return RunUiPrompt(p).result;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    // The layer picks the owner: the window the user works in, else the thread's main window.
    return MessageBox(nullptr, text, nullptr, type);
}
