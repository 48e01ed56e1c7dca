/*
 * Runs the picking frame against a host double that makes fake feature windows. Start creates the
 * application through the module's entry point and waits for its frame; from then on the frame
 * gets windows from Host::CreateInstance and gives them back through ReleaseInstance. The host's
 * live set ties the two together, and Stop expects it to be empty once the frame is closed and the
 * application released. The remaining helpers pump messages and turn the tree and menus into text
 * that a test can compare.
 */
#include "apps/picking/tests/PickingTestSupport.h"
#include "interfaces/HostServices.h"
#include "testing/DialogDriver.h"
#include <cstdlib>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace picktest {

Host::Host() {
    Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&data));
    Serve(HOST_SVC_COMMAND, static_cast<IZovCmd*>(&cmd));
    Serve(HOST_SVC_PUBFUNC, static_cast<IZovPubFunc*>(&pub));
    data.m_numberCount = 3;
    if (const char* suite = std::getenv("SUITE_DIR"))
        config.m_paths[CFG_PATH_IMAGE] = std::string(suite) + "/Image/";
}

int Host::CreateInstance(const ComponentKey* key, void** out) {
    *out = nullptr;
    // A module that is not installed gives 0 and a null object, and nothing is recorded in
    // created.
    if (!installed.count(key->module))
        return 0;
    auto* wnd = new FakeWnd(*this, *key);
    live.insert(wnd);
    created.push_back(key->interface_);
    *out = static_cast<IFilterWnd*>(wnd);
    return 1;
}

int Host::ReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    FakeWnd* wnd = nullptr;
    // Compares addresses in the form CreateInstance handed out, so an unknown object is told apart
    // without being dereferenced.
    for (FakeWnd* w : live)
        if (static_cast<IFilterWnd*>(w) == *object)
            wnd = w;
    if (!wnd) {
        // Not a window of ours (a ticket set): recorded, never cast.
        releasedRaw.push_back(*object);
        *object = nullptr;
        return 0;
    }
    // The key is read before the delete, because the interface name still goes into released.
    ComponentKey key;
    wnd->GetKey(&key);
    released.push_back(key.interface_);
    live.erase(wnd);
    delete wnd;
    *object = nullptr;
    return 0;
}

FakeWnd::~FakeWnd() {
    // Withdraws what it published for its own lottery, whatever lottery is current now.
    if (ownLottery && m_host.config.published.count(ownLottery))
        m_host.config.published[ownLottery] = false;
    if (m_wnd.GetSafeHwnd())
        m_wnd.DestroyWindow();
}

int FakeWnd::Initialize(IZovMain*, HWND parent, FunctionId id, int subId) {
    inits.emplace_back(id, subId);
    // Repeated calls are all recorded in inits, but the window and ownLottery stay those of the
    // first call, even if the current lottery has changed since.
    if (!m_wnd.GetSafeHwnd()) {
        ownLottery = (DWORD)m_host.data.GetLotteryId();
        m_wnd.Create(m_key.interface_, WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(parent), 100 + id);
    }
    return 1;
}

int FakeWnd::Show(int n) {
    if (m_wnd.GetSafeHwnd())
        m_wnd.ShowWindow(n);
    // 0 is SW_HIDE: hiding the filter window is what publishes its entry, under the lottery it was
    // created for.
    if (n == 0 && std::string(m_key.module) == "Filter.dll")
        m_host.config.published[ownLottery] = true;
    return 1;
}

void FrameRunner::Start() {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    void* object = nullptr;
    const ComponentKey key = ZaruzeKey();
    // A failed ASSERT leaves only this function, so a test that calls Start itself has to check
    // Frame() before going on.
    ASSERT_EQ(DllCreateInstance(&key, &object), 1);
    app = static_cast<IZaruze*>(object);
    ASSERT_EQ(app->Initialize(&host, (HWND)1), 1);
    DialogDriver(nullptr).RunUntil([this] { return Frame() && Frame()->IsReady(); });
    ASSERT_TRUE(Frame() && Frame()->IsReady());
    ::ShowWindow(Frame()->m_hWnd, SW_SHOWNORMAL);
    Frame()->MoveWindow(0, 0, 1100, 720);
    Pump();
}

void FrameRunner::Stop() {
    if (app) {
        // A test may have closed the frame already, so WM_CLOSE is sent only when the application
        // still reports a window.
        HWND frame = app->GetHwnd();
        if (frame)
            ::SendMessage(frame, WM_CLOSE, 0, 0);
        Pump();
        void* object = app;
        DllReleaseInstance(&object, nullptr, nullptr, nullptr);
    }
    EXPECT_TRUE(host.live.empty()) << "every feature window is released with the frame";
    // The frame's quit request is for the picking thread; the test's loop stays.
    MSG msg;
    while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void FrameRunner::Pump(unsigned ms) {
    const DWORD until = GetTickCount() + ms;
    DialogDriver(nullptr).RunUntil([until] { return GetTickCount() >= until; }, ms + 100);
}

std::string FrameRunner::TreeText() {
    CTreeCtrl& tree = Frame()->Navigator().Tree();
    std::string out;
    // Held in a std::function so that the lambda can call itself. The width depth * 2 pads an
    // empty string, so an item at depth 1 starts after two blanks; lines are cut at 159
    // characters.
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            char line[160];
            std::snprintf(line, sizeof line, "%*s%s(%lX)\n", depth * 2, "",
                          (const char*)tree.GetItemText(item), (unsigned long)tree.GetItemData(item));
            out += line;
            walk(tree.GetChildItem(item), depth + 1);
        }
    };
    walk(tree.GetRootItem(), 0);
    return out;
}

std::vector<std::string> FrameRunner::PopupTexts(int popup) {
    std::vector<std::string> out;
    CMenu* sub = Frame()->MenuBar().GetMenu().GetSubMenu(popup);
    // A popup that does not exist gives a null menu and so an empty list.
    for (int i = 0; sub && i < sub->GetMenuItemCount(); ++i) {
        if (sub->GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR) {
            out.push_back("-");
            continue;
        }
        CString text;
        sub->GetMenuString(i, text, MF_BYPOSITION);
        out.push_back((const char*)text);
    }
    return out;
}

HTREEITEM FrameRunner::FindItem(const char* label) {
    CTreeCtrl& tree = Frame()->Navigator().Tree();
    // Counts up from 1 until the host has no item for the number; of several items with the same
    // label the first one found is returned.
    for (int i = 1;; ++i) {
        HTREEITEM item = CFunctionWndHost::ItemAtPreOrder(&tree, i);
        if (!item)
            return nullptr;
        if (tree.GetItemText(item) == label)
            return item;
    }
}

} // namespace picktest
