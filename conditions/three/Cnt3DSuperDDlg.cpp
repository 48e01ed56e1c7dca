#include "conditions/three/Cnt3DSuperDDlg.h"
#include "conditions/three/ListColumns.h"
#include "conditions/three/TextHelpers.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const tri::ListColumn kColumns[10] = {{"序号", 38, 0}, {"", 25, 4},    {"名称", 275, 1}, {"0位", 30, 1},
                                      {"1位", 30, 1},  {"2位", 30, 1}, {"3位", 30, 1},   {"单选", 40, 4},
                                      {"保留", 40, 4}, {"容错", 40, 4}};
const char* const kRuleError = "中出个数设置不正确！";

std::vector<DialogItem> Items() {
    using Dlg = CCnt3DSuperDDlg;
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    const DWORD edit = ES_AUTOHSCROLL | WS_TABSTOP;
    std::vector<DialogItem> items = {
        {Dlg::IDC_GROUP, "Button", "条件设置", 5, 2, 330, 132, BS_GROUPBOX},
        {Dlg::IDC_DATA, "Edit", "", 10, 14, 150, 98,
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {0xFFFF, "Static", "名称", 10, 118, 20, 10, 0},
        {Dlg::IDC_NAME, "Edit", "", 32, 116, 96, 13, edit, WS_EX_CLIENTEDGE},
        {Dlg::IDC_IMPORT, "Button", "导入", 130, 116, 30, 14, WS_TABSTOP},
        {Dlg::IDC_FIRST_LINE, "Button", "首行为条件名", 168, 12, 70, 12, check},
        {Dlg::IDC_ITEM_TOLERANCE, "Button", "项目容错", 168, 94, 60, 12, check | WS_GROUP},
        {Dlg::IDC_TOLERANCE_LIST, "Edit", "", 232, 93, 60, 13, edit, WS_EX_CLIENTEDGE},
        {Dlg::IDC_DIRECT, "Button", "单选", 168, 114, 30, 12, radio | WS_GROUP},
        {Dlg::IDC_MULTISET, "Button", "组选", 200, 114, 30, 12, radio},
        {Dlg::IDC_KEEP, "Button", "保留", 236, 114, 30, 12, radio | WS_GROUP},
        {Dlg::IDC_EXCLUDE, "Button", "排除", 268, 114, 30, 12, radio},
        {Dlg::IDC_TOLERANCE, "Button", "容错", 300, 114, 30, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 8, 304, 48, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 58, 303, 100, 13, edit, WS_EX_CLIENTEDGE},
        {IDOK, "Button", "确定", 228, 301, 52, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "取消", 284, 301, 52, 16, WS_TABSTOP},
    };
    static const char* const captions[4] = {"中出0位个数", "中出1位个数", "中出2位个数", "中出3位个数"};
    for (int d = 0; d < 4; ++d) {
        const short y = short(30 + 16 * d);
        items.push_back({Dlg::kRuleBoxes[d], "Button", captions[d], 168, y, 62, 12, check | WS_GROUP});
        items.push_back({Dlg::kRuleEdits[d], "Edit", "", 232, short(y - 1), 60, 13, edit, WS_EX_CLIENTEDGE});
        items.push_back({Dlg::kRuleTolerance[d], "Button", "容错", 296, y, 32, 12, check | WS_GROUP});
        items.push_back({Dlg::kReserved[d], "Edit", "", 232, short(y - 1), 60, 13, edit, WS_EX_CLIENTEDGE});
    }
    return items;
}

// Ranges of the set bytes of a 1,000-byte map, "1-3,5", at most 259 characters.
CString RangeText(const BYTE* map) {
    CUIntArray flags;
    flags.SetSize(1000);
    for (int i = 0; i < 1000; ++i)
        flags.SetAt(i, map[i] ? 1 : 0);
    char out[260] = {};
    FormatRangeList(1, &flags, out, sizeof out);
    return out;
}

// The set entries as the data edit and the text export show them.
CString EntriesText(const CSuperDSubData& item) {
    CString text;
    int numbers = 0;
    for (const CSuperDSubData::Entry& e : item.entries) {
        if (e.kind == 1) {
            for (int p = 0; p < 3; ++p) {
                if (p)
                    text += "/";
                for (int v = 0; v < 10; ++v)
                    if (e.flags[10 * p + v])
                        text.AppendFormat("%d", v);
            }
            text += "\r\n";
            continue;
        }
        text.AppendFormat("%d%d%d ", e.digits[0], e.digits[1], e.digits[2]);
        if (++numbers % 10 == 0)
            text += "\r\n";
    }
    return text;
}

void SetEntries(CSuperDSubData* item, const BYTE covered[1000]) {
    item->entries.clear();
    for (int n = 0; n < 1000; ++n)
        if (covered[n]) {
            CSuperDSubData::Entry e{};
            e.digits[0] = BYTE(n / 100);
            e.digits[1] = BYTE(n / 10 % 10);
            e.digits[2] = BYTE(n % 10);
            item->entries.push_back(e);
        }
}

void SetName(CSuperDSubData* item, const CString& name) {
    std::memset(item->name, 0, sizeof item->name);
    std::memcpy(item->name, name.GetString(),
                std::min<size_t>(size_t(name.GetLength()), sizeof item->name - 1));
}

// The chosen files of a multi-select open dialog, in its order; empty when cancelled.
std::vector<CString> ChooseFiles(CWnd* parent, const char* ext, const char* filter) {
    CFileDialog dlg(TRUE, ext, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER, filter,
                    parent);
    std::vector<char> names(65535, '\0');
    dlg.m_ofn.lpstrFile = names.data();
    dlg.m_ofn.nMaxFile = DWORD(names.size());
    std::vector<CString> files;
    if (dlg.DoModal() != IDOK)
        return files;
    for (void* pos = dlg.GetStartPosition(); pos;)
        files.push_back(dlg.GetNextPathName(pos));
    return files;
}

// The file's name without its last four characters (the extension), cut to 99 bytes.
CString NameOfFile(const CString& path) {
    CString name = PathFileName(path);
    return name.Left(std::max(0, name.GetLength() - 4)).Left(99);
}

} // namespace

const DialogTemplate& CCnt3DSuperDDlg::Template() {
    static const DialogTemplate tpl{
        IDD, "超级分布", 0, 0,      340, 322, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",     9, Items()};
    return tpl;
}

CCnt3DSuperDDlg::CCnt3DSuperDDlg() : CBaseConditionDlg(Template()) {
    // The tool option block: defaults, then what the option file holds (never through a link).
    std::memset(m_options, 0, sizeof m_options);
    m_options[520] = 1;
    m_options[524] = m_options[525] = '-';
    m_options[528] = 1;
    m_options[536] = 30;
    IConfig* config = TriSiftApp().m_config;
    const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
    if (temp && *temp) {
        m_optionPath = CString(temp) + "SZ3ToolCfg.zov107";
        CFile file;
        if (!IsSymbolicLink(m_optionPath) &&
            file.Open(m_optionPath, CFile::modeRead | CFile::shareDenyNone)) {
            BYTE read[kOptionSize];
            UINT n = file.Read(read, sizeof read);
            std::memcpy(m_options, read, n);
        }
    }
}

CCnt3DSuperDDlg::~CCnt3DSuperDDlg() = default;

BOOL CCnt3DSuperDDlg::OnInitDialog() {
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_data.SubclassDlgItem(IDC_DATA, this);
    m_name.SubclassDlgItem(IDC_NAME, this);
    m_import.SubclassDlgItem(IDC_IMPORT, this);
    m_firstLine.SubclassDlgItem(IDC_FIRST_LINE, this);
    for (int d = 0; d < 4; ++d) {
        m_ruleBoxes[d].SubclassDlgItem(kRuleBoxes[d], this);
        m_ruleEdits[d].SubclassDlgItem(kRuleEdits[d], this);
        m_ruleTolerance[d].SubclassDlgItem(kRuleTolerance[d], this);
        m_reserved[d].SubclassDlgItem(kReserved[d], this);
    }
    m_itemTolerance.SubclassDlgItem(IDC_ITEM_TOLERANCE, this);
    m_toleranceList.SubclassDlgItem(IDC_TOLERANCE_LIST, this);
    m_direct.SubclassDlgItem(IDC_DIRECT, this);
    m_multiset.SubclassDlgItem(IDC_MULTISET, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    m_shown = 0;
    CBaseConditionDlg::OnInitDialog();
    for (CBaseEdit& e : m_reserved)
        e.ShowWindow(SW_HIDE);
    UpdateControls();
    PlaceList();
    return TRUE;
}

void CCnt3DSuperDDlg::PlaceList() {
    CRect client;
    GetClientRect(&client);
    if (m_created)
        m_list.MoveWindow(5, 210, client.Width() - 10, client.Height() - 254);
}

void CCnt3DSuperDDlg::ResetControls() {
    if (!m_created) {
        m_list.SetMultiModify(TRUE);
        m_list.SetContext(&m_data, m_pPubFunc);
        m_created =
            m_list.Create(this, IDC_LIST, CListFltWnd::OPTION_BATCH | CListFltWnd::OPTION_SAVE) != FALSE;
    }
    ResetInputs();
    UpdateControls();
    PlaceList();
}

void CCnt3DSuperDDlg::ResetInputs() {
    m_data.SetWindowText("");
    m_name.SetWindowText("");
    for (int d = 0; d < 4; ++d) {
        m_ruleBoxes[d].SetCheck(BST_UNCHECKED);
        m_ruleEdits[d].SetWindowText("");
    }
    m_itemTolerance.SetCheck(BST_UNCHECKED);
    m_toleranceList.SetWindowText("");
    m_direct.SetCheck(BST_CHECKED);
    m_multiset.SetCheck(BST_UNCHECKED);
    m_keep.SetCheck(BST_CHECKED);
    m_exclude.SetCheck(BST_UNCHECKED);
    m_tolerance.SetCheck(BST_CHECKED);
    m_firstLine.SetCheck(m_options[kFirstLineOption] ? BST_CHECKED : BST_UNCHECKED);
}

void CCnt3DSuperDDlg::UpdateControls() {
    for (int d = 0; d < 4; ++d) {
        const BOOL on = m_ruleBoxes[d].GetCheck() ? TRUE : FALSE;
        m_ruleEdits[d].EnableWindow(on);
        m_ruleTolerance[d].EnableWindow(on);
        m_reserved[d].EnableWindow(on && m_ruleTolerance[d].GetCheck() ? TRUE : FALSE);
    }
    m_toleranceList.EnableWindow(m_itemTolerance.GetCheck() ? TRUE : FALSE);
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

int CCnt3DSuperDDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetItemCount();
    m_nCurInstance = 0;
    return 1;
}

void CCnt3DSuperDDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1) {
        DWORD length = 0;
        int seen = 0;
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].id == 1 && seen++ == m_shown)
                length = m_pRecord->items[i].dataLength;
        ++m_shown;
        auto* item = new CSuperDSubData;
        if (format == 2 && item->Load(data, format, length))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }
    UpdateControls();
}

int CCnt3DSuperDDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    auto* item = subId == 1 ? static_cast<CSuperDSubData*>(m_list.GetItem(m_nCurInstance)) : nullptr;
    if (!item)
        return 0;
    *keep = item->keep ? 1 : 0;
    *inTolerance = item->inTolerance ? 1 : 0;
    return item->enabled ? 1 : 0;
}

int CCnt3DSuperDDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *data = nullptr;
    *format = 1;
    CBaseSubData* item = subId == 1 ? m_list.GetItem(m_nCurInstance) : nullptr;
    if (!item)
        return -1;
    *format = 2;
    return item->Store(data);
}

void CCnt3DSuperDDlg::ShowItem(const CSuperDSubData* item) {
    ResetInputs();
    if (!item)
        return;
    m_data.SetWindowText(EntriesText(*item));
    m_direct.SetCheck(item->direct ? BST_CHECKED : BST_UNCHECKED);
    m_multiset.SetCheck(item->direct ? BST_UNCHECKED : BST_CHECKED);
    m_keep.SetCheck(item->keep ? BST_CHECKED : BST_UNCHECKED);
    m_exclude.SetCheck(item->keep ? BST_UNCHECKED : BST_CHECKED);
    m_tolerance.SetCheck(item->inTolerance ? BST_CHECKED : BST_UNCHECKED);
    for (const CSuperDSubData::Rule& r : item->rules) {
        if (r.hits > 3)
            continue;
        m_ruleBoxes[r.hits].SetCheck(BST_CHECKED);
        m_ruleTolerance[r.hits].SetCheck(r.tolerable ? BST_CHECKED : BST_UNCHECKED);
        m_ruleEdits[r.hits].SetWindowText(RangeText(r.accepted));
        m_reserved[r.hits].SetWindowText(RangeText(r.reserved));
    }
    m_toleranceList.SetWindowText(RangeText(item->toleranceMap));
    m_itemTolerance.SetCheck(item->itemTolerance ? BST_CHECKED : BST_UNCHECKED);
    m_name.SetWindowText(item->name);
    UpdateControls();
}

int CCnt3DSuperDDlg::ParseSetText(CSuperDSubData* item, const CString& typed, CString* error) {
    item->entries.clear();
    std::string text(typed.GetString());
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    text += "\r\n";
    std::vector<CSuperDSubData::Entry> patterns;
    std::string leftover;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        if (line.empty())
            continue;
        CSuperDSubData::Entry e{};
        e.kind = 1;
        int position = 0;
        bool held[3] = {};
        for (char ch : line) {
            if (ch == '/') {
                if (position < 2)
                    ++position;
            } else if (ch >= '0' && ch <= '9') {
                e.flags[10 * position + (ch - '0')] = 1;
                held[position] = true;
            }
        }
        if (held[0] && held[1] && held[2])
            patterns.push_back(e);
        else
            leftover += line;
    }
    BYTE covered[1000] = {};
    for (const CSuperDSubData::Entry& e : patterns)
        for (int n = 0; n < 1000; ++n)
            if (e.flags[n / 100] && e.flags[10 + n / 10 % 10] && e.flags[20 + n % 10])
                covered[n] = 1;
    int digits[3], have = 0;
    for (char ch : leftover) {
        if (ch < '0' || ch > '9')
            continue;
        digits[have++] = ch - '0';
        if (have == 3) {
            covered[digits[0] * 100 + digits[1] * 10 + digits[2]] = 1;
            have = 0;
        }
    }
    SetEntries(item, covered);
    if (item->entries.empty()) {
        if (error)
            *error = "没有输入有效的数据！";
        return 0;
    }
    return 1;
}

int CCnt3DSuperDDlg::BuildRules(CSuperDSubData* item, CString* error) {
    item->rules.clear();
    item->direct = m_direct.GetCheck() ? 1 : 0;
    item->keep = m_keep.GetCheck() ? 1 : 0;
    item->inTolerance = m_tolerance.GetCheck() ? 1 : 0;
    IZovPubFunc* parsers = TriSiftApp().m_pubFunc ? TriSiftApp().m_pubFunc : m_pPubFunc;
    const UINT most = item->entries.empty() ? 65535u : UINT(item->entries.size());
    for (int d = 0; d < 4; ++d) {
        if (!m_ruleBoxes[d].GetCheck())
            continue;
        CString text, message;
        m_ruleEdits[d].GetWindowText(text);
        CUIntArray values;
        if (!parsers || !parsers->ParseNumberList(&text, &values, 0, most, &message)) {
            if (error)
                *error = kRuleError;
            return 0;
        }
        CSuperDSubData::Rule rule{};
        rule.hits = BYTE(d);
        for (int i = 0; i < values.GetSize(); ++i)
            if (values.GetAt(i) < 1000)
                rule.accepted[values.GetAt(i)] = 1;
        rule.tolerable = m_ruleTolerance[d].GetCheck() ? 1 : 0;
        item->rules.push_back(rule);
    }
    if (item->rules.empty()) {
        if (error)
            *error = kRuleError;
        return 0;
    }
    if (m_itemTolerance.GetCheck()) {
        item->itemTolerance = 1;
        CString text, message;
        m_toleranceList.GetWindowText(text);
        CUIntArray values;
        if (!parsers || !parsers->ParseNumberList(&text, &values, 0, UINT(item->rules.size()), &message)) {
            if (error)
                *error = "项目容错设置不正确！";
            return 0;
        }
        std::memset(item->toleranceMap, 0, sizeof item->toleranceMap);
        for (int i = 0; i < values.GetSize(); ++i)
            if (values.GetAt(i) < 1000)
                item->toleranceMap[values.GetAt(i)] = 1;
    } else {
        item->itemTolerance = 0;
    }
    return 1;
}

CString CCnt3DSuperDDlg::DefaultName(int entries) const {
    CString base;
    base.Format("超级分布%d", m_list.GetItemCount() + 1);
    CString name;
    IDrawData* draws = ConditionDrawData();
    IDrawRecord* latest = draws && draws->GetDrawCount(0) > 0 ? draws->GetDraw(-2, 0) : nullptr;
    // Without a history there is no next issue to name.
    if (latest)
        name.Format("%s-%d期-%d注", base.GetString(), latest->GetIssue() + 1, entries);
    else
        name.Format("%s-%d注", base.GetString(), entries);
    return name;
}

int CCnt3DSuperDDlg::BuildListItem(CPtrArray* items) {
    CString text;
    m_data.GetWindowText(text);
    text += "\r\n";
    CString firstLine;
    if (m_options[kFirstLineOption]) {
        int at = text.Find("\r\n");
        if (at <= 0)
            return 0;
        firstLine = text.Left(at).Left(99);
        text = text.Mid(at + 2);
    }
    auto* item = new CSuperDSubData;
    item->enabled = 1;
    CString error;
    if (!ParseSetText(item, text, &error) || !BuildRules(item, &error)) {
        item->Destroy(TRUE);
        return 0;
    }
    CString name = firstLine;
    if (!name.IsEmpty())
        m_name.SetWindowText(name);
    else
        m_name.GetWindowText(name);
    if (name.IsEmpty())
        name = DefaultName(int(item->entries.size()));
    SetName(item, name);
    items->Add(item);
    return 1;
}

int CCnt3DSuperDDlg::ModifyItems(CPtrArray* items) {
    std::vector<CSuperDSubData*> selected;
    for (int i = 0; i < items->GetSize(); ++i)
        selected.push_back(static_cast<CSuperDSubData*>(items->GetAt(i)));
    items->RemoveAll();
    CPtrArray built;
    if (!BuildListItem(&built) || built.GetSize() == 0)
        return 0;
    auto* made = static_cast<CSuperDSubData*>(built.GetAt(0));
    if (selected.size() <= 1) {
        items->Add(made);
        return 1;
    }
    // Several rows: each keeps its name and numbers and takes the new settings.
    for (CSuperDSubData* old : selected) {
        auto* copy = new CSuperDSubData(*made);
        std::memcpy(copy->name, old->name, sizeof copy->name);
        copy->entries = old->entries;
        items->Add(copy);
    }
    made->Destroy(TRUE);
    return 1;
}

int CCnt3DSuperDDlg::ImportTextFiles(CPtrArray* items) {
    CSuperDSubData scratch;
    if (!BuildRules(&scratch, nullptr))
        return -1;
    std::vector<CString> files = ChooseFiles(this, "txt", "文本文件(*.txt)|*.txt||");
    if (files.empty())
        return 0;
    for (const CString& path : files) {
        auto* item = new CSuperDSubData;
        CString text;
        if (!BuildRules(item, nullptr)) {
            item->Destroy(TRUE);
            return -1;
        }
        SetName(item, NameOfFile(path));
        if (ReadWholeTextFile(path, &text) && ParseSetText(item, text, nullptr))
            items->Add(item);
        else
            item->Destroy(TRUE);
    }
    return 1;
}

int CCnt3DSuperDDlg::ImportBigBaseFiles(CPtrArray* items) {
    CSuperDSubData scratch;
    if (!BuildRules(&scratch, nullptr))
        return -1;
    std::vector<CString> files = ChooseFiles(this, "prj", "大底文件(*.prj)|*.prj||");
    if (files.empty())
        return 0;
    for (const CString& path : files) {
        CProjectFile file;
        if (!LoadBigBaseFile(path, &file))
            continue;
        for (const ProjectRecord& record : file.records) {
            auto* item = new CSuperDSubData;
            if (!BuildRules(item, nullptr)) {
                item->Destroy(TRUE);
                return -1;
            }
            char name[261] = {};
            std::memcpy(name, record.name, 259);
            SetName(item, CString(name).Left(99));
            BYTE covered[1000];
            for (int n = 0; n < 1000; ++n)
                covered[n] = record.flags[n] ? 1 : 0;
            SetEntries(item, covered);
            if (item->entries.empty())
                item->Destroy(TRUE);
            else
                items->Add(item);
        }
    }
    return 1;
}

CString CCnt3DSuperDDlg::PlainFileName(const char* name) {
    std::string out;
    const char* p = name ? name : "";
    while (*p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            // A GBK pair: its trail byte may look like a separator.
            out += p[0];
            out += p[1];
            p += 2;
            continue;
        }
        out += c < 0x20 || std::strchr("\\/:*?\"<>|", c) ? '_' : char(c);
        ++p;
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ' '))
        out.pop_back();
    if (out.empty())
        out = "超级分布";
    return CString(out.c_str());
}

void CCnt3DSuperDDlg::SaveTextFiles() {
    CString folder;
    if (!BrowseForFolder(GetSafeHwnd(), "请选择大底保存的目录", nullptr, folder))
        return;
    if (folder.IsEmpty()) {
        ::MessageBox(GetSafeHwnd(), "路径无效，请重新选择！", "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    CString failed;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        auto* item = static_cast<CSuperDSubData*>(m_list.GetItem(row));
        if (!item)
            continue;
        CString path = PathWithSeparator(folder) + PlainFileName(item->name) + ".txt";
        bool patterns = std::any_of(item->entries.begin(), item->entries.end(),
                                    [](const CSuperDSubData::Entry& e) { return e.kind == 1; });
        bool saved;
        if (!patterns) {
            BYTE covered[1000];
            item->CoveredNumbers(covered);
            saved = WriteBigBaseText(path, covered);
        } else {
            // Pattern lines stand on their own lines; the number count restarts after them.
            CString text;
            int numbers = 0;
            for (const CSuperDSubData::Entry& e : item->entries) {
                if (e.kind == 1) {
                    if (!text.IsEmpty())
                        text += "\r\n";
                    for (int p = 0; p < 3; ++p) {
                        if (p)
                            text += "/";
                        for (int v = 0; v < 10; ++v)
                            if (e.flags[10 * p + v])
                                text.AppendFormat("%d", v);
                    }
                    text += "\r\n";
                    numbers = 0;
                    continue;
                }
                text.AppendFormat("%03d ", e.digits[0] * 100 + e.digits[1] * 10 + e.digits[2]);
                if (++numbers % 10 == 0)
                    text += "\r\n";
            }
            saved = WriteFileAtomic(path, text.GetString(), size_t(text.GetLength())) != FALSE;
        }
        if (!saved)
            failed += "\r\n" + path;
    }
    if (!failed.IsEmpty())
        ::MessageBox(GetSafeHwnd(), "以下文件无法保存：" + failed, "提示信息", MB_OK | MB_ICONINFORMATION);
}

void CCnt3DSuperDDlg::SaveBigBaseFile() {
    IZovPubFunc* pub = TriSiftApp().m_pubFunc ? TriSiftApp().m_pubFunc : m_pPubFunc;
    CString initial;
    initial.Format("%s大底", pub && pub->GetIssueLabel(1) ? pub->GetIssueLabel(1) : "");
    CFileDialog dlg(FALSE, "prj", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "大底文件(*.prj)|*.prj||",
                    this);
    if (dlg.DoModal() != IDOK)
        return;
    CProjectFile file;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        auto* item = static_cast<CSuperDSubData*>(m_list.GetItem(row));
        if (!item)
            continue;
        ProjectRecord r{};
        r.selected = 1;
        std::memcpy(r.name, item->name, std::min(sizeof r.name - 1, sizeof item->name));
        // Only the numbers go in: a pattern written as the numbers it covers would come back as
        // that many entries and change the set's hit counts.
        for (const CSuperDSubData::Entry& e : item->entries)
            if (e.kind == 0 && e.digits[0] <= 9 && e.digits[1] <= 9 && e.digits[2] <= 9)
                r.flags[e.digits[0] * 100 + e.digits[1] * 10 + e.digits[2]] = 1;
        r.numberCount = item->NumberCount();
        file.records.push_back(r);
    }
    if (!::SaveBigBaseFile(dlg.GetPathName(), &file))
        ::MessageBox(GetSafeHwnd(), "大底文件保存失败，请重试！", "提示信息", MB_OK | MB_ICONINFORMATION);
}

void CCnt3DSuperDDlg::OnFirstLineName() {
    m_options[kFirstLineOption] = m_firstLine.GetCheck() ? 1 : 0;
    // Written beside and renamed over; a link in its place is replaced, never followed.
    if (!m_optionPath.IsEmpty())
        WriteFileAtomic(m_optionPath, m_options, sizeof m_options, false);
}

void CCnt3DSuperDDlg::OnImport() {
    std::vector<CString> files = ChooseFiles(this, "txt", "文本文件(*.txt)|*.txt||");
    if (files.empty())
        return;
    CString text;
    for (const CString& path : files) {
        CString content;
        if (ReadWholeTextFile(path, &content))
            text += content + "\r\n\r\n";
    }
    m_data.SetWindowText(text);
    m_name.SetWindowText(NameOfFile(files.back()));
    m_firstLine.SetCheck(BST_UNCHECKED);
    OnFirstLineName();
}

LRESULT CCnt3DSuperDDlg::OnListNotify(WPARAM wParam, LPARAM lParam) {
    const int code = wParam >= 1 && wParam <= 13 ? int(wParam) : *reinterpret_cast<int*>(wParam);
    switch (code) {
    case LISTFLT_SETUP:
        tri::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kColumns, 10);
        return 1;
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        const auto* item = static_cast<const CSuperDSubData*>(row->item);
        char number[16];
        std::snprintf(number, sizeof number, "%d", row->row + 1);
        row->list->SetItemText(row->row, 0, number);
        row->list->SetCheck(row->row, 1, item->enabled != 0);
        row->list->SetItemText(row->row, 2, item->name);
        for (int d = 0; d < 4; ++d)
            row->list->SetItemText(row->row, 3 + d, "");
        for (const CSuperDSubData::Rule& r : item->rules)
            if (r.hits <= 3)
                row->list->SetItemText(row->row, 3 + r.hits, "√");
        row->list->SetCheck(row->row, 7, item->direct != 0);
        row->list->SetCheck(row->row, 8, item->keep != 0);
        row->list->SetCheck(row->row, 9, item->inTolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        return BuildListItem(items);
    }
    case LISTFLT_BUILDMODIFY:
        return ModifyItems(reinterpret_cast<CPtrArray*>(lParam));
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = static_cast<CSuperDSubData*>(row->item);
        item->enabled = row->list->GetCheck(row->row, 1) ? 1 : 0;
        item->direct = row->list->GetCheck(row->row, 7) ? 1 : 0;
        item->keep = row->list->GetCheck(row->row, 8) ? 1 : 0;
        item->inTolerance = row->list->GetCheck(row->row, 9) ? 1 : 0;
        const BOOL one = row->list->GetSelectedCount() < 2 ? TRUE : FALSE;
        m_data.EnableWindow(one);
        m_name.EnableWindow(one);
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = reinterpret_cast<CSuperDSubData*>(lParam);
        if (item) {
            ShowItem(item);
        } else {
            m_data.SetWindowText("");
            m_name.SetWindowText("");
        }
        // The data and the name follow one row only.
        const BOOL one = m_list.GetListCtrl()->GetSelectedCount() < 2 ? TRUE : FALSE;
        m_data.EnableWindow(one);
        m_name.EnableWindow(one);
        return 1;
    }
    case LISTFLT_RESET:
        ResetInputs();
        UpdateControls();
        return 1;
    case LISTFLT_IMPORT_TEXT:
    case LISTFLT_IMPORT_BASE: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        int result = code == LISTFLT_IMPORT_TEXT ? ImportTextFiles(items) : ImportBigBaseFiles(items);
        if (result == 0 && wParam > 13)
            *reinterpret_cast<int*>(wParam) = 0;
        return result;
    }
    case LISTFLT_SAVE_TEXT:
        SaveTextFiles();
        return 1;
    case LISTFLT_SAVE_BASE:
        SaveBigBaseFile();
        return 1;
    default:
        return 0;
    }
}

void CCnt3DSuperDDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CCnt3DSuperDDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE) {
        for (UINT e : {UINT(IDC_DATA), UINT(IDC_NAME), UINT(IDC_TOLERANCE_LIST), kRuleEdits[0], kRuleEdits[1],
                       kRuleEdits[2], kRuleEdits[3]})
            if (id == e) {
                InputChanged();
                return TRUE;
            }
    }
    if (note == BN_CLICKED) {
        auto pair = [&](CBaseRadioButton& a, CBaseRadioButton& b, UINT first) {
            a.SetCheck(id == first ? BST_CHECKED : BST_UNCHECKED);
            b.SetCheck(id == first ? BST_UNCHECKED : BST_CHECKED);
        };
        if (id == IDC_DIRECT || id == IDC_MULTISET) {
            pair(m_direct, m_multiset, IDC_DIRECT);
            InputChanged();
            return TRUE;
        }
        if (id == IDC_KEEP || id == IDC_EXCLUDE) {
            pair(m_keep, m_exclude, IDC_KEEP);
            InputChanged();
            return TRUE;
        }
        if (id == IDC_FIRST_LINE) {
            OnFirstLineName();
            InputChanged();
            return TRUE;
        }
        if (id == IDC_IMPORT) {
            OnImport();
            return TRUE;
        }
        bool updates = id == IDC_ITEM_TOLERANCE || id == IDC_TOLERANCE || id == IDC_LEVEL_BOX;
        for (int d = 0; d < 4; ++d)
            updates |= id == kRuleBoxes[d] || id == kRuleTolerance[d];
        if (updates) {
            UpdateControls();
            InputChanged();
            if (id != IDC_LEVEL_BOX)
                return TRUE;
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

void CCnt3DSuperDDlg::OpenPad(UINT id) {
    IInput* pad = TriSiftApp().m_input ? TriSiftApp().m_input : m_pInput;
    if (!pad || pad->IsWindow())
        return;
    CWnd* edit = GetDlgItem(int(id));
    static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (id == IDC_TOLERANCE_LIST) {
        pad->Create(GetSafeHwnd(), edit, "LOCAL_ALLOWERROR", 0);
        static const char* const typed[5] = {",0", ",1", ",2", ",3", ",4"};
        for (int k = 0; k < 5; ++k)
            pad->AddKey(digits[k], typed[k]);
    } else {
        pad->Create(GetSafeHwnd(), edit, "TRISIFT_SUPERD_APPEAR", 0);
        for (const char* d : digits)
            pad->AddKey(d, d);
    }
    pad->AddKey(",", ",");
    pad->AddKey("-", "-");
    pad->Show(SW_SHOW);
}

LRESULT CCnt3DSuperDDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(wParam, lParam);
    if (message == WM_INPUTHELPER) {
        const UINT id = UINT(wParam);
        if (id == IDC_TOLERANCE_LIST ||
            std::find(std::begin(kRuleEdits), std::end(kRuleEdits), id) != std::end(kRuleEdits)) {
            OpenPad(id);
            return 0;
        }
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
