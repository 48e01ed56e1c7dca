#include <QApplication>
#include <QColorDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <mutex>
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/WinThread.h"

namespace {
std::mutex g_hookMutex;
UiPromptHook g_hook;
CString g_lastFolder;  // folder of the last file chosen in a file dialog (under g_hookMutex)

// Qt's own texts (file dialogs, standard buttons) in Chinese, in every program of the suite.
void LoadQtTranslation() {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}
Q_COREAPP_STARTUP_FUNCTION(LoadQtTranslation)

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

int ShowRealMessageBox(const UiPrompt& p) {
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
    box.exec();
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

UiAnswer ShowRealDialog(const UiPrompt& p) {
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
        if (dlg.exec() == QDialog::Accepted) {
            a.result = IDOK;
            for (const QString& f : dlg.selectedFiles())
                a.files.push_back(toSystem(f));
        }
        break;
    }
    case UiPromptKind::Folder: {
        QString d = QFileDialog::getExistingDirectory(owner, ToQString(p.text),
                                                      QString::fromStdString(ToOsPath(p.fileName)));
        if (!d.isEmpty()) {
            a.result = IDOK;
            a.files.push_back(toSystem(d));
        }
        break;
    }
    case UiPromptKind::Colour: {
        QColor c = QColorDialog::getColor(QColor(GetRValue(p.colour), GetGValue(p.colour), GetBValue(p.colour)), owner);
        if (c.isValid()) {
            a.result = IDOK;
            a.colour = RGB(c.red(), c.green(), c.blue());
        }
        break;
    }
    case UiPromptKind::Print:
        a.result = IDCANCEL;  // printing dialogs are shown by the print job itself
        break;
    case UiPromptKind::MessageBox:
        a.result = ShowRealMessageBox(p);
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
    } else {
        // The owner is disabled while the prompt is up, as for any modal dialog.
        CWnd* owner = CWnd::FromHandle(prompt.owner);
        CWnd* top = owner ? owner->GetTopLevelParent() : nullptr;
        BOOL wasDisabled = top ? top->EnableWindow(FALSE) : TRUE;
        a = ShowRealDialog(prompt);
        if (top && !wasDisabled && top->IsWindow())
            top->EnableWindow(TRUE);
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
    CWnd* main = AfxGetMainWnd();
    return MessageBox(main ? main->m_hWnd : nullptr, text, nullptr, type);
}
