/*
 * Gives the tests one shared host with real services, and the means to create a condition, feed it
 * a ticket and check it against brute-force arithmetic. Make initialises a condition on Host(),
 * Load puts the same ticket into both analysers, and AddTyped or AddMap fills the record as a
 * dialog would. Because the host is a single static object, draws, tickets and family set by one
 * test stay for the next unless they are put back. Pad swaps the module's input helper for a
 * double as long as it lives.
 */
#pragma once
// One host for every test of the program (the module binds the first host for its life), with
// the real analyser, public functions and filter engine, and a double-colour-ball history double.
#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/filter/FilterModule.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/ball1/BallSiftApp.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/Messages.h"
#include "platform/Wnd.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/RealDraws.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/ServiceFakes.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace ball2test {

using Ticket = std::array<int, 6>;

class BallHistory : public doubles::DrawDataDouble {
public:
    // Six numbers from 1 to 33. The analysers in BallHost are bound to the same figures, so a
    // change here has to be made there too.
    BallHistory() {
        m_numberCount = 6;
        m_min = 1;
        m_max = 33;
        m_family = int(FAMILY_BALL);
        m_lotteryId = LOTTERY_SSQ;
        m_withInfo = false;
    }
    // Replaces the whole history; an empty list leaves no draws at all.
    void Set(const std::vector<Ticket>& draws) {
        m_records.clear();
        for (const Ticket& d : draws) {
            // Records have 16 places, so the ten behind the six balls stay zero.
            std::array<uint8_t, 16> n{};
            for (size_t i = 0; i < 6; ++i)
                n[i] = uint8_t(d[i]);
            AddNumbers(n);
        }
    }
};

class BallHost : public IZovMain {
public:
    BallHost() {
        catalogue.Append(zovcfg::BallEntries(6));
        for (int i = 0; i < catalogue.Count(); ++i)
            config.m_entries.push_back(catalogue.At(i));
        // Both analysers get the same shape, since Load feeds them the same ticket.
        for (CParse* p : {&parseMain, &parseAlt})
            p->Bind(FAMILY_BALL, 6, 1, 33, 0);
        // Runs last because it receives the host itself: by now the analysers are bound and the
        // config is filled, so a service asked for through GetInterface is ready.
        pubFunc->Initialize(this);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &config;
        case HOST_SVC_DRAWDATA:
            return &draws;
        case HOST_SVC_PARSE_MAIN:
            return &parseMain;
        case HOST_SVC_PARSE_ALT:
            return &parseAlt;
        case HOST_SVC_PUBFUNC:
            return pubFunc;
        case HOST_SVC_INPUT:
            return &input;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        // The filter engine is asked only when the module answers 0. The || also reduces either
        // answer to 0 or 1.
        return DllCreateInstance(key, out) || FilterCreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        return DllReleaseInstance(object, nullptr, nullptr, nullptr) || FilterReleaseInstance(object);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    zovcfg::Catalogue catalogue;
    condfake::FakeConfig config;
    BallHistory draws;
    CParse parseMain, parseAlt;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
    condfake::FakeInput input;
};

inline BallHost& Host() {
    // Created on the first call and then shared by each later one.
    static BallHost host;
    return host;
}

template <class T> std::unique_ptr<T> Make() {
    auto c = std::make_unique<T>();
    // EXPECT does not stop the helper, so a failed Initialize is reported and the object is still
    // returned.
    EXPECT_EQ(c->Initialize(&Host(), T::FCID), 1);
    return c;
}

inline void Load(const Ticket& t) {
    BYTE n[16] = {};
    for (size_t i = 0; i < 6; ++i)
        n[i] = BYTE(t[i]);
    Host().parseMain.SetNumber(n);
    Host().parseAlt.SetNumber(n);
}

// Adds or replaces item id with typed text, parsed as the dialog's OK does: ParseSub's answer.
inline int AddTyped(CBaseCondition* c, int id, const char* text, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    // The terminator is stored and counted as well: "0-3" gives a dataLength of 4.
    size_t n = std::strlen(text) + 1;
    item->data = static_cast<BYTE*>(ZovAlloc(n));
    std::memcpy(item->data, text, n);
    item->dataLength = DWORD(n);
    return c->ParseSub(item);
}
// Stores the bytes as they are, without ParseSub: {0, 1} becomes two bytes, the first choice off
// and the second on.
inline void AddMap(CBaseCondition* c, int id, std::vector<BYTE> map, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->data = static_cast<BYTE*>(ZovAlloc(map.size()));
    std::memcpy(item->data, map.data(), map.size());
    item->dataLength = DWORD(map.size());
}

// Every red combination of six of 33, ascending.
inline void ForEachCombination(const std::function<void(const Ticket&)>& visit) {
    Ticket t{};
    // Place i stops at 28 + i, which leaves room for the larger balls after it; that makes
    // 1,107,568 tickets.
    for (t[0] = 1; t[0] <= 28; ++t[0])
        for (t[1] = t[0] + 1; t[1] <= 29; ++t[1])
            for (t[2] = t[1] + 1; t[2] <= 30; ++t[2])
                for (t[3] = t[2] + 1; t[3] <= 31; ++t[3])
                    for (t[4] = t[3] + 1; t[4] <= 32; ++t[4])
                        for (t[5] = t[4] + 1; t[5] <= 33; ++t[5])
                            visit(t);
}

// The published red balls, oldest first; empty when the history is not at hand.
inline std::vector<Ticket> PublishedSsq() {
    return realdata::MainNumbers<int, 6>(realdata::Path("ssq.csv"));
}

// Plain computations from the definitions.
inline int PlainAc(const Ticket& t) {
    // Distinct differences between pairs, less 5. The ticket 1 to 6 has the differences 1 to 5 and
    // so gives 0; 15 different ones give the maximum of 10.
    bool seen[40] = {};
    int distinct = 0;
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = i + 1; j < 6; ++j) {
            int d = std::abs(t[i] - t[j]);
            if (!seen[d])
                seen[d] = true, ++distinct;
        }
    return distinct - 5;
}
// The largest distance from a number of 1 to 33 to its nearest ball. For 1 to 6 that number is 33,
// at 27.
inline int PlainSd(const Ticket& t) {
    int sd = 0;
    for (int v = 1; v <= 33; ++v) {
        int best = 99;
        for (int b : t)
            best = std::min(best, std::abs(v - b));
        sd = std::max(sd, best);
    }
    return sd;
}
// Not symmetric: 1 2 3 4 5 33 after 1 to 6 gives 27, while 1 to 6 after 1 2 3 4 5 33 gives 1, from
// ball 6.
inline int PlainPd(const Ticket& t, const Ticket& previous) {
    int pd = 0;
    for (int b : t) {
        int best = 99;
        for (int c : previous)
            best = std::min(best, std::abs(b - c));
        pd = std::max(pd, best);
    }
    return pd;
}
inline int PlainSpan(const Ticket& t) {
    return *std::max_element(t.begin(), t.end()) - *std::min_element(t.begin(), t.end());
}
// Goes by place, not by size, so it is the smallest plus the largest only for an ascending ticket.
inline int PlainFirstLast(const Ticket& t) {
    return t[0] + t[5];
}

// The pad double in the module while alive.
struct Pad {
    Pad() {
        // The module binds its first host for good: bind it before the double goes in.
        BallApp().BindHost(&Host());
        // Read after the bind, so that the destructor puts back what binding left there.
        saved = BallApp().m_input;
        pad.m_showOpens = true;
        BallApp().m_input = &pad;
    }
    ~Pad() { BallApp().m_input = saved; }
    // Needs at least one earlier Ask that opened the pad, as back() on an empty list is undefined.
    const doubles::InputDouble::Opened& Last() const { return pad.m_opened.back(); }
    // The pad was asked on the edit; it is shut again for the next request.
    void Ask(CWnd* owner, int edit) {
        pad.m_open = FALSE;
        pad.m_keys.clear();
        // SendMessage returns after the handler has run, so Last() can be read at once.
        owner->SendMessage(WM_INPUTHELPER, WPARAM(edit), 0);
    }
    doubles::InputDouble pad;
    IInput* saved = nullptr;
};

// A list cell's text and a window's caption.
inline std::string Cell(CListFltWnd& list, int row, int column) {
    return std::string(static_cast<const char*>(list.GetListCtrl()->GetItemText(row, column)));
}
inline std::string Caption(CWnd* w) {
    CString text;
    w->GetWindowText(text);
    return std::string(static_cast<const char*>(text));
}

} // namespace ball2test
