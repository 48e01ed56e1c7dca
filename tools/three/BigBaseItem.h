#pragma once
#include "platform/CString.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One big base of a tool window's list.
struct BigBaseItem {
    uint32_t id = 0;     // the list row's item data
    int selected = 1;    // 1 = ticked (chosen for the window's action)
    CString name;        // shown in the list
    int numberCount = 0; // shown in the 注数 column
    std::vector<unsigned> flags = std::vector<unsigned>(1000, 0u); // entry n = 1: number n is in it
    CString folder; // where the prize check page loaded it from, shown in its 目录 column

    bool Has(int n) const { return n >= 0 && n < int(flags.size()) && flags[size_t(n)] != 0; }
    int CountFlags() const;
};
using BigBaseItems = std::vector<std::unique_ptr<BigBaseItem>>;

// The number whose digits are n's digits in ascending order (312 -> 123).
int SortedForm(int n);
// The set of sorted forms of the numbers of flags (first 1000 entries).
std::vector<uint8_t> SortedForms(const std::vector<unsigned>& flags);

// A big base as text: its numbers ascending, "%03d " each, CR LF after every columns numbers
// (none when columns is 0); trailing blanks and line breaks removed.
std::string BigBaseNumbersText(const std::vector<unsigned>& flags, int columns);

// Counts written with "%s" in the statistics texts: each digit in its full-width form.
using FullWidthFormatter = std::function<std::string(int)>;
std::string FullWidthDigits(int value);

// The statistics of Part "big-base statistics" over the chosen big bases, in their order.
std::string BigBaseStatReport(const std::vector<const BigBaseItem*>& chosen, bool straight, bool showNames,
                              int displayColumns, const FullWidthFormatter& fullWidth = FullWidthDigits);

// 查找 / 查不存在 over the rows in display order. found: how many hold the number; the report
// text ("" when the message box is to be shown instead) and the message box text.
struct FindResult {
    int holding = 0, lacking = 0;
    std::string report;  // the report box text, empty when the message box shows instead
    std::string message; // the message box text
};
FindResult FindNumber(const std::vector<const BigBaseItem*>& rows, const char* typed, bool missing,
                      const char* setWord = "大底");

// 查同源 over the rows in display order.
std::string DifferentSourceReport(const std::vector<const BigBaseItem*>& rows, bool straight);

// The big-base filter's settings.
struct BigBaseFilter {
    uint8_t byIssue = 0, byName = 0, byCount = 0;
    int issueFrom = 0, issueTo = 0;
    CString names;
    int countFrom = 0, countTo = 0;
};
bool FilterPasses(const BigBaseFilter& filter, const BigBaseItem& item);

// Where a loaded big base's numberCount comes from: the number of its flags, or the count the file
// holds (the lists that read files straight into their items show what was stored).
enum class BigBaseCount { Flags, Stored };
// Reads a big-base file of either form into items. checkNames skips current-form big bases
// whose name is already there. false when the file cannot be opened. refused: the file holds
// data that could not be read (another version, damaged), so it must not be overwritten.
bool LoadBigBaseItems(const CString& path, BigBaseItems& items, bool checkNames, bool* refused = nullptr,
                      BigBaseCount count = BigBaseCount::Flags);
// The older form: count, then per big base selected, name, numberCount, 1000 entries.
bool SaveOlderForm(const CString& path, const std::vector<const BigBaseItem*>& items);
// The current form, names cut to 259 bytes without splitting a character.
bool SaveCurrentForm(const CString& path, const std::vector<const BigBaseItem*>& items);

// A name from a file, a loaded big base or typing as a plain file name: path separators, drive
// colons and leading dots are taken out, so "folder + name + .txt" stays inside the folder.
CString PlainFileName(const CString& name);

// The text files (".txt", any case) of a folder, with subfolders walked (linked folders not).
void ListTextFiles(const CString& folder, bool subfolders, std::vector<CString>& files);

// A window's automatically kept big-base file that could not be read is moved aside to
// "<file>.bad" (replacing an older one), so the window's next save does not overwrite it; the
// answer is the text telling the user, empty when nothing was moved.
std::string KeepRefusedFile(const CString& path);
