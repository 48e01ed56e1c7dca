#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Number handling of the forecast-number bar and its ball chooser, apart from the windows.
namespace vezad {

enum : uint32_t {
    FAMILY_DIGITS = 0x1000000,
    FAMILY_BALLS = 0x2000000,
    FAMILY_CARDS = 0x4000000,
    FAMILY_SPACED = 0x8000000, // two-digit numbers typed with blanks
};
inline constexpr uint32_t kFamilyMask = 0xF000000;

// Cells per row, cell width and the characters the new-number edit takes ("" = no typing).
struct ForecastLayout {
    int cellsPerRow;
    int cellWidth;
    const char* typed;
};
ForecastLayout LayoutOf(uint32_t family, int count);
// Characters the new-number edit accepts.
int EditLimit(uint32_t family, int count);

// The combo box items for a two- or three-digit forecast: the text and its other orderings.
std::vector<std::string> DigitVariants(const std::string& text);

// "A23456789TJQK": 1..13, 0 for anything else.
int CardValue(char c);
char CardChar(int value);

// A forecast-strip cell: the text of a value ("" for -1, an empty cell) and the value of a text.
std::string StripText(uint32_t family, int value);
int StripValue(uint32_t family, const std::string& text);
// The values a strip cell's right-click menu offers: command id 2000 + value and its text.
struct StripChoice {
    unsigned id;
    std::string text;
};
inline constexpr unsigned kStripCommandFirst = 2000, kStripCommandLast = 2100;
std::vector<StripChoice> StripChoices(uint32_t family, int minNumber, int maxNumber);
// The numbers a list cell's text puts into the strip; empty when the text does not fit.
std::vector<uint8_t> StripNumbersOf(uint32_t family, int count, const std::string& text);

// What the new-number edit holds, as numbers to add, or a message to show.
struct ParsedNumbers {
    std::vector<uint8_t> numbers;
    std::string error; // empty on success
};
ParsedNumbers ParseNewNumber(uint32_t family, int count, int maxNumber, const std::string& text);

// The checked numbers of the ball chooser and its button rules.
class ChooserState {
public:
    ChooserState(int count, int maxNumber) : m_count(count), m_max(maxNumber) {}
    // Presets from the 64-byte selection array (first byte 255: none).
    void Preset(const uint8_t* selection);
    // A click on a number; returns whether it is checked afterwards.
    bool Click(int number);
    void Clear();
    bool IsChecked(int number) const;
    int Checked() const;
    bool OkEnabled() const { return m_count == 1 ? Checked() >= 1 : Checked() == m_count; }
    bool ClearEnabled() const { return Checked() > 0; }
    // The message that keeps the dialog open on OK, or "" when it may close.
    std::string OkError() const;
    // The checked numbers ascending, then zeros.
    void Collect(uint8_t selection[64]) const;
    int Count() const { return m_count; }
    int MaxNumber() const { return m_max; }

private:
    int m_count, m_max;
    bool m_checked[51] = {};
};

} // namespace vezad
