#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/ConfigIds.h"

class IConfig;

namespace datamgr {

// Configuration ids read: per lottery 230 (machine and ball set), 231 (test number), 232 (range),
// 233 (interval); per kind 4000 (product), 4001 (hot period), 4014 (order), 4015 (source),
// 4016 (draw filter).

// Where the data manager's settings come from: the configuration component in the suite,
// a table in tests.
class ISettingsSource {
public:
    virtual ~ISettingsSource() = default;
    // Per-lottery record; false when there is none (the defaults apply).
    virtual bool GetLotteryValue(uint32_t lotteryId, int item, void* out, int size) = 0;
    // Per-kind value of the lottery's kind; plain values are 4 bytes.
    virtual bool GetKindValue(uint32_t lotteryId, int item, void* out, int size) = 0;
    // The system setting UpdateDate as text ("" when unset).
    virtual std::string GetUpdateDate() = 0;
    // The configuration's play-type record of the lottery (LotteryInfo), empty when unknown.
    virtual std::vector<uint8_t> GetLotteryInfo(uint32_t lotteryId) = 0;
};

// The configuration component: per-lottery values of its current lottery, per-kind values of
// its current kind (the host opens the same lottery in both).
class ConfigSettings : public ISettingsSource {
public:
    explicit ConfigSettings(IConfig* config) : config_(config) {}
    bool GetLotteryValue(uint32_t lotteryId, int item, void* out, int size) override;
    bool GetKindValue(uint32_t lotteryId, int item, void* out, int size) override;
    std::string GetUpdateDate() override;
    std::vector<uint8_t> GetLotteryInfo(uint32_t lotteryId) override;

private:
    IConfig* config_;
};

// Settings held in memory: the defaults when empty.
class MemorySettings : public ISettingsSource {
public:
    void SetLotteryValue(uint32_t lotteryId, int item, const void* data, int size);
    void SetKindValue(uint32_t lotteryId, int item, const void* data, int size);
    void SetPlain(uint32_t lotteryId, int item, int32_t value) { SetKindValue(lotteryId, item, &value, 4); }
    void SetUpdateDate(std::string text) { updateDate_ = std::move(text); }
    void SetLotteryInfo(uint32_t lotteryId, std::vector<uint8_t> info) { info_[lotteryId] = std::move(info); }

    bool GetLotteryValue(uint32_t lotteryId, int item, void* out, int size) override;
    bool GetKindValue(uint32_t lotteryId, int item, void* out, int size) override;
    std::string GetUpdateDate() override { return updateDate_; }
    std::vector<uint8_t> GetLotteryInfo(uint32_t lotteryId) override;

private:
    using Key = std::pair<uint32_t, int>;
    std::map<Key, std::vector<uint8_t>> lottery_, kind_;
    std::map<uint32_t, std::vector<uint8_t>> info_;
    std::string updateDate_;
};

// The settings a view is built from, with their defaults.
struct ViewSettings {
    uint32_t machineBall = 0;
    int32_t testNumber = -1;
    uint8_t range[21] = {};
    uint8_t interval[127] = {};
    uint8_t product[12] = {};
    uint32_t order = 0;
    int32_t source = 0;
    uint8_t filter[5] = {};
};

ViewSettings ReadViewSettings(ISettingsSource& source, uint32_t lotteryId);
// 4001 clamped to 5..100; 10 when unset.
int ReadHotPeriod(ISettingsSource& source, uint32_t lotteryId);

} // namespace datamgr
