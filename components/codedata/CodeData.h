/*
 * Declares the component object that joins a host context and a CodeSet behind the ICodeData
 * interface. Short forwards are inline here, while calls that build records or text are in the
 * source file, where exceptions become failure values. Create must come first, since it fixes the
 * record width and the number ranges the other calls work with.
 */
#pragma once
#include "components/codedata/CodeSet.h"
#include "components/codedata/HostLotteryContext.h"
#include "interfaces/ICodeData.h"

// The ICodeData component: a CodeSet bound to the host's open lottery.
class CCodeData final : public ICodeData {
public:
    CCodeData();
    ~CCodeData() override;

    // The set behind an ICodeData of this module, or null for a foreign object.
    static CodeSet* SetOf(ICodeData* object);
    // True from the end of construction until the destructor removes the address.
    static bool IsOwn(void* object);
    // The reference lives only as long as this object.
    CodeSet& Set() { return set_; }

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host) override;

    int Create(int count, int mainCount, int extraCount, const void* entry) override;
    int GetCount() override { return set_.Count(); }
    int GetMainCount() override { return set_.MainCount(); }
    int GetExtraCount() override { return set_.ExtraCount(); }
    int GetFamily() override { return int(set_.Family()); }
    const void* GetPlayType() override { return set_.Entry(); }
    int LoadFormat(int configId) override;
    void SetWildcard(char c) override { set_.SetWildcard(c); }

    int MakeAll(int countOnly) override;
    const uint8_t* GetRecord(int index, const void* entry) override;
    int GetIndex(int index, const void* entry) override;
    void SetRecord(int index, const uint8_t* numbers) override { set_.SetRecord(index, numbers); }
    int AddRecord(const uint8_t* numbers, BOOL unique) override;
    int ReplaceRecord(int index, const uint8_t* numbers, BOOL unique) override;
    // Compares main numbers and leaves extras out. With sorted set it searches by halves, so the
    // records must already ascend by their main numbers.
    int Find(const uint8_t* numbers, BOOL sorted) override { return set_.Find(numbers, sorted != 0); }

    // Marks collect one record at a time and are used up by RemoveMarked, which clears them. Sort
    // and RandomKeep clear them too when they change the records.
    void MarkRecord(int index) override;
    void UnmarkAll() override { set_.UnmarkAll(); }
    int RemoveMarked(ICodeData* target) override;
    void FreeRecords() override { set_.Free(); }
    int CopyFrom(ICodeData* other) override;
    int Append(ICodeData* other, BOOL removeDuplicates) override;
    int ExpandPlayType(ICodeData* target) override;
    int ProjectPlayType(const void* entry, ICodeData* target) override;
    int NormalizeRecords() override;
    int ExpandPermutations() override;
    void SortRecordNumbers(int index, BOOL ascending) override {
        set_.SortRecordNumbers(index, ascending != 0);
    }
    int SplitCompound() override;
    // Returns how many records were removed, not how many stayed: keeping 10 of 50 gives 40.
    int RandomKeep(int count, BOOL reseed) override { return set_.RandomKeep(count, reseed != 0); }
    // The value is a number kept beside each record. It takes no part in comparing records for
    // duplicates, but Sort orders by it first.
    void SetValue(int index, int value) override { set_.SetValue(index, value); }
    void SetAllValues(int value) override { set_.SetAllValues(value); }
    int Sort(BOOL ascending) override;

    int SetExtraNumbers(const CByteArray* values, int mode) override;
    int GetExtraNumbers(CByteArray* out) override;

    const char* GetRecordText(int index, const void* entry) override;
    CString* GetText(CString* out, int perLine, int mode) override;
    CString* GetFrequencyText(CString* out, int perLine) override;
    CString* GetMarkerLine(CString* out) override;
    int LoadText(const char* text, BOOL append, BOOL removeDuplicates, BOOL quiet) override;

    int ExportBlock(CodeBlock* out) override;
    int ImportBlock(const CodeBlock* block) override;
    int Save(CFile* file) override;
    int Load(CFile* file) override;

    void SaveHistory() override;
    // Needs two stored states, so SaveHistory has to run before the first edit and again after it.
    int Undo() override;
    int Redo() override;
    int CanUndo() override { return set_.CanUndo() ? 1 : 0; }
    int CanRedo() override { return set_.CanRedo() ? 1 : 0; }

private:
    // Declared before set_ because set_ is built with its address. Members are destroyed in
    // reverse order, so the context also outlives the set.
    HostLotteryContext context_;
    CodeSet set_;
};
