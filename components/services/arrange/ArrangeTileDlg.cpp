#include "components/services/arrange/ArrangeTileDlg.h"
#include "components/services/ServicesApp.h"
#include "components/services/arrange/Arrange.h"
#include "interfaces/IConfig.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include <algorithm>
#include <cstring>

namespace zovother {
namespace {
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// Rows of the two areas at the previous layout, shared by every tile dialog of the module.
int g_rowsShown = 0, g_rowsHidden = 0;

void Caption(char (&field)[32], const CString& text) {
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

CString CaptionOf(const char (&field)[32]) {
    return CString(field, int(strnlen(field, sizeof field)));
}

// Compared over the whole buffers of kMaxEntries, id then caption, as stored.
template <class T> bool Differ(const std::vector<T>& a, const std::vector<T>& b) {
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        T x{}, y{};
        if (i < a.size())
            x = a[i];
        if (i < b.size())
            y = b[i];
        if (x.id != y.id || std::memcmp(x.caption, y.caption, sizeof x.caption) != 0)
            return true;
    }
    return false;
}

template <class T> std::vector<T> ReadValue(int id, bool system) {
    std::vector<T> buffer(CArrangeTileDlg::kMaxEntries);
    IConfig* config = ServicesApp().config;
    const int size = int(buffer.size() * sizeof(T));
    const int length = !config  ? 0
                       : system ? config->GetSystemValue(id, buffer.data(), size)
                                : config->GetValue(id, buffer.data(), size);
    buffer.resize(size_t(std::clamp(length, 0, size)) / sizeof(T));
    return buffer;
}
} // namespace

const DialogTemplate& CArrangeTileDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "Dialog",
        0,
        0,
        320,
        200,
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {
            {IDC_SHOWN_GROUP, "Button", "", 5, 5, 100, 50, BS_GROUPBOX, 0, WS_VISIBLE},
            {IDC_HIDDEN_GROUP, "Button", "", 5, 60, 100, 50, BS_GROUPBOX, 0, WS_VISIBLE},
            {IDC_DEFAULT, "Button", "默认", 7, 180, 50, 14, kButton},
            {IDOK, "Button", "确定", 200, 180, 50, 14, kButton | BS_DEFPUSHBUTTON},
            {IDCANCEL, "Button", "取消", 260, 180, 50, 14, kButton},
        }};
    return tpl;
}

CArrangeTileDlg::CArrangeTileDlg(const CArrange& s, BOOL recordMode, CWnd* parent)
    : CBaseDialog(Template(), parent), m_settingsId(s.settingsId), m_listSettingsId(s.listSettingsId),
      m_listPresent(s.listPresent), m_recordMode(recordMode), m_title(s.title),
      m_shownCaption(s.shownCaption), m_hiddenCaption(s.hiddenCaption),
      m_tilesPerRow(std::max(1, s.tilesPerRow)), m_tileWidth(s.tileWidth), m_tileHeight(s.tileHeight),
      m_spacingX(s.spacingX), m_spacingY(s.spacingY) {
    for (int i = 0; i < 4; ++i)
        m_bitmaps[i] = s.bitmaps[i] ? CBitmap::FromHandle(s.bitmaps[i]) : nullptr;
    m_font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
}

CArrangeTileDlg::~CArrangeTileDlg() {
    Clear(m_shown);
    Clear(m_hidden);
}

void CArrangeTileDlg::Clear(std::vector<TileItem*>& tiles) {
    for (TileItem* t : tiles)
        delete t;
    tiles.clear();
}

BOOL CArrangeTileDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetTitle(m_title);
    m_shownGroup.SubclassDlgItem(IDC_SHOWN_GROUP, this);
    m_hiddenGroup.SubclassDlgItem(IDC_HIDDEN_GROUP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    m_shownGroup.SetWindowText(m_shownCaption);
    m_hiddenGroup.SetWindowText(m_hiddenCaption);
    m_tips.Create(this, TTS_BALLOON);
    m_tips.Activate(TRUE);
    m_tips.SetMaxTipWidth(400);
    m_tips.SetDelayTime(TTDT_INITIAL, 200);
    if (m_settingsId) {
        if (m_recordMode) {
            for (const DisplayItemRecord& r : ReadValue<DisplayItemRecord>(m_settingsId, false)) {
                if (r.state == DISPLAY_ITEM_SHOWN)
                    AddTile(r.id, CaptionOf(r.caption), TRUE);
                else
                    m_kept.push_back(r);
            }
        } else {
            for (const TileListEntry& e : ReadValue<TileListEntry>(m_settingsId, false))
                AddTile(e.id, CaptionOf(e.caption), TRUE);
        }
    }
    if (m_listPresent && m_listSettingsId)
        for (const TileListEntry& e : ReadValue<TileListEntry>(m_listSettingsId, false))
            AddTile(e.id, CaptionOf(e.caption), FALSE);
    Layout();
    return TRUE;
}

BOOL CArrangeTileDlg::PreTranslateMessage(MSG* msg) {
    m_tips.RelayEvent(msg);
    return CBaseDialog::PreTranslateMessage(msg);
}

CArrangeTileDlg::TileItem* CArrangeTileDlg::AddTile(DWORD id, const char* caption, BOOL shown) {
    auto* tile = new TileItem;
    tile->id = id;
    tile->caption = caption ? caption : "";
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    tile->truncated = dc.GetTextExtent(tile->caption).cx > m_tileWidth;
    dc.SelectObject(old);
    (shown ? m_shown : m_hidden).push_back(tile);
    return tile;
}

CArrangeTileDlg::TileItem* CArrangeTileDlg::HitTest(CPoint pt, BOOL* inShown) {
    *inShown = m_shownArea.PtInRect(pt);
    for (TileItem* t : *inShown ? m_shown : m_hidden)
        if (t->rect.PtInRect(pt))
            return t;
    return nullptr;
}

CArrangeTileDlg::TileItem* CArrangeTileDlg::FindNear(CPoint pt, BOOL* inShown) {
    const int hx = (m_spacingX + 1) / 2, hy = (m_spacingY + 1) / 2;
    const CPoint moves[5] = {{0, 0}, {hx, 0}, {0, hy}, {-hx, 0}, {0, -hy}};
    for (const CPoint& m : moves)
        if (TileItem* t = HitTest(CPoint(pt.x + m.x, pt.y + m.y), inShown))
            return t;
    return nullptr;
}

void CArrangeTileDlg::LayoutArea(const CRect& area, std::vector<TileItem*>& tiles) {
    for (size_t k = 0; k < tiles.size(); ++k) {
        TileItem* t = tiles[k];
        const int col = int(k) % m_tilesPerRow, row = int(k) / m_tilesPerRow;
        t->rect = CRect(area.left + m_spacingX, area.top + m_spacingY, area.left + m_spacingX + m_tileWidth,
                        area.top + m_spacingY + m_tileHeight);
        t->rect.OffsetRect(col * (m_tileWidth + m_spacingX), row * (m_tileHeight + m_spacingY));
        if (t->truncated && m_tips.m_hWnd) {
            m_tips.DelTool(this, UINT_PTR(t));
            m_tips.AddTool(this, t->caption, &t->rect, UINT_PTR(t));
        }
    }
}

void CArrangeTileDlg::Layout() {
    const int rowsShown = std::max(1, (int(m_shown.size()) + m_tilesPerRow - 1) / m_tilesPerRow);
    const int rowsHidden = std::max(1, (int(m_hidden.size()) + m_tilesPerRow - 1) / m_tilesPerRow);
    const int width = m_spacingX + m_tilesPerRow * (m_spacingX + m_tileWidth);
    m_shownArea = CRect(0, 0, width, m_spacingY + rowsShown * (m_tileHeight + m_spacingY));
    m_shownArea.OffsetRect(18, 26);
    if (m_listPresent) {
        m_hiddenArea = CRect(0, 0, width, m_spacingY + rowsHidden * (m_tileHeight + m_spacingY));
        m_hiddenArea.OffsetRect(18, m_shownArea.bottom + 36);
    } else {
        m_hiddenArea.SetRectEmpty();
    }
    m_windowRect.UnionRect(&m_shownArea, &m_hiddenArea);
    m_windowRect.left -= 23;
    m_windowRect.top -= GetSystemMetrics(SM_CYCAPTION) + 31;
    m_windowRect.right += 23;
    m_windowRect.bottom += 61;
    LayoutArea(m_shownArea, m_shown);
    LayoutArea(m_hiddenArea, m_hidden);
    SetWindowPos(nullptr, 0, 0, m_windowRect.Width(), m_windowRect.Height(), SWP_NOMOVE | SWP_NOZORDER);

    CRect g = m_shownArea;
    g.InflateRect(8, 16, 8, 8);
    m_shownGroup.MoveWindow(&g);
    m_shownGroup.ShowWindow(SW_SHOW);
    g = m_hiddenArea;
    g.InflateRect(8, 16, 8, 8);
    m_hiddenGroup.MoveWindow(&g);
    m_hiddenGroup.ShowWindow(m_listPresent ? SW_SHOW : SW_HIDE);

    CRect client, ok;
    GetClientRect(&client);
    m_ok.GetWindowRect(&ok);
    const int w = ok.Width();
    m_default.MoveWindow(10, client.bottom - 30, 75, 21);
    m_ok.MoveWindow(client.right - 2 * w - 15, client.bottom - 30, 75, 21);
    m_cancel.MoveWindow(client.right - w - 10, client.bottom - 30, 75, 21);

    if ((rowsShown == g_rowsShown && rowsHidden == g_rowsHidden) || !g_rowsShown || !g_rowsHidden) {
        CRect both;
        both.UnionRect(&m_shownArea, &m_hiddenArea);
        InvalidateRect(&both, FALSE);
    } else {
        Invalidate(FALSE);
    }
    g_rowsShown = rowsShown;
    g_rowsHidden = rowsHidden;
}

void CArrangeTileDlg::DrawTile(CDC& dc, const CRect& rect, const CString& caption, CBitmap* bitmap) {
    if (bitmap) {
        CDC src;
        src.CreateCompatibleDC(&dc);
        CBitmap* old = src.SelectObject(bitmap);
        dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &src, 0, 0, SRCCOPY);
        src.SelectObject(old);
    }
    CRect r = rect;
    dc.DrawText(caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CArrangeTileDlg::OnPaint() {
    CPaintDC paint(this);
    CRect client, clip;
    GetClientRect(&client);
    paint.GetClipBox(&clip);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    CBitmap* oldBitmap = mem.SelectObject(&canvas);
    mem.FillSolidRect(&clip, m_background);
    CFont* oldFont = mem.SelectObject(&m_font);
    mem.SetBkMode(TRANSPARENT);
    for (const std::vector<TileItem*>* list : {&m_shown, &m_hidden})
        for (TileItem* t : *list) {
            CRect meet;
            if (meet.IntersectRect(&t->rect, &clip))
                DrawTile(mem, t->rect, t->caption, m_bitmaps[t == m_dragged ? 1 : 0]);
        }
    if (!m_hintRect.IsRectEmpty() && m_bitmaps[3]) {
        CDC src;
        src.CreateCompatibleDC(&mem);
        CBitmap* old = src.SelectObject(m_bitmaps[3]);
        mem.BitBlt(m_hintRect.left, m_hintRect.top, m_hintRect.Width(), m_hintRect.Height(), &src, 0, 0,
                   SRCCOPY);
        src.SelectObject(old);
    }
    if (!m_dragRect.IsRectEmpty() && m_dragged)
        DrawTile(mem, m_dragRect, m_dragged->caption, m_bitmaps[2]);
    CRect both;
    both.UnionRect(&m_shownArea, &m_hiddenArea);
    paint.BitBlt(both.left, both.top, both.Width(), both.Height(), &mem, both.left, both.top, SRCCOPY);
    mem.SelectObject(oldFont);
    mem.SelectObject(oldBitmap);
}

void CArrangeTileDlg::OnLButtonDown(UINT flags, CPoint point) {
    CBaseDialog::OnLButtonDown(flags, point);
    BOOL inShown = FALSE;
    if (TileItem* t = HitTest(point, &inShown)) {
        SetCapture();
        m_start = point;
        m_dragged = t;
        m_dragFromShown = inShown;
        InvalidateRect(&t->rect, FALSE);
    }
}

void CArrangeTileDlg::OnMouseMove(UINT flags, CPoint point) {
    if (GetCapture() != this) {
        CBaseDialog::OnMouseMove(flags, point);
        return;
    }
    const int hx = (m_spacingX + 1) / 2, hy = (m_spacingY + 1) / 2;
    BOOL inShown = FALSE;
    if (TileItem* t = FindNear(point, &inShown)) {
        const CRect& r = t->rect;
        const int middle = r.right - (r.right - r.left) / 2;
        CSize hint(0, 0);
        BITMAP bm{};
        if (m_bitmaps[3] && m_bitmaps[3]->GetBitmap(&bm))
            hint = CSize(bm.bmWidth, bm.bmHeight);
        const int fx = (m_spacingX - hint.cx) / 2, fy = (m_tileHeight + 2 * m_spacingY - hint.cy) / 2;
        const CRect left(r.left - hx, r.top - hy, middle, r.bottom + hy);
        const CRect right(middle, r.top - hy, r.right + hx, r.bottom + hy);
        CRect old = m_hintRect;
        if (left.PtInRect(point)) {
            m_hintRect = CRect(r.left - m_spacingX + fx, r.top - m_spacingY + fy, r.left - fx,
                               r.bottom + m_spacingY - fy);
            m_insertBefore = TRUE;
        } else if (right.PtInRect(point)) {
            m_hintRect = CRect(r.right + fx, r.top - m_spacingY + fy, r.right + m_spacingX - fx,
                               r.bottom + m_spacingY - fy);
            m_insertBefore = FALSE;
        }
        InvalidateRect(&old, FALSE);
        InvalidateRect(&m_hintRect, FALSE);
    } else if (!m_hintRect.IsRectEmpty()) {
        InvalidateRect(&m_hintRect, FALSE);
        m_hintRect.SetRectEmpty();
    }
    if (m_dragged) {
        CRect moved = m_dragged->rect;
        moved.OffsetRect(point.x - m_start.x, point.y - m_start.y);
        if (moved != m_dragRect) {
            InvalidateRect(&m_dragRect, FALSE);
            InvalidateRect(&moved, FALSE);
            m_dragRect = moved;
        }
    }
    m_shownGroup.Invalidate();
    m_hiddenGroup.Invalidate();
}

void CArrangeTileDlg::OnLButtonUp(UINT flags, CPoint point) {
    ReleaseCapture();
    if (m_dragged) {
        BOOL inShown = FALSE;
        TileItem* target = FindNear(point, &inShown);
        std::vector<TileItem*>& from = m_dragFromShown ? m_shown : m_hidden;
        auto take = [&] { from.erase(std::find(from.begin(), from.end(), m_dragged)); };
        if (target && target != m_dragged) {
            take();
            std::vector<TileItem*>& to = inShown ? m_shown : m_hidden;
            auto at = std::find(to.begin(), to.end(), target);
            to.insert(m_insertBefore ? at : at + 1, m_dragged);
        } else if (!target && m_dragFromShown && m_hiddenArea.PtInRect(point)) {
            take();
            m_hidden.push_back(m_dragged);
        } else if (!target && !m_dragFromShown && m_shownArea.PtInRect(point)) {
            take();
            m_shown.push_back(m_dragged);
        }
    }
    m_dragged = nullptr;
    m_start = CPoint(0, 0);
    m_dragFromShown = TRUE;
    m_hintRect.SetRectEmpty();
    m_dragRect.SetRectEmpty();
    Layout();
    CBaseDialog::OnLButtonUp(flags, point);
}

std::vector<DisplayItemRecord> CArrangeTileDlg::ShownRecords() const {
    std::vector<DisplayItemRecord> records;
    for (const TileItem* t : m_shown) {
        DisplayItemRecord r{};
        r.id = t->id;
        Caption(r.caption, t->caption);
        r.state = DISPLAY_ITEM_SHOWN;
        records.push_back(r);
    }
    return records;
}

std::vector<TileListEntry> CArrangeTileDlg::Entries(const std::vector<TileItem*>& tiles) {
    std::vector<TileListEntry> entries;
    for (const TileItem* t : tiles) {
        TileListEntry e{};
        e.id = t->id;
        Caption(e.caption, t->caption);
        entries.push_back(e);
    }
    return entries;
}

void CArrangeTileDlg::OnDefault() {
    bool replaced = false;
    if (m_settingsId) {
        if (m_recordMode) {
            m_kept.clear();
            const auto defaults = ReadValue<DisplayItemRecord>(m_settingsId, true);
            if (Differ(ShownRecords(), defaults)) {
                Clear(m_shown);
                for (const DisplayItemRecord& r : defaults) {
                    if (r.state == DISPLAY_ITEM_SHOWN)
                        AddTile(r.id, CaptionOf(r.caption), TRUE);
                    else
                        m_kept.push_back(r);
                }
                replaced = true;
            }
        } else {
            const auto defaults = ReadValue<TileListEntry>(m_settingsId, true);
            if (Differ(Entries(m_shown), defaults)) {
                Clear(m_shown);
                for (const TileListEntry& e : defaults)
                    AddTile(e.id, CaptionOf(e.caption), TRUE);
                replaced = true;
            }
        }
    }
    if (m_listPresent && m_listSettingsId) {
        const auto defaults = ReadValue<TileListEntry>(m_listSettingsId, true);
        if (Differ(Entries(m_hidden), defaults)) {
            Clear(m_hidden);
            for (const TileListEntry& e : defaults)
                AddTile(e.id, CaptionOf(e.caption), FALSE);
            replaced = true;
        }
    }
    if (replaced)
        Layout();
}

void CArrangeTileDlg::OnOK() {
    IConfig* config = ServicesApp().config;
    bool stored = false;
    if (m_settingsId && config) {
        if (m_recordMode) {
            std::vector<DisplayItemRecord> value = ShownRecords();
            value.insert(value.end(), m_kept.begin(), m_kept.end());
            if (value.size() > size_t(kMaxEntries))
                value.resize(kMaxEntries);
            if (Differ(value, ReadValue<DisplayItemRecord>(m_settingsId, false))) {
                config->SetValue(m_settingsId, int(value.size() * sizeof(DisplayItemRecord)), value.data());
                stored = true;
            }
        } else {
            std::vector<TileListEntry> value = Entries(m_shown);
            if (value.size() > size_t(kMaxEntries))
                value.resize(kMaxEntries);
            if (Differ(value, ReadValue<TileListEntry>(m_settingsId, false))) {
                config->SetValue(m_settingsId, int(value.size() * sizeof(TileListEntry)), value.data());
                stored = true;
            }
        }
    }
    if (m_listPresent && m_listSettingsId && config) {
        std::vector<TileListEntry> value = Entries(m_hidden);
        if (value.size() > size_t(kMaxEntries))
            value.resize(kMaxEntries);
        if (Differ(value, ReadValue<TileListEntry>(m_listSettingsId, false))) {
            config->SetValue(m_listSettingsId, int(value.size() * sizeof(TileListEntry)), value.data());
            EndDialog(IDOK);
            return;
        }
    }
    EndDialog(stored ? IDOK : IDCANCEL);
}

BOOL CArrangeTileDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DEFAULT) {
        OnDefault();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CArrangeTileDlg::OnDestroy() {
    Clear(m_shown);
    Clear(m_hidden);
    for (CBitmap*& b : m_bitmaps)
        b = nullptr;
    CBaseDialog::OnDestroy();
}

} // namespace zovother
