/*
 * Opens web and mail addresses through the desktop and starts programs directly, returning the
 * outcome as a small integer cast to a handle. ShellExecute tests the target for an address scheme
 * first; what is left is converted to an OS path, checked on disk and started detached with
 * arguments cut by SplitParameters.
 */
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "platform/Shell.h"

namespace {
// A quote sets any, so a quoted empty argument survives: -f "a b" "" gives three entries, the last
// one empty. Quotes may open inside a word, and an unclosed one runs to the end.
QStringList SplitParameters(const QString& text) {
    QStringList out;
    QString cur;
    bool quoted = false, any = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any || !cur.isEmpty())
                out << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !cur.isEmpty())
        out << cur;
    return out;
}

HINSTANCE Code(int c) { return reinterpret_cast<HINSTANCE>((intptr_t)c); }
} // namespace

HINSTANCE ShellExecute(HWND, LPCTSTR operation, LPCTSTR file, LPCTSTR parameters, LPCTSTR directory, int) {
    if (!file || !*file)
        return Code(SE_ERR_FNF);
    if (operation && *operation && CString(operation).CompareNoCase("open") != 0)
        return Code(SE_ERR_NOASSOC);
    QString target = GbkToQString(file).trimmed();
    QUrl url(target);
    QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        if (!url.isValid())
            return Code(SE_ERR_FNF);
        return QDesktopServices::openUrl(url) ? Code(42) : Code(SE_ERR_NOASSOC);
    }
    // A program: an absolute path to an executable file, nothing else.
    QString program = QString::fromStdString(ToOsPath(file));
    QFileInfo info(program);
    // A relative path gets the access error without any search for it; an absolute one that is
    // missing or a folder counts as not found.
    if (!info.isAbsolute() || !info.isFile())
        return Code(info.isAbsolute() ? SE_ERR_FNF : SE_ERR_ACCESSDENIED);
    if (!info.isExecutable())
        return Code(SE_ERR_ACCESSDENIED);
    QStringList args = parameters ? SplitParameters(GbkToQString(parameters)) : QStringList();
    // Without a directory the program starts in its own folder, not in the caller's current one.
    QString dir = directory && *directory ? QString::fromStdString(ToOsPath(directory)) : info.absolutePath();
    return QProcess::startDetached(program, args, dir) ? Code(42) : Code(SE_ERR_FNF);
}

CString FindProgramOnPath(LPCTSTR name) {
    QString found = QStandardPaths::findExecutable(GbkToQString(name ? name : ""));
    return found.isEmpty() ? CString() : FromOsPath(found.toStdString());
}
