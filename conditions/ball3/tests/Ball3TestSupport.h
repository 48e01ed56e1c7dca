#pragma once
#include "conditions/ball2/tests/Ball2TestSupport.h"

namespace ball3test {

// A list row of id 1 holding a fixed record, as the list window stores it.
template <class Record> void AddRule(CBaseCondition* c, const Record& r) {
    const int keep = 1;
    SubCondition* item = c->AddSubCondition(200, &keep);
    item->id = 1;
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof r));
    std::memcpy(item->data, &r, sizeof r);
    item->dataLength = sizeof r;
}

} // namespace ball3test
