/*
 * Drives the module as its callers do, through the two exported functions and the ICodeData
 * interface. Sets are created by key, tied to a fake host, filled, and handed back through the
 * release function. The host given to the last Initialize also serves sets that were never
 * initialized, so it has to outlive them too. The file test goes through real files in a temporary
 * folder.
 */
#include "components/codedata/CodeData.h"
#include "components/codedata/tests/FakeLottery.h"
#include "components/codedata/tests/HostFakes.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/File.h"
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void* manager, const char* logFormat,
                                  const char* moduleName);

namespace {
ICodeData* NewSet() {
    ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
    void* out = nullptr;
    EXPECT_EQ(DllCreateInstance(&key, &out), 1);
    return static_cast<ICodeData*>(out);
}

// The export takes a void** and clears it, so the pointer goes through a local void* and the typed
// one is cleared by hand.
void Release(ICodeData*& set) {
    void* p = set;
    EXPECT_EQ(DllReleaseInstance(&p, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(p, nullptr) << "the caller's pointer is cleared";
    set = nullptr;
}

TEST(Module, ServesNumberSetsPrizeCheckAndNumberMaking) {
    struct Row {
        const char* name;
        ComponentKey key;
        int expected;
    };
    const Row rows[] = {
        {"number set", ComponentKey::Make("ZovCode.dll", "ICodeData"), 1},
        {"prize check", ComponentKey::Make("ZovCode.dll", "ICheckPrize"), 1},
        {"number-making window", ComponentKey::Make("ZovCode.dll", "IMakeCodeWnd"), 1},
        {"unknown interface", ComponentKey::Make("ZovCode.dll", "IOther"), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ComponentKey key = row.key;
        void* out = nullptr;
        EXPECT_EQ(DllCreateInstance(&key, &out), row.expected);
        EXPECT_EQ(out != nullptr, row.expected == 1);
        if (out) {
            ComponentKey got;
            // Every interface of the module derives from IComponent alone.
            static_cast<IComponent*>(out)->GetKey(&got);
            EXPECT_TRUE(got == key);
            EXPECT_EQ(DllReleaseInstance(&out, nullptr, nullptr, nullptr), 1);
        }
    }
    // The address of a plain int was never handed out by the module, so the release must return 0.
    int foreign = 0;
    void* notOurs = &foreign;
    EXPECT_EQ(DllReleaseInstance(&notOurs, nullptr, nullptr, nullptr), 0)
        << "an unknown object is left alone";
}

// A set takes the open lottery's format from the host's draw data and its separators from the
// configuration; a set made without Initialize uses the host of the last Initialize.
TEST(Module, SetsFollowTheHostsLottery) {
    FakeHost host;
    ICodeData* set = NewSet();
    ASSERT_EQ(set->Initialize(&host), 1);
    // A main count of 0 takes the lottery's own 6, while an extra count of 0 stays 0 although the
    // lottery has an extra ball.
    ASSERT_EQ(set->Create(0, 0, 0, nullptr), 1);
    EXPECT_EQ(set->GetMainCount(), 6);
    EXPECT_EQ(set->GetExtraCount(), 0);
    EXPECT_EQ(set->GetFamily(), int(FAMILY_BALL));
    ASSERT_EQ(set->Create(0, 0, 1, nullptr), 1);
    // MakeAll(1) only counts, C(33,6) times 16 blue balls. It adds nothing, so the two tickets
    // below become records 0 and 1.
    EXPECT_EQ(set->MakeAll(1), 1107568 * 16) << "the blue ball from the lottery description";
    const uint8_t ticket[7] = {1, 2, 3, 4, 5, 6, 16};
    set->AddRecord(ticket, 0);
    // Added twice with unique off, so that the text holds two records and shows the separator
    // between them.
    set->AddRecord(ticket, 0);
    CString text;
    set->GetText(&text, 0, 1);
    EXPECT_STREQ(text.GetString(), "01 02 03 04 05 06+16,01 02 03 04 05 06+16");
    // Switches the same set to the other separators; its records stay as they are.
    set->LoadFormat(CODEFORMAT_EDITOR);
    set->GetText(&text, 0, 1);
    EXPECT_STREQ(text.GetString(), "01,02,03,04,05,06 | 16\r\n01,02,03,04,05,06 | 16");
    set->GetMarkerLine(&text);
    EXPECT_EQ(std::string(text.GetString()), std::string(CodeSet::MarkerText()) + "00001537");
    // With this code type the marker line comes back empty, even though the string still held the
    // previous line.
    host.draws.m_codeType = 1;
    set->GetMarkerLine(&text);
    EXPECT_TRUE(text.IsEmpty());
    // Put back because the next set works with the same host.
    host.draws.m_codeType = 0;

    ICodeData* late = NewSet();
    EXPECT_EQ(late->Create(0, 0, 0, nullptr), 1) << "the module-wide host";
    EXPECT_EQ(late->GetMainCount(), 6);
    const uint8_t a[6] = {1, 2, 3, 4, 5, 6}, b[6] = {2, 3, 4, 5, 6, 7};
    late->AddRecord(a, 1);
    late->AddRecord(b, 1);
    late->MarkRecord(1);
    ICodeData* recycle = NewSet();
    // The receiving set was never created by hand; the removal gives it its shape. Ticket b moves
    // there, which the last number 7 confirms.
    EXPECT_EQ(late->RemoveMarked(recycle), 1);
    EXPECT_EQ(recycle->GetCount(), 1);
    EXPECT_EQ(recycle->GetRecord(0, nullptr)[5], 7);
    int foreign[64] = {};
    EXPECT_EQ(late->CopyFrom(reinterpret_cast<ICodeData*>(foreign)), 0)
        << "objects of other modules are refused";
    // The set still held ticket a, so a count of 1 shows that copying replaces the contents;
    // appending would give 2.
    EXPECT_EQ(late->CopyFrom(recycle), 1);
    EXPECT_EQ(late->GetCount(), 1);
    Release(recycle);
    Release(late);
    Release(set);
}

// The filter data file through the layer's files, and extra numbers through its byte arrays.
TEST(Module, FilesAndByteArrays) {
    FakeHost host;
    ICodeData* set = NewSet();
    set->Initialize(&host);
    ASSERT_EQ(set->Create(0, 0, 0, nullptr), 1);
    const uint8_t a[6] = {1, 2, 3, 4, 5, 6}, b[6] = {7, 8, 9, 10, 11, 12};
    set->AddRecord(a, 0);
    set->AddRecord(b, 0);
    CByteArray blue;
    blue.Add(9);
    // The single value goes on every ticket, so records grow from six numbers to seven.
    ASSERT_EQ(set->SetExtraNumbers(&blue, 1), 1);
    EXPECT_EQ(set->GetExtraCount(), 1);
    CByteArray remembered;
    EXPECT_EQ(set->GetExtraNumbers(&remembered), 1);
    ASSERT_EQ(remembered.GetSize(), 1);
    EXPECT_EQ(remembered.GetAt(0), 9);

    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/codedataXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/set.flt", empty = std::string(folder) + "/empty.flt";
    CFile out;
    ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    EXPECT_EQ(set->Save(&out), 1);
    // Closed before the same path is opened for reading, so that everything written has reached
    // the file.
    out.Close();
    CFile closed;
    EXPECT_EQ(set->Save(&closed), 0) << "a file that is not open is never counted as saved";

    // Not initialized here: it works with the host that the first set was given.
    ICodeData* read = NewSet();
    ASSERT_EQ(read->Create(0, 0, 0, nullptr), 1);
    CFile in;
    ASSERT_TRUE(in.Open(path.c_str(), CFile::modeRead | CFile::typeBinary));
    EXPECT_EQ(read->Load(&in), 1);
    in.Close();
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetExtraCount(), 1);
    // The extra number follows the six main ones, so it sits at index 6.
    EXPECT_EQ(read->GetRecord(1, nullptr)[6], 9);

    CFile blank;
    // Opened for reading as well as writing, so that Load fails because the file is empty and not
    // because it cannot be read.
    ASSERT_TRUE(blank.Open(empty.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_EQ(read->Load(&blank), 0) << "an empty file";
    blank.Close();
    EXPECT_EQ(read->GetCount(), 2);
    // rmdir removes only an empty folder, so both files have to go first.
    unlink(path.c_str());
    unlink(empty.c_str());
    rmdir(folder);
    Release(read);
    Release(set);
}
} // namespace
