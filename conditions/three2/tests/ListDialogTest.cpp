// The list dialogs of the second half: positional compound, remainder and number editor.
#include "conditions/three2/Cnt3DEditor.h"
#include "conditions/three2/Cnt3DEditorDlg.h"
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/Cnt3DMediaDlg.h"
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/Cnt3DRemainderDlg.h"
#include "conditions/three2/SubData.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include "interfaces/Messages.h"
#include "platform/Path.h"
#include "testing/Screenshot.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tri2test {
namespace {

std::string ListText(CListFltWnd& list, int row, int column) {
    return static_cast<LPCTSTR>(list.GetListCtrl()->GetItemText(row, column));
}

// A temporary folder, removed again.
struct TempFolder {
    // The process id keeps parallel test processes apart, the serial number several folders within
    // one process.
    TempFolder() {
        static int serial = 0;
        path = std::filesystem::temp_directory_path() /
               ("tri2-lists-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Writes the file only when content is given. With a name alone it just builds the path, which
    // is how the tests address files the dialog is going to write or has written.
    std::string File(const std::string& name, const std::string& content = "") const {
        const std::string p = (path / name).string();
        if (!content.empty()) {
            std::ofstream out(p, std::ios::binary);
            out << content;
        }
        return p;
    }
    std::filesystem::path path;
};

// A file that cannot be opened reads as an empty string, so comparing with "" also holds for a
// file that was never written. Binary mode keeps line ends as stored.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MediaDlg, LinesBecomeCompounds) {
    IZovPubFunc* parsers = Host().pubFunc;
    const struct {
        const char* line;
        bool ok;
        const char* text;
    } rows[] = {
        {"0-3,5/4-6/*/", true, "01235/456/0123456789"},
        {"123 456 789/", true, "123/456/789"},
        {"1/2/", false, ""},
        {"1/2/3/4/", false, ""},
        {"a/b/c/", false, ""},
    };
    // A line must give exactly three digit sets. In the first row 0-3,5 becomes 01235 and the star
    // all ten digits; blanks can separate the sets as well. Two sets, four sets or letters are
    // refused.
    for (const auto& r : rows) {
        // A fresh record for each row, so that digits set by one line cannot show up in the next.
        CMediaSubData item;
        EXPECT_EQ(CCnt3DMediaDlg::ParseLine(parsers, r.line, item.m.allowed), r.ok) << r.line;
        if (r.ok) {
            CCnt3DMedia::WriteText(&item.m);
            EXPECT_STREQ(item.m.text, r.text) << r.line;
        }
    }
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCnt3DMedia>();
    PadAndSelection doubles;
    int result = EditWith<CCnt3DMediaDlg>(c.get(), [&](CCnt3DMediaDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 8269) && !Checked(d, 8273) && Checked(d, 1019) && Checked(d, 1021));
        // One compound per line: the empty line is skipped, and 1/2 with only two sets is refused.
        // Building stops there, so the valid 7/8/9 after it is not added either, while the two
        // rows made before it stay.
        d.SetText(1018, "0-3,5/4-6/*\r\n\r\n123 456 789\r\n1/2\r\n7/8/9");
        d.Click(8265);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2) << "the refused third line ends the building";
        EXPECT_EQ(ListText(dlg->List(), 0, 3), "01235/456/0123456789");
        EXPECT_EQ(ListText(dlg->List(), 1, 2), "复式2");
        EXPECT_EQ(ListText(dlg->List(), 1, 4), "23");
        dlg->Tabs().SetCurSel(1);
        d.SetText(8250, "9");
        d.SetText(7110, "8");
        d.SetText(7111, "7");
        // The selection double overwrites the 9 typed for the hundreds with 1,2. The row built
        // next therefore reads 12/8/7, which shows that the fields are read at the moment of
        // adding.
        d.Click(1342);
        EXPECT_EQ(doubles.selection.m_selectionTitle, "定位复式条件百位数字输入选择");
        EXPECT_EQ(d.Text(8250), "1,2");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(ListText(dlg->List(), 2, 3), "12/8/7");
        dlg->SendMessage(WM_INPUTHELPER, 1018, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT2_MEDIA_COMBO");
        EXPECT_NE(doubles.pad.m_keys.find("*=,* -=- /=/ 行=\r\n"), std::string::npos);
        SaveWindowPng(dlg, "Cnt3DMediaDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    CString text;
    c->FormatSubText(&text, &c->GetHeader()->items[0]);
    EXPECT_STREQ(text, "01235/456/0123456789 (2, 3个位置正确)");
    // Opens the dialog again on the accepted condition to see that the stored items come back as
    // rows.
    result = EditWith<CCnt3DMediaDlg>(c.get(), [&](CCnt3DMediaDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 3);
        d.Click(IDCANCEL);
    });
}

TEST(RemainderDlg, PagesBuildTheirItems) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCnt3DRemainder>();
    PadAndSelection doubles;
    // A pattern list stored in the older form inside a remainder record.
    CRemainderSubData old;
    old.m.enabled = old.m.keep = 1;
    old.m.divisor = 4;
    // In this older form the first entry counts the patterns that follow, so the record holds the
    // single pattern 301.
    old.m.values[0] = 1;
    old.m.values[1] = 301;
    BYTE* blob = nullptr;
    const int size = old.Store(&blob);
    int k = 1;
    SubCondition* item = c->AddSubCondition(2, &k);
    // The item takes over the buffer that Store allocated, as the record object does not hold it.
    item->data = blob;
    item->dataLength = DWORD(size);
    int result = EditWith<CCnt3DRemainderDlg>(c.get(), [&](CCnt3DRemainderDlg* dlg, DialogDriver& d) {
        // The page numbers equal the ids of the items the pages produce, which the counts after
        // closing rely on.
        CRemainderPageBase* remainders = dlg->Page(1);
        CRemainderPageBase* patterns = dlg->Page(2);
        CRemainderPageBase* sums = dlg->Page(3);
        DialogDriver p1(remainders), p2(patterns), p3(sums);
        auto visible = [&](int box) { return p1.Item(box)->IsWindowVisible() != 0; };
        // The boxes from 9226 on stand for remainders 0, 1, 2 and so on, and only those possible
        // for the chosen divisor are shown. By 3 the box of remainder 3 is hidden; by 5 the boxes
        // run up to remainder 4.
        EXPECT_TRUE(visible(9226) && visible(9228) && !visible(9229));
        p1.Click(9215);
        EXPECT_TRUE(visible(9230) && !visible(9231));
        // Ticks remainder 3 while the divisor is 5 and then goes back to 3. A tick left on the
        // hidden box would put an impossible remainder into the next row.
        p1.Click(9229);
        p1.Click(9218);
        EXPECT_FALSE(visible(9229));
        EXPECT_FALSE(Checked(p1, 9229)) << "a hidden box is cleared";
        remainders->List().OnAdd();
        EXPECT_EQ(remainders->List().GetItemCount(), 0) << "no remainder chosen";
        // The first box stays ticked after its row is added, so the rows hold 0 and then 0 and 2.
        for (int box : {9226, 9228}) {
            p1.Click(box);
            remainders->List().OnAdd();
        }
        ASSERT_EQ(remainders->List().GetItemCount(), 2);
        EXPECT_EQ(ListText(remainders->List(), 1, 2), "余数2");
        EXPECT_EQ(ListText(remainders->List(), 1, 4), "除3余数: 0 2 ");
        ASSERT_EQ(patterns->List().GetItemCount(), 1) << "the older form is shown as a pattern list";
        EXPECT_EQ(ListText(patterns->List(), 0, 3), "除4余数排列：301 ");
        p2.Click(9218);
        p2.SetText(1222, "013");
        patterns->List().OnAdd();
        EXPECT_EQ(patterns->List().GetItemCount(), 1) << "3 is no remainder by 3";
        // The star stands for every remainder of the divisor, here 0, 1 and 2, so one entry
        // becomes three patterns.
        p2.SetText(1222, "0*2");
        patterns->List().OnAdd();
        ASSERT_EQ(patterns->List().GetItemCount(), 2);
        EXPECT_EQ(ListText(patterns->List(), 1, 3), "除3余数排列：002 012 022 ");
        patterns->SendMessage(WM_INPUTHELPER, 1222, 0);
        EXPECT_EQ(doubles.pad.m_keys, "0=0 1=1 2=2 *=* ");
        doubles.pad.m_open = FALSE;
        p3.Click(9214);
        // By 4 a remainder is at most 3, so three of them add up to 9 at most and 10 is refused.
        // The accepted list below is stored sorted and with its range written out.
        p3.SetText(1223, "10");
        sums->List().OnAdd();
        EXPECT_EQ(sums->List().GetItemCount(), 0) << "sums by 4 run to 9";
        p3.SetText(1223, "9,0-2");
        sums->List().OnAdd();
        ASSERT_EQ(sums->List().GetItemCount(), 1);
        EXPECT_EQ(ListText(sums->List(), 0, 3), "除4余数和：0,1,2,9");
        sums->SendMessage(WM_INPUTHELPER, 1223, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 9 << 8);
        doubles.pad.m_open = FALSE;
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "Cnt3DRemainderDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // Rows of all three pages end up in one condition, so the items are counted by id: two
    // remainder lists, the older pattern list plus the new one, and one sum list.
    int ones = 0, twos = 0, threes = 0;
    for (int i = 0; i < c->GetHeader()->header.subCount; ++i) {
        const SubCondition& s = c->GetHeader()->items[i];
        ones += s.id == 1;
        if (s.id == 2) {
            ++twos;
            EXPECT_EQ(s.format, 2) << "every pattern list is stored in the list form";
        }
        threes += s.id == 3;
    }
    EXPECT_EQ(ones, 2);
    EXPECT_EQ(twos, 2);
    EXPECT_EQ(threes, 1);
    result = EditWith<CCnt3DRemainderDlg>(c.get(), [&](CCnt3DRemainderDlg* dlg, DialogDriver& d) {
        CRemainderPageBase* sums = dlg->Page(3);
        DialogDriver p3(sums);
        EXPECT_EQ(sums->List().GetItemCount(), 1);
        CRemainderSubData tail;
        tail.m.source = 1;
        tail.m.divisor = 5;
        // Asks the page to show a record that is not in its list. SendMessage returns only after
        // it is handled, so pointing to a local record is fine.
        sums->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, reinterpret_cast<LPARAM>(&tail));
        EXPECT_EQ(p3.Text(1224), "余数合");
        EXPECT_TRUE(Checked(p3, 9215));
        d.Click(IDCANCEL);
    });
}

TEST(EditorDlg, NormalizedNumbersAndNames) {
    const std::pair<const char*, const char*> rows[] = {
        {"12,345;6789", "123 456 789"}, {"1234", "123"}, {"12", ""}, {"", ""}, {"123456", "123 456"}};
    // Only the digits count, whatever separates them: they are regrouped in threes and an
    // incomplete rest is dropped, so 1234 gives 123 and 12 gives nothing.
    for (const auto& [in, out] : rows) {
        std::string text = in;
        CCnt3DEditorDlg::NormalizeNumbers(&text);
        EXPECT_EQ(text, out) << in;
    }
    EditorBlob blob{};
    blob.flags[5] = 1;
    std::strcpy(blob.text, "005");
    // Without a name the numbers themselves serve as one. Six numbers are too many, so the first
    // five are kept and dots follow.
    CCnt3DEditorDlg::SetName(&blob, "");
    EXPECT_STREQ(blob.name, "005");
    std::strcpy(blob.text, "001 002 003 004 005 006");
    CCnt3DEditorDlg::SetName(&blob, "");
    EXPECT_STREQ(blob.name, "001 002 003 004 005 ...");
    int32_t flags[1000] = {};
    // Sets 000, 010 and so on to 100, eleven numbers, one more than fits the ten to a line of the
    // wrapped form. The break comes after the blank behind the tenth.
    for (int v = 0; v < 11; ++v)
        flags[v * 10] = 1;
    EXPECT_EQ(CCnt3DEditorDlg::ListText(flags, true), "000 010 020 030 040 050 060 070 080 090 \r\n100");
    EXPECT_EQ(CCnt3DEditorDlg::ListText(flags, false), "000 010 020 030 040 050 060 070 080 090 100");
}

TEST(EditorDlg, ListsRowsFilesAndAccept) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCnt3DEditor>();
    PadAndSelection doubles;
    TempFolder folder;
    // A count row stored as rejecting before the dialog opens; the first checks look for it in the
    // controls, the last ones for its survival after OK.
    ASSERT_EQ(AddTyped(c.get(), 3, "0", false), 1);
    int result = EditWith<CCnt3DEditorDlg>(c.get(), [&](CCnt3DEditorDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1335) && Checked(d, 1190) && !Checked(d, 1189));
        EXPECT_EQ(d.Text(1336), "0");
        EXPECT_TRUE(Checked(d, 1184) && Checked(d, 1182) && Checked(d, 7386) && Checked(d, 1191));
        EXPECT_FALSE(Enabled(d, 1182)) << "the editor row follows its box";
        // Two digits make no whole number, so the add is refused and the list stays empty.
        d.SetText(1103, "12");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 0);
        d.SetText(1103, "123456");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(ListText(dlg->List(), 0, 3), "123 456");
        EXPECT_EQ(ListText(dlg->List(), 0, 2), "号码1");
        std::string eleven;
        for (int v = 100; v <= 110; ++v)
            eleven += std::to_string(v);
        // The eleven numbers are typed as one run of 33 digits, leaving the splitting into threes
        // to the dialog. This row and the next share the name x on purpose, for the saving step.
        d.SetText(1103, eleven.c_str());
        d.SetText(1341, "x");
        dlg->List().OnAdd();
        d.SetText(1103, "777");
        d.SetText(1341, "x");
        d.Click(7387);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_FALSE(dlg->List().GetListCtrl()->GetCheck(2, 4)) << "a group list";
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM,
                         reinterpret_cast<LPARAM>(dlg->List().GetItem(1)));
        EXPECT_EQ(d.Text(1103), "100 101 102 103 104 105 106 107 108 109 \r\n110");
        // Two text files, the second without digits: only the first is added.
        const std::string a = folder.File("a.txt", "001,002\r\n003"), b = folder.File("b.txt", "none");
        // The answer has to be queued before the import starts, since the file dialog takes it
        // during the call.
        prompts.Queue(UiAnswer{IDOK, {CString(a.c_str()), CString(b.c_str())}, 0});
        dlg->List().OnImport(LISTFLT_IMPORT_TEXT);
        ASSERT_EQ(dlg->List().GetItemCount(), 4);
        EXPECT_EQ(ListText(dlg->List(), 3, 3), "a");
        // Saving: the rows named x write one file, the last one wins.
        prompts.Queue(UiAnswer{IDOK, {CString(folder.path.string().c_str())}, 0});
        dlg->List().OnSave(LISTFLT_SAVE_TEXT);
        EXPECT_EQ(ReadFile(folder.File("x.txt")), "777 ");
        // The row labelled 号码1 was added without a name, so its file is called after its numbers.
        // Nothing exists under the label, and the missing file reads as empty.
        EXPECT_EQ(ReadFile(folder.File("号码1.txt")), "");
        EXPECT_EQ(ReadFile(folder.File("123 456.txt")), "123 456 ");
        const std::string prj = folder.File("lists.prj");
        prompts.Queue(UiAnswer{IDOK, {CString(prj.c_str())}, 0});
        dlg->List().OnSave(LISTFLT_SAVE_BASE);
        CProjectFile saved;
        ASSERT_EQ(LoadBigBaseFile(prj.c_str(), &saved), 1);
        ASSERT_EQ(saved.records.size(), 4u);
        EXPECT_STREQ(saved.records[1].name, "x");
        EXPECT_EQ(int(saved.records[1].numberCount), 11);
        EXPECT_EQ(saved.records[1].selected, 1);
        prompts.Queue(UiAnswer{IDOK, {CString(prj.c_str())}, 0});
        dlg->List().OnImport(LISTFLT_IMPORT_BASE);
        // Importing adds to the list and does not replace it: the four saved rows follow the four
        // present ones, so row 5 is the copy of row 1.
        ASSERT_EQ(dlg->List().GetItemCount(), 8);
        EXPECT_EQ(ListText(dlg->List(), 5, 3), "x");
        auto* back = static_cast<CEditorSubData*>(dlg->List().GetItem(5));
        EXPECT_STREQ(back->m.text, "100 101 102 103 104 105 106 107 108 109 110") << "imported on one line";
        dlg->SendMessage(WM_INPUTHELPER, 1103, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 25600);
        EXPECT_EQ(doubles.pad.m_separator, ",/3");
        doubles.pad.m_open = FALSE;
        SaveWindowPng(dlg, "Cnt3DEditorDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    int lists = 0;
    for (int i = 0; i < c->GetHeader()->header.subCount; ++i)
        lists += c->GetHeader()->items[i].id == 2;
    // Four rows built in the dialog or read from text and four read back from the project file,
    // each stored as its own item.
    EXPECT_EQ(lists, 8);
    EXPECT_EQ(DataText(Item(c.get(), 3)), "0");
    EXPECT_EQ(Item(c.get(), 4), nullptr) << "the empty group-count row that is off is no item";
}

} // namespace
} // namespace tri2test
