#pragma once
#include "conditions/three/tests/TriTestSupport.h"
#include <array>
#include <cstring>

// Support of the by-position, distance and sum tests: a history whose three-state answers
// follow a rule of their arguments, and items with raw data.
namespace tritest {

// Three-state answer of StateDrawData: a rule of the digit, the kind and the draw index, so a
// test can tell whether the condition asked with the right arguments. -1 = undetermined.
inline int StateRule(int digit, unsigned kind, int drawIndex) {
    int r = (digit + int(kind) + drawIndex) % 4;
    return r == 3 ? -1 : r;
}

class StateDrawData : public condfake::FakeDrawData {
public:
    int GetAttributeSkip(unsigned code, unsigned param, int drawIndex, const uint8_t* numbers) override {
        unsigned kind = code & 0x7FFFFFFFu;
        int position = int(param - 0xFFFF0001u);
        if (position < 0 || position > 2)
            return -1;
        if (code & 0x80000000u)
            return numbers ? StateRule(numbers[position], kind, drawIndex) : -1;
        IDrawRecord* draw = GetDraw(drawIndex, 0);
        return draw ? StateRule(draw->GetNumbers()[position], kind, drawIndex) : -1;
    }
};

// A fixture whose tests read the history `data` through the shared host.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override { Host().draws.target = &data; }
    void TearDown() override { Host().draws.target = &Host().simple; }
    StateDrawData data;
};

inline std::array<int, 3> DigitsOf(int n) {
    return {n / 100, n / 10 % 10, n % 10};
}

// Puts one item into a condition's record as a dialog or a file would leave it: data as given,
// the extra parsed by the condition itself. Null when the condition refuses the data.
inline SubCondition* AddItem(CBaseCondition* cond, int id, BYTE flags, const void* data, size_t size) {
    int keep = (flags & COND_KEEP) ? 1 : 0;
    SubCondition* item = cond->AddSubCondition(id, &keep);
    item->flags = flags;
    item->data = static_cast<BYTE*>(ZovAlloc(size));
    std::memcpy(item->data, data, size);
    item->dataLength = DWORD(size);
    return cond->ParseSub(item) ? item : nullptr;
}
inline SubCondition* AddTextItem(CBaseCondition* cond, int id, BYTE flags, const char* text) {
    return AddItem(cond, id, flags, text, std::strlen(text) + 1);
}
inline SubCondition* AddMapItem(CBaseCondition* cond, int id, BYTE flags, std::vector<BYTE> map) {
    return AddItem(cond, id, flags, map.data(), map.size());
}

} // namespace tritest
