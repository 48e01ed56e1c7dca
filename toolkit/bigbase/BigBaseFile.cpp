/*
 * Loads and saves named sets of three-digit numbers, and converts them to and from plain text.
 * Loading reads the whole file into memory and chooses the form by its first eight bytes: the
 * magic leads to a straight copy of packed records, other content goes to the older stream reader
 * and is converted one big base at a time. Saving builds the complete file image first and hands
 * it over in one atomic write. The text code is templated on the flag type, which lets the byte
 * and unsigned int overloads share it.
 */
#include "toolkit/bigbase/BigBaseFile.h"
#include "platform/File.h"
#include "platform/Gbk.h"
#include "toolkit/bigbase/ArchiveReader.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A damaged older stream gives no big base to these readers.
bool ReadOlderForm(const std::vector<uint8_t>& bytes, std::vector<ProjectRecord>& out) {
    // ReadOlderBigBases keeps what it read before a break, so its result goes to this local list
    // and out is touched only after the whole stream was good.
    std::vector<OlderBigBase> read;
    if (!ReadOlderBigBases(bytes, &read))
        return false;
    for (const OlderBigBase& b : read) {
        ProjectRecord& record = out.emplace_back();
        std::memset(&record, 0, sizeof record);
        record.selected = uint8_t(b.selected & 0xFF);
        CopyNameField(record.name, sizeof record.name, b.name.c_str());
        int numbers = 0;
        // Entries from 1000 on have no flag and are dropped; a shorter list leaves the remaining
        // flags at the zeros set above.
        for (size_t n = 0; n < b.entries.size() && n < 1000; ++n)
            if (b.entries[n] != 0) {
                record.flags[n] = 1;
                ++numbers;
            }
        record.numberCount = numbers; // the stored count is not trusted
    }
    return true;
}

template <typename Flag> int ParseInto(const char* text, Flag* flags) {
    std::fill(flags, flags + 1000, Flag(0));
    if (!text)
        return 0;
    int digits[3] = {0, 0, 0};
    int have = 0, count = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            continue; // GBK trail bytes are never ASCII digits
        // Digits collect across whatever separates them: "12 3456" gives 123 and 456.
        digits[have++] = *p - '0';
        if (have == 3) {
            Flag& flag = flags[digits[0] * 100 + digits[1] * 10 + digits[2]];
            // A number that comes twice finds its flag set and is not counted again, so "042 042"
            // sets index 42 and returns 1.
            if (!flag) {
                flag = 1;
                ++count;
            }
            have = 0;
        }
    }
    return count;
}

template <typename Flag> bool WriteText(LPCTSTR path, const Flag* flags) {
    std::string text;
    int written = 0;
    char number[16];
    for (int n = 0; n < 1000; ++n) {
        if (!flags[n])
            continue;
        std::snprintf(number, sizeof number, "%03d ", n);
        text += number;
        if (++written % 10 == 0)
            text += "\r\n";
    }
    return WriteFileAtomic(path, text.data(), text.size(), false) != FALSE;
}

} // namespace

bool ReadOlderBigBases(const std::vector<uint8_t>& bytes, std::vector<OlderBigBase>* out) {
    bigbase::ArchiveReader reader(bytes);
    int32_t count = 0;
    if (!reader.ReadI32(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        OlderBigBase b;
        int32_t entryCount = 0;
        // The announced entry count is held against the bytes left before anything is allocated,
        // so a damaged count ends the read instead of forcing a huge resize. The sign test must
        // come before the cast to unsigned.
        if (!reader.ReadI32(b.selected) || !reader.ReadString(b.name) || !reader.ReadI32(b.numberCount) ||
            !reader.ReadI32(entryCount) || entryCount < 0 || uint64_t(entryCount) > reader.Left() / 4)
            return false;
        b.entries.resize(size_t(entryCount));
        for (uint32_t& entry : b.entries)
            reader.ReadU32(entry); // the length was checked above
        out->push_back(std::move(b));
    }
    return true;
}

void CopyNameField(char* field, size_t size, const char* text) {
    if (!field || size == 0)
        return;
    std::memset(field, 0, size);
    const size_t length = text ? std::strlen(text) : 0;
    size_t taken = 0;
    while (taken < length) {
        const size_t step = size_t(GbkCharLen(text + taken, length - taken));
        // One byte stays reserved for the NUL. With size 5, three ASCII letters and a two-byte
        // character, 3 + 2 exceeds 4, so three bytes are copied and the rest of the field stays
        // zero.
        if (taken + step > size - 1)
            break;
        taken += step;
    }
    std::memcpy(field, text ? text : "", taken);
}

bool ReadBigBaseBytes(LPCTSTR path, std::vector<uint8_t>* out) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    uint8_t chunk[65536];
    for (;;) {
        UINT got = file.Read(chunk, sizeof chunk);
        if (got == 0)
            break;
        out->insert(out->end(), chunk, chunk + got);
    }
    return true;
}

int LoadBigBaseFile(LPCTSTR path, CProjectFile* out) {
    std::vector<uint8_t> bytes;
    if (!out || !ReadBigBaseBytes(path, &bytes))
        return 0;

    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kProjectMagic, 8) == 0) {
        uint32_t version = 0;
        int32_t count = 0;
        if (bytes.size() < 16)
            return 1;
        std::memcpy(&version, bytes.data() + 8, 4);
        std::memcpy(&count, bytes.data() + 12, 4);
        if (version != 1 || count <= 0)
            return 1;
        // The format has no length check: only whole records are read.
        size_t whole = std::min<size_t>(size_t(count), (bytes.size() - 16) / sizeof(ProjectRecord));
        // Records already in out are kept and the new ones follow them. A file of 3166 bytes that
        // announces 5 records yields (3166 - 16) / 1525 = 2.
        size_t first = out->records.size();
        out->records.resize(first + whole);
        std::memcpy(out->records.data() + first, bytes.data() + 16, whole * sizeof(ProjectRecord));
        return 1;
    }
    ReadOlderForm(bytes, out->records); // a damaged stream appends nothing
    return 1;
}

bool SaveBigBaseFile(LPCTSTR path, const CProjectFile* in) {
    if (!path || !in)
        return false;
    // The 16 bytes in front are the magic (8), the version (4) and the record count (4), at the
    // offsets LoadBigBaseFile reads them from.
    std::vector<uint8_t> bytes(16 + in->records.size() * sizeof(ProjectRecord));
    int32_t count = int32_t(in->records.size());
    std::memcpy(bytes.data(), in->magic, 8);
    std::memcpy(bytes.data() + 8, &in->version, 4);
    std::memcpy(bytes.data() + 12, &count, 4);
    if (!in->records.empty())
        std::memcpy(bytes.data() + 16, in->records.data(), in->records.size() * sizeof(ProjectRecord));
    return WriteFileAtomic(path, bytes.data(), bytes.size(), false) != FALSE;
}

int ParseNumberText(const char* text, uint8_t flags[1000]) {
    return ParseInto(text, flags);
}
int ParseNumberText(const char* text, unsigned int flags[1000]) {
    return ParseInto(text, flags);
}
bool WriteBigBaseText(LPCTSTR path, const uint8_t flags[1000]) {
    return WriteText(path, flags);
}
bool WriteBigBaseText(LPCTSTR path, const unsigned int flags[1000]) {
    return WriteText(path, flags);
}
