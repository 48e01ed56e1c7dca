// Publishes a version for the upgrade programs:
//   UpgradeSign keygen KEYFILE          new private key (owner-only), prints the public key in hex
//   UpgradeSign sign KEYFILE FOLDER OUT RELEASE [INSTALLTYPE]
//                                       packs every file of FOLDER into OUT with the signed list
//                                       of release RELEASE (the version the upgrade installs)
//   UpgradeSign assistant KEYFILE FOLDER OUT
//                                       the upgrade assistant's files for the upgrade program's
//                                       FOLDER: RXCheck.da~, RXCheck.si~ and every file as "~" name
#include "upgrade/core/Publisher.h"
#include "upgrade/core/Signature.h"
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: UpgradeSign keygen KEYFILE\n       UpgradeSign sign KEYFILE FOLDER OUT "
                         "RELEASE [INSTALLTYPE]\n       UpgradeSign assistant KEYFILE FOLDER OUT\n");
    return 2;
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
    if (command == "assistant" && argc == 5) {
        const std::string seed = ReadSeed(keyFile);
        std::string error;
        if (seed.empty())
            return 1;
        if (!publisher::WriteAssistantFiles(argv[3], argv[4], seed, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("assistant files written\n");
        return 0;
    }
    if (command == "sign" && (argc == 6 || argc == 7)) {
        const std::string seed = ReadSeed(keyFile);
        if (seed.empty())
            return 1;
        CCheckList list;
        std::string error;
        const int installType = argc == 7 ? std::atoi(argv[6]) : 0;
        if (!publisher::ListFolder(argv[3], argv[4], &list, &error) ||
            !publisher::WriteSignedList(list, argv[4], argv[5], installType, seed, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%d files signed\n", list.GetCount());
        return 0;
    }
    return Usage();
}
