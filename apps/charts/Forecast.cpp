/*
 * Turns forecast numbers into text and back for four number families, without touching a window.
 * The family bits pick the rules throughout: how wide a cell is, which characters may be typed,
 * how a record is spelled and how typed text is checked. The bar uses the parsing functions before
 * it stores or shows a number. ChooserState keeps the checks of the ball chooser in the order
 * Preset, Click, OkError, Collect, with slot 0 of its 51 flags left unused.
 */
#include "apps/charts/Forecast.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vezad {
namespace {
std::string Format(const char* pattern, int value) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
} // namespace

// Widths are pixels that the bar multiplies by the cells per row to size its list and window. Six
// balls give 4 cells of 6 * 20 = 120; five cards give 10 cells of 5 * 11 + 2 = 57. Fewer than
// three cards or spaced numbers are laid out as three.
ForecastLayout LayoutOf(uint32_t family, int count) {
    switch (family & kFamilyMask) {
    case FAMILY_BALLS:
        if (count == 1)
            return {10, 40, ""};
        if (count == 2)
            return {6, 60, ""};
        return {4, count * 20, ""};
    case FAMILY_CARDS:
        return {10, std::max(count, 3) * 11 + 2, "A23456789TJQK"};
    case FAMILY_SPACED:
        return {8, std::max(count, 3) * 20 + 2, "0123456789"};
    default:
        if (count == 5)
            return {10, 46, "0123456789"};
        if (count == 6)
            return {10, 52, "0123456789"};
        if (count == 7)
            return {8, 60, "0123456789"};
        return {10, 34, "0123456789"};
    }
}

int EditLimit(uint32_t family, int count) {
    // Two digits for each number and one blank between neighbours: six numbers take 3 * 6 - 1 = 17
    // characters. Other families use one character per number.
    return (family & kFamilyMask) == FAMILY_SPACED ? 3 * count - 1 : count;
}

// The given text comes first in each result, so item 0 of the combo box is the record as stored.
// Equal digits are told apart so that no ordering appears twice: "112" gives 112, 121, 211, while
// "123" gives six items. Texts of other lengths come back alone.
std::vector<std::string> DigitVariants(const std::string& t) {
    if (t.size() == 2)
        return t[0] == t[1] ? std::vector<std::string>{t} : std::vector<std::string>{t, {t[1], t[0]}};
    if (t.size() != 3)
        return {t};
    const char a = t[0], b = t[1], c = t[2];
    if (a == b && b == c)
        return {t};
    if (a == b) // aab
        return {t, {a, c, a}, {c, a, a}};
    if (a == c) // aba
        return {t, {a, a, b}, {b, a, a}};
    if (b == c) // abb
        return {t, {b, b, a}, {b, a, b}};
    return {t, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
}

int CardValue(char c) {
    const char* cards = "A23456789TJQK";
    // strchr also finds the terminating zero, so without the test a zero character would count as
    // card 14.
    const char* at = c ? std::strchr(cards, c) : nullptr;
    return at ? int(at - cards) + 1 : 0;
}

char CardChar(int value) {
    return value >= 1 && value <= 13 ? "A23456789TJQK"[value - 1] : '\0';
}

std::string StripText(uint32_t family, int value) {
    if (value < 0)
        return "";
    switch (family & kFamilyMask) {
    case FAMILY_CARDS: {
        const char c = CardChar(value);
        return c ? std::string(1, c) : std::string();
    }
    case FAMILY_SPACED:
        return Format("%02d", value);
    default:
        return Format("%d", value);
    }
}

int StripValue(uint32_t family, const std::string& text) {
    if (text.empty())
        return -1;
    // Only the letters need the table: "T" becomes 10 and "A" becomes 1. The cards 2 to 9 read the
    // same through atoi below.
    if ((family & kFamilyMask) == FAMILY_CARDS && text.size() == 1 && std::strchr("AJKQT", text[0]))
        return CardValue(text[0]);
    return std::atoi(text.c_str());
}

std::vector<StripChoice> StripChoices(uint32_t family, int minNumber, int maxNumber) {
    std::vector<StripChoice> out;
    switch (family & kFamilyMask) {
    case FAMILY_CARDS:
        for (int v = 1; v <= 13; ++v)
            out.push_back({kStripCommandFirst + unsigned(v), StripText(family, v)});
        break;
    case FAMILY_SPACED:
        // Command ids stop at the end of the strip's range.
        for (int v = std::max(minNumber, 0);
             v <= std::min(maxNumber, int(kStripCommandLast - kStripCommandFirst)); ++v)
            out.push_back({kStripCommandFirst + unsigned(v), StripText(family, v)});
        break;
    default:
        for (int v = 0; v <= 9; ++v)
            out.push_back({kStripCommandFirst + unsigned(v), StripText(family, v)});
        break;
    }
    return out;
}

std::vector<uint8_t> StripNumbersOf(uint32_t family, int count, const std::string& text) {
    std::vector<uint8_t> out;
    switch (family & kFamilyMask) {
    case FAMILY_CARDS:
        if (int(text.size()) != count)
            return {};
        for (char c : text) {
            if (!CardValue(c))
                return {};
            out.push_back(uint8_t(CardValue(c)));
        }
        return out;
    case FAMILY_SPACED: {
        // Blanks are dropped before the length test, so "01 05 12" and "010512" both give 1, 5, 12
        // for a count of three.
        std::string packed;
        for (char c : text)
            if (c != ' ')
                packed += c;
        if (int(packed.size()) != 2 * count)
            return {};
        for (int i = 0; i < count; ++i) {
            const char a = packed[size_t(2 * i)], b = packed[size_t(2 * i + 1)];
            if (a < '0' || a > '9' || b < '0' || b > '9')
                return {};
            out.push_back(uint8_t((a - '0') * 10 + (b - '0')));
        }
        return out;
    }
    case FAMILY_BALLS:
        return {};
    default:
        if (int(text.size()) != count)
            return {};
        for (char c : text) {
            if (c < '0' || c > '9')
                return {};
            out.push_back(uint8_t(c - '0'));
        }
        return out;
    }
}

// Either numbers holds exactly count values and error is empty, or error holds the message and the
// caller must not use numbers. The digit and card branches demand an exact length; the spaced
// branch counts the numbers it could build.
ParsedNumbers ParseNewNumber(uint32_t family, int count, int maxNumber, const std::string& text) {
    ParsedNumbers out;
    switch (family & kFamilyMask) {
    case FAMILY_CARDS:
        if (int(text.size()) != count)
            return out.error = Format("必须输入 %d 个号码！", count), out;
        for (char c : text) {
            if (!CardValue(c))
                return out.error = Format("必须输入 %d 个号码！", count), out;
            out.numbers.push_back(uint8_t(CardValue(c)));
        }
        return out;
    case FAMILY_SPACED: {
        std::vector<int> digits;
        for (char c : text)
            if (c >= '0' && c <= '9')
                digits.push_back(c - '0');
        // Digits are paired in the order typed, whatever stood between them. A repeated number is
        // taken once, so "05 05 07" yields two numbers and fails a count of three.
        for (size_t i = 0; i + 1 < digits.size(); i += 2) {
            const int n = digits[i] * 10 + digits[i + 1];
            if (n == 0 || n > maxNumber)
                return out.numbers.clear(), out.error = Format("输入的号码必须在01-%02d之间", maxNumber), out;
            if (std::find(out.numbers.begin(), out.numbers.end(), uint8_t(n)) == out.numbers.end())
                out.numbers.push_back(uint8_t(n));
        }
        if (int(out.numbers.size()) != count)
            out.numbers.clear(), out.error = Format("必须输入 %d 个不同的号码！", count);
        return out;
    }
    default:
        if (int(text.size()) != count ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return out.error = Format("必须输入 %d 个数字的预测号码！", count), out;
        for (char c : text)
            out.numbers.push_back(uint8_t(c - '0'));
        return out;
    }
}

void ChooserState::Preset(const uint8_t* selection) {
    Clear();
    if (!selection || selection[0] == 255)
        return;
    // One-or-more looks at as many bytes as there are numbers; otherwise the first N.
    const int span = std::min(64, m_count == 1 ? m_max : m_count);
    // Zero bytes after the last number are skipped by the lower bound, and the upper bound keeps
    // the index inside the 51 flags.
    for (int i = 0; i < span; ++i)
        if (selection[i] >= 1 && selection[i] <= std::min(m_max, 50))
            m_checked[selection[i]] = true;
}

// A second click takes the check off again, also when N numbers are already checked. With a count
// of one there is no upper limit, because that mode means one or more.
bool ChooserState::Click(int number) {
    if (number < 1 || number > std::min(m_max, 50))
        return false;
    if (m_checked[number])
        return m_checked[number] = false;
    if (m_count >= 2 && Checked() >= m_count)
        return false; // one more than N stays unchecked
    return m_checked[number] = true;
}

void ChooserState::Clear() {
    std::fill(std::begin(m_checked), std::end(m_checked), false);
}

bool ChooserState::IsChecked(int number) const {
    return number >= 1 && number <= 50 && m_checked[number];
}

int ChooserState::Checked() const {
    return int(std::count(std::begin(m_checked), std::end(m_checked), true));
}

std::string ChooserState::OkError() const {
    const int n = Checked();
    if (m_count == 1)
        return n ? "" : "请选择1个或多个号码！";
    if (n < m_count)
        return Format("必须选择 %d 个号码！", m_count);
    if (n > m_count)
        return Format("只能选择 %d 个号码！", m_count);
    return "";
}

void ChooserState::Collect(uint8_t selection[64]) const {
    // The zero fill ends the list for callers that read up to the first zero. At most 50 numbers
    // are written, so a zero remains after them.
    std::memset(selection, 0, 64);
    int k = 0;
    for (int i = 1; i <= 50 && k < 64; ++i)
        if (m_checked[i])
            selection[k++] = uint8_t(i);
}

} // namespace vezad
