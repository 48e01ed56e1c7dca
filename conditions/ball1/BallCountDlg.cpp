/*
 * Turns a Member description into the rows of a settings dialog, then cuts that dialog down to
 * what the open lottery uses. RowsOf runs while the base class is being built and fills the two
 * pad key lists on the way; BandShown and AfterLayout are called later, from the base's
 * ResetControls. A row's index in Member doubles as its band number, and RowsOf and BandShown both
 * rely on that.
 */
#include "conditions/ball1/BallCountDlg.h"
#include "conditions/ball1/BallCondition.h"
#include "interfaces/Lottery.h"

namespace {
const PadKey kStar = {"*", "*"}, kComma = {",", ","};
} // namespace

std::vector<BallDlgRow> CBallCountDlg::RowsOf(const Member& m, std::vector<PadKey>* arrangeKeys,
                                              std::vector<PadKey>* combineKeys) {
    const int n = CBallCondition::NumberCount();
    for (int i = 0; i < m.arrangeKeyCount; ++i)
        arrangeKeys->push_back(m.arrangeKeys[i]);
    arrangeKeys->push_back(kStar);
    arrangeKeys->push_back(kComma);
    // With n = 3 this adds 0, 1, 2 and 3. The cap at 9 matters because DigitKey(10) answers the
    // "*" key, which is added separately below.
    for (int d = 0; d <= n && d <= 9; ++d)
        combineKeys->push_back(*DigitKey(d));
    combineKeys->push_back(kStar);
    if (m.combineComma)
        combineKeys->push_back(kComma);
    std::vector<BallDlgRow> rows;
    for (int i = 0; i < m.rowCount; ++i) {
        const Row& r = m.rows[i];
        BallDlgRow b{};
        b.label = r.label;
        b.band = i;
        ItemRow& row = b.row;
        row.item = r.item;
        row.check = r.check;
        row.keep = r.keep;
        row.exclude = r.exclude;
        row.tolerance = r.tolerance;
        row.keyword = r.keyword;
        switch (r.kind) {
        case COUNT_EDIT:
            row.kind = ItemRow::TEXT;
            row.values[0] = r.value;
            row.keySet = n << 8;
            break;
        case ARRANGE_EDIT:
        case COMBINE_EDIT: {
            row.kind = ItemRow::TEXT;
            row.values[0] = r.value;
            row.values[1] = r.import;
            row.importButton = r.import;
            const std::vector<PadKey>& keys = r.kind == ARRANGE_EDIT ? *arrangeKeys : *combineKeys;
            // The row holds a bare pointer into the key list, so both lists are filled before this
            // loop and must not grow afterwards.
            row.padKeys = keys.data();
            row.padKeyCount = int(keys.size());
            row.separatorWidth = r.kind == ARRANGE_EDIT ? n : 3;
            b.multiLine = true;
            break;
        }
        case SHAPE_BOXES:
            row.kind = ItemRow::BOXES;
            row.boxCount = 3;
            row.values[0] = m.shapeBoxes[2];
            row.values[1] = m.shapeBoxes[1];
            row.values[2] = m.shapeBoxes[0];
            b.valueTexts = {"C", "B", "A"};
            break;
        }
        rows.push_back(b);
    }
    return rows;
}

// The rows are made from the parameter because m_member is not bound yet while the base is built.
// The Member is held by reference and must outlive the dialog.
CBallCountDlg::CBallCountDlg(const Member& member)
    : CBallRowsDlg(member.templateId, member.caption, 300, RowsOf(member, &m_arrangeKeys, &m_combineKeys)),
      m_member(member) {}

bool CBallCountDlg::BandShown(int band) const {
    if (band < 0 || band >= m_member.rowCount)
        return true;
    const Row& r = m_member.rows[band];
    const bool further = CBallCondition::Family(1) == int(FAMILY_FURTHER8);
    switch (m_member.layout) {
    case BIG_SMALL:
        return r.kind != ARRANGE_EDIT || further;
    case MOD3:
        return r.kind != SHAPE_BOXES || (further && CBallCondition::NumberCount() == 3);
    case ZONE3:
        if (r.kind == SHAPE_BOXES)
            return further && CBallCondition::NumberCount() == 3;
        return r.kind != ARRANGE_EDIT || further;
    default:
        return true;
    }
}

void CBallCountDlg::AfterLayout() {
    if (m_member.layout != BIG_SMALL || CBallCondition::Family(1) == int(FAMILY_FURTHER8))
        return;
    // Item 1 alone: no level tolerance either (a stored one is kept as it stands).
    Hide(IDC_LEVEL_BOX);
    Hide(IDC_LEVEL_EDIT);
    // The bands are already hidden here, so this fixed size in pixels replaces the height that
    // HideBand worked out.
    RECT w;
    GetWindowRect(&w);
    MoveWindow(w.left, w.top, 460, 130);
    m_group.MoveWindow(5, 0, 440, 50);
}
