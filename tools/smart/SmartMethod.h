#pragma once
#include "platform/CString.h"
#include "platform/Types.h"
#include "tools/smart/SmartSettings.h"
#include <cstdint>
#include <vector>

class IZovGridCtrl;
class IDrawData;

// The function ids of the seven methods.
enum : int {
    SMART_NEIGHBOUR = 48,
    SMART_REPEAT = 49,
    SMART_HOTCOLD = 50,
    SMART_PYRAMID = 51,
    SMART_FOLLOW = 52,
    SMART_MAGIC = 53,
    SMART_POSITION = 54,
};

// One draw of the history as the hit statistics see it, plus one for the coming draw.
struct DrawHitRecord {
    int32_t issue;
    int32_t value;         // 0-999; -1 for the coming draw
    int32_t selectedCount; // numbers selected for this draw from the draws before; -1 not computed
    int32_t missRun;       // consecutive misses up to this draw; -1 cannot be analysed
    int32_t hit;           // 1 when the draw was in the selection made before it
};

// The figures under the history grid.
struct HitStatistics {
    int hits = 0;
    int current = 0; // misses since the latest hit
    int largest = 0;
    int last = 0; // the miss run the latest hit ended
    double average = 0;
    double rate = 0; // percent
};

// first: the first record of the statistics window, which ends before the coming draw's record.
HitStatistics ComputeHitStatistics(const std::vector<DrawHitRecord>& records, int first);

// Number n's group form: its digits ascending.
int GroupForm(int n);

// The base of the seven selection methods: the settings copy, the hit records of every draw and
// the 1000-byte selection (byte n for number n = 100 x hundreds + 10 x tens + units).
class CSmartMethod {
public:
    virtual ~CSmartMethod() = default;
    virtual int GetMinDraws() { return 0; }
    virtual int IsSingle() { return 0; }
    virtual int IsOverwrite() { return 1; }
    virtual void GetName(CString* out) { out->Empty(); }
    // The analysis as of drawIndex (the selection is for drawIndex + 1); result for the page.
    virtual void Analyze(std::vector<unsigned>& result, int drawIndex) {
        (void)result;
        (void)drawIndex;
    }
    // Clears table and sets the byte of each number selected for drawIndex + 1.
    virtual void SelectNumbers(BYTE* table, int drawIndex) {
        (void)table;
        (void)drawIndex;
    }
    virtual void FillStatGrid(IZovGridCtrl* grid, int drawIndex) {
        (void)grid;
        (void)drawIndex;
    }

    // Takes a copy of the settings (another method id clears the selection first) and stores
    // them under configuration id 4400; the store's answer.
    int SetSettings(const SmartSettings& settings, int functionId);
    // Selects into table (group form unless single); with keep the selection replaces or joins
    // the method's own by IsOverwrite; without keep the method's selection stays as it is. The
    // count of numbers in table.
    int ApplySelection(BYTE* table, int drawIndex, int keep);
    void GetFlags(BYTE* out) const;
    void SetFlags(const BYTE* in);
    const BYTE* Flags() const { return m_flags; }
    void GetHitFlags(std::vector<BYTE>& out) const;
    // One record per draw of view 0 and one for the coming draw.
    void BuildHitRecords();
    // The history pass: the selection each draw of the statistics window would have met, with a
    // progress dialog that can cancel it. Works on a scratch table only. 1 when it ran to the end.
    int ComputeHitHistory(IZovGridCtrl* grid);
    void FillNumberGrid(IZovGridCtrl* grid);
    void FillHitGrid(IZovGridCtrl* grid, int withStatistics);

    const std::vector<DrawHitRecord>& HitRecords() const { return m_hits; }
    const SmartSettings& Settings() const { return m_settings; }
    // The first record of the history pass and the statistics (the window of hitPeriods draws).
    int FirstHitRecord() const;

protected:
    // Value 0-999 of draw j from the hit records, -1 when out of range.
    int DrawValue(int j) const { return j >= 0 && size_t(j) < m_hits.size() ? m_hits[size_t(j)].value : -1; }
    int DrawIssue(int j) const { return j >= 0 && size_t(j) < m_hits.size() ? m_hits[size_t(j)].issue : 0; }

    SmartSettings m_settings{};
    int m_methodId = 0;
    std::vector<DrawHitRecord> m_hits;
    BYTE m_flags[1000] = {};
};
