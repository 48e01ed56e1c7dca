#pragma once
#include "platform/Types.h"
#include <cstdint>
#include <string>
#include <vector>

// Big bases: named sets of the three-digit numbers 000-999, one flag per number. Shared by the
// three-digit tools, the omission statistics and the three-digit condition dialogs.

#pragma pack(push, 1)
// One big base in the current file form, 1525 bytes, no gaps.
struct ProjectRecord {
    uint8_t selected;    // 0: 1 = ticked in its list
    char folder[260];    // 1: zeros except on the prize check page; readers ignore it
    char name[260];      // 261: GBK, NUL-terminated, at most 259 characters
    int32_t numberCount; // 521: number of nonzero flags
    uint8_t flags[1000]; // 525: flag of number n at index n; writers write 1
};
#pragma pack(pop)
static_assert(sizeof(ProjectRecord) == 1525);

inline constexpr char kProjectMagic[8] = {'p', 'r', 'o', 'j', 'e', 'c', 't', '\0'};

// The current form in memory: magic, version 1 and the records in list order.
struct CProjectFile {
    char magic[8] = {'p', 'r', 'o', 'j', 'e', 'c', 't', '\0'};
    uint32_t version = 1;
    std::vector<ProjectRecord> records;
};

// Reads a big-base file of either form and appends its big bases to out->records (the magic and
// version of out stay). 0 when the file cannot be opened; otherwise 1, also for a current-form
// file of another version or a damaged older-form file, which append nothing.
int LoadBigBaseFile(LPCTSTR path, CProjectFile* out);

// One big base of the older form as stored: its whole name and every entry.
struct OlderBigBase {
    int32_t selected = 0;
    std::string name;
    int32_t numberCount = 0;       // as stored, not checked against the entries
    std::vector<uint32_t> entries; // entry n nonzero: number n is in it
};
// The big bases of an older-form file's bytes, read one after the other; those read before the
// stream breaks off stay in out. True when every announced big base was read.
bool ReadOlderBigBases(const std::vector<uint8_t>& bytes, std::vector<OlderBigBase>* out);
// Copies a GBK text into a name field of size bytes, NUL-terminated: a text that does not fit is
// cut before the first character that would not fit whole, never inside one.
void CopyNameField(char* field, size_t size, const char* text);

// The bytes of a whole file; false when it cannot be opened.
bool ReadBigBaseBytes(LPCTSTR path, std::vector<uint8_t>* out);

// Writes the current form: magic, version, record count, records. The file is replaced
// atomically, so a failed write leaves the old one. False when it cannot be written.
bool SaveBigBaseFile(LPCTSTR path, const CProjectFile* in);

// The digits of text in groups of three (a short last group dropped) set flags[a*100+b*10+c]
// after clearing all 1000; the result is the number of distinct numbers set.
int ParseNumberText(const char* text, uint8_t flags[1000]);
int ParseNumberText(const char* text, unsigned int flags[1000]);

// The numbers of one big base as "%03d " in ascending order, CR LF after every tenth.
bool WriteBigBaseText(LPCTSTR path, const uint8_t flags[1000]);
bool WriteBigBaseText(LPCTSTR path, const unsigned int flags[1000]);
