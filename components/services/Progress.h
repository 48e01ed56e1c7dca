#pragma once
#include "interfaces/IProgress.h"

namespace zovother {

// The progress component (IProgress). The bar's range, position and step and the cancelled
// flag; the dialog shows them while it exists.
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

    // What the user's confirmed cancel does: the flag is set and the dialog closes.
    void ConfirmCancel();
    BOOL CancelOffered() const { return m_confirmCancel; }

private:
    ~CProgress() override = default;
    void Pump();

    bool m_created = false;
    BOOL m_confirmCancel = TRUE;
    BOOL m_cancelled = FALSE;
    int m_step = 1;
    int m_max = 100;
    int m_pos = 0;
};

}  // namespace zovother
