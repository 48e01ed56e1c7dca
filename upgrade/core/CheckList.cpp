/*
 * Reads and writes the check list of an upgrade, compares it with the installed one and decides
 * whether it may be used. The bytes run from a "FIRST" mark through a version and
 * version-dependent header fields to the records and a "LAST" mark. Compare gives each item a
 * state and adds the removals; ResolvePaths then fills in the folders, so it has to come after
 * Compare if the removals are to have them too. IsSafe checks names and digests, and
 * RefusedRelease checks that the list belongs to this software and is newer than what is
 * installed.
 */
#include "upgrade/core/CheckList.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/PlainFile.h"
#include "upgrade/core/Signature.h"
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <strings.h>
#include <unistd.h>

namespace {

// Walks through the bytes and never moves past their end, so the subtraction "size minus position"
// cannot wrap round. It holds only a reference: the string must outlive the reader. After a failed
// read the position may already have moved, so callers give up instead of trying again.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    bool U32(uint32_t* v) {
        if (m_bytes.size() - m_pos < 4)
            return false;
        // Put together byte by byte, low byte first, so neither alignment nor the machine's byte
        // order matters. The top byte is widened to unsigned before the shift to keep it out of an
        // int's sign bit.
        const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_pos);
        *v = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
        m_pos += 4;
        return true;
    }
    bool U16(uint32_t* v) {
        if (m_bytes.size() - m_pos < 2)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_pos);
        *v = p[0] | p[1] << 8;
        m_pos += 2;
        return true;
    }
    // The length takes one byte up to 254. The byte FF announces a 16-bit length, and FFFF there
    // announces a 32-bit one: 300 is stored as FF 2C 01.
    bool String(std::string* s) {
        if (m_pos >= m_bytes.size())
            return false;
        uint32_t n = static_cast<unsigned char>(m_bytes[m_pos++]);
        if (n == 0xFF) {
            if (!U16(&n))
                return false;
            if (n == 0xFFFF && !U32(&n))
                return false;
        }
        // Checked before the copy, because the length comes from the file and may claim more than
        // is left.
        if (n > m_bytes.size() - m_pos)
            return false;
        s->assign(m_bytes, m_pos, n);
        m_pos += n;
        return true;
    }
    size_t Left() const { return m_bytes.size() - m_pos; }

private:
    const std::string& m_bytes;
    size_t m_pos = 0;
};

void PutU32(std::string* out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// The counterpart of Reader::String. FF and FFFF serve as marks and cannot be lengths in the
// shorter forms; 65534 also goes into the long form, which the reader takes just as well.
void PutString(std::string* out, const std::string& s) {
    const size_t n = s.size();
    if (n < 255) {
        out->push_back(static_cast<char>(n));
    } else {
        out->push_back(static_cast<char>(0xFF));
        if (n < 0xFFFE) {
            out->push_back(static_cast<char>(n & 0xFF));
            out->push_back(static_cast<char>(n >> 8));
        } else {
            out->push_back(static_cast<char>(0xFF));
            out->push_back(static_cast<char>(0xFF));
            PutU32(out, static_cast<uint32_t>(n));
        }
    }
    out->append(s);
}

// Ignores case. The sizes are compared first, so a mere beginning of the other text does not count
// as equal.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Server folders use '\'; the OS path uses '/'.
std::string OsRelative(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

} // namespace

// Takes over the stored fields only. The state and the resolved folders are left alone, so whoever
// copies an item has to set them.
void CCheckItem::Copy(const CCheckItem& o) {
    m_strFileName = o.m_strFileName;
    m_strPackageName = o.m_strPackageName;
    m_strGroup = o.m_strGroup;
    m_strLocation = o.m_strLocation;
    m_strSubFolder = o.m_strSubFolder;
    m_strDescription = o.m_strDescription;
    m_strDigest = o.m_strDigest;
    m_dwSize = o.m_dwSize;
    m_strPackageDigest = o.m_strPackageDigest;
}

bool CCheckItem::IsLibrary() const {
    return SameText(m_strGroup, "libdir\\");
}

CCheckItem* CCheckList::GetItem(int index) {
    return index >= 0 && index < GetCount() ? m_items[index].get() : nullptr;
}

const CCheckItem* CCheckList::GetItem(int index) const {
    return index >= 0 && index < GetCount() ? m_items[index].get() : nullptr;
}

// Returns 1 on success and 0 on any failure. The file is read whole before parsing.
int CCheckList::Load(const char* path) {
    if (!path)
        return 0;
    // A regular file only, opened without waiting: a pipe under the name would hold the program.
    const int fd = OpenPlainFile(AT_FDCWD, path, false);
    if (fd < 0)
        return 0;
    std::string bytes;
    char block[65536];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0)
        bytes.append(block, static_cast<size_t>(n));
    ::close(fd);
    // n is 0 at the end of the file and -1 after a read error, so a partly read file is refused
    // before it is parsed.
    return n == 0 && LoadBytes(bytes) ? 1 : 0;
}

// Fills the list only when everything up to the closing mark could be read; on false the object is
// unchanged. The items are appended to those already present, not put in their place.
bool CCheckList::LoadBytes(const std::string& bytes) {
    Reader r(bytes);
    std::string mark;
    uint32_t version = 0, count = 0, installType = 0, softwareType = 0;
    std::string release;
    if (!r.String(&mark) || mark != "FIRST" || !r.U32(&version) || version < kPlainVersion ||
        version > kTypedVersion)
        return false;
    // Fields came in with rising versions, so each is read only from its version on. The order of
    // the reads is the file format.
    if (version >= kReleaseVersion && (!r.String(&release) || !r.U32(&installType)))
        return false;
    if (version >= kTypedVersion && !r.U32(&softwareType))
        return false;
    if (!r.U32(&count))
        return false;
    // A record takes at least 7 length bytes and its size.
    const size_t least = version >= kSignedVersion ? 12 : 11;
    // Refuses an impossible count before memory is reserved for it: with 24 bytes left and 12 per
    // record, a count of 3 fails. Dividing avoids the overflow that multiplying the count could
    // bring.
    if (count > r.Left() / least)
        return false;
    std::vector<std::unique_ptr<CCheckItem>> items;
    items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<CCheckItem>();
        if (!r.String(&item->m_strFileName) || !r.String(&item->m_strPackageName) ||
            !r.String(&item->m_strGroup) || !r.String(&item->m_strLocation) ||
            !r.String(&item->m_strSubFolder) || !r.String(&item->m_strDescription) ||
            !r.String(&item->m_strDigest) || !r.U32(&item->m_dwSize))
            return false;
        if (version >= kSignedVersion && !r.String(&item->m_strPackageDigest))
            return false;
        items.push_back(std::move(item));
    }
    if (!r.String(&mark) || mark != "LAST")
        return false;
    // From here on nothing can be refused any more, so the members may be changed.
    for (auto& item : items)
        m_items.push_back(std::move(item));
    m_version = version;
    m_release = release;
    // -1 marks a field that the file's version does not have.
    m_installType = version >= kReleaseVersion ? static_cast<int>(installType) : -1;
    m_softwareType = version >= kTypedVersion ? static_cast<int>(softwareType) : -1;
    return true;
}

// Mirrors LoadBytes field by field; a change to one needs the same change in the other. Storing in
// an older version silently leaves out the fields that version lacks. A type of -1 goes out as
// FFFFFFFF and comes back as -1.
std::string CCheckList::Store(uint32_t version) const {
    std::string out;
    PutString(&out, "FIRST");
    PutU32(&out, version);
    if (version >= kReleaseVersion) {
        PutString(&out, m_release);
        PutU32(&out, static_cast<uint32_t>(m_installType));
    }
    if (version >= kTypedVersion)
        PutU32(&out, static_cast<uint32_t>(m_softwareType));
    PutU32(&out, static_cast<uint32_t>(m_items.size()));
    for (const auto& item : m_items) {
        for (const std::string* s :
             {&item->m_strFileName, &item->m_strPackageName, &item->m_strGroup, &item->m_strLocation,
              &item->m_strSubFolder, &item->m_strDescription, &item->m_strDigest})
            PutString(&out, *s);
        PutU32(&out, item->m_dwSize);
        if (version >= kSignedVersion)
            PutString(&out, item->m_strPackageDigest);
    }
    PutString(&out, "LAST");
    return out;
}

bool CCheckList::Save(const char* path, uint32_t version) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = Store(version);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out write errors still waiting in the buffer; a file that could not be
    // opened gives false here as well.
    return static_cast<bool>(out.flush());
}

// Example: the new list has a and b, the installed one b with the same digest and c. Then a
// becomes kAdd, b kUnchanged, and c is appended as kRemove. The installed list is marked on the
// way, so it cannot be used for a second comparison without resetting its states.
void CCheckList::Compare(CCheckList& installed) {
    const size_t newCount = m_items.size();
    for (size_t i = 0; i < newCount; ++i) {
        CCheckItem& item = *m_items[i];
        item.m_nState = CCheckItem::kAdd;
        for (auto& old : installed.m_items) {
            // An installed item is used up by its first match, so of two equal new entries the
            // second counts as an addition. File name, location and subfolder must all agree,
            // ignoring case.
            if (old->m_nState == CCheckItem::kMatched || !SameText(old->m_strFileName, item.m_strFileName) ||
                !SameText(old->m_strLocation, item.m_strLocation) ||
                !SameText(old->m_strSubFolder, item.m_strSubFolder))
                continue;
            old->m_nState = CCheckItem::kMatched;
            // Unlike the names, the digests are compared exactly, so a difference in case alone
            // already means an update.
            item.m_nState =
                old->m_strDigest == item.m_strDigest ? CCheckItem::kUnchanged : CCheckItem::kUpdate;
            break;
        }
    }
    for (auto& old : installed.m_items) {
        if (old->m_nState == CCheckItem::kMatched)
            continue;
        auto removed = std::make_unique<CCheckItem>();
        removed->Copy(*old);
        removed->m_nState = CCheckItem::kRemove;
        m_items.push_back(std::move(removed));
    }
}

// Builds the three folders by joining texts, so the bases have to end in their separator. On
// false, the items handled before the refused one keep their new folders; the caller must not go
// on with the list.
bool CCheckList::ResolvePaths(const std::string& installFolder, const std::string& workBase,
                              const std::string& packageBase) {
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        CCheckItem& item = **it;
        if (item.m_strLocation != "%INSTALL%\\" || !IsConfinedName(item.m_strSubFolder, true))
            return false;
        const std::string sub = OsRelative(item.m_strSubFolder);
        item.m_strTargetFolder = installFolder + sub;
        item.m_strWorkFolder = workBase + sub;
        item.m_strFolderURL = packageBase + sub;
    }
    return true;
}

// Accepts only relative names that cannot climb out of their base folder. A folder must end in
// '\', and an empty one means the base itself; an empty file name is refused. "sub\" passes, while
// "..\x", "a\\b" and "C:x" do not.
bool IsConfinedName(const std::string& name, bool folder) {
    if (name.empty())
        return folder;
    if (name[0] == '\\' || name[0] == '/' || (name.size() >= 2 && name[1] == ':'))
        return false;
    std::string text = name;
    if (folder) {
        if (text.back() != '\\')
            return false;
        // The closing separator is removed first, since it would otherwise leave an empty last
        // part, which the loop refuses.
        text.pop_back();
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\\/", start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        // Unsigned, so that bytes from 0x80 up, as in Chinese names, are not taken for control
        // characters.
        for (unsigned char c : part)
            if (c < 0x20 || c == ':')
                return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// Stops at the first item that fails and, if why is given, names the check and the file. Both
// digests are required, the file's and the package's.
bool CCheckList::IsSafe(std::string* why) const {
    for (const auto& item : m_items) {
        const char* fault = nullptr;
        if (item->m_strLocation != "%INSTALL%\\")
            fault = "location";
        else if (!IsConfinedName(item->m_strSubFolder, true))
            fault = "folder";
        else if (!IsConfinedName(item->m_strFileName, false))
            fault = "file name";
        else if (!IsConfinedName(item->m_strPackageName, false))
            fault = "package name";
        else if (!IsSha256Text(item->m_strDigest.c_str()) || !IsSha256Text(item->m_strPackageDigest.c_str()))
            fault = "digest";
        if (fault) {
            if (why)
                *why = std::string(fault) + ": " + item->m_strSubFolder + item->m_strFileName;
            return false;
        }
    }
    return true;
}

// Returns the message to show, or an empty string when the list may be used. The version checks
// come first because the types of an older list are only placeholders of -1.
std::string RefusedRelease(const CCheckList& list, const char* what, int softwareType, int installType,
                           const std::string& announced, const std::string& current) {
    const std::string release = list.Release();
    if (list.Version() < CCheckList::kReleaseVersion)
        return FormatText("%s没有注明它所安装的版本，本次升级被拒绝！", what);
    if (list.Version() < CCheckList::kTypedVersion)
        return FormatText("%s没有注明它所属的软件类型，本次升级被拒绝！", what);
    if (list.SoftwareType() != softwareType)
        return FormatText("%s的软件类型（%d）与本地的软件类型（%d）不符，本次升级被拒绝！", what,
                          list.SoftwareType(), softwareType);
    if (list.InstallType() != installType)
        return FormatText("%s的安装类型（%d）与本地的安装类型（%d）不符，本次升级被拒绝！", what,
                          list.InstallType(), installType);
    // Here the texts must be identical: "1.0" is refused when "1.0.0" was announced, although
    // CompareReleases ranks them equal.
    if (release != announced)
        return FormatText("%s所列的版本（%s）不是服务器通知的新版本（%s），本次升级被拒绝！", what,
                          release.c_str(), announced.c_str());
    // An equal release is refused as well, so a list cannot reinstall or go back.
    if (CompareReleases(release, current) <= 0)
        return FormatText("%s所列的版本（%s）不比已安装的版本（%s）新，本次升级被拒绝！", what,
                          release.c_str(), current.c_str());
    return std::string();
}

namespace {

// -1, 0 or 1 for one dot-separated part of a release: its leading digits as a number (a part
// without digits comes first), then a part with text after its digits before the plain one
// ("0-beta" before "0"), then that text.
int CompareReleasePart(const std::string& a, const std::string& b) {
    // With no other character found, find_first_not_of gives npos; min turns that into "the whole
    // part is digits".
    const size_t da = std::min(a.find_first_not_of("0123456789"), a.size());
    const size_t db = std::min(b.find_first_not_of("0123456789"), b.size());
    if ((da == 0) != (db == 0))
        return da == 0 ? -1 : 1;
    // Strips leading zeros, so "007" equals "7", and a part of zeros only becomes empty.
    const auto number = [](const std::string& part, size_t digits) {
        const std::string text = part.substr(0, digits);
        return text.substr(std::min(text.find_first_not_of('0'), text.size()));
    };
    const std::string na = number(a, da), nb = number(b, db);
    // Numbers stay text, so their length has no limit: without leading zeros the longer one is
    // greater, as 10 is than 9, and equal lengths compare digit by digit.
    int order = na.size() != nb.size() ? (na.size() < nb.size() ? -1 : 1) : na.compare(nb);
    if (order == 0) {
        const std::string sa = a.substr(da), sb = b.substr(db);
        order = sa.empty() != sb.empty() ? (sa.empty() ? 1 : -1) : sa.compare(sb);
    }
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

// Gives -1, 0 or 1; the first differing part decides. "1.9" against "1.10" ends at 9 < 10 with -1,
// where a plain text comparison would say the opposite.
int CompareReleases(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const size_t ei = std::min(a.find('.', i), a.size()), ej = std::min(b.find('.', j), b.size());
        // A missing part counts as 0: "1.0" and "1.0.0" are one release.
        const std::string pa = i < a.size() ? a.substr(i, ei - i) : "0";
        const std::string pb = j < b.size() ? b.substr(j, ej - j) : "0";
        if (const int order = CompareReleasePart(pa, pb))
            return order;
        // Steps over the dot. At the end of a text this goes one past its size, which the checks
        // before each substr allow for.
        i = ei + 1;
        j = ej + 1;
    }
    return 0;
}
