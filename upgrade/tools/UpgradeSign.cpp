// Publishes a version for the upgrade programs:
//   UpgradeSign keygen KEYFILE          new private key (owner-only), prints the public key in hex
//   UpgradeSign sign KEYFILE FOLDER OUT RELEASE INSTALLTYPE SOFTWARETYPE
//                                       packs every file of FOLDER into OUT with the signed list
//                                       of release RELEASE (the version the upgrade installs) for
//                                       installs of those types (RXSystem.ini InstallType and
//                                       SoftwareType)
//   UpgradeSign assistant KEYFILE FOLDER OUT RELEASE INSTALLTYPE SOFTWARETYPE
//                                       the upgrade assistant's files of that release for the
//                                       upgrade program's FOLDER: RXCheck.da~, RXCheck.si~ and
//                                       every file as "~" name
#include "upgrade/core/Publisher.h"
#include "upgrade/core/Signature.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: UpgradeSign keygen KEYFILE\n"
                 "       UpgradeSign sign KEYFILE FOLDER OUT RELEASE INSTALLTYPE SOFTWARETYPE\n"
                 "       UpgradeSign assistant KEYFILE FOLDER OUT RELEASE INSTALLTYPE SOFTWARETYPE\n");
    return 2;
}

// A type as RXSystem.ini gives it: a whole number from 0.
bool ParseType(const char* text, int* type) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != 0 || value < 0 || value > 0x7FFFFFFF)
        return false;
    *type = static_cast<int>(value);
    return true;
}

// The private key of a key file; empty (and said) when it holds none.
std::string ReadSeed(const std::string& keyFile) {
    std::ifstream in(keyFile);
    std::string hex;
    in >> hex;
    const std::string seed = FromHex(hex);
    if (seed.size() != 32) {
        std::fprintf(stderr, "%s holds no private key\n", keyFile.c_str());
        return std::string();
    }
    return seed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    const std::string command = argv[1], keyFile = argv[2];
    if (command == "keygen" && argc == 3) {
        const std::string seed = NewPrivateSeed();
        const int fd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (seed.empty() || fd < 0) {
            std::fprintf(stderr, "cannot create %s\n", keyFile.c_str());
            return 1;
        }
        const std::string hex = ToHex(seed) + "\n";
        const bool ok = ::write(fd, hex.data(), hex.size()) == static_cast<ssize_t>(hex.size());
        ::close(fd);
        if (!ok)
            return 1;
        std::printf("%s\n", ToHex(PublicKeyOf(seed)).c_str());
        return 0;
    }
    if ((command == "assistant" || command == "sign") && argc == 8) {
        int installType = 0, softwareType = 0;
        if (!ParseType(argv[6], &installType) || !ParseType(argv[7], &softwareType))
            return Usage();
        const std::string seed = ReadSeed(keyFile);
        if (seed.empty())
            return 1;
        std::string error;
        if (command == "assistant") {
            if (!publisher::WriteAssistantFiles(argv[3], argv[4], argv[5], installType, softwareType, seed,
                                                &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            std::printf("assistant files written\n");
            return 0;
        }
        CCheckList list;
        if (!publisher::ListFolder(argv[3], argv[4], &list, &error) ||
            !publisher::WriteSignedList(list, argv[4], argv[5], installType, softwareType, seed, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%d files signed\n", list.GetCount());
        return 0;
    }
    return Usage();
}
