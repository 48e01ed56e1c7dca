#pragma once
#include "components/services/print/PrintJob.h"
#include "interfaces/IZovPrint.h"

class CWnd;
class IDrawData;

namespace zovother {

// The print component (IZovPrint): one print job and its preview.
class CZovPrint : public IZovPrint {
public:
    CZovPrint() = default;
    CZovPrint(const CZovPrint&) = delete;
    CZovPrint& operator=(const CZovPrint&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int lineCount, int lineLength) override;
    int SetLine(int index, const char* text) override;
    void Preview() override;
    void Destroy(int flags) override;

    PrintJob& Job() { return m_job; }
    // The job title of the preview: the open lottery's name and the next draw's number.
    static CString PreviewTitle(IDrawData* drawData);

private:
    ~CZovPrint() override = default;

    PrintJob m_job;
};

} // namespace zovother
