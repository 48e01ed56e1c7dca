#pragma once
#include "conditions/three/ConditionPage.h"
#include "conditions/three/TabbedConditionDlg.h"
#include "platform/Gdi.h"
#include "toolkit/condition/ListFltWnd.h"
#include <memory>

class CGallSubData;

// A list page of the banker-digit dialog: typed entries become rows of its list window, one
// CGallSubData each. The kind names the page: 组合输入 (0x001), 单码 (0x101), 组选两码 (0x201),
// 单选两码 (0x501) and 胆码排列 (0x301).
class CGallListPage : public CConditionPage {
public:
    enum : UINT {
        IDC_ONE_LINE = 1290,
        IDC_SPLIT = 1291,
        IDC_KEEP = 8391,
        IDC_EXCLUDE = 8392,
        IDC_TOLERANCE = 1092,
        IDC_CHOOSE = 1238,
        IDC_ONCE = 1132,
        IDC_MANY = 1133,
        IDC_LIST = 61441,
        CFG_PROCESSING = 1104,
        CFG_REPEAT = 1103,
    };
    explicit CGallListPage(int itemId, CWnd* parent = nullptr);
    ~CGallListPage() override;

    int ItemId() const { return m_id; }
    UINT InputId() const;
    CListFltWnd& List() { return m_list; }
    // Every entry line of the input as a record (modify: the first only): 1 taken, 0 invalid,
    // -1 the user declined to cut surplus characters.
    int BuildItems(CPtrArray* items, bool modify);
    // The entry lines after the common preparation (notes, separators, 单行处理 / 分行处理).
    std::vector<CString> EntryLines(const CString& text) const;
    void ResetControls() override;
    void ShowRecord(const CGallSubData* item);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    // One entry line into rec: 1, 0 invalid, -1 declined.
    int BuildRecord(CString line, CGallSubData* rec, bool* asked, bool* cut);
    void LoadProcessing();
    void StoreProcessing();
    void InputChanged();
    void OpenPad();
    void Choose();

    int m_id;
    CListFltWnd m_list;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CBitmap m_pictures[4];
    bool m_created = false;
};

// Settings dialog 7149 "胆码条件设置": five list pages and the 胆合跨 page (items 0x401-0x405).
class CCnt3DGallDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7149 };
    explicit CCnt3DGallDlg(CWnd* parent = nullptr);

    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int) override { return nullptr; }
    // The list page of a list item id, or null.
    CGallListPage* ListPage(int subId) const;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
    void ResetControls() override;

private:
    int m_shown[6] = {};
};

// Dialog 1007 "胆码条件单码排列选择输入": pattern cells of four lists (单码, AB*, A*B, *AB); the
// checked ones become the pattern text.
class CGallArrangeSelectDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 1007, IDC_TAB = 8537, IDC_ALL = 1245, IDC_NONE = 1246 };
    static constexpr UINT kLists[4] = {1241, 1242, 1243, 1244};
    explicit CGallArrangeSelectDlg(const CString& text, CWnd* parent = nullptr);
    ~CGallArrangeSelectDlg() override;
    static const DialogTemplate& Template();
    // The checked cells' texts, list by list, column by column.
    CString Result() const { return m_result; }
    // The list control of list k and whether its pattern cell (row, column) is checked.
    CWnd* ListWindow(int k);
    bool CellChecked(int k, int row, int column) const;
    // A click on a cell as the user makes it (switches included).
    void ClickCell(int k, int row, int column);
    void SetAll(bool on);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    static CString CellText(int k, int row, int column);
    static int Rows(int k) { return k == 0 ? 3 : 10; }
    struct Impl;
    std::unique_ptr<Impl> m;
    CString m_text, m_result;
};
