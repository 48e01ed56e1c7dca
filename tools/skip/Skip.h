#pragma once
#include "interfaces/ISkip.h"

class CSkipFeatureWnd;

// The ISkip object: one feature window of the picking application, the skew search
// (FUNC_SKEW_SEARCH) or the skip list (FUNC_SKIP_LIST) switched between item kinds.
class CSkip final : public ISkip {
public:
    ~CSkip() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent, FunctionId id, int subId) override;
    int Show(int nCmdShow) override;
    void Reserved() override {}
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void Refresh() override;

    CSkipFeatureWnd* window = nullptr;
    HWND parent = nullptr;
    FunctionId functionId = 0;
    int subId = 0;
};
