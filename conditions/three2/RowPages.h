#pragma once
#include "conditions/three/ConditionPage.h"
#include <string>
#include <vector>

// Pages of TriSift2's tabbed dialogs made from a table: each row with the texts of its controls
// in the order AddTemplateRow takes them, laid out top to bottom.
namespace tri2 {

struct RowText {
    ItemRow row;
    std::vector<const char*> texts;
    short height = 16;      // a multi-line edit row is taller
    bool lineAfter = false; // a separating line under the row
};

// A child-page template id, cx x cy dialog units, holding the rows.
DialogTemplate PageTemplate(UINT id, short cx, short cy, const std::vector<RowText>& rows,
                            short valueWidth = 40, short checkWidth = 56);
std::vector<ItemRow> RowsOf(const std::vector<RowText>& rows);

// A page of table rows, with its template kept beside it.
class CRowPage : public CConditionPage {
public:
    CRowPage(const DialogTemplate& tpl, const std::vector<RowText>& rows)
        : CConditionPage(tpl, RowsOf(rows)) {}
    // Rows to their defaults; the multi-line edits take text of any length.
    void ResetControls() override;
};

} // namespace tri2
