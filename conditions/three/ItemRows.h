#pragma once
#include "platform/DialogTemplate.h"
#include "platform/Types.h"
#include <memory>
#include <vector>

class CWnd;
class IInput;
class IZovPubFunc;

// A key the input pad gets for a row's edit: its caption and the text it types.
struct PadKey {
    const char* caption;
    const char* text;
};

// One row of controls of a condition page: a row check box (the item is enabled), the value
// controls, keep / exclude radios and a 容错 box. The value controls are listed in the order of
// the item's data bytes.
struct ItemRow {
    enum Kind {
        TWO_CLASS = 1, // two radios; the choice is a 2-byte map, always kept
        THREE_VALUES,  // three check boxes; a 3-byte map
        TEXT,          // an edit (values[0]) with its typed text; values[1] its "选" or "导入" button,
                       // values[2] a further "导入" button
        BOXES,         // boxCount check boxes; a map of that many bytes
    };
    int item;
    Kind kind;
    UINT check;
    UINT values[5];
    UINT keep, exclude;
    UINT tolerance;
    // Text rows: the input pad of the edit (keyword and key set (max << 8), or kPatternKeys for
    // the digits and "*" in groups of three), and the input selection of the "选" button with
    // the size of the text buffer handed to it.
    const char* keyword = nullptr;
    int keySet = 0;
    const char* selectionKey = nullptr;
    const char* selectionTitle = nullptr;
    int selectionSize = 128;
    static constexpr int kPatternKeys = -1;
    // Rows with a key set: the pad's own separator after this many figures (0: none).
    int keySetSeparator = 0;
    // Key set 0 with these keys and the separator "," after separatorWidth figures.
    const PadKey* padKeys = nullptr;
    int padKeyCount = 0;
    int separatorWidth = 3;
    // BOXES rows: the number of boxes; with more than five, their ids are in boxIds.
    int boxCount = 0;
    const UINT* boxIds = nullptr;
    // Value control i (values[i], or boxIds[i]).
    UINT Value(int i) const { return boxIds ? boxIds[i] : values[i]; }
    // The edit keeps its text when the selection hands back what it was given (cancelled).
    bool selectionOnChangeOnly = false;
    // values[1] or values[2] is an "导入" button (text files appended to the edit).
    UINT importButton = 0;
};

// The rows of one page, table-driven: their skinned controls, reset, enabling and the
// per-item state the settings dialog reads and shows.
class CItemRows {
public:
    explicit CItemRows(std::vector<ItemRow> rows) : m_rows(std::move(rows)) {}
    ~CItemRows();

    // Skins the page's controls of every row; run once the page exists.
    void Attach(CWnd* page);
    const ItemRow* Find(int item) const;
    const std::vector<ItemRow>& All() const { return m_rows; }
    // Is id one of the row check boxes?
    bool IsRowCheck(UINT id) const;

    // First radio of two-class rows and every keep radio checked; everything else clear.
    void Reset();
    // Each row's controls are enabled only while its row check box is checked.
    void Update();
    // data as the item stores it (a map, or the typed text for a text row).
    bool Show(int item, BOOL enabled, BOOL keep, BOOL inTolerance, const BYTE* data, DWORD dataLength);
    // The row check box; keep (1 for two-class rows) and the 容错 box. False for another item.
    bool GetState(int item, int* enabled, int* keep, int* inTolerance) const;
    // A new ZovAlloc buffer with the row's data and its length, or -1 (nothing allocated) when
    // nothing is chosen or typed.
    int GetData(int item, BYTE** data) const;
    // The edit of a text row, else null.
    CWnd* GetTextControl(int item) const;
    // A row's "选" button: the edit's text (cut to the buffer) goes to the input selection and
    // the buffer comes back; a row's "导入" button appends text files to its edit. False when id
    // is no such button.
    bool RunSelection(UINT id) const;
    // WM_INPUTHELPER from a row's edit: the input pad for it, unless one is open. False when
    // id is no row's edit.
    bool OpenInputPad(UINT id) const;

    // Template lines of one row at top on a page width dialog units wide: the row check box on
    // the left, the values after it, keep / exclude and 容错 on the right. Texts in the order of
    // the row's ids: row check, values (edit: none; button: its caption), keep, exclude, 容错.
    static void AddTemplateRow(std::vector<DialogItem>* items, const ItemRow& row, short top,
                               const std::vector<const char*>& texts, short width, short valueWidth = 40,
                               short checkWidth = 56);

private:
    bool Checked(UINT id) const;
    void Check(UINT id, bool on) const;

    std::vector<ItemRow> m_rows;
    int ValueCount(const ItemRow& r) const;
    // The pad and the public functions of the module (else of the settings dialog the page is
    // on), asked when they are used.
    IInput* Input() const;
    IZovPubFunc* PubFunc() const;

    CWnd* m_page = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
