#pragma once
#include "conditions/three/ConditionPage.h"
#include "platform/Gdi.h"
#include <memory>

// The 排列 page of the distance dialog (resource 8391): the single and group pattern lists
// (multi-line rows 257 and 258) and 任意距离 (259), whose item data is a DistanceAnyRecord. The
// omission dialog's 排列 page (8393) is the same page on the last digits of the omissions:
// items 0x401-0x403, 任意遗漏尾 a 68-byte AnyTailRecord.
class CDistanceArrangePage : public CConditionPage {
public:
    enum {
        IDD = 8391,
        IDD_OMISSION = 8393,
        kAnyRow = 1218,
        kAnyEdit = 1219,
        kAnyKeep = 1221,
        kAnyExclude = 1222,
        kAnyTolerance = 1223,
        kSharedOnce = 1132,
        kImportSingle = 1189,
        kImportGroup = 1190,
        kEveryPosition = 1133
    };
    explicit CDistanceArrangePage(CWnd* parent = nullptr);
    CDistanceArrangePage(bool omission, CWnd* parent);
    ~CDistanceArrangePage() override;

    // Keep radios chosen; 重复数字算1个 when configuration value 1103 is 1, else 算多个; the
    // pattern edits take any length.
    void ResetControls() override;
    // The 任意距离 row also governs its count boxes and the two 重复数字 radios.
    void UpdateControls() override;
    // 任意距离 from and to its 100-byte record; GetAny answers -1 (nothing allocated) when the
    // distance text does not parse or no count box is checked.
    void ShowAny(const BYTE* data, DWORD length);
    int GetAny(BYTE** data, CString* error = nullptr);

    static const DialogTemplate& Template(bool omission = false);
    // The count boxes "0" to "3", in count order.
    static constexpr UINT kCountBoxes[4] = {1057, 1058, 1059, 1194};

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CWnd>> m_anyControls;
    CBitmap m_countPictures[4];
    bool m_omission = false;
};
