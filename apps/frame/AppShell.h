#pragma once
#include "interfaces/ComponentKey.h"
#include "platform/Wnd.h"

class IZovMain;
class IConfig;
class IDrawData;
class IInput;
class IZovCmd;
class IZovPubFunc;

// What the chart and picking applications' component objects share: the host's services and the
// one main frame they drive.
namespace appframe {

// The host and the services an application keeps from Initialize.
struct HostServices {
    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IInput* numberPad = nullptr;
    IZovCmd* commands = nullptr;
    // Keeps host and its services 1, 2, 3 and 9; host becomes the module's host.
    void Take(IZovMain* newHost);
    IZovPubFunc* PubFunc() const;
};

// Shows a live frame window (back up from the taskbar as it was) and brings it forward unless
// nCmdShow hides it.
void ShowFrame(HWND frame, int nCmdShow);
// Send and post to a live frame window; 0 (nothing done) without one.
int SendToFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
int PostToFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

// The application's one main frame: its object and its window, set by the frame when it is created.
template <class Frame> struct FrameSlot {
    // The module's resources (registered before the first frame) and the frame's resource id.
    FrameSlot(void (*registerResources)(), UINT resourceId)
        : m_register(registerResources), m_resourceId(resourceId) {}
    Frame* mainFrame = nullptr;
    HWND frameWindow = nullptr;

    bool Alive() const { return mainFrame && ::IsWindow(frameWindow); }
    HWND Window() const { return Alive() ? frameWindow : nullptr; }
    // Creates the frame (hidden) from its resource when none lives.
    Frame* Ensure() {
        if (mainFrame && ::IsWindow(frameWindow))
            return mainFrame;
        m_register();
        auto* frame = new Frame;
        mainFrame = frame;
        if (!frame->LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW)) {
            // A frame whose window was made and then failed has deleted itself; one without a
            // window is left as it is rather than risk deleting it twice.
            mainFrame = nullptr;
            frameWindow = nullptr;
            return nullptr;
        }
        return frame;
    }
    BOOL PreTranslate(MSG* msg) { return Alive() ? mainFrame->PreTranslateMessage(msg) : FALSE; }
    // The frame's destructor lets go of the slot it filled.
    void Forget(const Frame* frame) {
        if (mainFrame == frame) {
            mainFrame = nullptr;
            frameWindow = nullptr;
        }
    }

private:
    void (*m_register)();
    UINT m_resourceId;
};

// The component operations the two applications' objects answer alike, over their module state
// (app() gives it) and their key. Show waits for Initialize to have kept the host.
template <class Interface, class State, State& (*app)(), ComponentKey (*key)()>
class FrameComponent : public Interface {
public:
    // The frame exists (hidden) from the component's creation on.
    FrameComponent() { app().Ensure(); }
    int QueryInterface(void** out) override {
        if (out)
            *out = static_cast<Interface*>(this);
        return 1;
    }
    void GetKey(ComponentKey* out) override {
        if (out)
            *out = key();
    }
    void Show(int nCmdShow) override {
        if (app().host)
            ShowFrame(app().frameWindow, nCmdShow);
    }
    void Close() override { PostToFrame(app().frameWindow, WM_CLOSE, 0, 0); }
    HWND GetHwnd() override { return app().Window(); }
    BOOL PreTranslateMessage(MSG* msg) override { return app().PreTranslate(msg); }

protected:
    static int Notify(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendToFrame(app().frameWindow, message, wParam, lParam);
    }
};

} // namespace appframe
