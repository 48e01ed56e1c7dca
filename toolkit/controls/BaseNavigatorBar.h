#pragma once
#include "platform/Frame.h"
#include "platform/ImageList.h"
#include "platform/ToolTip.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseTreeCtrl.h"
#include <functional>

// The dialog bar left in the picking and chart frames: the tree above, the command-settings list
// below, and the toggle between them that shows or hides the list.
class CNavigatorBar : public CDialogBar {
public:
    enum { kDefaultWidth = 178, kToggleHeight = 20 };
    // The frame's template and control ids.
    struct Ids {
        UINT templateId = 6037;
        UINT tree = 6001;
        UINT list = 6002;
        UINT toggle = 6003;
        UINT cursor = 6014; // hand cursor over the toggle
        int createWidth = kDefaultWidth;
    };
    CNavigatorBar();
    explicit CNavigatorBar(const Ids& ids);
    const Ids& GetIds() const { return m_ids; }
    ~CNavigatorBar() override;

    BOOL Create(CWnd* parent);
    void SetListHeight(int height);
    int GetListHeight() const { return m_listHeight; }
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CBaseTreeCtrl& Tree() { return m_tree; }
    CBaseListCtrl& List() { return m_list; }
    CBaseCheckBox& Toggle() { return m_toggle; }
    int navWidth = kDefaultWidth;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void SetUp();
    void ApplyToggle();

    Ids m_ids;
    CBaseTreeCtrl m_tree;
    CBaseListCtrl m_list;
    CBaseCheckBox m_toggle;
    CToolTipCtrl m_tips;
    CImageList m_images;
    CBitmap m_toggleBitmap, m_toggleFace;
    HCURSOR m_cursor = nullptr;
    int m_listHeight = 100;
    CSize m_barSize;
    bool m_setUp = false;
};

// Pictures the module draws itself in place of its icon resources: 16 x 16 images of a tree
// group, a leaf and a selected leaf.
void FillTreeImages(CImageList& images);
// Adds one 16 x 16 picture to images, drawn by draw on magenta (the transparent colour).
void AddDrawnPicture(CImageList& images, const std::function<void(CDC&)>& draw);
