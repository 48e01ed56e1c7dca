/*
 * Replaces the configuration, draw data, data manager, number pad, command, chart and picking
 * components, so that host code can run without the real modules. The doubles keep a reference to
 * a Record owned by the test; it must outlive them, and handing the same one to several doubles
 * shows the order of calls across components. Calls that are not recorded give fixed answers, and
 * public fields let a test choose some of the results. The configuration, draw data and data
 * manager agree on one lottery id, 0x11000130.
 */
#pragma once
// Recording doubles of the components the host drives. Every call that matters to an order
// is appended to one shared record, as "who.Operation".
#include "interfaces/IDataMan.h"
#include "interfaces/IInput.h"
#include "interfaces/IVezad.h"
#include "interfaces/IZaruze.h"
#include "interfaces/IZovCmd.h"
#include "platform/Wnd.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace hosttest {

using Record = std::vector<std::string>;

// Ends each entry with a line break, so a whole record can be compared with, or printed as, a
// single text. An empty record gives an empty text.
inline std::string Joined(const Record& r) {
    std::string text;
    for (const std::string& line : r)
        text += line + "\n";
    return text;
}

class CConfigDouble : public doubles::ConfigDouble {
public:
    // Stores the reference, not a copy, so entries appear in the test's own list at once.
    explicit CConfigDouble(Record& r) : r_(r) {}
    int Save() override {
        r_.push_back("config.Save");
        return 1;
    }
    int OpenLottery(DWORD, DWORD, int) override {
        r_.push_back("config.OpenLottery");
        return 1;
    }
    int Import(const char*) override {
        // The call is recorded whatever importResult says, so a test of a failing import still
        // sees that it was tried.
        r_.push_back("config.Import");
        return importResult;
    }
    int Export(const char*) override { return 1; }
    const char* GetPath(int) override { return ""; }
    // Success with an empty name: the buffer is terminated, so the caller can read it as a string.
    int GetInstallName(char* out) override {
        out[0] = 0;
        return 1;
    }
    // Terminates the first buffer only; the second is left as the caller had it.
    int GetVersion(char* v, char*) override {
        v[0] = 0;
        return 1;
    }
    int GetLotteryCount() override { return 1; }
    DWORD GetLotteryId(int) override { return 0x11000130; }
    // Both index arguments are ignored. Clearing the whole structure first leaves zero in the
    // fields not set here; what remains is one play type with two positions.
    int GetLotteryInfo(LotteryInfo* out, int, int) override {
        std::memset(out, 0, sizeof *out);
        out->lotteryId = 0x11000130;
        out->playTypeCount = 1;
        out->playTypes[0].positionCount = 2;
        return 1;
    }
    // The lottery id in the answer is the one asked for, so a lotteryId set in the selection field
    // never reaches the caller.
    int GetLotterySelection(DWORD id, LotterySelection* out) override {
        *out = selection;
        out->lotteryId = id;
        return 1;
    }
    // Accepts the selection without keeping it: the next GetLotterySelection still answers from
    // the selection field.
    int SetLotterySelection(DWORD, const LotterySelection*) override { return 1; }
    int SetLotteryValue(const void*, int) override { return 1; }

    LotterySelection selection{0, 0, 0, 0};
    int importResult = 1;

private:
    Record& r_;
};

// A three-digit lottery whose family and number range a test sets.
class CDrawDataDouble : public doubles::DrawDataDouble {
public:
    // These members belong to the base class, so they can be set only in the body and not in the
    // initializer list.
    explicit CDrawDataDouble(Record& r) : r_(r) {
        m_withInfo = false;
        m_lotteryId = 0x11000130;
        m_family = 0x1000000;
    }
    // Only binding an analyser reads the highest number: the record marks the binding.
    int GetMaxNumber(int) override {
        r_.push_back("analyser.Bind");
        return m_max;
    }
    void SetCodeType(int part) override { r_.push_back("draw.SetCodeType " + std::to_string(part)); }
    // A null pointer is recorded as "none", which lets a test tell clearing the play type from
    // setting one.
    void SetPlayType(const void* e) override {
        r_.push_back(e ? "draw.SetPlayType" : "draw.SetPlayType none");
    }
    void SetAnalysisMode(const void*) override { r_.push_back("draw.SetAnalysisMode"); }
    void Reload(unsigned what) override {
        // The prefix takes 12 characters and a 32-bit value at most 8 hex digits, so the text with
        // its end fits well within 40.
        char text[40];
        std::snprintf(text, sizeof text, "draw.Reload %X", what);
        r_.push_back(text);
    }

private:
    Record& r_;
};

class CDataManDouble : public IDataMan {
public:
    // The draw data writes to the same record, so its entries and those of the data manager stand
    // in their true order.
    explicit CDataManDouble(Record& r) : r_(r), data(r) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = DataManKey(); }
    int Initialize(IZovMain*) override { return 1; }
    int GetLotteryCount() override { return 1; }
    int GetLotteryIdAt(int) override { return 0x11000130; }
    const char* GetLotteryName(int) override { return ""; }
    // Answers success with status 0 for any id, after recording the call.
    int OpenLottery(int, int* status) override {
        r_.push_back("dataman.OpenLottery");
        *status = 0;
        return 1;
    }
    // Points at the member below: it is never null, is owned by this double and must not be
    // deleted by the caller.
    IDrawData* GetDrawData() override { return &data; }
    int BeginDrawEdit(int) override { return 1; }
    int AddDraw(uint64_t, int, int, int, int) override { return 0; }
    int ModifyDraw(int, int, int, int, int, int) override { return 0; }
    int DeleteDraw(int, int, int, int) override { return 0; }
    int EndDrawEdit(int, BOOL) override { return 1; }
    // The file is not read. By default the answer is 2 draws added and 1 refused, which fits the
    // single refused line in importReport.
    int ImportDraws(const char*, int* added, int* refused) override {
        *added = importAdded;
        *refused = 1;
        return 1;
    }
    int ExportDraws(int, const char*) override { return 1; }
    // The pointer refers to the string's own buffer, so it is good only until the test changes
    // importReport or the double is destroyed.
    const char* GetImportReport() override { return importReport.c_str(); }

    int importAdded = 2;
    std::string importReport = "福彩3D\n第3行：不是福彩3D的开奖号码";

private:
    Record& r_;

public:
    CDrawDataDouble data;
};

// The number pad: records only whether it is shown and hidden.
class CInputDouble : public IInput {
public:
    explicit CInputDouble(Record& r) : r_(r) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("ZovOther.dll", "IInput"); }
    int Initialize(IZovMain*, int) override { return 1; }
    // Sets the flag without a record entry, and returns no window; callers have to cope with null.
    CWnd* Show(int) override {
        shown = true;
        return nullptr;
    }
    // Recorded on every call, even when the pad is already hidden, so the entry alone does not
    // prove that it was visible.
    void Hide() override {
        shown = false;
        r_.push_back("pad.Hide");
    }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int SetAutoSeparator(const char*, int groupWidth) override { return groupWidth; }
    void AddKey(const char*, const char*) override {}
    BOOL IsWindow() override { return shown; }
    BOOL Create(HWND, CWnd*, const char*, int) override { return TRUE; }
    void Reserved(int, int, int) override {}
    int SetKeyLayout(int, int) override { return 0; }
    void SetFreeInput(BOOL) override {}
    void Destroy(int) override {}

    bool shown = false;

private:
    Record& r_;
};

class CCommandDouble : public IZovCmd {
public:
    explicit CCommandDouble(Record& r) : r_(r) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ZovCmdKey(); }
    int Initialize(IZovMain*, LotteryInfo*) override { return 1; }
    void ApplyAnalysisSettings() override { r_.push_back("cmd.ApplyAnalysisSettings"); }
    int FillCommandList(CListCtrl*) override { return 0; }
    int RunListItem(CListCtrl*, int) override { return 0; }
    // Answers 1 for "SelectLottery" and "SetProduct" and 0 for any other name; "Help" is thus
    // recorded but counts as not done. The name must not be null.
    intptr_t RunCommand(const char* name, intptr_t param) override {
        r_.push_back(std::string("cmd.RunCommand ") + name);
        lastParam = param;
        return std::strcmp(name, "SelectLottery") == 0 || std::strcmp(name, "SetProduct") == 0 ? 1 : 0;
    }
    // Records the key in decimal and reports just handledKey as used up: with the default, 0x70
    // gives "cmd.HotKey 112" and 1, while F2 gives "cmd.HotKey 113" and 0.
    int HotKey(UINT vk, LPARAM) override {
        r_.push_back("cmd.HotKey " + std::to_string(vk));
        return vk == handledKey ? 1 : 0;
    }
    int IsEnabled(int) override { return 1; }

    // Holds the parameter of the latest RunCommand; earlier ones are overwritten.
    intptr_t lastParam = 0;
    UINT handledKey = 0x70; // F1

private:
    Record& r_;
};

// The two applications share their notification shape; who names them in the record.
template <class Interface> class CAppDouble : public Interface {
public:
    // The name is copied into a string, so the caller's text need not live on.
    CAppDouble(Record& r, const char* who) : r_(r), who_(who) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey*) override {}
    void Show(int) override { Note("Show"); }
    void Close() override { Note("Close"); }
    HWND GetHwnd() override { return hwnd; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int OnDataChanged() override { return Note("OnDataChanged"); }
    int OnLotteryClosing() override { return Note("OnLotteryClosing"); }
    int OnLotteryChanged() override { return Note("OnLotteryChanged"); }
    int OnSettingsChanged() override { return Note("OnSettingsChanged"); }

    // Null until a test sets it; GetHwnd then behaves as for an application without a window.
    HWND hwnd = nullptr;

protected:
    // Writes "who.what", for example "chart.OnDataChanged". It returns 0 so that a notification
    // can record itself and give its answer in one statement.
    int Note(const char* what) {
        r_.push_back(who_ + "." + what);
        return 0;
    }
    Record& r_;
    std::string who_;
};

class CChartDouble : public CAppDouble<IVezad> {
public:
    explicit CChartDouble(Record& r) : CAppDouble(r, "chart") {}
    int Initialize(IZovMain*, HWND, int, int) override { return 1; }
};

class CPickingDouble : public CAppDouble<IZaruze> {
public:
    explicit CPickingDouble(Record& r) : CAppDouble(r, "picking") {}
    int Initialize(IZovMain*, HWND) override { return 1; }
    // There is no filter window, so callers get null.
    IFilterWnd* GetFilterWnd() override { return nullptr; }
};

} // namespace hosttest
