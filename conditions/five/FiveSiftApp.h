#pragma once
#include "interfaces/ConditionRecords.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/ConditionModule.h"

// The module's application object: the first host bound and its services for the module's life;
// the analyser is service 50 in the digit family, else 51.
class CFiveSiftApp : public CConditionLibrary {
public:
    CFiveSiftApp() : CConditionLibrary(ANALYSER_BY_FAMILY) {}
};

namespace five {

// The one application object; the module registers it when it is loaded.
CFiveSiftApp& App();
// The host's public functions (the parsers of typed items), null without a host.
IZovPubFunc* PubFunc();
// Positions of the open lottery (view 0), 2 to 7 in practice; 5 while no draw data is bound.
int NumberCount();
// The text of value v into a 32-byte value-text buffer: for class kind 1 奇/偶, 2 大/小, 3 质/合
// (class 1 first), 4 the remainder, 5 小/中/大 (classes 0-2; another class leaves the buffer);
// kind 0 "%d", or "-" for COND_NO_VALUE.
void WriteValueText(char* buffer, int kind, int v);
// Value-table rows for first..last named "%d" (short name the same, key its first figure); the
// row count, 0 when none could be made.
int RangeRows(int first, int last, ValueItem** table);
// Rows 0..last named "%d" (short name the same) with no key letter; the row count.
int UnkeyedRows(int last, ValueItem** table);
// Rows of every split of n positions into three class counts a, b, c (a, then b from n down):
// named and valued "%d%d%d", keyed '0' + the row's index. The row count, 0 when none were made.
int CountTripleRows(int n, ValueItem** table);
// Would the picked values, written as SetSubList writes them (width 0: "%d"), parse as the
// text of item code? Checked before a stored item is replaced, so a refused pick leaves it.
bool PickParses(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values, int width);
// The largest number value of the lottery (view 0): 9 for the digit lotteries.
int MaxNumber();
// A group list extra (u32 size, then groups of n digit bytes, 255 for any digit) of the n digits
// of the ticket's parsed code list (sorted: sorted groups, no "*"): its length, -1 with the
// parser's message in error.
int ParseGroupsExtra(bool sorted, const char* text, BYTE** extra, CString* error);
// Does some group of the list match digits (255 matches any digit)? Reads no further than length.
bool GroupListHas(const BYTE* extra, DWORD length, const BYTE* digits, int n);
// Message of ParseSubText when the host gave no public functions to parse with.
extern const char* const kNoParserMessage;

// The draw a value query of period compares with: the latest draw for -1 (the number in the
// analyser follows it), p - 1 for period p, -1 (none) for period 0 or no draw data.
int PreviousOf(int period);
// read(analyser) for draw index of the analysis view: the analyser's number is saved first and
// put back afterwards. COND_NO_VALUE when the draw is not there.
template <class Read> int ReadDraw(IParse* analyser, int index, Read&& read);
// The analyser's number (n digits), loaded with draw index (false: none) and put back.
bool LoadSaved(IParse* analyser, int index, BYTE saved[8]);
void Restore(IParse* analyser, const BYTE saved[8]);

template <class Read> int ReadDraw(IParse* analyser, int index, Read&& read) {
    BYTE saved[8];
    if (!LoadSaved(analyser, index, saved))
        return COND_NO_VALUE;
    const int value = read(analyser);
    Restore(analyser, saved);
    return value;
}

} // namespace five
