/*
 * Supplies the surroundings a condition window needs in a test: a host, its configuration, an
 * owner window with a result grid, and a parent window. The window asks ConWndHost for services
 * and gets ButtonConfig in place of the plain filter configuration, reads its condition buttons
 * from there, and creates conditions through the same host. Objects go back through the host too,
 * which remembers which of them came from the real service components. GridDouble records the
 * numbers a window passes on and hands out those a test has put in.
 */
#pragma once
#include "components/filter/tests/FilterTestSupport.h"
#include "components/services/ServicesModule.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IArrange.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IGridCtrlWnd.h"
#include "interfaces/IKLine.h"
#include "interfaces/IZovConWnd.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include <cstring>
#include <set>
#include <vector>

// Configuration with condition buttons (4200, 4212) and a family config base.
class ButtonConfig : public FilterConfig {
public:
    // Copies at most size bytes and returns how many were copied, so a short buffer receives the
    // start of the value. An unknown id or a null out gives 0.
    int GetValue(int id, void* out, int size) override {
        auto it = m_values.find(id);
        if (it == m_values.end() || !out)
            return 0;
        int n = std::min<int>(size, int(it->second.size()));
        std::memcpy(out, it->second.data(), size_t(n));
        return n;
    }
    // Replaces the whole value, so a shorter one leaves nothing of the longer one behind.
    int SetValue(int id, int length, const void* data) override {
        const BYTE* p = static_cast<const BYTE*>(data);
        m_values[id].assign(p, p + length);
        return 1;
    }
    int GetFamilyConfigBase() override { return m_familyBase; }
    // n shown buttons of the digit condition type and following ids.
    void SetButtons(int id, int n, DWORD firstType = 0x10FE) {
        // A button is a packed record of 37 bytes: the type id in bytes 0 to 3, the name in 4 to
        // 35 and the shown flag in 36. Three buttons take 111 bytes and have the types 0x10FE,
        // 0x1101 and 0x1102.
        std::vector<BYTE>& v = m_values[id];
        v.assign(size_t(n) * 37, 0);
        for (int i = 0; i < n; ++i) {
            DWORD type = i == 0 ? firstType : 0x1100 + DWORD(i);
            // Copied bytewise because at 37 bytes a record the type id is mostly not aligned for a
            // DWORD.
            std::memcpy(&v[size_t(i) * 37], &type, 4);
            std::snprintf(reinterpret_cast<char*>(&v[size_t(i) * 37 + 4]), 32, "条件%d", i + 1);
            v[size_t(i) * 37 + 36] = 1;
        }
    }
    std::map<int, std::vector<BYTE>> m_values;
    // The value that a rebuild broadcast is matched against; a test changes it between two windows
    // to give them different ones.
    int m_familyBase = 0x100;
};

// The digit condition under a type id of the condition-button ranges.
class CButtonCondition : public CDigitCondition {
public:
    // Type id and key must equal those of ConWndHost::buttonType, so that the object created for a
    // button agrees with its catalogue entry.
    CButtonCondition() {
        m_FCID = 0x10FE;
        m_key = ComponentKey::Make("TestCond.dll", "IButtonCond");
    }
};

class ConWndHost : public FilterHost {
public:
    // Condition buttons carry type ids of the condition ranges; the digit condition serves one.
    enum : WORD { kButtonType = 0x10FE };
    // Takes over the entries of the base configuration and adds one for the button type. The list
    // stores the address of a member, so the host must stay where it was built.
    ConWndHost() {
        for (auto& e : m_filterConfig.m_entries)
            m_config2.m_entries.push_back(e);
        // The copy comes first; type id and key are then changed on it and the rest stays as for
        // the digit condition.
        buttonType = m_catalogue.digit;
        buttonType.fcid = kButtonType;
        buttonType.key = ComponentKey::Make("TestCond.dll", "IButtonCond");
        m_config2.m_entries.push_back(&buttonType);
        m_config2.Temp() = m_filterConfig.Temp();
        m_config2.SetButtons(CFG_CONDITION_BUTTONS, 3);
    }
    // Replaces the configuration only; other services still come from FilterHost.
    void* GetInterface(int service) override {
        if (service == HOST_SVC_CONFIG)
            return &m_config2;
        return FilterHost::GetInterface(service);
    }
    // Tries three sources in turn: the real service components if services is set, then FilterHost
    // for keys other than the button's, and last the button condition itself.
    int CreateInstance(const ComponentKey* key, void** out) override {
        if (services && (*key == ArrangeKey() || *key == KLineComponentKey())) {
            if (!zovother::CreateServiceObject(key, out))
                return 0;
            // Remembered so that ReleaseInstance can send the object back to the module that made
            // it.
            m_serviceObjects.insert(*out);
            return 1;
        }
        if (*key != buttonType.key)
            return FilterHost::CreateInstance(key, out);
        *out = static_cast<ICondition*>(new CButtonCondition);
        // Entered in the base class's table, because its ReleaseInstance will be the one to take
        // the object back.
        m_live[*out] = 1; // released as a digit condition
        ++m_created;
        return 1;
    }
    int ReleaseInstance(void** object) override {
        // erase returns 1 only for a pointer recorded at creation, and removes it in the same
        // step; anything else is left to the base class.
        if (object && m_serviceObjects.erase(*object))
            return zovother::ReleaseServiceObject(object);
        return FilterHost::ReleaseInstance(object);
    }
    ButtonConfig m_config2;
    ConditionDescriptor buttonType{};
    // Serves the arrangement and K-line components of the real ZovOther core.
    bool services = false;
    // Service objects still out, kept apart from m_live, so a check that m_live is empty does not
    // cover them.
    std::set<void*> m_serviceObjects;
};

// The result grid of a filter window: keeps what it is given and hands out a fixed block.
class GridDouble : public IGridCtrlWnd {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = GridCtrlWndKey(); }
    int Initialize(IZovMain*, ICodeData*, HWND, int) override { return 1; }
    void DestroyWindow() override {}
    HWND GetHwnd() override { return nullptr; }
    ICodeData* GetCodeData() override { return nullptr; }
    void Refresh(int) override {}
    void LoadText(const char*, int) override {}
    void SetConditionOrder(IConditionOrder*) override {}
    // Keeps a copy, so the caller's block may go away after the call. Two records of 3 main and 0
    // extra digits are 6 bytes.
    void SetCodes(const CodeBlock* block) override {
        received.assign(block->data,
                        block->data + size_t(block->count) * (block->mainCount + block->extraCount));
        receivedCount = int(block->count);
    }
    // Hands out three-digit records: six bytes in codes count as two. The data pointer leads into
    // codes, so it holds only until a test changes that vector; with no codes it is null.
    void GetCodes(CodeBlock* out) override {
        out->mainCount = 3;
        out->extraCount = 0;
        out->count = uint32_t(codes.size() / 3);
        out->data = codes.empty() ? nullptr : codes.data();
    }
    std::vector<BYTE> codes;
    std::vector<BYTE> received;
    int receivedCount = 0;
};

// An owner window that does nothing but offer the result grid; a condition window given an owner
// takes its autosave path and the numbers to save from this setup.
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
    // Only the low byte of which selects the pane, so bits above it are ignored. Other panes are
    // null.
    void* GetPane(int which) override { return (which & 0xFF) == FILTER_PANE_RESULT_GRID ? &grid : nullptr; }
    CWnd* GetPage(int) override { return nullptr; }
    int GetEditorText(int, CString*) override { return 0; }
    GridDouble grid;
};

// A top-level window the condition windows are children of.
struct ParentWindow {
    // The template gets two thirds of the wanted size, 346 x 280 for 520 x 420.
    explicit ParentWindow(int w = 520, int h = 420) {
        tpl = {9100, "父窗口", 0, 0, short(w * 2 / 3), short(h * 2 / 3), WS_POPUP, 0, nullptr, 0, {}};
        dlg.CreateIndirect(&tpl);
        dlg.ShowWindow(SW_SHOW);
    }
    ~ParentWindow() { dlg.DestroyWindow(); }
    // Declared before dlg, so the template outlives the dialog created from it.
    DialogTemplate tpl;
    CDialog dlg;
};
