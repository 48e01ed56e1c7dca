#pragma once
#include "components/services/ProgressDlg.h"
#include "interfaces/IProgress.h"

namespace zovother {

// The progress component (IProgress) with its embedded dialog.
class CProgress : public IProgress {
public:
    CProgress() = default;
    CProgress(const CProgress&) = delete;
    CProgress& operator=(const CProgress&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Create(const char* title, BOOL confirmCancel) override;
    void Close() override;
    CWnd* GetDialog() override;
    void Move(int x, int y) override;
    void SetText(const char* text) override;
    void SetRange(int max) override;
    int GetRangeMax() override;
    int SetPos(int pos) override;
    int GetPos() override;
    void SetStep(int step) override;
    int StepIt() override;
    int PumpMessages() override;
    void Destroy(int flags) override;

    CProgressDlg& Dialog() { return m_dlg; }

private:
    ~CProgress() override = default;
    bool Exists() const { return m_dlg.created && m_dlg.IsWindow(); }

    CProgressDlg m_dlg;
    int m_step = 1;
};

}  // namespace zovother
