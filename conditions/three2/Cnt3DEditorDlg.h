#pragma once
#include "platform/Collections.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include <memory>
#include <string>
#include <vector>

struct CProjectFile;
struct EditorBlob;

// Settings dialog of the number-editor condition (dialog 7160): the editor-numbers row (item 1),
// the history-count rows (3, 4) and the number lists (item 2) in a list window with import from
// and saving to text and big-base files.
class CCnt3DEditorDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 7160,
        IDC_EDITOR = 1181,
        IDC_EDITOR_DIRECT = 1182,
        IDC_EDITOR_GROUP = 1183,
        IDC_EDITOR_KEEP = 1184,
        IDC_EDITOR_EXCLUDE = 1185,
        IDC_EDITOR_TOLERANCE = 8821,
        IDC_DIRECT_COUNT = 1335,
        IDC_DIRECT_EDIT = 1336,
        IDC_DIRECT_KEEP = 1189,
        IDC_DIRECT_EXCLUDE = 1190,
        IDC_DIRECT_TOLERANCE = 8822,
        IDC_GROUP_COUNT = 1338,
        IDC_GROUP_EDIT = 1339,
        IDC_GROUP_KEEP = 1191,
        IDC_GROUP_EXCLUDE = 1192,
        IDC_GROUP_TOLERANCE = 8823,
        IDC_NUMBERS = 1103,
        IDC_NAME = 1341,
        IDC_LIST_DIRECT = 7386,
        IDC_LIST_GROUP = 7387,
        IDC_LIST_KEEP = 1186,
        IDC_LIST_EXCLUDE = 1187,
        IDC_LIST_TOLERANCE = 1188,
        IDC_LEVEL_BOX = 1016,
        IDC_LEVEL_EDIT = 1017,
        IDC_LIST = 61441,
    };
    explicit CCnt3DEditorDlg(CWnd* parent = nullptr);
    ~CCnt3DEditorDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    CListFltWnd& List() { return m_list; }

    // The digits of the text in threes, a blank between ("12,345;6789" gives "123 456 789").
    static void NormalizeNumbers(std::string* text);
    // The list text of the flagged numbers: "%03d " each, with "\r\n" before every eleventh one
    // when tenPerLine, the trailing blanks cut.
    static std::string ListText(const int32_t flags[1000], bool tenPerLine);
    // The name of a list: typed, or the list text when at most 20 characters, else its first 20
    // and "..."; at most 259 characters.
    static void SetName(EditorBlob* item, const std::string& typed);

    // Codes 3 / 4: the item of the input area; 1 built, 0 not.
    int BuildListItem(CPtrArray* items);
    // Codes 10 / 11: 1 all files read, 0 cancelled, -1 stopped at a file without numbers.
    int ImportTextLists(CPtrArray* items);
    int ImportBigBaseLists(CPtrArray* items);
    // The lists as big bases, in row order.
    CProjectFile BigBaseOfLists();
    // Codes 12 / 13.
    void SaveTextLists();
    void SaveBigBaseFile();
    // The text files of the lists in folder (a system path): the names of those that could not
    // be written.
    std::vector<std::string> WriteTextLists(const CString& folder);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, WPARAM wParam, LPARAM lParam);
    void UpdateControls();
    void ResetInput();
    void InputChanged();
    // A new item with the input area's choices and the values' flags; null when values is empty.
    EditorBlob* NewList(CPtrArray* items, const CUIntArray& values, const std::string& name, bool tenPerLine);
    bool ParseNumbers(std::string text, CUIntArray* values);
    DWORD StoredLength(int instance) const;

    CListFltWnd m_list;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    bool m_created = false;
    int m_shown = 0;
};
