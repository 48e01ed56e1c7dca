/*
 * Supplies settings as byte records of a size the caller names, either from maps in memory or from
 * the configuration component. ReadViewSettings and ReadHotPeriod work on either source and fill
 * in defaults. A value getter that returns false leaves the caller's buffer as it was, so defaults
 * placed there beforehand survive.
 */
#include "datamgr/Settings.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "interfaces/IConfig.h"

namespace datamgr {
namespace {

// Fits a record to the size asked for: a longer one is cut, a shorter one padded with zeros, so 2
// stored bytes read as 4 end in two zero bytes.
bool Copy(const std::vector<uint8_t>& from, void* out, int size) {
    if (size <= 0 || !out)
        return false;
    std::memset(out, 0, size_t(size));
    std::memcpy(out, from.data(), std::min(from.size(), size_t(size)));
    return true;
}

} // namespace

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

bool ConfigSettings::GetLotteryValue(uint32_t, int item, void* out, int size) {
    uint8_t buffer[256] = {}; // the configuration sizes these records by their id
    // The component is not told a size, so it writes to the local buffer and only the bytes asked
    // for are passed on. Requests above 256 bytes are refused.
    if (size <= 0 || size > int(sizeof buffer) || !config_->GetLotteryValue(buffer, item))
        return false;
    std::memcpy(out, buffer, size_t(size));
    return true;
}

bool ConfigSettings::GetKindValue(uint32_t, int item, void* out, int size) {
    // These plain values always succeed, even when 0, so the reader has to treat 0 as unset where
    // that matters, as ReadHotPeriod does.
    if (item == CFG_HOT_PERIODS || item == CFG_DATA_ORDER || item == CFG_DATA_SOURCE) {
        int32_t v = config_->GetValue(item, nullptr, 0);
        if (v == 0 && item == CFG_HOT_PERIODS)
            v = config_->GetSystemValue(item, nullptr, 0);
        std::memset(out, 0, size_t(size));
        std::memcpy(out, &v, std::min<size_t>(4, size_t(size)));
        return true;
    }
    // Read into a separate buffer so that a failure leaves out untouched.
    std::vector<uint8_t> buffer(size_t(size), 0);
    if (config_->GetValue(item, buffer.data(), size) <= 0)
        return false;
    std::memcpy(out, buffer.data(), size_t(size));
    return true;
}

std::string ConfigSettings::GetUpdateDate() {
    char text[128] = {};
    return config_->GetUpdateDate(text) ? std::string(text) : std::string();
}

std::vector<uint8_t> ConfigSettings::GetLotteryInfo(uint32_t lotteryId) {
    auto info = std::make_unique<LotteryInfo>();
    // The id check drops a record that belongs to another lottery than the one asked for.
    if (!config_->GetLotteryInfo(info.get(), -1, 0) || info->lotteryId != lotteryId)
        return {};
    const uint8_t* p = reinterpret_cast<const uint8_t*>(info.get());
    return std::vector<uint8_t>(p, p + sizeof(LotteryInfo));
}

ViewSettings ReadViewSettings(ISettingsSource& s, uint32_t id) {
    ViewSettings v;
    s.GetLotteryValue(id, CFG_MACHINE_BALL, &v.machineBall, 4);
    if (!s.GetLotteryValue(id, CFG_TEST_NUMBER, &v.testNumber, 4))
        v.testNumber = -1;
    s.GetLotteryValue(id, CFG_DATA_RANGE, v.range, sizeof v.range);
    s.GetLotteryValue(id, CFG_DATA_INTERVAL, v.interval, sizeof v.interval);
    if (!s.GetKindValue(id, CFG_PRODUCT_SETTING, v.product, sizeof v.product)) {
        // Replacement off: the option bytes hold the digit itself plus 10.
        std::memset(v.product + 4, 10, 4);
        // ApplySource replaces a digit only when the option byte is below 10, so 10 and 11 leave 0
        // and 1 as they are.
        std::memset(v.product + 8, 11, 4);
    }
    s.GetKindValue(id, CFG_DATA_ORDER, &v.order, 4);
    s.GetKindValue(id, CFG_DATA_SOURCE, &v.source, 4);
    s.GetKindValue(id, CFG_DRAW_FILTER, v.filter, sizeof v.filter);
    return v;
}

// A stored 3 gives 5, a stored 500 gives 100, and 0 counts as unset.
int ReadHotPeriod(ISettingsSource& s, uint32_t id) {
    int32_t h = 0;
    if (!s.GetKindValue(id, CFG_HOT_PERIODS, &h, 4) || h == 0)
        return 10;
    return std::clamp(h, 5, 100);
}

} // namespace datamgr
