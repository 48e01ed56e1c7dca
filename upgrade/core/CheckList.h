#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One file of a check list. Paths of the run-time folders are OS paths ending in '/'.
class CCheckItem {
public:
    // Stored fields, in file order (GBK text, '\' separators as the server writes them).
    std::string m_strFileName;
    std::string m_strPackageName;
    std::string m_strGroup;
    std::string m_strLocation;
    std::string m_strSubFolder;
    std::string m_strDescription;
    std::string m_strDigest; // SHA-256 of the installed file, 64 lowercase hex characters
    uint32_t m_dwSize = 0;
    // Only in signed lists (version 2 and later): SHA-256 of the download.
    std::string m_strPackageDigest;

    // Run time.
    std::string m_strTargetFolder;
    std::string m_strWorkFolder;
    std::string m_strFolderURL;
    int m_nState = 0;
    uint32_t m_dwFlags = 0;

    enum State { kAdd = 1, kUpdate = 2, kRemove = 4, kUnchanged = 8, kMatched = 100 };
    enum Flags : uint32_t { kNeedDownload = 0x1, kUnpacked = 0x10, kFailed = 0x80000000u };

    void Copy(const CCheckItem& other);
    bool IsLibrary() const;
};

// The check list of a version: FileChk.dat, RXCheck.dat. Version 1 is the list an older install
// keeps; version 2 adds the download's digest to every record; version 3 also names the release
// it installs and its install type, after the format number, so that a signed list of another
// release cannot be served again as this one; version 4, what both programs take as a new list
// (FileChk.dat and the assistant's RXCheck.dat), also names the software type, so that a list of
// another product signed with the same key is not taken either.
class CCheckList {
public:
    static constexpr uint32_t kPlainVersion = 1;
    static constexpr uint32_t kSignedVersion = 2;
    static constexpr uint32_t kReleaseVersion = 3;
    static constexpr uint32_t kTypedVersion = 4;

    // 1/0. Counts and string lengths are bounded by the file's size; a cut file loads nothing.
    int Load(const char* path);
    bool LoadBytes(const std::string& bytes);
    std::string Store(uint32_t version = kSignedVersion) const;
    bool Save(const char* path, uint32_t version = kSignedVersion) const;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    CCheckItem* GetItem(int index);
    const CCheckItem* GetItem(int index) const;
    void Add(std::unique_ptr<CCheckItem> item) { m_items.push_back(std::move(item)); }
    void RemoveAll() { m_items.clear(); }
    uint32_t Version() const { return m_version; }
    // Versions 3 and 4: the release the list installs and its install type; version 4 also its
    // software type. Empty and -1 where the list does not name them.
    const std::string& Release() const { return m_release; }
    int InstallType() const { return m_installType; }
    int SoftwareType() const { return m_softwareType; }
    void SetRelease(const std::string& release, int installType, int softwareType) {
        m_release = release;
        m_installType = installType;
        m_softwareType = softwareType;
    }
    // Every record carries the digest of its download (versions 2 to 4).
    bool HasPackageDigests() const { return m_version >= kSignedVersion; }

    // Marks this (new) list against the installed one and appends the removal entries.
    void Compare(CCheckList& installed);
    // Fills the run-time folders; every location must be "%INSTALL%\" (the only folder an upgrade
    // may write). installFolder and workBase are OS folders ending in '/'.
    bool ResolvePaths(const std::string& installFolder, const std::string& workBase,
                      const std::string& packageBase);

    // Every record's names stay inside their folders and every digest is a SHA-256 text. On
    // failure, why names the first record refused.
    bool IsSafe(std::string* why = nullptr) const;

private:
    std::vector<std::unique_ptr<CCheckItem>> m_items;
    uint32_t m_version = 0;
    std::string m_release;
    int m_installType = -1;
    int m_softwareType = -1;
};

// Why a signed new list may not be installed over the release current: empty when it may, that is
// when it is of version 4, names this install's software and install types and the announced
// release, and that release is newer than current. what names the list in the text, which ends as
// every refusal of an upgrade does ("本次升级被拒绝！").
std::string RefusedRelease(const CCheckList& list, const char* what, int softwareType, int installType,
                           const std::string& announced, const std::string& current);

// -1, 0 or 1 as release a is older than, the same as or newer than b: dot-separated parts, each
// by its leading digits as a number ("1.10" is newer than "1.9", "10" than "9a"), a part with text
// after its digits before the plain one ("2.0-beta" is older than "2.0"), then by that text.
int CompareReleases(const std::string& a, const std::string& b);

// A relative name from the server that stays below its folder: no absolute path, no drive
// letter, no "." or ".." component, no empty component, no control character.
bool IsConfinedName(const std::string& name, bool folder);
