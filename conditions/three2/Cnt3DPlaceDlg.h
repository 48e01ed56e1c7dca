#pragma once
#include "conditions/three/TabbedConditionDlg.h"
#include "conditions/three2/RowPages.h"
#include "platform/Gdi.h"
#include <memory>

struct AnyValueRecord;

// The second page of the position sum, difference and product dialogs: the largest / middle /
// smallest rows, the two arrangement lists and the any-position row (item 3, an AnyValueRecord)
// with its count boxes 1245-1248 and the two 重复数字 radios (configuration value 1103).
class CPlaceOtherPage : public tri2::CRowPage {
public:
    enum : UINT {
        IDC_ANY = 1240,
        IDC_ANY_EDIT = 1241,
        IDC_ANY_KEEP = 1242,
        IDC_ANY_EXCLUDE = 1243,
        IDC_ANY_TOLERANCE = 1244,
        CFG_REPEAT = 1103
    };
    static constexpr UINT kCountBoxes[4] = {1245, 1246, 1247, 1248};
    CPlaceOtherPage(const DialogTemplate& tpl, const std::vector<tri2::RowText>& rows, UINT once, UINT every);
    ~CPlaceOtherPage() override;

    void ResetControls() override;
    void UpdateControls() override;
    void ShowAnyValue(const AnyValueRecord& record);
    // The record from the row; false when the digits do not parse or no count box is checked.
    bool ReadAnyValue(AnyValueRecord* record);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    UINT m_once, m_every;
    std::vector<std::unique_ptr<CWnd>> m_anyControls;
    CBitmap m_countPictures[4];
};

// The first page; the difference page opens the signed-value pad itself.
class CPlacePage : public tri2::CRowPage {
public:
    CPlacePage(const DialogTemplate& tpl, const std::vector<tri2::RowText>& rows, bool signedPad)
        : CRowPage(tpl, rows), m_signedPad(signedPad) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_signedPad;
};

// Settings dialog of the position sum (8426, 位和 / 其它位和), difference (8427, 位差 / 其它位差)
// and product (8398, 位积尾 / 其它位积) conditions.
class CCnt3DPlaceDlg : public CTabbedConditionDlg {
public:
    enum Mode { SUM, DIFF, PRODUCT };
    enum : UINT {
        IDD_SUM = 8426,
        IDD_DIFF = 8427,
        IDD_PRODUCT = 8398,
        IDC_LEVEL_BOX = 1016,
        IDC_LEVEL_EDIT = 1017
    };
    explicit CCnt3DPlaceDlg(Mode mode, CWnd* parent = nullptr);

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    CPlaceOtherPage* Other() const;
    Mode m_mode;
};
