#pragma once
#include "interfaces/IKLine.h"
#include "platform/CString.h"
#include <vector>

namespace zovother {

// The K-line component (IKLine): the title, draw range and occurrences of one item, shown by
// DoModal in the K-line dialog.
class CKLine : public IKLine {
public:
    CKLine() = default;
    CKLine(const CKLine&) = delete;
    CKLine& operator=(const CKLine&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host) override;
    void SetTitle(const char* text) override { m_title = text ? text : ""; }
    void SetRange(int first, int last) override;
    void AddPoint(int drawIndex, int omission) override;
    void SetCurrentOmission(int n) override { m_current = n; }
    int DoModal() override;
    void Destroy(int flags) override;

private:
    ~CKLine() override = default;

    CString m_title;
    int m_rangeStart = 0, m_rangeEnd = -1;
    std::vector<DWORD> m_draws;     // draw index of each occurrence
    std::vector<DWORD> m_omissions; // the omission each occurrence ended
    int m_current = -1;
};

} // namespace zovother
