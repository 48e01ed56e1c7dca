#pragma once
#include <cstdio>
#include <string>
#include <unistd.h>

// Runs this test program again through the shell as "<before> <program> <arguments>" (before: settings
// of the environment, a command that runs it); returns what it wrote to stdout and stderr and sets
// *status as pclose gives it.
inline std::string RunOwnProgram(const std::string& before, const std::string& arguments, int* status) {
    const std::string command = before + " /proc/" + std::to_string(getpid()) + "/exe " + arguments + " 2>&1";
    std::string said;
    *status = -1;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            said.append(buffer, n);
        *status = pclose(out);
    }
    return said;
}
