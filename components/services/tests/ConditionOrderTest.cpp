/*
 * Checks the stored choice and order of conditions: the defaults, the file format, the refusal of
 * damaged files and the dialog that edits the order. A test builds a Fixture, whose fake host
 * points at a small catalogue and a temporary folder, gets an object from NewOrder, calls
 * Initialize with the host and a function number, and ends with Release. The order file lies in
 * that folder, so a second object on the same fixture reads what the first one saved. Hooks and
 * answers for windows are set up before the call that opens the window, because that call blocks.
 */
#include "components/services/arrange/ConditionOrder.h"
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/arrange/ConditionOrderDlg.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/Lottery.h"
#include "platform/Path.h"
#include "platform/WinThread.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using namespace zovother;

namespace {

// A catalogue of three conditions: 0x1004 with items 1 and 2 in a named group, 0x1005 with
// item 1, and 0x1006 hidden from the omission function (flag 0x08).
struct Catalogue {
    // The descriptors point into these arrays, descs to groups and groups to items. A copied
    // Catalogue would still point into its source, so the object has to stay where it was built.
    ConditionItemDescriptor sumItems[2]{};
    ConditionItemDescriptor spanItems[1]{};
    ConditionItemDescriptor hiddenItems[1]{};
    ConditionGroupDescriptor groups[3]{};
    ConditionDescriptor descs[3]{};

    Catalogue() {
        auto item = [](ConditionItemDescriptor& i, WORD id, const char* name) {
            i.id = id;
            std::strcpy(i.name, name);
            std::strcpy(i.caption, "值");
        };
        item(sumItems[0], 1, "和值");
        item(sumItems[1], 2, "和尾");
        item(spanItems[0], 1, "跨度");
        item(hiddenItems[0], 1, "隐藏");
        std::strcpy(groups[0].name, "和值组");
        groups[0].itemCount = 2;
        groups[0].items = sumItems;
        groups[1].itemCount = 1;
        groups[1].items = spanItems;
        groups[2].itemCount = 1;
        groups[2].items = hiddenItems;
        const WORD fcids[3] = {0x1004, 0x1005, 0x1006};
        const char* names[3] = {"和值", "跨度", "隐藏"};
        // Condition d owns exactly groups[d]. An item's code has the fcid in the high word and the
        // item id in the low one: 0x1004 with item 2 gives 0x10040002.
        for (int d = 0; d < 3; ++d) {
            descs[d].fcid = fcids[d];
            std::strcpy(descs[d].name, names[d]);
            descs[d].groupCount = 1;
            descs[d].groups = &groups[d];
        }
        descs[2].flags = 0x08;
    }
};

// The host gets pointers to the catalogue's descriptors, not copies. A test can therefore change
// an fcid after construction and the next Initialize sees it.
struct Fixture {
    servicesfake::FakeHost host;
    Catalogue catalogue;
    CTempSuiteFolder temp;
    Fixture() {
        // The slash has to be part of the stored folder, because file names are appended without a
        // separator, as Temp does.
        host.m_config.TempFolder() = FromOsPath(temp.Path() + "/").str();
        for (ConditionDescriptor& d : catalogue.descs)
            host.m_config.m_entries.push_back(&d);
    }
    std::string Temp(const std::string& name) const { return host.m_config.m_paths.at(CFG_PATH_TEMP) + name; }
    std::vector<uint8_t> Bytes(const std::string& os) const {
        std::ifstream in(os, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& os, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(os, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

// The factory hands out the interface pointer as void*, so the way back goes through
// IConditionOrder first; a direct cast would be wrong wherever the two addresses differ. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
CConditionOrder* NewOrder() {
    const ComponentKey key = ConditionOrderComponentKey();
    void* out = nullptr;
    EXPECT_EQ(CreateServiceObject(&key, &out), 1);
    return static_cast<CConditionOrder*>(static_cast<IConditionOrder*>(out));
}

// Returns to the interface address before it becomes void*, mirroring NewOrder. The release call
// gets a local copy, so the caller's pointer keeps its old value and must not be used again.
void Release(CConditionOrder* order) {
    void* object = static_cast<IConditionOrder*>(order);
    ReleaseServiceObject(&object);
}

// The three-digit lottery, function 1: codes 0x10040001, 0x10040002, 0x10050001 and one map record.
const std::vector<uint8_t> kGolden = {
    'Z',  'O',  'V',  'C',  'O',  'F',  'F',  0,    1,    1,    3,    1, // magic, version, family, numbers,
                                                                         // function
    3,    0,    0,    0,    1,    0,    0,    0,                         // C = 3, M = 1
    0x6A, 0,    0,    0,                                                 // byte sum of the arrays
    0x01, 0x00, 0x04, 0x10, 0x02, 0x00, 0x04, 0x10, 0x01, 0x00, 0x05, 0x10, 0x04,
    0x10, 0x00, 0x00, 0x05, 0x10, 0x00, 0x00,
};

} // namespace

TEST(ConditionOrder, DefaultFileAndChoiceOfTheOmissionFunction) {
    Fixture f;
    CConditionOrder* order = NewOrder();
    ASSERT_EQ(order->Initialize(&f.host, CONDORDER_OMISSION), 1);
    EXPECT_EQ(std::string(order->FilePath()), f.Temp("COSZ3_SL.cco"));
    EXPECT_STREQ(order->Title(), "遗漏列表");
    // Every visible item in catalogue order; the condition hidden by the mask is dropped.
    ASSERT_EQ(order->GetCount(), 3);
    EXPECT_EQ(order->GetItem(0), 0x10040001u);
    EXPECT_EQ(order->GetItem(1), 0x10040002u);
    EXPECT_EQ(order->GetItem(2), 0x10050001u);
    Release(order);
}

TEST(ConditionOrder, FileRoundTripIsByteExact) {
    Fixture f;
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, CONDORDER_OMISSION);
    const ConditionOrderMap map{0x1004, 0, 0x1005, 0};
    order->SetMap(1, &map);
    ASSERT_TRUE(order->Save(order->FilePath()));
    const std::string os = ToOsPath(order->FilePath());
    // The header takes 24 bytes, with C at offset 12, M at 16 and the sum at 20. Three codes of 4
    // bytes and one record of 8 bring the file to 44. The sum adds single bytes: 0x15 + 0x16 +
    // 0x16 for the codes and 0x14 + 0x15 for the record give 0x6A.
    EXPECT_EQ(f.Bytes(os), kGolden);
    Release(order);

    CConditionOrder* again = NewOrder();
    again->Initialize(&f.host, CONDORDER_OMISSION);
    // A count of 3 would also come from the defaults; the record given to SetMap is what shows
    // that the file was read.
    ASSERT_EQ(again->Map().size(), 1u);
    EXPECT_EQ(again->Map()[0].shownFcid, 0x1005);
    EXPECT_EQ(again->GetCount(), 3);
    Release(again);
}

TEST(ConditionOrder, DamagedFilesAreRefusedAndTheChoiceKept) {
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Row> rows;
    auto with = [](size_t at, uint8_t v) {
        std::vector<uint8_t> b = kGolden;
        b[at] = v;
        return b;
    };
    // Offset 24 is the first payload byte. Turning 0x01 into 0x02 makes the sum 0x6B while the
    // header still says 0x6A.
    rows.push_back({"a flipped payload byte fails the checksum", with(24, 0x02)});
    rows.push_back({"truncated", std::vector<uint8_t>(kGolden.begin(), kGolden.end() - 3)});
    rows.push_back({"wrong magic", with(0, 'X')});
    rows.push_back({"wrong version", with(8, 2)});
    std::vector<uint8_t> negative = kGolden;
    // The sizes still add up, 7 * 4 - 1 * 8 = 20 bytes as before, and the payload sum is
    // untouched, so the sign of M is what has to be caught.
    negative[16] = 0xFF, negative[17] = 0xFF, negative[18] = 0xFF, negative[19] = 0xFF; // M = -1
    negative[12] = 7; // C + 2M matches the size
    rows.push_back({"a negative count", negative});
    std::vector<uint8_t> huge = kGolden;
    // C becomes 0x40000003. Times 4 that is 0x10000000C, which 32 bits cut to 12, the size the
    // three codes really take, so a 32-bit check would accept over a billion codes.
    huge[12] = 3, huge[13] = 0, huge[14] = 0, huge[15] = 0x40; // C * 4 wraps in 32 bits
    rows.push_back({"an oversized count", huge});

    Fixture f;
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, CONDORDER_OMISSION);
    // One code instead of the three defaults: a load that altered the choice before refusing the
    // file, or fell back to the defaults, would show in the count.
    const DWORD one = 0x10050001;
    order->SetChosen(1, &one);
    const std::string os = f.temp.Join("bad.cco");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        f.Write(os, row.bytes);
        EXPECT_FALSE(order->Load(FromOsPath(os)));
        ASSERT_EQ(order->GetCount(), 1) << "a refused file keeps the current choice";
        EXPECT_EQ(order->GetItem(0), one);
    }
    Release(order);
}

TEST(ConditionOrder, AFileOfAnotherFunctionAsksFirst) {
    Fixture f;
    const std::string os = f.temp.Join("other.cco");
    f.Write(os, kGolden); // function 1
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, CONDORDER_FILTER);
    const int before = order->GetCount();
    PromptAnswerer answers;
    // Answers are used in the order queued. The first Load is told no and has to leave the choice
    // alone; the second is told yes and takes the file's three codes.
    answers.Queue(IDNO);
    answers.Queue(IDYES);
    EXPECT_FALSE(order->Load(FromOsPath(os)));
    EXPECT_EQ(order->GetCount(), before);
    EXPECT_TRUE(order->Load(FromOsPath(os)));
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_STREQ(answers.Shown()[0].text, "当前打开的条件设置文件和当前功能不匹配，是否继续？");
    EXPECT_STREQ(answers.Shown()[0].caption, "提示信息");
    EXPECT_EQ(answers.Shown()[0].Buttons(), UINT(MB_YESNO));
    EXPECT_EQ(order->GetCount(), 3);
    Release(order);
}

TEST(ConditionOrder, FixedDefaultsAreValidatedAgainstTheCatalogue) {
    Fixture f;
    f.host.m_drawData.m_family = int(FAMILY_BALL);
    f.host.m_drawData.m_numberCount = 6;
    for (int d = 0; d < 3; ++d)
        f.catalogue.descs[d].fcid = WORD(0x3004 + d); // a ball lottery's catalogue
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, CONDORDER_EXTRACTION);
    EXPECT_EQ(order->GetCount(), 0) << "three-digit codes are all dropped for a ball lottery";
    EXPECT_EQ(std::string(order->FilePath()), f.Temp("COLT6_EXC.cco"));
    Release(order);

    f.host.m_drawData.m_family = int(FAMILY_DIGIT);
    f.host.m_drawData.m_numberCount = 3;
    for (int d = 0; d < 3; ++d)
        f.catalogue.descs[d].fcid = WORD(0x1004 + d);
    CConditionOrder* filter = NewOrder();
    filter->Initialize(&f.host, CONDORDER_FILTER);
    // Item 2 of 0x1004 is in the catalogue but not in the result: this default starts from a fixed
    // list, while the omission function starts from the visible items.
    ASSERT_EQ(filter->GetCount(), 2) << "of the fixed list only the catalogue's codes stay";
    EXPECT_EQ(filter->GetItem(0), 0x10040001u);
    EXPECT_EQ(filter->GetItem(1), 0x10050001u);
    Release(filter);
}

TEST(ConditionOrder, AnUnknownFunctionCannotSave) {
    Fixture f;
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, 7);
    EXPECT_EQ(std::string(order->FilePath()), "");
    PromptAnswerer answers;
    EXPECT_FALSE(order->Save(order->FilePath()));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_STREQ(answers.Shown()[0].text, "保存数据失败！");
    Release(order);
}

TEST(ConditionOrder, DialogOrderSurvivesInTheMap) {
    Fixture f;
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, CONDORDER_OMISSION);
    int result = 0;
    // The hook runs inside DoModal, so it is registered first, and it closes the dialog itself;
    // otherwise DoModal would not return.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* d = static_cast<CConditionOrderDlg*>(dlg);
        CBaseCheckTree& tree = d->Tree();
        HTREEITEM root = tree.GetRootItem();
        HTREEITEM sum = tree.GetChildItem(root);
        HTREEITEM span = tree.GetNextSiblingItem(sum);
        ASSERT_TRUE(span);
        EXPECT_STREQ(tree.GetItemText(sum), "和值");
        EXPECT_EQ(tree.GetCheck(root), CHECK_ON);
        SaveWindowPng(dlg, "services_condition_order.png");
        // Span before sum: copy the sum node after span, as a drop on span does.
        tree.CopySubtree(sum, root, span);
        // The original goes after the copy was made from it. Its handle is then invalid, so the
        // moved node is looked up again as the root's second child, below span.
        tree.DeleteItem(sum);
        // Untick the sum's second item.
        HTREEITEM moved = tree.GetNextSiblingItem(tree.GetChildItem(root));
        HTREEITEM group = tree.GetChildItem(moved);
        tree.SetCheck(tree.GetNextSiblingItem(tree.GetChildItem(group)), CHECK_OFF, FALSE);
        EXPECT_EQ(tree.GetCheck(root), CHECK_PARTLY);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    result = order->DoModal();
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(order->GetCount(), 2);
    EXPECT_EQ(order->GetItem(0), 0x10050001u);
    EXPECT_EQ(order->GetItem(1), 0x10040001u);
    Release(order);

    // A new object reads the file and builds the tree in the stored order.
    CConditionOrder* again = NewOrder();
    again->Initialize(&f.host, CONDORDER_OMISSION);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        CBaseCheckTree& tree = static_cast<CConditionOrderDlg*>(dlg)->Tree();
        EXPECT_STREQ(tree.GetItemText(tree.GetChildItem(tree.GetRootItem())), "跨度");
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(again->DoModal(), IDCANCEL);
    Release(again);
}

// The result grid's 设置 opens it from the picking frame while the launcher is the main window.
TEST(ConditionOrder, TheDialogBelongsToTheWindowItIsOpenedFrom) {
    Fixture f;
    CWinApp app("ConditionOrderTest");
    CWnd launcher, frame;
    ASSERT_TRUE(launcher.CreateEx(0, "Launcher", "主控面板", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  CRect(700, 500, 900, 600), nullptr, 0));
    app.m_pMainWnd = &launcher;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(20, 20, 620, 420), nullptr, 0));
    frame.SetActiveWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    CConditionOrder* order = NewOrder();
    order->Initialize(&f.host, CONDORDER_FILTER);
    // Both start with values that fail the checks below, so a hook that did not run cannot pass.
    // They are read inside the hook because the frame is disabled just while the dialog runs.
    CWnd* owner = nullptr;
    bool frameEnabled = true;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        owner = dlg->GetWindow(GW_OWNER);
        frameEnabled = frame.IsWindowEnabled() != FALSE;
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    order->DoModal();
    Release(order);
    // Locals are destroyed in reverse order, launcher before app, so the pointer is cleared while
    // both still exist.
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(owner, &frame) << "the frame owns it, not the launcher";
    EXPECT_FALSE(frameEnabled) << "and takes no input while it runs";
}
