// Build step: turns a data file authored in UTF-8 into the GBK text with CR LF line ends that
// the suite reads. Usage: ZovOtherData <source> <target>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include "platform/Gbk.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source> <target>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
