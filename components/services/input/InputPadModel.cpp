/*
 * Builds the number pad's keys, works out where its buttons and window go, decides what a key
 * press inserts, and finds the help text. A pad is set up in order: Reset, SetKeyword, then
 * AddKeySet, or AddKey calls followed by SetKeyLayout. The order matters because the row length
 * counts the keys and the help button present at that moment. Layout then turns each key's row and
 * column into a rectangle. FindKey leads from a control id to its key, whose text InsertionText
 * adapts to what stands before the caret.
 */
#include "components/services/input/InputPadModel.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/Lottery.h"
#include "platform/File.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

namespace zovother {

void CInputPadModel::Reset() {
    keys.clear();
    keysPerRow = 50;
    keyRows = 0;
    separator = ",";
    groupWidth = 0;
    freeInput = FALSE;
    keyword.Empty();
    // -1 in both coordinates lets Layout put the button right after the one before it.
    for (int i = 0; i < 3; ++i)
        extraX[i] = extraY[i] = -1;
}

// With its brackets the keyword equals a whole section line of the help file, which is how
// ReadPadHelp compares it.
void CInputPadModel::SetKeyword(const char* text) {
    keyword.Empty();
    if (text && *text)
        keyword.Format("[%s]", text);
}

// A key beyond kMaxKeys is dropped silently. The id follows from the index, so the third key gets
// 4079. A new key starts in row 0, so SetKeyLayout has to run after the last one to wrap the rows.
void CInputPadModel::AddKey(const char* caption, const char* insertText) {
    if (int(keys.size()) >= kMaxKeys)
        return;
    PadKey key;
    key.caption = caption ? caption : "";
    // The array starts zeroed and the copy stops one byte short of its end, so a longer text is
    // cut but still ends in a NUL.
    std::strncpy(key.insertText, insertText ? insertText : "", sizeof key.insertText - 1);
    key.controlId = kFirstKeyId + int(keys.size());
    key.row = 0;
    key.col = BYTE(keys.size());
    keys.push_back(key);
}

void CInputPadModel::AddKeySet(int keySet, IDrawData* data) {
    auto digitsAndMarks = [&]() {
        for (char d = '0'; d <= '9'; ++d) {
            char text[2] = {d, 0};
            AddKey(text, text);
        }
        AddKey("-", "-");
        AddKey(",", ",");
    };
    if (keySet == INPUT_KEYS_DIGITS) {
        digitsAndMarks();
        return;
    }
    if (keySet == INPUT_KEYS_LOTTERY) {
        // Without data the range 0 to -1 is empty, and only the two mark keys are added.
        int min = data ? data->GetMinNumber(0) : 0;
        int max = data ? data->GetMaxNumber(0) : -1;
        int family = data ? data->GetFamily(0) : 0;
        static const char* const kCards[] = {"",  "A", "2", "3", "4", "5", "6",
                                             "7", "8", "9", "T", "J", "Q", "K"};
        for (int v = min; v <= max; ++v) {
            CString caption, text;
            if (family == int(FAMILY_DIGIT)) {
                caption.Format("%d", v);
            } else if (family == int(FAMILY_BALL) || family == int(FAMILY_FURTHER8)) {
                caption.Format("%02d", v);
            } else if (family == int(FAMILY_CARD) && v >= 1 && v <= 13) {
                caption = kCards[v];
            } else {
                continue;
            }
            // The leading comma parts this number from the one before it; InsertionText strips it
            // where no number precedes.
            text = "," + caption;
            AddKey(caption, text);
        }
        AddKey("-", "-");
        AddKey(",", ",");
        // For balls 1 to 33, (33 + 3) / 10 gives 3 rows; 35 keys and 2 extra buttons then make 37
        // / 3 = 12 keys a row.
        SetKeyLayout(0, (max + 3) / 10);
        return;
    }
    if (keySet < 1 || keySet > 0xFFFF)
        return;
    // Here the value is a number range, first number in the low byte and last in the high byte:
    // 0x2101 gives 1 to 33.
    int low = keySet & 0xFF, high = (keySet >> 8) & 0xFF;
    // A range of up to 40 numbers plus the two marks makes 42 keys and fits within kMaxKeys; a
    // wider one gets the digit keys instead.
    if (high - low >= 40) {
        digitsAndMarks();
        return;
    }
    for (int v = low; v <= high; ++v) {
        CString caption, text;
        caption.Format("%d", v);
        text.Format(",%d", v);
        AddKey(caption, text);
    }
    AddKey("-", "-");
    AddKey(",", ",");
    SetKeyLayout(0, (high - low) / 10 + 1);
}

// A nonzero rows overrides perRow. The sum adds 2 for backspace and clear and 1 for help, so the
// keyword has to be set before. As the division rounds down, the keys can take more rows than
// asked: 5 keys in 4 rows give 7 / 4 = 1 a row, hence 5 rows. The minimum of 1 keeps the divisions
// below valid.
int CInputPadModel::SetKeyLayout(int perRow, int rows) {
    keysPerRow = perRow;
    keyRows = rows;
    if (rows != 0)
        keysPerRow = (int(keys.size()) + 2 + (keyword.IsEmpty() ? 0 : 1)) / rows;
    keysPerRow = std::max(keysPerRow, 1);
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].row = BYTE(int(i) / keysPerRow);
        keys[i].col = BYTE(int(i) % keysPerRow);
    }
    return int(keys.size());
}

// A null text keeps the present separator; a width of 0 or less turns automatic separation off.
int CInputPadModel::SetAutoSeparator(const char* text, int width) {
    if (text)
        separator = text;
    groupWidth = width;
    return width;
}

bool CInputPadModel::IsNumberChar(char ch) const {
    if (freeInput)
        return separator.Find(ch) < 0 && ch != '\n' && ch != '\r' && ch != ';';
    // strchr also finds the terminating NUL, so 0 has to be ruled out first.
    return (ch >= '0' && ch <= '9') || (ch != 0 && std::strchr("*AJKQT", ch) != nullptr);
}

// The key text ",05" becomes "05" in an empty edit but stays ",05" after "03". The position is
// clamped to the text, so an out-of-range selStart means its start or end.
CString CInputPadModel::InsertionText(const CString& editText, int selStart, const char* keyText) const {
    std::string t = keyText ? keyText : "";
    const std::string& s = editText.str();
    int start = std::clamp(selStart, 0, int(s.size()));
    if (start == 0 || !IsNumberChar(s[size_t(start) - 1])) {
        // Nothing to separate from: drop what would lead the key's number.
        size_t dash = t.find('-');
        // A longer text with a dash keeps the dash and what follows it. A lone "-" or "," takes
        // the other branch and, outside free input, shrinks to nothing.
        if (t.size() > 1 && dash != std::string::npos) {
            t.erase(0, dash);
        } else {
            size_t keep = 0;
            while (keep < t.size() && !IsNumberChar(t[keep]) && t[keep] != '\r' && t[keep] != '=')
                ++keep;
            t.erase(0, keep);
        }
    }
    // With groupWidth 2 and separator ",", the key text "5" after "03" becomes ",5". A text still
    // led by its comma fails the t[0] test and gets no second one. Requiring start >= groupWidth
    // keeps the index below from going negative.
    if (!t.empty() && groupWidth > 0 && IsNumberChar(t[0]) && start >= groupWidth) {
        bool fullGroup = true;
        for (int i = start - groupWidth; i < start; ++i)
            fullGroup = fullGroup && IsNumberChar(s[size_t(i)]);
        if (fullGroup)
            t = separator.str() + t;
    }
    return CString(t);
}

// Buttons of 21 pixels sit on a 22 pixel grid with a margin of 10. Twelve keys in one row end with
// x = 252, backspace and clear follow at 274 and 296, and the pad is 296 + 32 = 328 wide.
PadLayout CInputPadModel::Layout(const PadRect& editRect, const PadRect& screen,
                                 const PadSurround& around) const {
    PadLayout layout;
    int maxX = 10, maxY = 10;
    auto place = [&](int x, int y) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        return PadRect{x, y, x + 21, y + 21};
    };
    for (const PadKey& key : keys)
        layout.keys.push_back(place(key.col * 22 + 10, key.row * 22 + 10));
    // The extra buttons follow the last key in its row, unless they were placed.
    PadRect previous = layout.keys.empty() ? PadRect{-12, 10, 9, 31} : layout.keys.back();
    PadRect* extras[3] = {&layout.backspace, &layout.clear, &layout.help};
    int extraCount = keyword.IsEmpty() ? 2 : 3;
    for (int i = 0; i < extraCount; ++i) {
        bool automatic = extraX[i] == -1 && extraY[i] == -1;
        *extras[i] = automatic ? place(previous.left + 22, previous.top) : place(extraX[i], extraY[i]);
        previous = *extras[i];
    }
    const int width = maxX + 32, height = maxY + 32;
    const int bottomLimit = screen.bottom - 30;
    // If the pad is wider than the screen, the left limit wins.
    const auto clampX = [&](int x) { return std::max(screen.left, std::min(x, screen.right - width)); };
    // Below, then above the edit: centred on it (never right of its left edge), or lined up with its
    // left or its right edge, moved onto the screen sideways; then beside it on the right and on the
    // left, running down from its top or up from its bottom.
    const int xs[] = {std::min(editRect.left - (width - editRect.Width()) / 2, editRect.left), editRect.left,
                      editRect.right - width};
    std::vector<PadRect> places;
    for (int y : {editRect.bottom, editRect.top - height})
        for (int x : xs)
            places.push_back(PadRect{clampX(x), y, clampX(x) + width, y + height});
    for (int x : {editRect.right, editRect.left - width})
        for (int y : {editRect.top, editRect.bottom - height})
            places.push_back(PadRect{x, y, x + width, y + height});
    const auto onScreen = [&](const PadRect& r) {
        return r.left >= screen.left && r.right <= screen.right && r.top >= screen.top &&
               r.bottom <= bottomLimit;
    };
    const auto covered = [](const PadRect& r, const std::vector<PadRect>& controls) {
        return int(std::count_if(controls.begin(), controls.end(),
                                 [&](const PadRect& c) { return r.Intersects(c); }));
    };
    // Without room anywhere the pad opens below, or above near the screen's bottom.
    const PadRect* best = editRect.bottom + height > bottomLimit ? &places[3] : &places[0];
    std::pair<int, int> bestCost{INT_MAX, INT_MAX};
    for (const PadRect& place : places) {
        if (!onScreen(place))
            continue;
        // Pairs compare their first member first, so a cost of (0, 3) beats (1, 0). The strict
        // comparison keeps the earlier place on a tie, which makes the order of places the order
        // of preference.
        const std::pair<int, int> cost{covered(place, around.clickables), covered(place, around.controls)};
        if (cost < bestCost) {
            bestCost = cost;
            best = &place;
        }
    }
    layout.pad = *best;
    return layout;
}

// Returns null for an id that belongs to no key. The pointer leads into keys and is invalid once
// keys are added or cleared.
const PadKey* CInputPadModel::FindKey(int controlId) const {
    for (const PadKey& key : keys)
        if (key.controlId == controlId)
            return &key;
    return nullptr;
}

// The folder goes in front unchanged, so it has to bring its own trailing separator. A number
// count without a case leaves format null and the name empty.
CString PadHelpFileName(const char* configFolder, IDrawData* data) {
    if (!data)
        return CString();
    CString folder = configFolder ? configFolder : "";
    int family = data->GetFamily(0);
    int count = data->GetNumberCount(0);
    const char* format = nullptr;
    CString name;
    if (family == int(FAMILY_DIGIT)) {
        switch (count) {
        case 2:
            format = "%sS2Help.ini";
            break;
        case 3:
            format = "%sS3Help.ini";
            break;
        case 5:
            format = "%sP5Help.ini";
            break;
        case 6:
            format = "%sS6Help.ini";
            break;
        case 7:
            format = "%s7XHelp.ini";
            break;
        default:
            break;
        }
    } else if (family == int(FAMILY_BALL)) {
        switch (count) {
        case 1:
            format = "%sSZHelp.ini";
            break;
        case 2:
            format = "%sDL2Help.ini";
            break;
        case 5:
            format = uint32_t(data->GetLotteryId()) == LOTTERY_DLT ? "%sDLHelp.ini" : "%sLT5Help.ini";
            break;
        case 6:
            format = "%sSSHelp.ini";
            break;
        case 7:
            format = "%sLT7Help.ini";
            break;
        default:
            break;
        }
    } else if (family == int(FAMILY_CARD)) {
        const BYTE* playType = static_cast<const BYTE*>(data->GetPlayType(nullptr, nullptr));
        if (playType)
            name.Format("%sPK%dHelp.ini", (LPCTSTR)folder, playType[33]);
        else
            name.Format("%sPKHelp.ini", (LPCTSTR)folder);
        return name;
    } else if (family == int(FAMILY_FURTHER8)) {
        // This name and the card ones are formatted on the spot, since the shared Format call
        // below passes only the folder.
        name.Format("%sPT%dHelp.ini", (LPCTSTR)folder, count);
        return name;
    }
    if (format)
        name.Format(format, (LPCTSTR)folder);
    return name;
}

CString ReadPadHelp(const char* path, const CString& bracketedKeyword) {
    const char* kNotFound = "未找到相关信息！请帮助输入。";
    CFile file;
    // The keyword test is needed because an empty keyword would match the first blank line.
    if (bracketedKeyword.IsEmpty() || !path || !*path ||
        !file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return kNotFound;
    std::string bytes;
    char chunk[4096];
    for (UINT got; (got = file.Read(chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, got);
    std::vector<CString> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        // Lines may end in \n or \r\n, and the last one needs no ending.
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(CString(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    CString text;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only a copy is trimmed, so a section line may be indented while the help lines keep
        // their own spacing. A line of blanks is not empty and does not end the section.
        CString trimmed = lines[i];
        if (trimmed.Trim() != bracketedKeyword)
            continue;
        for (size_t j = i + 1; j < lines.size() && !lines[j].IsEmpty(); ++j)
            text += lines[j] + "\r\n";
        break;
    }
    while (text.GetLength() >= 2 && text.Right(2) == "\r\n")
        text = text.Left(text.GetLength() - 2);
    return text.IsEmpty() ? CString(kNotFound) : text;
}

} // namespace zovother
