#pragma once
#include "interfaces/IArrange.h"
#include "platform/DialogTemplate.h"
#include "platform/Gdi.h"
#include "platform/ToolTip.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <memory>
#include <vector>

namespace zovother {

class CArrange;

// The tile dialog of IArrange modes 1 and 2: each item is a tile in the shown area (top) or the
// hidden area; dragging a tile onto another puts it before or after that tile, into the empty
// part of the other area appends it there. OK stores the arrangement when it changed.
class CArrangeTileDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 130, IDC_SHOWN_GROUP = 1001, IDC_HIDDEN_GROUP = 1002, IDC_DEFAULT = 1000 };
    // The most entries read or stored per id.
    static constexpr int kMaxEntries = 256;

    struct TileItem {
        DWORD id = 0;
        BOOL truncated = FALSE;
        CString caption;
        CRect rect;
    };

    CArrangeTileDlg(const CArrange& settings, BOOL recordMode, CWnd* parent);
    ~CArrangeTileDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    TileItem* AddTile(DWORD id, const char* caption, BOOL shown);
    TileItem* HitTest(CPoint pt, BOOL* inShown);
    TileItem* FindNear(CPoint pt, BOOL* inShown);
    void Layout();

    const std::vector<TileItem*>& Shown() const { return m_shown; }
    const std::vector<TileItem*>& Hidden() const { return m_hidden; }
    const std::vector<DisplayItemRecord>& Kept() const { return m_kept; }
    const CRect& ShownArea() const { return m_shownArea; }
    const CRect& HiddenArea() const { return m_hiddenArea; }

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnDestroy() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void OnDefault();
    void Clear(std::vector<TileItem*>& tiles);
    void LayoutArea(const CRect& area, std::vector<TileItem*>& tiles);
    void DrawTile(CDC& dc, const CRect& rect, const CString& caption, CBitmap* bitmap);
    std::vector<DisplayItemRecord> ShownRecords() const;
    static std::vector<TileListEntry> Entries(const std::vector<TileItem*>& tiles);

    int m_settingsId, m_listSettingsId;
    BOOL m_listPresent, m_recordMode;
    CString m_title, m_shownCaption, m_hiddenCaption;
    int m_tilesPerRow, m_tileWidth, m_tileHeight, m_spacingX, m_spacingY;
    CBitmap* m_bitmaps[4] = {}; // the caller's: normal, dragged place, drag image, hint
    CFont m_font;
    COLORREF m_background = RGB(250, 252, 254);
    std::vector<TileItem*> m_shown, m_hidden;
    std::vector<DisplayItemRecord> m_kept;
    CRect m_shownArea, m_hiddenArea, m_windowRect;
    TileItem* m_dragged = nullptr;
    BOOL m_dragFromShown = TRUE;
    CPoint m_start;
    CRect m_hintRect, m_dragRect;
    BOOL m_insertBefore = FALSE;
    CToolTipCtrl m_tips;
    CBaseGroupBox m_shownGroup, m_hiddenGroup;
    CBaseButton m_ok, m_cancel, m_default;
};

} // namespace zovother
