#include "upgrade/core/Publisher.h"
#include "platform/Path.h"
#include "upgrade/core/Signature.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <minizip/zip.h>
#include <set>

namespace fs = std::filesystem;

namespace publisher {

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

bool ZipOne(const std::string& file, const std::string& entryName, const std::string& zipPath) {
    const std::string data = ReadAll(file);
    zipFile zip = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    zip_fileinfo info{};
    bool ok = zipOpenNewFileInZip(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION) == ZIP_OK &&
              zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

bool ListFolder(const std::string& folder, const std::string& outFolder, CCheckList* list,
                std::string* error) {
    std::error_code ec;
    const fs::path base(folder);
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        const fs::path relative = fs::relative(it->path(), base, ec);
        const std::string sub =
            relative.parent_path().empty()
                ? std::string()
                : std::string(FromOsPath(relative.parent_path().string() + "/").GetString());
        const std::string name = std::string(FromOsPath(relative.filename().string()).GetString());
        auto item = std::make_unique<CCheckItem>();
        item->m_strFileName = name;
        item->m_strPackageName = name + ".zip";
        item->m_strLocation = "%INSTALL%\\";
        item->m_strSubFolder = sub;
        item->m_strDigest = Sha256File(it->path().c_str());
        const fs::path zipPath =
            fs::path(outFolder) / relative.parent_path() / (relative.filename().string() + ".zip");
        fs::create_directories(zipPath.parent_path(), ec);
        if (item->m_strDigest.empty() ||
            !ZipOne(it->path().string(), relative.filename().string(), zipPath.string())) {
            *error = "cannot pack " + it->path().string();
            return false;
        }
        item->m_strPackageDigest = Sha256File(zipPath.c_str());
        item->m_dwSize = static_cast<uint32_t>(fs::file_size(zipPath, ec));
        list->Add(std::move(item));
    }
    if (ec) {
        *error = "cannot read " + folder + ": " + ec.message();
        return false;
    }
    return true;
}

namespace {

// The upgrade programs read a release into 16 bytes (NewVersion).
bool NameRelease(CCheckList& list, const std::string& release, int installType, int softwareType,
                 std::string* error) {
    if (release.empty() || release.size() > 15) {
        *error = "a release name of 1 to 15 characters is needed";
        return false;
    }
    list.SetRelease(release, installType, softwareType);
    return true;
}

} // namespace

bool WriteSignedList(CCheckList& list, const std::string& outFolder, const std::string& release,
                     int installType, int softwareType, const std::string& privateSeed, std::string* error) {
    if (!NameRelease(list, release, installType, softwareType, error))
        return false;
    const std::string dat = outFolder + "/FileChk.dat";
    const std::string zip = outFolder + "/FileChk" + std::to_string(installType) + ".zip";
    const std::string sig = outFolder + "/FileChk" + std::to_string(installType) + ".sig";
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    if (!list.Save(dat.c_str(), CCheckList::kTypedVersion) || !ZipOne(dat, "FileChk.dat", zip)) {
        *error = "cannot write " + zip;
        return false;
    }
    fs::remove(dat, ec);
    const std::string signature = SignData(ReadAll(zip), privateSeed);
    std::ofstream out(sig, std::ios::binary | std::ios::trunc);
    out.write(signature.data(), static_cast<std::streamsize>(signature.size()));
    if (signature.size() != 64 || !out.flush()) {
        *error = "cannot sign " + zip;
        return false;
    }
    return true;
}

std::string AssistantServedName(const std::string& name) {
    std::string served = name;
    if (!served.empty())
        served.back() = '~';
    return served;
}

bool WriteAssistantFiles(const std::string& folder, const std::string& outFolder, const std::string& release,
                         int installType, int softwareType, const std::string& privateSeed,
                         std::string* error) {
    std::error_code ec;
    const fs::path base(folder);
    CCheckList list;
    if (!NameRelease(list, release, installType, softwareType, error))
        return false;
    std::set<std::string> servedNames;
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        const fs::path relative = fs::relative(it->path(), base, ec);
        const std::string sub =
            relative.parent_path().empty()
                ? std::string()
                : std::string(FromOsPath(relative.parent_path().string() + "/").GetString());
        const std::string name = std::string(FromOsPath(relative.filename().string()).GetString());
        const fs::path served =
            fs::path(outFolder) / relative.parent_path() / AssistantServedName(relative.filename().string());
        // Two names that differ only in their last character would be served as one.
        if (!servedNames.insert(served.string()).second) {
            *error = "two files are served as " + served.string();
            return false;
        }
        auto item = std::make_unique<CCheckItem>();
        item->m_strFileName = name;
        item->m_strPackageName = AssistantServedName(name);
        item->m_strLocation = "%INSTALL%\\";
        item->m_strSubFolder = sub;
        item->m_strDigest = item->m_strPackageDigest = Sha256File(it->path().c_str());
        item->m_dwSize = static_cast<uint32_t>(it->file_size(ec));
        fs::create_directories(served.parent_path(), ec);
        if (item->m_strDigest.empty() || ec ||
            !fs::copy_file(it->path(), served, fs::copy_options::overwrite_existing, ec)) {
            *error = "cannot copy " + it->path().string();
            return false;
        }
        list.Add(std::move(item));
    }
    if (ec) {
        *error = "cannot read " + folder + ": " + ec.message();
        return false;
    }
    std::string why;
    if (!list.IsSafe(&why)) {
        *error = "a name the upgrade programs refuse: " + why;
        return false;
    }
    const std::string bytes = list.Store(CCheckList::kTypedVersion);
    const std::string signature = SignData(bytes, privateSeed);
    std::ofstream dat(outFolder + "/RXCheck.da~", std::ios::binary | std::ios::trunc);
    dat.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream sig(outFolder + "/RXCheck.si~", std::ios::binary | std::ios::trunc);
    sig.write(signature.data(), static_cast<std::streamsize>(signature.size()));
    if (signature.size() != 64 || !dat.flush() || !sig.flush()) {
        *error = "cannot write the signed list into " + outFolder;
        return false;
    }
    return true;
}

} // namespace publisher
