/*
 * Checks the module from outside: creating and releasing its condition classes by key, choosing
 * the analyser by family, and the text helpers and vocabulary tables its pages share. The object
 * tests go through DllCreateInstance, Initialize and DllReleaseInstance in that order, using the
 * common Host() for catalogue, settings and draws. Because that host is shared, a test that
 * changes it has to put it back. The helper and vocabulary tests need no host and run from tables
 * of input and expected output.
 */
#include "conditions/three/TextHelpers.h"
#include "conditions/three/Vocabulary.h"
#include "conditions/three/tests/TriTestSupport.h"
#include <set>

namespace tritest {
namespace {

// The sink is a plain function that cannot capture anything, so the text is copied into this
// global. Clear it before each check, or an old message could satisfy it.
std::string g_lastMessage;
void RecordMessage(const char* text) {
    g_lastMessage = text;
}

// One class the module must serve: its key name, the FCID it accepts and the number of its
// catalogue items.
struct Served {
    const char* interfaceName;
    WORD fcid;
    int items; // the catalogue's item ids are 1..items
};
// A new class needs a row here, and a new item a higher count, because the test also expects the
// id after the last one to be absent.
const Served kServed[] = {
    {"ICnt3DOddEven", 0x1004, 3}, {"ICnt3DBigSmall", 0x1005, 2}, {"ICnt3DDzx", 0x1006, 6},
    {"ICnt3DSpan", 0x1008, 6},    {"ICnt3DPrimeHe", 0x1009, 2},  {"ICnt3D012", 0x100A, 6},
    {"ICnt3DSpj", 0x100F, 6},     {"ICnt3DLgc", 0x1010, 6},      {"ICnt3DFgz", 0x1011, 6},
    {"ICnt3DCxt", 0x1012, 6},     {"ICnt3DRwl", 0x1013, 6},      {"ICnt3DBit", 0x1003, 11},
    {"ICnt3DSum", 0x1007, 10},    {"ICnt3DDistance", 0x100B, 6}, {"ICnt3DCodeGroup", 0x1002, 1},
    {"ICnt3DGSkip", 0x100D, 5},   {"ICnt3DSSkip", 0x100E, 5},    {"ICnt3DGenre", 0x1000, 3},
    {"ICnt3DShape", 0x100C, 3},   {"ICnt3DGall", 0x1001, 1},     {"ICnt3DSinCom", 0x1024, 4},
    {"ICnt3DGroCom", 0x1025, 4},  {"ICnt3DSuperD", 0x1026, 1},
};

// Gives null when the module refuses the key. The caller hands a created object back through
// DllReleaseInstance.
ICondition* Create(const char* module, const char* iface) {
    ComponentKey key = ComponentKey::Make(module, iface);
    void* out = nullptr;
    return DllCreateInstance(&key, &out) ? static_cast<ICondition*>(out) : nullptr;
}

TEST(Module, ServesEachClassByItsCatalogueKey) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.interfaceName);
        ICondition* c = Create("TriSift.dll", s.interfaceName);
        ASSERT_NE(c, nullptr);
        // The catalogue is searched by FCID and the object was created by name, so comparing the
        // two keys ties both tables together.
        ConditionDescriptor* entry = Host().config.FindCatalogueEntry(s.fcid, -1);
        ASSERT_NE(entry, nullptr);
        ComponentKey key;
        c->GetKey(&key);
        EXPECT_EQ(key, entry->key) << "the catalogue creates the class by its own key";
        SetConditionMessageSink(RecordMessage);
        g_lastMessage.clear();
        // The wrong id can belong to a neighbour: ICnt3DOddEven takes 0x1004 and is offered
        // 0x1005, the id of ICnt3DBigSmall. After the refusal the same object must still accept
        // its own id.
        EXPECT_EQ(c->Initialize(&Host(), s.fcid + 1), 0) << "another FCID is refused";
        EXPECT_EQ(g_lastMessage, "FCID Error!");
        // The sink is removed before the first ASSERT that follows its installation, so leaving
        // the test early cannot keep it in place.
        SetConditionMessageSink(nullptr);
        ASSERT_EQ(c->Initialize(&Host(), s.fcid), 1);
        EXPECT_EQ(c->GetHeader()->header.FCID, s.fcid);
        EXPECT_STREQ(c->GetName(COND_WHOLE), entry->name);
        for (int id = 1; id <= s.items; ++id)
            EXPECT_NE(c->FindItemDescriptor(id), nullptr) << "catalogue item " << id;
        // Ids run from 1 without gaps; for a class of 3 items, 1 to 3 are found and 4 is not.
        EXPECT_EQ(c->FindItemDescriptor(s.items + 1), nullptr);
        void* object = c;
        // Release takes the address of the pointer, because on success it also sets the pointer to
        // null.
        EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(object, nullptr);
    }
}

TEST(Module, RefusesKeysItDoesNotServe) {
    // Near misses: class names that are not served, a served class under another module name, and
    // a served name in lower case. Both parts must match exactly.
    const std::pair<const char*, const char*> keys[] = {
        {"TriSift.dll", "ICnt3DPlaceSum"},
        {"TriSift.dll", "ICnt3DAc"},
        {"TriSift2.dll", "ICnt3DCxt"},
        {"TriSift.dll", "icnt3dcxt"},
    };
    for (const auto& [module, iface] : keys) {
        SCOPED_TRACE(iface);
        ComponentKey key = ComponentKey::Make(module, iface);
        // A marker that is never dereferenced. With null as the start value, an untouched pointer
        // could not be told from a cleared one.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(DllCreateInstance(&key, &out), 0);
        EXPECT_EQ(out, reinterpret_cast<void*>(1)) << "a refused key leaves *out alone";
    }
    void* none = nullptr;
    EXPECT_EQ(DllReleaseInstance(&none, nullptr, nullptr, nullptr), 0);
    // The object lives on the stack and was not created by the module, so release has to recognise
    // its own objects before destroying anything.
    condfake::FakeParse foreign;
    void* object = &foreign;
    EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(object, &foreign) << "another module's object is left alone";
}

TEST(Module, ObjectsAreIndependentAndTheAnalyserFollowsTheFamily) {
    ICondition* a = Create("TriSift.dll", "ICnt3DSpan");
    ICondition* b = Create("TriSift.dll", "ICnt3DSpan");
    ASSERT_TRUE(a && b && a != b);
    a->Initialize(&Host(), 0x1008);
    b->Initialize(&Host(), 0x1008);
    // Releasing a before b is used shows that the two share nothing that goes away with the first.
    void* object = a;
    DllReleaseInstance(&object, nullptr, nullptr, nullptr);
    Load(592);
    // The value is the largest digit minus the smallest: 9 - 2 = 7 for 592.
    EXPECT_EQ(b->GetValue(6, -1), 7) << "the other object still works";
    EXPECT_EQ(TriSiftApp().m_host, &Host());
    EXPECT_EQ(TriSiftApp().m_drawData, &Host().draws);

    // The second analyser gets 1, 2, 9 with a span of 8, while Load gives the draw 592 with a span
    // of 7, so the result tells which one was asked.
    Host().simple.m_family = 0x2000000;
    Host().parseAlt.SetNumber(reinterpret_cast<const BYTE*>("\x01\x02\x09"));
    Load(592);
    // Initialize runs again after each change of family, so that the object picks its analyser for
    // the new family.
    b->Initialize(&Host(), 0x1008);
    EXPECT_EQ(b->GetValue(6, -1), 8) << "outside the digit family the second analyser is used";
    // Also restores the shared host for the tests that run later.
    Host().simple.m_family = 0x1000000;
    b->Initialize(&Host(), 0x1008);
    EXPECT_EQ(b->GetValue(6, -1), 7);
    object = b;
    DllReleaseInstance(&object, nullptr, nullptr, nullptr);
}

TEST(TextHelpers, StripBracketNotes) {
    // A closed note goes with its content. A lone 【 loses only the mark and is not counted, while
    // a 】 without an opening mark is removed and counted as stray.
    const struct {
        const char* text;
        const char* expected;
        int stray;
    } rows[] = {
        {"12【注】3", "123", 0},
        {"1【2", "12", 0},
        {"1】2", "12", 1},
        {"【a】1【b】2", "12", 0},
        {"1】2】3【x", "123x", 2},
        {"123", "123", 0},
        // The trail byte of one character and the lead byte of the next spell 【: no mark.
        {"\xD2\xA1\xBE\xD2", "\xD2\xA1\xBE\xD2", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        CString text(r.text);
        EXPECT_EQ(StripBracketNotes(&text), r.stray);
        EXPECT_STREQ(text, r.expected);
    }
}

TEST(TextHelpers, FormatRangeList) {
    // Builds the flag array from the listed indices; SetSize comes first because SetAt needs the
    // slots to exist.
    auto flags = [](std::initializer_list<int> set, int size = 1000) {
        CUIntArray f;
        f.SetSize(size);
        for (int i : set)
            f.SetAt(i, 1);
        return f;
    };
    CUIntArray all;
    for (int i = 0; i < 1000; ++i)
        all.Add(1);
    // A run of two is already written as a range, 7-8. With size 5 there is room for four
    // characters and the terminator, so the text stops at 1-3, even in the middle of the list.
    const struct {
        const char* name;
        int kind;
        CUIntArray flags;
        int size;
        const char* expected;
    } rows[] = {
        {"runs and singles", 1, flags({1, 2, 3, 5, 7, 8}), 64, "1-3,5,7-8"},
        {"only 0", 1, flags({0}), 64, "0"},
        {"all", 1, all, 64, "0-999"},
        {"none", 1, flags({}), 64, ""},
        {"another kind", 2, flags({1}), 64, ""},
        {"cut to size - 1", 1, flags({1, 2, 3, 5, 7, 8}), 5, "1-3,"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // One byte longer than the size passed on, so the vector stays readable even where the
        // text fills the given size.
        std::vector<char> out(size_t(r.size) + 1, 0);
        FormatRangeList(r.kind, &r.flags, out.data(), r.size);
        EXPECT_STREQ(out.data(), r.expected);
        EXPECT_EQ(out[size_t(r.size) - 1], 0) << "nothing written past size - 1";
    }
}

TEST(Vocabulary, KeywordsAndSelectionKeys) {
    // A fixed count, as with the uses below: adding an entry to either table means changing the
    // number here.
    EXPECT_EQ(kInputHelperKeywordCount, 70);
    std::set<std::string> seen;
    for (int i = 0; i < kInputHelperKeywordCount; ++i) {
        std::string k = kInputHelperKeywords[i];
        EXPECT_TRUE(seen.insert(k).second) << k;
        // TRISFT_DIS_ANY is the one keyword with another prefix. The page tests expect the same
        // spelling, so it has to match in all places.
        EXPECT_TRUE(k.rfind("TRISIFT_", 0) == 0 || k == "TRISFT_DIS_ANY") << k;
    }
    // The last row shows that an unknown key gives size 0 and not a default.
    const struct {
        const char* key;
        int size;
    } sizes[] = {{"ID_3D_0-9", 128},
                 {"ID_3D_0-27", 256},
                 {"ID_3D_0-99", 512},
                 {"ID_3D_3STATE_GROARRANGE", 128},
                 {"ID_3D_CXT_SINARRANGE", 256},
                 {"ID_3D_PRIMEHE_ARRANGE", 128},
                 {"ID_3D_NONE", 0}};
    for (const auto& s : sizes)
        EXPECT_EQ(InputSelectionBufferSize(s.key), s.size) << s.key;
    for (int i = 0; i < kInputSelectionUseCount; ++i)
        EXPECT_EQ(kInputSelectionUses[i].bufferSize, InputSelectionBufferSize(kInputSelectionUses[i].key))
            << "every use of a key has one buffer size";
    EXPECT_EQ(kInputSelectionUseCount, 39);
}

} // namespace
} // namespace tritest
