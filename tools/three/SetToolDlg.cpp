/*
 * Runs the set tool page: the user collects named number sets in a list, picks an operation and
 * gets the result as text that can be gathered, saved or sent on. CSetToolList supplies the list's
 * names, files and actions and calls back into CSetToolDlg, which owns the settings, the option
 * controls and RunOperation. Commands and notifications reach the dialog first and pass to the
 * list once m_ready is set at the end of the setup. After a change to rows or ticks, the exclusion
 * boxes and option controls have to be refreshed, since they mirror the list. The sets and the
 * tolerance entry are loaded on opening and written back on destruction.
 */
#include "tools/three/SetToolDlg.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "tools/three/TriToolApp.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdlib>

namespace {
const char kCaption[] = "提示信息";

// The pointers are borrowed from the items and hold only while the list keeps them.
std::vector<const BigBaseItem*> AllOf(const BigBaseItems& items) {
    std::vector<const BigBaseItem*> all;
    for (const auto& item : items)
        all.push_back(item.get());
    return all;
}

// except leaves out the item being renamed, so a set may keep its own name.
bool NameTaken(const BigBaseItems& items, const CString& name, const BigBaseItem* except = nullptr) {
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& i) { return i.get() != except && i->name == name; });
}
} // namespace

// Reads the box, stores the value and returns it. A number outside 0 to 50 becomes 50, so 80 gives
// 50; text without a leading number gives 0, which means no line breaks. RunOperation treats the
// range differently: it reports the error and keeps the previous setting.
int CSetToolList::DisplayColumns() {
    CString text;
    m_dlg->m_columns.GetWindowText(text);
    int v = std::atoi(text);
    if (v < 0 || v > 50)
        v = 50;
    m_dlg->m_settings.displayColumns = v;
    m_dlg->StoreSettings();
    return v;
}

bool CSetToolList::Straight() const {
    return m_dlg->Checked(CSetToolDlg::IDC_STRAIGHT);
}

// Builds the name from the typed base, or a default one, plus a running number and the issue
// suffix. The caller's suggestion is ignored.
CString CSetToolList::NewName(const CString&, int count) {
    m_dlg->m_name.AddHistory();
    CString base;
    m_dlg->m_name.GetWindowText(base);
    if (base.IsEmpty())
        base = "集合";
    const CString suffix = IssueSuffix(count);
    CString name;
    // Counting starts after the present number of sets but may meet a name left from before a
    // deletion. With equal suffixes and sets numbered 1 and 3, it tries 3, finds it taken and
    // returns 4.
    for (int k = int(m_items.size()) + 1;; ++k) {
        name.Format("%s%d%s", (const char*)base, k, (const char*)suffix);
        if (!NameTaken(m_items, name))
            return name;
    }
}

CString CSetToolList::SaveDefaultName() {
    return IssueLabel() + "期数据";
}

bool CSetToolList::SaveFile(const CString& path, const std::vector<const BigBaseItem*>& rows) {
    return SaveCurrentForm(path, rows);
}

// Both ways end in RunOperation; they differ only in whether the selected or the ticked rows take
// part.
void CSetToolList::RunAction(bool selectedRows) {
    m_dlg->RunOperation(selectedRows ? SelectedRows() : TickedRows());
}

// The exclusion boxes list the sets by row, so they go stale as soon as the rows change.
void CSetToolList::AfterChange() {
    m_dlg->RefreshExclusionLists();
}

BigBaseListColumns CSetToolList::Columns() const {
    BigBaseListColumns cols;
    cols.numberWidth = 38;
    cols.nameCaption = "名称";
    cols.nameWidth = 230;
    return cols;
}

// Names must stay unique because the exclusion boxes show nothing else to tell sets apart, and
// LoadBigBaseSets skips sets by name.
bool CSetToolList::AcceptName(const BigBaseItem* item, const CString& name) {
    if (!NameTaken(m_items, name, item))
        return true;
    Message("与现在的数据名称重复，请重试！");
    return false;
}

void CSetToolList::FileWithoutNumbers(const CString& path) {
    // Either kind of slash may come last, so the later position wins; with neither, the whole path
    // is the name.
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    CString name = slash >= 0 ? path.Mid(slash + 1) : path;
    // Drops four characters, a dot and a three-letter extension: "a.txt" is reported as "a". Names
    // of four characters or fewer stay whole.
    if (name.GetLength() > 4)
        name = name.Left(name.GetLength() - 4);
    Message(name + "：文件中没有包含可用的号码!");
}

// The command added here is handled by the dialog's OnCommand, not by the list.
void CSetToolList::MoreOpenItems(CBaseMenu& menu) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, CSetToolDlg::CMD_OPEN_SET_FILE, "打开集合文件(agg)");
}

void CSetToolList::LoadPrj(const CString& path) {
    m_dlg->LoadBigBaseSets(path);
}

// The buttons depend on the text in the boxes, not on m_result, so text typed by hand enables them
// too.
void CSetToolList::MoreButtons() {
    CSetToolDlg* d = m_dlg;
    d->Enable(CSetToolDlg::IDC_FILTER, !m_items.empty());
    CString collection, result;
    d->m_collection.GetWindowText(collection);
    m_report.GetWindowText(result);
    for (UINT id : {CSetToolDlg::IDC_COLLECTION_CLEAR, CSetToolDlg::IDC_COLLECTION_SAVE,
                    CSetToolDlg::IDC_COLLECTION_SEND})
        d->Enable(id, !collection.IsEmpty());
    for (UINT id :
         {CSetToolDlg::IDC_RESULT_APPEND, CSetToolDlg::IDC_RESULT_SAVE, CSetToolDlg::IDC_RESULT_SEND})
        d->Enable(id, !result.IsEmpty());
    d->Enable(CSetToolDlg::IDC_NAME, m_input.IsWindowEnabled() != FALSE);
}

// Built once and shared by later dialogs. The positions are provisional, as OnInitDialog ends by
// calling Layout; WS_GROUP on the first radio of each set separates the two choices.
const DialogTemplate& CSetToolDlg::Template() {
    constexpr DWORD kPush = WS_TABSTOP;
    // ES_WANTRETURN makes Enter insert a line break instead of pressing the dialog's default
    // button.
    constexpr DWORD kBox = ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP;
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        520,
        330,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_INPUT, "Edit", "", 3, 3, 233, 133, kBox},
            {IDC_LIST, "SysListView32", "", 3, 160, 233, 110, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
            {IDC_RESULT, "Edit", "", 290, 3, 227, 140, kBox},
            {IDC_COLLECTION, "Edit", "", 290, 170, 227, 140, kBox},
            {IDC_RESULT_LABEL, "Static", "", 290, 150, 80, 10},
            {IDC_RESULT_SAVE, "Button", "保存", 380, 148, 30, 15, kPush},
            {IDC_RESULT_APPEND, "Button", "", 415, 148, 20, 15, kPush},
            {IDC_RESULT_SEND, "Button", "转缩水", 440, 148, 40, 15, kPush},
            {IDC_COLLECTION_CLEAR, "Button", "清空", 330, 312, 40, 15, kPush},
            {IDC_COLLECTION_SAVE, "Button", "保存", 375, 312, 40, 15, kPush},
            {IDC_COLLECTION_SEND, "Button", "转缩水", 420, 312, 40, 15, kPush},
            {IDC_ADD, "Button", "添加", 240, 40, 40, 15, kPush},
            {IDC_MODIFY, "Button", "修改", 240, 60, 40, 15, kPush},
            {IDC_CLEAR_INPUT, "Button", "清空", 240, 80, 40, 15, kPush},
            {IDC_COMPUTE, "Button", "运算", 240, 160, 40, 15, kPush},
            {IDC_SAME_SOURCE, "Button", "查同源", 240, 180, 40, 15, kPush},
            {IDC_FILTER, "Button", "筛选", 240, 200, 40, 15, kPush},
            {IDC_DELETE, "Button", "删除", 240, 220, 40, 15, kPush},
            {IDC_CLEAR_LIST, "Button", "清空", 240, 240, 40, 15, kPush},
            {IDC_OPEN, "Button", "打开", 240, 260, 40, 15, kPush},
            {IDC_SAVE, "Button", "保存", 240, 280, 40, 15, kPush},
            {IDC_STRAIGHT, "Button", "单选", 3, 140, 32, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_BOX, "Button", "组选", 36, 140, 32, 12, BS_AUTORADIOBUTTON},
            {IDC_NAME_LABEL, "Static", "集合名", 80, 142, 28, 10},
            {IDC_NAME, "Edit", "", 110, 139, 126, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_SETTINGS_GROUP, "Button", "设置", 3, 272, 233, 56, BS_GROUPBOX},
            {IDC_INTERSECT, "Button", "交集", 7, 282, 28, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_UNION, "Button", "并集", 36, 282, 28, 12, BS_AUTORADIOBUTTON},
            {IDC_EXCLUSIVE, "Button", "互斥", 65, 282, 28, 12, BS_AUTORADIOBUTTON},
            {IDC_EXCLUDE, "Button", "排除", 94, 282, 28, 12, BS_AUTORADIOBUTTON},
            {IDC_EXCLUDE_A, "ComboBox", "", 124, 281, 48, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_EXCLUDE_LABEL, "Static", "排除", 174, 283, 16, 10},
            {IDC_EXCLUDE_B, "ComboBox", "", 190, 281, 44, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_TOLERANCE, "Button", "容错", 7, 308, 28, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_TOLERANCE_TEXT, "Edit", "", 36, 307, 44, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_COLUMNS_LABEL, "Static", "显示列数", 84, 309, 34, 10},
            {IDC_COLUMNS, "ComboBox", "", 118, 306, 30, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_NUMBER_LABEL, "Static", "号码", 152, 309, 18, 10},
            {IDC_NUMBER, "Edit", "", 170, 307, 24, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_FIND, "Button", "查找", 196, 306, 38, 15, kPush},
        }};
    return tpl;
}

CSetToolDlg::CSetToolDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

// Sets the page up in a fixed order: controls are attached before they are filled, the settings
// are read before the options that show them, and the list is bound before saved sets are
// appended. m_ready is set only once the sets are in place.
BOOL CSetToolDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    SkinButtons({IDC_ADD, IDC_MODIFY, IDC_CLEAR_INPUT, IDC_COMPUTE, IDC_SAME_SOURCE, IDC_DELETE,
                 IDC_CLEAR_LIST, IDC_RESULT_SAVE, IDC_RESULT_SEND, IDC_COLLECTION_CLEAR, IDC_COLLECTION_SAVE,
                 IDC_COLLECTION_SEND});
    SkinChecks({IDC_TOLERANCE});
    SkinRadios({IDC_STRAIGHT, IDC_BOX, IDC_INTERSECT, IDC_UNION, IDC_EXCLUSIVE, IDC_EXCLUDE});
    // 1
    m_name.SubclassDlgItem(IDC_NAME, this);
    // Attaching has to come first, since the history belongs to the control object that now stands
    // for the edit box.
    m_name.SetHistoryName("ToolSetName", TRUE);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE_TEXT, this);
    m_collection.SubclassDlgItem(IDC_COLLECTION, this);
    m_excludeA.SubclassDlgItem(IDC_EXCLUDE_A, this);
    m_excludeB.SubclassDlgItem(IDC_EXCLUDE_B, this);
    // 2
    ReadSettings(CFG_SET_TOOL, &m_settings, sizeof m_settings);
    CheckDlgButton(IDC_STRAIGHT, m_settings.straight == 1);
    CheckDlgButton(IDC_BOX, m_settings.straight != 1);
    // Needs the four operation ids to be consecutive and in the order of SetOperation, because the
    // difference to the first id is the stored value.
    for (UINT id = IDC_INTERSECT; id <= IDC_EXCLUDE; ++id)
        CheckDlgButton(int(id), int(id - IDC_INTERSECT) == m_settings.operation);
    m_columns.SubclassDlgItem(IDC_COLUMNS, this);
    FillColumnsBox(m_columns, m_settings.displayColumns);
    // 3
    BigBaseListIds ids;
    ids.action = IDC_COMPUTE;
    ids.reportSave = IDC_RESULT_SAVE;
    m_list.Bind(this, nullptr, ids);
    m_append.SubclassDlgItem(IDC_RESULT_APPEND, this);
    m_append.SetBitmapFile(skin::SkinFolder() + "ArrowDown.bmp", RGB(255, 0, 255));
    // 4
    m_autoSave = ToolFilePath("%sJH%d%d%d%d.prj");
    // Swaps the last three characters for "tmp", so the tolerance file lies beside the set file
    // under the same base name.
    if (!m_autoSave.IsEmpty())
        m_tolerancePath = m_autoSave.Left(m_autoSave.GetLength() - 3) + "tmp";
    if (!m_autoSave.IsEmpty())
        LoadBigBaseSets(m_autoSave);
    m_list.ShowAll();
    // From here on OnCommand, OnNotify, WindowProc and OnSize pass events to the list or lay out
    // the page. Earlier ones, sent while controls were being filled, would have met a half-built
    // page.
    m_ready = true;
    UpdateOptionControls();
    m_list.UpdateButtons();
    RefreshExclusionLists();
    // 5
    ToleranceState state;
    if (!m_tolerancePath.IsEmpty() && ReadToleranceState(m_tolerancePath, state)) {
        // UpdateOptionControls ran before this tick was restored, so the state of the text box is
        // set again here.
        CheckDlgButton(IDC_TOLERANCE, state.checked);
        Enable(IDC_TOLERANCE_TEXT, state.checked);
        m_tolerance.SetWindowText(state.text.c_str());
    }
    // 6
    if (TriToolApp().config && TriToolApp().config->GetVariantFlags() == 16) {
        Show(IDC_RESULT_SEND, false);
        Show(IDC_COLLECTION_SEND, false);
    }
    CRect r;
    GetClientRect(&r);
    // Sizes that arrived before m_ready was set were not laid out, so the first layout is done
    // explicitly.
    Layout(r.Width(), r.Height());
    return TRUE;
}

// The child windows still exist while WM_DESTROY is handled, so the tick and the text can be read
// here. Clearing the items comes last because saving reads them.
void CSetToolDlg::OnDestroy() {
    CToolDialog::OnDestroy();
    if (!m_tolerancePath.IsEmpty()) {
        ToleranceState state;
        state.checked = Checked(IDC_TOLERANCE);
        CString text;
        m_tolerance.GetWindowText(text);
        state.text = (const char*)text;
        WriteToleranceState(m_tolerancePath, state);
    }
    if (!m_autoSave.IsEmpty())
        SaveBigBaseSets(m_autoSave, true);
    m_list.Items().clear();
}

// Adds the sets of a file to those already listed, whereas OpenSetFile replaces them.
void CSetToolDlg::LoadBigBaseSets(const CString& path) {
    BigBaseItems loaded;
    bool refused = false;
    if (!LoadBigBaseItems(path, loaded, false, &refused))
        return;
    if (refused && path == m_autoSave) {
        // Not read, so not to be overwritten on closing either.
        const std::string told = KeepRefusedFile(path);
        if (!told.empty())
            Tell(told.c_str());
        return;
    }
    for (auto& item : loaded) {
        // The check runs against the growing list, so of two sets with the same name in one file
        // the first is kept.
        if (NameTaken(m_list.Items(), item->name))
            continue;
        // The count is taken from the flags rather than trusted from the file, so the two agree.
        item->numberCount = item->CountFlags();
        m_list.Append(std::move(item));
    }
}

void CSetToolDlg::SaveBigBaseSets(const CString& path, bool allSets) {
    if (allSets) {
        SaveCurrentForm(path, AllOf(m_list.Items()));
    } else {
        std::vector<const BigBaseItem*> rows;
        for (BigBaseItem* item : m_list.Rows())
            rows.push_back(item);
        SaveCurrentForm(path, rows);
    }
}

// The file is read completely before the list is cleared, so an unreadable file costs the user
// nothing.
bool CSetToolDlg::OpenSetFile(const CString& path) {
    SetFileContent content;
    if (!ReadSetFile(path, content)) {
        CString text;
        text.Format("无法读取集合文件：%s", (const char*)path);
        Tell(text);
        return false;
    }
    m_list.Clear();
    for (auto& item : content.sets)
        m_list.Append(std::move(item));
    // The tick has to be restored before UpdateOptionControls, which reads it to enable the
    // tolerance text.
    CheckDlgButton(IDC_TOLERANCE, content.toleranceChecked != 0);
    m_tolerance.SetWindowText(content.toleranceText.c_str());
    UpdateOptionControls();
    m_list.UpdateButtons();
    RefreshExclusionLists();
    return true;
}

// Derives the enabled state of the option controls from the stored operation and the ticks, so
// m_settings.operation has to be current before the call. RunOperation in turn reads the enabled
// state of the tolerance box.
void CSetToolDlg::UpdateOptionControls() {
    const bool tolerable = m_settings.operation == SETOP_INTERSECT || m_settings.operation == SETOP_EXCLUSIVE;
    Enable(IDC_TOLERANCE, tolerable);
    Enable(IDC_TOLERANCE_TEXT, tolerable && Checked(IDC_TOLERANCE));
    Enable(IDC_EXCLUDE_A, m_settings.operation == SETOP_EXCLUDE);
    Enable(IDC_EXCLUDE_B, m_settings.operation == SETOP_EXCLUDE);
    // Two ticked sets are required for exclusion as well, although its operands come from the two
    // boxes.
    Enable(IDC_COMPUTE, m_list.TickedCount() > 1);
}

// Fills both boxes in row order, because RunOperation uses the box index directly as a row index;
// sorting the entries would pick the wrong sets. Both selections return to the first row, so the
// user has to choose a second operand again after a refresh.
void CSetToolDlg::RefreshExclusionLists() {
    m_excludeA.ResetContent();
    m_excludeB.ResetContent();
    for (BigBaseItem* item : m_list.Rows()) {
        m_excludeA.AddString(item->name);
        m_excludeB.AddString(item->name);
    }
    m_excludeA.SetCurSel(0);
    m_excludeB.SetCurSel(0);
}

// Takes the participants for intersection, union and mutual exclusion; exclusion needs at least
// two of them but reads its operands from the boxes. The old text is cleared first, so an early
// return leaves no outdated result on display.
void CSetToolDlg::RunOperation(const std::vector<const BigBaseItem*>& participants) {
    CWaitCursor wait;
    // 1-2
    m_list.Report().SetWindowText("");
    if (participants.size() < 2) {
        m_result.clear();
        m_list.UpdateButtons();
        return;
    }
    // 3
    CString text;
    m_columns.GetWindowText(text);
    const int columns = std::atoi(text);
    // A value out of range leaves the setting alone, and the box is rewritten from it below:
    // typing 60 with 10 stored shows the message and puts 10 back.
    if (columns >= 0 && columns <= 50)
        m_settings.displayColumns = columns;
    else
        Tell("显示列数的范围在0－50之间");
    StoreSettings();
    text.Format("%d", m_settings.displayColumns);
    m_columns.SetWindowText(text);
    // 4
    std::vector<unsigned> tolerance;
    // The tick survives a change to union or exclusion, where the box is merely disabled, so both
    // states are tested.
    const bool tolerant = GetDlgItem(IDC_TOLERANCE)->IsWindowEnabled() && Checked(IDC_TOLERANCE);
    if (tolerant) {
        IZovPubFunc* pub = TriToolApp().pubFunc;
        CString typed;
        m_tolerance.GetWindowText(typed);
        CUIntArray values;
        char error[256] = {};
        // A missing helper ends here too, and error then stays an empty string. The number of
        // participants is passed along with the typed list.
        if (!pub || !pub->ParseToleranceList(typed, &values, int(participants.size()), error)) {
            CString message;
            message.Format("容错输入错误：%s", error);
            Tell(message);
            m_list.UpdateButtons();
            return;
        }
        for (int i = 0; i < values.GetSize(); ++i)
            tolerance.push_back(values.GetAt(i));
    }
    // 5-8
    m_result.clear();
    const bool straight = m_settings.straight != 0;
    auto formOf = [straight](const BigBaseItem* item) {
        // Group mode folds the maps before combining, so 123 in one set and 321 in another count
        // as the same number.
        return straight ? item->flags : GroupFormMap(item->flags);
    };
    if (m_settings.operation == SETOP_EXCLUDE) {
        const std::vector<BigBaseItem*> rows = m_list.Rows();
        const int a = m_excludeA.GetCurSel(), b = m_excludeB.GetCurSel();
        // Also catches two empty boxes, where both indexes are -1.
        if (a == b) {
            Tell("排除运算错误，排除运算式不允许相同的集合!");
            m_list.UpdateButtons();
            return;
        }
        // Covers one box without a selection and an index beyond the present rows.
        if (a < 0 || b < 0 || a >= int(rows.size()) || b >= int(rows.size())) {
            m_list.UpdateButtons();
            return;
        }
        m_result = ExcludeSet(formOf(rows[size_t(a)]), formOf(rows[size_t(b)]));
    } else {
        std::vector<std::vector<unsigned>> maps;
        for (const BigBaseItem* item : participants)
            maps.push_back(formOf(item));
        // Pointers are taken in a second loop because maps may move its elements while it grows.
        std::vector<const std::vector<unsigned>*> refs;
        for (const auto& map : maps)
            refs.push_back(&map);
        m_result = CombineSets(refs, m_settings.operation, tolerant ? &tolerance : nullptr);
    }
    // 9-10
    m_list.Report().SetWindowText(SetResultText(m_result, m_settings.displayColumns).c_str());
    text.Format("结果：%d注", int(m_result.size()));
    SetDlgItemText(IDC_RESULT_LABEL, text);
    m_list.UpdateButtons();
}

// Clears the other radios itself, stores the choice, then refreshes the controls, which depend on
// the stored operation.
void CSetToolDlg::OnOptionClicked(UINT id) {
    if (id == IDC_STRAIGHT || id == IDC_BOX) {
        CheckDlgButton(IDC_STRAIGHT, id == IDC_STRAIGHT);
        CheckDlgButton(IDC_BOX, id == IDC_BOX);
        m_settings.straight = id == IDC_STRAIGHT;
    } else {
        for (UINT r = IDC_INTERSECT; r <= IDC_EXCLUDE; ++r)
            CheckDlgButton(int(r), r == id);
        m_settings.operation = int32_t(id - IDC_INTERSECT);
    }
    UpdateOptionControls();
    StoreSettings();
}

// Packs the digits of a text box into a code object and posts it to the window two levels up.
void CSetToolDlg::SendText(UINT box) {
    CString text;
    GetDlgItemText(int(box), text);
    std::string digits;
    // Blanks and line breaks are dropped, so "012 345" is passed as "012345" and the grouping
    // rests on the fixed three-digit form.
    for (const char* p = text; *p; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    CTriToolApp& app = TriToolApp();
    if (digits.empty() || !app.host)
        return;
    const ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
    void* object = nullptr;
    if (!app.host->CreateInstance(&key, &object) || !object)
        return;
    auto* codes = static_cast<ICodeData*>(object);
    codes->Initialize(app.host);
    codes->Create(0, 0, 0, app.drawData ? app.drawData->GetAnalysisMode(nullptr, nullptr) : nullptr);
    codes->LoadText(digits.c_str(), FALSE, TRUE, FALSE);
    CWnd* parent = GetParent();
    CWnd* frame = parent ? parent->GetParent() : nullptr;
    const LPARAM handle = OpenCodeSetHandle(codes);
    // A posted message is handled later, so on success the object and its handle must stay alive
    // for the receiver. If there is no frame or posting fails, nobody will take them and both are
    // released here.
    if (!frame || !frame->PostMessage(WM_FUNCWND_SENDCODES, CODESRC_TOOLS, handle)) {
        CloseObjectHandle(handle);
        // ReleaseInstance takes the address of a void pointer, so the typed pointer is copied
        // first.
        void* release = codes;
        app.host->ReleaseInstance(&release);
    }
}

void CSetToolDlg::OnInputHelper(UINT id) {
    if (id == IDC_TOLERANCE_TEXT) {
        IInput* pad = TriToolApp().input;
        // A pad that is already open is left as it is.
        if (!pad || pad->IsWindow())
            return;
        pad->Create(GetSafeHwnd(), &m_tolerance, "LOCAL_ALLOWERROR", INPUT_KEYS_DIGITS);
        pad->Show(5);
        return;
    }
    m_list.OnInputHelper(id);
}

BOOL CSetToolDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // Typing in the collection box switches its buttons. A multiline edit sends no EN_CHANGE for
    // text set by the program, which is why the append and clear cases call UpdateButtons
    // themselves.
    if (code == EN_CHANGE && id == IDC_COLLECTION) {
        m_list.UpdateButtons();
        return TRUE;
    }
    // Menu commands arrive with code 0, the same value as BN_CLICKED, so the set file command is
    // handled beside the buttons.
    if (code == BN_CLICKED || code == 0) {
        switch (id) {
        case IDC_STRAIGHT:
        case IDC_BOX:
        case IDC_INTERSECT:
        case IDC_UNION:
        case IDC_EXCLUSIVE:
        case IDC_EXCLUDE:
            OnOptionClicked(id);
            return TRUE;
        case IDC_TOLERANCE:
            UpdateOptionControls();
            return TRUE;
        case CMD_OPEN_SET_FILE: {
            CFileDialog dlg(TRUE, "agg", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            "数据文件(*.agg)|*.agg||", this);
            if (dlg.DoModal() == IDOK)
                OpenSetFile(dlg.GetPathName());
            return TRUE;
        }
        case IDC_RESULT_SAVE:
        case IDC_COLLECTION_SAVE: {
            IZovPubFunc* pub = TriToolApp().pubFunc;
            const char* label = pub ? pub->GetIssueLabel(1) : "";
            const CString name = CString(label ? label : "") + "集合运算结果";
            (id == IDC_RESULT_SAVE ? m_list.Report() : m_collection).SaveToFile(name);
            return TRUE;
        }
        case IDC_RESULT_APPEND: {
            CString collection, result;
            m_collection.GetWindowText(collection);
            m_list.Report().GetWindowText(result);
            // The blank line separates results and is left out for the first one, so the
            // collection does not start with empty lines.
            if (!collection.IsEmpty())
                collection += "\r\n\r\n";
            m_collection.SetWindowText(collection + result);
            m_list.UpdateButtons();
            return TRUE;
        }
        case IDC_COLLECTION_CLEAR:
            m_collection.SetWindowText("");
            m_list.UpdateButtons();
            return TRUE;
        case IDC_RESULT_SEND:
            SendText(IDC_RESULT);
            return TRUE;
        case IDC_COLLECTION_SEND:
            SendText(IDC_COLLECTION);
            return TRUE;
        case IDC_SAME_SOURCE:
            m_list.SameSource();
            SetDlgItemText(IDC_RESULT_LABEL, "");
            m_list.UpdateButtons();
            // Comes after UpdateButtons so that this call cannot switch the button back on.
            Enable(IDC_RESULT_SEND, false);
            return TRUE;
        default:
            break;
        }
    }
    // Until m_ready is set the list is not asked, and the base class handles the command.
    if (!m_ready || !m_list.OnCommand(id, code))
        return CToolDialog::OnCommand(wParam, lParam);
    // Names the commands that leave the rows alone. Refreshing after those would reset both
    // exclusion boxes to the first row and lose the user's choice.
    const bool changesRows = code != EN_CHANGE && id != CMD_BASE_FIND && id != CMD_BASE_FIND_MISSING &&
                             id != IDC_COMPUTE && id != CMD_BASE_ACTION && id != IDC_MODIFY &&
                             id != IDC_CLEAR_INPUT;
    if (changesRows)
        RefreshExclusionLists();
    // A list command may have changed the ticks, on which the compute button depends.
    UpdateOptionControls();
    return TRUE;
}

BOOL CSetToolDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (m_ready && m_list.OnNotify(reinterpret_cast<NMHDR*>(lParam))) {
        // Notifications can change ticks too, so the compute button is brought up to date here as
        // well.
        UpdateOptionControls();
        return TRUE;
    }
    return CToolDialog::OnNotify(wParam, lParam, result);
}

LRESULT CSetToolDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && m_ready) {
        OnInputHelper(UINT(wParam));
        return 0;
    }
    return CToolDialog::WindowProc(message, wParam, lParam);
}

BOOL CSetToolDlg::PreTranslateMessage(MSG* msg) {
    // Messages can pass through before the name box is attached, when it has no window handle yet.
    if (m_name.GetSafeHwnd())
        m_name.FilterMouseMessage(msg);
    return CToolDialog::PreTranslateMessage(msg);
}

void CSetToolDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (m_ready)
        Layout(cx, cy);
}

// Keeps the left part 350 wide and the button column after it, and gives the remaining width to
// the result and collection boxes. The settings block hangs from the bottom edge, so the list
// above it takes up changes in height.
void CSetToolDlg::Layout(int cx, int cy) {
    const CSize button = ItemSize(IDC_ADD);
    const int b = button.cx, h = button.cy;
    Place(IDC_INPUT, 5, 5, 350, 200);
    Place(IDC_STRAIGHT, 5, 210);
    Place(IDC_BOX, 60, 210);
    Place(IDC_NAME_LABEL, 120, 213);
    Place(IDC_NAME, 165, 209, 190);
    // Starting at 240, the list ends at cy - 80, five above the settings group. The lower bound of
    // 0 keeps a small window from producing a negative height.
    Place(IDC_LIST, 5, 240, 350, std::max(0, cy - 320));
    Place(IDC_SETTINGS_GROUP, 5, cy - 75, 350, 72);
    Place(IDC_INTERSECT, 10, cy - 55);
    Place(IDC_UNION, 55, cy - 55);
    Place(IDC_EXCLUSIVE, 100, cy - 55);
    Place(IDC_EXCLUDE, 145, cy - 55);
    Place(IDC_EXCLUDE_A, 192, cy - 57, 70);
    Place(IDC_EXCLUDE_LABEL, 266, cy - 53);
    Place(IDC_EXCLUDE_B, 290, cy - 57, 62);
    Place(IDC_TOLERANCE, 10, cy - 27);
    Place(IDC_TOLERANCE_TEXT, 55, cy - 29, 60);
    Place(IDC_COLUMNS_LABEL, 122, cy - 25);
    Place(IDC_COLUMNS, 172, cy - 29, 45);
    Place(IDC_NUMBER_LABEL, 222, cy - 25);
    Place(IDC_NUMBER, 250, cy - 29, 40);
    Place(IDC_FIND, 295, cy - 31, 57);
    // Placed by its lower edge at 110, so a gap of 10 to the next button remains whatever the
    // button height.
    Place(IDC_ADD, 360, 110 - h);
    Place(IDC_MODIFY, 360, 120);
    Place(IDC_CLEAR_INPUT, 360, h + 130);
    int y = 300;
    for (UINT id :
         {IDC_COMPUTE, IDC_SAME_SOURCE, IDC_FILTER, IDC_DELETE, IDC_CLEAR_LIST, IDC_OPEN, IDC_SAVE}) {
        Place(id, 360, y);
        y += 10 + h;
    }
    // With cx 1000, cy 600 and buttons 80 wide, the boxes start at 445 and are 550 wide, leaving 5
    // at the right edge, and each is 260 high.
    const int boxWidth = std::max(0, cx - b - 370), boxHeight = std::max(0, (cy - 80) / 2);
    const int left = b + 365;
    Place(IDC_RESULT, left, 5, boxWidth, boxHeight);
    const int gap = 5 + boxHeight + 5;
    Place(IDC_RESULT_LABEL, left, gap + 4, 120);
    // The three buttons are aligned to the right edge of the box, the first two measured back from
    // it in button widths plus gaps of 5; the narrow append button sits at the left of its slot.
    Place(IDC_RESULT_SAVE, left + boxWidth - 3 * b - 10, gap);
    Place(IDC_RESULT_APPEND, left + boxWidth - 2 * b - 5, gap, h + 4, h);
    Place(IDC_RESULT_SEND, left + boxWidth - b, gap);
    Place(IDC_COLLECTION, left, gap + h + 10, boxWidth, boxHeight);
    const int row = 3 * b + 10;
    // Centres the three buttons under the box: with the numbers above the row is 250 wide and
    // starts at 595.
    int x = left + (boxWidth - row) / 2;
    for (UINT id : {IDC_COLLECTION_CLEAR, IDC_COLLECTION_SAVE, IDC_COLLECTION_SEND}) {
        Place(id, x, cy - 25);
        x += b + 5;
    }
    Invalidate();
}
