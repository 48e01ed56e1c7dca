/*
 * Gives each test its own folder and a data manager on a database inside it, and fills that
 * database with consecutive draws.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <atomic>

#include "datamgr/DrawCodec.h"

namespace datamgr::test {

TempDir::TempDir() {
    // Process id and counter together keep folders apart, both within a run and between parallel
    // ones. A leftover from an earlier process with the same id is cleared first.
    static std::atomic<int> counter{0};
    path =
        fs::temp_directory_path() / ("datamgr-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form does not throw, which a destructor must not do.
    fs::remove_all(path, ec);
}

fs::path ShippedDescriptions() {
    return SUITE_LOTTERY_INI;
}

void DataEnv::Reopen() {
    // The old manager goes first; assigning directly would open the new one while the old still
    // held the database.
    dm.reset();
    CDataMan::Options o;
    o.descriptionFile = ShippedDescriptions();
    o.databaseFile = Database();
    o.settings = &settings;
    dm = std::make_unique<CDataMan>(o);
    ASSERT_EQ(dm->Initialize(nullptr), 1);
}

void DataEnv::AddDigits(uint32_t id, int firstIssue, int startDate, const std::vector<int>& values,
                        int value2) {
    // Counting in day numbers carries dates over month ends: 60 draws from 20240101 end on
    // 20240229.
    int day = DayNumber(startDate);
    for (size_t i = 0; i < values.size(); ++i)
        ASSERT_NE(dm->AddDraw(Pack(DateOfDay(day + int(i))), firstIssue + int(i), values[i], value2, int(id)),
                  0)
            << "draw " << i;
}

} // namespace datamgr::test
