#pragma once
#include "interfaces/IConditionOrder.h"
#include "interfaces/IProgress.h"
#include "interfaces/ITriTool.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "testing/TempSuiteFolder.h"
#include "tools/three/TriTool.h"
#include <map>
#include <string>
#include <vector>

namespace tooltest {

// Configuration values kept as bytes, and the Temp folder of a temporary suite folder.
class Config : public doubles::ConfigDouble {
public:
    int GetValue(int id, void* out, int size) override {
        auto it = values.find(id);
        if (it == values.end())
            return 0;
        if (!out)
            return int(it->second.size());
        const int n = std::min(size, int(it->second.size()));
        std::memcpy(out, it->second.data(), size_t(n));
        return n;
    }
    int SetValue(int id, int length, const void* data) override {
        values[id].assign(static_cast<const char*>(data), size_t(length));
        return 1;
    }
    int GetVariantFlags() override { return variant; }
    std::map<int, std::string> values;
    int variant = 0;
};

class DrawData : public doubles::DrawDataDouble {
public:
    int GetDrawValue(int index, int) override {
        const uint8_t* n =
            index >= 0 && index < int(m_records.size()) ? m_records[size_t(index)].m_numbers.data() : nullptr;
        return n ? n[0] * 100 + n[1] * 10 + n[2] : -1;
    }
};

class PubFunc : public doubles::PubFuncDouble {
public:
    const char* GetIssueLabel(int) override { return "福彩3D-2026011期-"; }
    const char* BrowseFolder(const char* title, CWnd*, const char* initial, const char*, int) override {
        browsed.push_back(title ? title : "");
        initials.push_back(initial ? initial : "");
        return folderAnswer.empty() ? nullptr : folderAnswer.c_str();
    }
    CString FormatFullWidth(int value, int) override { return CString(std::to_string(value).c_str()); }
    std::string folderAnswer;
    std::vector<std::string> browsed, initials;
};

class Progress : public IProgress {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ProgressComponentKey(); }
    int Create(const char* title, BOOL) override {
        titles.push_back(title);
        return 1;
    }
    void Close() override {}
    CWnd* GetDialog() override { return nullptr; }
    void Move(int, int) override {}
    void SetText(const char* text) override { texts.push_back(text); }
    void SetRange(int max) override { range = max; }
    int GetRangeMax() override { return range; }
    int SetPos(int) override { return 0; }
    int GetPos() override { return steps; }
    void SetStep(int) override {}
    int StepIt() override { return ++steps <= cancelAfter ? 1 : 0; }
    int PumpMessages() override { return 0; }
    void Destroy(int) override {}
    std::vector<std::string> titles, texts;
    int range = -1, steps = 0, cancelAfter = 1 << 30;
};

class ConditionOrder : public IConditionOrder {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConditionOrderComponentKey(); }
    int Initialize(IZovMain*, int function) override {
        this->function = function;
        return 1;
    }
    int DoModal() override { return modalAnswer; }
    int GetCount() override { return int(codes.size()); }
    DWORD GetItem(int index) override { return codes[size_t(index)]; }
    void Destroy(int) override {}
    std::vector<DWORD> codes;
    int function = 0, modalAnswer = 0;
};

// The services of a three-digit lottery with a few draws, a real general grid, a progress and a
// condition order that record what they are asked.
class Host : public doubles::HostDouble {
public:
    Host();
    ~Host();
    int CreateInstance(const ComponentKey* key, void** out) override;
    int ReleaseInstance(void** object) override;
    std::string Temp() const { return folder.Path() + "/"; }

    CTempSuiteFolder folder;
    Config config;
    DrawData data;
    PubFunc pub;
    Progress progress;
    ConditionOrder order;
    int liveGrids = 0;
    std::vector<ConditionDescriptor> descriptors;
    std::vector<ConditionGroupDescriptor> groups;
    std::vector<ConditionItemDescriptor> items;
};

// A view window of the size the picking frame gives, and a tool object made through the module's
// own export, initialised for one function id.
class ToolHost {
public:
    explicit ToolHost(Host& host, FunctionId id);
    ~ToolHost();
    ITriTool* Tool() const { return m_tool; }
    // The tool window as the module's own class.
    template <class T> T* Window() const {
        return m_tool ? static_cast<T*>(static_cast<CTriTool*>(m_tool)->Window()) : nullptr;
    }
    CDialog& View() { return m_view; }

private:
    Host& m_host;
    DialogTemplate m_tpl;
    CDialog m_view;
    ITriTool* m_tool = nullptr;
};

} // namespace tooltest
