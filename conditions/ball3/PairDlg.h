#pragma once
#include "conditions/ball1/BallListDlg.h"
#include "conditions/ball3/PairCondition.h"
#include "conditions/three/ItemRows.h"
#include <memory>

// What one of the two pair dialogs is made of: its template, the pair radios, one input row per
// kind (in kind order; item = kind index) and where the list window goes.
struct PairDlgSpec {
    UINT templateId;
    const char* caption;
    const char* namePattern;
    UINT pairRadios[3];
    const char* pairCaptions[3];
    std::vector<ItemRow> (*makeRows)(); // with the pads' key sets of the lottery in use
    std::vector<std::vector<const char*>> texts;
    int listTop, listMargin; // pixels: the list's top and what it leaves of the client height
    DialogTemplate tpl{};
};

// The settings dialog of the position-pair conditions: a pair, a row per kind and the rule list.
// It reads the kinds' tests, texts and map size from a condition of its class.
class CPairDlg : public CBallListDlg {
public:
    enum : UINT { IDC_LEVEL_BOX2 = 2001, IDC_LEVEL_EDIT2 = 2000 };
    CPairDlg(const PairDlgSpec& spec, std::unique_ptr<CPairCondition> texts);
    static DialogTemplate MakeTemplate(const PairDlgSpec& spec);

protected:
    void AttachControls() override;
    CWnd* InputEdit() override;
    void PlaceList(int width, int height) override;
    void FillColumns(ListFltRow* row) override;
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
    CBaseSubData* NewItem() override;
    bool HasKeepCell(const CBaseSubData* item) const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The pad of a value edit (the plain key sets are the rows' own).
    virtual bool OpenPad(UINT /*edit*/) { return false; }

private:
    // Every row back to its defaults; the pair radios stay.
    void ResetDefaults();
    // The record bytes of a row item (empty for none).
    std::vector<BYTE> Bytes(const CBaseSubData* item) const;
    // The record of kind's row, or false when the row makes none.
    bool BuildRecord(const ItemRow& row, int pair, std::vector<BYTE>* record);

    const PairDlgSpec& m_spec;
    std::unique_ptr<CPairCondition> m_texts;
    CItemRows m_inputs;
};

// 位和条件设置.
class CCntSS3PTPSumDlg : public CPairDlg {
public:
    enum : UINT { IDD = 2008 };
    CCntSS3PTPSumDlg();
};

// 位差条件设置.
class CCntSS3PTPDiffDlg : public CPairDlg {
public:
    enum : UINT { IDD = 2009, IDC_DIFF_EDIT = 2041 };
    CCntSS3PTPDiffDlg();

protected:
    bool OpenPad(UINT edit) override;
};
