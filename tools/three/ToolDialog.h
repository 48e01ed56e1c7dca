#pragma once
#include "platform/Controls.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseRadioButton.h"
class IZovGridCtrl;
class CBaseMenu;
#include <initializer_list>
#include <memory>
#include <vector>

// A tool window of the module: a modeless child of the picking view made by the tool object.
class CToolDialog : public CBaseChildDialog {
public:
    CToolDialog(const DialogTemplate& tpl, CWnd* parent) : CBaseChildDialog(tpl, parent), m_tpl(&tpl) {}
    BOOL CreateTool(CWnd* parent) { return CreateIndirect(m_tpl, parent); }
    // The draw data changed (the prize-check container passes it to its pages).
    virtual void Refresh() {}

protected:
    // Skinned faces for the template's plain buttons, check boxes and radio buttons.
    void SkinButtons(std::initializer_list<UINT> ids);
    void SkinChecks(std::initializer_list<UINT> ids);
    void SkinRadios(std::initializer_list<UINT> ids);
    // Moves a control to (x, y), keeping its size where cx or cy is below 0.
    void Place(UINT id, int x, int y, int cx = -1, int cy = -1);
    CSize ItemSize(UINT id) const;
    void Show(UINT id, bool show);
    void Enable(UINT id, bool enable);
    bool Checked(UINT id) const { return IsDlgButtonChecked(int(id)) != 0; }
    void SetChecked(UINT id, bool on);
    // Sends WM_FUNCWND_CLOSE with the window's function id to the picking view.
    void CloseTool(UINT functionId);
    // A window settings record of the configuration store, read whole or left as it is.
    void ReadSettings(int configId, void* record, int size);
    void WriteSettings(int configId, const void* record, int size);
    void Tell(const char* text);
    // Shows menu in the toolkit's look at the mouse; its command comes back as WM_COMMAND.
    void TrackAtCursor(CBaseMenu& menu);
    // A grid component of the host as a child with the control id (null without a host or grid),
    // and its destruction and release.
    IZovGridCtrl* MakeGrid(UINT id);
    static void ReleaseGrid(IZovGridCtrl*& grid);
    // After the grid sorted itself by a caption click on column col: unless col is the row-number
    // column (data 0), that column is written 1, 2, ... again down all rows but the bottom ones,
    // so what is exported or copied counts as shown.
    static void RenumberSortedRows(IZovGridCtrl* grid, int col, int bottomRows);
    // The display-columns box: "0", "1", "5" to "50" in fives, and the stored count as its text.
    static void FillColumnsBox(CComboBox& box, int columns);

private:
    const DialogTemplate* m_tpl;
    std::vector<std::unique_ptr<CWnd>> m_skinned;
};
