#include "datamgr/DrawStore.h"

#include <cstring>
#include <sqlite3.h>

namespace datamgr {
namespace {

// Prepared statement that finalizes itself.
class Stmt {
public:
    // The return code is not kept: when preparing fails SQLite sets the handle to null, and
    // operator bool reports that.
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Stmt() { sqlite3_finalize(s_); }
    // A copy would finalize the same handle twice.
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    explicit operator bool() const { return s_ != nullptr; }
    sqlite3_stmt* get() { return s_; }
    void Int(int i, long long v) { sqlite3_bind_int64(s_, i, v); }
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a short-lived local buffer
    // may be bound. Parameters count from 1, while the result columns read in Load count from 0.
    void Blob(int i, const void* p, int n) { sqlite3_bind_blob(s_, i, p, n, SQLITE_TRANSIENT); }
    void Null(int i) { sqlite3_bind_null(s_, i); }
    void Text(int i, const std::string& t) {
        sqlite3_bind_text(s_, i, t.c_str(), int(t.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(s_); }

private:
    sqlite3_stmt* s_ = nullptr;
};

} // namespace

DrawStore::~DrawStore() {
    Close();
}

void DrawStore::Close() {
    // Setting the handle to null afterwards lets Close run twice, as when the destructor follows
    // an explicit Close.
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

// For statements without parameters or rows. Several may be joined by semicolons; the first
// failure stops the rest.
bool DrawStore::Exec(const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before sqlite3_free releases it.
        lastError_ = msg ? msg : sqlite3_errmsg(db_);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool DrawStore::Open(const std::filesystem::path& file, std::string* error) {
    Close();
    std::error_code ec;
    // The error code overload does not throw. A directory that could not be made shows up as a
    // failure of the open below.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        *error = db_ ? sqlite3_errmsg(db_) : "cannot open the draw store";
        // A failed open usually still hands back a handle, which has to be closed.
        Close();
        return false;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // FULL: a committed draw survives a crash of the machine too.
    if (!Exec("PRAGMA foreign_keys=ON; PRAGMA synchronous=FULL;") || !Upgrade(error)) {
        if (error->empty())
            *error = lastError_;
        Close();
        return false;
    }
    return true;
}

// Gives 0 when the schema_version table does not exist, as in a new file, and -1 when a query
// fails or the table has no row.
int DrawStore::Version() {
    Stmt has(db_, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='schema_version'");
    if (!has || has.Step() != SQLITE_ROW)
        return -1;
    if (sqlite3_column_int(has.get(), 0) == 0)
        return 0;
    Stmt q(db_, "SELECT version FROM schema_version");
    if (!q || q.Step() != SQLITE_ROW)
        return -1;
    return sqlite3_column_int(q.get(), 0);
}

bool DrawStore::Upgrade(std::string* error) {
    int version = Version();
    if (version < 0) {
        *error = "the draw store is damaged: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    if (version > SCHEMA_VERSION) {
        *error = "the draw store was written by a newer version (schema " + std::to_string(version) + ")";
        return false;
    }
    // One step per version, each in its own transaction together with its version number.
    static bool (DrawStore::*const steps[])() = {&DrawStore::UpgradeToV1};
    // steps[v] leads from version v to v + 1, so a new file at 0 runs steps[0]. Raising
    // SCHEMA_VERSION needs one more step in the array, and that step has to store its own version
    // number.
    for (int v = version; v < SCHEMA_VERSION; ++v) {
        if (!InTransaction([&] { return (this->*steps[v])(); })) {
            *error = "cannot upgrade the draw store to schema " + std::to_string(v + 1) + ": " + lastError_;
            return false;
        }
    }
    return true;
}

// Runs inside Upgrade's transaction, so a failure part way leaves no table behind. The primary key
// contains test_only, so a regular and a test-only draw may share an issue.
bool DrawStore::UpgradeToV1() {
    return Exec("CREATE TABLE schema_version(version INTEGER NOT NULL);"
                "INSERT INTO schema_version VALUES(1);"
                "CREATE TABLE lotteries(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
                // numbers: every group's numbers, one byte each (drawn digits only for the test game);
                // machine, ball_set and test_number are kept for lotteries that record them.
                "CREATE TABLE draws("
                " lottery INTEGER NOT NULL,"
                " issue INTEGER NOT NULL,"
                " test_only INTEGER NOT NULL CHECK(test_only IN (0, 1)),"
                " date INTEGER NOT NULL,"
                " time INTEGER NOT NULL,"
                " numbers BLOB NOT NULL,"
                " machine INTEGER,"
                " ball_set INTEGER,"
                " test_number BLOB,"
                " PRIMARY KEY(lottery, test_only, issue));");
}

// A nested call only runs its body; the outermost call commits or rolls back. A false from a
// nested call must therefore be passed on by the outer body to undo anything.
bool DrawStore::InTransaction(const std::function<bool()>& body) {
    if (depth_ > 0)
        return body();
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // half way through the changes.
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    ++depth_;
    bool ok = body();
    --depth_;
    if (ok && beforeCommit_)
        beforeCommit_();
    if (ok && Exec("COMMIT"))
        return true;
    // Exec overwrites lastError_ when the rollback fails too, so the first reason is kept aside.
    std::string why = lastError_;
    Exec("ROLLBACK");
    lastError_ = why;
    return false;
}

// Inserts new ids and renames known ones; rows whose id is not in the list stay. One failure
// undoes the whole list.
bool DrawStore::SyncLotteries(const std::vector<std::pair<uint32_t, std::string>>& lotteries) {
    return InTransaction([&] {
        for (const auto& [id, name] : lotteries) {
            Stmt s(db_, "INSERT INTO lotteries(id, name) VALUES(?, ?) ON CONFLICT(id) DO UPDATE SET "
                        "name=excluded.name");
            if (!s)
                return false;
            s.Int(1, id);
            s.Text(2, name);
            if (s.Step() != SQLITE_DONE) {
                lastError_ = sqlite3_errmsg(db_);
                return false;
            }
        }
        return true;
    });
}

bool DrawStore::Load(uint32_t lottery, std::vector<StoredDraw>* draws, StoredDraw* testOnly,
                     bool* hasTestOnly) {
    draws->clear();
    *hasTestOnly = false;
    // Gives the regular draws by rising issue, then the test-only ones.
    Stmt q(db_, "SELECT issue, test_only, date, time, numbers, machine, ball_set, test_number FROM draws "
                "WHERE lottery=? ORDER BY test_only, issue");
    if (!q) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    q.Int(1, lottery);
    int rc;
    while ((rc = q.Step()) == SQLITE_ROW) {
        sqlite3_stmt* s = q.get();
        StoredDraw d;
        d.issue = sqlite3_column_int(s, 0);
        d.testOnly = sqlite3_column_int(s, 1) != 0;
        d.date = sqlite3_column_int(s, 2);
        d.time = sqlite3_column_int(s, 3);
        int n = sqlite3_column_bytes(s, 4);
        const void* blob = sqlite3_column_blob(s, 4);
        // At most 16 bytes are taken, whatever the length of the blob. For an empty blob SQLite
        // returns a null pointer, which the next test covers.
        if (n > 16)
            n = 16;
        if (blob && n > 0)
            std::memcpy(d.numbers, blob, size_t(n));
        // A machine that is not NULL marks the test-number layout, since Write binds NULL there
        // for other draws.
        if (sqlite3_column_type(s, 5) != SQLITE_NULL) {
            // Test-number layout: drawn digits 0-2, machine 3, ball set 4, test 5-7, flag 8.
            d.numbers[TEST_MACHINE] = uint8_t(sqlite3_column_int(s, 5));
            d.numbers[TEST_BALLSET] = uint8_t(sqlite3_column_int(s, 6));
            const void* t = sqlite3_column_blob(s, 7);
            if (t && sqlite3_column_bytes(s, 7) == 3)
                std::memcpy(d.numbers + TEST_DIGITS, t, 3);
            d.numbers[TEST_ONLY_FLAG] = d.testOnly ? 1 : 0;
        }
        // If several test-only rows exist, the one with the highest issue wins, because it is read
        // last.
        if (d.testOnly) {
            *testOnly = d;
            *hasTestOnly = true;
        } else {
            draws->push_back(d);
        }
    }
    if (rc != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

// A plain INSERT: a key that is already present makes it fail and is not overwritten.
bool DrawStore::Write(uint32_t lottery, const StoredDraw& d) {
    Stmt s(
        db_,
        "INSERT INTO draws(lottery, issue, test_only, date, time, numbers, machine, ball_set, test_number) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!s) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    s.Int(1, lottery);
    s.Int(2, d.issue);
    s.Int(3, d.testOnly ? 1 : 0);
    s.Int(4, d.date);
    s.Int(5, d.time);
    // Only the test-number layout has a flag in byte 8: other draws hold 8 numbers at most.
    bool testLayout = d.numbers[TEST_ONLY_FLAG] <= 1;
    int n = 0;
    while (n < 16 && d.numbers[n] != NO_NUMBER)
        ++n;
    if (testLayout) {
        uint8_t drawn[3];
        std::memcpy(drawn, d.numbers, 3);
        // A test-only draw has no drawn digits. The pointer is valid and the length 0, which binds
        // an empty blob and so satisfies NOT NULL.
        s.Blob(6, drawn, d.testOnly ? 0 : 3);
        s.Int(7, d.numbers[TEST_MACHINE]);
        s.Int(8, d.numbers[TEST_BALLSET]);
        if (d.numbers[TEST_DIGITS] == NO_NUMBER)
            s.Null(9);
        else
            s.Blob(9, d.numbers + TEST_DIGITS, 3);
    } else {
        s.Blob(6, d.numbers, n);
        s.Null(7);
        s.Null(8);
        s.Null(9);
    }
    if (s.Step() != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

// A draw that does not exist is no error here: the result is true with *found false, and the
// callers turn that into a failure.
bool DrawStore::Delete(uint32_t lottery, int issue, bool testOnly, bool* found) {
    Stmt s(db_, "DELETE FROM draws WHERE lottery=? AND issue=? AND test_only=?");
    if (!s) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    s.Int(1, lottery);
    s.Int(2, issue);
    s.Int(3, testOnly ? 1 : 0);
    if (s.Step() != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    *found = sqlite3_changes(db_) > 0;
    return true;
}

bool DrawStore::Insert(uint32_t lottery, const StoredDraw& draw) {
    return InTransaction([&] { return Write(lottery, draw); });
}

// Deletes first, so the new draw may keep the old key. If its key belongs to another draw, the
// insert fails and the rollback brings the deleted draw back.
bool DrawStore::Replace(uint32_t lottery, int issue, bool testOnly, const StoredDraw& draw) {
    return InTransaction([&] {
        bool found = false;
        if (!Delete(lottery, issue, testOnly, &found))
            return false;
        if (!found) {
            lastError_ = "no such draw";
            return false;
        }
        return Write(lottery, draw);
    });
}

bool DrawStore::Remove(uint32_t lottery, int issue, bool testOnly) {
    return InTransaction([&] {
        bool found = false;
        if (!Delete(lottery, issue, testOnly, &found))
            return false;
        if (!found)
            lastError_ = "no such draw";
        return found;
    });
}

} // namespace datamgr
