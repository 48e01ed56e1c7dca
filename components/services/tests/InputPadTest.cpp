/*
 * Checks the input pad from the keys it offers to the help text it looks up, using plain values
 * and fake draw data instead of a window. A pad is filled by AddKeySet or AddKey, then given a
 * keyword and a grid by SetKeyword and SetKeyLayout, and only then asked for rectangles by Layout,
 * since these depend on what came before. InsertionText is checked apart from that, as a function
 * of edit text, caret and key text. Most cases sit in tables whose row name goes into
 * SCOPED_TRACE, so a failure names its row. The tests share no state; the last one needs the
 * SUITE_DIR environment variable and the help file below it.
 */
#include "components/services/input/InputPadModel.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IInput.h"
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

using zovother::CInputPadModel;
using zovother::PadRect;

namespace zovother {
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PadRect. With it a failed comparison shows the four edges as numbers.
void PrintTo(const PadRect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
} // namespace zovother

namespace {

// Copies the captions into std::string so that whole lists can be compared by content with
// EXPECT_EQ.
std::vector<std::string> Captions(const CInputPadModel& m) {
    std::vector<std::string> v;
    for (const auto& k : m.keys)
        v.push_back(k.caption.str());
    return v;
}

// Gives 35 keys: the numbers 1 to 33, then "-" and ",". The fake draw data is a local and is gone
// when the model is returned, so a caller may use the pad only in ways that don't read that data
// again.
CInputPadModel BallPad() {
    servicesfake::FakeDrawData data;
    data.m_family = int(FAMILY_BALL);
    data.m_min = 1;
    data.m_max = 33;
    CInputPadModel m;
    m.AddKeySet(INPUT_KEYS_LOTTERY, &data);
    return m;
}

} // namespace

TEST(InputPad, LotteryKeySetOfABallLottery) {
    CInputPadModel m = BallPad();
    ASSERT_EQ(m.KeyCount(), 35);
    EXPECT_STREQ(m.keys[0].caption, "01");
    // The key text carries its own leading comma; InsertionText drops it where no number stands
    // before the caret.
    EXPECT_STREQ(m.keys[0].insertText, ",01");
    EXPECT_STREQ(m.keys[33].caption, "-");
    EXPECT_STREQ(m.keys[34].caption, ",");
    EXPECT_EQ(m.keyRows, 3);
    EXPECT_EQ(m.keysPerRow, 12);
    m.SetKeyword("X");
    // Three rows for 35 keys need 12 per row, as 11 would hold only 33. Key 13 is then 12 + 1, the
    // second key of the second row.
    EXPECT_EQ(m.SetKeyLayout(0, 3), 35);
    EXPECT_EQ(m.keysPerRow, 12) << "also 12 with a keyword";
    EXPECT_EQ(m.keys[13].row, 1);
    EXPECT_EQ(m.keys[13].col, 1);
}

// A key set is either a named constant or a packed range with the last number in the high byte and
// the first in the low byte: 0x2101 is 33 and 1, so 33 numbers plus "-" and "," make 35 keys. 3 <<
// 8 gives 0 to 3, so 4 + 2 = 6. 0x3200 would need 51 numbers and gets the 12 digit keys instead.
TEST(InputPad, KeySets) {
    servicesfake::FakeDrawData card;
    card.m_family = int(FAMILY_CARD);
    card.m_min = 1;
    card.m_max = 13;
    struct Row {
        const char* name;
        int keySet;
        IDrawData* data;
        int count;
        // Only the leading captions; the total is checked through count.
        std::vector<std::string> first;
        int rows;
    } rows[] = {
        {"digits", INPUT_KEYS_DIGITS, nullptr, 12, {"0", "1", "2"}, 0},
        {"packed range 1..33", 0x2101, nullptr, 35, {"1", "2", "3"}, 4},
        {"keys 0..3 for a tolerance", 3 << 8, nullptr, 6, {"0", "1", "2"}, 1},
        {"wide range falls back to digits", 0x3200, nullptr, 12, {"0", "1", "2"}, 0},
        {"no keys", 0, nullptr, 0, {}, 0},
        {"above the packed range", 0x10000, nullptr, 0, {}, 0},
        {"cards", INPUT_KEYS_LOTTERY, &card, 15, {"A", "2", "3"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CInputPadModel m;
        m.AddKeySet(row.keySet, row.data);
        EXPECT_EQ(m.KeyCount(), row.count);
        std::vector<std::string> captions = Captions(m);
        // Cuts the list to the length of the expected start. The minimum matters: a pad with too
        // few keys stays short and fails, where a plain resize would fill it up with empty
        // strings.
        captions.resize(std::min(captions.size(), row.first.size()));
        EXPECT_EQ(captions, row.first);
        EXPECT_EQ(m.keyRows, row.rows);
    }
}

TEST(InputPad, AddKeyLimitsAndIds) {
    CInputPadModel m;
    // Ten calls more than the pad holds, each with an 11-character text, so both limits are
    // reached.
    for (int i = 0; i < 60; ++i)
        m.AddKey("k", "12345678901");
    EXPECT_EQ(m.KeyCount(), 50) << "keys beyond 50 are ignored";
    EXPECT_STREQ(m.keys[0].insertText, "1234567") << "insert text cut to 7 bytes";
    // Ids run on from 4077 in the order of adding: 4077 + 49 = 4126 for the last key, and 4127
    // finds nothing.
    EXPECT_EQ(m.keys[49].controlId, 4126);
    EXPECT_NE(m.FindKey(4077), nullptr);
    EXPECT_EQ(m.FindKey(4127), nullptr);
}

TEST(InputPad, Insertion) {
    struct Row {
        const char* name;
        const char* edit;
        // Offset in the edit text at which the key is inserted; the rows here put it at the end.
        int caret;
        const char* key;
        // Number of digits after which a separator is put in by itself; 0 turns this off. With 3,
        // "123" turns "4" into ",4", while "12" takes "3" as it is.
        int groupWidth;
        // Decides whether any letter before the caret counts as an entry that needs a comma after
        // it. Card letters such as K count without it.
        bool freeInput;
        const char* inserted;
    } rows[] = {
        {"ball number in an empty edit", "", 0, ",05", 0, false, "05"},
        {"ball number after a number", "03", 2, ",05", 0, false, ",05"},
        {"comma at the start", "", 0, ",", 0, false, ""},
        {"dash at the start", "", 0, "-", 0, false, ""},
        {"text with a dash keeps it", "", 0, ",-9", 0, false, "-9"},
        {"separator before a fourth digit", "123", 3, "4", 3, false, ",4"},
        {"no separator after a separator", "123,4", 5, "5", 3, false, "5"},
        {"too few digits for a group", "12", 2, "3", 3, false, "3"},
        {"letter counts with free input", "ab", 2, ",05", 0, true, ",05"},
        {"letter does not count otherwise", "ab", 2, ",05", 0, false, "05"},
        {"card letters count", "K", 1, ",Q", 0, false, ",Q"},
        {"stops at a carriage return", "", 0, ",\r\n", 0, false, "\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CInputPadModel m;
        // With a null separator the grouping rows still expect a comma.
        m.SetAutoSeparator(nullptr, row.groupWidth);
        m.freeInput = row.freeInput;
        EXPECT_STREQ(m.InsertionText(row.edit, row.caret, row.key), row.inserted);
    }
    // Typing 1, 2, 3, 4 with group width 3 leaves 123,4.
    CInputPadModel m;
    m.SetAutoSeparator(",", 3);
    CString edit;
    // Each result is appended before the next call, because the grouping looks at the text already
    // there: "1", "12", "123", then ",4" is added. The caret is kept at the end through GetLength.
    for (const char* key : {"1", "2", "3", "4"})
        edit += m.InsertionText(edit, edit.GetLength(), key);
    EXPECT_STREQ(edit, "123,4");
}

TEST(InputPad, Layout) {
    CInputPadModel m;
    m.AddKeySet(INPUT_KEYS_DIGITS, nullptr);
    m.SetKeyword("K");
    // Five keys per row put the 12 digit keys in rows of 5, 5 and 2, so key 5 starts the second
    // row at 10 + 22 = 32.
    m.SetKeyLayout(5, 0);
    PadRect edit{100, 200, 180, 220};
    const PadRect screen{0, 0, 2000, 1000};
    zovother::PadLayout layout = m.Layout(edit, screen);
    EXPECT_EQ(layout.keys[5].left, 10);
    EXPECT_EQ(layout.keys[5].top, 32);
    // The last key (",") is at column 1 of row 2; "<-", "清", "？" follow it.
    EXPECT_EQ(layout.backspace.left, 10 + 2 * 22);
    EXPECT_EQ(layout.help.left, 10 + 4 * 22);
    EXPECT_EQ(layout.help.top, 54);
    // The help button is the rightmost and lowest item, so it sets the size: 98 + 32 = 130 wide
    // and 54 + 32 = 86 high.
    EXPECT_EQ(layout.pad.Width(), 10 + 4 * 22 + 32);
    EXPECT_EQ(layout.pad.Height(), 54 + 32);
    // The pad is centred on the edit: 50 wider than it, so it starts 25 further left, at 75.
    EXPECT_EQ(layout.pad.left, 100 - (130 - 80) / 2);
    EXPECT_EQ(layout.pad.top, 220) << "just below the edit";
    // Below the edit the pad would end at 220 + 86 = 306, past the screen's bottom at 300, so it
    // goes above.
    layout = m.Layout(edit, PadRect{0, 0, 2000, 300});
    EXPECT_EQ(layout.pad.bottom, 200) << "above the edit near the bottom of the screen";

    // A pad narrower than the edit would start right of 100 if centred; the left edge is held at
    // the edit's instead.
    CInputPadModel narrow;
    narrow.AddKey("1", "1");
    layout = narrow.Layout(PadRect{100, 0, 400, 20}, screen);
    EXPECT_EQ(layout.pad.left, 100) << "never right of the edit's left edge";
    EXPECT_TRUE(layout.help.Width() == 0) << "no help button without a keyword";
}

// The pad takes the first place beside its edit (below, above, right, left) that covers nothing a
// click acts on (push buttons, check boxes, radio buttons, the caption's buttons), and of those the
// one that covers the fewest other controls; with no such place, the one over the fewest
// clickables. It stays on the screen.
TEST(InputPad, LayoutLeavesTheClickablesFree) {
    CInputPadModel m;
    m.AddKeySet(INPUT_KEYS_DIGITS, nullptr);
    const PadRect screen{0, 0, 2000, 1000};
    const PadRect edit{400, 200, 480, 220};
    const PadRect below = m.Layout(edit, screen).pad;
    const int w = below.Width(), h = below.Height();
    // The expected places below are built from this rectangle and its size, so the test stops here
    // if it is wrong.
    ASSERT_EQ(below, (PadRect{440 - w / 2, 220, 440 - w / 2 + w, 220 + h}));
    const PadRect above{below.left, 200 - h, below.right, 200}, right{480, 200, 480 + w, 200 + h},
        left{400 - w, 200, 400, 200 + h};
    // Small controls each place covers whichever way it lines up with the edit.
    const PadRect under{435, 225, 445, 235}, under2{450, 225, 460, 235}, over{435, 185, 445, 195},
        over2{450, 185, 460, 195}, rightOf{480 + w / 2, 205, 490 + w / 2, 215},
        leftOf{390 - w / 2, 205, 400 - w / 2, 215};
    // Expected places follow from counting. In "buttons everywhere" below and above cover two
    // clickables each, right and left one each; the extra label on the right then decides for the
    // left. When below, above, right and left each cover one, the first in that order wins.
    const struct {
        const char* name;
        PadRect edit;
        std::vector<PadRect> clickables, others;
        PadRect pad;
    } rows[] = {
        {"nothing beside the edit", edit, {}, {}, below},
        {"a button under the edit", edit, {under}, {}, above},
        {"a button under the pad's left part: lined up with the edit's left edge",
         edit,
         {{below.left + 5, 225, below.left + 15, 235}},
         {},
         {400, 220, 400 + w, 220 + h}},
        {"labels over the edit count less than a button under it", edit, {under}, {over}, right},
        {"a button under, labels over, a button on the right", edit, {under, rightOf}, {over}, left},
        {"only labels free a place", edit, {under, over, rightOf}, {leftOf}, left},
        {"a check box under the edit, the caption's close box over it: the right side",
         edit,
         {under, over},
         {},
         right},
        {"check boxes under and on the right, a radio button on the left, the close box above: the "
         "place over the fewest, below",
         edit,
         {under, rightOf, leftOf, over},
         {},
         below},
        {"a label under the edit, nothing over it", edit, {}, {under}, above},
        {"buttons everywhere: the place over the fewest",
         edit,
         {under, under2, over, over2, rightOf, leftOf},
         {rightOf},
         left},
        {"a button out of the pad's reach", edit, {{1500, 225, 1560, 245}}, {}, below},
        {"no room over the edit on the screen",
         {400, 10, 480, 30},
         {{435, 35, 445, 45}},
         {},
         {480, 10, 480 + w, 10 + h}},
        {"near the screen's bottom the pad opens over the edit",
         {400, 950, 480, 970},
         {},
         {},
         {below.left, 950 - h, below.right, 950}},
        {"the left screen edge moves the pad onto the screen",
         {10, 200, 90, 220},
         {},
         {},
         {0, 220, w, 220 + h}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clickables go first and other controls second. Both lists have the same type, so
        // swapping them would still compile.
        const zovother::PadLayout layout = m.Layout(row.edit, screen, {row.clickables, row.others});
        EXPECT_EQ(layout.pad, row.pad);
    }
}

TEST(InputPad, HelpFileNames) {
    servicesfake::FakeDrawData data;
    struct Row {
        const char* name;
        int family, count;
        uint32_t lottery;
        int playKind;
        const char* file;
    } rows[] = {
        {"three digits", int(FAMILY_DIGIT), 3, LOTTERY_FC3D, 0, "C:\\S3Help.ini"},
        {"seven digits", int(FAMILY_DIGIT), 7, LOTTERY_QXC, 0, "C:\\7XHelp.ini"},
        {"digits of four", int(FAMILY_DIGIT), 4, 0, 0, ""},
        {"double colour ball", int(FAMILY_BALL), 6, LOTTERY_SSQ, 0, "C:\\SSHelp.ini"},
        {"five balls of the big lottery", int(FAMILY_BALL), 5, LOTTERY_DLT, 0, "C:\\DLHelp.ini"},
        {"other five balls", int(FAMILY_BALL), 5, 0x22000050, 0, "C:\\LT5Help.ini"},
        {"cards without play type", int(FAMILY_CARD), 3, 0x14000030, 0, "C:\\PKHelp.ini"},
        {"cards with play type", int(FAMILY_CARD), 3, 0x14000030, 4, "C:\\PK4Help.ini"},
        {"further family", int(FAMILY_FURTHER8), 2, 0x18000020, 0, "C:\\PT2Help.ini"},
        {"no file for the further family 3", int(FAMILY_FURTHER), 3, 0x13000030, 0, ""},
    };
    // One fake serves all rows, so each pass sets every field the rows vary; otherwise a value
    // would carry over from the row before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        data.m_family = row.family;
        data.m_numberCount = row.count;
        data.m_lotteryId = row.lottery;
        // The play kind reaches the file name only through two fields together: this flag and
        // entry 33. A kind of 4 gives PK4Help.ini, 0 leaves PKHelp.ini.
        data.m_playType = row.playKind ? 1 : 0;
        data.m_playEntry[33] = BYTE(row.playKind);
        EXPECT_STREQ(zovother::PadHelpFileName("C:\\", &data), row.file);
    }
}

TEST(InputPad, HelpText) {
    CTempSuiteFolder folder;
    // A section runs from its keyword line to the next blank line. [B] has spaces around it to
    // show that the keyword is still found, and [C] is followed by a blank line at once.
    ASSERT_TRUE(
        folder.WriteFile("h.ini", "[A]\r\n  first\r\nsecond  \r\n\r\n [B] \r\nb1\r\n\r\n[C]\r\n\r\n"));
    CString path = FromOsPath(folder.Join("h.ini"));
    // An empty section, an unknown keyword and a missing file all give this same text, so a caller
    // can't tell them apart by the result.
    const char* notFound = "未找到相关信息！请帮助输入。";
    EXPECT_STREQ(zovother::ReadPadHelp(path, "[A]"), "  first\r\nsecond  ")
        << "following lines stay untrimmed";
    EXPECT_STREQ(zovother::ReadPadHelp(path, "[B]"), "b1") << "the keyword line is trimmed";
    EXPECT_STREQ(zovother::ReadPadHelp(path, "[C]"), notFound) << "an empty section";
    EXPECT_STREQ(zovother::ReadPadHelp(path, "[D]"), notFound);
    EXPECT_STREQ(zovother::ReadPadHelp(FromOsPath(folder.Join("none.ini")), "[A]"), notFound);
}

// The shipped three-digit help file answers every keyword of the three-digit conditions.
TEST(InputPad, ShippedHelpHoldsTheThreeDigitKeywords) {
    const char* suite = std::getenv("SUITE_DIR");
    // Has to come before the path is built, as a std::string can't be made from a null pointer.
    ASSERT_NE(suite, nullptr);
    std::string file = std::string(suite) + "/Config/S3Help.ini";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << file;
    std::set<std::string> keywords;
    std::string line;
    // The file is opened in binary mode and getline removes only the line feed, so the pattern
    // allows a carriage return at the end.
    std::regex section(R"(^\[([A-Z0-9_]+)\]\r?$)");
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, section))
            keywords.insert(m[1]);
    }
    // The set merges repeated headings, so this counts distinct keywords: 70 + 78 + 1 = 149.
    EXPECT_EQ(keywords.size(), 149u) << "70 TriSift keywords, 78 TriSift2 keywords and LOCAL_ALLOWERROR";
    CString path = FromOsPath(file);
    for (const std::string& keyword : keywords) {
        SCOPED_TRACE(keyword);
        // The brackets are put back because ReadPadHelp looks for the whole heading; a heading
        // with no text under it fails here too.
        EXPECT_STRNE(zovother::ReadPadHelp(path, CString("[" + keyword + "]")),
                     "未找到相关信息！请帮助输入。");
    }
    EXPECT_TRUE(keywords.count("TRISFT_DIS_ANY")) << "the any-distance keyword keeps its own prefix";
}
