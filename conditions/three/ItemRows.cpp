#include "conditions/three/ItemRows.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include "platform/Wnd.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include <cstring>
#include <memory>

CItemRows::~CItemRows() = default;

void CItemRows::Attach(CWnd* page) {
    m_page = page;
    auto skin = [&](UINT id, CWnd* made) {
        std::unique_ptr<CWnd> control(made); // a row without this control frees it again
        if (!id || !page->GetDlgItem(int(id)))
            return;
        control->SubclassDlgItem(id, page);
        m_controls.push_back(std::move(control));
    };
    for (const ItemRow& r : m_rows) {
        skin(r.check, new CBaseCheckBox);
        if (r.kind == ItemRow::TEXT) {
            CWnd* edit = page->GetDlgItem(int(r.values[0]));
            if (edit && (edit->GetStyle() & ES_MULTILINE))
                skin(r.values[0], new CBaseScrollEdit);
            else
                skin(r.values[0], new CBaseEdit);
            skin(r.values[1], new CBaseButton);
            skin(r.values[2], new CBaseButton);
        } else {
            for (int i = 0; i < ValueCount(r); ++i)
                skin(r.Value(i), r.kind == ItemRow::TWO_CLASS ? static_cast<CWnd*>(new CBaseRadioButton)
                                                              : new CBaseCheckBox);
        }
        skin(r.keep, new CBaseRadioButton);
        skin(r.exclude, new CBaseRadioButton);
        skin(r.tolerance, new CBaseCheckBox);
    }
}

namespace {

CBaseConditionDlg* OwnerDialog(CWnd* page) {
    for (CWnd* w = page; w; w = w->GetParent())
        if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(w))
            return dlg;
    return nullptr;
}

CConditionLibrary* ModuleLibrary() {
    return dynamic_cast<CConditionLibrary*>(GetConditionLibrary());
}

} // namespace

IInput* CItemRows::Input() const {
    CConditionLibrary* library = ModuleLibrary();
    if (library && library->m_input)
        return library->m_input;
    CBaseConditionDlg* dlg = OwnerDialog(m_page);
    return dlg ? dlg->m_pInput : nullptr;
}

IZovPubFunc* CItemRows::PubFunc() const {
    CConditionLibrary* library = ModuleLibrary();
    if (library && library->m_pubFunc)
        return library->m_pubFunc;
    CBaseConditionDlg* dlg = OwnerDialog(m_page);
    return dlg ? dlg->m_pPubFunc : nullptr;
}

int CItemRows::ValueCount(const ItemRow& r) const {
    switch (r.kind) {
    case ItemRow::TWO_CLASS:
        return 2;
    case ItemRow::THREE_VALUES:
        return 3;
    case ItemRow::BOXES:
        return r.boxIds || r.boxCount < 5 ? r.boxCount : 5;
    default:
        return 0;
    }
}

const ItemRow* CItemRows::Find(int item) const {
    for (const ItemRow& r : m_rows)
        if (r.item == item)
            return &r;
    return nullptr;
}

bool CItemRows::IsRowCheck(UINT id) const {
    for (const ItemRow& r : m_rows)
        if (r.check == id)
            return true;
    return false;
}

bool CItemRows::Checked(UINT id) const {
    return id && m_page && m_page->IsDlgButtonChecked(int(id)) != 0;
}

void CItemRows::Check(UINT id, bool on) const {
    if (id && m_page)
        m_page->CheckDlgButton(int(id), on ? BST_CHECKED : BST_UNCHECKED);
}

void CItemRows::Reset() {
    for (const ItemRow& r : m_rows) {
        Check(r.check, false);
        Check(r.tolerance, false);
        if (r.kind == ItemRow::TEXT) {
            m_page->SetDlgItemText(int(r.values[0]), "");
        } else if (r.kind == ItemRow::TWO_CLASS) {
            Check(r.values[1], false);
            Check(r.values[0], true);
        } else {
            for (int i = 0; i < ValueCount(r); ++i)
                Check(r.Value(i), false);
        }
        Check(r.exclude, false);
        Check(r.keep, true);
    }
}

void CItemRows::Update() {
    for (const ItemRow& r : m_rows) {
        BOOL on = Checked(r.check) ? TRUE : FALSE;
        auto enable = [&](UINT id) {
            CWnd* w = id ? m_page->GetDlgItem(int(id)) : nullptr;
            if (!w)
                return;
            if (auto* edit = dynamic_cast<CBaseEdit*>(w))
                edit->EnableWindow(on);
            else
                w->EnableWindow(on);
        };
        for (UINT id : {r.values[0], r.values[1], r.values[2], r.values[3], r.values[4], r.keep, r.exclude,
                        r.tolerance})
            enable(id);
        for (int i = 0; r.boxIds && i < r.boxCount; ++i)
            enable(r.boxIds[i]);
    }
}

bool CItemRows::Show(int item, BOOL enabled, BOOL keep, BOOL inTolerance, const BYTE* data,
                     DWORD dataLength) {
    const ItemRow* r = Find(item);
    if (!r)
        return false;
    Check(r->check, enabled != 0);
    Check(r->tolerance, inTolerance != 0);
    if (r->kind == ItemRow::TWO_CLASS) {
        // The two radios show the stored pair as it is; keep is not shown.
        if (data && dataLength >= 2) {
            Check(r->values[0], data[0] == 1);
            Check(r->values[1], data[1] == 1);
        }
        return true;
    }
    Check(r->exclude, !keep);
    Check(r->keep, keep != 0);
    if (r->kind != ItemRow::TEXT) {
        for (int i = 0; i < ValueCount(*r); ++i)
            Check(r->Value(i), data && DWORD(i) < dataLength && data[i] == 1);
    } else {
        std::string text;
        if (data)
            text.assign(reinterpret_cast<const char*>(data),
                        strnlen(reinterpret_cast<const char*>(data), dataLength));
        m_page->SetDlgItemText(int(r->values[0]), text.c_str());
    }
    return true;
}

bool CItemRows::GetState(int item, int* enabled, int* keep, int* inTolerance) const {
    const ItemRow* r = Find(item);
    if (!r)
        return false;
    *enabled = Checked(r->check) ? 1 : 0;
    if (keep)
        *keep = r->kind == ItemRow::TWO_CLASS ? 1 : (Checked(r->keep) ? 1 : 0);
    if (inTolerance)
        *inTolerance = Checked(r->tolerance) ? 1 : 0;
    return true;
}

int CItemRows::GetData(int item, BYTE** data) const {
    *data = nullptr;
    const ItemRow* r = Find(item);
    if (!r)
        return -1;
    if (r->kind == ItemRow::TEXT) {
        CString text;
        m_page->GetDlgItemText(int(r->values[0]), text);
        if (text.IsEmpty())
            return -1;
        int n = text.GetLength() + 1;
        *data = static_cast<BYTE*>(ZovAlloc(size_t(n)));
        if (!*data)
            return -1;
        std::memcpy(*data, static_cast<LPCTSTR>(text), size_t(n));
        return n;
    }
    int n = ValueCount(*r);
    std::vector<BYTE> map(size_t(n), 0);
    bool any = false;
    for (int i = 0; i < n; ++i)
        any |= (map[size_t(i)] = Checked(r->Value(i)) ? 1 : 0) != 0;
    if (!any)
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(size_t(n)));
    if (!*data)
        return -1;
    std::memcpy(*data, map.data(), size_t(n));
    return n;
}

CWnd* CItemRows::GetTextControl(int item) const {
    const ItemRow* r = Find(item);
    return r && r->kind == ItemRow::TEXT && m_page ? m_page->GetDlgItem(int(r->values[0])) : nullptr;
}

bool CItemRows::RunSelection(UINT id) const {
    for (const ItemRow& r : m_rows) {
        if (r.kind != ItemRow::TEXT || !id)
            continue;
        if (r.importButton == id) {
            if (m_page)
                ImportTextFiles(m_page->GetDlgItem(int(r.values[0])));
            return true;
        }
        if (r.values[1] != id || !r.selectionKey)
            continue;
        IZovPubFunc* pub = PubFunc();
        if (!pub || !m_page)
            return true;
        CString text;
        m_page->GetDlgItemText(int(r.values[0]), text);
        std::vector<char> buffer(size_t(r.selectionSize), 0);
        gbk::CopyField(buffer.data(), buffer.size(), text);
        const std::string handed(buffer.data());
        pub->InputSelectionDialog(r.selectionKey, r.selectionTitle, buffer.data(), int(buffer.size()));
        buffer.back() = 0;
        // A cancelled selection hands back what it got: a longer text is not cut to the buffer.
        if (r.selectionOnChangeOnly && handed == buffer.data())
            return true;
        m_page->SetDlgItemText(int(r.values[0]), buffer.data());
        return true;
    }
    return false;
}

bool CItemRows::OpenInputPad(UINT id) const {
    for (const ItemRow& r : m_rows) {
        if (r.kind != ItemRow::TEXT || r.values[0] != id || !r.keyword)
            continue;
        IInput* pad = Input();
        if (!pad || !m_page || pad->IsWindow())
            return true;
        CWnd* edit = m_page->GetDlgItem(int(id));
        if (r.keySet == ItemRow::kPatternKeys) {
            pad->Create(m_page->GetSafeHwnd(), edit, r.keyword, 0);
            static const char* const keys[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*"};
            for (const char* k : keys)
                pad->AddKey(k, k);
            pad->SetAutoSeparator(",", 3);
        } else if (r.padKeys) {
            pad->Create(m_page->GetSafeHwnd(), edit, r.keyword, 0);
            for (int i = 0; i < r.padKeyCount; ++i)
                pad->AddKey(r.padKeys[i].caption, r.padKeys[i].text);
            pad->SetAutoSeparator(",", r.separatorWidth);
        } else {
            pad->Create(m_page->GetSafeHwnd(), edit, r.keyword, r.keySet);
            if (r.keySetSeparator)
                pad->SetAutoSeparator(nullptr, r.keySetSeparator);
        }
        pad->Show(SW_SHOW);
        return true;
    }
    return false;
}

void CItemRows::AddTemplateRow(std::vector<DialogItem>* items, const ItemRow& row, short top,
                               const std::vector<const char*>& texts, short width, short valueWidth,
                               short checkWidth) {
    size_t t = 0;
    auto text = [&]() { return t < texts.size() ? texts[t++] : ""; };
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    const short right = short(width - 6);
    items->push_back({row.check, "Button", text(), 6, top, checkWidth, 12, check});
    short x = short(checkWidth + 8);
    if (row.kind == ItemRow::TEXT) {
        short editWidth = short(right - 104 - x - (row.values[1] ? 26 : 0) - (row.values[2] ? 26 : 0));
        items->push_back({row.values[0], "Edit", "", x, short(top - 1), editWidth, 13,
                          WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE});
        if (row.values[1])
            items->push_back({row.values[1], "Button", text(), short(x + editWidth + 2), short(top - 1), 22,
                              13, WS_TABSTOP | WS_GROUP});
        if (row.values[2])
            items->push_back({row.values[2], "Button", text(), short(x + editWidth + 28), short(top - 1), 22,
                              13, WS_TABSTOP | WS_GROUP});
    } else {
        int n = row.kind == ItemRow::TWO_CLASS ? 2 : row.kind == ItemRow::BOXES ? row.boxCount : 3;
        for (int i = 0; i < n; ++i) {
            DWORD style = row.kind == ItemRow::TWO_CLASS
                              ? BS_RADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)
                              : check;
            items->push_back({row.Value(i), "Button", text(), short(x + i * (valueWidth + 4)), top,
                              valueWidth, 12, style});
        }
    }
    if (row.keep) {
        items->push_back({row.keep, "Button", text(), short(right - 100), top, 32, 12,
                          BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        items->push_back(
            {row.exclude, "Button", text(), short(right - 66), top, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
    }
    items->push_back({row.tolerance, "Button", text(), short(right - 32), top, 32, 12, check});
}
