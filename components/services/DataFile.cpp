// Build step: turns a data file authored in UTF-8 into the GBK text with CR LF line ends that
// the suite reads. Usage: ZovOtherData <source> <target> [positions]
// With positions n, a template for the lotteries of n positions: "@N@" becomes n, "@kN@" k times
// n (k = 2 to 9) and "@N/2@" n / 2.
#include "platform/Gbk.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <source> <target> [positions]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (argc == 4) {
        const int n = std::atoi(argv[3]);
        auto replace = [&text](const std::string& from, int value) {
            const std::string to = std::to_string(value);
            for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
                text.replace(at, from.size(), to);
        };
        replace("@N/2@", n / 2);
        for (int k = 2; k <= 9; ++k)
            replace("@" + std::to_string(k) + "N@", k * n);
        replace("@N@", n);
    }
    std::string crlf;
    for (char ch : text) {
        if (ch == '\r')
            continue;
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    std::string gbk = Utf8ToGbk(crlf);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(gbk.data(), std::streamsize(gbk.size()));
    return out ? 0 : 1;
}
