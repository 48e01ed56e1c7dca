#pragma once
// The published draw histories of /work/shared/realdata-style csv files (issue,date,numbers,extra),
// for tests and benchmarks that check the suite against an independent computation.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace realdata {

// The histories' folder: REALDATA_DIR when set, else the one the build found.
inline std::string Folder(const char* built) {
    if (const char* env = std::getenv("REALDATA_DIR"))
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
    const char* env = std::getenv("REALDATA_DIR");
    std::ifstream in(std::string(env && *env ? env : ".") + "/fc3d.csv");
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

} // namespace realdata
