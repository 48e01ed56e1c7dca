#include "datamgr/Settings.h"

#include <algorithm>
#include <cstring>

namespace datamgr {
namespace {

bool Copy(const std::vector<uint8_t>& from, void* out, int size) {
    if (size <= 0 || !out)
        return false;
    std::memset(out, 0, size_t(size));
    std::memcpy(out, from.data(), std::min(from.size(), size_t(size)));
    return true;
}

}  // namespace

void MemorySettings::SetLotteryValue(uint32_t lotteryId, int item, const void* data, int size) {
    auto p = static_cast<const uint8_t*>(data);
    lottery_[{lotteryId, item}] = std::vector<uint8_t>(p, p + size);
}

void MemorySettings::SetKindValue(uint32_t lotteryId, int item, const void* data, int size) {
    auto p = static_cast<const uint8_t*>(data);
    kind_[{lotteryId, item}] = std::vector<uint8_t>(p, p + size);
}

bool MemorySettings::GetLotteryValue(uint32_t lotteryId, int item, void* out, int size) {
    auto it = lottery_.find({lotteryId, item});
    return it != lottery_.end() && Copy(it->second, out, size);
}

bool MemorySettings::GetKindValue(uint32_t lotteryId, int item, void* out, int size) {
    auto it = kind_.find({lotteryId, item});
    return it != kind_.end() && Copy(it->second, out, size);
}

std::vector<uint8_t> MemorySettings::GetLotteryInfo(uint32_t lotteryId) {
    auto it = info_.find(lotteryId);
    return it == info_.end() ? std::vector<uint8_t>() : it->second;
}

ViewSettings ReadViewSettings(ISettingsSource& s, uint32_t id) {
    ViewSettings v;
    s.GetLotteryValue(id, CFG_MACHINE_BALL, &v.machineBall, 4);
    if (!s.GetLotteryValue(id, CFG_TEST_NUMBER, &v.testNumber, 4))
        v.testNumber = -1;
    s.GetLotteryValue(id, CFG_DATA_RANGE, v.range, sizeof v.range);
    s.GetLotteryValue(id, CFG_DATA_INTERVAL, v.interval, sizeof v.interval);
    if (!s.GetKindValue(id, CFG_PRODUCT, v.product, sizeof v.product)) {
        // Replacement off: the option bytes hold the digit itself plus 10.
        std::memset(v.product + 4, 10, 4);
        std::memset(v.product + 8, 11, 4);
    }
    s.GetKindValue(id, CFG_DATA_ORDER, &v.order, 4);
    s.GetKindValue(id, CFG_DATA_SOURCE, &v.source, 4);
    s.GetKindValue(id, CFG_DATA_FILTER, v.filter, sizeof v.filter);
    return v;
}

int ReadHotPeriod(ISettingsSource& s, uint32_t id) {
    int32_t h = 0;
    if (!s.GetKindValue(id, CFG_HOT_PERIOD, &h, 4) || h == 0)
        return 10;
    return std::clamp(h, 5, 100);
}

}  // namespace datamgr
