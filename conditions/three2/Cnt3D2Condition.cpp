/*
 * Carries out the steps shared by the condition classes: setting up their key, preparing a run,
 * running the settings dialog and parsing typed text through the application's helper object. It
 * also builds numeric value tables. A run builds the list items first and the class's own values
 * after them.
 */
#include "conditions/three2/Cnt3D2Condition.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three2/TriSift2App.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include <cstdio>
#include <cstring>
#include <vector>

CCnt3D2Condition::CCnt3D2Condition(WORD fcid, const char* interfaceName) {
    TriSift2App();
    m_FCID = fcid;
    m_format = 1;
    m_key = ComponentKey::Make("TriSift2.dll", interfaceName);
    // No list id: the classes with item objects name theirs.
    m_listId = 0;
}

// Items are built once and kept until FreeItems clears the flag, while PrepareValues runs on each
// call, so a repeated preparation refreshes the values without building the items twice.
void CCnt3D2Condition::PrepareRun() {
    if (!m_itemsBuilt) {
        BuildItems();
        m_itemsBuilt = true;
    }
    PrepareValues();
}

int CCnt3D2Condition::RunDialog(CBaseConditionDlg& dlg) {
    return tri::RunConditionDialog(dlg, this, &m_record, m_descriptor, m_analyser, TriSift2App().m_pubFunc,
                                   TriSift2App().m_input);
}

int CCnt3D2Condition::KeepOrDrop(int id, int ok) {
    if (ok)
        return 1;
    // No unusable item is left behind.
    RemoveSubCondition(tri::ItemIndex(m_record, id));
    // The item is looked up by id at this point, so callers need not keep its index.
    return 0;
}

int CCnt3D2Condition::ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseFlagsExtra(TriSift2App().m_pubFunc, kTri2NoParserMessage, text, min, max, extra, error);
}

int CCnt3D2Condition::ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseNumbersExtra(TriSift2App().m_pubFunc, kTri2NoParserMessage, text, min, max, extra,
                                  error);
}

int CCnt3D2Condition::ParseList(tri::ListKind kind, int width, const char* alphabet, const char* text,
                                BYTE** extra, CString* error) {
    return tri::ParseListExtra(TriSift2App().m_pubFunc, kTri2NoParserMessage, kind, width, alphabet, text, 4,
                               extra, error);
}

// *table is written only on success; when 0 is returned the caller's pointer is unchanged.
int CCnt3D2Condition::NumberTable(const int* values, int count, KeyForm key, ValueItem** table) {
    if (!table || count <= 0)
        return 0;
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    for (int i = 0; i < count; ++i) {
        // Twelve bytes hold the longest 32-bit value, -2147483648, with its terminator.
        char name[12];
        std::snprintf(name, sizeof name, "%d", values[i]);
        tri::SetRow(&rows[i], values[i], name);
        // KEY_FIRST keeps the key SetRow wrote. For -1 the first character alone would be just the
        // minus sign, which is why KEY_TEXT copies the start of the short name.
        if (key == KEY_TEXT)
            std::memcpy(rows[i].key, rows[i].shortName, sizeof rows[i].key);
        else if (key == KEY_NONE)
            std::memset(rows[i].key, 0, sizeof rows[i].key);
    }
    *table = rows;
    return count;
}

// Both ends are included: -1 to 1 gives three rows. If first is above last the list is empty and
// the result is 0.
int CCnt3D2Condition::RangeTable(int first, int last, KeyForm key, ValueItem** table) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return NumberTable(values.data(), int(values.size()), key, table);
}
