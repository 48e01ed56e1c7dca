/*
 * Supplies the window tests with a draw history, a host that serves it and a parent window that
 * records notices. HistoryHost takes ownership of the draws it is given and hands out its own
 * progress double, so a test can set a cancel step beforehand and read the counters afterwards.
 * NoticeParent must exist before the child window under test is created in it.
 */
#pragma once
#include "components/codedata/tests/HostFakes.h"
#include "platform/Dialog.h"
#include "testing/Doubles/ProgressDouble.h"
#include <cstdio>
#include <string>
#include <vector>

// A lottery with a short draw history: a double-colour ball (6 of 33 + 1 of 16) or three digits.
class HistoryDrawData final : public doubles::DrawDataDouble {
public:
    // Returns a new object that the caller owns until a HistoryHost takes it. Describe has to come
    // last, since it copies the plain fields from the group description filled in above it.
    static HistoryDrawData* Balls() {
        auto* d = new HistoryDrawData;
        d->m_info.id = LOTTERY_SSQ;
        d->m_info.groupCount = 2;
        d->m_info.groups[0] = {};
        d->m_info.groups[0].count = 6;
        d->m_info.groups[0].lowest = 1;
        d->m_info.groups[0].highest = 33;
        d->m_info.groups[1].count = 1;
        d->m_info.groups[1].lowest = 1;
        d->m_info.groups[1].highest = 16;
        d->m_info.issueDigits = 7;
        d->Describe();
        return d;
    }
    static HistoryDrawData* ThreeDigits() {
        auto* d = new HistoryDrawData;
        d->m_info.groupCount = 1;
        d->m_info.groups[0].count = 3;
        d->m_info.groups[0].lowest = 0;
        d->m_info.groups[0].highest = 9;
        d->m_info.issueDigits = 7;
        d->Describe();
        return d;
    }
    void AddDraw(int issue, std::vector<uint8_t> numbers) {
        doubles::DrawDouble d;
        // Slots past the given numbers stay 0xFF, which tells an unused place from a drawn 0.
        d.m_numbers.fill(0xFF);
        std::copy(numbers.begin(), numbers.end(), d.m_numbers.begin());
        d.m_issue = issue;
        d.m_time = 2115;
        d.m_date = 20240101;
        const bool balls = IsBalls();
        for (size_t i = 0; i < numbers.size(); ++i) {
            char part[8];
            std::snprintf(part, sizeof part, balls ? "%02d" : "%d", numbers[i]);
            // No separator goes before the first number. At the index equal to the main count a
            // "+" starts the extras, so balls read "01 02 03 04 05 06+07" while three digits read
            // "123".
            if (i)
                d.m_text += i == size_t(m_info.groups[0].count) ? "+" : (balls ? " " : "");
            d.m_text += part;
        }
        m_records.push_back(d);
    }
    // Told from the range alone: a highest number of 9 or less counts as digits.
    bool IsBalls() const { return m_info.groups[0].highest > 9; }

private:
    // The plain values follow the description.
    void Describe() {
        m_lotteryId = m_info.id;
        m_family = IsBalls() ? FAMILY_BALL : FAMILY_DIGIT;
        m_numberCount = m_info.groups[0].count;
        m_min = m_info.groups[0].lowest;
        m_max = m_info.groups[0].highest;
        // The digit count of the issue sits above the low 16 bits, so 7 becomes 0x70000.
        m_issueFormat = unsigned(m_info.issueDigits) << 16;
    }
};

// A host serving that history and the CodeFormat records.
class HistoryHost final : public doubles::HostDouble {
public:
    explicit HistoryHost(HistoryDrawData* draws) : draws_(draws) {
        Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(draws_));
        Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    }
    // Owns the draws, so one history must not be given to two hosts.
    ~HistoryHost() { delete draws_; }
    HistoryDrawData& Draws() { return *draws_; }
    // The progress dialog this host makes, and how often it was given back.
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        if (*key != ProgressComponentKey())
            return 0;
        *out = static_cast<IProgress*>(&progress);
        return 1;
    }
    // Accepts just the pointer CreateInstance gave out. Nothing is deleted, as the progress double
    // is a member: the return is counted and the caller's pointer cleared.
    int ReleaseInstance(void** object) override {
        if (!object || *object != static_cast<IProgress*>(&progress))
            return 0;
        ++progressReleased;
        *object = nullptr;
        return 1;
    }
    FakeConfig config;
    doubles::ProgressDouble progress;
    int progressReleased = 0;

private:
    HistoryDrawData* draws_;
};

// A top-level window standing in for the filter window: it keeps the notices it receives.
class NoticeParent : public CDialog {
public:
    NoticeParent() {
        tpl = {9001, "缩水", 0, 0, 520, 300, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
        CreateIndirect(&tpl);
        ShowWindow(SW_SHOW);
    }
    // Destroying the window here, while this class's WindowProc still applies, also destroys its
    // child windows.
    ~NoticeParent() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The notice number travels in wParam. It is recorded in order of arrival and the message
        // still goes on to CDialog.
        if (message == 1056)
            notices.push_back(int(wParam));
        return CDialog::WindowProc(message, wParam, lParam);
    }
    DialogTemplate tpl;
    std::vector<int> notices;
};
