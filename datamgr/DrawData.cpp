/*
 * Serves one lottery's draws as a raw list, which mirrors the stored draws, and as an analysis and
 * a chart view, which share a snapshot built from the current settings. Opening or replacing draws
 * fills stored_ and raw_ in step. The play-type, part and analysis-mode setters recompute levels_
 * at once but leave the snapshot alone until Reload runs Rebuild. Rebuild reads the settings,
 * builds and filters a new snapshot, and retires the old one so that records handed out from it
 * live on for a while. The attribute queries then work on the snapshot's history tables, with
 * index count standing for the coming draw.
 */
#include "datamgr/DrawData.h"
#include "interfaces/DrawFilterSet.h"
#include "interfaces/HostServices.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "datamgr/Descriptions.h"
#include "interfaces/Lottery.h"

namespace datamgr {

namespace {

// A param whose high half is 0xFFFF asks about a draw's positions; any other param is a value
// offset. SEL_POSITION + 1 to + 8 picks one position, SEL_COUNT + 0 to + 2 counts one state.
enum : unsigned {
    SEL_POSITION = 0xFFFF0000,
    SEL_COUNT = 0xFFFF0010,
    SEL_GROUP_ARRANGEMENT = 0xFFFF0100,
    SEL_SINGLE_ARRANGEMENT = 0xFFFF0200,
    SEL_SHAPE = 0xFFFF1000,
};

// Set in code when the numbers come from the caller's pointer instead of from a draw index. The
// kind is read from the low byte, so this bit does not disturb it.
constexpr unsigned CODE_NUMBERS_GIVEN = 0x80000000u;

// The date is that of the machine's local time zone. 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5
// = 20240305.
int Today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// Goes through day numbers because adding to yyyymmdd directly would break at month ends: 20231231
// plus 1 must become 20240101.
int AddDays(int ymd, int days) {
    return DateOfDay(DayNumber(ymd) + days);
}

// Texts handed out stay valid until the same thread's next call.
thread_local std::string tText;
// Kept apart from tText so that a name and a draw text can be in use together.
thread_local std::string tName;

} // namespace

// The branches go from special to general and each one returns: no draw yet, a lottery with test
// draws (daily), several digit draws a day, several other draws a day, and last the fixed
// weekdays. last may be null.
NextDraw ProposeNextDraw(const LotteryDescription& d, const StoredDraw* last, int today) {
    NextDraw n;
    const int perDay = d.drawsPerDay;
    if (!last) {
        n.date = today;
        n.time = d.drawTimes[0];
        int year = today / 10000;
        // With today = 20240305 the three forms give 2024030501, 24000001 and 2024001. The largest
        // of them still fits a 32-bit int.
        if (d.issueForm == ISSUE_FORM_DATE_SEQ)
            n.issue = today * 100 + 1;
        else if (d.issueForm == ISSUE_FORM_SHORT_YEAR_SEQ)
            n.issue = (year % 100) * 1000000 + 1;
        else
            n.issue = year * 1000 + 1;
        return n;
    }
    const int P = last->date, I = last->issue, hhmm = last->time;
    if (HasTestDraws(d)) {
        n.date = AddDays(P, 1);
        n.time = hhmm;
        // I / 1000 is the year of a yyyyNNN issue. After 2023365 with the next date 20240101 the
        // years differ, so the sequence restarts at 2024001.
        n.issue = n.date / 10000 == I / 1000 ? I + 1 : n.date / 10000 * 1000 + 1;
        return n;
    }
    if (perDay > 1 && LotteryFamilyOf(d.id) == FAMILY_DIGIT) {
        // The sequence of the day is the last two digits of the issue.
        if (I % 100 < perDay) {
            n.date = P;
            n.issue = I + 1;
        } else {
            // A closing draw in hours 0 to 6 counts as already lying on the day the next sequence
            // belongs to, so the date stays P. After a closing draw at 2200 the date moves on by
            // one.
            n.date = hhmm / 100 > 6 ? AddDays(P, 1) : P;
            n.issue = n.date * 100 + 1;
        }
        int seq = n.issue % 100;
        // Sequence 1 is drawTimes[0]. The clamp keeps the index inside the day's times.
        n.time = d.drawTimes[std::clamp(seq - 1, 0, perDay - 1)];
        return n;
    }
    if (perDay > 1) {
        // The first time of the day is also the fallback when the last draw's time is not in the
        // table.
        int next = d.drawTimes[0];
        for (int i = 0; i < perDay; ++i)
            if (d.drawTimes[i] == hhmm) {
                // The modulo wraps the last time of the day to the first one.
                next = d.drawTimes[(i + 1) % perDay];
                break;
            }
        // An earlier clock time than the last draw's can only be reached on the following day:
        // after 2200 comes, say, 0900 of P + 1.
        n.date = next < hhmm ? AddDays(P, 1) : P;
        n.time = next;
        n.issue = I + 1;
        if (n.date / 10000 != P / 10000) {
            int y = n.date / 10000;
            // The short-year form turns 2025 into 25000001; otherwise the new date is followed by
            // 01.
            n.issue = d.issueForm == ISSUE_FORM_SHORT_YEAR_SEQ ? (y - 2000) * 1000000 + 1 : n.date * 100 + 1;
        }
        return n;
    }
    // Rule of the draw days, then the yearly sequence.
    n.date = AddDays(P, 7);
    // Tries the next seven days. A lottery drawn on one weekday is found at k = 7; if drawDays has
    // no day set, the date stays at the P + 7 from above.
    for (int k = 1; k <= 7; ++k) {
        int day = AddDays(P, k);
        // Sunday is weekday 0 and bit 0x80, Saturday is 6 and bit 0x02.
        if (d.drawDays & (0x80 >> WeekDay(day))) {
            n.date = day;
            break;
        }
    }
    n.time = hhmm;
    n.issue = n.date / 10000 == I / 1000 ? I + 1 : n.date / 10000 * 1000 + 1;
    return n;
}

CDrawData::CDrawData(ISettingsSource* settings) : settings_(settings) {}

// The selection is reset before UpdateLevels because levels depend on it, and levels come before
// Rebuild because the view is built from them. Clearing the retired lists ends the life of records
// handed out for the previous lottery.
void CDrawData::Open(const LotteryDescription* d, std::vector<StoredDraw> draws, const StoredDraw* testOnly) {
    desc_ = d;
    codeType_ = 0;
    hasPlayType_ = hasAnalysisMode_ = false;
    hasForecast_ = false;
    retired_.clear();
    retiredRaw_.clear();
    view_.reset();
    ReplaceAll(std::move(draws), testOnly);
    UpdateLevels();
    Rebuild();
}

// view_ is null from here on, so the null desc_ is what makes the view queries return early.
// Settings and host stay for the next Open.
void CDrawData::Close() {
    desc_ = nullptr;
    stored_.clear();
    raw_.clear();
    retiredRaw_.clear();
    hasTestOnly_ = false;
    hasForecast_ = false;
    retired_.clear();
    view_.reset();
    spare_ = History();
}

// Keeps the rule that stored_[i] and raw_[i] are the same draw. raw_ is cleared in place, which
// ends the records held from it.
void CDrawData::ReplaceAll(std::vector<StoredDraw> draws, const StoredDraw* testOnly) {
    stored_ = std::move(draws);
    raw_.clear();
    for (const StoredDraw& s : stored_)
        raw_.emplace_back(s);
    SetTestOnly(testOnly);
}

void CDrawData::ReplaceStored(std::vector<StoredDraw> draws, const StoredDraw* testOnly) {
    retiredRaw_.push_back(std::move(raw_));
    // A moved-from deque has no guaranteed contents, so ReplaceAll gets a fresh empty one to fill.
    raw_ = std::deque<ViewRecord>();
    ReplaceAll(std::move(draws), testOnly);
}

// Growing a deque at its end leaves references to its elements valid, which a vector would not.
// The snapshot does not show the new draw until the next Rebuild reads stored_.
void CDrawData::Append(const StoredDraw& d) {
    stored_.push_back(d);
    raw_.emplace_back(d);
}

// Overwrites the record in place, so a caller holding a pointer to it sees the new numbers. index
// must be within the list; it is not checked here.
void CDrawData::ReplaceAt(int index, const StoredDraw& d) {
    stored_[size_t(index)] = d;
    raw_[size_t(index)] = ViewRecord(d);
}

// The list must not be empty. A pointer to the removed record ends with it, while the others stay
// valid.
void CDrawData::RemoveLast() {
    stored_.pop_back();
    raw_.pop_back();
}

// Null only clears the flag. The old contents remain but are not handed out while hasTestOnly_ is
// false.
void CDrawData::SetTestOnly(const StoredDraw* d) {
    hasTestOnly_ = d != nullptr;
    if (d) {
        testOnly_ = *d;
        testOnlyRecord_ = ViewRecord(*d);
    }
}

void CDrawData::UpdateLevels() {
    if (!desc_)
        return;
    bool badPlay = false, badMode = false;
    levels_ = ComputeLevels(*desc_, codeType_, hasPlayType_ ? playType_ : nullptr,
                            hasAnalysisMode_ ? analysisMode_ : nullptr, &badPlay, &badMode);
    // An entry that does not fit the lottery is dropped rather than misread.
    if (badPlay)
        hasPlayType_ = hasAnalysisMode_ = false;
    else if (badMode)
        hasAnalysisMode_ = false;
    // The first result was computed with the rejected entry, so the levels are worked out again
    // from what remains of the selection.
    if (badPlay || badMode)
        levels_ = ComputeLevels(*desc_, codeType_, hasPlayType_ ? playType_ : nullptr,
                                hasAnalysisMode_ ? analysisMode_ : nullptr);
}

// Needs levels_ to be current. After it, view_ is the finished snapshot, filtered if a filter
// applies.
void CDrawData::Rebuild() {
    if (!desc_)
        return;
    ViewSettings s = ReadViewSettings(*settings_, desc_->id);
    testSetting_ = s.testNumber;
    sourceSetting_ = s.source;
    // Advanced before building, so that both snapshots of a filtered reload carry this reload's
    // number. A view built by reload 5 is dropped at reload 38, the first where 38 - 5 exceeds 32.
    ++reloads_;
    std::unique_ptr<Snapshot> built = BuildView(*desc_, levels_, stored_, TestOnly(), s, &spare_);
    built->builtBy = reloads_;
    // With a filter at work this call has already retired the old view and made the unfiltered one
    // current. The Retire that follows then takes the unfiltered one.
    std::unique_ptr<Snapshot> next = ApplyDrawFilter(std::move(built), s);
    // Must come before the assignment below, which would otherwise destroy the outgoing snapshot
    // together with its records.
    Retire(std::move(view_));
    view_ = std::move(next);
    // Records of earlier views stay valid for a while: callers that hold one re-fetch after
    // the data-changed notification. A bound in reloads keeps frequent reloads from piling up.
    while (!retired_.empty() && reloads_ - retired_.front()->builtBy > kKeptReloads)
        retired_.pop_front();
}

void CDrawData::Retire(std::unique_ptr<Snapshot> view) {
    if (!view)
        return;
    // Only its records can still be held. Its tables serve the next build; of the two views a
    // filtered reload retires, the unfiltered one has handed its tables on already.
    if (view->history.mask.capacity() > spare_.mask.capacity())
        spare_ = std::move(view->history);
    // Taken over or not, the tables leave the view here, so the queue holds records rather than
    // one set of tables per kept reload.
    view->history = History();
    retired_.push_back(std::move(view));
}

// Returns next untouched unless the filter is on, its set is found, both parse services exist and
// there are draws. Otherwise view_ changes as a side effect.
std::unique_ptr<Snapshot> CDrawData::ApplyDrawFilter(std::unique_ptr<Snapshot> next, const ViewSettings& s) {
    uint32_t handle = 0;
    // Bytes 1 to 4 hold the handle. They are not aligned for a uint32_t, hence memcpy.
    std::memcpy(&handle, s.filter + 1, 4);
    IZovFilter* set = s.filter[0] == 1 ? LookupDrawFilterSet(handle) : nullptr;
    auto* main = host_ ? static_cast<IParse*>(host_->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    auto* alt = host_ ? static_cast<IParse*>(host_->GetInterface(HOST_SVC_PARSE_ALT)) : nullptr;
    if (!set || !main || !alt || next->draws.empty())
        return next;
    // The set reads history through the current view, so next must be installed before
    // PrepareCheck. The old view is retired first to keep its records.
    Retire(std::move(view_));
    view_ = std::move(next);
    std::vector<ViewRecord> kept;
    if (set->PrepareCheck(1, 1)) {
        auto result = std::make_unique<FilterResult>();
        for (size_t p = 0; p < view_->draws.size(); ++p) {
            // Both analysers must hold draw p before CheckDraw runs on it.
            main->SetNumber(view_->draws[p].numbers);
            alt->SetNumber(view_->draws[p].numbers);
            // One result buffer serves the whole loop. Zeroing it keeps one draw's findings from
            // reaching the next.
            std::memset(result.get(), 0, sizeof(FilterResult));
            if (set->CheckDraw(int(p), result.get()))
                kept.push_back(view_->draws[p]);
        }
        // EndCheck pairs with a PrepareCheck that returned true, so the other branch does not call
        // it.
        set->EndCheck();
    } else {
        // If the set cannot be prepared, the filter has no effect rather than emptying the view.
        kept = view_->draws;
    }
    auto filtered = std::make_unique<Snapshot>();
    // The range is copied, not recomputed, so offsets (number - lowest) mean the same before and
    // after filtering.
    filtered->lowest = view_->lowest;
    filtered->highest = view_->highest;
    filtered->draws = std::move(kept);
    filtered->builtBy = reloads_;
    filtered->history = std::move(view_->history); // the unfiltered tables are done with
    // Rebuilt from the kept draws alone, so omissions and states count filtered draws. From here
    // view_ has records but no longer its tables.
    filtered->history.Build(filtered->draws, levels_.analysis.count, filtered->lowest, filtered->highest);
    return filtered;
}

void CDrawData::Reload(unsigned /*what*/) {
    // Every setting of the pipeline is read again; the argument only says which one changed.
    Rebuild();
}

int CDrawData::GetDrawCount(int view) {
    if (!desc_)
        return 0;
    if (view == DRAW_VIEW_LOTTERY)
        return int(raw_.size());
    int n = int(view_->draws.size());
    // The forecast row counts as one more draw, in the chart view only.
    return view == DRAW_VIEW_CHART && hasForecast_ ? n + 1 : n;
}

IDrawRecord* CDrawData::GetDraw(int index, int view) {
    if (!desc_)
        return nullptr;
    int n = GetDrawCount(view);
    // -2 asks for the last row, which in the chart view is the forecast row if there is one. With
    // no rows it becomes -1 and ends as null.
    if (index == -2)
        index = n - 1;
    if (index < 0 || index >= n)
        return nullptr;
    if (view == DRAW_VIEW_LOTTERY)
        return &raw_[size_t(index)];
    // The range check above lets this index through only for the chart view with a forecast row.
    if (index == int(view_->draws.size()))
        return &forecast_;
    return &view_->draws[size_t(index)];
}

const Level& CDrawData::LevelOf(int view) const {
    if (view == DRAW_VIEW_LOTTERY)
        return levels_.play;
    if (view == DRAW_VIEW_CHART)
        return levels_.lottery;
    return levels_.analysis;
}

int CDrawData::GetNumberCount(int view) {
    return desc_ ? LevelOf(view).count : 0;
}

// The selection calls change view 0's levels at once (the host binds its analysers to them
// before it reloads), so the range follows the levels rather than the last built view.
int CDrawData::GetMinNumber(int view) {
    if (!desc_)
        return 0;
    if (view == DRAW_VIEW_LOTTERY || view == DRAW_VIEW_CHART)
        return LevelOf(view).lowest;
    int lowest, highest;
    // The levels may be newer than the view, but the data source is the one read by the last
    // Rebuild.
    ViewRange(levels_.analysis, sourceSetting_, &lowest, &highest);
    return lowest;
}

int CDrawData::GetMaxNumber(int view) {
    if (!desc_)
        return 0;
    if (view == DRAW_VIEW_LOTTERY || view == DRAW_VIEW_CHART)
        return LevelOf(view).highest;
    int lowest, highest;
    ViewRange(levels_.analysis, sourceSetting_, &lowest, &highest);
    return highest;
}

int CDrawData::GetFamily(int view) {
    if (!desc_)
        return 0;
    return int(view == DRAW_VIEW_ANALYSIS ? levels_.analysis.family : LotteryFamilyOf(desc_->id));
}

int CDrawData::GetLotteryId() {
    return desc_ ? int(desc_->id) : 0;
}

unsigned CDrawData::GetIssueFormat() {
    // Digit count in the upper 16 bits, form in the lower: 10 digits contribute 0x000A0000.
    return desc_ ? (unsigned(desc_->issueDigits) << 16) | desc_->issueForm : 0;
}

int CDrawData::GetNextIssue(int /*x*/) {
    if (!desc_)
        return 0;
    return ProposeNextDraw(*desc_, stored_.empty() ? nullptr : &stored_.back(), Today()).issue;
}

// Joins the numbers into one decimal value: digits 3, 0, 7 give 307, two-digit numbers 5, 12, 33
// give 51233. Returns -1 if there is no such draw, a number is absent or the value would not fit.
int CDrawData::GetDrawValue(int index, int view) {
    IDrawRecord* r = GetDraw(index, view);
    if (!r)
        return -1;
    const uint8_t* n = r->GetNumbers();
    uint8_t picked[8];
    int k;
    uint32_t family;
    if (view == DRAW_VIEW_LOTTERY) {
        // Raw records: the current part's numbers.
        k = levels_.lottery.count;
        for (int j = 0; j < k; ++j)
            picked[j] = n[levels_.lottery.at[j]];
        family = LotteryFamilyOf(desc_->id);
    } else {
        k = levels_.analysis.count;
        std::memcpy(picked, n, size_t(k));
        family = levels_.analysis.family;
    }
    const int base = family == FAMILY_DIGIT ? 10 : 100;
    // Four two-digit numbers reach at most 99999999; a fifth could overflow an int.
    if (base == 100 && k > 4)
        return -1;
    int value = 0;
    for (int j = 0; j < k; ++j) {
        if (picked[j] == NO_NUMBER)
            return -1;
        value = value * base + picked[j];
    }
    return value;
}

// a = 0 limits the text to one group, otherwise the other groups follow. b = 0 gives bare
// two-digit numbers without separators, otherwise the form depends on the family.
const char* CDrawData::GetDrawText(int index, int view, int a, int b) {
    tText.clear();
    IDrawRecord* r = GetDraw(index, view);
    if (!r)
        return tText.c_str();
    const uint8_t* n = r->GetNumbers();
    // Group boundaries within the record of this view.
    std::vector<std::pair<int, int>> groups; // (first byte, count)
    int highest2 = 0;
    if (view == DRAW_VIEW_LOTTERY) {
        int at = 0;
        for (int g = 0; g < desc_->groupCount; ++g) {
            groups.push_back({at, desc_->groups[g].count});
            at += desc_->groups[g].count;
        }
        highest2 = desc_->groupCount > 1 ? desc_->groups[1].highest : 0;
    } else {
        groups.push_back({0, levels_.analysis.count});
        // In a view record the other groups start after partCount bytes, even when the analysis
        // uses fewer numbers than the part has.
        int at = levels_.partCount;
        for (int g = 0; g < desc_->groupCount; ++g) {
            if (g == levels_.part || HasTestDraws(*desc_))
                continue;
            groups.push_back({at, desc_->groups[g].count});
            highest2 = std::max(highest2, int(desc_->groups[g].highest));
            at += desc_->groups[g].count;
        }
    }
    if (!a)
        groups.resize(1);
    if (view == DRAW_VIEW_LOTTERY && !a) {
        groups.clear();
        // The single group of a raw record is the current part, which need not start at byte 0.
        // Its numbers are read as consecutive bytes from at[0].
        groups.push_back({levels_.lottery.at[0], levels_.lottery.count});
    }
    uint32_t family = view == DRAW_VIEW_LOTTERY ? LotteryFamilyOf(desc_->id) : levels_.analysis.family;
    char buf[8];
    const bool balls = family != FAMILY_CARD && family != FAMILY_DIGIT && family != FAMILY_FURTHER;
    for (size_t g = 0; g < groups.size(); ++g) {
        // No ball is numbered 0: a later group of zeros is one the draw did not have (the Sunday
        // number of early draws), shown as absent rather than as "00".
        if (b != 0 && balls && g > 0 &&
            std::all_of(n + groups[g].first, n + groups[g].first + groups[g].second,
                        [](uint8_t v) { return v == 0; }))
            continue;
        for (int i = 0; i < groups[g].second; ++i) {
            uint8_t v = n[groups[g].first + i];
            if (b == 0) {
                // Fixed width: 5 and 12 give "0512", and an absent number gives "00" so that
                // positions stay aligned.
                std::snprintf(buf, sizeof buf, "%02d", v == NO_NUMBER ? 0 : v);
                tText += buf;
                continue;
            }
            if (v == NO_NUMBER) {
                tText += "-";
                continue;
            }
            if (family == FAMILY_CARD) {
                if (g)
                    tText += (i ? " " : " + ");
                // 1 is A, 10 is T and 13 is K. Anything outside 1 to 13 shows as a question mark.
                tText += v >= 1 && v <= 13 ? "A23456789TJQK"[v - 1] : '?';
            } else if (family == FAMILY_DIGIT || family == FAMILY_FURTHER) {
                if (g == 0) {
                    tText += char('0' + v % 10);
                    if (v > 9)
                        tText.back() = '?';
                } else {
                    // Padding follows the group's highest number: 7 is written "07" where the
                    // group goes to 10 or more, else "7". One space precedes the group, none its
                    // further numbers.
                    std::snprintf(buf, sizeof buf, highest2 >= 10 ? "%s%02d" : "%s%d", i ? "" : " ", v);
                    tText += buf;
                }
            } else {
                // Gives "01 05 12 + 07" for three balls and a later group of one.
                std::snprintf(buf, sizeof buf, "%s%02d", (g || i) ? ((i == 0) ? " + " : " ") : "", v);
                tText += buf;
            }
        }
    }
    return tText.c_str();
}

const char* CDrawData::GetName(int which) {
    tName.clear();
    if (!desc_)
        return tName.c_str();
    tName = desc_->name;
    const char* caption = desc_->groups[levels_.part].caption;
    if ((which == 10 || which == 2) && desc_->groupCount >= 2)
        tName += caption;
    if (which == 255) {
        if (codeType_ != 0)
            tName += caption;
        if (hasPlayType_) {
            // One byte longer than the copied 32 and zeroed, so the name ends in a null even if
            // the entry fills its field.
            char name[33] = {};
            std::memcpy(name, playType_ + ENTRY_NAME, 32);
            tName += "-";
            tName += name;
        }
        // File-name use: characters a file name cannot hold become "_", double-byte
        // characters are kept whole (their second byte may look like "\").
        for (size_t i = 0; i < tName.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(tName[i]);
            if (c >= 0x81) {
                // Steps over the second byte here, the loop's own step over the first.
                ++i;
                continue;
            }
            if (std::strchr("\\/:*?\"<>|", c) || c < 0x20)
                tName[i] = '_';
        }
    }
    return tName.c_str();
}

// Returns the 1-based place of an entry in the saved tables by comparing its bytes, or 0 if it is
// not there. Of identical entries the first one wins.
int CDrawData::EntryNumber(const uint8_t* entry, bool analysis) {
    std::vector<uint8_t> info = settings_->GetLotteryInfo(desc_->id);
    if (info.size() < 32211)
        return 0;
    if (!analysis) {
        int count = std::min<int>(info[4], 100);
        for (int k = 1; k <= count; ++k)
            if (std::memcmp(info.data() + 11 + (k - 1) * ENTRY_SIZE, entry, ENTRY_SIZE) == 0)
                return k;
        return 0;
    }
    int n = levels_.play.count;
    if (n < 2 || n > 7)
        return 0;
    // Bytes 5 to 10 hold the entry counts for play sizes 2 to 7, one table of up to 100 entries
    // each.
    int count = std::min<int>(info[5 + (n - 2)], 100);
    for (int k = 1; k <= count; ++k) {
        // Tables lie 4600 bytes apart, slots 46. Size 2, entry 1 is at 4611; size 7, entry 100 is
        // at 32165, and its slot ends at 32211, the minimum size tested above.
        size_t at = size_t(4600 * n + 46 * k - 4635);
        if (at + ENTRY_SIZE <= info.size() && std::memcmp(info.data() + at, entry, ENTRY_SIZE) == 0)
            return k;
    }
    return 0;
}

// name must have room for 32 bytes; 31 are copied, so the last stays null. The returned pointer
// leads to the object's own buffer, whose contents the next SetPlayType replaces.
const void* CDrawData::GetPlayType(int* id, char* name) {
    if (id)
        *id = hasPlayType_ && desc_ ? EntryNumber(playType_, false) : 0;
    if (name) {
        std::memset(name, 0, 32);
        if (hasPlayType_)
            std::memcpy(name, playType_ + ENTRY_NAME, 31);
    }
    return hasPlayType_ ? playType_ : nullptr;
}

const void* CDrawData::GetAnalysisMode(int* id, char* name) {
    if (id)
        *id = hasAnalysisMode_ && desc_ ? EntryNumber(analysisMode_, true) : 0;
    if (name) {
        std::memset(name, 0, 32);
        if (hasAnalysisMode_)
            std::memcpy(name, analysisMode_ + ENTRY_NAME, 31);
    }
    return hasAnalysisMode_ ? analysisMode_ : nullptr;
}

// A part the lottery does not have selects part 0. The entries and the forecast row belonged to
// the former part and are dropped.
void CDrawData::SetCodeType(int part) {
    part &= 0xFF;
    codeType_ = desc_ && part < desc_->groupCount ? part : 0;
    hasPlayType_ = hasAnalysisMode_ = false;
    hasForecast_ = false;
    UpdateLevels();
}

// entry must span ENTRY_SIZE bytes; it is copied. The analysis mode goes too, since it refines the
// former play type. UpdateLevels may still reject the entry, and then no play type is set.
void CDrawData::SetPlayType(const void* entry) {
    hasPlayType_ = entry != nullptr;
    if (entry)
        std::memcpy(playType_, entry, ENTRY_SIZE);
    hasAnalysisMode_ = false;
    hasForecast_ = false;
    UpdateLevels();
}

// Keeps the play type and replaces just the mode below it. The forecast row is dropped because its
// number count followed the old levels.
void CDrawData::SetAnalysisMode(const void* entry) {
    hasAnalysisMode_ = entry != nullptr;
    if (entry)
        std::memcpy(analysisMode_, entry, ENTRY_SIZE);
    hasForecast_ = false;
    UpdateLevels();
}

// testSetting_ is the value read by the last Rebuild, so the answer fits the view as built, not a
// setting changed since.
IDrawRecord* CDrawData::GetSpecialDraw(int kind) {
    if (!desc_ || !hasTestOnly_)
        return nullptr;
    if (kind == 2)
        return &testOnlyRecord_;
    // With the test setting on, the test draw is already part of view 0.
    if (kind == 0 && testSetting_ != 0 && testSetting_ != 1)
        return &testOnlyRecord_;
    return nullptr;
}

IDrawRecord* CDrawData::GetForecastRow() {
    return hasForecast_ ? &forecast_ : nullptr;
}

// Null removes the row. Otherwise numbers must hold as many bytes as the current analysis level
// counts. Levels should be set first, as the setters drop the row.
void CDrawData::SetForecastRow(const uint8_t* numbers) {
    hasForecast_ = numbers != nullptr && desc_ != nullptr;
    if (!hasForecast_)
        return;
    ViewRecord r;
    int k = levels_.analysis.count;
    std::memcpy(r.numbers, numbers, size_t(k));
    if (HasTestDraws(*desc_)) {
        IDrawRecord* special = GetSpecialDraw(0);
        // Copies bytes 3 to 7, machine, ball set and three digits, and stops before the flag at
        // byte 8.
        if (special)
            std::memcpy(r.numbers + TEST_MACHINE, special->GetNumbers() + TEST_MACHINE, 5);
    }
    // The row is dated as the draw proposed after the last stored one, so its issue agrees with
    // GetNextIssue.
    NextDraw next = ProposeNextDraw(*desc_, stored_.empty() ? nullptr : &stored_.back(), Today());
    r.issue = next.issue;
    r.date = next.date;
    r.time = next.time;
    forecast_ = r;
}

bool CDrawData::Evaluated(bool given, int i, const uint8_t* numbers, uint8_t* off) {
    const History& h = view_->history;
    const uint8_t* src;
    if (given) {
        if (!numbers)
            return false;
        src = numbers;
    } else if (i >= 0 && i < h.count) {
        // The tables already hold offsets, so a stored draw is copied as it is.
        std::memcpy(off, h.nums.data() + size_t(i) * size_t(h.k), size_t(h.k));
        return true;
    } else if (i == h.count && hasForecast_) {
        src = forecast_.numbers;
    } else {
        return false;
    }
    for (int p = 0; p < h.k; ++p) {
        // With lowest 1, number 5 becomes offset 4. A number outside the range, NO_NUMBER
        // included, becomes NO_NUMBER and so never indexes a table.
        int o = int(src[p]) - h.lowest;
        off[p] = o >= 0 && o < h.values ? uint8_t(o) : NO_NUMBER;
    }
    return true;
}

// Tells how many draws the numbers had been absent: class 1 per position, class 16 in any
// position. param 1 to 8 picks a position, 9 is the sum, 10 the sum's last digit.
int CDrawData::GetDrawAttribute(unsigned code, int param, int drawIndex, const uint8_t* numbers) {
    if (!desc_)
        return -1;
    const unsigned cls = code & 0xFF;
    const bool given = (code & CODE_NUMBERS_GIVEN) != 0;
    if ((cls != 1 && cls != 16) || param < 1 || param > 10)
        return -1;
    const History& h = view_->history;
    const int k = h.k;
    if (param <= 8 && param > k)
        return 0; // positions past the draw's numbers count as 0
    int omit[8];
    const int32_t* row = omit;
    if (!given && drawIndex >= 0 && drawIndex < h.count) {
        row = (cls == 1 ? h.omitSingle.data() : h.omitGroup.data()) + size_t(drawIndex) * size_t(k);
    } else {
        // A ticket (or the forecast row) as the coming draw, against the whole view.
        uint8_t off[16];
        if (!Evaluated(given, h.count, numbers, off) || (!given && drawIndex != h.count))
            return -1;
        // Counts back from the coming draw. In 100 draws, a number last seen at index 97 has
        // omission 100 - 1 - 97 = 2, one from the latest draw 0, and one never seen 100.
        for (int p = 0; p < k; ++p) {
            int last = -1;
            if (off[p] != NO_NUMBER)
                last = cls == 1 ? h.lastSingle[size_t(p) * size_t(h.values) + off[p]] : h.lastGroup[off[p]];
            omit[p] = last < 0 ? h.count : h.count - 1 - last;
        }
    }
    if (param <= 8)
        return row[param - 1];
    int sum = 0;
    for (int p = 0; p < k; ++p)
        sum += row[p];
    return param == 9 ? sum : sum % 10;
}

// What the state of any value at index i depends on, gathered once per query.
struct StateContext {
    int kind = 0;
    uint64_t a = 0, b = 0; // 1/8: draw i-1 and its neighbours; 2: draws i-1, i-2; 4: hot, cold
    // The masks are tested in turn, so a value in both counts as a. off must be below 64, the
    // width of the masks.
    int State(int off) const {
        const uint64_t bit = uint64_t(1) << off;
        switch (kind) {
        case 1:
            return (a & bit) ? 2 : (b & bit) ? 0 : 1;
        case 8:
            return (a & bit) ? 0 : (b & bit) ? 1 : 2;
        case 2:
            return (a & bit) ? 0 : (b & bit) ? 1 : 2;
        default:
            return (a & bit) ? 0 : (b & bit) ? 2 : 1;
        }
    }
};

// Fills the masks for the state just before draw i, using earlier draws only. i may equal the draw
// count, which means the coming draw.
bool CDrawData::PrepareStates(int kind, int i, StateContext* ctx) {
    History& h = view_->history;
    if (i < 0 || i > h.count)
        return false;
    ctx->kind = kind;
    switch (kind) {
    case 1:
    case 8:
        if (i < 1)
            return false;
        ctx->a = h.mask[size_t(i - 1)];
        // Offsets 3 and 4 give a = 11000 in binary and b = 111100. Because State tests a first, 3
        // and 4 count as repeats and only 2 and 5 as neighbours.
        ctx->b = (ctx->a << 1) | (ctx->a >> 1);
        return true;
    case 2:
        if (i < 2)
            return false;
        ctx->a = h.mask[size_t(i - 1)];
        ctx->b = h.mask[size_t(i - 2)];
        return true;
    case 4: {
        // Read on every query: the period can change without a reload.
        int period = ReadHotPeriod(*settings_, desc_->id);
        // With fewer earlier draws than the period there is no hot or cold state.
        if (i < period)
            return false;
        // The tables are kept with the period they were built for, so repeated queries cost
        // nothing until it changes.
        if (h.hotPeriod != period)
            h.BuildHotCold(period);
        ctx->a = h.hot[size_t(i)];
        ctx->b = h.cold[size_t(i)];
        return true;
    }
    case 16:
        // Needs no masks, just a previous draw to compare with.
        return i >= 1;
    default:
        return false;
    }
}

// Classifies each number into state 0, 1 or 2 against the draws before it, then answers for one
// value, one position or the whole draw. Returns -1 when the question does not apply or the
// history is too short.
int CDrawData::GetAttributeSkip(unsigned code, unsigned param, int drawIndex, const uint8_t* numbers) {
    if (!desc_)
        return -1;
    const int kind = int(code & 0xFF);
    const bool given = (code & CODE_NUMBERS_GIVEN) != 0;
    if (kind != 1 && kind != 2 && kind != 4 && kind != 8 && kind != 16)
        return -1;
    const History& h = view_->history;
    if (drawIndex < 0 || drawIndex > h.count)
        return -1;
    StateContext ctx;
    if ((param & 0xFFFF0000u) != SEL_POSITION) {
        // The state of a value (number - lowest) as of drawIndex.
        if (given || kind == 16 || param >= unsigned(h.values) || !PrepareStates(kind, drawIndex, &ctx))
            return -1;
        return ctx.State(int(param));
    }
    uint8_t off[16];
    if (!Evaluated(given, drawIndex, numbers, off) || !PrepareStates(kind, drawIndex, &ctx))
        return -1;
    const int k = h.k;
    const uint8_t* previous = kind == 16 ? h.nums.data() + size_t(drawIndex - 1) * size_t(k) : nullptr;
    auto state = [&](int p) {
        if (off[p] == NO_NUMBER)
            return -1;
        if (!previous)
            return ctx.State(off[p]);
        if (previous[p] == NO_NUMBER)
            return -1;
        // Against the same position of the previous draw: 0 is higher, 1 equal, 2 lower.
        return off[p] > previous[p] ? 0 : off[p] == previous[p] ? 1 : 2;
    };
    if (param > SEL_POSITION && param <= SEL_POSITION + 8) {
        int p = int(param - SEL_POSITION) - 1;
        return p < k ? state(p) : -1;
    }
    int states[8], counts[3] = {0, 0, 0};
    // One position without a state makes all whole-draw answers -1, whereas a single-position
    // query above fails just for its own position.
    for (int p = 0; p < k; ++p) {
        states[p] = state(p);
        if (states[p] < 0)
            return -1;
        ++counts[states[p]];
    }
    if (param >= SEL_COUNT && param <= SEL_COUNT + 2)
        return counts[param - SEL_COUNT];
    // States 0, 2, 2 have the counts 1, 0 and 2, which give 102.
    if (param == SEL_GROUP_ARRANGEMENT)
        return counts[0] * 100 + counts[1] * 10 + counts[2];
    // Keeps the order of positions: states 0, 2, 2 give 022, returned as 22.
    if (param == SEL_SINGLE_ARRANGEMENT) {
        int v = 0;
        for (int p = 0; p < k; ++p)
            v = v * 10 + states[p];
        return v;
    }
    // For three numbers: 3 when all share one state, 2 when two states occur, 1 when all differ.
    if (param == SEL_SHAPE)
        return 4 - ((counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0));
    return -1;
}

} // namespace datamgr
