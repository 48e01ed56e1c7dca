#pragma once
// The published draw histories (csv files: issue,date,numbers,extra), for tests and benchmarks that
// check the suite against an independent computation. They are not part of the project.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace realdata {

// The histories' folder: SUITE_REALDATA_DIR when set, else REALDATA_DIR (ctest sets it to the
// folder the build found or expected), else the build's own.
std::string Folder();
// A history file of that folder.
std::string Path(const std::string& file);
// Whether the histories must be present (CI): a test that needs them then fails instead of skipping.
bool Required();
// Why a test that needs the file cannot run.
std::string MissingReason(const std::string& file);
// Whether the file is at hand.
bool Present(const std::string& file);

// The old form: a folder the caller's build found, for benchmarks.
inline std::string Folder(const char* built) {
    if (const char* env = std::getenv("SUITE_REALDATA_DIR"); env && *env)
        return env;
    if (const char* env = std::getenv("REALDATA_DIR"); env && *env)
        return env;
    return built;
}

// The first N main numbers of every draw of a history file, oldest first; empty when the file is
// not at hand.
template <class T, size_t N> std::vector<std::array<T, N>> MainNumbers(const std::string& path) {
    std::vector<std::array<T, N>> draws;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string issue, date, numbers;
        std::getline(fields, issue, ',');
        std::getline(fields, date, ',');
        std::getline(fields, numbers, ',');
        std::stringstream values(numbers);
        std::array<T, N> t{};
        size_t k = 0;
        for (int v; k < N && values >> v;)
            t[k++] = T(v);
        if (k == N)
            draws.push_back(t);
    }
    return draws;
}

// The published three-digit history (fc3d.csv in REALDATA_DIR) as the data manager's ".zov" text
// of lottery 11000130, each draw's value (hundreds, tens, units) appended to values; empty when
// the file is not at hand.
inline std::string Fc3dZovText(std::vector<int>& values) {
    std::ifstream in(Path("fc3d.csv"));
    std::string zov = "ZOVDATA 1\r\n[11000130]\r\n", line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string issue, date, numbers;
        std::getline(fields, issue, ',');
        std::getline(fields, date, ',');
        std::getline(fields, numbers, ',');
        int a = 0, b = 0, c = 0;
        if (date.size() < 10 || std::sscanf(numbers.c_str(), "%d %d %d", &a, &b, &c) != 3)
            continue;
        char row[96];
        std::snprintf(row, sizeof row, "%s%s,%s%s%s,2100,%02d %02d %02d,\r\n", issue.size() == 5 ? "20" : "",
                      issue.c_str(), date.substr(0, 4).c_str(), date.substr(5, 2).c_str(),
                      date.substr(8, 2).c_str(), a, b, c);
        zov += row;
        values.push_back(a * 100 + b * 10 + c);
    }
    return values.empty() ? std::string() : zov;
}

// A published history (a csv file of REALDATA_DIR) as the data manager's ".zov" text of the
// lottery of that id: the main numbers, then the extra ones (the blue ball) as a group of their own.
// Empty when the file is not at hand.
inline std::string ZovText(const std::string& file, unsigned lottery) {
    std::ifstream in(Path(file));
    char head[32];
    std::snprintf(head, sizeof head, "ZOVDATA 1\r\n[%08X]\r\n", lottery);
    std::string zov = head, line;
    bool any = false;
    std::getline(in, line);
    const auto twoDigits = [](const std::string& numbers) {
        std::istringstream values(numbers);
        std::string out;
        char n[8];
        for (int v; values >> v;) {
            std::snprintf(n, sizeof n, "%s%02d", out.empty() ? "" : " ", v);
            out += n;
        }
        return out;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::string issue, date, numbers, extra;
        std::getline(fields, issue, ',');
        std::getline(fields, date, ',');
        std::getline(fields, numbers, ',');
        std::getline(fields, extra, ',');
        if (date.size() < 10 || numbers.empty())
            continue;
        zov += issue + "," + date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + ",2030," +
               twoDigits(numbers) + (extra.empty() ? "" : " + " + twoDigits(extra)) + ",\r\n";
        any = true;
    }
    return any ? zov : std::string();
}

} // namespace realdata

// Skips the test when a history file is absent, or fails it when they are required (CI), so a run
// that has them never silently skips. Use in a test body or SetUp.
#define SUITE_NEEDS_REALDATA(file)                                                                  \
    do {                                                                                            \
        if (!realdata::Present(file)) {                                                             \
            if (realdata::Required())                                                               \
                GTEST_FAIL() << realdata::MissingReason(file);                                      \
            else                                                                                    \
                GTEST_SKIP() << realdata::MissingReason(file);                                      \
        }                                                                                           \
    } while (0)
