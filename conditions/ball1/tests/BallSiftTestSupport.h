/*
 * Gives the ball tests short calls for asking a condition for values, texts and stored items and
 * for sending it through a saved block. The value helpers first load a ticket into the shared host
 * and then ask for period -1, the current ticket. Buffers handed out by a condition are copied
 * into standard containers and released here, so tests compare plain values.
 */
#pragma once
// The ball test host (real analyser, public functions, catalogue and filter engine over a
// double-colour-ball history double) and helpers shared with the BallSift2 tests.
#include "conditions/ball2/tests/Ball2TestSupport.h"
#include "conditions/three/tests/DialogSupport.h"
#include "testing/Screenshot.h"
#include "toolkit/tests/condition/TestFile.h"

namespace balltest {

using ball2test::AddMap;
using ball2test::AddTyped;
using ball2test::ForEachCombination;
using ball2test::Host;
using ball2test::Load;
using ball2test::Make;
using ball2test::PublishedSsq;
using ball2test::Ticket;

// The host is shared between tests, so the draw history is emptied on both sides of each one.
struct Fixture : ::testing::Test {
    void SetUp() override { Host().draws.Set({}); }
    void TearDown() override { Host().draws.Set({}); }
};

inline int Value(ICondition* c, int id, const Ticket& t) {
    Load(t);
    return c->GetValue(ConditionItemCode(id), -1);
}
inline std::string Text(ICondition* c, int id, const Ticket& t) {
    Load(t);
    return c->GetValueText(ConditionItemCode(id), -1, 0);
}
// "name/short/key=value" per row.
inline std::vector<std::string> TableRows(ICondition* c, int id) {
    ValueItem* table = nullptr;
    const int n = c->GetValueTable(ConditionItemCode(id), &table);
    std::vector<std::string> rows;
    // strnlen with 3 reads short name and key as fields that may fill all three bytes without a
    // terminator.
    for (int i = 0; i < n; ++i)
        rows.push_back(std::string(table[i].name) + "/" +
                       std::string(table[i].shortName, strnlen(table[i].shortName, 3)) + "/" +
                       std::string(table[i].key, strnlen(table[i].key, 3)) + "=" +
                       std::to_string(table[i].value));
    // The table goes back through the condition that supplied it, once its rows have been copied.
    if (table)
        c->FreeValueTable(&table);
    return rows;
}
// "ok" or the parser's message.
inline std::string Parsed(CBaseCondition* c, int id, const char* text) {
    BYTE* extra = nullptr;
    CString error;
    // Only a negative result is an error; a length of 0 still reads as "ok".
    const int n = c->ParseSubText(ConditionItemCode(id), text, &extra, &error);
    if (extra)
        ZovFree(extra);
    return n < 0 ? std::string(error.GetString()) : "ok";
}
// The u32 values of a list extra.
inline std::vector<int> ListValues(const SubCondition* item) {
    std::vector<int> values;
    if (!item || item->extraLength < 4)
        return values;
    uint32_t n = 0;
    std::memcpy(&n, item->extra, 4);
    // Stops at the count or at the end of the data, whichever comes first: a count of 5 in 12
    // bytes gives 2 values.
    for (uint32_t i = 0; i < n && 4 + 4 * (i + 1) <= item->extraLength; ++i) {
        uint32_t v = 0;
        std::memcpy(&v, item->extra + 4 + 4 * i, 4);
        values.push_back(int(v));
    }
    return values;
}
// Returns a pointer into the condition's own record, not a copy, or null when no item has the id.
inline const SubCondition* Item(ICondition* c, int id) {
    ConditionRecord* r = c->GetHeader();
    for (int i = 0; r->items && i < r->header.subCount; ++i)
        if (r->items[i].id == id)
            return &r->items[i];
    return nullptr;
}
inline std::vector<BYTE> Saved(ICondition* c) {
    TestFile file;
    EXPECT_EQ(c->Save(file.handle()), 1);
    return file.bytes();
}
// A new condition of the class loaded from the block c saves.
template <class T> std::unique_ptr<T> Reloaded(ICondition* c) {
    TestFile file;
    EXPECT_EQ(c->Save(file.handle()), 1);
    auto copy = Make<T>();
    // Saving and loading share one handle, so its position has to be set between the two.
    BlockSeek(file.handle(), 6);
    EXPECT_EQ(copy->Load(file.handle(), 3), 1);
    return copy;
}
// Empties the array first, so one array can serve several calls, and returns it for use directly
// as an argument.
inline CUIntArray* Values(CUIntArray* out, std::initializer_list<int> values) {
    out->RemoveAll();
    for (int v : values)
        out->Add(UINT(v));
    return out;
}

} // namespace balltest
