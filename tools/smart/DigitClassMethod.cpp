/*
 * Asks the data manager which of three classes each digit falls in for the draw after drawIndex,
 * and turns the answers into 30 flags and a 1000-entry table of selected three-digit numbers. The
 * derived class supplies the mode and the tick boxes through Single, Counts and Positions. Without
 * a data manager both outputs stay all zero.
 */
#include "tools/smart/DigitClassMethod.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovGridCtrl.h"
#include "tools/smart/TriSmartApp.h"
#include <cstring>

namespace {
constexpr unsigned kNumbersGiven = 0x80000000u, kClassCounts = 0xFFFF0100u, kPositionClasses = 0xFFFF0200u;
constexpr int kHotPeriodsId = 4001;
} // namespace

void CDigitClassMethod::Analyze(std::vector<unsigned>& result, int drawIndex) {
    result.assign(30, 0);
    IDrawData* data = SmartApp().drawData;
    if (!data)
        return;
    for (int d = 0; d < 10; ++d) {
        const int c = data->GetAttributeSkip(m_classCode, unsigned(d), drawIndex + 1, nullptr);
        // Digit 7 in class 2 sets slot 27; a class outside 0 to 2 leaves the digit unmarked.
        if (c >= 0 && c <= 2)
            result[size_t(10 * c + d)] = 1;
    }
}

void CDigitClassMethod::SelectNumbers(BYTE* table, int drawIndex) {
    std::memset(table, 0, 1000);
    IDrawData* data = SmartApp().drawData;
    if (!data)
        return;
    const bool single = Single() == 1;
    const int32_t* boxes = single ? Positions() : Counts();
    const int perClass = single ? 3 : 4;
    const unsigned param = single ? kPositionClasses : kClassCounts;
    for (int n = 0; n < 1000; ++n) {
        const uint8_t digits[3] = {uint8_t(n / 100), uint8_t(n / 10 % 10), uint8_t(n % 10)};
        const int k = data->GetAttributeSkip(kNumbersGiven + m_classCode, param, drawIndex + 1, digits);
        if (k < 0 || k > 999)
            continue;
        // Counts: class 0, 1, 2 with k's hundreds, tens, units digits. Positions: hundreds,
        // tens, units of class k's digits.
        const int parts[3] = {k / 100, k / 10 % 10, k % 10};
        bool all = true;
        // The bound is tested first because a part of 3 in position mode would index past its own
        // row. In count mode k = 120 needs boxes 1, 6 and 8 ticked.
        for (int i = 0; i < 3 && all; ++i)
            all = parts[i] < perClass && boxes[perClass * i + parts[i]] != 0;
        if (all)
            table[n] = 1;
    }
}

void CDigitClassMethod::FillStatGrid(IZovGridCtrl* grid, int) {
    if (!grid)
        return;
    grid->Reset(0, 0);
    grid->Redraw();
}

int CHotColdMethod::GetMinDraws() {
    IConfig* config = SmartApp().config;
    return config ? config->GetValue(kHotPeriodsId, nullptr, 0) : 0;
}
