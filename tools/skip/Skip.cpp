#include "tools/skip/Skip.h"
#include "platform/Message.h"
#include "platform/Wnd.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipWindows.h"
#include <vector>

namespace {
// Windows released while their search was running; deleted once it has returned.
std::vector<CSkipFeatureWnd*>& Orphans() {
    static std::vector<CSkipFeatureWnd*> orphans;
    return orphans;
}
void ReapOrphans() {
    auto& orphans = Orphans();
    for (auto it = orphans.begin(); it != orphans.end();)
        if (!(*it)->Busy()) {
            delete *it;
            it = orphans.erase(it);
        } else {
            ++it;
        }
}
} // namespace

void DisposeFeatureWnd(CSkipFeatureWnd* window) {
    ReapOrphans();
    if (!window)
        return;
    if (window->GetSafeHwnd() && ::IsWindow(window->GetSafeHwnd()))
        window->DestroyWindow();
    if (window->Busy())
        Orphans().push_back(window);
    else
        delete window;
}

CSkip::~CSkip() {
    DisposeFeatureWnd(window);
    window = nullptr;
}

int CSkip::QueryInterface(void** out) {
    *out = static_cast<ISkip*>(this);
    return 1;
}

void CSkip::GetKey(ComponentKey* out) {
    *out = SkipComponentKey();
}

int CSkip::Initialize(IZovMain* host, HWND parentWnd, FunctionId id, int kind) {
    parent = parentWnd;
    SkipApp().AttachHost(host);
    functionId = id;
    subId = kind;
    if (id == FUNC_SKEW_SEARCH) {
        if (!window && (window = NewSkewSearchWnd()) != nullptr) {
            window->SetFunctionId(id);
            window->CreateIn(CWnd::FromHandle(parentWnd));
        }
        if (window)
            window->SetFunctionId(id);
    } else if (id == FUNC_SKIP_LIST) {
        if (!window && (window = NewSkipListWnd()) != nullptr)
            window->CreateIn(CWnd::FromHandle(parentWnd));
        if (window)
            window->SelectKind(kind, id);
    }
    return 1;
}

int CSkip::Show(int nCmdShow) {
    if (!window || !window->GetSafeHwnd())
        return 0;
    return window->ShowWindow(nCmdShow);
}

HWND CSkip::GetHwnd() {
    return window ? window->GetSafeHwnd() : nullptr;
}

BOOL CSkip::PreTranslateMessage(MSG* msg) {
    if (!window || !window->GetSafeHwnd() || !msg)
        return FALSE;
    return window->PreTranslateMessage(msg);
}

void CSkip::Refresh() {
    if (window && (functionId == FUNC_SKEW_SEARCH || functionId == FUNC_SKIP_LIST))
        window->RefreshData();
}
