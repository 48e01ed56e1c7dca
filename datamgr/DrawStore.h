#pragma once
#include "datamgr/DrawCodec.h"
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace datamgr {

// The draw history of every lottery in one SQLite database. Each change runs in its own
// transaction, so a killed process leaves either the old or the new state, never half a draw.
class DrawStore {
public:
    static constexpr int SCHEMA_VERSION = 1;

    DrawStore() = default;
    ~DrawStore();
    DrawStore(const DrawStore&) = delete;
    DrawStore& operator=(const DrawStore&) = delete;

    // Opens or creates the database and brings its schema up to date. false with *error set
    // when the file cannot be used (unreadable, damaged, or written by a newer version).
    bool Open(const std::filesystem::path& file, std::string* error);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    int Version();

    // Records the lotteries served (id and name), for readers of the file.
    bool SyncLotteries(const std::vector<std::pair<uint32_t, std::string>>& lotteries);

    // Stored draws of a lottery, oldest first, and its test-only draw.
    bool Load(uint32_t lottery, std::vector<StoredDraw>* draws, StoredDraw* testOnly, bool* hasTestOnly);

    bool Insert(uint32_t lottery, const StoredDraw& draw);
    // Replaces the draw with that issue (and test-only flag) by draw.
    bool Replace(uint32_t lottery, int issue, bool testOnly, const StoredDraw& draw);
    bool Remove(uint32_t lottery, int issue, bool testOnly);

    // Several changes in one transaction: body returns false to roll all of them back.
    bool InTransaction(const std::function<bool()>& body);

    // Called inside every write transaction, after the writes and before the commit
    // (tests use it to stop a process mid-transaction).
    void SetBeforeCommitHook(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

    sqlite3* Handle() { return db_; }
    const std::string& LastError() const { return lastError_; }

private:
    bool Exec(const char* sql);
    bool Upgrade(std::string* error);
    bool UpgradeToV1();
    bool Write(uint32_t lottery, const StoredDraw& draw);
    bool Delete(uint32_t lottery, int issue, bool testOnly, bool* found);

    sqlite3* db_ = nullptr;
    int depth_ = 0;
    std::function<void()> beforeCommit_;
    std::string lastError_;
};

} // namespace datamgr
