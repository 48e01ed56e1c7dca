#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "datamgr/DrawCodec.h"
#include "datamgr/Settings.h"
#include "datamgr/View.h"
#include "interfaces/IDrawData.h"

class IZovMain;

namespace datamgr {

// The proposal for the draw after a given one.
struct NextDraw {
    int date = 0;
    int time = 0;
    int issue = 0;
};
struct StateContext;

NextDraw ProposeNextDraw(const LotteryDescription& d, const StoredDraw* last, int today);

// The one draw-data object of the run. The data manager keeps its stored draws current; the
// views are rebuilt by Reload. Records handed out stay valid until the next Open.
class CDrawData final : public IDrawData {
public:
    explicit CDrawData(ISettingsSource* settings);
    ~CDrawData() = default;

    // Makes a lottery current with its stored draws; resets the selection and builds the views.
    void Open(const LotteryDescription* d, std::vector<StoredDraw> draws, const StoredDraw* testOnly);
    void Close();
    bool IsOpen() const { return desc_ != nullptr; }
    void SetSettings(ISettingsSource* settings) { settings_ = settings; }
    // The host whose analysers (services 50 and 51) test the draws against the draw filter.
    void SetHost(IZovMain* host) { host_ = host; }
    // Earlier views of view 0 still kept for the records handed out of them.
    size_t KeptViews() const { return retired_.size(); }

    // The data manager's view of the store, and its changes (view 1 follows at once).
    const std::vector<StoredDraw>& Stored() const { return stored_; }
    const StoredDraw* TestOnly() const { return hasTestOnly_ ? &testOnly_ : nullptr; }
    void Append(const StoredDraw& d);
    void ReplaceAt(int index, const StoredDraw& d);
    void RemoveLast();
    void SetTestOnly(const StoredDraw* d);
    void ReplaceAll(std::vector<StoredDraw> draws, const StoredDraw* testOnly); // at Open only
    // A new list of stored draws while the lottery stays open; records handed out stay valid.
    void ReplaceStored(std::vector<StoredDraw> draws, const StoredDraw* testOnly);

    int GetDrawCount(int view) override;
    IDrawRecord* GetDraw(int index, int view) override;
    int GetDrawValue(int index, int view) override;
    const char* GetDrawText(int index, int view, int a, int b) override;
    int GetLotteryId() override;
    int GetFamily(int view) override;
    const LotteryDescription* GetLotteryInfo() override { return desc_; }
    const char* GetName(int which) override;
    const void* GetPlayType(int* id, char* name) override;
    const void* GetAnalysisMode(int* id, char* name) override;
    int GetCodeType() override { return codeType_; }
    int GetNumberCount(int view) override;
    int GetMinNumber(int view) override;
    int GetMaxNumber(int view) override;
    unsigned GetIssueFormat() override;
    int GetNextIssue(int x) override;
    void SetCodeType(int part) override;
    void SetPlayType(const void* entry) override;
    void SetAnalysisMode(const void* entry) override;
    void Reload(unsigned what) override;
    IDrawRecord* GetSpecialDraw(int kind) override;
    IDrawRecord* GetForecastRow() override;
    void SetForecastRow(const uint8_t* numbers) override;
    int GetDrawAttribute(unsigned code, int param, int drawIndex, const uint8_t* numbers) override;
    int GetAttributeSkip(unsigned code, unsigned param, int drawIndex, const uint8_t* numbers) override;

private:
    void Rebuild();
    void UpdateLevels();
    int EntryNumber(const uint8_t* entry, bool analysis);
    const Level& LevelOf(int view) const;
    // Value offsets (number - lowest) of the evaluated draw; false when there is none.
    bool Evaluated(bool given, int drawIndex, const uint8_t* numbers, uint8_t* offsets);
    // false when the kind's history requirement is not met at index i.
    bool PrepareStates(int kind, int i, StateContext* ctx);

    ISettingsSource* settings_;
    const LotteryDescription* desc_ = nullptr;
    std::vector<StoredDraw> stored_;
    std::deque<ViewRecord> raw_;                     // view 1; a deque keeps handed-out records in place
    std::vector<std::deque<ViewRecord>> retiredRaw_; // earlier view 1 lists, for records still held
    StoredDraw testOnly_;
    bool hasTestOnly_ = false;
    ViewRecord testOnlyRecord_;

    int codeType_ = 0;
    uint8_t playType_[ENTRY_SIZE] = {};
    uint8_t analysisMode_[ENTRY_SIZE] = {};
    bool hasPlayType_ = false, hasAnalysisMode_ = false;
    Levels levels_;
    int testSetting_ = -1;
    int sourceSetting_ = 0; // data source of the last rebuild

    // The draw filter (setting 4016): the draws of next that its condition set rejects are
    // left out. The set reads the history from next while it tests, so next is current then.
    std::unique_ptr<Snapshot> ApplyDrawFilter(std::unique_ptr<Snapshot> next, const ViewSettings& s);
    IZovMain* host_ = nullptr;
    std::unique_ptr<Snapshot> view_;
    // Earlier views, kept for the records still held across the next kKeptReloads reloads.
    static constexpr unsigned kKeptReloads = 32;
    std::deque<std::unique_ptr<Snapshot>> retired_;
    unsigned reloads_ = 0; // reloads since the start, the current one included
    History spare_;        // tables of a retired view, rebuilt in place by the next reload
    void Retire(std::unique_ptr<Snapshot> view);
    ViewRecord forecast_;
    bool hasForecast_ = false;
};

} // namespace datamgr
