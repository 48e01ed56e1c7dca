/*
 * Plays the host towards the condition module: a key built from module and interface name goes to
 * DllCreateInstance, the object is bound with Initialize to a host and an FCID, read, and handed
 * back through DllReleaseInstance. The tests share the one Host() and the module's own application
 * object, so state changed in either is still there for whatever runs next.
 */
#include "conditions/three2/tests/Tri2TestSupport.h"

namespace tri2test {
namespace {

// A global because the message sink is a plain function, which has nowhere else to put the text.
std::string g_lastMessage;
void RecordMessage(const char* text) {
    g_lastMessage = text;
}

// The cast from void* is right only because the factory stores an ICondition pointer in out. The
// caller owns the object and returns it through DllReleaseInstance.
ICondition* Create(const char* module, const char* iface) {
    ComponentKey key = ComponentKey::Make(module, iface);
    void* out = nullptr;
    return DllCreateInstance(&key, &out) ? static_cast<ICondition*>(out) : nullptr;
}

TEST(Module, ServesEachBuiltClassByItsCatalogueKey) {
    const struct {
        const char* interfaceName;
        WORD fcid;
        std::vector<int> items; // catalogue ids that must be there
    } served[] = {
        {"ICnt3D1D", 0x101E, {1, 7, 257, 1799}},
        {"ICnt3DAc", 0x101C, {1}},
        {"ICnt3DArea", 0x101F, {1, 8, 267, 780, 1025, 1281}},
        {"ICnt3DArrange", 0x1018, {1, 4, 259, 517, 773}},
        {"ICnt3DCCombo", 0x1027, {1}},
        {"ICnt3DEditor", 0x101B, {1, 2, 3, 4}},
        {"ICnt3DEspecial", 0x1017, {1, 6}},
        {"ICnt3DMedia", 0x1019, {1}},
        {"ICnt3DPlaceDiff", 0x1015, {1, 3, 260, 771, 1027}},
        {"ICnt3DPlaceSum", 0x1014, {1, 3, 260, 771, 1027}},
        {"ICnt3DPProduct", 0x1021, {1, 3, 259, 515, 770}},
        {"ICnt3DPPSum", 0x1022, {1, 3, 257, 262}},
        {"ICnt3DProduct", 0x1020, {1, 2, 3}},
        {"ICnt3DRemainder", 0x1016, {1, 2, 3, 257, 271, 527, 773, 1034}},
        {"ICnt3DRPPSum", 0x1023, {1, 3, 257, 262}},
        {"ICnt3DSpace", 0x101D, {1, 7, 257, 262}},
    };
    for (const auto& s : served) {
        SCOPED_TRACE(s.interfaceName);
        ICondition* c = Create("TriSift2.dll", s.interfaceName);
        ASSERT_NE(c, nullptr);
        ConditionDescriptor* entry = Host().config.FindCatalogueEntry(s.fcid, -1);
        ASSERT_NE(entry, nullptr);
        ComponentKey key;
        c->GetKey(&key);
        EXPECT_EQ(key, entry->key) << "the catalogue creates the class by its own key";
        SetConditionMessageSink(RecordMessage);
        // Cleared so that the text must come from the refusal that follows; the previous row left
        // the same message here.
        g_lastMessage.clear();
        // The neighbouring id is often another row's own, as 0x101C + 1 is that of ICnt3DSpace, so
        // a sibling's FCID has to be refused too.
        EXPECT_EQ(c->Initialize(&Host(), s.fcid + 1), 0) << "another FCID is refused";
        EXPECT_EQ(g_lastMessage, "FCID Error!");
        SetConditionMessageSink(nullptr);
        ASSERT_EQ(c->Initialize(&Host(), s.fcid), 1);
        EXPECT_EQ(c->GetHeader()->header.FCID, s.fcid);
        EXPECT_STREQ(c->GetName(COND_WHOLE), entry->name);
        for (int id : s.items)
            EXPECT_NE(c->FindItemDescriptor(id), nullptr) << "catalogue item " << id;
        void* object = c;
        EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 0) << "a second release";
    }
}

TEST(Module, RefusesKeysItDoesNotServe) {
    // Near misses: a letter appended, another module name, lower case. A match by prefix or
    // without regard to case would let some of them through.
    const std::pair<const char*, const char*> keys[] = {
        {"TriSift2.dll", "ICnt3DSpaces"}, {"TriSift2.dll", "ICnt3DEditorX"}, {"TriSift2.dll", "ICnt3DCxt"},
        {"TriSift.dll", "ICnt3DAc"},      {"TriSift2.dll", "icnt3dac"},
    };
    for (const auto& [module, iface] : keys) {
        SCOPED_TRACE(iface);
        ComponentKey key = ComponentKey::Make(module, iface);
        // A marker that is never dereferenced; starting from nullptr could not tell an untouched
        // pointer from a cleared one.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(DllCreateInstance(&key, &out), 0);
        EXPECT_EQ(out, reinterpret_cast<void*>(1)) << "a refused key leaves *out alone";
    }
    void* none = nullptr;
    EXPECT_EQ(DllReleaseInstance(&none, nullptr, nullptr, nullptr), 0);
    condfake::FakeParse foreign;
    void* object = &foreign;
    EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(object, &foreign) << "another module's object is left alone";
}

TEST(Module, FirstHostIsKeptAndTheAnalyserFollowsTheFamily) {
    ICondition* c = Create("TriSift2.dll", "ICnt3DAc");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Initialize(&Host(), 0x101C), 1);
    EXPECT_EQ(TriSift2App().m_host, &Host());
    // Declared before d and alive to the end of the test, so d is released while its host still
    // exists.
    tritest::TriHost other;
    ICondition* d = Create("TriSift2.dll", "ICnt3DAc");
    ASSERT_EQ(d->Initialize(&other, 0x101C), 1);
    EXPECT_EQ(TriSift2App().m_host, &Host()) << "a later host does not replace the first";
    void* object = d;
    DllReleaseInstance(&object, nullptr, nullptr, nullptr);

    Load(12);
    EXPECT_EQ(c->GetValue(1, -1), 0);
    Host().simple.m_family = 0x2000000;
    // The second analyser gets 000 while the first holds 012, so the two give different results
    // and the value shows which one was read.
    Host().parseAlt.SetNumber(reinterpret_cast<const BYTE*>("\x00\x00\x00"));
    ASSERT_EQ(c->Initialize(&Host(), 0x101C), 1);
    EXPECT_EQ(c->GetValue(1, -1), -1) << "outside the digit family the second analyser is used";
    // The family is put back because later tests use the same host.
    Host().simple.m_family = 0x1000000;
    ASSERT_EQ(c->Initialize(&Host(), 0x101C), 1);
    EXPECT_EQ(c->GetValue(1, -1), 0);
    object = c;
    DllReleaseInstance(&object, nullptr, nullptr, nullptr);
}

} // namespace
} // namespace tri2test
