#include "components/codedata/CodeSet.h"
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/RecordHash.h"
#include "components/codedata/RecordSort.h"
#include "interfaces/ICodeData.h"
#include "interfaces/Lottery.h"
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {
// Shared by writers and readers of number files; its length fixes where the counts and the body start.
constexpr const char (&kMarker)[sizeof kNumberFileMarker] = kNumberFileMarker;
const char kCards[] = "0A23456789TJQK";
constexpr int kWild = -1;

CountPrompt g_countPrompt = nullptr;
TooManyNotice g_tooManyNotice = nullptr;
NotTakenNotice g_notTakenNotice = nullptr;

void AppendValue(std::string* out, int v, uint32_t family) {
    if (family == FAMILY_DIGIT) {
        out->push_back(char('0' + v % 10));
    } else if (family == FAMILY_CARD) {
        out->push_back(v >= 0 && v <= 13 ? kCards[v] : '?');
    } else {
        out->push_back(char('0' + v / 10 % 10));
        out->push_back(char('0' + v % 10));
    }
}

bool IsLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

int CardValue(char c) {
    switch (c) {
    case 'A':
    case 'a':
        return 1;
    case 'T':
    case 't':
        return 10;
    case 'J':
    case 'j':
        return 11;
    case 'Q':
    case 'q':
        return 12;
    case 'K':
    case 'k':
        return 13;
    default:
        return c >= '2' && c <= '9' ? c - '0' : 0;
    }
}

// The three-digit shapes, in the order texts list them.
int Shape(const uint8_t* r) {
    int d[3] = {r[0], r[1], r[2]};
    std::sort(d, d + 3);
    if (d[0] == d[2])
        return 0; // 豹子
    if (d[0] == d[1] || d[1] == d[2])
        return 1; // 组三
    auto next = [](int a, int b) { return b - a == 1 || (a == 0 && b == 9); };
    bool ab = next(d[0], d[1]), bc = next(d[1], d[2]), ac = next(d[0], d[2]);
    if ((ab && bc) || (ab && ac) || (bc && ac))
        return 2; // 顺子, also through 9-0 (890, 901)
    if (ab || bc || ac)
        return 3; // 半顺
    return 4;     // 杂六
}
const char* const kShapeNames[5] = {"豹子", "组三", "顺子", "半顺", "杂六"};

// Counts in the headings of a number text are written in full-width digits, which the reader
// skips, so a heading never loads as a ticket.
std::string FullWidth(uint64_t value) {
    static const char* const kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    const std::string plain = std::to_string(value);
    std::string wide;
    for (char c : plain)
        wide += kDigits[c - '0'];
    return wide;
}
} // namespace

void SetCountPrompt(CountPrompt prompt) {
    g_countPrompt = prompt;
}

void SetTooManyNotice(TooManyNotice notice) {
    g_tooManyNotice = notice;
}

void SetNotTakenNotice(NotTakenNotice notice) {
    g_notTakenNotice = notice;
}

const char* CodeSet::MarkerText() {
    return kMarker;
}

void CodeSet::AppendNumbers(std::string* out, const uint8_t* numbers, int mainCount, uint32_t family,
                            int extraCount) const {
    for (int i = 0; i < mainCount; ++i) {
        if (i)
            *out += format_.number;
        AppendValue(out, numbers[i], family);
    }
    if (extraCount <= 0)
        return;
    *out += format_.extra;
    const bool digits = layout_.ExtraDigits();
    for (int i = 0; i < extraCount; ++i) {
        if (i)
            *out += format_.number;
        AppendValue(out, numbers[mainCount + i], digits ? FAMILY_DIGIT : FAMILY_BALL);
    }
}

void CodeSet::AppendRecordText(std::string* out, size_t index) const {
    AppendNumbers(out, store_.At(index), layout_.mainCount, layout_.family, layout_.extraCount);
}

const char* CodeSet::RecordText(int index, const uint8_t* entry) {
    textBuffer_.clear();
    if (index < 0 || size_t(index) >= store_.Count())
        return textBuffer_.c_str();
    if (entry && !SameEntry(entry)) {
        uint8_t p[16];
        int k = Project(store_.At(size_t(index)), layout_.mainCount, entry, p);
        uint32_t family = entry[0] & PLAYTYPE_FLAG_TAIL ? FAMILY_DIGIT : layout_.family;
        AppendNumbers(&textBuffer_, p, k, family, 0);
    } else {
        AppendRecordText(&textBuffer_, size_t(index));
    }
    return textBuffer_.c_str();
}

namespace {
// Tickets of indexes joined by the record separator, CR LF after every perLine-th; false when
// write answers false (the work was stopped).
template <typename Write>
bool JoinTickets(std::string* out, size_t n, int perLine, const std::string& separator, Write write) {
    for (size_t i = 0; i < n; ++i) {
        if (!write(i))
            return false;
        if (i + 1 >= n)
            break;
        if (perLine > 0 && (i + 1) % size_t(perLine) == 0)
            out->append("\r\n", 2);
        else
            out->append(separator);
    }
    return true;
}
} // namespace

std::string CodeSet::Text(int perLine, int mode) const {
    std::string out;
    const size_t n = store_.Count();
    if (mode == 2 && layout_.family == FAMILY_DIGIT && layout_.mainCount == 3) {
        std::vector<uint32_t> groups[5];
        for (size_t i = 0; i < n; ++i)
            groups[Shape(store_.At(i))].push_back(uint32_t(i));
        bool first = true;
        for (int g = 0; g < 5; ++g) {
            if (groups[g].empty())
                continue;
            if (!first)
                out += "\r\n\r\n";
            first = false;
            out += std::string(kShapeNames[g]) + "（" + FullWidth(groups[g].size()) + "注）：\r\n";
            JoinTickets(&out, groups[g].size(), perLine, format_.record, [&](size_t i) {
                AppendRecordText(&out, groups[g][i]);
                return true;
            });
        }
        return out;
    }
    if (MemoryGuard::CanTake(uint64_t(n) * uint64_t(layout_.Width() * 3 + 2)))
        out.reserve(n * size_t(layout_.Width() * 3 + 2));
    JoinTickets(&out, n, perLine, format_.record, [&](size_t i) {
        AppendRecordText(&out, i);
        return true;
    });
    return out;
}

namespace {
enum class Counted { Done, Unranked, Stopped };

// A dense number for the values of one zone: mixed radix for independent values, the
// combination's rank for a set of different values (kept sorted); false outside the zone.
class ZoneKey {
public:
    ZoneKey(bool set, int lo, int hi, int k) : set_(set), lo_(lo), n_(std::max(0, hi - lo + 1)), k_(k) {
        size_ = 1;
        if (!set_) {
            for (int i = 0; i < k_; ++i)
                size_ = MemoryGuard::Multiply(size_, uint64_t(n_));
            return;
        }
        size_ = n_ > 64 ? UINT64_MAX : Binomial(n_, k_);
        if (size_ == UINT64_MAX)
            return; // never used: no table is that large
        // before_[i][x]: the combinations whose i-th value is below x, the ones before fixed.
        before_.assign(size_t(k_) * size_t(n_ + 1), 0);
        for (int i = 0; i < k_; ++i)
            for (int x = 0; x < n_; ++x)
                before_[size_t(i * (n_ + 1) + x + 1)] =
                    before_[size_t(i * (n_ + 1) + x)] + Binomial(n_ - 1 - x, k_ - 1 - i);
    }
    uint64_t Size() const { return size_; }
    bool Key(const uint8_t* values, uint64_t* out) const {
        uint64_t key = 0;
        int previous = -1;
        for (int i = 0; i < k_; ++i) {
            const int x = int(values[i]) - lo_;
            if (x < 0 || x >= n_ || (set_ && x <= previous))
                return false;
            if (set_)
                key += before_[size_t(i * (n_ + 1) + x)] - before_[size_t(i * (n_ + 1) + previous + 1)];
            else
                key = key * uint64_t(n_) + uint64_t(x);
            previous = x;
        }
        *out = key;
        return true;
    }

private:
    bool set_;
    int lo_, n_, k_;
    uint64_t size_ = 0;
    std::vector<uint64_t> before_;
};

// Counts equal tickets through a table of every ticket the layout allows, in one linear pass;
// Unranked when that table would be much larger than the set or a ticket lies outside it.
Counted CountByRank(const RecordStore& store, const SetLayout& layout, WorkSteps& steps,
                    std::vector<uint32_t>* first, std::vector<uint32_t>* occurrences) {
    const bool balls = !IsPositionalFamily(layout.family);
    const ZoneKey mainKey(balls, layout.minNumber, layout.maxNumber, layout.mainCount);
    const ZoneKey extraKey(balls && !layout.ExtraDigits(), layout.extraMin, layout.extraMax,
                           layout.extraCount);
    const size_t n = store.Count();
    const uint64_t ranks = MemoryGuard::Multiply(mainKey.Size(), extraKey.Size());
    if (ranks > uint64_t(INT32_MAX) || ranks > 4 * uint64_t(n) + 65536 ||
        !MemoryGuard::CanTake(ranks * sizeof(uint32_t)))
        return Counted::Unranked;
    std::vector<uint32_t> slotOf(size_t(ranks), 0); // distinct ticket + 1, 0 not seen
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* r = store.At(i);
        uint64_t m = 0, e = 0;
        if (!mainKey.Key(r, &m) || !extraKey.Key(r + layout.mainCount, &e))
            return Counted::Unranked;
        uint32_t& slot = slotOf[size_t(m * extraKey.Size() + e)];
        if (!slot) {
            first->push_back(uint32_t(i));
            occurrences->push_back(0);
            slot = uint32_t(first->size());
        }
        ++(*occurrences)[slot - 1];
        if (i % WorkSteps::kTicketsPerStep == 0 && !steps.Reach(i))
            return Counted::Stopped;
    }
    return Counted::Done;
}

// The same through a hash of the records, for any ticket.
Counted CountByHash(const RecordStore& store, WorkSteps& steps, std::vector<uint32_t>* first,
                    std::vector<uint32_t>* occurrences) {
    const size_t n = store.Count();
    RecordHash seen(store, store.Width());
    if (!seen.Reserve(n))
        return Counted::Unranked;
    std::vector<uint32_t> slotOf(n);
    for (size_t i = 0; i < n; ++i) {
        int64_t f = seen.FindOrInsert(i);
        if (f == -1) {
            slotOf[i] = uint32_t(first->size());
            first->push_back(uint32_t(i));
            occurrences->push_back(1);
        } else {
            ++(*occurrences)[slotOf[size_t(f)]];
        }
        if (i % WorkSteps::kTicketsPerStep == 0 && !steps.Reach(i))
            return Counted::Stopped;
    }
    return Counted::Done;
}
} // namespace

std::string CodeSet::FrequencyText(int perLine) const {
    std::string out;
    const size_t n = store_.Count();
    // A large set shows its progress: the count, then the text; a cancel gives no text.
    WorkSteps steps(context_ ? context_->GetHost() : nullptr, "统计号码进度框", "正在统计号码，请等待 ...");
    steps.Begin(2 * uint64_t(n));
    std::vector<uint32_t> first;       // distinct tickets in order of first appearance
    std::vector<uint32_t> occurrences; // per distinct ticket
    Counted counted = Counted::Unranked;
    if (!layout_.hasEntry)
        counted = CountByRank(store_, layout_, steps, &first, &occurrences);
    if (counted == Counted::Unranked) {
        first.clear();
        occurrences.clear();
        counted = CountByHash(store_, steps, &first, &occurrences);
    }
    if (counted != Counted::Done)
        return out;
    steps.EndPhase(n);
    std::map<uint32_t, std::vector<uint32_t>, std::greater<uint32_t>> byCount;
    for (size_t d = 0; d < first.size(); ++d)
        byCount[occurrences[d]].push_back(first[d]);
    const uint64_t bytes = uint64_t(first.size()) * uint64_t(layout_.Width() * 3 + 2) + byCount.size() * 60;
    if (MemoryGuard::CanTake(bytes))
        out.reserve(size_t(bytes));
    bool firstGroup = true;
    uint64_t written = 0;
    for (auto& [count, tickets] : byCount) {
        if (!firstGroup)
            out += "\r\n\r\n";
        firstGroup = false;
        out += "出现" + FullWidth(count) + "次（" + FullWidth(tickets.size()) + "注）：\r\n";
        const bool whole = JoinTickets(&out, tickets.size(), perLine, format_.record, [&](size_t i) {
            AppendRecordText(&out, tickets[i]);
            // A distinct ticket's line stands for all its copies in the steps.
            written += count;
            return steps.Reach(written);
        });
        if (!whole)
            return std::string();
    }
    return out;
}

std::string CodeSet::MarkerLine() const {
    if (!context_ || context_->IsPlayTypeSet() || layout_.hasEntry || context_->GetCodeType() != 0)
        return {};
    if (layout_.family != FAMILY_BALL && context_->GetCodeTypeCount() < 2)
        return {};
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08d", layout_.mainCount * 256 + layout_.extraCount);
    return std::string(kMarker) + digits;
}

// Cuts text into records of mainCount + extraCount numbers and appends the valid ones to out.
bool CodeSet::ParseText(const char* text, size_t length, int mainCount, int extraCount, RecordStore* out,
                        uint64_t* ticketsAsked, WorkSteps* steps, bool sortAfter, int* linesNotTaken) const {
    const uint32_t family = layout_.family;
    const bool digitFamily = family == FAMILY_DIGIT, card = family == FAMILY_CARD;
    const bool extraDigits = layout_.ExtraDigits();
    const char wild = wildcard_ >= '0' && wildcard_ <= '9' ? 0 : wildcard_;
    if (linesNotTaken)
        *linesNotTaken = 0;
    // Tokens: numbers, or kWild for the wildcard. A ticket never runs on into the next line, so a
    // line that makes none cannot shift the tickets after it; lineEnds holds where the tokens of
    // each line with any end.
    std::vector<int> tokens;
    std::vector<size_t> lineEnds;
    for (size_t i = 0; i <= length; ++i) {
        if (i == length || text[i] == '\n') {
            if (tokens.size() > (lineEnds.empty() ? 0 : lineEnds.back()))
                lineEnds.push_back(tokens.size());
            continue;
        }
        char c = text[i];
        if (IsLead(static_cast<unsigned char>(c)) && i + 1 < length &&
            static_cast<unsigned char>(text[i + 1]) >= 0x40 &&
            static_cast<unsigned char>(text[i + 1]) != 0x7F) {
            ++i; // a double-byte character (Chinese punctuation and the like)
            continue;
        }
        if (wild && c == wild) {
            tokens.push_back(kWild);
        } else if (card) {
            if (int v = CardValue(c))
                tokens.push_back(v);
        } else if (c >= '0' && c <= '9') {
            if (digitFamily) {
                tokens.push_back(c - '0');
            } else {
                // A run of digits: two-digit numbers from the left.
                size_t j = i;
                while (j < length && text[j] >= '0' && text[j] <= '9')
                    ++j;
                for (size_t k = i; k < j; k += 2)
                    tokens.push_back(k + 1 < j ? (text[k] - '0') * 10 + (text[k + 1] - '0') : text[k] - '0');
                i = j - 1;
            }
        }
    }
    // Digit lotteries whose extra numbers reach 10 write them with two digits.
    const int extraWidth = digitFamily && !extraDigits ? 2 : 1;
    const size_t group = size_t(mainCount + extraCount * extraWidth);
    const int width = mainCount + extraCount;
    if (!group)
        return true;
    // A ball ticket is a set per zone: its numbers differ, come sorted, and wildcards stand for
    // the numbers not typed, as combinations.
    const bool distinct = !IsPositionalFamily(family);
    int lo[64], hi[64];
    for (int p = 0; p < width; ++p) {
        bool extra = p >= mainCount;
        lo[p] = extra ? layout_.extraMin : layout_.minNumber;
        hi[p] = extra ? layout_.extraMax : layout_.maxNumber;
    }
    const int zoneStart[2] = {0, mainCount}, zoneEnd[2] = {mainCount, width};
    // First the values of every sound group and how many records its wildcards make, so the
    // whole text is checked against memory before anything is expanded.
    std::vector<int> values; // width per sound group
    uint64_t total = out->Count();
    int notTaken = 0;
    size_t lineStart = 0;
    for (const size_t lineEnd : lineEnds) {
        const size_t groupsBefore = values.size();
        for (size_t start = lineStart; start + group <= lineEnd; start += group) {
            bool valid = true;
            uint64_t expansions = 1;
            const size_t at = values.size();
            for (int p = 0; p < width && valid; ++p) {
                bool extra = p >= mainCount;
                int v;
                if (!extra || extraWidth == 1) {
                    v = tokens[start + size_t(p)];
                } else {
                    size_t t = start + size_t(mainCount + (p - mainCount) * 2);
                    v = tokens[t] == kWild || tokens[t + 1] == kWild ? kWild : tokens[t] * 10 + tokens[t + 1];
                }
                values.push_back(v);
                if (v == kWild && !distinct)
                    expansions = MemoryGuard::Multiply(expansions, uint64_t(std::max(0, hi[p] - lo[p] + 1)));
                else if (v != kWild && (v < lo[p] || v > hi[p]))
                    valid = false;
            }
            for (int z = 0; z < 2 && valid && distinct; ++z) {
                int wild = 0, typed = 0;
                for (int p = zoneStart[z]; p < zoneEnd[z]; ++p) {
                    const int v = values[at + size_t(p)];
                    if (v == kWild) {
                        ++wild;
                        continue;
                    }
                    ++typed;
                    for (int q = zoneStart[z]; q < p; ++q)
                        if (values[at + size_t(q)] == v)
                            valid = false; // a number twice in a zone: no ticket
                }
                if (wild)
                    expansions = MemoryGuard::Multiply(
                        expansions,
                        Binomial(std::max(0, hi[zoneStart[z]] - lo[zoneStart[z]] + 1 - typed), wild));
            }
            if (!valid || !expansions) {
                values.resize(at);
                continue;
            }
            total = total + expansions < total ? UINT64_MAX : total + expansions;
        }
        if (values.size() == groupsBefore)
            ++notTaken;
        lineStart = lineEnd;
    }
    if (linesNotTaken)
        *linesNotTaken = notTaken;
    // A set counts its records in an int.
    if (total > uint64_t(INT32_MAX) || !MemoryGuard::CanTake(RecordStore::BytesFor(total, width)) ||
        !out->Reserve(size_t(total))) {
        if (ticketsAsked)
            *ticketsAsked = total;
        return false;
    }
    uint64_t tried = 0;
    const uint64_t expansions = total - out->Count();
    if (steps) {
        steps->Begin(expansions + (sortAfter ? SortStoreWork(total) : 0));
        if (!steps->Reach(0))
            return false;
    }
    auto append = [&](const uint8_t* rec) {
        if (!out->Append(rec))
            return false;
        return !steps || ++tried % WorkSteps::kTicketsPerStep != 0 || steps->Reach(tried);
    };
    for (size_t at = 0; at < values.size(); at += size_t(width)) {
        const int* v = values.data() + at;
        uint8_t rec[64];
        if (!distinct) {
            // Every value for each wildcard, odometer-wise.
            for (int p = 0; p < width; ++p)
                rec[p] = uint8_t(v[p] == kWild ? lo[p] : v[p]);
            for (;;) {
                if (!append(rec))
                    return false;
                int p = width - 1;
                for (; p >= 0; --p) {
                    if (v[p] != kWild)
                        continue;
                    if (rec[p] < hi[p]) {
                        ++rec[p];
                        break;
                    }
                    rec[p] = uint8_t(lo[p]);
                }
                if (p < 0)
                    break;
            }
            continue;
        }
        // Per zone the typed numbers, the numbers left for its wildcards and the chosen
        // combination of them (indexes into the numbers left, rising); the zones odometer-wise.
        struct Zone {
            std::vector<uint8_t> typed, left;
            std::vector<int> pick;
        } zones[2];
        for (int z = 0; z < 2; ++z) {
            Zone& zone = zones[z];
            int wild = 0;
            for (int p = zoneStart[z]; p < zoneEnd[z]; ++p) {
                if (v[p] == kWild)
                    ++wild;
                else
                    zone.typed.push_back(uint8_t(v[p]));
            }
            if (zoneStart[z] < zoneEnd[z])
                for (int n = lo[zoneStart[z]]; n <= hi[zoneStart[z]]; ++n)
                    if (std::find(zone.typed.begin(), zone.typed.end(), n) == zone.typed.end())
                        zone.left.push_back(uint8_t(n));
            for (int i = 0; i < wild; ++i)
                zone.pick.push_back(i);
        }
        for (;;) {
            for (int z = 0; z < 2; ++z) {
                const Zone& zone = zones[z];
                uint8_t* r = rec + zoneStart[z];
                std::copy(zone.typed.begin(), zone.typed.end(), r);
                for (size_t i = 0; i < zone.pick.size(); ++i)
                    r[zone.typed.size() + i] = zone.left[size_t(zone.pick[i])];
                std::sort(r, rec + zoneEnd[z]);
            }
            if (!append(rec))
                return false;
            // The next combination of the last zone that has one; the zones after it start again.
            int z = 1;
            for (; z >= 0; --z) {
                std::vector<int>& pick = zones[z].pick;
                const int n = int(zones[z].left.size()), k = int(pick.size());
                int i = k - 1;
                while (i >= 0 && pick[size_t(i)] == n - k + i)
                    --i;
                if (i >= 0) {
                    ++pick[size_t(i)];
                    for (int j = i + 1; j < k; ++j)
                        pick[size_t(j)] = pick[size_t(j - 1)] + 1;
                    break;
                }
                for (int j = 0; j < k; ++j)
                    pick[size_t(j)] = j;
            }
            if (z < 0)
                break;
        }
    }
    if (steps)
        steps->EndPhase(expansions);
    return true;
}

int CodeSet::LoadText(const char* text, bool append, bool removeDuplicates, bool quiet) {
    if (!text)
        return Count();
    if (layout_.mainCount == 0 && !Create(0, 0, 0, nullptr))
        return -1;
    size_t length = std::strlen(text);
    int mainCount = layout_.mainCount, extraCount = layout_.extraCount;
    const size_t markerLength = sizeof kMarker - 1;
    const char* body = text;
    if (length >= markerLength && std::memcmp(text, kMarker, markerLength) == 0) {
        body = text + std::min(length, markerLength + 10);
        int counts = 0, digits = 0;
        for (size_t i = markerLength; i < length && digits < 8 && text[i] >= '0' && text[i] <= '9';
             ++i, ++digits)
            counts = counts * 10 + (text[i] - '0');
        // Counts outside what a ticket can hold are not taken from the file.
        if (digits == 8 && counts / 256 >= 1 && counts / 256 <= PartUniverse::kMaxValues &&
            counts % 256 <= 16) {
            mainCount = counts / 256;
            extraCount = counts % 256;
        }
    } else if (!quiet && g_countPrompt) {
        int m = mainCount, e = extraCount;
        if (g_countPrompt(&m, &e, layout_.lottery.extraCount) && m >= 1 && m <= PartUniverse::kMaxValues &&
            e >= 0 && e <= 16) {
            mainCount = m;
            extraCount = e;
        }
    }
    const size_t bodyLength = length - size_t(body - text);
    const bool recount = mainCount != layout_.mainCount || extraCount != layout_.extraCount;
    if (append && recount && store_.Count())
        return -1; // records of other counts cannot join these
    RecordStore parsed(mainCount + extraCount);
    if (append && !recount && !parsed.AppendRaw(store_.At(0), store_.Count()))
        return -1;
    uint64_t asked = 0;
    int notTaken = 0;
    // A text that expands to many tickets shows its progress; a cancel leaves the set as it was.
    WorkSteps steps(context_ ? context_->GetHost() : nullptr, "载入号码进度框", "正在载入号码，请等待 ...");
    if (!ParseText(body, bodyLength, mainCount, extraCount, &parsed, &asked, &steps, removeDuplicates,
                   &notTaken)) {
        // Too many tickets for memory: the user hears how many, the set stays as it was.
        if (asked && g_tooManyNotice)
            g_tooManyNotice(asked);
        return -1;
    }
    if (removeDuplicates) {
        const size_t w = size_t(parsed.Width());
        auto less = [w](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, w) < 0; };
        auto equal = [w](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, w) == 0; };
        if (!SortStore(parsed, less, equal, true, [&](uint64_t done) { return steps.Reach(done); }))
            return -1;
    }
    layout_.mainCount = mainCount;
    layout_.extraCount = extraCount;
    Adopt(std::move(parsed));
    // Lines that made no ticket are not dropped without a word (a wildcard the lottery does not
    // take, a number out of range, too few numbers).
    if (notTaken && !quiet && g_notTakenNotice)
        g_notTakenNotice(notTaken);
    return Count();
}
