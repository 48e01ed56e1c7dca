/*
 * Moves text between the program's GBK strings and the Qt clipboard through Win32-style memory and
 * clipboard calls. Memory blocks are byte vectors in the handle table, so a call finds its block
 * by handle first. Emptying, setting and getting data fail while g_open is false, so they belong
 * between OpenClipboard and CloseClipboard. SetClipboardText and GetClipboardText run that whole
 * sequence for their callers.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <cstring>
#include <mutex>
#include "platform/Clipboard.h"
#include "platform/Gbk.h"
#include "platform/Handle.h"

namespace {
class GlobalBlock : public KernelObject {
public:
    // The bytes start as zeros, so whatever a caller leaves unwritten at the end reads as NUL.
    explicit GlobalBlock(size_t n) : bytes(n, 0) {}
    std::vector<char> bytes;
    int locks = 0;
};

std::mutex g_clipMutex;
bool g_open = false;
HGLOBAL g_given = nullptr;  // the block GetClipboardData handed out, freed when the clipboard changes
} // namespace

HGLOBAL GlobalAlloc(UINT, size_t bytes) { return RegisterHandle(std::make_shared<GlobalBlock>(bytes)); }

LPVOID GlobalLock(HGLOBAL mem) {
    auto b = LookupHandleAs<GlobalBlock>(mem);
    if (!b)
        return nullptr;
    ++b->locks;
    return b->bytes.empty() ? nullptr : b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL mem) {
    auto b = LookupHandleAs<GlobalBlock>(mem);
    if (!b || b->locks == 0)
        return FALSE;
    // With two locks held, the first unlock answers TRUE and the second FALSE; FALSE here means
    // that no lock is left.
    return --b->locks > 0;
}

size_t GlobalSize(HGLOBAL mem) {
    auto b = LookupHandleAs<GlobalBlock>(mem);
    return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    if (!LookupHandleAs<GlobalBlock>(mem))
        return mem;
    CloseHandle(mem);
    return nullptr;
}

BOOL OpenClipboard(HWND) {
    std::lock_guard<std::mutex> lock(g_clipMutex);
    if (g_open)
        return FALSE;
    g_open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    std::lock_guard<std::mutex> lock(g_clipMutex);
    if (!g_open)
        return FALSE;
    g_open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!g_open)
        return FALSE;
    QGuiApplication::clipboard()->clear();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    auto b = LookupHandleAs<GlobalBlock>(data);
    if (!g_open || !b || (format != CF_TEXT && format != CF_UNICODETEXT))
        return nullptr;
    // Text up to its first NUL (the block may be larger than the text).
    const char* p = b->bytes.data();
    size_t n = strnlen(p, b->bytes.size());
    QString text = format == CF_TEXT ? GbkToQString(std::string_view(p, n))
                                     : QString::fromUtf16(reinterpret_cast<const char16_t*>(p), (qsizetype)(b->bytes.size() / 2)).section(QChar(0), 0, 0);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QGuiApplication::clipboard()->setText(text);
    // The QString holds its own copy by now, so the block can go. The returned handle only signals
    // success and must not be locked again.
    GlobalFree(data);
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!g_open || format != CF_TEXT)
        return nullptr;
    QString text = QGuiApplication::clipboard()->text();
    if (text.isNull())
        return nullptr;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    std::string gbk = QStringToGbk(text);
    // The last block handed out dies on the next read that gets here, so its text must be copied
    // before then.
    if (g_given)
        GlobalFree(g_given);
    // The extra byte stays zero and ends the string.
    g_given = GlobalAlloc(GMEM_MOVEABLE, gbk.size() + 1);
    memcpy(LookupHandleAs<GlobalBlock>(g_given)->bytes.data(), gbk.data(), gbk.size());
    return g_given;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    return (format == CF_TEXT || format == CF_UNICODETEXT) && !QGuiApplication::clipboard()->text().isEmpty();
}

BOOL SetClipboardText(HWND owner, LPCTSTR text) {
    if (!OpenClipboard(owner))
        return FALSE;
    EmptyClipboard();
    size_t n = text ? strlen(text) : 0;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, n + 1);
    // Copying n + 1 bytes takes the NUL along; a null text becomes a block of one NUL.
    memcpy(GlobalLock(mem), text ? text : "", n + 1);
    GlobalUnlock(mem);
    BOOL ok = SetClipboardData(CF_TEXT, mem) != nullptr;
    CloseClipboard();
    return ok;
}

BOOL GetClipboardText(HWND owner, CString& text) {
    text.Empty();
    if (!OpenClipboard(owner))
        return FALSE;
    HANDLE mem = GetClipboardData(CF_TEXT);
    if (mem) {
        text = (const char*)GlobalLock(mem);
        GlobalUnlock(mem);
    }
    CloseClipboard();
    return mem != nullptr;
}
