// Draws the pictures of the three-digit fixed-number charts into the image folder: each a table of
// the numbers of one partition (by sum, span, shape, pair value ...), one row per part.
#include "engines/three/files/FixedCharts.h"
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace {

// One table row: the text of the left-hand cell and the texts laid out in cells beside it. PartsOf
// builds these and Table draws them in the order given, so the order of the vector is the order on
// the picture.
struct Part {
    QString label;
    QStringList items;
};

// The numbers of the lottery: straight numbers 000-999, combinations a <= b <= c, and pairs a <= b.
struct Digits {
    // Combinations come with a <= b <= c, and several key functions below depend on that order;
    // straight numbers keep the digits as drawn, in any order.
    int a, b, c;
    QString Text() const { return QString::asprintf("%d%d%d", a, b, c); }
};
// All 1000 ordered numbers in ascending order; 47 becomes the digits 0, 4, 7 and prints as "047".
std::vector<Digits> Straights() {
    std::vector<Digits> v;
    for (int n = 0; n < 1000; ++n)
        v.push_back({n / 100, n / 10 % 10, n % 10});
    return v;
}
// Each inner loop starts at the digit before it, so a set of digits comes up once, sorted, giving
// 220 combinations. 1-1-2 is listed, 2-1-1 is not.
std::vector<Digits> Combinations() {
    std::vector<Digits> v;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            for (int c = b; c <= 9; ++c)
                v.push_back({a, b, c});
    return v;
}
// Unordered pairs with a <= b, doubles included: 55 in all. Since b is never the smaller, b - a in
// the pair charts cannot be negative.
std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> v;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            v.push_back({a, b});
    return v;
}

// Parts in the order of their keys, each listing the numbers that fall in it.
template <class Number, class Key>
std::vector<Part> Partition(const std::vector<Number>& numbers, Key key,
                            std::function<QString(const Number&)> text, std::function<QString(int)> label) {
    // The map sorts the rows by key, while the numbers within a row keep the order they arrive in.
    // A key that no number produces gets no row.
    std::map<int, QStringList> parts;
    for (const Number& n : numbers)
        parts[key(n)] << text(n);
    std::vector<Part> out;
    for (auto& [k, items] : parts)
        out.push_back({label(k), items});
    return out;
}
std::vector<Part> ByDigits(const std::vector<Digits>& numbers, std::function<int(const Digits&)> key,
                           std::function<QString(int)> label) {
    // The number type is spelled out because it cannot be deduced from a lambda passed where a
    // std::function is expected.
    return Partition<Digits>(
        numbers, key, [](const Digits& d) { return d.Text(); }, label);
}
std::vector<Part> ByPair(std::function<int(int, int)> key, std::function<QString(int)> label) {
    // The lambda holds key by reference, which is enough because Partition has finished calling it
    // before this function returns.
    return Partition<std::pair<int, int>>(
        Pairs(), [&](const std::pair<int, int>& p) { return key(p.first, p.second); },
        [](const std::pair<int, int>& p) { return QString::asprintf("%d%d", p.first, p.second); }, label);
}

QString Pattern(const Digits& d, const char* yes, const char* no, std::function<bool(int)> test) {
    QString s;
    for (int v : {d.a, d.b, d.c})
        s += QString::fromUtf8(test(v) ? yes : no);
    return s;
}
// Packs the test results of the three digits into 0 to 7, first digit highest. For 507 and Big the
// result is 4 + 0 + 1 = 5.
int Bits(const Digits& d, std::function<bool(int)> test) {
    return (test(d.a) ? 4 : 0) | (test(d.b) ? 2 : 0) | (test(d.c) ? 1 : 0);
}
bool Big(int v) {
    return v >= 5;
}
bool Odd(int v) {
    return v % 2 == 1;
}
// Takes the extremes of all three digits, so it does not need them sorted.
int Span(const Digits& d) {
    return std::max({d.a, d.b, d.c}) - std::min({d.a, d.b, d.c});
}
int Sum(const Digits& d) {
    return d.a + d.b + d.c;
}
// The format has to contain %1, which arg() replaces with the value; it is read as UTF-8 because
// the labels are Chinese.
QString Number(const char* format, int v) {
    return QString::fromUtf8(format).arg(v);
}
// Big/small then odd/even (or the other way round): each straight number by its two patterns.
std::vector<Part> TwoPatterns(bool bigFirst) {
    const auto first = bigFirst ? Big : Odd, second = bigFirst ? Odd : Big;
    // These words must follow the same choice as the two tests above, or the labels would describe
    // the other property.
    const char* f[2] = {bigFirst ? "大" : "奇", bigFirst ? "小" : "偶"};
    const char* s[2] = {bigFirst ? "奇" : "大", bigFirst ? "偶" : "小"};
    std::map<int, Part> parts;
    for (const Digits& d : Straights()) {
        // Subtracting from 7 puts the pattern with three "yes" digits first, and the factor 8
        // groups rows by the first pattern before the second. With big/small first, 507 has bits 5
        // and 5, so its key is 2 * 8 + 2 = 18.
        const int key = (7 - Bits(d, first)) * 8 + (7 - Bits(d, second));
        Part& p = parts[key];
        // Rewritten for each number of the row, but equal keys mean equal patterns, so the text
        // does not change.
        p.label = Pattern(d, f[0], f[1], first) + " " + Pattern(d, s[0], s[1], second);
        p.items << d.Text();
    }
    std::vector<Part> out;
    for (auto& [k, p] : parts)
        out.push_back(p);
    return out;
}

// Chooses the numbers, the grouping key and the label for a chart id. An unknown id gives an empty
// list, which main reports as a failure.
std::vector<Part> PartsOf(uint32_t id) {
    const std::vector<Digits> combos = Combinations();
    switch (id) {
    case 0x8000001:
        return ByDigits(combos, Sum, [](int k) { return Number("和值 %1", k); });
    case 0x8000002:
        return ByDigits(
            combos, [](const Digits& d) { return Sum(d) % 10; }, [](int k) { return Number("合值 %1", k); });
    case 0x8000003:
        return TwoPatterns(true);
    case 0x8000004:
        return TwoPatterns(false);
    case 0x8000005: {
        std::vector<Part> out;
        // Unlike the keyed charts, rows overlap here: 112 is listed under 1 and under 2. The
        // single condition joined by "or" keeps it from appearing twice under 1.
        for (int d = 0; d <= 9; ++d) {
            Part p{Number("胆码 %1", d), {}};
            for (const Digits& c : combos)
                if (c.a == d || c.b == d || c.c == d)
                    p.items << c.Text();
            out.push_back(p);
        }
        return out;
    }
    case 0x8000006:
        // The three remainders become the decimal digits of the key, so 1-5-9 gives 120. The label
        // pads to three places, otherwise the key 0 would not read "000".
        return ByDigits(
            combos, [](const Digits& d) { return (d.a % 3) * 100 + (d.b % 3) * 10 + d.c % 3; },
            [](int k) { return QString::fromUtf8("余数 ") + QString::asprintf("%03d", k); });
    case 0x8000007:
        return ByDigits(
            combos,
            [](const Digits& d) {
                // Relies on sorted digits. The full run is tested first because 345 would also
                // pass the neighbour test below. 9 and 0 do not count as neighbours: 0-1-9 gets
                // key 1 only through its 0 and 1.
                if (d.b == d.a + 1 && d.c == d.b + 1)
                    return 0;
                return d.b == d.a + 1 || d.c == d.b + 1 || (d.a == d.b && d.c == d.b + 1) ? 1 : 2;
            },
            [](int k) {
                return QString::fromUtf8(k == 0 ? "三连号" : k == 1 ? "二连号" : "无连号");
            });
    case 0x8000008:
        return ByDigits(combos, Span, [](int k) { return Number("跨度 %1", k); });
    case 0x8000009:
        return ByPair([](int a, int b) { return a + b; }, [](int k) { return Number("二码和 %1", k); });
    case 0x800000A:
        return ByPair([](int a, int b) { return (a + b) % 10; },
                      [](int k) { return Number("二码合 %1", k); });
    case 0x800000B:
        return ByPair([](int a, int b) { return b - a; }, [](int k) { return Number("二码差 %1", k); });
    case 0x8000012:
        // Two values share one key: tens for the last digit of the sum, units for the difference.
        // Both stay within 0 to 9, so the label can split them again; the pair 3, 8 gives 15, sum
        // digit 1 and difference 5.
        return ByPair([](int a, int b) { return (a + b) % 10 * 10 + (b - a); },
                      [](int k) { return QString::fromUtf8("合%1 差%2").arg(k / 10).arg(k % 10); });
    case 0x800000E:
        return ByDigits(
            combos, [](const Digits& d) { return d.a * d.b * d.c % 10; },
            [](int k) { return Number("积数尾 %1", k); });
    case 0x800000D:
        // With sorted digits, equal first and last means all three are equal. This has to be
        // tested before the pair case, which a triple also satisfies.
        return ByDigits(
            combos, [](const Digits& d) { return d.a == d.c                 ? 0
                                                 : d.a == d.b || d.b == d.c ? 1
                                                                            : 2; },
            [](int k) {
                return QString::fromUtf8(k == 0 ? "豹子" : k == 1 ? "组三" : "组六");
            });
    case 0x800000F:
        // Uses the straight numbers because the distance depends on the order of the digits: 190
        // gives 8 + 9 = 17, while 019 gives 1 + 8 = 9.
        return ByDigits(
            Straights(), [](const Digits& d) { return std::abs(d.a - d.b) + std::abs(d.b - d.c); },
            [](int k) { return Number("间距和 %1", k); });
    case 0x8000010:
        // The two gaps of a sorted number add up to at most 9, so each fits in one decimal digit
        // of the key; 2-5-9 gives 34.
        return ByDigits(
            combos, [](const Digits& d) { return (d.b - d.a) * 10 + (d.c - d.b); },
            [](int k) { return QString::fromUtf8("间距 %1-%2").arg(k / 10).arg(k % 10); });
    case 0x800000C: {
        std::vector<Part> out;
        // The cells hold counts here instead of numbers. For the sum 3 there are 10 straight
        // numbers, one combination with a pair (003) and one with three different digits (012).
        for (int s = 0; s <= 27; ++s) {
            int single = 0, three = 0, six = 0;
            for (const Digits& d : Straights())
                single += Sum(d) == s;
            for (const Digits& d : combos) {
                // Triples are left out of both combination counts, though they remain in the
                // straight count above.
                if (Sum(d) != s || d.a == d.c)
                    continue;
                if (d.a == d.b || d.b == d.c)
                    ++three;
                else
                    ++six;
            }
            out.push_back(
                {Number("和值 %1", s),
                 {Number("单选 %1 注", single), Number("组三 %1 注", three), Number("组六 %1 注", six)}});
        }
        return out;
    }
    case 0x8000011:
        return ByDigits(
            combos, [](const Digits& d) { return Sum(d) % 10 * 10 + Span(d); },
            [](int k) { return QString::fromUtf8("合%1 跨%2").arg(k / 10).arg(k % 10); });
    default:
        return {};
    }
}

// One row per part: the label on the left, its numbers in lines of equal cells.
QImage Table(const std::vector<Part>& parts) {
    const int labelWidth = 110, width = 900, lineHeight = 20, pad = 4;
    // One cell width serves the whole table so that columns line up across rows. Two-character
    // items keep the minimum of 34, three-character ones need 3 * 9 + 12 = 39.
    int cell = 34;
    for (const Part& p : parts)
        for (const QString& item : p.items)
            cell = std::max(cell, int(item.size()) * 9 + 12);
    // At least one per line, since the value is a divisor below. With 39-pixel cells the free 782
    // pixels hold 20.
    const int perLine = std::max(1, (width - labelWidth - 2 * pad) / cell);
    // Starts at 1 to leave a pixel for the bottom border. The sum must use the same row formula as
    // the drawing loop, or rows would run past the image or leave a gap.
    int height = 1;
    for (const Part& p : parts)
        height += (std::max<int>(1, (int(p.items.size()) + perLine - 1) / perLine)) * lineHeight + 2 * pad;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(13);
    painter.setFont(font);
    int y = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        // Rounds up: 21 items at 20 per line take (21 + 19) / 20 = 2 lines. A row without items
        // still gets one line for its label.
        const int lines = std::max<int>(1, (int(p.items.size()) + perLine - 1) / perLine);
        const int rowHeight = lines * lineHeight + 2 * pad;
        painter.fillRect(0, y, labelWidth, rowHeight, QColor(221, 233, 252));
        painter.fillRect(labelWidth, y, width - labelWidth, rowHeight,
                         i % 2 ? QColor(246, 249, 253) : Qt::white);
        painter.setPen(QColor(28, 65, 146));
        painter.drawText(QRect(6, y, labelWidth - 12, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, p.label);
        painter.setPen(QColor(40, 40, 40));
        for (int k = 0; k < int(p.items.size()); ++k)
            painter.drawText(QRect(labelWidth + pad + (k % perLine) * cell,
                                   y + pad + (k / perLine) * lineHeight, cell, lineHeight),
                             Qt::AlignCenter, p.items[k]);
        painter.setPen(QColor(150, 170, 200));
        painter.drawLine(0, y + rowHeight, width, y + rowHeight);
        y += rowHeight;
    }
    // The frame and the column line come after the rows, whose fills would otherwise cover them.
    // The size is one less because a one-pixel outline reaches a pixel beyond the given width and
    // height.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.drawLine(labelWidth, 0, labelWidth, height);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <image folder>\n", argv[0]);
        return 2;
    }
    // Has to be set before the application object is created, as Qt picks its platform plugin
    // then; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    // A chart that fails does not stop the others; it only turns the exit code into 1. Wrong usage
    // returns 2.
    int failures = 0;
    for (const trifixed::FixedChart& chart : trifixed::kCharts) {
        const std::vector<Part> parts = PartsOf(chart.id);
        const QString path = folder + QString::fromStdString(trifixed::FileName(chart.id));
        // The empty check comes first, so nothing is drawn or saved for an id that PartsOf does
        // not know.
        if (parts.empty() || !Table(parts).save(path, "PNG")) {
            std::fprintf(stderr, "cannot draw %s\n", path.toLocal8Bit().constData());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
