/*
 * Shared plumbing for tool windows: it skins and places child controls by id, moves settings
 * records to and from the configuration store, and manages grids obtained from the host. Control
 * helpers look the window up on each call and do nothing when the id is absent, so callers may
 * name controls a template lacks. Store and host come from TriToolApp() and are tested for null
 * before use. A grid from MakeGrid should go back through ReleaseGrid.
 */
#include "tools/three/ToolDialog.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/three/TriToolApp.h"
#include <cstring>
#include <string>
#include <vector>

void CToolDialog::SkinButtons(std::initializer_list<UINT> ids) {
    for (UINT id : ids) {
        auto b = std::make_unique<CBaseButton>();
        // A wrapper that attached must live as long as its control, since messages are routed
        // through it, so m_skinned keeps it; one that failed to attach is destroyed at the end of
        // the pass.
        if (b->SubclassDlgItem(int(id), this))
            m_skinned.push_back(std::move(b));
    }
}

void CToolDialog::SkinChecks(std::initializer_list<UINT> ids) {
    for (UINT id : ids) {
        auto b = std::make_unique<CBaseCheckBox>();
        if (b->SubclassDlgItem(int(id), this))
            m_skinned.push_back(std::move(b));
    }
}

void CToolDialog::SkinRadios(std::initializer_list<UINT> ids) {
    for (UINT id : ids) {
        auto b = std::make_unique<CBaseRadioButton>();
        if (b->SubclassDlgItem(int(id), this))
            m_skinned.push_back(std::move(b));
    }
}

void CToolDialog::Place(UINT id, int x, int y, int cx, int cy) {
    CWnd* w = GetDlgItem(int(id));
    if (!w)
        return;
    const CSize size = ItemSize(id);
    // Zero is a real size here and a negative one keeps the current: Place(id, 10, 20, 80) sets
    // the width to 80 and keeps the height. FALSE suppresses repainting, so the caller has to
    // redraw after a layout.
    w->MoveWindow(x, y, cx >= 0 ? cx : size.cx, cy >= 0 ? cy : size.cy, FALSE);
}

CSize CToolDialog::ItemSize(UINT id) const {
    CWnd* w = GetDlgItem(int(id));
    if (!w)
        return CSize(0, 0);
    CRect r;
    // The rectangle is in screen coordinates, which does not matter as just its width and height
    // are used.
    w->GetWindowRect(&r);
    return CSize(r.Width(), r.Height());
}

void CToolDialog::Show(UINT id, bool show) {
    if (CWnd* w = GetDlgItem(int(id)))
        w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CToolDialog::Enable(UINT id, bool enable) {
    if (CWnd* w = GetDlgItem(int(id)))
        w->EnableWindow(enable);
}

void CToolDialog::SetChecked(UINT id, bool on) {
    CheckDlgButton(int(id), on ? 1 : 0);
}

void CToolDialog::CloseTool(UINT functionId) {
    // SendMessage returns after the parent has handled the message, so callers should not count on
    // this window still existing afterwards.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_FUNCWND_CLOSE, WPARAM(functionId), 0);
}

void CToolDialog::ReadSettings(int configId, void* record, int size) {
    IConfig* config = TriToolApp().config;
    if (!config)
        return;
    // Only a stored record of the full size replaces the defaults.
    std::vector<char> buffer(size_t(size) + 64);
    // A null buffer asks for the length alone. Longer records are refused as well as shorter ones.
    const int length = config->GetValue(configId, nullptr, 0);
    if (length != size)
        return;
    // Reading into the buffer first keeps the record untouched if this second read comes back
    // short.
    if (config->GetValue(configId, buffer.data(), int(buffer.size())) >= size)
        std::memcpy(record, buffer.data(), size_t(size));
}

void CToolDialog::WriteSettings(int configId, const void* record, int size) {
    if (IConfig* config = TriToolApp().config)
        config->SetValue(configId, size, record);
}

void CToolDialog::Tell(const char* text) {
    ::MessageBox(GetSafeHwnd(), text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

void CToolDialog::FillColumnsBox(CComboBox& box, int columns) {
    for (const char* item : {"0", "1", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"})
        box.AddString(item);
    CString text;
    text.Format("%d", columns);
    // Setting the text rather than a selection lets a count missing from the list, such as 12,
    // still show.
    box.SetWindowText(text);
}

IZovGridCtrl* CToolDialog::MakeGrid(UINT id) {
    CTriToolApp& app = TriToolApp();
    ComponentKey key = ZovGridCtrlKey();
    void* object = nullptr;
    if (!app.host || !app.host->CreateInstance(&key, &object) || !object)
        return nullptr;
    auto* grid = static_cast<IZovGridCtrl*>(object);
    // The grid starts with no area, so the caller must size it before it can be seen.
    CRect empty(0, 0, 0, 0);
    grid->Create(&empty, this, id, 0, 0, 1);
    return grid;
}

void CToolDialog::ReleaseGrid(IZovGridCtrl*& grid) {
    if (!grid)
        return;
    // The window goes first, while its object still exists. ReleaseInstance gets the address of a
    // local copy, so the caller's pointer is cleared separately, which makes a second call
    // harmless.
    grid->Destroy();
    void* object = grid;
    if (TriToolApp().host)
        TriToolApp().host->ReleaseInstance(&object);
    grid = nullptr;
}

void CToolDialog::RenumberSortedRows(IZovGridCtrl* grid, int col, int bottomRows) {
    // The range test must precede GetColumnData(col). A sort by the number column itself is left
    // alone, as renumbering would wipe out the order just chosen.
    if (!grid || col < 0 || col >= grid->GetColumnCount() || grid->GetColumnData(col) == 0)
        return;
    int numbers = -1;
    for (int c = 0; c < grid->GetColumnCount() && numbers < 0; ++c)
        if (grid->GetColumnData(c) == 0)
            numbers = c;
    if (numbers < 0)
        return;
    CWaitCursor wait;
    // With 12 rows and bottomRows 2, rows 0 to 9 receive 1 to 10 and the last two keep their text.
    for (int r = 0; r < grid->GetRowCount() - bottomRows; ++r)
        grid->SetCellText(r, numbers, std::to_string(r + 1).c_str());
    grid->Redraw();
}

void CToolDialog::TrackAtCursor(CBaseMenu& menu) {
    POINT pt;
    GetCursorPos(&pt);
    menu.MakeOwnerDraw();
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, this);
}
