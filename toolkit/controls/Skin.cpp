/*
 * Loads skin pictures through a cache shared by the whole process and draws faces, backgrounds and
 * the default font from them. LoadSkinBitmap fills the caller's bitmap, and DrawFaceSlice then
 * cuts it up and hands the pieces to DrawBitmap. Drawing a missing picture does nothing, so a
 * caller that wants a face anyway uses DrawPlainFace. The drawing functions put the memory
 * context's old bitmap back before they return.
 */
#include "toolkit/controls/Skin.h"
#include "interfaces/IZovPic.h"
#include "platform/Path.h"

#include <QImage>
#include <filesystem>
#include <map>
#include <mutex>

namespace skin {
namespace {
CString skinFolder;
bool folderSet = false;

// Pictures as read, by file: the controls of a window read the same few (each of the launcher's
// fifteen buttons its face). A file whose time or size has changed is read again. Drawing into a
// bitmap made from one copies it first, so the kept picture stays as read.
struct ReadPicture {
    QImage image;
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
};
std::mutex picturesMutex;
std::map<std::string, ReadPicture> pictures;
} // namespace

// Null or an empty string clears folderSet, which brings back the default folder beside the
// program.
void SetSkinFolder(const char* folder) {
    skinFolder = PathWithSeparator(folder ? folder : "");
    folderSet = folder && *folder;
}

CString SkinFolder() {
    if (folderSet)
        return skinFolder;
    return PathFolder(GetProgramPath()) + "Skin\\";
}

BOOL LoadSkinBitmap(CBitmap& bitmap, const char* name) {
    bitmap.DeleteObject();
    const CString path = SkinFolder() + name;
    const std::string file = ToOsPath(path);
    std::error_code ec;
    // Time and size are taken before the file is read. If it changes in between, the kept entry
    // has the old values and the next call reads it again.
    const auto time = std::filesystem::last_write_time(file, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(file, ec);
    // Without a time or size there is nothing to compare, so the file is loaded directly and not
    // kept.
    if (ec)
        return bitmap.LoadBitmapFile(path);
    std::lock_guard<std::mutex> lock(picturesMutex);
    auto kept = pictures.find(file);
    if (kept != pictures.end() && kept->second.time == time && kept->second.size == size) {
        bitmap.SetImage(kept->second.image);
        return TRUE;
    }
    if (!bitmap.LoadBitmapFile(path))
        return FALSE;
    pictures[file] = ReadPicture{*bitmap.GetImage(), time, size};
    return TRUE;
}

CSize BitmapSize(const CBitmap* bitmap) {
    BITMAP bm{};
    if (!bitmap || !bitmap->GetSafeHandle() || !bitmap->GetBitmap(&bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

void DrawBitmap(CDC* dc, const CBitmap* bitmap, const RECT& src, const RECT& dst, COLORREF key) {
    if (!bitmap || !bitmap->GetSafeHandle())
        return;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap* old = mem.SelectObject(const_cast<CBitmap*>(bitmap));
    const int sw = src.right - src.left, sh = src.bottom - src.top;
    const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
    // RGB leaves the top byte 0, so 0xFFFFFFFF cannot be a real colour and serves as "no key".
    if (key != 0xFFFFFFFF)
        dc->TransparentBlt(dst.left, dst.top, dw, dh, &mem, src.left, src.top, sw, sh, key);
    else if (sw == dw && sh == dh)
        dc->BitBlt(dst.left, dst.top, dw, dh, &mem, src.left, src.top, SRCCOPY);
    else
        dc->StretchBlt(dst.left, dst.top, dw, dh, &mem, src.left, src.top, sw, sh, SRCCOPY);
    mem.SelectObject(old);
}

void DrawFaceSlice(CDC* dc, const CBitmap* strip, int slice, int sliceLength, const RECT& dst,
                   bool vertical) {
    CSize size = BitmapSize(strip);
    if (!size.cx || !size.cy)
        return;
    // Slice 2 of length 20 starts at 40: columns 40 to 42 and 57 to 59 keep their width, and
    // column 43 is stretched between them. On a target 50 wide the middle covers 44. At 6 or less
    // there is no middle, and the far end is drawn last, over any overlap.
    const int at = slice * sliceLength;
    const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
    if (!vertical) {
        const int h = size.cy;
        DrawBitmap(dc, strip, CRect(at, 0, at + 3, h), CRect(dst.left, dst.top, dst.left + 3, dst.top + dh));
        if (dw > 6)
            DrawBitmap(dc, strip, CRect(at + 3, 0, at + 4, h),
                       CRect(dst.left + 3, dst.top, dst.right - 3, dst.bottom));
        DrawBitmap(dc, strip, CRect(at + sliceLength - 3, 0, at + sliceLength, h),
                   CRect(dst.right - 3, dst.top, dst.right, dst.bottom));
    } else {
        const int w = size.cx;
        DrawBitmap(dc, strip, CRect(0, at, w, at + 3), CRect(dst.left, dst.top, dst.right, dst.top + 3));
        if (dh > 6)
            DrawBitmap(dc, strip, CRect(0, at + 3, w, at + 4),
                       CRect(dst.left, dst.top + 3, dst.right, dst.bottom - 3));
        DrawBitmap(dc, strip, CRect(0, at + sliceLength - 3, w, at + sliceLength),
                   CRect(dst.left, dst.bottom - 3, dst.right, dst.bottom));
    }
}

void DrawPlainFace(CDC* dc, const RECT& r, COLORREF top, COLORREF bottom, COLORREF frame) {
    const int h = r.bottom - r.top;
    for (int y = 0; y < h; ++y) {
        // Mixes one colour channel by row: from 100 to 200 over 11 rows, row 5 gets 150. The first
        // row is exactly top and the last exactly bottom; a single row takes top, which avoids
        // dividing by zero.
        auto mix = [&](int shift) {
            int a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
            return h > 1 ? a + (b - a) * y / (h - 1) : a;
        };
        dc->FillSolidRect(r.left, r.top + y, r.right - r.left, 1, RGB(mix(0), mix(8), mix(16)));
    }
    CBrush brush(frame);
    dc->FrameRect(&r, &brush);
}

CFont* DefaultFont() {
    // An object of the module, not a heap one: a module unloaded would leave it unreachable.
    static CFont font;
    // The static initialiser runs CreateFont once, on the first call. The negative height asks for
    // 12 pixels of character height, not cell height. Callers share the font and must not delete
    // it.
    static const bool made = font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    (void)made;
    return &font;
}

void PaintParentBackground(CWnd* control, CDC* dc, const RECT& r, UINT message) {
    // Colour and mode are set before the message is sent, so that what the parent's handler sets
    // in dc stays. The brush remains the parent's and is not deleted here.
    dc->SetTextColor(kText);
    dc->SetBkMode(TRANSPARENT);
    HBRUSH brush = nullptr;
    if (CWnd* parent = control->GetParent())
        brush =
            (HBRUSH)parent->SendMessage(message, (WPARAM)dc->GetSafeHdc(), (LPARAM)control->GetSafeHwnd());
    if (CBrush* b = brush ? CBrush::FromHandle(brush) : nullptr)
        dc->FillRect(&r, b);
    else
        dc->FillSolidRect(&r, kDialogBack);
}
void StretchPicture(CDC* dc, IZovPic* picture, const RECT& target) {
    int w = 0, h = 0;
    if (!picture || !picture->GetSize(dc, &w, &h) || w <= 0 || h <= 0)
        return;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(dc, w, h);
    CBitmap* old = mem.SelectObject(&canvas);
    const CRect whole(0, 0, w, h);
    picture->Draw(&mem, &whole);
    dc->SetStretchBltMode(HALFTONE);
    dc->StretchBlt(target.left, target.top, target.right - target.left, target.bottom - target.top, &mem, 0,
                   0, w, h, SRCCOPY);
    // canvas is declared after mem and so destroyed first; it must no longer be selected by then.
    mem.SelectObject(old);
}

} // namespace skin
