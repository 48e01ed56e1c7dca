/*
 * Turns a table of RowText into a child-page template and into the plain ItemRow list a page works
 * with. Both keep the table's order.
 */
#include "conditions/three2/RowPages.h"
#include "platform/Controls.h"

namespace tri2 {

DialogTemplate PageTemplate(UINT id, short cx, short cy, const std::vector<RowText>& rows, short valueWidth,
                            short checkWidth) {
    DialogTemplate t{id, "", 0, 0, cx, cy, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    short top = 8;
    for (const RowText& r : rows) {
        // AddTemplateRow appends several items, so this index marks where the current row's begin.
        size_t before = t.items.size();
        CItemRows::AddTemplateRow(&t.items, r.row, top, r.texts, cx, valueWidth, checkWidth);
        if (r.height > 16)
            for (size_t i = before; i < t.items.size(); ++i)
                if (t.items[i].id == r.row.values[0] && r.row.kind == ItemRow::TEXT) {
                    t.items[i].cy = short(r.height - 4);
                    // ES_AUTOHSCROLL has to go, since a multi-line edit with it scrolls sideways
                    // instead of wrapping.
                    t.items[i].style = (t.items[i].style & ~DWORD(ES_AUTOHSCROLL)) | ES_MULTILINE |
                                       ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
                }
        // Rows stack from 8: one of height 19 puts the next at 27, or at 33 with a line between.
        top = short(top + r.height);
        if (r.lineAfter) {
            t.items.push_back({0xFFFF, "Static", "", 6, top, short(cx - 12), 2, SS_ETCHEDHORZ});
            top += 6;
        }
    }
    return t;
}

std::vector<ItemRow> RowsOf(const std::vector<RowText>& rows) {
    std::vector<ItemRow> out;
    for (const RowText& r : rows)
        out.push_back(r.row);
    return out;
}

void CRowPage::ResetControls() {
    CConditionPage::ResetControls();
    // A limit of 0 lifts an edit's length limit to the system maximum. It is sent after the base
    // reset, so that a limit set there does not remain.
    for (const ItemRow& r : m_rows.All())
        if (r.kind == ItemRow::TEXT)
            if (CWnd* edit = GetDlgItem(int(r.values[0])); edit && (edit->GetStyle() & ES_MULTILINE))
                SendDlgItemMessage(int(r.values[0]), EM_LIMITTEXT, 0, 0);
}

} // namespace tri2
