/*
 * Pairs a tool window with the list of sets shown in it. The window owns the list by value and
 * hands it a pointer to itself, and friendship opens the window's private state to the list's
 * overrides, so either side can drive the other. An operation takes its participants as pointers
 * to list items, in a given order, with the options kept in one settings record and the outcome in
 * a vector of integers. That record is stored as raw bytes through the base class.
 */
#pragma once
#include "interfaces/ConfigIds.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseHistoryEdit.h"
#include "tools/three/BigBaseList.h"
#include "tools/three/SetOperations.h"
#include "tools/three/ToolDialog.h"

// The forward declaration is enough for the list, which stores a pointer; the window holds the
// list by value, so the list class has to be complete first.
class CSetToolDlg;

// The set tool's big-base list: unique names, "集合" texts, the set operation as its action.
class CSetToolList : public CBigBaseList {
public:
    explicit CSetToolList(CSetToolDlg* dlg) : m_dlg(dlg) {}

protected:
    int DisplayColumns() override;
    bool Straight() const override;
    const char* ActionText() const override { return "运算"; }
    CString NewName(const CString& firstLine, int count) override;
    CString SaveDefaultName() override;
    // Bars split the filter into the shown text and its pattern, and the double bar ends it.
    const char* PrjFilter() const override { return "数据文件(*.prj)|*.prj||"; }
    bool SaveFile(const CString& path, const std::vector<const BigBaseItem*>& rows) override;
    void RunAction(bool selectedRows) override;
    void AfterChange() override;
    BigBaseListColumns Columns() const override;
    const char* SetWord() const override { return "集合"; }
    bool AcceptName(const BigBaseItem* item, const CString& name) override;
    void FileWithoutNumbers(const CString& path) override;
    const char* ExportMenuText() const override { return "文本文件(txt)"; }
    const char* SaveMenuText() const override { return "大底文件(prj)"; }
    void MoreOpenItems(CBaseMenu& menu) override;
    const char* PadKeyword() const override { return "TRITOOL_SET_CODE"; }
    bool RenameOnDoubleClick() const override { return false; }
    void LoadPrj(const CString& path) override;
    void MoreButtons() override;

private:
    // Not owned. As a member of the window the list cannot outlive it; a list made elsewhere would
    // need a window that lives longer.
    CSetToolDlg* m_dlg;
};

// "集合工具" (81): named sets combined by intersection, union, mutual exclusion and exclusion.
class CSetToolDlg : public CToolDialog {
public:
    enum : UINT {
        IDD = 5001,
        // Shares the value 5001 with IDD, which the enum permits, but a switch with a case for
        // both would not compile.
        IDC_SETTINGS_GROUP = 5001,
        IDC_INPUT = 5030,
        IDC_LIST = 5031,
        IDC_RESULT = 5032,
        IDC_STRAIGHT = 5033,
        IDC_BOX = 5034,
        IDC_INTERSECT = 5035,
        IDC_UNION = 5036,
        IDC_EXCLUSIVE = 5037,
        IDC_EXCLUDE = 5038,
        IDC_EXCLUDE_A = 5039,
        IDC_EXCLUDE_B = 5040,
        IDC_COLUMNS_LABEL = 5041,
        IDC_COLUMNS = 5043,
        IDC_NUMBER = 5045,
        IDC_FIND = 5046,
        IDC_ADD = 5049,
        IDC_CLEAR_INPUT = 5050,
        IDC_COMPUTE = 5051,
        IDC_DELETE = 5053,
        IDC_CLEAR_LIST = 5054,
        IDC_OPEN = 5055,
        IDC_SAVE = 5056,
        IDC_TOLERANCE = 5057,
        IDC_TOLERANCE_TEXT = 5058,
        IDC_EXCLUDE_LABEL = 5086,
        IDC_NAME_LABEL = 5089,
        IDC_NAME = 5090,
        IDC_COLLECTION = 5102,
        // The collection ids run save 5138, clear 5139, send 5140, while the result ids run
        // append, send, save, so no fixed offset leads from one group to the other.
        IDC_COLLECTION_SEND = 5140,
        IDC_COLLECTION_SAVE = 5138,
        IDC_COLLECTION_CLEAR = 5139,
        IDC_RESULT_APPEND = 5141,
        IDC_RESULT_SEND = 5142,
        IDC_RESULT_SAVE = 5143,
        IDC_NUMBER_LABEL = 5187,
        IDC_MODIFY = 5188,
        IDC_RESULT_LABEL = 5189,
        IDC_SAME_SOURCE = 5190,
        IDC_FILTER = 5191,
    };
    // Fits the 16-bit command word, but must be read as unsigned: as a signed 16-bit value 65444
    // would be -92.
    enum : UINT { CMD_OPEN_SET_FILE = 65444 };
    explicit CSetToolDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The operation of the settings over the participants, in their order.
    void RunOperation(const std::vector<const BigBaseItem*>& participants);
    // Uses no window state and returns a new vector, leaving the argument unchanged.
    static std::vector<unsigned> ToGroupForm(const std::vector<unsigned>& flags) {
        return GroupFormMap(flags);
    }
    void UpdateOptionControls();
    void RefreshExclusionLists();
    // Appends the sets of a big-base file whose names are not there yet.
    void LoadBigBaseSets(const CString& path);
    void SaveBigBaseSets(const CString& path, bool allSets);
    // Replaces the sets with those of a set file; false (sets kept) when it cannot be read.
    bool OpenSetFile(const CString& path);

    CSetToolList& List() { return m_list; }
    const SetToolSettings& Settings() const { return m_settings; }
    // Refers to the live vector, so copy it if it must survive a later change of the result.
    const std::vector<int>& Result() const { return m_result; }
    CString AutoSavePath() const { return m_autoSave; }
    CString TolerancePath() const { return m_tolerancePath; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    // Friendship is not inherited: CBigBaseList itself gets no access to the private members.
    friend class CSetToolList;
    void Layout(int cx, int cy);
    void OnOptionClicked(UINT id);
    void SendText(UINT box);
    void OnInputHelper(UINT id);
    // Writes the bytes of m_settings as they lie in memory, so the type must stay trivially
    // copyable and free of pointers. ReadSettings refuses a stored record of another length, so
    // changing the size of the type makes earlier records fall back to the defaults.
    void StoreSettings() { WriteSettings(CFG_SET_TOOL, &m_settings, sizeof m_settings); }

    // Built before the members below, so the list's constructor may store the window pointer but
    // must not use those members through it.
    CSetToolList m_list{this};
    SetToolSettings m_settings;
    std::vector<int> m_result;
    CBaseComboBox m_columns, m_excludeA, m_excludeB;
    CBaseHistoryEdit m_name;
    CBaseEdit m_tolerance;
    CBaseScrollEdit m_collection;
    CBaseButton m_append;
    CString m_autoSave, m_tolerancePath;
    bool m_ready = false;
};
