#include "conditions/five/MediaInput.h"
#include "interfaces/IInput.h"
#include "platform/Controls.h"
#include <algorithm>

void CMediaInput::Attach(CWnd* dialog) {
    m_dialog = dialog;
    m_tab.SubclassDlgItem(m_ids.tab, dialog);
    m_lines.SubclassDlgItem(m_ids.lines, dialog);
    for (int j = 0; j < 8; ++j)
        m_positions[j].SubclassDlgItem(m_ids.positionEdits[j], dialog);
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SubclassDlgItem(m_ids.countBoxes[k], dialog);
    m_keep.SubclassDlgItem(m_ids.keep, dialog);
    m_exclude.SubclassDlgItem(m_ids.exclude, dialog);
    m_tolerance.SubclassDlgItem(m_ids.tolerance, dialog);
}

void CMediaInput::MakeTabs() {
    if (m_tabsMade || !m_dialog)
        return;
    m_tabsMade = true;
    const int n = std::min(Positions(), 8);
    for (int j = 0; j < 8; ++j) {
        if (CWnd* label = m_dialog->GetDlgItem(int(m_ids.positionLabels[j])))
            label->ShowWindow(SW_HIDE);
        m_positions[j].ShowWindow(SW_HIDE);
    }
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].ShowWindow(k <= n ? SW_SHOW : SW_HIDE);
    m_tab.AddTab(0, "组合输入", nullptr);
    m_tab.AddTab(1, "单一输入", nullptr);
    m_tab.AttachPage(0, &m_lines);
    for (int j = 0; j < n; ++j) {
        m_tab.AttachPage(1, m_dialog->GetDlgItem(int(m_ids.positionLabels[j])));
        m_tab.AttachPage(1, &m_positions[j]);
    }
    m_tab.SetCurSel(0);
}

void CMediaInput::Place(int tabHeight, const CRect& lines, int choiceX, int choiceStep, int choiceY) {
    if (!m_dialog)
        return;
    CRect tab;
    m_tab.GetWindowRect(&tab);
    m_dialog->ScreenToClient(&tab);
    m_tab.MoveWindow(tab.left, tab.top, tab.Width(), tabHeight);
    m_lines.MoveWindow(lines.left, lines.top, lines.Width(), lines.Height());
    CWnd* choices[3] = {&m_keep, &m_exclude, &m_tolerance};
    for (int i = 0; i < 3; ++i)
        choices[i]->MoveWindow(choiceX + choiceStep * i, choiceY, 56, 18);
}

void CMediaInput::Reset() {
    const int n = std::min(Positions(), 8);
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SetCheck(k == n ? 1 : 0);
    for (CBaseEdit& e : m_positions)
        e.SetWindowText("");
    m_lines.SetWindowText("");
    m_keep.SetCheck(1);
    m_exclude.SetCheck(0);
    m_tolerance.SetCheck(1);
}

std::vector<std::string> CMediaInput::Entries(bool modify) {
    std::vector<std::string> entries;
    if (m_tab.GetCurSel() == 1) {
        std::string entry;
        for (int j = 0; j < std::min(Positions(), 8); ++j) {
            CString text;
            m_positions[j].GetWindowText(text);
            entry += std::string(text.GetString()) + "/";
        }
        entries.push_back(entry);
    } else {
        CString text;
        m_lines.GetWindowText(text);
        std::string line;
        for (const char* p = text.GetString();; ++p) {
            if (!*p || *p == '\r' || *p == '\n') {
                if (!line.empty())
                    entries.push_back(line.back() == '/' ? line : line + "/");
                line.clear();
                if (!*p)
                    break;
            } else {
                line += *p;
            }
        }
    }
    if (modify && entries.size() > 1)
        entries.resize(1);
    return entries;
}

int CMediaInput::Build(CPtrArray* items, bool modify, IZovPubFunc* parsers) {
    const int n = std::min(Positions(), 8);
    for (const std::string& entry : Entries(modify)) {
        CMediaItemData row;
        MediaItem& m = row.m_item;
        m.enabled = 1;
        m.keep = m_keep.GetCheck() ? 1 : 0;
        m.tolerance = m_tolerance.GetCheck() ? 1 : 0;
        bool anyCount = false;
        for (int k = 0; k <= n; ++k)
            if (m_countBoxes[k].GetCheck())
                anyCount = true, m.counts[k] = 1;
        if (!anyCount || !parsers)
            break;
        // Any other character separates positions (a full-width one too, byte by byte).
        std::string line = entry;
        for (char& ch : line)
            if (!(ch == '*' || ch == ',' || ch == '-' || ch == '/' || (ch >= '0' && ch <= '9') ||
                  KeepsChar(ch)))
                ch = '/';
        int positions = 0;
        for (size_t start = 0; start <= line.size();) {
            size_t end = line.find('/', start);
            if (end == std::string::npos)
                end = line.size();
            const std::string part = line.substr(start, end - start);
            start = end + 1;
            if (part.empty())
                continue;
            uint8_t map[64] = {};
            if (part.find('*') != std::string::npos)
                AllowAll(map);
            else if (!ParsePart(parsers, part, map))
                continue;
            if (positions < 8)
                std::copy(std::begin(map), std::end(map), m.maps[positions]);
            ++positions;
        }
        if (positions != n)
            break;
        items->Add(new CMediaItemData(row));
        if (modify)
            break;
    }
    return items->GetSize() > 0 ? 1 : 0;
}

void CMediaInput::Show(const CBaseSubData* item) {
    const auto* m = dynamic_cast<const CMediaItemData*>(item);
    if (!m) {
        m_lines.SetWindowText("");
        for (CBaseEdit& e : m_positions)
            e.SetWindowText("");
        return;
    }
    m_tolerance.SetCheck(m->m_item.tolerance ? 1 : 0);
    m_keep.SetCheck(m->m_item.keep ? 1 : 0);
    m_exclude.SetCheck(m->m_item.keep ? 0 : 1);
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SetCheck(m->m_item.counts[k] ? 1 : 0);
    const CString text = SetsText(m->m_item);
    m_lines.SetWindowText(text);
    const std::string all(text.GetString());
    size_t start = 0;
    for (int j = 0; j < 8 && start <= all.size(); ++j) {
        const size_t end = all.find('/', start);
        const std::string piece =
            all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (piece.empty())
            break;
        m_positions[j].SetWindowText(piece.c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void CMediaInput::FillColumns(ListFltRow* r) const {
    auto* m = static_cast<CMediaItemData*>(r->item);
    char counts[32];
    m->CountsText(counts, sizeof counts);
    r->list->SetItemText(r->row, 3, SetsText(m->m_item));
    r->list->SetItemText(r->row, 4, counts);
}

bool CMediaInput::GetFlags(const CBaseSubData* item, int* enabled, int* keep, int* inTolerance) {
    const auto* m = dynamic_cast<const CMediaItemData*>(item);
    if (!m)
        return false;
    *enabled = int(m->m_item.enabled);
    *keep = int(m->m_item.keep);
    *inTolerance = int(m->m_item.tolerance);
    return true;
}

void CMediaInput::SetFlags(CBaseSubData* item, int enabled, int keep, int inTolerance) {
    if (auto* m = dynamic_cast<CMediaItemData*>(item)) {
        m->m_item.enabled = enabled ? 1 : 0;
        m->m_item.keep = keep ? 1 : 0;
        m->m_item.tolerance = inTolerance ? 1 : 0;
    }
}

bool CMediaInput::IsInputChange(UINT id, UINT note) {
    const UINT* edits = m_ids.positionEdits;
    if (note == EN_CHANGE)
        return id == m_ids.lines || std::find(edits, edits + 8, id) != edits + 8;
    if (note != BN_CLICKED)
        return false;
    if (id == m_ids.keep || id == m_ids.exclude) {
        m_keep.SetCheck(id == m_ids.keep ? 1 : 0);
        m_exclude.SetCheck(id == m_ids.exclude ? 1 : 0);
        return true;
    }
    return id == m_ids.tolerance || std::find(std::begin(m_ids.countBoxes), std::end(m_ids.countBoxes), id) !=
                                        std::end(m_ids.countBoxes);
}

bool CMediaInput::OpenPad(IInput* pad, UINT id) {
    const UINT* edits = m_ids.positionEdits;
    const bool position = std::find(edits, edits + 8, id) != edits + 8;
    if (!m_dialog || (id != m_ids.lines && !position))
        return false;
    if (!pad || pad->IsWindow())
        return true;
    CreatePad(pad, m_dialog->GetSafeHwnd(), m_dialog->GetDlgItem(int(id)), !position);
    pad->Show(SW_SHOW);
    return true;
}
