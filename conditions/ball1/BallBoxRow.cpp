#include "conditions/ball1/BallBoxRow.h"
#include "interfaces/ConditionRecords.h"
#include "platform/Controls.h"
#include <cstring>

void CBallBoxRow::Attach(CWnd* page) {
    m_check.SubclassDlgItem(m_spec.check, page);
    if (m_spec.keep) {
        m_keep.SubclassDlgItem(m_spec.keep, page);
        m_exclude.SubclassDlgItem(m_spec.exclude, page);
    }
    m_tolerance.SubclassDlgItem(m_spec.tolerance, page);
    for (UINT id : m_spec.boxes) {
        auto box = std::make_unique<CBaseCheckBox>();
        box->SubclassDlgItem(id, page);
        m_boxes.push_back(std::move(box));
    }
}

void CBallBoxRow::SetPicture(size_t box, CBitmap* picture) {
    if (box < m_boxes.size())
        m_boxes[box]->SetBitmap(picture);
}

void CBallBoxRow::SetCaption(size_t box, const char* text) {
    if (box < m_boxes.size())
        m_boxes[box]->SetWindowText(text);
}

void CBallBoxRow::Reset() {
    m_check.SetCheck(0);
    m_tolerance.SetCheck(0);
    if (m_spec.keep) {
        m_keep.SetCheck(1);
        m_exclude.SetCheck(0);
    }
    for (auto& b : m_boxes)
        b->SetCheck(0);
}

void CBallBoxRow::Update() {
    const BOOL on = m_check.GetCheck() ? TRUE : FALSE;
    if (m_spec.keep) {
        m_keep.EnableWindow(on);
        m_exclude.EnableWindow(on);
    }
    m_tolerance.EnableWindow(on);
    for (auto& b : m_boxes)
        b->EnableWindow(on);
}

void CBallBoxRow::Hide() {
    m_check.ShowWindow(SW_HIDE);
    m_tolerance.ShowWindow(SW_HIDE);
    if (m_spec.keep) {
        m_keep.ShowWindow(SW_HIDE);
        m_exclude.ShowWindow(SW_HIDE);
    }
    for (auto& b : m_boxes)
        b->ShowWindow(SW_HIDE);
}

void CBallBoxRow::Show(int enabled, int keep, int inTolerance, const BYTE* data, DWORD length) {
    m_check.SetCheck(enabled ? 1 : 0);
    m_tolerance.SetCheck(inTolerance ? 1 : 0);
    if (m_spec.keep) {
        m_keep.SetCheck(keep ? 1 : 0);
        m_exclude.SetCheck(keep ? 0 : 1);
    }
    for (size_t k = 0; k < m_boxes.size(); ++k)
        m_boxes[k]->SetCheck(data && k < length && data[k] == 1 ? 1 : 0);
}

int CBallBoxRow::State(int* keep, int* inTolerance) const {
    *keep = !m_spec.keep || const_cast<CBaseRadioButton&>(m_keep).GetCheck() ? 1 : 0;
    *inTolerance = const_cast<CBaseCheckBox&>(m_tolerance).GetCheck() ? 1 : 0;
    return const_cast<CBaseCheckBox&>(m_check).GetCheck() ? 1 : 0;
}

int CBallBoxRow::Data(BYTE** data) const {
    std::vector<BYTE> map(m_boxes.size());
    bool any = false;
    for (size_t k = 0; k < m_boxes.size(); ++k)
        any |= (map[k] = m_boxes[k]->GetCheck() ? 1 : 0) != 0;
    if (!any || map.empty())
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(map.size()));
    if (!*data)
        return -1;
    std::memcpy(*data, map.data(), map.size());
    return int(map.size());
}

short CBallBoxRow::AddTemplate(std::vector<DialogItem>* items, const Spec& spec, short top, short width,
                               const char* label, const std::vector<const char*>& captions, int columns,
                               short boxWidth, DWORD boxStyle) {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    items->push_back({spec.check, "Button", label, 6, top, 62, 12, check});
    if (spec.keep) {
        items->push_back({spec.keep, "Button", "保留", short(width - 106), top, 32, 12,
                          BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        items->push_back(
            {spec.exclude, "Button", "排除", short(width - 72), top, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
    }
    items->push_back({spec.tolerance, "Button", "容错", short(width - 38), top, 32, 12, check});
    short y = top;
    for (size_t k = 0; k < spec.boxes.size(); ++k) {
        const int column = int(k) % columns, row = int(k) / columns;
        y = short(top + 14 * (row + (columns < int(spec.boxes.size()) ? 1 : 0)));
        const short x = short((columns < int(spec.boxes.size()) ? 14 : 70) + column * (boxWidth + 2));
        items->push_back({spec.boxes[k], "Button", k < captions.size() ? captions[k] : "", x, y, boxWidth, 12,
                          check | boxStyle});
    }
    return short(y + 16);
}
