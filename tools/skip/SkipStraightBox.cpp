// Straight and box item calculators: one value, pair or triple per position (straight) or
// anywhere in the draw (box), for the digit, ball (tails), card and PT families.
#include "interfaces/ICodeData.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Finds which single values, pairs or triples each draw holds, either at fixed positions or in any
// order, and counts the same items over the ticket universe. CalcPositional sets up a Positional,
// sizes the table with Items, labels rows with Text, and passes draws and tickets to Hits, which
// reports row indexes for series and theoryCounts. Text and Hits share one index layout in base V,
// so a change to one needs the same change in the other. The short methods at the end only choose
// the family and straight or box.
struct CSkipEngine::Positional {
    int family = 0;
    int V = 10;        // values per position
    bool three = true; // three positions (first, middle, last); else first and last
    // Values per item; CalcPositional admits 1 to 3.
    int k = 1;
    bool box = false;

    // Turns a drawn number into a zero-based value, the digit used in row indexes: ball 27 gives 7
    // and card 13 gives 12. Anything outside 0 to V - 1 gives -1.
    int Value(uint8_t x) const {
        int v = -1;
        switch (family) {
        case FAMILY_DIGIT:
            v = x;
            break;
        case FAMILY_BALL:
            v = x % 10;
            break;
        default: // cards and PT count from 1
            v = int(x) - 1;
            break;
        }
        return v >= 0 && v < V ? v : -1;
    }
    // The reverse of Value for display: value 0 is "A" for cards and "01" for PT. Card values past
    // the 13 ranks are shown as plain numbers.
    std::string Name(int v) const {
        static const char* const ranks[13] = {"A", "2", "3", "4", "5", "6", "7",
                                              "8", "9", "T", "J", "Q", "K"};
        char text[16];
        if (family == FAMILY_CARD && v < 13)
            return ranks[v];
        std::snprintf(text, sizeof text, family == FAMILY_FURTHER8 ? "%02d" : "%d",
                      family == FAMILY_FURTHER8 ? v + 1 : v);
        return text;
    }
    const char* Separator() const { return family == FAMILY_FURTHER8 ? " " : ""; }
    // Counts index slots, including box slots that hold no item. With V = 10 and three positions,
    // straight has 30, 300 and 1000 rows for k = 1, 2, 3, and box has 10, 100 and 1000. A straight
    // triple on two positions gives 0, which makes CalcPositional fail.
    int Items() const {
        const int V2 = V * V;
        if (box)
            return k == 1 ? V : k == 2 ? V2 : V2 * V;
        if (k == 1)
            return three ? 3 * V : 2 * V;
        if (k == 2)
            return three ? 3 * V2 : V2;
        return three ? V2 * V : 0;
    }
    // A box row holds an item when its values do not decrease (PT: strictly increase).
    bool BoxItem(const int* v) const {
        // A single value has no neighbour to compare, so it is always an item. For pairs, 3 7 is
        // kept and 7 3 is not, since both orders share the row of the sorted pair.
        for (int j = 1; j < k; ++j)
            if (family == FAMILY_FURTHER8 ? v[j] <= v[j - 1] : v[j] < v[j - 1])
                return false;
        return true;
    }
    std::string Join(const std::vector<std::string>& tokens) const {
        std::string text;
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (i)
                text += Separator();
            text += tokens[i];
        }
        return text;
    }
    // The row text of an index; "" for rows that hold no item.
    std::string Text(int index) const {
        const int V2 = V * V;
        if (box) {
            // Splits the index into three base-V digits, of which the last k belong to the item.
            // With V = 10 and k = 2, index 37 gives 0, 3, 7 and the text "37", while 73 gives an
            // empty text.
            int v[3] = {index / V2, index / V % V, index % V};
            int* first = v + (3 - k);
            if (!BoxItem(first))
                return "";
            std::vector<std::string> t;
            for (int j = 0; j < k; ++j)
                t.push_back(Name(first[j]));
            return Join(t);
        }
        if (k == 1) {
            // Blocks of V rows run from the last position to the first: with three positions and V
            // = 10, rows 7, 17 and 27 are "**7", "*7*" and "7**".
            const int block = index / V;
            const std::string x = Name(index % V);
            if (!three)
                return Join(block == 0 ? std::vector<std::string>{"*", x} : std::vector<std::string>{x, "*"});
            if (block == 0)
                return Join({"*", "*", x});
            if (block == 1)
                return Join({"*", x, "*"});
            return Join({x, "*", "*"});
        }
        if (k == 2) {
            // The block number says which position is starred, from first to last. With V = 10,
            // index 145 is block 1 with a = 4 and b = 5, so the text is "4*5".
            const std::string a = Name(index % V2 / V), b = Name(index % V);
            if (!three)
                return Join({a, b});
            const int block = index / V2;
            if (block == 0)
                return Join({"*", a, b});
            if (block == 1)
                return Join({a, "*", b});
            return Join({a, b, "*"});
        }
        return Join({Name(index / V2), Name(index / V % V), Name(index % V)});
    }

    // Calls add(item, amount) for every item the numbers hold. theory: the box single rule of
    // tickets (each distinct value once).
    template <class Add> void Hits(const uint8_t* numbers, bool theory, Add add) const {
        int f, m = -1, l;
        if (three) {
            f = Value(numbers[0]);
            m = Value(numbers[1]);
            l = Value(numbers[2]);
            // One value out of range drops the whole draw, because a -1 would produce a wrong or
            // negative row index.
            if (f < 0 || m < 0 || l < 0)
                return;
        } else {
            f = Value(numbers[0]);
            l = Value(numbers[1]);
            if (f < 0 || l < 0)
                return;
        }
        const int V2 = V * V;
        if (!box) {
            if (k == 1) {
                // Follows the block order of Text: with V = 10, the draw 1 2 3 adds rows 3, 12 and
                // 21.
                add(l, 1);
                if (three) {
                    add(V + m, 1);
                    add(2 * V + f, 1);
                } else {
                    add(V + f, 1);
                }
            } else if (k == 2) {
                if (three) {
                    // For the same draw the pairs are rows 23, 113 and 212, shown as "*23", "1*3"
                    // and "12*".
                    add(m * V + l, 1);
                    add(V2 + f * V + l, 1);
                    add(2 * V2 + f * V + m, 1);
                } else {
                    add(f * V + l, 1);
                }
            } else if (three) {
                add(f * V2 + m * V + l, 1);
            }
            return;
        }
        // Sorting makes all orders of a draw reach the same row, the one BoxItem accepts: 3 1 2
        // becomes 123. With two positions the third element is only filler and is not sorted.
        int s[3] = {f, three ? m : l, l};
        const int count = three ? 3 : 2;
        std::sort(s, s + count);
        if (k == 1) {
            // Equal values are adjacent after sorting, so comparing with the previous one finds
            // repeats. A digit draw 5 5 2 adds row 5 twice, but a ticket with those values adds it
            // once.
            const bool distinctOnly = theory || family == FAMILY_CARD || family == FAMILY_FURTHER8;
            for (int j = 0; j < count; ++j)
                if (!distinctOnly || j == 0 || s[j] != s[j - 1])
                    add(s[j], 1);
            return;
        }
        // PT rows need strictly increasing values, so a pair of equal values has no row to go to.
        const bool strict = family == FAMILY_FURTHER8;
        auto pair = [&](int a, int b) {
            if (!strict || a < b)
                add(a * V + b, 1);
        };
        if (k == 2) {
            if (!three) {
                pair(s[0], s[1]);
                return;
            }
            // Each distinct value pair once: (x,x,y) gives (x,x) and (x,y); (x,x,x) gives (x,x).
            int pairs[3][2] = {{s[0], s[1]}, {s[0], s[2]}, {s[1], s[2]}};
            for (int p = 0; p < 3; ++p) {
                bool seen = false;
                for (int q = 0; q < p; ++q)
                    seen = seen || (pairs[q][0] == pairs[p][0] && pairs[q][1] == pairs[p][1]);
                if (!seen)
                    pair(pairs[p][0], pairs[p][1]);
            }
            return;
        }
        if (three && (!strict || (s[0] < s[1] && s[1] < s[2])))
            add(s[0] * V2 + s[1] * V + s[2], 1);
    }
};

BOOL CSkipEngine::CalcPositional(SkipRowTable* rows, int k, bool box, int family) {
    IDrawData* draws = SkipApp().drawData;
    Positional pos;
    pos.family = family;
    pos.k = k;
    pos.box = box;
    // Every number count other than 2 is treated as three positions, and Hits then reads the first
    // three numbers.
    pos.three = draws->GetNumberCount(DRAW_VIEW_ANALYSIS) != 2;
    if (family == FAMILY_CARD || family == FAMILY_FURTHER8)
        pos.V = draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) - draws->GetMinNumber(DRAW_VIEW_ANALYSIS) + 1;
    // The cap on V limits triples to 100 * 100 * 100 = 1,000,000 rows, and the range of k keeps k
    // - 1 inside the name arrays.
    if (pos.V <= 0 || pos.V > 100 || k < 1 || k > 3)
        return 0;
    const int count = pos.Items();
    if (count <= 0 || !StartItems(rows, count))
        return 0;

    static const char* const straightNames[3] = {"单选单码", "单选两码", "单选三码"};
    static const char* const boxNames[3] = {"组选单码", "组选两码", "组选三码"};
    std::string kindName = family == FAMILY_BALL ? "(尾)" : "";
    kindName += (box ? boxNames : straightNames)[k - 1];
    // The kind ids for single, pair and triple must be consecutive, because k - 1 is added to the
    // first.
    const uint32_t kindId = (box ? SKIP_BOX_SINGLE : SKIP_STRAIGHT_SINGLE) + uint32_t(k - 1);
    for (int i = 0; i < count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        const std::string text = pos.Text(i);
        // Box slots without an item keep their place in the table, so the indexes from Hits need
        // no translation.
        if (text.empty())
            continue;
        std::snprintf(row.text, sizeof row.text, "%s", text.c_str());
        std::snprintf(row.kindName, sizeof row.kindName, "%s", kindName.c_str());
        row.itemNumber = row.itemIndex = i;
        row.kindId = kindId;
    }

    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    const int drawCount = int(pass.size());
    for (int d = 0; d < drawCount; ++d) {
        IDrawRecord* record = pass[size_t(d)] ? draws->GetDraw(d, DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        // Amounts are added rather than set, so a digit or tail that appears twice in a draw
        // leaves 2 in the single box series.
        pos.Hits(record->GetNumbers(), false, [&](int item, int amount) {
            series[size_t(item)][size_t(d)] = uint8_t(series[size_t(item)][size_t(d)] + amount);
        });
    }

    if (TheoryWanted()) {
        if (ICodeData* universe = MakeUniverse(true)) {
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            // Tickets use the theory rule, so a box single counts the tickets that contain the
            // value, not its occurrences.
            for (int t = 0; t < tickets; ++t)
                if (const uint8_t* numbers = universe->GetRecord(t, mode))
                    pos.Hits(numbers, true, [&](int item, int) { ++theoryCounts[size_t(item)]; });
            ReleaseUniverse(universe);
        }
    }
    // Only digits and tails have the value names 0 to 9; cards and PT add none here.
    if (family == FAMILY_DIGIT || family == FAMILY_BALL)
        for (int v = 0; v < 10; ++v)
            valueNames.push_back(std::to_string(v));
    return 1;
}

BOOL CSkipEngine::CalcStraight(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, false, FAMILY_DIGIT);
}
BOOL CSkipEngine::CalcBox(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, true, FAMILY_DIGIT);
}
BOOL CSkipEngine::CalcCardStraight(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, false, FAMILY_CARD);
}
BOOL CSkipEngine::CalcCardBox(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, true, FAMILY_CARD);
}
BOOL CSkipEngine::CalcPtStraight(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, false, FAMILY_FURTHER8);
}
BOOL CSkipEngine::CalcPtBox(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, true, FAMILY_FURTHER8);
}
// FAMILY_BALL reduces numbers to their last digit, so 7, 17 and 27 share one item, and the kind
// name gets the tail prefix.
BOOL CSkipEngine::CalcTailStraight(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, false, FAMILY_BALL);
}
BOOL CSkipEngine::CalcTailBox(SkipRowTable* rows, int k) {
    return CalcPositional(rows, k, true, FAMILY_BALL);
}
