#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListDlg.h"
#include "conditions/five/MediaInput.h"
#include "conditions/five/MediaItemData.h"

// The positional compound condition: per position a set of allowed numbers; a row passes when
// the number of positions whose ball is in its set is one of the row's counts.
class CCntSSFuShi : public CBallListCondition {
public:
    enum { FCID = 0x3015 };
    CCntSSFuShi();
    int Edit() override;
    CBaseSubData* CreateSubData() override { return new CMediaItemData; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t param) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The maps of positions 1..N as range texts, each followed by "/", the last "/" removed.
    static CString PositionsText(const MediaItem& item);
    static CString CountsText(const CMediaItemData& item);

protected:
    int HitRow(const CBaseSubData* row, const BYTE* numbers) const override;
};

// Its settings dialog: 组合输入 (a compound per line) and 单一输入 (one edit per position), the
// counts of correct positions, 保留/排除, 容错 and the list of compounds.
class CCntSSFuShiDlg : public CBallListDlg {
public:
    enum : UINT {
        IDD = 3006,
        IDC_TAB = 3000,
        IDC_LINES = 3019,
        IDC_COUNT0 = 3111,
        IDC_KEEP = 3182,
        IDC_EXCLUDE = 3183,
        IDC_TOLERANCE = 3121,
    };
    static const UINT kPositionEdits[8], kPositionLabels[8];
    CCntSSFuShiDlg();
    CBaseTabCtrl& Tabs() { return m_input.Tabs(); }

protected:
    void AttachControls() override;
    CWnd* InputEdit() override { return &m_input.Lines(); }
    void PlaceList(int width, int height) override;
    void FillColumns(ListFltRow* row) override { m_input.FillColumns(row); }
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override { m_input.Show(item); }
    void ResetInput() override { m_input.Reset(); }
    CBaseSubData* NewItem() override { return new CMediaItemData; }
    bool GetRowFlags(const CBaseSubData* item, int* enabled, int* keep, int* inTolerance) const override {
        return CMediaInput::GetFlags(item, enabled, keep, inTolerance);
    }
    void SetRowFlags(CBaseSubData* item, int enabled, int keep, int inTolerance) override {
        CMediaInput::SetFlags(item, enabled, keep, inTolerance);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Ball numbers: ranges of "%02d", "*" for min to max.
    class Input : public CMediaInput {
    public:
        Input();
        int Positions() const override;
        CString SetsText(const MediaItem& item) const override { return CCntSSFuShi::PositionsText(item); }
        bool ParsePart(IZovPubFunc* parsers, const std::string& part, uint8_t map[64]) const override;
        void AllowAll(uint8_t map[64]) const override;
        bool KeepsChar(char ch) const override { return ch == ' '; }
        void CreatePad(IInput* pad, HWND owner, CWnd* edit, bool lines) const override;
    };
    Input m_input;
    bool m_tabsPlaced = false;
};
