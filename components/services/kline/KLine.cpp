/*
 * Collects one item's occurrences and hands them to a modal dialog; Initialize belongs before the
 * AddPoint calls, as it discards earlier points, and DoModal after them.
 */
#include "components/services/kline/KLine.h"
#include "components/services/ServicesApp.h"
#include "components/services/kline/KLineDlg.h"
#include "platform/WinThread.h"

namespace zovother {

int CKLine::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CKLine::GetKey(ComponentKey* out) {
    *out = KLineComponentKey();
}

// Bit 0 also frees the object; without it only the destructor runs and the memory stays with the
// caller.
void CKLine::Destroy(int flags) {
    if (flags & 1)
        delete this;
    else
        this->~CKLine();
}

int CKLine::Initialize(IZovMain* host) {
    ServicesApp().BindHost(host);
    m_draws.clear();
    m_omissions.clear();
    m_current = -1;
    return 1;
}

void CKLine::SetRange(int first, int last) {
    m_rangeStart = first;
    m_rangeEnd = last;
}

void CKLine::AddPoint(int drawIndex, int omission) {
    m_draws.push_back(DWORD(drawIndex));
    m_omissions.push_back(DWORD(omission));
}

int CKLine::DoModal() {
    CKLineDlg dlg(nullptr); // owned by the window the user works in
    dlg.title = m_title;
    dlg.rangeStart = m_rangeStart;
    dlg.rangeEnd = m_rangeEnd;
    dlg.current = m_current;
    // The dialog borrows the vectors, which outlive it because dlg is local to this call.
    dlg.draws = &m_draws;
    dlg.omissions = &m_omissions;
    return int(dlg.DoModal());
}

} // namespace zovother
