#pragma once
// The published draw histories of /work/shared/realdata-style csv files (issue,date,numbers,extra),
// for tests and benchmarks that check the suite against an independent computation.
#include <array>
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

} // namespace realdata
