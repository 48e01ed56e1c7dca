#pragma once
#include "interfaces/ITriTool.h"
#include "tools/three/ToolDialog.h"
#include <memory>

class CToolDialog;
class CWnd;

// Makes the (not yet created) window object of a function id; null for ids without a window.
using ToolWindowMaker = CToolDialog* (*)(CWnd* parent);
ToolWindowMaker FindToolWindow(FunctionId id);

// The ITriTool object: the tool window of the function id given to Initialize.
class CTriTool final : public ITriTool {
public:
    CTriTool() = default;
    ~CTriTool() override;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent, FunctionId id, int subId) override;
    int Show(int nCmdShow) override;
    void Reserved() override {}
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void Refresh() override;

    CToolDialog* Window() const { return m_window.get(); }
    FunctionId GetFunctionId() const { return m_id; }

private:
    HWND m_parent = nullptr;
    std::unique_ptr<CToolDialog> m_window;
    FunctionId m_id = 0;
};
