#pragma once
#include "components/analysis/Parse.h"
#include "components/filter/tests/FilterTestSupport.h"
#include "interfaces/ICodeData.h"
#include "interfaces/Lottery.h"
#include <vector>

// A reduction as the filter window runs it: the whole set of three- or five-digit tickets,
// real analysers on services 50 and 51, a fixed set of digit conditions, a recycle set.
struct ReduceBench {
    // One digit condition: position (1-based) and the digits it keeps.
    struct Rule {
        int position;
        std::vector<unsigned> digits;
    };

    ReduceBench(int digits, const std::vector<Rule>& rules, const char* tolerance) : digits(digits) {
        host.m_drawData.m_numberCount = digits;
        main.Bind(FAMILY_DIGIT, digits, 0, 9, 0);
        alt.Bind(FAMILY_DIGIT, digits, 0, 9, 1);
        host.m_main = &main;
        host.m_alt = &alt;
        filter = MakeFilter(host, FILTER_MODE_FIXED);
        for (const Rule& r : rules)
            AddDigit(filter, 0, r.position, r.digits);
        if (*tolerance) {
            filter->SetInterGroupTolerance(tolerance, 1, nullptr);
            filter->SetInterGroupToleranceOn(1);
        }
        tickets = MakeSet();
        recycle = MakeSet();
    }
    ~ReduceBench() {
        for (ICodeData* set : {tickets, recycle}) {
            void* object = set;
            host.ReleaseInstance(&object);
        }
        ReleaseFilter(host, filter);
    }
    ReduceBench(const ReduceBench&) = delete;
    ReduceBench& operator=(const ReduceBench&) = delete;

    ICodeData* MakeSet() {
        void* object = nullptr;
        ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
        host.CreateInstance(&key, &object);
        auto* set = static_cast<ICodeData*>(object);
        set->Initialize(&host);
        set->Create(0, 0, 0, nullptr);
        return set;
    }
    // Every possible ticket.
    int Fill() { return tickets->MakeAll(0); }

    // Validate and prepare; then per ticket: the analysers, the test, the mark.
    bool Prepare(char* error) { return filter->Validate(error) && filter->PrepareFilter(); }
    // The window's call, with both analysers: one block of every ticket.
    int TestAll(int* passed = nullptr) {
        return filter->TestRecords(tickets, 0, tickets->GetCount(), nullptr, &main, &alt, passed);
    }
    // The rejects move into the recycle set, which then holds only this run's.
    int Finish() {
        filter->EndFilter();
        return tickets->RemoveMarked(recycle);
    }

    int digits;
    FilterHost host;
    CParse main, alt;
    IZovFilter* filter = nullptr;
    ICodeData* tickets = nullptr;
    ICodeData* recycle = nullptr;
};
