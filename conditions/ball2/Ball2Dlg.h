#pragma once
#include "conditions/ball1/BallListDlg.h"
#include "conditions/three/ConditionPage.h"
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IInput;

// What the settings dialogs of BallSift2 share: the control numbers, the number pad requests of
// their edits, the rows of the value dialogs and the tabbed frame.
namespace ball2 {

enum : UINT {
    IDC_LEVEL_BOX = 9092,
    IDC_LEVEL_EDIT = 9093,
    IDC_TAB = 9247,
    IDC_GROUP = 9032,
    IDC_LIST = 61441,
};

// What an edit's number pad shows: the keyword, a key set (high byte the top key, low byte the
// first), or key set 0 with the keys listed; a key layout of that many rows when above 0.
struct PadSpec {
    struct Key {
        std::string caption, text;
    };
    const char* keyword = nullptr;
    int keySet = 0;
    int layoutRows = 0;
    std::vector<Key> keys;
};
// The pad of the module, else of the settings dialog the window is on.
IInput* PadOf(CWnd* wnd);
// Opens and shows the pad on the edit, unless one is open.
void OpenPad(CWnd* owner, CWnd* edit, const PadSpec& spec);

// One row of a value dialog with its captions in the order CItemRows::AddTemplateRow takes them.
struct RowText {
    ItemRow row;
    std::vector<const char*> texts;
};
std::vector<ItemRow> RowsOf(const std::vector<RowText>& rows);
// The rows laid out top to bottom from top, step units apart, on a width units wide.
void AddRows(std::vector<DialogItem>* items, const std::vector<RowText>& rows, short top, short width,
             short valueWidth = 36, short checkWidth = 60, short step = 16);
// "本级容错" with its edit and the two buttons along the bottom of a dialog cx x cy units.
void AddDialogFoot(std::vector<DialogItem>* items, short cx, short cy);

// The data length of the stored item whose data is data (ShowSub is handed the data alone).
DWORD StoredLength(const ConditionRecord* record, const BYTE* data);

// A settings dialog of typed and chosen rows on the dialog itself, framed by group box 9032.
class CRowsDlg : public CBaseConditionDlg {
public:
    CRowsDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    CItemRows& Rows() { return m_rows; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The pad of a row edit; false for another control.
    virtual bool PadFor(UINT /*edit*/, PadSpec* /*spec*/) { return false; }
    // Each row's controls follow its box; the level-tolerance edit follows 9092.
    void ApplyEnabling();

private:
    CItemRows m_rows;
    CBaseGroupBox m_group;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};

// Shows the stored map or text of item in a row (the two radios of a class row follow the map
// alone).
void ShowRow(CItemRows& rows, CWnd* page, int item, int enabled, int keep, int inTolerance, const BYTE* data,
             DWORD length);

// A page of rows of a tabbed value dialog, with the pads of its edits.
class CRowsPage : public CConditionPage {
public:
    using PadRule = bool (*)(UINT edit, PadSpec* spec);
    CRowsPage(const DialogTemplate& tpl, std::vector<ItemRow> rows, PadRule pads)
        : CConditionPage(tpl, std::move(rows)), m_pads(pads) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    PadRule m_pads;
};

// The frame of the tabbed dialogs: tab control 9247 with its pages, "本级容错" 9092 / 9093,
// "加入列表" and "退出". The pages are made by the first ResetControls.
class CTabDlg : public CBaseConditionDlg {
public:
    explicit CTabDlg(const DialogTemplate& tpl) : CBaseConditionDlg(tpl) {}
    ~CTabDlg() override;
    BOOL OnInitDialog() override;
    CBaseTabCtrl& Tabs() { return m_tab; }
    CDialog* Page(int tab) const {
        return tab >= 0 && tab < int(m_pages.size()) ? m_pages[size_t(tab)].get() : nullptr;
    }
    // A frame template of cx x cy units: the tab over all but the foot.
    static DialogTemplate FrameTemplate(UINT id, const char* caption, short cx, short cy);

protected:
    // Creates the pages once, as children on their tabs; true when they were made now.
    bool MakePagesOnce();
    virtual void MakePages(std::vector<std::unique_ptr<CDialog>>* pages, std::vector<CString>* titles) = 0;

    std::vector<std::unique_ptr<CDialog>> m_pages;

private:
    CBaseTabCtrl m_tab;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};

// A text column of a list window between 名称 and 保留.
struct TextColumn {
    const char* heading;
    int width;
};
// The columns of a list window: 序号, the enabled cell, 名称 nameWidth pixels wide, the text
// columns, 保留 and 容错.
std::vector<tri2::ListColumn> ListColumns(int nameWidth, const std::vector<TextColumn>& columns);

// BallCore's list protocol answered from a class's records: their flag words, column texts, new
// and built rows. Base is a CBallListRows::Client.
template <class Base> class CListClient : public Base {
protected:
    template <class... Args>
    explicit CListClient(size_t textColumns, Args&&... args)
        : Base(std::forward<Args>(args)...), m_textColumns(textColumns) {}

    virtual CBaseSubData* NewRow() const = 0;
    // The enabled, keep and tolerance words of the item's record.
    virtual void Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const = 0;
    // The texts of the columns between 名称 and 保留.
    virtual std::vector<CString> Texts(CBaseSubData* item) const = 0;
    // Items from the input controls (only the first counts for a modify); their count.
    virtual int Build(CPtrArray* items, bool modify) = 0;

private:
    void FillColumns(ListFltRow* r) override {
        std::vector<CString> texts = Texts(r->item);
        for (size_t i = 0; i < m_textColumns; ++i)
            r->list->SetItemText(r->row, 3 + int(i), i < texts.size() ? texts[i] : CString());
    }
    int BuildItems(CPtrArray* items, bool modify) override { return Build(items, modify) > 0 ? 1 : 0; }
    CBaseSubData* NewItem() override { return NewRow(); }
    bool GetRowFlags(const CBaseSubData* item, int* enabled, int* keep, int* inTolerance) const override {
        if (!item)
            return false;
        int *e = nullptr, *k = nullptr, *t = nullptr;
        Flags(const_cast<CBaseSubData*>(item), &e, &k, &t);
        *enabled = *e;
        *keep = *k;
        *inTolerance = *t;
        return true;
    }
    void SetRowFlags(CBaseSubData* item, int enabled, int keep, int inTolerance) override {
        int *e = nullptr, *k = nullptr, *t = nullptr;
        Flags(item, &e, &k, &t);
        *e = enabled;
        *k = keep;
        *t = inTolerance;
    }

    size_t m_textColumns;
};

// The rows of a list page on BallCore's list rows: the answers to its list window
// (WM_LISTFLT_NOTIFY), row names, and the rows as the framework's instances. Every row owns its
// item object; a stored row whose data does not load stays as a zeroed row.
class CListRows : public CListClient<CBallListRows::Client> {
public:
    CListRows(const char* rowName, int nameWidth, const std::vector<TextColumn>& columns);
    virtual ~CListRows() = default;

    CListFltWnd& List() { return m_rows.List(); }
    // Creates the list window on parent with the input edit, at the rectangle (pixels).
    void CreateList(CWnd* parent, CWnd* inputEdit, const CRect& place);
    LRESULT Answer(int code, LPARAM lParam) { return m_rows.Notify(code, lParam); }
    // A stored record becomes a row.
    void AddStored(const BYTE* data, DWORD length, BYTE format) { m_rows.AddStored(data, format, length); }
    int RowCount() const { return m_rows.Rows(); }
    // Enabled, keep and tolerance of row; 0 with both outputs 0 for a row that does not exist.
    int RowState(int row, int* keep, int* inTolerance);
    // A new copy of the row's record; -1 for a row that does not exist.
    int RowData(int row, BYTE** data);
    // The list window may enable 修改.
    void InputChanged() { m_rows.InputChanged(); }

private:
    CBallListRows m_rows;
};

// The value list of a flag table ("%d" per set flag, in rising order) with a separator.
CString FlagList(const BYTE* flags, int count, const char* separator = "");
// Parses text into count flags (digits, or numbers when numbers is set) over min..max; false when
// it does not parse.
bool ParseInto(IZovPubFunc* pub, bool numbers, const CString& text, int min, int max, BYTE* flags, int count);
// The public functions of the module, else of the settings dialog the window is on.
IZovPubFunc* PubFuncOf(CWnd* wnd);
// Loads "Num%d.bmp" into picture and gives it to the push-like button.
void SetNumberPicture(CBaseCheckBox* button, CBitmap* picture, int number);

} // namespace ball2
