/*
 * Tests the SQLite draw store at its edges: which database files it opens, how the data manager
 * behaves without a store, and what is left after a process is killed in mid-write. The helpers
 * Query and Exec work on the file directly through SQLite, so the contents are judged without the
 * store's own code. The crash test forks a child that halts just before a commit, kills it, and
 * reopens the same database in the parent.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "TestSupport.h"

namespace datamgr::test {
namespace {

// Joins all columns of all rows without separators, with "NULL" for a null value. Opening
// read-only means a check cannot create or change the file. A failed open or statement adds
// nothing, so it shows up as a missing result.
std::string Query(const fs::path& db, const char* sql) {
    sqlite3* h = nullptr;
    std::string out;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            h, sql,
            [](void* p, int n, char** values, char**) {
                for (int i = 0; i < n; ++i)
                    *static_cast<std::string*>(p) += values[i] ? values[i] : "NULL";
                return 0;
            },
            &out, nullptr);
    }
    sqlite3_close(h);
    return out;
}

// sqlite3_open creates the file when it is not there, which the tests use to prepare databases. A
// failed ASSERT returns from this helper only, and the caller runs on.
void Exec(const fs::path& db, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

TEST(DrawStoreSchema, OpenCreatesOrUpgradesOrRefuses) {
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        bool opens;
    } rows[] = {
        {"new file", [](const fs::path&) {}, true},
        {"empty database of schema 0", [](const fs::path& f) { Exec(f, "CREATE TABLE unrelated(x);"); },
         true},
        {"written by a newer version",
         [](const fs::path& f) {
             Exec(f, "CREATE TABLE schema_version(version INTEGER); INSERT INTO schema_version VALUES(99);");
         },
         false},
        {"not a database",
         [](const fs::path& f) { std::ofstream(f) << "these are not the draws you are looking for........"; },
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row gets its own folder, so a file prepared for one case cannot reach the next.
        TempDir dir;
        fs::path file = dir.path / "ZovDraw.db";
        r.prepare(file);
        // The table names are noted before the store touches the file, so that a refusal can be
        // shown to have added no tables.
        std::string before =
            fs::exists(file) ? Query(file, "SELECT group_concat(name) FROM sqlite_master") : "";
        DrawStore store;
        std::string error;
        EXPECT_EQ(store.Open(file, &error), r.opens) << error;
        if (r.opens) {
            EXPECT_EQ(store.Version(), DrawStore::SCHEMA_VERSION);
            // The store is closed first, so the version is read back from what reached the file
            // and not from the open connection.
            store.Close();
            EXPECT_EQ(Query(file, "SELECT version FROM schema_version"), "1");
        } else {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(fs::exists(file) ? Query(file, "SELECT group_concat(name) FROM sqlite_master") : "",
                      before)
                << "a file the store cannot use is left alone";
        }
    }
}

// Version 2 is above the one the store writes, so Initialize returns 0. The descriptions are still
// loaded: eight lotteries are listed and one can be opened, with a status that reports the missing
// store. Views then stay empty and adding a draw returns 0.
TEST(DrawStoreSchema, UnusableStoreStopsTheStart) {
    TempDir dir;
    CDataMan::Options o;
    o.descriptionFile = ShippedDescriptions();
    o.databaseFile = dir.path / "ZovDraw.db";
    Exec(o.databaseFile,
         "CREATE TABLE schema_version(version INTEGER); INSERT INTO schema_version VALUES(2);");
    CDataMan dm(o);
    EXPECT_EQ(dm.Initialize(nullptr), 0);
    int status = -1;
    EXPECT_EQ(dm.GetLotteryCount(), 8);
    EXPECT_EQ(dm.OpenLottery(int(LOTTERY_PL3), &status), 1);
    EXPECT_EQ(status, OPEN_LOTTERY_NO_STORE);
    EXPECT_EQ(dm.GetDrawData()->GetDrawCount(1), 0);
    EXPECT_EQ(dm.AddDraw(Pack(20240101), 2024001, 123, 0, int(LOTTERY_PL3)), 0);
}

// The child stops inside the write transaction and is killed there.
TEST(DrawStoreCrash, KilledDuringAnEditLosesOnlyThatEdit) {
    struct Row {
        const char* name;
        std::function<void(DataEnv&, const fs::path&)> edit;
    } rows[] = {
        {"adding a draw",
         [](DataEnv& e, const fs::path&) {
             e.dm->AddDraw(Pack(20240104), 2024004, 999, 0, int(LOTTERY_PL3));
         }},
        {"changing a draw",
         [](DataEnv& e, const fs::path&) {
             // The draw is addressed by its index, so 2 is the third draw, 789. The date is plain
             // yyyymmdd here, not the packed form AddDraw takes.
             e.dm->ModifyDraw(2, 20240103, 2024003, 999, 0, int(LOTTERY_PL3));
         }},
        {"importing many draws",
         [](DataEnv& e, const fs::path& dir) {
             fs::path f = dir / "many.zov";
             {
                 std::ofstream out(f);
                 out << "ZOVDATA 1\n[21000330]\n";
                 for (int i = 0; i < 50; ++i)
                     out << 2024004 + i << "," << DateOfDay(DayNumber(20240104) + i) << ",2030,01 02 03,\n";
             }
             int a, r;
             e.dm->ImportDraws(f.c_str(), &a, &r);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DataEnv env;
        env.Open(LOTTERY_PL3);
        env.AddDigits(LOTTERY_PL3, 2024001, 20240101, {123, 456, 789});
        // A SQLite connection must not be carried across fork, so the child opens its own.
        env.dm.reset(); // the parent holds no connection while the child writes

        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the pipe end it does not use. Once the parent has closed its write
            // end, a child that exits early makes the parent's read return 0 instead of waiting
            // forever.
            close(pipeFd[0]);
            CDataMan::Options o;
            o.descriptionFile = ShippedDescriptions();
            o.databaseFile = env.Database();
            o.settings = &env.settings;
            DataEnv* e = &env;
            e->dm = std::make_unique<CDataMan>(o);
            // The child leaves through _exit with a separate code for each failure. That skips
            // destructors, which would delete the temporary folder the parent still needs.
            if (e->dm->Initialize(nullptr) != 1 || e->dm->OpenLottery(int(LOTTERY_PL3), nullptr) != 1)
                _exit(2);
            // The hook runs with the edit written but not committed. It sends one byte as the
            // signal to kill and then stays in pause, looping because pause returns after a
            // handled signal.
            e->dm->Store().SetBeforeCommitHook([&] {
                char c = 'x';
                if (write(pipeFd[1], &c, 1) != 1)
                    _exit(3);
                for (;;)
                    pause();
            });
            r.edit(*e, env.dir.path);
            _exit(4); // the edit never reached its commit
        }
        close(pipeFd[1]);
        char c = 0;
        ASSERT_EQ(read(pipeFd[0], &c, 1), 1) << "the child reached the commit";
        close(pipeFd[0]);
        // SIGKILL cannot be caught, so no cleanup or rollback runs in the child. Waiting for it
        // ensures that its file locks are gone before the reopen.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Death by a signal rules out that the child left through one of its exit codes.
        ASSERT_TRUE(WIFSIGNALED(status));

        env.Reopen();
        env.Open(LOTTERY_PL3);
        EXPECT_EQ(Query(env.Database(), "PRAGMA integrity_check"), "ok");
        // Three draws with 789 still last covers all rows: nothing added, nothing changed, and
        // none of the 50 imported lines kept.
        EXPECT_EQ(env.Data().GetDrawCount(1), 3);
        EXPECT_EQ(env.Data().GetDrawValue(2, 1), 789);
        EXPECT_NE(env.dm->AddDraw(Pack(20240104), 2024004, 999, 0, int(LOTTERY_PL3)), 0)
            << "the store works on";
    }
}

} // namespace
} // namespace datamgr::test
