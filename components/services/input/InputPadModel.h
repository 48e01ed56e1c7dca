#pragma once
#include "platform/CString.h"
#include "platform/Types.h"
#include <vector>

class IDrawData;

namespace zovother {

struct PadRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Intersects(const PadRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool operator==(const PadRect&) const = default;
};

struct PadKey {
    CString caption;
    char insertText[8] = {}; // at most 7 bytes and a NUL
    int controlId = 0;
    BYTE row = 0;
    BYTE col = 0;
};

// What lies around the pad's edit in its window (screen rectangles): what a click acts on (push
// buttons, check boxes, radio buttons, the caption's buttons), which the pad leaves free wherever a
// place beside the edit allows it, and the other controls (labels, edits, lists), which it covers
// as few of as it can.
struct PadSurround {
    std::vector<PadRect> clickables;
    std::vector<PadRect> controls;
};

// Where Layout puts the pad's buttons (client coordinates) and the pad itself (screen).
struct PadLayout {
    std::vector<PadRect> keys;
    PadRect backspace, clear, help; // help is empty when the pad has no keyword
    PadRect pad;
};

// The number pad without its window: its keys, their layout, what a key press inserts and the
// help text of its keyword.
class CInputPadModel {
public:
    static constexpr int kMaxKeys = 50;
    static constexpr int kFirstKeyId = 4077;

    void Reset();
    // keyword null or empty: no keyword; otherwise kept as "[keyword]".
    void SetKeyword(const char* keyword);
    void AddKey(const char* caption, const char* insertText);
    // The keys of a key set (IInput::Create); data is the open lottery's, for INPUT_KEYS_LOTTERY.
    void AddKeySet(int keySet, IDrawData* data);
    int SetKeyLayout(int perRow, int rows);
    int SetAutoSeparator(const char* text, int width);

    bool IsNumberChar(char ch) const;
    // The text a key inserts at selStart of editText.
    CString InsertionText(const CString& editText, int selStart, const char* keyText) const;

    // The pad goes just below the edit, or above it, or beside it on the right or the left: the
    // first of these places on the screen that covers the fewest clickables of around, then the
    // fewest of its other controls.
    PadLayout Layout(const PadRect& editRect, const PadRect& screen, const PadSurround& around = {}) const;

    int KeyCount() const { return int(keys.size()); }
    const PadKey* FindKey(int controlId) const;

    std::vector<PadKey> keys;
    int keysPerRow = 50;
    int keyRows = 0;
    CString separator = ",";
    int groupWidth = 0;
    BOOL freeInput = FALSE;
    CString keyword;
    int extraX[3] = {-1, -1, -1};
    int extraY[3] = {-1, -1, -1};
};

// The help file of the open lottery's kind in configFolder; empty when its kind has none.
CString PadHelpFileName(const char* configFolder, IDrawData* data);
// The lines under the bracketed keyword, up to the first empty line; the fixed "not found" text
// when the file, the section or its text is missing.
CString ReadPadHelp(const char* path, const CString& bracketedKeyword);

} // namespace zovother
