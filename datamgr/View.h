#pragma once
#include "datamgr/DrawCodec.h"
#include "datamgr/Settings.h"
#include "interfaces/IDrawData.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace datamgr {

// A draw as the views hand it out.
class ViewRecord final : public IDrawRecord {
public:
    ViewRecord() = default;
    explicit ViewRecord(const StoredDraw& d);

    const uint8_t* GetNumbers() override { return numbers; }
    int GetTime() override { return time; }
    int GetDate(CTime* out, int mode) override;
    int GetIssue() override { return issue; }

    uint8_t numbers[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int issue = 0;
    int date = 0;
    int time = 0;
};

// 46-byte play-type and analysis-mode entries.
enum : int {
    ENTRY_SIZE = 46,
    ENTRY_FLAGS = 0,     // 0x02: each selected number modulo 10
    ENTRY_NAME = 1,      // char[32]
    ENTRY_COUNT = 33,    // positions, 1-8
    ENTRY_POSITIONS = 34 // u8[8], 0-based, in the entry's order
};
constexpr uint8_t ENTRY_TAIL = 0x02;

// Numbers of one level of the analysis: the lottery's part, the play type, the analysis mode.
struct Level {
    int count = 0;
    int lowest = 0;
    int highest = 0;
    uint32_t family = 0;
    uint8_t at[8] = {}; // byte of the raw record each number comes from
    bool tail = false;  // numbers taken modulo 10
};

struct Levels {
    Level lottery;     // the current part, no play type (view 2)
    Level play;        // the part through the play type (view 1, the ticket space)
    Level analysis;    // the play type through the analysis mode (view 0)
    int part = 0;      // the current part (code type)
    int partCount = 0; // numbers of the current part's group
};

// Levels for a selection; an entry whose positions do not fit its parent is ignored (*bad set).
Levels ComputeLevels(const LotteryDescription& d, int codeType, const uint8_t* playType,
                     const uint8_t* analysisMode, bool* badPlay = nullptr, bool* badMode = nullptr);

// What the history queries need of view 0, built in one pass.
struct History {
    int count = 0; // draws
    int k = 0;     // numbers per draw
    int lowest = 0;
    int values = 0;                  // highest - lowest + 1, at most 64
    std::vector<uint8_t> nums;       // count * k, offsets from lowest (0xFF outside the range)
    std::vector<uint64_t> mask;      // per draw: bit v - lowest set when v is drawn
    std::vector<int32_t> omitSingle; // count * k: omission of draw i's number at p, by position
    std::vector<int32_t> omitGroup;  // count * k: the same, anywhere in the draw
    std::vector<int32_t> lastSingle; // k * values: newest index holding v at p, -1 none
    std::vector<int32_t> lastGroup;  // values: newest index holding v anywhere, -1 none
    // Hot and cold sets per index i (draws i-H .. i-1), built when first asked for a period H.
    int hotPeriod = 0;
    std::vector<uint64_t> hot, cold;

    void Build(const std::vector<ViewRecord>& draws, int k, int lowest, int highest);
    void BuildHotCold(int period);
};

// View 0: the stored draws through the settings and the analysis levels.
struct Snapshot {
    std::vector<ViewRecord> draws;
    int lowest = 0; // value range of view 0 after the data source
    int highest = 0;
    History history;
    unsigned builtBy = 0; // the data manager's reload that built it
};

// spare, when given: the tables of a view no longer queried, rebuilt in place (taken), so that a
// reload writes memory already at hand instead of fresh pages.
std::unique_ptr<Snapshot> BuildView(const LotteryDescription& d, const Levels& levels,
                                    const std::vector<StoredDraw>& stored, const StoredDraw* testOnly,
                                    const ViewSettings& settings, History* spare = nullptr);

// Value range of view 0 under a data source (4015).
void ViewRange(const Level& analysis, int source, int* lowest, int* highest);

} // namespace datamgr
