#pragma once
#include "interfaces/IComponent.h"
#include "platform/Types.h"
#include <cstdint>

class IZovMain;
class CString;
class CFile;
class CByteArray;

// A ticket record of a set: mainCount bytes of main numbers, extraCount bytes of extra numbers,
// then the 4-byte sort value (i32, little-endian, unaligned) of SetValue/Sort. Removal marks are
// kept apart from the records, so SetValue never disturbs them.
//   offset 0            u8[mainCount]   main numbers (digits 0-9, balls and cards their values)
//   offset mainCount    u8[extraCount]  extra numbers
//   offset main+extra   i32             sort value
inline constexpr int CodeRecordSize(int mainCount, int extraCount) {
    return mainCount + extraCount + 4;
}

// The packed tickets of ExportBlock / ImportBlock. data is malloc'ed by ExportBlock and freed
// with free() by its caller; it holds count records of mainCount + extraCount number bytes.
struct CodeBlock {
    uint8_t mainCount;
    uint8_t extraCount;
    uint32_t count;
    uint8_t* data;
};

// A 46-byte play-type or analysis-mode entry, as the draw data hands it out.
//   0  u8 flags (0x02: tail digits, each selected number modulo 10)
//   1  char[32] name
//   33 u8 position count, 1-8
//   34 u8[8] 0-based positions, in the entry's order
//   42 u8[4] zero
enum : int { PLAYTYPE_ENTRY_SIZE = 46, PLAYTYPE_FLAG_TAIL = 0x02 };

// The first bytes of a number file that carries its counts: the marker, then "%08d" of
// main x 256 + extra and CR LF.
inline constexpr char kNumberFileMarker[] = "#This file is created by Zovana software, http://www.zovana.com#";

// Configuration ids of the number formats (CodeFormat records of a family).
enum : int { CODEFORMAT_TEXT = 220, CODEFORMAT_EDITOR = 221 };

// Number set of the open lottery: key {"ZovCode.dll","ICodeData"}.
// Operations that return a count give -1 when the set would not fit in memory; the set is then
// left as it was and the caller tells the user.
class ICodeData : public IComponent {
public:
    // Binds the set to the host and its draw data. Returns 1.
    virtual int Initialize(IZovMain* host) = 0;

    // Empties the set and sets it up for the open lottery. count > 0 gives that many zeroed
    // records; non-zero counts override the lottery's; entry (46 bytes, or null) makes the
    // records hold the entry's positions. 0 when memory ran out or no lottery is known.
    virtual int Create(int count, int mainCount, int extraCount, const void* entry) = 0;
    virtual int GetCount() = 0;
    virtual int GetMainCount() = 0;
    virtual int GetExtraCount() = 0;
    virtual int GetFamily() = 0;
    // The entry the set was made with, or null.
    virtual const void* GetPlayType() = 0;
    // Switches the text format to the CodeFormat record 220 or 221 of the set's family.
    virtual int LoadFormat(int configId) = 0;
    // The character that stands for every value in number text; 0 = none.
    virtual void SetWildcard(char c) = 0;

    // 0 fills the set with every possible ticket and returns their number; 1 only counts.
    virtual int MakeAll(int countOnly) = 0;
    // Number bytes (main then extra); with an entry the bytes at its positions. Valid until the
    // next call; null for an index out of range.
    virtual const uint8_t* GetRecord(int index, const void* entry) = 0;
    // Rank of the record among all possible tickets (its index in MakeAll's order); -1 when the
    // record is not a possible ticket.
    virtual int GetIndex(int index, const void* entry) = 0;
    virtual void SetRecord(int index, const uint8_t* numbers) = 0;
    // Index of the new record, or with unique of the equal one already there.
    virtual int AddRecord(const uint8_t* numbers, BOOL unique) = 0;
    // 0 when index is out of range or (unique) the numbers are already elsewhere in the set.
    virtual int ReplaceRecord(int index, const uint8_t* numbers, BOOL unique) = 0;
    // Index of the record whose main numbers equal numbers, -1 when none; sorted: binary search.
    virtual int Find(const uint8_t* numbers, BOOL sorted) = 0;

    virtual void MarkRecord(int index) = 0;
    virtual void UnmarkAll() = 0;
    // Removes the marked records and returns how many; a target is made anew with exactly them.
    virtual int RemoveMarked(ICodeData* target) = 0;
    virtual void FreeRecords() = 0;
    virtual int CopyFrom(ICodeData* other) = 0;
    virtual int Append(ICodeData* other, BOOL removeDuplicates) = 0;
    // The full tickets whose projection is in the set, into target (in place when null).
    virtual int ExpandPlayType(ICodeData* target) = 0;
    // The tickets reduced to the entry's positions, duplicates removed, into target (or in place).
    virtual int ProjectPlayType(const void* entry, ICodeData* target) = 0;
    virtual int NormalizeRecords() = 0;
    virtual int ExpandPermutations() = 0;
    virtual void SortRecordNumbers(int index, BOOL ascending) = 0;
    virtual int SplitCompound() = 0;
    // Keeps count records chosen at random; returns the number removed.
    virtual int RandomKeep(int count, BOOL reseed) = 0;
    virtual void SetValue(int index, int value) = 0;
    virtual void SetAllValues(int value) = 0;
    // By value, then by numbers.
    virtual int Sort(BOOL ascending) = 0;

    // mode 1: all values on every ticket; 2: groups in turn; 3: a random group per ticket.
    virtual int SetExtraNumbers(const CByteArray* values, int mode) = 0;
    // The remembered mode (0 when none) and values.
    virtual int GetExtraNumbers(CByteArray* out) = 0;

    virtual const char* GetRecordText(int index, const void* entry) = 0;
    // Records joined by the record separator, CR LF after every perLine-th; mode 2 groups
    // three-digit tickets by shape.
    virtual CString* GetText(CString* out, int perLine, int mode) = 0;
    virtual CString* GetFrequencyText(CString* out, int perLine) = 0;
    // Marker text and "%08d" of main x 256 + extra when the number file carries it, else empty.
    virtual CString* GetMarkerLine(CString* out) = 0;
    // Returns the record count (-1 when the text would not fit; the set is then unchanged).
    virtual int LoadText(const char* text, BOOL append, BOOL removeDuplicates, BOOL quiet) = 0;

    virtual int ExportBlock(CodeBlock* out) = 0;
    virtual int ImportBlock(const CodeBlock* block) = 0;
    // The ".flt" filter data file at the file's current position. 1 written / read, else 0;
    // a failed Load leaves the set unchanged.
    virtual int Save(CFile* file) = 0;
    virtual int Load(CFile* file) = 0;

    virtual void SaveHistory() = 0;
    virtual int Undo() = 0;
    virtual int Redo() = 0;
    virtual int CanUndo() = 0;
    virtual int CanRedo() = 0;

protected:
    ~ICodeData() override = default;
};
