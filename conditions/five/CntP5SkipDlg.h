#pragma once
#include "conditions/five/CntP5Skip.h"
#include "conditions/three/TabbedConditionDlg.h"
#include "platform/Gdi.h"
#include <memory>
#include <string>
#include <vector>

// What sets the omission dialogs apart: their template, captions and input-pad keys.
struct SkipDlgKind {
    UINT idd;
    // Captions for the lottery family 0x2000000 and for the others.
    const char* familyCaption;
    const char* caption;
    // The position pages' window texts the same way (null: none).
    const char* familyPageText;
    const char* pageText;
    // The 遗漏值尾距离 edit's keyword, the 和值 edit's pad separator width (0: none) and the key
    // set of the 合值 number edit.
    const char* distanceKeyword;
    int sumSeparator;
    int tailKeySet;
};

// A position page: items ((p - 1) << 8) | 1 to 8 of position p.
class CCntP5SkipPosPage : public CConditionPage {
public:
    CCntP5SkipPosPage(const SkipDlgKind& kind, int p);

protected:
    BOOL OnInitDialog() override;

private:
    const SkipDlgKind& m_kind;
};

// 和值 page (0x801-0x803) and 合值 page (0x901-0x907).
class CCntP5SkipSumPage : public CConditionPage {
public:
    explicit CCntP5SkipSumPage(const SkipDlgKind& kind);
};
class CCntP5SkipTailPage : public CConditionPage {
public:
    explicit CCntP5SkipTailPage(const SkipDlgKind& kind);
};

// 排列 page: the ordered and sorted tail arrangements (0xA01, 0xA02) and the any-tail record
// (0xA03) with its count boxes 0 to n.
class CCntP5SkipArrPage : public CConditionPage {
public:
    enum : UINT {
        IDD = 4127,
        IDC_ANY = 5933,
        IDC_ANY_KEEP = 5935,
        IDC_ANY_EXCLUDE = 5934,
        IDC_ANY_TOLERANCE = 5936,
        IDC_ANY_DIGITS = 4493,
        IDC_ONCE = 5950,
        IDC_MANY = 5951
    };
    static constexpr UINT kCounts[8] = {5338, 5344, 5350, 5347, 5339, 5345, 5352, 5346};
    CCntP5SkipArrPage();
    static const DialogTemplate& Template();
    void ResetControls() override;
    void UpdateControls() override;
    void ShowAnyItem(const AnyTailRecord& r);
    // The record of the inputs; false when the digits do not parse or no count is chosen.
    bool GetAnyItem(AnyTailRecord* out);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CBitmap m_pictures[8];
};

// The omission settings dialogs: a page per position, then 排列, 和值 and 合值.
class CCntP5SkipDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDC_PAGES = 5507, IDC_LEVEL_BOX = 4299, IDC_LEVEL_EDIT = 4300 };

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    int Positions() const { return m_n; }
    CCntP5SkipArrPage* ArrPage() const { return static_cast<CCntP5SkipArrPage*>(Page(m_n)); }
    // The dialog frame of a kind (334 x 217, its caption for the other families).
    static DialogTemplate FrameOf(const SkipDlgKind& kind);

protected:
    CCntP5SkipDlg(const DialogTemplate& tpl, const SkipDlgKind& kind);
    void ResetControls() override;
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    const SkipDlgKind& m_kind;
    int m_n;
    std::vector<std::string> m_titles;
};
