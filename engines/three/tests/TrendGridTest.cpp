// Every trend grid over the fixture, against columns computed here from the grids' definitions.
#include "engines/core/ColumnRules.h"
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/Lottery.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using namespace tritest;

namespace {

const int kNone = -1;
// A row whose test digits are missing: the comparison grids still set a point there.
const int kAnyPoint = -2;

// The number's attributes, computed from the digits alone.
struct Number {
    int a, b, c;
    int lo() const { return std::min({a, b, c}); }
    int hi() const { return std::max({a, b, c}); }
    int mid() const { return a + b + c - lo() - hi(); }
    int sum() const { return a + b + c; }
    int tail() const { return sum() % 10; }
    int span() const { return hi() - lo(); }
    bool has(int d) const { return a == d || b == d || c == d; }
    int count(const std::function<bool(int)>& f) const { return f(a) + f(b) + f(c); }
    int sumIf(const std::function<bool(int)>& f) const {
        return (f(a) ? a : 0) + (f(b) ? b : 0) + (f(c) ? c : 0);
    }
};

bool PrimeDigit(int d) {
    return d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
}
bool PrimeValue(int v) {
    if (v == 1)
        return true;
    if (v < 2)
        return false;
    for (int k = 2; k * k <= v; ++k)
        if (v % k == 0)
            return false;
    return true;
}
int DigitZone(int d) {
    return d <= 2 ? 0 : d <= 6 ? 1 : 2;
}
int ValueZone(int v) {
    return v <= 2 ? 0 : v <= 6 ? 1 : 2;
}

// Zone (from 1) of the sum among z zones of the sums 0-27.
int SumZone(int sum, int z) {
    const int c = 28, base = c / z, e = c % z;
    std::vector<int> sizes(size_t(z), base);
    for (int i = 0; i < e / 2; ++i)
        ++sizes[size_t(i)], ++sizes[size_t(z - 1 - i)];
    if (e % 2)
        ++sizes[size_t(z % 2 ? z / 2 : z - e / 2 - 1)];
    int low = 0;
    for (int i = 0; i < z; ++i) {
        if (sum < low + sizes[size_t(i)])
            return i + 1;
        low += sizes[size_t(i)];
    }
    return 0;
}

int Form(const Number& n) {
    if (n.a == n.b && n.b == n.c)
        return 0;
    if (n.a == n.b || n.b == n.c || n.a == n.c)
        return 1;
    int pairs = 0;
    for (int d = 0; d < 10; ++d)
        pairs += n.has(d) && n.has((d + 1) % 10);
    return pairs >= 2 ? 2 : pairs == 1 ? 3 : 4;
}

int Shape(const Number& n) {
    if (n.a == n.b && n.b == n.c)
        return 0;
    if (n.a <= n.b && n.b <= n.c)
        return 1;
    if (n.a >= n.b && n.b >= n.c)
        return 2;
    return n.a < n.b ? 3 : 4;
}

int DetailShape(const Number& n) {
    const int a = n.a, b = n.b, c = n.c;
    if (a == b && b == c)
        return 0;
    if (a == b && b < c)
        return 1;
    if (a < b && b < c)
        return 2;
    if (a < b && b == c)
        return 3;
    if (a == b && b > c)
        return 4;
    if (a > b && b > c)
        return 5;
    if (a > b && b == c)
        return 6;
    if (a < b && b > c && c < a)
        return 7;
    if (a == c && a < b)
        return 8;
    if (a < b && b > c && c > a)
        return 9;
    if (a > b && b < c && c < a)
        return 10;
    if (a == c && a > b)
        return 11;
    return 12;
}

int Rank(const Number& n, int d) {
    if (n.lo() == n.hi())
        return 1;
    const int others[2] = {d == n.a ? n.b : n.a, d == n.a ? n.c : (d == n.b ? n.c : n.b)};
    (void)others;
    if (d == n.lo())
        return 0;
    if (d == n.hi())
        return 2;
    return 1;
}

int TwoApart(const Number& n) {
    const int d[3] = {n.a, n.b, n.c};
    bool odd = false, even = false;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const int x = std::abs(d[i] - d[j]);
            if (x == 2 || x == 8)
                (std::min(d[i], d[j]) % 2 ? odd : even) = true;
        }
    return odd && even ? 2 : odd ? 1 : even ? 0 : -1;
}

int Ratio(int v) {
    const int h = v / 100, t = v / 10 % 10;
    return h == 0 ? t : h == 1 ? t + 4 : h == 2 ? t + 7 : 9;
}
int Pattern2(int v) {
    const int i = 4 * (v / 100 % 10) + 2 * (v / 10 % 10) + v % 10;
    return i == 3 ? 4 : i == 4 ? 3 : i;
}
int Pattern3(int v) {
    return 9 * (v / 100 % 10) + 3 * (v / 10 % 10) + v % 10;
}

// Class tests of a plain value and of a digit.
int Odd13(int v) {
    return (v % 2 != 0) ? 1 : 3;
}
int Big13Value(int v) {
    return v > 4 ? 1 : 3;
}
int Prime13Value(int v) {
    return PrimeValue(v) ? 1 : 3;
}

const std::vector<Draw>& D() {
    return FixtureDraws();
}
Number N(int row) {
    const Draw& d = D()[size_t(row)];
    return {d.digits[0], d.digits[1], d.digits[2]};
}
Number T(int row) {
    const Draw& d = D()[size_t(row)];
    return {d.test[0], d.test[1], d.test[2]};
}

using ValueOf = std::function<int(const Number&)>;

// The seven views of a series of digit-like values (0-9).
int SeriesColumn(int view, int row, const ValueOf& value, bool zone3, bool residuePlusOne) {
    const int v = value(N(row));
    switch (view) {
    case 0:
        return v;
    case 1:
        return Odd13(v);
    case 2:
        return v >= 5 ? 1 : 3;
    case 3:
        return (zone3 ? 3 : 2) - DigitZone(v);
    case 4:
        return v % 3 + (residuePlusOne ? 1 : 0);
    case 5:
        return PrimeDigit(v) ? 1 : 3;
    default:
        return row == 0 ? 0 : std::abs(v - value(N(row - 1)));
    }
}

struct Expectations {
    std::map<unsigned, std::function<int(int row)>> columns;
    void Series(unsigned first, const ValueOf& value, bool zone3, bool plusOne, int views = 7) {
        for (int v = 0; v < views; ++v)
            columns[first + unsigned(v)] = [=](int row) {
                return SeriesColumn(v, row, value, zone3, plusOne);
            };
    }
    void Value(unsigned id, const ValueOf& value, int add = 0, int lo = INT_MIN, int hi = INT_MAX) {
        columns[id] = [=](int row) { return std::clamp(value(N(row)) + add, lo, hi); };
    }
};

std::string Groups(int k) {
    static const char* const kTexts[4] = {"01234,56789", "012,3456,789", "01,234,567,89", "01,23,45,67,89"};
    return kTexts[k - 2];
}
int GroupOf(int k, int d) {
    const std::string text = Groups(k);
    int g = 1;
    for (char ch : text) {
        if (ch == ',')
            ++g;
        else if (ch - '0' == d)
            return g;
    }
    return 0;
}

// Columns of the grids that depend only on the digits (and, for 15xx, on the partition count k).
Expectations DigitGrids(int k) {
    Expectations e;
    e.Series(
        100, [](const Number& n) { return n.a; }, false, false);
    e.Series(
        200, [](const Number& n) { return n.b; }, false, false);
    e.Series(
        300, [](const Number& n) { return n.c; }, false, false);
    e.Series(
        400, [](const Number& n) { return n.tail(); }, false, false);
    e.Series(
        500, [](const Number& n) { return n.span(); }, false, false);
    e.Series(
        1010, [](const Number& n) { return (n.a + n.b) % 10; }, true, true);
    e.Series(
        1030, [](const Number& n) { return (n.a + n.c) % 10; }, true, true);
    e.Series(
        1050, [](const Number& n) { return (n.b + n.c) % 10; }, true, true);
    e.Series(
        1063, [](const Number& n) { return std::abs(n.a - n.b); }, true, true);
    e.Series(
        1073, [](const Number& n) { return std::abs(n.a - n.c); }, true, true);
    e.Series(
        1083, [](const Number& n) { return std::abs(n.b - n.c); }, true, true);
    e.Series(
        1100, [](const Number& n) { return n.a * n.b % 10; }, true, true);
    e.Series(
        1120, [](const Number& n) { return n.a * n.c % 10; }, true, true);
    e.Series(
        1140, [](const Number& n) { return n.b * n.c % 10; }, true, true);
    e.Series(
        5420, [](const Number& n) { return ((n.a + n.b) % 10 + (n.c + n.b) % 10) % 10; }, false, false);
    e.Series(
        5430, [](const Number& n) { return ((n.lo() + n.mid()) % 10 + (n.hi() + n.mid()) % 10) % 10; }, false,
        false);
    e.Series(
        5440, [](const Number& n) { return std::abs(std::abs(n.a - n.b) - std::abs(n.c - n.b)); }, false,
        false);
    e.Series(
        5450, [](const Number& n) { return std::abs(2 * n.mid() - n.hi() - n.lo()); }, false, false);
    e.Series(
        5520, [](const Number& n) { return std::abs((n.a + n.b) % 10 - (n.c + n.b) % 10); }, true, true);
    e.Series(
        5530, [](const Number& n) { return std::abs((n.lo() + n.mid()) % 10 - (n.hi() + n.mid()) % 10); },
        true, true);
    e.Series(
        5540, [](const Number& n) { return (std::abs(n.a - n.b) + std::abs(n.c - n.b)) % 10; }, true, true);
    e.Series(
        5550, [](const Number& n) { return n.span() % 10; }, true, true);
    e.Series(
        5473, [](const Number& n) { return (n.a + 2 * n.b + 3 * n.c) % 10; }, false, false, 6);
    e.Series(
        5483, [](const Number& n) { return (3 * n.a + 2 * n.b + n.c) % 10; }, true, true, 6);

    // The sum: 0-27, so its classes are those of a plain value.
    e.Value(600, [](const Number& n) { return n.sum(); });
    e.columns[601] = [](int row) { return Odd13(N(row).sum()); };
    e.columns[604] = [](int row) { return N(row).sum() % 3 + 1; };
    e.columns[606] = [](int row) {
        return row == 0 ? 0 : std::min(std::abs(N(row).sum() - N(row - 1).sum()), 19);
    };
    for (int z = 3; z <= 8; ++z)
        e.Value(
            unsigned(607 + z), [z](const Number& n) { return SumZone(n.sum(), z); }, z == 3 ? 0 : -1);
    const ValueOf pairSums[3] = {[](const Number& n) { return n.a + n.b; },
                                 [](const Number& n) { return n.a + n.c; },
                                 [](const Number& n) { return n.b + n.c; }};
    for (unsigned p = 0; p < 3; ++p) {
        const ValueOf f = pairSums[p];
        e.Value(1000 + 20 * p, f);
        e.columns[1001 + 20 * p] = [f](int row) { return Odd13(f(N(row))); };
        e.columns[1004 + 20 * p] = [f](int row) { return f(N(row)) % 3; };
    }
    e.Value(
        1060, [](const Number& n) { return n.a - n.b; }, 9);
    e.Value(
        1070, [](const Number& n) { return n.a - n.c; }, 9);
    e.Value(
        1080, [](const Number& n) { return n.b - n.c; }, 9);
    e.Value(1180, [](const Number& n) { return n.sumIf([](int d) { return d % 2 == 1; }); });
    e.Value(1181, [](const Number& n) { return n.sumIf([](int d) { return d % 2 == 0; }) / 2; });
    e.Value(
        1182, [](const Number& n) { return n.sumIf([](int d) { return d >= 5; }); }, -4, 0);
    e.Value(1183, [](const Number& n) { return n.sumIf([](int d) { return d < 5; }); });
    e.Value(1184, [](const Number& n) { return n.sumIf(PrimeDigit); });
    e.Value(1185, [](const Number& n) { return n.sumIf([](int d) { return !PrimeDigit(d); }); });
    // The digit product, no product settings: big from 45.
    e.columns[701] = [](int row) {
        const Number n = N(row);
        const int p = n.a * n.b * n.c;
        return p % 2 ? 1 : p ? 2 : 3;
    };
    e.columns[702] = [](int row) {
        const Number n = N(row);
        const int p = n.a * n.b * n.c;
        return p >= 45 ? 1 : p ? 2 : 3;
    };
    e.columns[704] = [](int row) {
        const Number n = N(row);
        const int p = n.a * n.b * n.c;
        return p % 3 ? p % 3 : p ? 0 : 3;
    };
    for (int m = 3; m <= 7; ++m) {
        const unsigned base = 1300 + 10 * unsigned(m - 3);
        e.Value(base, [m](const Number& n) { return n.a % m; });
        e.Value(base + 1, [m](const Number& n) { return n.b % m; });
        e.Value(base + 2, [m](const Number& n) { return n.c % m; });
        e.Value(base + 3, [m](const Number& n) { return n.a % m + n.b % m + n.c % m; });
        if (m >= 5)
            e.Value(base + 4, [m](const Number& n) { return (n.a % m + n.b % m + n.c % m) % 10; });
        e.Value(base + 5, [m](const Number& n) { return n.tail() % m; });
        e.Value(base + 6, [m](const Number& n) { return n.span() % m; });
        e.Value(base + 7, [m](const Number& n) { return n.sum() % m; });
    }
    e.Value(1400, [](const Number& n) { return n.lo(); });
    e.Value(1401, [](const Number& n) { return n.mid(); });
    e.Value(1402, [](const Number& n) { return n.hi(); });
    e.Value(1403, [](const Number& n) { return 3 - Rank(n, n.a); });
    e.Value(1404, [](const Number& n) { return 3 - Rank(n, n.b); });
    e.Value(1405, [](const Number& n) { return 3 - Rank(n, n.c); });
    e.Value(1410, [](const Number& n) { return n.lo() + n.mid(); });
    e.Value(1411, [](const Number& n) { return n.lo() + n.hi(); });
    e.Value(1412, [](const Number& n) { return n.mid() + n.hi(); });
    e.Value(1420, [](const Number& n) { return (n.lo() + n.mid()) % 10; });
    e.Value(1421, [](const Number& n) { return (n.lo() + n.hi()) % 10; });
    e.Value(1422, [](const Number& n) { return (n.mid() + n.hi()) % 10; });
    e.Value(1430, [](const Number& n) { return n.mid() - n.lo(); });
    e.Value(1431, [](const Number& n) { return n.hi() - n.lo(); });
    e.Value(1432, [](const Number& n) { return n.hi() - n.mid(); });
    // Residue shapes.
    const auto residueShape = [](const Number& n) {
        int r[3] = {};
        ++r[n.a % 3], ++r[n.b % 3], ++r[n.c % 3];
        const int table[7][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}, {1, 1, 1}};
        for (int s = 0; s < 7; ++s)
            if (r[0] == table[s][0] && r[1] == table[s][1] && r[2] == table[s][2])
                return s;
        return 7;
    };
    const auto repeated = [](const Number& n) { return n.a == n.b || n.a == n.c ? n.a : n.b; };
    const auto single = [](const Number& n) { return n.a == n.b ? n.c : n.a == n.c ? n.b : n.a; };
    e.columns[1190] = [=](int row) {
        const Number n = N(row);
        const int f = Form(n);
        if (f == 0)
            return 15;
        if (f == 1)
            return 7;
        const int s = residueShape(n);
        if (s == 7)
            return 14;
        if (s == 6)
            return 13;
        const int pairs[13] = {3, 6, 9, 14, 17, 25, 28, -1, 36, 39, 47, 58, 69};
        for (int i = 0; i < 13; ++i)
            if (pairs[i] >= 0 && n.has(pairs[i] / 10) && n.has(pairs[i] % 10))
                return i;
        return kNone;
    };
    e.columns[1191] = [=](int row) {
        const Number n = N(row);
        const int f = Form(n);
        if (f == 0)
            return 6;
        if (f == 1)
            return 3;
        const int s = residueShape(n);
        return s == 4 || s == 5 ? 0 : s == 1 || s == 3 ? 1 : s == 0 || s == 2 ? 2 : s == 6 ? 4 : 5;
    };
    e.columns[1195] = [=](int row) {
        const Number n = N(row);
        const int f = Form(n);
        return f == 0 ? 10 : f == 1 ? repeated(n) % 3 * 3 + single(n) % 3 : 9;
    };
    e.columns[1196] = [=](int row) {
        const Number n = N(row);
        const int f = Form(n);
        return f == 0 ? 4 : f == 1 ? repeated(n) % 3 : 3;
    };
    // The custom order "7893456012".
    const std::string order = "7893456012";
    const ValueOf values[5] = {[](const Number& n) { return n.a; }, [](const Number& n) { return n.b; },
                               [](const Number& n) { return n.c; }, [](const Number& n) { return n.tail(); },
                               [](const Number& n) { return n.span(); }};
    for (unsigned i = 0; i < 5; ++i) {
        const ValueOf f = values[i];
        e.columns[1500 + i] = [=](int row) { return int(order.find(char('0' + f(N(row))))); };
        e.columns[1511 + i] = [=](int row) {
            const int g = GroupOf(k, f(N(row)));
            return k == 2 ? (g == 1 ? 1 : 3) : g - 1;
        };
    }
    for (int g = 1; g <= 5; ++g)
        e.columns[unsigned(1520 + g)] = [=](int row) {
            return N(row).count([&](int d) { return GroupOf(k, d) == g; });
        };
    e.columns[1530] = [](int row) { return N(row).count([](int d) { return GroupOf(2, d) == 2; }); };
    e.columns[1531] = [](int row) {
        const Number n = N(row);
        return Pattern2(100 * (GroupOf(2, n.a) - 1) + 10 * (GroupOf(2, n.b) - 1) + GroupOf(2, n.c) - 1);
    };
    e.columns[1532] = [](int row) {
        const Number n = N(row);
        int c[4] = {};
        ++c[GroupOf(3, n.a)], ++c[GroupOf(3, n.b)], ++c[GroupOf(3, n.c)];
        return 9 - Ratio(100 * c[1] + 10 * c[2] + c[3]);
    };
    e.columns[1533] = [](int row) {
        const Number n = N(row);
        return Pattern3(100 * (GroupOf(3, n.a) - 1) + 10 * (GroupOf(3, n.b) - 1) + GroupOf(3, n.c) - 1);
    };
    e.columns[1534] = [](int row) {
        const Number n = N(row);
        std::set<int> groups{GroupOf(3, n.a), GroupOf(3, n.b), GroupOf(3, n.c)};
        return int(groups.size());
    };

    // Counts and patterns.
    e.Value(2000, [](const Number& n) { return n.count([](int d) { return d % 2; }); });
    e.Value(2001, [](const Number& n) { return Pattern2(n.a % 2 * 100 + n.b % 2 * 10 + n.c % 2); });
    e.Value(2010, TwoApart, 1);
    e.Value(2100, [](const Number& n) { return n.count([](int d) { return d >= 5; }); });
    e.Value(2101, [](const Number& n) { return Pattern2((n.a >= 5) * 100 + (n.b >= 5) * 10 + (n.c >= 5)); });
    e.Value(2200, [](const Number& n) { return n.count(PrimeDigit); });
    e.Value(2201, [](const Number& n) {
        return Pattern2(PrimeDigit(n.a) * 100 + PrimeDigit(n.b) * 10 + PrimeDigit(n.c));
    });
    for (int z = 0; z < 3; ++z)
        e.Value(unsigned(2303 - z),
                [z](const Number& n) { return n.count([z](int d) { return DigitZone(d) == z; }); });
    const auto zoneCounts = [](const Number& n) {
        return 100 * n.count([](int d) { return DigitZone(d) == 2; }) + 10 * n.count([](int d) {
            return DigitZone(d) == 1;
        }) + n.count([](int d) { return DigitZone(d) == 0; });
    };
    e.Value(2304, [=](const Number& n) { return Ratio(zoneCounts(n)); });
    e.Value(2305, [](const Number& n) {
        return Pattern3(DigitZone(n.a) * 100 + DigitZone(n.b) * 10 + DigitZone(n.c));
    });
    e.Value(2306, [](const Number& n) {
        return int(std::set<int>{DigitZone(n.a), DigitZone(n.b), DigitZone(n.c)}.size());
    });
    for (int r = 0; r < 3; ++r)
        e.Value(unsigned(2401 + r),
                [r](const Number& n) { return n.count([r](int d) { return d % 3 == r; }); });
    e.Value(2404, [](const Number& n) {
        return 9 - Ratio(100 * n.count([](int d) { return d % 3 == 0; }) + 10 * n.count([](int d) {
                   return d % 3 == 1;
               }) + n.count([](int d) { return d % 3 == 2; }));
    });
    e.Value(2405, [](const Number& n) { return Pattern3(n.a % 3 * 100 + n.b % 3 * 10 + n.c % 3); });
    e.Value(2406, [](const Number& n) { return int(std::set<int>{n.a % 3, n.b % 3, n.c % 3}.size()); });

    // Derived values.
    e.Value(5000, Shape);
    e.Value(5001, DetailShape);
    e.Value(5002, [](const Number& n) {
        const int map[13] = {0, 1, 7, 2, 3, 8, 4, 9, 5, 10, 11, 6, 12};
        return map[DetailShape(n)];
    });
    e.Value(5200, Form);
    e.Value(
        5300, [](const Number& n) { return n.mid() - n.lo() == n.hi() - n.mid() ? n.mid() - n.lo() : -1; },
        1);
    const auto spacing = [](const Number& n) {
        return std::max({n.a - n.c + 9, std::abs(n.a - n.b), std::abs(n.b - n.c)});
    };
    e.Value(5400, spacing, -3);
    e.Value(5409, [=](const Number& n) { return spacing(n) % 10; });
    e.Value(5401, [](const Number& n) { return n.a; });
    e.Value(5402, [](const Number& n) { return 9 - n.c; });
    e.Value(5403, [](const Number& n) { return n.a - n.c + 9; });
    e.Value(5404, [](const Number& n) { return std::abs(n.a - n.b); });
    e.Value(5405, [](const Number& n) { return std::abs(n.c - n.b); });
    e.Value(
        5410,
        [](const Number& n) {
            return std::max({n.lo() - n.hi() + 9, n.mid() - n.lo(), n.hi() - n.mid()});
        },
        -3);
    e.Value(5411, [](const Number& n) { return n.lo(); });
    e.Value(5412, [](const Number& n) { return 9 - n.hi(); });
    e.Value(5413, [](const Number& n) { return n.lo() - n.hi() + 9; });
    e.Value(5414, [](const Number& n) { return n.mid() - n.lo(); });
    e.Value(5415, [](const Number& n) { return n.hi() - n.mid(); });
    e.Value(
        5470, [](const Number& n) { return n.a + 2 * n.b + 3 * n.c; }, -4, 0, 46);
    e.Value(5471, [](const Number& n) { return (n.a + 2 * n.b + 3 * n.c) % 3 + 1; });
    e.Value(
        5480, [](const Number& n) { return 3 * n.a + 2 * n.b + n.c; }, -4, 0, 46);
    e.Value(5481, [](const Number& n) { return (3 * n.a + 2 * n.b + n.c) % 3 + 1; });
    e.Value(5560, [](const Number& n) { return n.has(n.tail()) ? 1 : 3; });
    e.Value(5561, [](const Number& n) { return n.has(n.span()) ? 1 : 3; });
    e.Value(5562, [](const Number& n) { return n.span() == n.tail() ? 1 : 3; });
    e.Value(5563, [](const Number& n) {
        const bool t = n.has(n.tail()), s = n.has(n.span());
        return t && s ? 0 : t ? 1 : s ? 2 : 3;
    });
    e.Value(5564, [](const Number& n) {
        const bool t = n.has(n.tail()), s = n.has(n.span());
        if (t)
            return s ? (n.span() == n.tail() ? 0 : 1) : 2;
        return s ? 3 : n.span() == n.tail() ? 4 : 5;
    });
    const auto neighbours = [](int row, bool plus) {
        const Number n = N(row), p = N(row - 1);
        return n.count([&](int x) { return p.has(plus ? (x + 1) % 10 : (x + 9) % 10); });
    };
    e.columns[5460] = [=](int row) { return row == 0 ? 0 : neighbours(row, true) + neighbours(row, false); };
    e.columns[5461] = [=](int row) { return row == 0 ? 0 : neighbours(row, true); };
    e.columns[5462] = [=](int row) { return row == 0 ? 0 : neighbours(row, false); };
    e.columns[5463] = [=](int row) {
        return row == 0 ? 0 : 4 * neighbours(row, true) + neighbours(row, false);
    };
    e.columns[5500] = [](int row) {
        if (row == 0)
            return 0;
        const Number x = N(row), y = N(row - 1);
        const int d = std::abs(x.a - y.a) + std::abs(x.b - y.b) + std::abs(x.c - y.c);
        return d < 2 ? 0 : std::min(d - 2, 17);
    };
    return e;
}

// The omission and history-relation grids, from the fixture's answers.
Expectations HistoryGrids() {
    Expectations e;
    for (int single = 0; single < 2; ++single) {
        const unsigned cls = single ? 1 : 16;
        const unsigned base = single ? 1250 : 1200;
        const int params[4] = {1, 2, 3, 10};
        const unsigned firsts[4] = {base, base + 10, base + 20, base + 40};
        for (int p = 0; p < 4; ++p)
            for (int view = 0; view < 7; ++view)
                e.columns[firsts[p] + unsigned(view)] = [=](int row) {
                    const int x = FixtureData::Omission(cls, params[p], row) % 10;
                    switch (view) {
                    case 0:
                        return x;
                    case 1:
                        return Odd13(x);
                    case 2:
                        return Big13Value(x);
                    case 3:
                        return 3 - ValueZone(x);
                    case 4:
                        return x % 3 + 1;
                    case 5:
                        return Prime13Value(x);
                    default:
                        return row == 0 ? 0
                                        : std::abs(x - FixtureData::Omission(cls, params[p], row - 1) % 10);
                    }
                };
        const auto sum = [cls](int row) { return FixtureData::Omission(cls, 9, row); };
        e.columns[base + 31] = [=](int row) { return Odd13(sum(row)); };
        e.columns[base + 34] = [=](int row) { return sum(row) % 3 + 1; };
        if (single) {
            e.columns[1280] = [=](int row) { return std::clamp(sum(row) - 2, 0, 55); };
            e.columns[1285] = [=](int row) { return std::min(sum(row) / 6, 9); };
        } else {
            e.columns[1230] = [=](int row) { return std::min(sum(row), 23); };
            e.columns[1235] = [=](int row) { return std::min(sum(row) / 3, 9); };
        }
    }
    const unsigned kinds[5] = {1, 2, 4, 8, 16};
    for (int k = 1; k <= 5; ++k)
        for (int view = 1; view <= 9; ++view) {
            const unsigned codes[10] = {0,          0xFFFF0010, 0xFFFF0011, 0xFFFF0012, 0xFFFF0100,
                                        0xFFFF0001, 0xFFFF0002, 0xFFFF0003, 0xFFFF0200, 0xFFFF1000};
            const unsigned cls = kinds[k - 1], code = codes[view];
            e.columns[unsigned(2400 + 100 * k + view)] = [=](int row) {
                const int v = FixtureData::Skip(cls, code, row);
                if (v == -1)
                    return kNone;
                return view == 4 ? 9 - Ratio(v) : view == 8 ? Pattern3(v) : v;
            };
        }
    return e;
}

int DigitsAmong(const Number& drawn, const Number& others) {
    return others.has(drawn.a) + others.has(drawn.b) + others.has(drawn.c);
}
bool HasTest(int row) {
    return D()[size_t(row)].test[0] <= 9;
}
int FirstWithoutTest() {
    for (int row = 0; row < int(D().size()); ++row)
        if (!HasTest(row))
            return row;
    return int(D().size());
}

// The test-number grids for the comparison attribute of chart k (0x10000003 + k).
Expectations TestGrids(int k) {
    Expectations e;
    const int stop = FirstWithoutTest();
    e.columns[3000] = [=](int row) { return row >= stop ? kNone : DigitsAmong(N(row), T(row)); };
    e.columns[3006] = [](int row) { return row == 0 ? 0 : DigitsAmong(N(row), T(row - 1)); };
    const auto same = [](int row, const ValueOf& f) {
        return !HasTest(row) ? kAnyPoint : f(N(row)) == f(T(row)) ? 1 : 3;
    };
    const ValueOf counts[5] = {[](const Number& n) { return n.count([](int d) { return d % 2 == 0; }); },
                               [](const Number& n) { return n.count([](int d) { return d < 5; }); },
                               [](const Number& n) {
                                   return 10 * n.count([](int d) { return d <= 2; }) +
                                          n.count([](int d) { return DigitZone(d) == 1; });
                               },
                               [](const Number& n) {
                                   return 10 * n.count([](int d) { return d % 3 == 0; }) +
                                          n.count([](int d) { return d % 3 == 1; });
                               },
                               [](const Number& n) { return n.count([](int d) { return !PrimeDigit(d); }); }};
    for (unsigned i = 0; i < 5; ++i) {
        const ValueOf f = counts[i];
        e.columns[3001 + i] = [=](int row) { return same(row, f); };
    }
    const ValueOf distances[6] = {
        [](const Number& n) { return n.a; },      [](const Number& n) { return n.b; },
        [](const Number& n) { return n.c; },      [](const Number& n) { return n.tail(); },
        [](const Number& n) { return n.span(); }, [](const Number& n) { return n.sum(); }};
    for (unsigned i = 0; i < 6; ++i) {
        const ValueOf f = distances[i];
        e.columns[3010 + i] = [=](int row) {
            return row >= stop ? kNone : std::min(std::abs(f(N(row)) - f(T(row))), 19);
        };
    }
    const ValueOf compared = distances[k == 3 ? 5 : k == 4 ? 3 : k == 5 ? 4 : k];
    const bool digit = k <= 2;
    const std::function<int(int)> classes[6] = {[](int v) { return v; },
                                                [](int v) { return v % 2; },
                                                [=](int v) { return v > 4 ? 1 : 0; },
                                                [=](int v) { return digit ? DigitZone(v) : ValueZone(v); },
                                                [](int v) { return v % 3; },
                                                [=](int v) { return digit ? PrimeDigit(v) : PrimeValue(v); }};
    for (unsigned i = 0; i < 6; ++i) {
        const auto cls = classes[i];
        e.columns[3020 + i] = [=](int row) {
            return same(row, [&](const Number& n) { return cls(compared(n)); });
        };
        e.columns[3030 + i] = [=](int row) {
            return same(row, [&](const Number& n) { return SumZone(n.sum(), int(3 + i)); });
        };
    }
    e.columns[3040] = [=](int row) {
        if (row >= stop)
            return kNone;
        const int t = DigitsAmong(N(row), T(row));
        const int p = row == 0 ? 0 : DigitsAmong(N(row), N(row - 1));
        const int table[3][3] = {{0, 1, 4}, {2, 3, 4}, {4, 4, 4}};
        return table[std::min(t, 2)][std::min(p, 2)];
    };
    return e;
}

void SetGroups(CParse& parse) {
    parse.SetDigitGroups(Groups(2).c_str(), Groups(3).c_str(), Groups(4).c_str(), Groups(5).c_str());
}

class TrendGrids : public testing::Test {
protected:
    void SetUp() override {
        SetGroups(rig.host.parse);
        const char order[] = "7893456012";
        rig.host.config.values[CFG_DIGIT_ARRANGEMENT] = std::string(order, sizeof order);
    }
    void Check(unsigned id, const std::function<int(int)>& expected, int chartId = 0) {
        auto grid = rig.Trend(id, chartId);
        for (int row = 0; row < int(D().size()); ++row) {
            const int want = expected(row);
            if (want == kAnyPoint) {
                EXPECT_NE(grid->Point(row), 0xFFFF) << "grid " << id << " row " << row;
            } else {
                EXPECT_EQ(grid->Point(row), want < 0 ? 0xFFFF : want) << "grid " << id << " row " << row;
            }
        }
    }
    EngineRig rig;
};

} // namespace

TEST_F(TrendGrids, DigitGridsMatchTheirDefinitions) {
    const Expectations e = DigitGrids(2);
    unsigned probe = 1511;
    rig.engine.GetGridLayoutId(&probe, 2050);
    for (const auto& [id, expected] : e.columns)
        Check(id, expected);
}

TEST_F(TrendGrids, PartitionGridsFollowTheChartsGroupCount) {
    for (int k = 2; k <= 5; ++k) {
        unsigned id = 1511;
        EXPECT_EQ(rig.engine.GetGridLayoutId(&id, 2048 + k), 1511u);
        EXPECT_EQ(rig.engine.Trend().PartitionCount(), k);
        const Expectations e = DigitGrids(k);
        for (unsigned g : {1511u, 1512u, 1513u, 1514u, 1515u, 1521u, 1522u, 1523u, 1524u, 1525u})
            Check(g, e.columns.at(g));
    }
}

TEST_F(TrendGrids, HistoryGridsTurnTheDrawDataAnswersIntoColumns) {
    const Expectations e = HistoryGrids();
    for (const auto& [id, expected] : e.columns)
        Check(id, expected);
    EXPECT_EQ(e.columns.size(), 64u + 45u);
}

TEST_F(TrendGrids, AnalyserOnlyValues) {
    // The AC value and the form's sub-class are the analyser's own definitions: the grids show them.
    CParse reference;
    reference.Bind(FAMILY_DIGIT, 3, 0, 9, 0);
    const auto attribute = [&](AttributeCode code) {
        return [&reference, code](int row) {
            reference.SetNumber(D()[size_t(row)].digits.data());
            return reference.GetAttribute(code);
        };
    };
    const auto ac = attribute(PARSE_AC);
    Check(5100, [&](int row) { return ac(row) + 1; });
    Check(5210, attribute(PARSE_SUBFORM));
}

TEST_F(TrendGrids, TestNumberGridsAndTheirStopRule) {
    for (int k = 0; k < 6; ++k) {
        const Expectations e = TestGrids(k);
        for (const auto& [id, expected] : e.columns) {
            if (id >= 3020 && id <= 3025) {
                LayoutRecord record{};
                record.head.id = id;
                LayoutRecord* p = &record;
                rig.engine.AdjustGridLayout(&p, 0x10000003 + k);
            } else if (k > 0) {
                continue;
            }
            Check(id, expected);
        }
        if (k == 0) {
            EXPECT_EQ(e.columns.size(), 26u);
        }
    }
    // Row 23 has no test number: the stopping grids end there, the others still compare.
    auto matches = rig.Trend(3000);
    EXPECT_EQ(matches->Point(22), DigitsAmong(N(22), T(22)));
    EXPECT_EQ(matches->Point(23), 0xFFFF);
    EXPECT_EQ(matches->Point(24), 0xFFFF) << "rows after the first without a test number stay empty";
    auto ratio = rig.Trend(3001);
    EXPECT_NE(ratio->Point(23), 0xFFFF);
}

TEST_F(TrendGrids, TestGridsLeaveOutAForecastRowThatIsNoTestDraw) {
    rig.host.fixture.forecast = true;
    auto grid = rig.Trend(3001);
    const int last = rig.host.fixture.GetDrawCount(2) - 1;
    EXPECT_EQ(grid->Point(last), 0xFFFF);
    EXPECT_NE(grid->Point(last - 1), 0xFFFF);
    auto second = rig.Trend(3006);
    EXPECT_NE(second->Point(last), 0xFFFF) << "grid 3006 fills every row";
}

TEST_F(TrendGrids, ClassCombinationAndItsPlaceholders) {
    struct Case {
        uint8_t classes[3];
        unsigned placeholders[3];
        int columns;
    } cases[] = {
        {{1, 0, 4}, {102, 201, 305}, 8}, {{2, 3, 0}, {103, 204, 301}, 18}, {{0, 0, 0}, {101, 201, 301}, 8}};
    for (const Case& c : cases) {
        rig.host.config.values[CFG_CUSTOM_COMBINATION] =
            std::string(reinterpret_cast<const char*>(c.classes), 3);
        for (unsigned k = 0; k < 3; ++k) {
            unsigned id = 1540 + k;
            EXPECT_EQ(rig.engine.GetGridLayoutId(&id, 0x810), c.placeholders[k]);
            EXPECT_EQ(id, c.placeholders[k]);
        }
        unsigned other = 1543;
        EXPECT_EQ(rig.engine.GetGridLayoutId(&other, 0x810), 1543u);
        std::vector<GridColumnRecord> columns(27);
        LayoutRecord record{};
        record.head.id = 1543;
        record.head.columnCount = 27;
        record.columns = columns.data();
        record.columnCapacity = 27;
        LayoutRecord* p = &record;
        rig.engine.AdjustGridLayout(&p, 0x810);
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(int(columns[size_t(i)].width), i < c.columns ? 20 : -1) << i;
        const auto value = [](uint8_t cls, int d) {
            switch (cls) {
            case 0:
                return d % 2;
            case 1:
                return d >= 5 ? 1 : 0;
            case 2:
                return DigitZone(d);
            case 3:
                return d % 3;
            default:
                return PrimeDigit(d) ? 1 : 0;
            }
        };
        const auto size = [](uint8_t cls) { return cls == 2 || cls == 3 ? 3 : 2; };
        Check(1543, [&](int row) {
            const Number n = N(row);
            return value(c.classes[0], n.a) * size(c.classes[1]) * size(c.classes[2]) +
                   value(c.classes[1], n.b) * size(c.classes[2]) + value(c.classes[2], n.c);
        });
    }
}

TEST_F(TrendGrids, EveryGridOfTheCatalogueIsKnown) {
    std::set<unsigned> computed;
    for (const auto& [id, f] : DigitGrids(2).columns)
        computed.insert(id);
    for (const auto& [id, f] : HistoryGrids().columns)
        computed.insert(id);
    for (const auto& [id, f] : TestGrids(0).columns)
        computed.insert(id);
    computed.insert({5100, 5210, 1543});
    const std::vector<unsigned> known = trichart::CTrendMaker::KnownGrids();
    EXPECT_EQ(std::set<unsigned>(known.begin(), known.end()), computed);
    EXPECT_EQ(known.size(), 207u + 230u + 26u);
}

TEST_F(TrendGrids, UnknownGridsAndNoDraws) {
    auto unknown = rig.Trend(4242);
    EXPECT_TRUE(unknown->IsStatisticsDisabled());
    for (int row = 0; row < int(D().size()); ++row)
        EXPECT_EQ(unknown->Point(row), 0xFFFF);
    rig.host.fixture.Use({});
    CTrendGrid empty;
    empty.Create(0, 0, 1, 10, -1);
    rig.engine.FillTrendGrid(static_cast<ITrendGrid*>(&empty), 4242, 0);
    EXPECT_FALSE(empty.IsStatisticsDisabled()) << "no draws: nothing happens at all";
}

TEST(TrendRules, IndexFunctionsAndHandshake) {
    EXPECT_EQ(chartcore::RatioIndex(111), 5);
    EXPECT_EQ(chartcore::RatioIndex(300), 9);
    EXPECT_EQ(chartcore::PatternIndex(100, false), 3);
    EXPECT_EQ(chartcore::PatternIndex(11, false), 4);
    EXPECT_EQ(chartcore::PatternIndex(222, true), 26);
    EngineRig rig;
    unsigned id = 3006;
    EXPECT_EQ(rig.engine.GetGridLayoutId(&id, 0x10000001), 3000u);
    EXPECT_EQ(id, 3006u);
    id = 1541;
    EXPECT_EQ(rig.engine.GetGridLayoutId(&id, 0x101), 1541u) << "placeholders stand in only in chart 0x810";
}

TEST(TrendLayout, EditsStayInsideTheRecordsColumns) {
    EngineRig rig;
    std::vector<GridColumnRecord> columns(3);
    LayoutRecord record{};
    record.head.columnCount = 3;
    record.columns = columns.data();
    record.columnCapacity = 3;
    LayoutRecord* p = &record;
    // Two groups want five columns; the record holds three.
    unsigned id = 1511;
    rig.engine.GetGridLayoutId(&id, 2050);
    record.head.id = 1511;
    rig.engine.AdjustGridLayout(&p, 2050);
    EXPECT_EQ(record.head.columnCount, 3);
    EXPECT_EQ(columns[1].label[0], 'A');
    record.head.id = 1500;
    rig.host.config.values[CFG_DIGIT_ARRANGEMENT] = std::string("9876543210", 11);
    rig.engine.AdjustGridLayout(&p, 0x801);
    EXPECT_EQ(columns[2].caption[0], '7');
    record.head.id = 3006;
    rig.engine.AdjustGridLayout(&p, 0x10000001);
    EXPECT_STREQ(record.head.title, "试机重复2");
    record.head.id = 3022;
    rig.engine.AdjustGridLayout(&p, 0x10000006);
    EXPECT_STREQ(record.head.title, "和值大小对照");
    EXPECT_EQ(rig.engine.Trend().ComparisonAttribute(), PARSE_SUM);
    // Four groups on a five-column record: four columns A to D.
    std::vector<GridColumnRecord> five(5);
    record.columns = five.data();
    record.columnCapacity = 5;
    record.head.id = 1512;
    rig.engine.GetGridLayoutId(&id, 2052);
    rig.engine.AdjustGridLayout(&p, 2052);
    EXPECT_EQ(record.head.columnCount, 4);
    EXPECT_EQ(five[3].caption[0], 'D');
}
