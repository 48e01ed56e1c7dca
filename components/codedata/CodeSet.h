#pragma once
#include "components/codedata/CodeHistory.h"
#include "components/codedata/LotteryContext.h"
#include "components/codedata/PartUniverse.h"
#include "components/codedata/RecordStore.h"
#include "components/codedata/WorkSteps.h"
#include "interfaces/ICodeData.h"
#include <cstdint>
#include <string>
#include <vector>

// Byte streams of the ".flt" file.
class ByteSink {
public:
    virtual bool Write(const void* data, size_t size) = 0;

protected:
    ~ByteSink() = default;
};
class ByteSource {
public:
    // Bytes read, fewer at the end.
    virtual size_t Read(void* data, size_t size) = 0;

protected:
    ~ByteSource() = default;
};

// Asks the user for the counts of a text without the number-file marker; false keeps the set's.
using CountPrompt = bool (*)(int* mainCount, int* extraCount, int maxExtra);
void SetCountPrompt(CountPrompt prompt);
// Told how many tickets a number text would make when LoadText refuses it for memory.
using TooManyNotice = void (*)(uint64_t tickets);
void SetTooManyNotice(TooManyNotice notice);
// Told how many lines of a number text made no ticket, when LoadText read it for the user.
using NotTakenNotice = void (*)(int lines);
void SetNotTakenNotice(NotTakenNotice notice);

// Shape of the records of a set.
struct SetLayout {
    uint32_t family = 0; // family of the values held (digits when an entry takes tails)
    int mainCount = 0, minNumber = 0, maxNumber = 0;
    int extraCount = 0, extraMin = 0, extraMax = 0;
    bool hasEntry = false;
    uint8_t entry[PLAYTYPE_ENTRY_SIZE] = {};
    LotteryFormat lottery; // the full ticket of the lottery the set was made for

    int Width() const { return mainCount + extraCount; }
    // Extra numbers of a digit lottery below 10 are digits (one character, repeats allowed);
    // all others are balls (two digits, distinct).
    bool ExtraDigits() const;
};

// The number set behind ICodeData.
class CodeSet {
public:
    explicit CodeSet(ILotteryContext* context = nullptr) : context_(context) {}
    void SetContext(ILotteryContext* context) { context_ = context; }
    ILotteryContext* Context() const { return context_; }

    bool Create(int count, int mainCount, int extraCount, const uint8_t* entry);
    // Same layout as other, count zeroed records.
    bool CreateLike(const CodeSet& other, size_t count);
    int Count() const { return int(store_.Count()); }
    int MainCount() const { return layout_.mainCount; }
    int ExtraCount() const { return layout_.extraCount; }
    uint32_t Family() const { return layout_.family; }
    const uint8_t* Entry() const { return layout_.hasEntry ? layout_.entry : nullptr; }
    const SetLayout& Layout() const { return layout_; }
    const RecordStore& Store() const { return store_; }
    bool LoadFormat(int configId);
    void SetWildcard(char c) { wildcard_ = c; }

    int MakeAll(bool countOnly);
    // Inline: the filter loop reads and marks every ticket through these.
    const uint8_t* Record(int index, const uint8_t* entry) {
        if (size_t(index) >= store_.Count()) // an index below 0 turns huge
            return nullptr;
        const uint8_t* r = store_.At(size_t(index));
        // The filter loop walks the records in order with much work between them: fetch ahead
        // (a prefetch never faults, past the end included).
        __builtin_prefetch(r + 1024);
        // The entry's path out of line, so that this one saves no registers.
        if (entry) [[unlikely]]
            return Projected(r, entry);
        return r;
    }
    int Index(int index, const uint8_t* entry);
    void SetRecord(int index, const uint8_t* numbers);
    int AddRecord(const uint8_t* numbers, bool unique);
    // Appends n records of numbers (main + extra bytes each): all of them, or none when they would not fit.
    bool AppendRecords(const uint8_t* numbers, size_t n);
    int ReplaceRecord(int index, const uint8_t* numbers, bool unique);
    int Find(const uint8_t* numbers, bool sorted) const;

    void Mark(int index) {
        if (size_t(index) < store_.Count() && size_t(index) / 64 < marks_.size()) // below 0 turns huge
            marks_[size_t(index) / 64] |= uint64_t(1) << (index % 64);
        else
            MarkGrowing(index);
    }
    void UnmarkAll() { marks_.clear(); }
    bool IsMarked(size_t index) const {
        return index / 64 < marks_.size() && (marks_[index / 64] >> (index % 64)) & 1;
    }
    int RemoveMarked(CodeSet* target);
    void Free();
    bool CopyFrom(const CodeSet& other);
    bool Append(const CodeSet& other, bool removeDuplicates);
    bool ExpandPlayType(CodeSet* target);
    bool ProjectPlayType(const uint8_t* entry, CodeSet* target);
    bool NormalizeRecords();
    bool ExpandPermutations();
    void SortRecordNumbers(int index, bool ascending);
    bool SplitCompound();
    int RandomKeep(int count, bool reseed);
    void SetValue(int index, int value);
    void SetAllValues(int value);
    bool Sort(bool ascending);

    bool SetExtraNumbers(const std::vector<uint8_t>& values, int mode);
    int GetExtraNumbers(std::vector<uint8_t>* out) const;

    const char* RecordText(int index, const uint8_t* entry);
    std::string Text(int perLine, int mode) const;
    std::string FrequencyText(int perLine) const;
    std::string MarkerLine() const;
    int LoadText(const char* text, bool append, bool removeDuplicates, bool quiet);

    bool ExportBlock(CodeBlock* out) const;
    bool ImportBlock(const CodeBlock* block);
    bool Save(ByteSink& sink) const;
    bool Load(ByteSource& source);

    void SaveHistory();
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // The universes of the main and extra numbers of this layout.
    PartUniverse MainUniverse() const;
    PartUniverse ExtraUniverse() const;

    static const char* MarkerText();

private:
    ILotteryContext* context_ = nullptr;
    SetLayout layout_;
    RecordStore store_;
    std::vector<uint64_t> marks_;
    CodeFormatText format_;
    char wildcard_ = 0;
    int extraMode_ = 0;
    std::vector<uint8_t> extraValues_;
    CodeHistory history_;
    uint8_t recordBuffer_[64] = {};
    std::string textBuffer_;

    void ResetRecords(int width);
    // Replaces the records by store (same width) and drops the marks.
    void Adopt(RecordStore&& store);
    // Writes the numbers of a record (or a projection) as text.
    void AppendNumbers(std::string* out, const uint8_t* numbers, int mainCount, uint32_t family,
                       int extraCount) const;
    void AppendRecordText(std::string* out, size_t index) const;
    // Applies entry to the main numbers of a record.
    static int Project(const uint8_t* record, int recordMain, const uint8_t* entry, uint8_t* out);
    bool SameEntry(const uint8_t* entry) const;
    // The record through entry: itself under the set's own entry, else its projection.
    const uint8_t* Projected(const uint8_t* record, const uint8_t* entry);
    void MarkGrowing(int index);
    // Builds the layout of a set made for the lottery with these counts and entry.
    static SetLayout MakeLayout(const LotteryFormat& lottery, int mainCount, int extraCount,
                                const uint8_t* entry);
    // false when out cannot take the records; *ticketsAsked is then how many the text makes
    // (0 when the store itself failed or the user stopped the expansion through steps). steps
    // plan a sort of the records after the expansion when sortAfter is set. *linesNotTaken counts
    // the lines that hold numbers and make no ticket.
    bool ParseText(const char* text, size_t length, int mainCount, int extraCount, RecordStore* out,
                   uint64_t* ticketsAsked, WorkSteps* steps, bool sortAfter,
                   int* linesNotTaken = nullptr) const;
    bool Relayout(int mainCount, int extraCount);
    bool Step(bool back);
};

bool IsPositionalFamily(uint32_t family);
