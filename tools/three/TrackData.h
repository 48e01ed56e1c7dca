#pragma once
#include "platform/CString.h"
#include "tools/three/PrizeCheck.h"
#include <string>
#include <vector>

// The tracking library: the user's categories and the prize check results kept for tracking.
struct TrackLibrary {
    std::vector<std::string> categories;     // at most 259 characters each, unique
    std::vector<BigBaseCheckRecord> results; // in the order they were added
};

inline constexpr uint32_t kTrackLibraryVersion = 20090302, kTrackLibraryOlderVersion = 20081216;

// Same big-base name, issue and mode.
bool SameResult(const BigBaseCheckRecord& a, const BigBaseCheckRecord& b);
// The piece of name at position pos (1-5) when it is split at sep (empty pieces skipped); the last
// piece when there are fewer; empty when there is none. Cut to 259 characters.
std::string CategoryOfName(const char* name, char sep, int pos);
// False when the name has 260 characters or more or is already there.
bool AddCategory(TrackLibrary& lib, const std::string& name);
// Appends copies of the results that are not held yet; with classify each takes its category.
void AddResults(TrackLibrary& lib, const BigBaseCheckRecord* records, int count, bool classify, char sep,
                int pos);
// Every result of the old category takes the new name; false for a name of 260 characters or more.
bool RenameCategoryInResults(TrackLibrary& lib, const std::string& from, const std::string& to);

enum class LibraryRead {
    NotOpened, // missing or unreadable: nothing read
    WrongMagic,
    UnknownVersion,
    Damaged, // counts beyond the file's size
    Read,
};
// Reads a library file (either form) into lib; replace empties it first. Only Read changes lib.
LibraryRead ReadLibraryFile(const CString& path, TrackLibrary& lib, bool replace);
// The current form; false when the file cannot be written (the old one then stays).
bool WriteLibraryFile(const CString& path, const TrackLibrary& lib);

// The displayed set: with recent mode the last N results (0 = all) passing the classification
// filter (0 categorised, 1 uncategorised, 2 all); in custom mode those of the chosen categories.
std::vector<int> SelectRecent(const TrackLibrary& lib, int recent, int classification);
std::vector<int> SelectCategories(const TrackLibrary& lib, const std::vector<std::string>& chosen);

// The three bottom cells of a tracking-list column (ids 4-13) over the displayed results.
SummaryCells TrackStatistics(const TrackLibrary& lib, const std::vector<int>& shown, int columnId);
// A tracking-list cell (ids 0-14).
std::string TrackCell(const BigBaseCheckRecord& r, int columnId, int row);

// One group of displayed results sharing issue and mode: 32 values.
struct TrackSummaryRecord {
    int32_t v[32];
};
static_assert(sizeof(TrackSummaryRecord) == 128);
std::vector<TrackSummaryRecord> BuildTrackSummary(const TrackLibrary& lib, const std::vector<int>& shown);
// A summary-list cell (ids 0-32).
std::string SummaryCell(const TrackSummaryRecord& s, int columnId, int row);
// The bottom cells of a summary-list column worked out from its cell texts.
SummaryCells SummaryColumnCells(const std::vector<std::string>& texts);

// The search criteria; each enabled one with an input counts once.
struct TrackSearch {
    bool byIssue = false, byName = false, byCount = false, byMode = false;
    int issueFrom = 0, issueTo = 0;
    std::string names;
    std::string countFrom, countTo;
    bool countStraight = true; // 单选: number of tickets, 组选: group combinations
    bool modeStraight = true;
    bool currentOnly = false; // 当前数据
    bool exclude = false;     // 排除查找结果
};
std::vector<int> SearchResults(const TrackLibrary& lib, const std::vector<int>& shown,
                               const TrackSearch& search);
