/*
 * Checks the condition that keeps or excludes tickets by number lists, from the parsing of typed
 * text up to runs over all 100000 tickets and the settings dialog. A list starts as text, becomes
 * digits through ParseNumberText, is written to an item's bytes by Store and is read back by Load.
 * Tests of plain lists make their condition on the shared host, while those that need the editor's
 * text initialize it with an EditorHost of their own. The current ticket sits in the shared host's
 * parser, so Load has to run before each test of a ticket. N is shared in the same way and must be
 * set before a condition is made.
 */
#include "components/codedata/CodeData.h"
#include "conditions/five/CntP5Editor.h"
#include "conditions/five/CntP5EditorDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/FilterWndDouble.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include <algorithm>
#include <set>
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

// The module's host with the picking application, its filter window and the number sets.
struct EditorHost : doubles::PickingHostDouble<CCodeData> {
    // Built over the shared host because Load and UseDraws write the ticket and the draws there,
    // and a condition initialized with this host has to see both.
    EditorHost() : PickingHostDouble(Host()) {}
};

// A failed ASSERT leaves the test body at once, but TearDown still runs, so the shared state is
// restored after a failing test as well.
struct Editor : ::testing::Test {
    void TearDown() override {
        // SetN does more than reset the count: it binds the parser again and initializes the
        // public functions with the shared host. A test with its own EditorHost may have left them
        // bound to a local object that is gone by now.
        Host().SetN(5);
        // The module's host again, for the tests after these.
        Make<CCntP5Editor>();
    }
};

// Digits are held as the values 0 to 9, not as characters, so {1, 2} becomes "12".
std::string DigitText(const std::vector<BYTE>& digits) {
    std::string s;
    for (BYTE d : digits)
        s += char('0' + d);
    return s;
}

// Goes through the real parser, so separators are ignored and a partial last number is dropped
// here too. m_enabled is not set and keeps its default, which the stored form below shows to be 1.
CEditorItemData List(const char* text, int n, bool group, bool keep = true, bool tolerance = false) {
    CEditorItemData list;
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A refused text is
    // reported and the list goes on without numbers.
    EXPECT_TRUE(CEditorItemData::ParseNumberText(text, n, &list.m_digits)) << text;
    list.m_group = group ? 1 : 0;
    list.m_keep = keep ? 1 : 0;
    list.m_inTolerance = tolerance ? 1 : 0;
    // ParseNumberText fills nothing but the digits, so the mark that Load would set is set by
    // hand.
    list.m_loaded = true;
    return list;
}

// Appends the list as a stored item 2 of its own.
void AddList(CBaseCondition* c, CEditorItemData list) {
    BYTE* data = nullptr;
    // Store allocates the buffer and returns its length; the caller owns the buffer and frees it.
    const int size = list.Store(&data);
    ASSERT_GT(size, 0);
    // The keep choice is held twice, in the item's flags and in the stored bytes, and both are
    // taken from the same field so that they agree.
    AddRecordItem(c, CCntP5Editor::ITEM_LIST, data, size_t(size), list.m_keep != 0);
    // AddRecordItem has copied the bytes into an allocation of its own, so this buffer can go.
    ZovFree(data);
}

// Turns each non-zero check state into 1 so that results compare with plain numbers. The id must
// belong to a button, because the cast is not checked.
int Checked(DialogDriver& d, int id) {
    return static_cast<CButton*>(d.Item(id))->GetCheck() != 0 ? 1 : 0;
}

// The item's data is a pair of bytes, keep first and exclude second, with exactly one of them set:
// {1, 0} or {0, 1}. AddMap goes through AddSubCondition, so a second call changes the existing
// editor item instead of adding another.
void AddEditorItem(CBaseCondition* c, bool keep) {
    AddMap(c, CCntP5Editor::ITEM_EDITOR, {BYTE(keep ? 1 : 0), BYTE(keep ? 0 : 1)}, keep);
}

// Separators have no meaning of their own: the digits are run together and cut into groups of N.
// "12345 6789" has nine digits, so N = 5 gives one number and drops four digits, while "1,2,3,4,5"
// is a single number.
TEST_F(Editor, NumberTextIsParsedIntoWholeNumbersAndWrittenTenToALine) {
    struct Case {
        const char* name;
        int n;
        const char* text;
        const char* digits; // null: no item
    } cases[] = {
        {"the trailing partial number is dropped", 5, "12345 6789", "12345"},
        {"fewer digits than a number", 5, "1234", nullptr},
        {"no digits at all", 5, "abc,-", nullptr},
        {"an empty text", 2, "", nullptr},
        {"any separators, lines included", 5, "1,2,3,4,5\r\n67890;x11111", "123456789011111"},
        {"two positions", 2, "0 1 2 3 4", "0123"},
        {"seven positions", 7, "1234567\r\n765432", "1234567"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Starts with a digit in place, so that a refused text which cleared or overwrote the
        // vector would show.
        std::vector<BYTE> digits = {9};
        const bool made = CEditorItemData::ParseNumberText(t.text, t.n, &digits);
        ASSERT_EQ(made, t.digits != nullptr);
        EXPECT_EQ(DigitText(digits), t.digits ? t.digits : "9") << "a refused text leaves the digits";
    }
    // 25 numbers: blanks between them, "\r\n" after the 10th and 20th blank, nothing at the end.
    std::vector<BYTE> digits;
    std::string expected;
    for (int k = 0; k < 25; ++k) {
        const auto d = Digits(10000 + k, 5);
        // Digits returns eight bytes whatever N is; only the first five belong to the number.
        digits.insert(digits.end(), d.begin(), d.begin() + 5);
        // k % 10 is 0 for the first number too, so k == 0 is tested first; otherwise the text
        // would begin with a line break.
        expected += (k == 0 ? "" : k % 10 == 0 ? " \r\n" : " ") + std::to_string(10000 + k);
    }
    const CString text = CEditorItemData::NumberText(digits.data(), digits.size(), 5);
    EXPECT_EQ(std::string(text), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 2) << "three lines";
}

// The form is a 15-byte header followed by one byte a digit. Three flag bytes come first, then the
// total at offset 3, the digit count at 7 and the group mark at 11, each four bytes with the
// lowest first. Two numbers of five digits make 15 + 10 = 25 bytes.
TEST_F(Editor, StoredFormIsReadOnlyWhenItsLengthsAgree) {
    CEditorItemData list = List("12345 54321", 5, true, false, true);
    BYTE* data = nullptr;
    ASSERT_EQ(list.Store(&data), 25);
    const std::vector<BYTE> stored(data, data + 25);
    ZovFree(data);
    const std::vector<BYTE> expected = {1, 0, 1, 25, 0, 0, 0, 10, 0, 0, 0, 1, 0,
                                        0, 0, 1, 2,  3, 4, 5, 5,  4, 3, 2, 1};
    EXPECT_EQ(stored, expected) << "enabled, keep, tolerance, total, count, group, digits";
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        DWORD size; // 0: the bytes' size
        int loaded;
    } cases[] = {
        {"the whole form", stored, 0, 25},
        {"more bytes than the form",
         [&] {
             auto b = stored;
             b.push_back(7);
             return b;
         }(),
         0, 25},
        {"shorter than the header", std::vector<BYTE>(stored.begin(), stored.begin() + 14), 0, 0},
        {"digits cut off", stored, 24, 0},
        {"a total that disagrees with the count",
         [&] {
             auto b = stored;
             // The total now says 26, while the header and ten digits make 25.
             b[3] = 26;
             return b;
         }(),
         0, 0},
        {"a count beyond the bytes",
         [&] {
             auto b = stored;
             b[7] = 0xFF, b[8] = 0xFF, b[3] = 0x0E, b[4] = 1;
             return b;
         }(),
         0, 0},
        {"a digit above 9",
         [&] {
             auto b = stored;
             // Offset 20 is 15 + 5, the first digit of the second number. The lengths still agree,
             // so the digit's range alone must refuse the form.
             b[20] = 10;
             return b;
         }(),
         0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        CEditorItemData back;
        // The result is the length of the form, not of the buffer: with one byte too many it is
        // still 25, and a refused form gives 0.
        EXPECT_EQ(back.Load(t.bytes.data(), 1, t.size ? t.size : DWORD(t.bytes.size())), t.loaded);
        EXPECT_EQ(back.m_loaded, t.loaded != 0);
        if (t.loaded) {
            EXPECT_EQ(DigitText(back.m_digits), "1234554321");
            EXPECT_EQ(back.IsEqual(&list), 1);
        }
    }
    // Rows that differ only in being enabled are equal; any other field makes them differ.
    CEditorItemData other = list;
    other.m_enabled = 0;
    EXPECT_EQ(list.IsEqual(&other), 1);
    // The list was made with keep 0, tolerance 1, group 1 and a last digit of 1, so each pass
    // really changes one field and leaves the others equal.
    for (int field = 0; field < 4; ++field) {
        CEditorItemData changed = list;
        if (field == 0)
            changed.m_keep = 1;
        else if (field == 1)
            changed.m_inTolerance = 0;
        else if (field == 2)
            changed.m_group = 0;
        else
            changed.m_digits.back() = 2;
        EXPECT_EQ(list.IsEqual(&changed), 0) << field;
    }
}

// A group list compares digits with their counts, not just which digits occur. Against 11223 the
// ticket 32121 hits, since both have two 1s, two 2s and a 3, but 12323 has two 3s and misses.
TEST_F(Editor, ListsHitDirectlyOrInAnyOrder) {
    struct Case {
        const char* name;
        const char* list;
        bool group;
        int ticket;
        int hit;
    } cases[] = {
        {"group: reversed", "12345", true, 54321, 1},
        {"group: shuffled", "12345", true, 13254, 1},
        {"group: one digit differs", "12345", true, 12344, 0},
        {"direct: the number itself", "12345", false, 12345, 1},
        {"direct: another order", "12345", false, 54321, 0},
        {"group: repeated digits count", "11223", true, 32121, 1},
        {"group: repeated digits differ", "11223", true, 12323, 0},
        {"the same number twice", "12345 12345", false, 12345, 1},
        {"the second of several", "00000 99999 01234", false, 99999, 1},
        {"group with a leading zero", "00123", true, 32100, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        auto c = Make<CCntP5Editor>();
        AddList(c.get(), List(t.list, 5, t.group));
        Load(t.ticket, 5);
        // TestSub has to answer alike before PrepareFilter and between PrepareFilter and
        // EndFilter, so the same ticket is tried in both states.
        EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), t.hit) << "outside a run";
        ASSERT_EQ(c->PrepareFilter(), 1);
        Load(t.ticket, 5);
        EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), t.hit) << "in a run";
        // The list is the one item and is kept, so the whole ticket passes exactly when the item
        // hits.
        EXPECT_EQ(c->TestTicket(), t.hit);
        c->EndFilter();
    }
    // A disabled row (its check cleared) is neither prepared nor tested.
    auto c = Make<CCntP5Editor>();
    AddList(c.get(), List("12345", 5, false));
    // Just the item's flag is cleared; the stored bytes still say enabled. The flag must therefore
    // be enough to leave the row out.
    c->GetHeader()->items[0].flags &= BYTE(~COND_ENABLED);
    AddList(c.get(), List("54321", 5, false, false));
    std::vector<bool> passed = Passed(c.get(), 5);
    // If the first row still counted, 12345 alone would pass. With the excluding row on its own,
    // the one ticket lost is 54321, which leaves 99999.
    EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 99999);
    EXPECT_FALSE(passed[54321]);
    EXPECT_EQ(c->GetValue(MakeConditionItemCode(CCntP5Editor::FCID, 2), -1), -1) << "no values";
    EXPECT_EQ(c->GetValueNames(2), nullptr);
    // A value other than null, so that the check below proves ParseSubText wrote to it.
    BYTE* extra = reinterpret_cast<BYTE*>(1);
    CString error;
    EXPECT_EQ(c->ParseSubText(2, "x", &extra, &error), 0);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(c->ParseSubText(3, "", &extra, &error), -1);
}

// For a list item the last argument of SetSubValues carries the address of a digit text as an
// integer, and 0 means no text. The call returns 1 when a row was added and 0 when nothing
// changed.
TEST_F(Editor, PicksMakeANewDirectListAndRefusedTextsChangeNothing) {
    auto c = Make<CCntP5Editor>();
    AddList(c.get(), List("11111", 5, true));
    const ConditionItemCode list = MakeConditionItemCode(CCntP5Editor::FCID, 2);
    EXPECT_EQ(c->SetSubValues(list, nullptr, TRUE, intptr_t("1234")), 0);
    EXPECT_EQ(c->SetSubValues(list, nullptr, TRUE, 0), 0);
    ASSERT_EQ(c->GetHeader()->header.subCount, 1) << "a text without a number adds no row";
    // Eleven digits give two numbers and the last 1 is dropped. The row is appended after the
    // existing one, and FALSE leaves it excluding, both in its flags and in its bytes.
    ASSERT_EQ(c->SetSubValues(list, nullptr, FALSE, intptr_t("12345,67890,1")), 1);
    ConditionRecord* r = c->GetHeader();
    ASSERT_EQ(r->header.subCount, 2);
    CEditorItemData first, made;
    ASSERT_GT(first.Load(r->items[0].data, 1, r->items[0].dataLength), 0);
    EXPECT_EQ(DigitText(first.m_digits), "11111") << "the user's row stays";
    EXPECT_EQ(first.m_group, 1u);
    // A reference into the item array, which can be replaced when an item is added, so it is not
    // used after the next SetSubValues.
    const SubCondition& item = r->items[1];
    EXPECT_EQ(item.id, 2);
    EXPECT_STREQ(item.name, "号码列表");
    EXPECT_FALSE(item.flags & COND_KEEP);
    ASSERT_EQ(made.Load(item.data, 1, item.dataLength), 25);
    EXPECT_EQ(DigitText(made.m_digits), "1234567890");
    EXPECT_EQ(made.m_group, 0u);
    EXPECT_EQ(made.m_keep, 0);
    EXPECT_EQ(made.m_inTolerance, 0);
    EXPECT_EQ(made.m_enabled, 1);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, &item), "12345 67890");
    // The editor item needs no text, so 0 is accepted here although it was refused for a list.
    ASSERT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5Editor::FCID, 1), nullptr, TRUE, 0), 1);
    EXPECT_EQ(c->GetHeader()->header.subCount, 3);
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[2]), "保留");
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5Editor::FCID, 3), nullptr, TRUE, intptr_t("12345")),
              0);
    // Changes the editor item just made, because AddSubCondition finds the existing one of its id.
    // That is why the row is still at index 2, now with the bytes {0, 1}.
    AddEditorItem(c.get(), false);
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[2]), "排除") << "from the data";
}

TEST_F(Editor, EditorNumbersAreReadOncePerRunIntoASortedSet) {
    // Declared before the condition and so destroyed after it, because the condition is
    // initialized with this host.
    EditorHost host;
    auto c = std::make_unique<CCntP5Editor>();
    ASSERT_EQ(c->Initialize(&host, CCntP5Editor::FCID), 1);
    AddEditorItem(c.get(), true);
    // Lines, duplicates and stray text; the set holds each number once.
    host.m_window.m_text = "54321 12345\r\n12345,00007\r\nabc 9";
    // The text holds 21 digits: four numbers and a spare 9 that is dropped. 12345 occurs twice and
    // 00007 is ticket 7, so three tickets remain.
    std::vector<bool> passed = Passed(c.get(), 5);
    EXPECT_EQ(host.m_window.m_reads, 1) << "one read for the whole run";
    // m_live counts the number sets not yet released, so 0 shows that EndFilter gave back what the
    // preparation took.
    EXPECT_EQ(host.m_live, 0) << "the number set is released at the end";
    std::vector<int> kept;
    for (int t = 0; t < 100000; ++t)
        if (passed[size_t(t)])
            kept.push_back(t);
    EXPECT_EQ(kept, (std::vector<int>{7, 12345, 54321}));
    // Changes in the editor take effect at the next preparation.
    host.m_window.m_text = "99999";
    passed = Passed(c.get(), 5);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 1);
    EXPECT_TRUE(passed[99999]);
    // An editor without valid numbers: the keep item never hits.
    host.m_window.m_text = "none here";
    passed = Passed(c.get(), 5);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 0);
    // Without the picking application (or its filter window) there is no set: excluding it
    // keeps everything, keeping it keeps nothing.
    struct Missing {
        const char* name;
        bool picking, window;
    } missing[] = {{"no picking application", false, true}, {"no filter window", true, false}};
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.name);
        host.m_window.m_text = "12345";
        host.m_withPicking = m.picking;
        host.m_picking.m_window = m.window ? &host.m_window : nullptr;
        passed = Passed(c.get(), 5);
        EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 0);
        // A condition of its own, because c already holds the editor item as kept. An excluding
        // item that never hits drops no ticket, hence the full 100000.
        auto exclude = std::make_unique<CCntP5Editor>();
        ASSERT_EQ(exclude->Initialize(&host, CCntP5Editor::FCID), 1);
        AddEditorItem(exclude.get(), false);
        passed = Passed(exclude.get(), 5);
        EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 100000);
    }
    EXPECT_EQ(host.m_live, 0);
    // Checking draws reads the editor too.
    host.m_withPicking = true;
    host.m_picking.m_window = &host.m_window;
    host.m_window.m_text = "38015";
    // The history holds a draw that is not in the editor at index 0 and one that is at index 1, so
    // the two calls of CheckDraw must differ.
    UseDraws(DrawsOf({18479, 38015}, 5), 5);
    ASSERT_EQ(c->PrepareCheck(0, 1), 1);
    FilterResult result{};
    // CheckDraw gets the draw's index, but the digits to be tested are loaded into the parser by
    // the caller, as in a filter run.
    Load(18479, 5);
    EXPECT_EQ(c->CheckDraw(0, &result, TRUE), 0);
    Load(38015, 5);
    EXPECT_EQ(c->CheckDraw(1, &result, TRUE), 1);
    c->EndCheck();
    EXPECT_EQ(host.m_live, 0);
}

// The published 排列五 draws as numbers of five digits, oldest first.
std::vector<int> PublishedNumbers() {
    std::vector<int> numbers;
    // Leading zeros vanish in the integer, so draw 0 1 2 3 4 becomes 1234. NumbersText puts them
    // back.
    for (const auto& d : PublishedPl5())
        numbers.push_back(d[0] * 10000 + d[1] * 1000 + d[2] * 100 + d[3] * 10 + d[4]);
    return numbers;
}
// Each number must be written with all five digits. The parser ignores separators, so a 7 written
// as "7" instead of "00007" would take digits from the next number and shift every group after it.
std::string NumbersText(std::vector<int>::const_iterator from, std::vector<int>::const_iterator to) {
    std::string text;
    // Five digits, the line break and the terminator fill the eight bytes exactly.
    char number[8];
    for (auto it = from; it != to; ++it) {
        std::snprintf(number, sizeof number, "%05d\r\n", *it);
        text += number;
    }
    return text;
}
// Gives the same key to tickets with the same digits in any order: 32100 and 00123 both become
// 123. Only the first five bytes are sorted, since the unused zeros behind them would otherwise
// move to the front.
int SortedDigits(int t) {
    auto d = Digits(t, 5);
    std::sort(d.begin(), d.begin() + 5);
    return d[0] * 10000 + d[1] * 1000 + d[2] * 100 + d[3] * 10 + d[4];
}

// Every ticket against long lists and the editor made of the published draws, compared with
// sets of the draws.
TEST_F(Editor, EveryTicketAgainstListsOfThePublishedDraws) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const std::vector<int> draws = PublishedNumbers();
    // Also keeps the iterators below in range: half of 4000 draws is 2000, well over the 300 taken
    // after the middle.
    ASSERT_FALSE(draws.size() < 4000) << "the published history is shorter than expected";
    const auto mid = draws.begin() + long(draws.size() / 2);
    const CEditorItemData direct = List(NumbersText(draws.begin(), mid).c_str(), 5, false);
    const CEditorItemData group = List(NumbersText(mid, mid + 300).c_str(), 5, true, false);
    const std::set<int> directSet(draws.begin(), mid);
    std::set<int> groupSet;
    // The set holds sorted keys, so a ticket has to go through SortedDigits as well before it is
    // looked up.
    for (auto it = mid; it != mid + 300; ++it)
        groupSet.insert(SortedDigits(*it));
    // The setup runs twice, for a condition on its own and for one inside the filter engine. Both
    // lists are captured by reference and AddList works on copies, so the second run starts from
    // the same data.
    ExpectPasses(
        CCntP5Editor::FCID, 5,
        [&](CBaseCondition* c) {
            AddList(c, direct);
            AddList(c, group);
        },
        [&](const std::array<BYTE, 8>& d) {
            const int t = d[0] * 10000 + d[1] * 1000 + d[2] * 100 + d[3] * 10 + d[4];
            // Items are joined by "and": the kept list must hit and the excluded one must miss.
            return directSet.count(t) && !groupSet.count(SortedDigits(t));
        });
    // The editor holds the later half; with the direct list kept, a ticket must be in both.
    EditorHost host;
    host.m_window.m_text = NumbersText(mid, draws.end());
    auto c = std::make_unique<CCntP5Editor>();
    ASSERT_EQ(c->Initialize(&host, CCntP5Editor::FCID), 1);
    AddEditorItem(c.get(), true);
    AddList(c.get(), direct);
    const std::set<int> editorSet(mid, draws.end());
    const std::vector<bool> passed = Passed(c.get(), 5);
    int wrong = 0, kept = 0;
    for (int t = 0; t < 100000; ++t) {
        const bool want = editorSet.count(t) && directSet.count(t);
        kept += want;
        wrong += passed[size_t(t)] != want;
    }
    // Needs at least one number drawn in both halves. Without this check, a condition that passed
    // nothing could agree with an expectation that is empty as well.
    EXPECT_GT(kept, 0);
    EXPECT_EQ(wrong, 0);
}

TEST_F(Editor, DialogMakesListsFromTextAndFiles) {
    PromptAnswerer prompts;
    Pad input;
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("a.txt", "12\r\n34,56"));
    ASSERT_TRUE(folder.WriteFile("b.txt", "no numbers"));
    // 20000 numbers of five digits are 100000 digits, which divide evenly by 5 and by 2, so the
    // imported list has the same size in both passes.
    std::string many;
    for (int k = 0; k < 20000; ++k)
        many += std::to_string(10000 + k) + " ";
    ASSERT_TRUE(folder.WriteFile("c.txt", many));
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        // N comes before the condition and its dialog, since the same typed digits are cut
        // differently for 5 and for 2.
        Host().SetN(n);
        auto c = Make<CCntP5Editor>();
        int result = EditAs<CCntP5EditorDlg>(c.get(), [&](CCntP5EditorDlg* dlg, DialogDriver& d) {
            using Dlg = CCntP5EditorDlg;
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "号码条件设置");
            EXPECT_EQ(Checked(d, Dlg::IDC_EDITOR_KEEP), 1);
            EXPECT_EQ(Checked(d, Dlg::IDC_DIRECT), 1);
            EXPECT_EQ(Checked(d, Dlg::IDC_KEEP), 1);
            EXPECT_EQ(Checked(d, Dlg::IDC_TOLERANCE), 1);
            EXPECT_FALSE(d.Item(Dlg::IDC_EDITOR_KEEP)->IsWindowEnabled()) << "until 编辑器号码 is checked";
            d.Click(Dlg::IDC_EDITOR);
            EXPECT_TRUE(d.Item(Dlg::IDC_EDITOR_TOLERANCE)->IsWindowEnabled());
            d.Click(Dlg::IDC_EDITOR_EXCLUDE);
            EXPECT_EQ(Checked(d, Dlg::IDC_EDITOR_KEEP), 0);
            CBaseListCtrl* list = dlg->List().GetListCtrl();
            // Too few digits: nothing is added and the list window says so.
            d.SetText(Dlg::IDC_NUMBERS, n == 5 ? "1234" : "1");
            dlg->List().OnAdd();
            EXPECT_EQ(dlg->List().GetItemCount(), 0);
            ASSERT_FALSE(prompts.Shown().empty());
            EXPECT_STREQ(prompts.Shown().back().text, "条件输入不正确！");
            // Nine digits again: one number for N = 5, four for N = 2 with the 9 left over. The
            // list column shows the first three numbers and then "...".
            d.SetText(Dlg::IDC_NUMBERS, "12345 6789 ");
            // Switches from the direct form to the group form, and the next click clears the
            // tolerance. The settings stay in the input area, so the imported files take them over
            // too.
            d.Click(Dlg::IDC_GROUP);
            d.Click(Dlg::IDC_TOLERANCE);
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 1);
            EXPECT_EQ(std::string(list->GetItemText(0, 2)), "号码1");
            EXPECT_EQ(std::string(list->GetItemText(0, 3)), n == 5 ? "12345" : "12 34 56 ...");
            EXPECT_FALSE(list->GetCheck(0, 4)) << "group form";
            EXPECT_TRUE(list->GetCheck(0, 5));
            EXPECT_FALSE(list->GetCheck(0, 6));
            // Three files chosen, each a list in the input area's form: the one without numbers
            // is skipped.
            prompts.Queue(
                UiAnswer{IDOK,
                         {CString(folder.Join("a.txt").c_str()), CString(folder.Join("b.txt").c_str()),
                          CString(folder.Join("c.txt").c_str())},
                         0});
            // The file dialog opens inside this call and takes the queued answer, so the answer
            // has to be queued first. One row exists already and two of the three files add one
            // each, which makes three.
            dlg->List().OnImport(LISTFLT_IMPORT_TEXT);
            ASSERT_EQ(dlg->List().GetItemCount(), 3);
            auto* a = dynamic_cast<CEditorItemData*>(dlg->List().GetItem(1));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(DigitText(a->m_digits), n == 5 ? "12345" : "123456");
            EXPECT_EQ(a->m_group, 1u);
            EXPECT_EQ(a->m_inTolerance, 0);
            EXPECT_EQ(dynamic_cast<CEditorItemData*>(dlg->List().GetItem(2))->m_digits.size(), 100000u);
            // A cancelled choice adds nothing and says nothing.
            const size_t shown = prompts.Shown().size();
            prompts.Queue(UiAnswer{IDCANCEL, {}, 0});
            dlg->List().OnImport(LISTFLT_IMPORT_TEXT);
            EXPECT_EQ(dlg->List().GetItemCount(), 3);
            EXPECT_EQ(prompts.Shown().size(), shown + 1) << "only the file dialog";
            // The notification carries the row's pointer, and the dialog copies the row back into
            // the input area. The text comes from the stored digits, so the dropped 9 does not
            // return.
            dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
            EXPECT_EQ(std::string(d.Text(Dlg::IDC_NUMBERS)), n == 5 ? "12345" : "12 34 56 78");
            EXPECT_EQ(Checked(d, Dlg::IDC_GROUP), 1);
            EXPECT_EQ(Checked(d, Dlg::IDC_TOLERANCE), 0);
            dlg->SendMessage(WM_INPUTHELPER, Dlg::IDC_NUMBERS, 0);
            ASSERT_FALSE(input.pad.m_opened.empty());
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_EDITOR_EDITOR");
            EXPECT_EQ(input.pad.m_opened.back().keySet, 0);
            // The separator text ends with N: ",/5" in the first pass and ",/2" in the second.
            EXPECT_EQ(input.pad.m_separator, ",/" + std::to_string(n));
            SaveWindowPng(dlg, n == 5 ? "CntP5EditorDlg.png" : "CntP5EditorDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        ConditionRecord* stored = c->GetHeader();
        // One item for the editor and one for each of the three lists, with the editor's first.
        ASSERT_EQ(stored->header.subCount, 4);
        EXPECT_EQ(stored->items[0].id, 1);
        ASSERT_EQ(stored->items[0].dataLength, 2u);
        EXPECT_EQ(stored->items[0].data[0], 0);
        EXPECT_EQ(stored->items[0].data[1], 1);
        EXPECT_FALSE(stored->items[0].flags & COND_KEEP);
        EXPECT_STREQ(stored->items[1].name, "号码列表1");
        EXPECT_STREQ(stored->items[3].name, "号码列表3");
        // The header's 15 bytes and one byte for each of the 100000 digits.
        EXPECT_EQ(stored->items[3].dataLength, 100015u);
        // A second dialog on the same condition must rebuild its rows and checks from the stored
        // items alone.
        result = EditAs<CCntP5EditorDlg>(c.get(), [&](CCntP5EditorDlg* dlg, DialogDriver& d) {
            EXPECT_EQ(dlg->List().GetItemCount(), 3);
            EXPECT_EQ(Checked(d, CCntP5EditorDlg::IDC_EDITOR), 1);
            EXPECT_EQ(Checked(d, CCntP5EditorDlg::IDC_EDITOR_EXCLUDE), 1);
            EXPECT_EQ(Checked(d, CCntP5EditorDlg::IDC_EDITOR_KEEP), 0);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
