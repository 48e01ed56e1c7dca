#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <mutex>
#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/WinThread.h"

namespace {
std::mutex g_hookMutex;
UiPromptHook g_hook;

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

// "name|pattern|name|pattern||" as Qt filters "name (pattern)".
QStringList QtFilters(const CString& filter) {
    QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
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
        QString d = QFileDialog::getExistingDirectory(owner, ToQString(p.text));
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

UiAnswer RunUiPrompt(const UiPrompt& prompt) {
    UiPromptHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        return hook(prompt);
    // The owner is disabled while the prompt is up, as for any modal dialog.
    CWnd* owner = CWnd::FromHandle(prompt.owner);
    CWnd* top = owner ? owner->GetTopLevelParent() : nullptr;
    BOOL wasDisabled = top ? top->EnableWindow(FALSE) : TRUE;
    UiAnswer a = ShowRealDialog(prompt);
    if (top && !wasDisabled && top->IsWindow())
        top->EnableWindow(TRUE);
    return a;
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) {
    UiPrompt p;
    p.kind = UiPromptKind::MessageBox;
    p.owner = owner;
    p.text = text ? text : "";
    const char* app = AfxGetAppName();
    p.caption = caption ? caption : (app && *app ? app : "错误");
    p.type = type;
    return RunUiPrompt(p).result;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    CWnd* main = AfxGetMainWnd();
    return MessageBox(main ? main->m_hWnd : nullptr, text, nullptr, type);
}
