#include "components/services/print/ZovPrint.h"
#include "components/services/ServicesApp.h"
#include "components/services/print/PrintFilterFrame.h"
#include "interfaces/IDrawData.h"
#include "platform/WinThread.h"
#include <cstring>
#include <new>

namespace zovother {

int CZovPrint::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CZovPrint::GetKey(ComponentKey* out) {
    *out = PrintComponentKey();
}

void CZovPrint::Destroy(int flags) {
    m_job.lines.clear();
    if (flags & 1)
        delete this;
    else
        this->~CZovPrint();
}

int CZovPrint::Initialize(IZovMain* host, int lineCount, int lineLength) {
    ServicesApp().BindHost(host);
    m_job.lines.clear();
    m_job.lineCount = 0;
    m_job.lineLength = 0;
    if (lineCount < 0 || lineLength < 0)
        return 0;
    try {
        m_job.lines.assign(size_t(lineCount) * size_t(lineLength + 1), 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    m_job.lineCount = lineCount;
    m_job.lineLength = lineLength;
    return 1;
}

int CZovPrint::SetLine(int index, const char* text) {
    if (index >= 0 && index < m_job.lineCount && text)
        std::memcpy(m_job.lines.data() + size_t(index) * size_t(m_job.lineLength + 1), text,
                    size_t(m_job.lineLength));
    return m_job.lineLength;
}

CString CZovPrint::PreviewTitle(IDrawData* drawData) {
    const char* name = drawData ? drawData->GetName(0) : nullptr;
    CString title;
    const int count = drawData ? drawData->GetDrawCount(0) : 0;
    IDrawRecord* last = count > 0 ? drawData->GetDraw(count - 1, 0) : nullptr;
    if (!last) {
        title.Format("%s（没有开奖数据）", name ? name : "");
        return title;
    }
    title.Format("%s第%.3d期", name ? name : "", last->GetIssue() % 1000 + 1);
    return title;
}

void CZovPrint::Preview() {
    m_job.title = PreviewTitle(ServicesApp().drawData);
    // The preview is modal on the GUI thread: its loop keeps the caller's window disabled. The
    // layer gives it the window the user works in as owner (the caller may run on another
    // application's logical thread, so its main window may not be the caller's).
    CPrintFilterFrame frame(&m_job, ServicesApp().config, nullptr);
    frame.DoModal();
    if (CWnd* owner = frame.m_pParentWnd; owner && owner->IsWindow())
        owner->SetForegroundWindow();
}

} // namespace zovother
