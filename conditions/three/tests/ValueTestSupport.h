#pragma once
#include "conditions/three/tests/TriTestSupport.h"
#include "platform/Dialog.h"
#include "toolkit/controls/Skin.h"
#include <array>
#include <cstdlib>
#include <cstring>
#include <set>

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

// The item ids of the condition's catalogue entry.
inline std::set<int> CatalogueIds(ICondition* cond) {
    std::set<int> ids;
    ConditionDescriptor* entry = cond->GetDescriptor();
    for (int g = 0; entry && g < entry->groupCount; ++g)
        for (int i = 0; i < entry->groups[g].itemCount; ++i)
            ids.insert(entry->groups[g].items[i].id);
    return ids;
}

// Every ticket 000-999 passes exactly when rule(ticket) holds; the first few others are named.
template <class Rule> void ExpectTickets(const std::vector<bool>& passed, Rule rule) {
    int mismatches = 0;
    for (int n = 0; n < 1000; ++n)
        if (passed[size_t(n)] != rule(n) && ++mismatches <= 3)
            ADD_FAILURE() << "ticket " << n << (passed[size_t(n)] ? " passed" : " failed");
    EXPECT_EQ(mismatches, 0);
}

// A shown top-level window for the pages of a test, with the skin pictures of the suite folder.
struct PageParent {
    PageParent() {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        dialog.CreateIndirect(&tpl);
        dialog.ShowWindow(SW_SHOW);
    }
    ~PageParent() { dialog.DestroyWindow(); }
    DialogTemplate tpl{9100, "page", 0, 0, 330, 220, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
    CDialog dialog;
};

} // namespace tritest
