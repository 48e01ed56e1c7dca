#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "datamgr/DataMan.h"
#include "interfaces/Lottery.h"

namespace datamgr::test {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir();
    ~TempDir();
};

// YYMMDDhhmm as the draw entry packs it.
inline uint64_t Pack(int ymd, int hhmm = 2115) {
    return uint64_t(ymd % 1000000) * 10000 + uint64_t(hhmm);
}

// A data manager on the shipped descriptions, a temporary database and settings in memory.
struct DataEnv {
    TempDir dir;
    MemorySettings settings;
    std::unique_ptr<CDataMan> dm;

    DataEnv() { Reopen(); }
    fs::path Database() const { return dir.path / "ZovDraw.db"; }
    void Reopen();
    CDrawData& Data() { return dm->DrawData(); }
    void Open(uint32_t id) {
        int status = -1;
        ASSERT_EQ(dm->OpenLottery(int(id), &status), 1);
        ASSERT_EQ(status, OPEN_LOTTERY_OK);
    }
    // Adds draws with consecutive dates from start; each value is value1 (value2 given apart).
    void AddDigits(uint32_t id, int firstIssue, int startDate, const std::vector<int>& values,
                   int value2 = 0);
};

fs::path ShippedDescriptions();

} // namespace datamgr::test
