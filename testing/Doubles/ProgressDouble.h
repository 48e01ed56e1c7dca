/*
 * Plays a progress dialog in plain fields, so that code reporting its progress can be run and
 * cancelled at a chosen step. StepIt counts the steps, and Cancelled compares that count with
 * m_cancelAtStep. SetPos, StepIt and PumpMessages all answer from Cancelled, so they agree from
 * that step on.
 */
#pragma once
#include "interfaces/IProgress.h"
#include <string>

namespace doubles {

// The progress dialog without a window: keeps the title, text, range and steps it is given, and
// reports a confirmed cancel from the step m_cancelAtStep on (0: never).
class ProgressDouble : public IProgress {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ProgressComponentKey(); }
    int Create(const char* title, BOOL confirmCancel) override {
        // Steps, position and range aren't reset here: a second dialog on the same object goes on
        // from the first one's.
        ++m_creates;
        m_title = title ? title : "";
        m_confirmCancel = confirmCancel;
        m_open = true;
        return 1;
    }
    void Close() override { m_open = false; }
    CWnd* GetDialog() override { return nullptr; }
    void Move(int, int) override {}
    void SetText(const char* text) override { m_text = text ? text : ""; }
    void SetRange(int max) override { m_range = max; }
    int GetRangeMax() override { return m_open ? m_range : -1; }
    int SetPos(int pos) override {
        if (Cancelled())
            return 0;
        m_pos = pos;
        return 1;
    }
    int GetPos() override { return m_open ? m_pos : -1; }
    void SetStep(int) override {}
    int StepIt() override {
        // Counted before the test: with m_cancelAtStep 3, two calls return 1 and the third returns
        // 0 without moving the position.
        ++m_steps;
        if (Cancelled())
            return 0;
        if (m_pos < m_range)
            ++m_pos;
        return 1;
    }
    int PumpMessages() override { return Cancelled(); }
    void Destroy(int) override { m_open = false; }

    bool Cancelled() const { return m_cancelAtStep > 0 && m_steps >= m_cancelAtStep; }

    int m_creates = 0, m_range = 0, m_pos = 0, m_steps = 0, m_cancelAtStep = 0;
    BOOL m_confirmCancel = FALSE;
    bool m_open = false;
    std::string m_title, m_text;
};

} // namespace doubles
