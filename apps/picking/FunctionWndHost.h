#pragma once
#include "interfaces/IFunctionWnd.h"
#include "platform/TreeCtrl.h"
#include <cstdint>
#include <map>

class IFilterWnd;

// One feature window the host created.
struct FunctionWndEntry {
    IFunctionWnd* iface = nullptr;
    int releaseOnClose = 1; // 0: leaving the window only hides it
    int refreshPending = 0; // the draw data changed while it was not current
};

// The component key a function id opens; false for ids without a component.
bool FunctionKey(FunctionId id, ComponentKey* out);

// The feature windows of one lottery setting: the function tree it fills, the windows it creates
// by key in the view, shows, hides, refreshes and releases.
class CFunctionWndHost {
public:
    enum : intptr_t { kShowBackground = -1 };
    CFunctionWndHost();
    virtual ~CFunctionWndHost();
    CFunctionWndHost(const CFunctionWndHost&) = delete;
    CFunctionWndHost& operator=(const CFunctionWndHost&) = delete;

    void SetParentWindow(HWND parent) { m_parentWindow = parent; }
    int BuildTree(CTreeCtrl* tree);
    // The feature window (as a handle value), 0 when nothing is to be done, kShowBackground when
    // the view is to show its background.
    intptr_t SelectFunction(FunctionId id, int subId);
    // id FUNC_ROOT closes all.
    void CloseFunction(FunctionId id);
    void RefreshAll();
    void ShowCurrent(int nCmdShow);
    BOOL PreTranslateMessage(MSG* msg);
    IFilterWnd* GetFilterWnd();

    FunctionId GetCurrentId() const { return m_currentId; }
    const std::map<FunctionId, FunctionWndEntry*>& Entries() const { return m_entries; }
    int GetRememberedIndex() const { return m_rememberedIndex; }

    // Position of an item in a pre-order walk below the root (the root's first child is 1); 0 for
    // the root or an item not found. And the other way round (0 when there are fewer items).
    static int PreOrderIndex(CTreeCtrl* tree, HTREEITEM item);
    static HTREEITEM ItemAtPreOrder(CTreeCtrl* tree, int index);

private:
    void BuildGeneral(CTreeCtrl* tree, HTREEITEM root);
    void BuildTools(CTreeCtrl* tree, HTREEITEM root, bool formula);
    void BuildSkipList(CTreeCtrl* tree, HTREEITEM root);
    void ReleaseEntry(FunctionWndEntry* entry);

    HTREEITEM m_restoredItem = nullptr;
    int m_rememberedIndex = 0;
    CTreeCtrl* m_tree = nullptr;
    HWND m_parentWindow = nullptr;
    FunctionId m_currentId = 0;
    std::map<FunctionId, FunctionWndEntry*> m_entries;
};
