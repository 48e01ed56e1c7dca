/*
 * Stands in for the host application and its services, so that a test can run commands and compare
 * what they did with an expected list. Host owns the doubles and hands them out by service number
 * through GetInterface. Each double holds a reference to Host's record, so calls to different
 * services end up in one order. Getters answer from public fields that a test fills beforehand,
 * and setters change the same fields, so a later read sees what a command stored. The Put helpers
 * and AddLottery fill those fields without leaving an entry.
 */
#pragma once
// Recording doubles of the services the command component drives. Every call whose order
// matters is appended to one shared record as "who.Operation(argument)".
#include "interfaces/IConPickWnd.h"
#include "interfaces/IDataMan.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cmdtest {

using Record = std::vector<std::string>;

// Digits are upper case and unpadded, so 0 gives "0x0" and 256 gives "0x100"; expected entries
// must be spelled the same way.
inline std::string Hex(unsigned v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// Settings live in two stores under the same numbers: data holds byte blocks and plain holds
// integers, and a block hides the integer of its number. The system maps are separate and SetValue
// never touches them, so a stored value and its system counterpart can differ.
class Config : public condfake::FakeConfig {
public:
    explicit Config(Record& r) : record(r) {}
    // The pointer leads into installFolder, so it is good only until that string changes.
    const char* GetPath(int kind) override {
        return kind == CFG_PATH_INSTALL ? installFolder.c_str() : nullptr;
    }
    int GetValue(int id, void* out, int size) override {
        auto it = data.find(id);
        if (it != data.end()) {
            // A null out asks for the size of the block. Otherwise at most size bytes are copied,
            // and the result is the number copied: a block of 8 read with size 4 gives 4.
            if (!out)
                return int(it->second.size());
            int n = std::min(size, int(it->second.size()));
            std::memcpy(out, it->second.data(), size_t(n));
            return n;
        }
        // Without a block, only a call with a null out gets the integer, which is 0 for a number
        // never set. A caller that passes a buffer gets 0 bytes and its buffer stays as it was.
        return out ? 0 : plain[id];
    }
    int SetValue(int id, int length, const void* bytes) override {
        // The bytes pointer decides the kind of value: with bytes, length is their count; with
        // null, length is itself the integer to store. The two kinds leave differently shaped
        // entries, "(id)" and "(id,value)".
        if (bytes) {
            data[id].assign(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + length);
            record.push_back("cfg.SetValue(" + std::to_string(id) + ")");
        } else {
            // The block has to go, because GetValue looks there first and would keep returning it
            // instead of the new integer.
            data.erase(id);
            plain[id] = length;
            record.push_back("cfg.SetValue(" + std::to_string(id) + "," + std::to_string(length) + ")");
        }
        return 1;
    }
    int GetSystemValue(int id, void* out, int size) override {
        auto it = systemData.find(id);
        // Unlike GetValue, a null out here yields the plain integer even when a block exists, not
        // the size of the block.
        if (out && it != systemData.end()) {
            int n = std::min(size, int(it->second.size()));
            std::memcpy(out, it->second.data(), size_t(n));
            return n;
        }
        return systemPlain[id];
    }
    int IsFlagSet(int id) override { return flags[id]; }
    void SetFlag(int id, int on) override {
        flags[id] = on;
        record.push_back("cfg.SetFlag(" + std::to_string(id) + "," + std::to_string(on) + ")");
    }
    int GetVariantFlags() override { return variant; }
    int GetLotteryCount() override { return int(lotteries.size()); }
    DWORD GetLotteryId(int index) override { return lotteries[size_t(index)]->lotteryId; }
    int GetCurrentLottery() override { return current; }
    void SetCurrentLottery(int index) override {
        current = index;
        record.push_back("cfg.SetCurrentLottery(" + std::to_string(index) + ")");
    }
    int GetLotteryInfo(LotteryInfo* out, int index, int fromSystem) override {
        // -1 means the current lottery. It is resolved before the range check, so an empty list
        // still fails with 0.
        if (index == -1)
            index = current;
        if (index < 0 || index >= int(lotteries.size()) || !readable)
            return 0;
        // The index must be valid even when the system record is asked for. With no systemLottery
        // set, the request falls through to the list's own record.
        if (fromSystem && systemLottery) {
            std::memcpy(out, systemLottery.get(), sizeof(LotteryInfo));
            return 1;
        }
        std::memcpy(out, lotteries[size_t(index)].get(), sizeof(LotteryInfo));
        return 1;
    }
    int SetLotteryInfo(const LotteryInfo* in, int index, int toSystem) override {
        if (index == -1)
            index = current;
        // Writes to the system record are refused and leave no entry. An accepted write is
        // recorded with the resolved index, so a call with -1 shows the current lottery's number.
        if (index < 0 || index >= int(lotteries.size()) || toSystem)
            return 0;
        std::memcpy(lotteries[size_t(index)].get(), in, sizeof(LotteryInfo));
        record.push_back("cfg.SetLotteryInfo(" + std::to_string(index) + ")");
        return 1;
    }
    // A lottery without a stored selection reads as its id with three zero choices, and the call
    // still succeeds.
    int GetLotterySelection(DWORD id, LotterySelection* out) override {
        *out = LotterySelection{id, 0, 0, 0};
        auto it = selections.find(id);
        if (it != selections.end())
            *out = it->second;
        return 1;
    }
    int SetLotterySelection(DWORD id, const LotterySelection* in) override {
        selections[id] = *in;
        record.push_back("cfg.SetLotterySelection(" + std::to_string(in->codeType) + "," +
                         std::to_string(in->playTypeIndex) + "," + std::to_string(in->analysisModeIndex) +
                         ")");
        return 1;
    }
    // SetLotteryValue is given no length, so the size follows from the number. The caller's buffer
    // must hold at least that many bytes: 21, 127, or 4 for any other number.
    static int LotteryValueSize(int id) {
        return id == CFG_DATA_RANGE ? 21 : id == CFG_DATA_INTERVAL ? 127 : 4;
    }
    int GetLotteryValue(void* out, int id) override {
        auto it = lotteryValues.find(id);
        // A value never stored leaves out untouched although the result is 1, so whatever the
        // caller put there beforehand survives. A stored value is copied whole, so out must have
        // room for all of it.
        if (it != lotteryValues.end())
            std::memcpy(out, it->second.data(), it->second.size());
        return 1;
    }
    int SetLotteryValue(const void* in, int id) override {
        auto* bytes = static_cast<const char*>(in);
        lotteryValues[id].assign(bytes, bytes + LotteryValueSize(id));
        record.push_back("cfg.SetLotteryValue(" + std::to_string(id) + ")");
        return 1;
    }
    // Stores sizeof(T) bytes without consulting LotteryValueSize. T should therefore match the
    // type the reading code uses, since GetLotteryValue copies back as many bytes as were put.
    template <class T> void PutLotteryValue(int id, const T& value) {
        auto* bytes = reinterpret_cast<const char*>(&value);
        lotteryValues[id].assign(bytes, bytes + sizeof value);
    }
    // Starts from a zeroed T, so a value never stored reads as zero. T must be at least as large
    // as the stored block.
    template <class T> T LotteryValue(int id) {
        T value{};
        GetLotteryValue(&value, id);
        return value;
    }
    template <class T> void PutData(int id, const T& value) {
        auto* bytes = reinterpret_cast<const char*>(&value);
        data[id].assign(bytes, bytes + sizeof value);
    }
    // A lottery of the list with its play types.
    LotteryInfo& AddLottery(DWORD id) {
        // Each record is allocated on its own, so the returned reference stays good when later
        // calls make the vector grow.
        lotteries.push_back(std::make_unique<LotteryInfo>());
        LotteryInfo& info = *lotteries.back();
        std::memset(&info, 0, sizeof info);
        info.lotteryId = id;
        return info;
    }

    Record& record;
    std::string installFolder;
    std::map<int, std::vector<char>> data, systemData;
    std::map<int, int> plain, systemPlain, flags;
    std::unique_ptr<LotteryInfo> systemLottery; // the shipped play-type record, when set
    std::map<int, std::vector<char>> lotteryValues;
    std::map<DWORD, LotterySelection> selections;
    std::vector<std::unique_ptr<LotteryInfo>> lotteries;
    int current = 0;
    int variant = 0;
    // When false, GetLotteryInfo fails for each index, as if the records could not be read;
    // SetLotteryInfo ignores it.
    bool readable = true;
};

class Draw : public IDrawRecord {
public:
    explicit Draw(int issue) : issue_(issue) {}
    // Takes at most 16 numbers, the size of numbers_, and each is cut to one byte. Places not
    // given stay zero.
    Draw(int issue, std::initializer_list<int> numbers) : Draw(issue) {
        int i = 0;
        for (int n : numbers)
            numbers_[i++] = uint8_t(n);
    }
    const uint8_t* GetNumbers() override { return numbers_; }
    int GetTime() override { return 0; }
    int GetDate(CTime*, int) override { return 0; }
    int GetIssue() override { return issue_; }

private:
    int issue_;
    uint8_t numbers_[16] = {};
};

// Describes one open lottery. View 0 takes its family and number count from viewFamily and
// viewCount, while other views use the family of desc.id and ownCount, so a test can make the two
// disagree.
class DrawData : public condfake::FakeDrawData {
public:
    explicit DrawData(Record& r) : record(r) { std::memset(&desc, 0, sizeof desc); }
    int GetDrawCount(int) override { return int(draws.size()); }
    IDrawRecord* GetDraw(int index, int) override {
        // -2 means the latest draw. With no draws it becomes -1, which the range check below turns
        // into null.
        if (index == -2)
            index = int(draws.size()) - 1;
        return index >= 0 && index < int(draws.size()) ? &draws[size_t(index)] : nullptr;
    }
    // Reads the numbers as decimal places: 1, 2, 3 gives ((1 × 10) + 2) × 10 + 3 = 123, and 0, 1,
    // 2 gives 12. A draw that does not exist gives -1, which no real draw can produce.
    int GetDrawValue(int index, int view) override {
        IDrawRecord* draw = GetDraw(index, view);
        if (!draw)
            return -1;
        int value = 0;
        for (int i = 0; i < GetNumberCount(view); ++i)
            value = value * 10 + draw->GetNumbers()[i];
        return value;
    }
    // The digit count sits in the upper 16 bits: 7 digits give 0x70000.
    unsigned GetIssueFormat() override { return issueDigits << 16; }
    int GetLotteryId() override { return int(desc.id); }
    int GetFamily(int view) override { return view == 0 ? viewFamily : int(LotteryFamilyOf(desc.id)); }
    const LotteryDescription* GetLotteryInfo() override { return &desc; }
    const char* GetName(int) override { return name.c_str(); }
    // The id only tells whether a play type is set, 1 or 0, not which one. The name is copied as a
    // full 32-byte field, so out needs that much room; without a play type it is left untouched.
    const void* GetPlayType(int* id, char* out) override {
        if (id)
            *id = playType ? 1 : 0;
        if (out && playType)
            std::memcpy(out, playType->name, 32);
        return playType;
    }
    const void* GetAnalysisMode(int* id, char* out) override {
        if (id)
            *id = analysisMode ? 1 : 0;
        if (out && analysisMode)
            std::memcpy(out, analysisMode->name, 32);
        return analysisMode;
    }
    int GetCodeType() override { return codeType; }
    int GetNumberCount(int view) override { return view == 0 ? viewCount : ownCount; }
    void SetCodeType(int part) override {
        codeType = part;
        record.push_back("data.SetCodeType(" + std::to_string(part) + ")");
    }
    // Keeps the pointer, not a copy, so the entry must outlive its use here. Null clears the
    // choice and is recorded as "none".
    void SetPlayType(const void* entry) override {
        playType = static_cast<const PlayType*>(entry);
        record.push_back(std::string("data.SetPlayType(") + (playType ? playType->name : "none") + ")");
    }
    void SetAnalysisMode(const void* entry) override {
        analysisMode = static_cast<const PlayType*>(entry);
        record.push_back(std::string("data.SetAnalysisMode(") + (analysisMode ? analysisMode->name : "none") +
                         ")");
    }
    void Reload(unsigned what) override { record.push_back("data.Reload(" + Hex(what) + ")"); }

    Record& record;
    LotteryDescription desc;
    std::string name = "福彩3D";
    std::vector<Draw> draws;
    unsigned issueDigits = 7;
    int viewFamily = int(FAMILY_DIGIT);
    int viewCount = 3;
    int ownCount = 3;
    int codeType = 0;
    const PlayType* playType = nullptr;
    const PlayType* analysisMode = nullptr;
};

// Opening a lottery is the one call that leaves an entry; the editing, import and export calls
// return fixed results and change nothing.
class DataMan : public IDataMan {
public:
    explicit DataMan(Record& r) : record(r) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = DataManKey(); }
    int Initialize(IZovMain*) override { return 1; }
    int GetLotteryCount() override { return lotteryCount; }
    int GetLotteryIdAt(int) override { return 0; }
    const char* GetLotteryName(int id) override {
        auto it = names.find(id);
        return it != names.end() ? it->second.c_str() : "";
    }
    // Succeeds for any id and reports status 0. The id is recorded in hexadecimal, unlike the
    // decimal setting numbers of Config.
    int OpenLottery(int id, int* status) override {
        record.push_back("dm.OpenLottery(" + Hex(unsigned(id)) + ")");
        if (status)
            *status = 0;
        return 1;
    }
    IDrawData* GetDrawData() override { return nullptr; }
    int BeginDrawEdit(int) override { return 1; }
    int AddDraw(uint64_t, int, int, int, int) override { return 0; }
    int ModifyDraw(int, int, int, int, int, int) override { return 0; }
    int DeleteDraw(int, int, int, int) override { return 0; }
    int EndDrawEdit(int, BOOL) override { return 1; }
    int ImportDraws(const char*, int*, int*) override { return 0; }
    int ExportDraws(int, const char*) override { return 0; }

    Record& record;
    int lotteryCount = 1;
    std::map<int, std::string> names;
};

class Parse : public condfake::FakeParse {
public:
    explicit Parse(Record& r) : record(r) {}
    void SetDigitGroups(const char* two, const char* three, const char* four, const char* five) override {
        record.push_back(std::string("parse.SetDigitGroups(") + two + "|" + three + "|" + four + "|" + five +
                         ")");
    }
    // Only one byte of each array goes into the entry, so second must have at least four bytes and
    // differences elsewhere in the arrays do not show in the record.
    void SetProductOptions(int threshold, const BYTE* first, const BYTE* second) override {
        record.push_back("parse.SetProductOptions(" + std::to_string(threshold) + "," +
                         std::to_string(first[0]) + "," + std::to_string(second[3]) + ")");
    }
    Record& record;
};

// Show alone leaves an entry; the other members give fixed answers.
class PickWindow : public IConPickWnd {
public:
    explicit PickWindow(Record& r) : record(r) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("ZovFlt.dll", "IConPickWnd"); }
    int Initialize(IZovMain*, HWND) override { return 1; }
    void Show(int cmd) override { record.push_back("pick.Show(" + std::to_string(cmd) + ")"); }
    void DestroyWindows() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int AddPickedCondition(int, int, const CUIntArray*, const char*, int, int) override { return 0; }
    int TransferToFilter(IZovFilter*) override { return 0; }
    void SelectWindow() override {}
    Record& record;
};

// Ties the doubles together and plays the host's own part: notifications are recorded as short
// entries, "host.D" for data and "host.S" for settings, so a test can check which came first.
class Host : public IZovMain {
public:
    Host() : config(record), drawData(record), dataMan(record), parse(record), pick(record) {}
    void* GetInterface(int service) override {
        // Requests are listed here and not in record, so looking up a service does not disturb the
        // order a test compares. Unknown numbers are listed too, before null is returned.
        asked.push_back(service);
        switch (service) {
        case HOST_SVC_CONFIG:
            // The result travels as void*, so it must be converted to the interface type first;
            // the receiver casts it back to exactly that type.
            return static_cast<IConfig*>(&config);
        case HOST_SVC_DRAWDATA:
            return static_cast<IDrawData*>(&drawData);
        case HOST_SVC_DATAMAN:
            return static_cast<IDataMan*>(&dataMan);
        case HOST_SVC_PARSE_MAIN:
            return static_cast<IParse*>(&parse);
        case HOST_SVC_CONPICKWND:
            return static_cast<IConPickWnd*>(&pick);
        default:
            return nullptr;
        }
    }
    HWND launcher = nullptr; // IZovMain::GetWindow(0)
    HWND GetWindow(int which) override { return which == 0 ? launcher : nullptr; }
    // Only the name is recorded; the second argument is dropped.
    intptr_t RunCommand(const char* name, intptr_t) override {
        record.push_back(std::string("host.RunCommand(") + name + ")");
        return 1;
    }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        return 0;
    }
    // Records the pointer's value as a decimal number before clearing the caller's pointer, since
    // afterwards it could not be told which object was released.
    int ReleaseInstance(void** object) override {
        record.push_back("host.ReleaseInstance(" + std::to_string(reinterpret_cast<uintptr_t>(*object)) +
                         ")");
        *object = nullptr;
        return 0;
    }
    void BeginLotteryChange() override { record.push_back("host.Begin"); }
    void EndLotteryChange() override { record.push_back("host.End"); }
    void NotifyDataChanged() override { record.push_back("host.D"); }
    void NotifySettingsChanged() override { record.push_back("host.S"); }
    int IsChartRunning() override { return 0; }
    // With holdChanges a change waits, as the host holds one for the dialogs it ends.
    int RunLotteryChange(void (*work)(int, int), int value, int flag) override {
        if (!holdChanges) {
            work(value, flag);
            return 1;
        }
        // The function and both arguments are captured by value, so the change can run after this
        // call has returned. The result 0 tells the caller that it has not run yet; a test runs it
        // by calling the entry in held.
        held.push_back([=] { work(value, flag); });
        return 0;
    }
    bool holdChanges = false;
    std::vector<std::function<void()>> held;

    // The doubles keep references to this vector. Declared before them, it is destroyed after
    // them.
    Record record;
    std::vector<int> asked;
    Config config;
    DrawData drawData;
    DataMan dataMan;
    Parse parse;
    PickWindow pick;
};

} // namespace cmdtest
