/*
 * Runs a condition over a fixed list of tickets against a fixed draw history, so that results are
 * the same in every run. TheHost and Tickets are built on first use and then shared by all callers
 * in the process. Filter puts each ticket into the host's parser and asks the condition for its
 * verdict, so the condition has to be one that works on TheHost().
 */
#pragma once
// What the ball-condition benchmarks share: a host over a fixed 200-draw double-colour-ball history
// with the real analyser and public functions, the first 100,000 red combinations, and the run of
// a prepared condition over them.
#include "components/analysis/Parse.h"
#include "components/services/pubfunc/PubFunc.h"
#include "interfaces/ICondition.h"
#include "interfaces/IZovMain.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <array>
#include <cstring>
#include <set>
#include <vector>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace ballbench {

using Ticket = std::array<BYTE, 6>;

struct Host : IZovMain {
    Host() {
        draws.m_numberCount = 6, draws.m_min = 1, draws.m_max = 33;
        draws.m_family = int(FAMILY_BALL), draws.m_lotteryId = LOTTERY_SSQ, draws.m_withInfo = false;
        // A fixed history: draw i holds 1 + (i * 7 + 5k) % 33 for k = 0..5, sorted.
        for (int i = 0; i < 200; ++i) {
            std::set<int> balls;
            // 5 and 33 have no common factor, so the first six steps already differ and the loop
            // ends after k = 5. For i = 2 it yields 15, 20, 25, 30, 2, 7, which the set keeps as
            // 2, 7, 15, 20, 25, 30.
            for (int k = 0; balls.size() < 6; ++k)
                balls.insert(1 + (i * 7 + 5 * k) % 33);
            std::array<uint8_t, 16> n{};
            int j = 0;
            for (int b : balls)
                n[size_t(j++)] = uint8_t(b);
            draws.AddNumbers(n);
        }
        parse.Bind(FAMILY_BALL, 6, 1, 33, 0);
        // Comes last, because the host passed in should already offer filled draws and a bound
        // parser.
        pubFunc->Initialize(this);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &config;
        case HOST_SVC_DRAWDATA:
            return &draws;
        // Both parser services return the same object, so a ticket set by Filter is seen through
        // either.
        case HOST_SVC_PARSE_MAIN:
        case HOST_SVC_PARSE_ALT:
            return &parse;
        case HOST_SVC_PUBFUNC:
            return pubFunc;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey* key, void** out) override { return DllCreateInstance(key, out); }
    int ReleaseInstance(void** object) override {
        return DllReleaseInstance(object, nullptr, nullptr, nullptr);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    condfake::FakeConfig config;
    doubles::DrawDataDouble draws;
    CParse parse;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
};

inline Host& TheHost() {
    static Host host;
    return host;
}

inline const std::vector<Ticket>& Tickets() {
    static std::vector<Ticket> all = [] {
        std::vector<Ticket> t;
        Ticket c{};
        // Each upper limit leaves room for the larger balls still to come, hence 28 for the first
        // of six up to 33. The size test is repeated in every loop so that all of them stop at
        // 100,000. There are 201,376 combinations starting with 1, so every ticket in the list
        // starts with 1.
        for (c[0] = 1; c[0] <= 28 && t.size() < 100000; ++c[0])
            for (c[1] = BYTE(c[0] + 1); c[1] <= 29 && t.size() < 100000; ++c[1])
                for (c[2] = BYTE(c[1] + 1); c[2] <= 30 && t.size() < 100000; ++c[2])
                    for (c[3] = BYTE(c[2] + 1); c[3] <= 31 && t.size() < 100000; ++c[3])
                        for (c[4] = BYTE(c[3] + 1); c[4] <= 32 && t.size() < 100000; ++c[4])
                            for (c[5] = BYTE(c[4] + 1); c[5] <= 33 && t.size() < 100000; ++c[5])
                                t.push_back(c);
        return t;
    }();
    return all;
}

// out needs room for one int per ticket, in the order of Tickets(). Only a result of exactly 1
// counts as kept; any other value is written as 0.
inline void Filter(ICondition* c, int* out) {
    BYTE n[16] = {};
    for (const Ticket& t : Tickets()) {
        std::memcpy(n, t.data(), 6);
        // The number has to be set before TestTicket, which is given no ticket of its own.
        TheHost().parse.SetNumber(n);
        *out++ = c->TestTicket() == 1;
    }
}

} // namespace ballbench
