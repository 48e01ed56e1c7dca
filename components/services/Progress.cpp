#include "components/services/Progress.h"
#include <algorithm>

namespace zovother {

int CProgress::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CProgress::GetKey(ComponentKey* out) { *out = ProgressComponentKey(); }

void CProgress::Destroy(int flags) {
    Close();
    if (flags & 1)
        delete this;
    else
        this->~CProgress();
}

int CProgress::Create(const char*, BOOL confirmCancel) {
    m_confirmCancel = confirmCancel;
    m_cancelled = FALSE;
    m_max = 100;
    m_pos = 0;
    m_step = 1;
    m_created = true;
    Pump();
    return 1;
}

void CProgress::Close() { m_created = false; }

CWnd* CProgress::GetDialog() { return nullptr; }

void CProgress::Move(int, int) {}

void CProgress::SetText(const char*) {}

void CProgress::SetRange(int max) {
    if (!m_created)
        return;
    m_max = max;
    m_pos = std::clamp(m_pos, 0, std::max(m_max, 0));
}

int CProgress::GetRangeMax() { return m_created ? m_max : -1; }

int CProgress::SetPos(int pos) {
    if (m_cancelled)
        return 0;
    if (m_created) {
        m_pos = std::clamp(pos, 0, std::max(m_max, 0));
        Pump();
    }
    return 1;
}

int CProgress::GetPos() { return m_created ? m_pos : -1; }

void CProgress::SetStep(int step) {
    m_step = step;
}

int CProgress::StepIt() {
    if (m_cancelled)
        return 0;
    if (m_created) {
        // The bar would wrap past its top, so a step that passes it stops at the top.
        if (m_pos + m_step <= m_max)
            m_pos += m_step;
        else
            m_pos = m_max;
        Pump();
    }
    return 1;
}

int CProgress::PumpMessages() {
    Pump();
    return m_cancelled;
}

void CProgress::ConfirmCancel() {
    if (!m_confirmCancel)
        return;
    m_cancelled = TRUE;
    Close();
}

void CProgress::Pump() {}

}  // namespace zovother
