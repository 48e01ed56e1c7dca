/*
 * Lets a condition reach the filter window's editor text by way of the host, with no window on
 * screen. A caller asks PickingHostDouble for the picking service, asks the PickingDouble it gets
 * for the filter window, and reads there the text a test has put in m_text. The host holds both
 * doubles as members and joins them in its constructor. Number sets created and released through
 * it change m_live, while other services, windows, commands and instances come from the base host.
 */
#pragma once
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IZaruze.h"
#include "interfaces/IZovMain.h"
#include <string>

namespace doubles {

// The filter window as the number-editor conditions read it: only the editor page's text.
class FilterWndDouble : public IFilterWnd {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = FilterWndKey(); }
    int Initialize(IZovMain*, HWND, FunctionId, int) override { return 1; }
    int Show(int) override { return 0; }
    void Reserved() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    void Refresh() override {}
    void* GetPane(int) override { return nullptr; }
    CWnd* GetPage(int) override { return nullptr; }
    // Counts the call before looking at which, so m_reads also includes refused reads. For a page
    // other than 1 the result is 0 and out stays as it was.
    int GetEditorText(int which, CString* out) override {
        ++m_reads;
        if (which != 1)
            return 0;
        *out = m_text.c_str();
        return 1;
    }

    std::string m_text;
    int m_reads = 0;
};

// The picking application: hands out its filter window (null: none open).
class PickingDouble : public IZaruze {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ZaruzeKey(); }
    int Initialize(IZovMain*, HWND) override { return 1; }
    void Show(int) override {}
    void Close() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int OnDataChanged() override { return 0; }
    int OnLotteryClosing() override { return 0; }
    int OnLotteryChanged() override { return 0; }
    int OnSettingsChanged() override { return 0; }
    IFilterWnd* GetFilterWnd() override { return m_window; }

    IFilterWnd* m_window = nullptr;
};

// A host over another that also serves the picking application (with the filter window) and
// makes number sets of class CodeSet (the number-set component's class, which the test links),
// counting those alive. Everything else is the base host's.
template <class CodeSet> class PickingHostDouble : public IZovMain {
public:
    // Only a reference to base is kept, so base must outlive this host.
    explicit PickingHostDouble(IZovMain& base) : m_base(base) { m_picking.m_window = &m_window; }
    void* GetInterface(int service) override {
        // With m_withPicking off the answer is null at once; the base host isn't asked. The cast
        // matters because the pointer travels as void*: it has to be the address of the IZaruze
        // part.
        if (service == HOST_SVC_PICKING)
            return m_withPicking ? static_cast<IZaruze*>(&m_picking) : nullptr;
        return m_base.GetInterface(service);
    }
    HWND GetWindow(int which) override { return m_base.GetWindow(which); }
    intptr_t RunCommand(const char* command, intptr_t arg) override {
        return m_base.RunCommand(command, arg);
    }
    int CreateInstance(const ComponentKey* key, void** out) override {
        // The set goes out as an ICodeData pointer, and ReleaseInstance casts back through the
        // same type. Both casts must change together, or the delete would get a wrong address.
        if (*key == ComponentKey::Make("ZovCode.dll", "ICodeData")) {
            *out = static_cast<ICodeData*>(new CodeSet);
            ++m_live;
            return 1;
        }
        return m_base.CreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        // Reads *object, so object itself must not be null. A null *object goes on to the base
        // host, as does an instance CodeSet doesn't know as its own. Clearing the pointer after
        // the delete keeps a second release through the same variable from deleting or counting
        // twice.
        if (*object && CodeSet::IsOwn(*object)) {
            delete static_cast<CodeSet*>(static_cast<ICodeData*>(*object));
            *object = nullptr;
            --m_live;
            return 1;
        }
        return m_base.ReleaseInstance(object);
    }
    // The change notices end here and don't reach the base host.
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    IZovMain& m_base;
    PickingDouble m_picking;
    FilterWndDouble m_window;
    bool m_withPicking = true;
    // Two sets created and one released leave 1; a test can expect 0 once its code has let go of
    // them.
    int m_live = 0;
};

} // namespace doubles
