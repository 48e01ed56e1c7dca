/*
 * Walks the catalogue through the module's two entry points, DllCreateInstance and
 * DllReleaseInstance. A key found for FiveSift.dll is turned into a condition, which must report
 * the same key, accept the FCID and give the catalogue name before it is released. Near-miss keys
 * and an object from elsewhere must be turned down.
 */
#include "conditions/five/tests/FiveTestSupport.h"
#include <set>

namespace fivetest {
namespace {

// Builds the key from plain names, so a test can also ask for one the catalogue does not hold;
// null means the module refused it.
ICondition* Create(const char* module, const char* iface) {
    ComponentKey key = ComponentKey::Make(module, iface);
    void* out = nullptr;
    return DllCreateInstance(&key, &out) ? static_cast<ICondition*>(out) : nullptr;
}

// Every catalogue entry of the module: the built classes are served by their catalogue key and
// carry its items; the others are refused until they are built.
TEST(Module, ServesTheBuiltClassesByTheirCatalogueKeysAndRefusesTheRest) {
    const std::set<WORD> served = {0x2000, 0x2003, 0x2004, 0x2008, 0x2005, 0x2006, 0x2007, 0x200B,
                                   0x200A, 0x200C, 0x2013, 0x2014, 0x2017, 0x2018, 0x2019, 0x2009,
                                   0x200D, 0x200E, 0x200F, 0x2010, 0x201D, 0x2016, 0x201B, 0x2015,
                                   0x2011, 0x2012, 0x2002, 0x201A, 0x2001};
    int keys = 0;
    for (WORD fcid = 0x2000; fcid <= 0x201D; ++fcid) {
        ConditionDescriptor* entry = Host().config.FindCatalogueEntry(fcid, -1);
        if (!entry || std::strcmp(entry->key.module, "FiveSift.dll") != 0)
            continue;
        ++keys;
        SCOPED_TRACE(std::string(entry->key.interface_, strnlen(entry->key.interface_, 16)));
        // The non-null marker tells an untouched out apart from one that was set to null.
        void* out = reinterpret_cast<void*>(1);
        if (!served.count(fcid)) {
            EXPECT_EQ(DllCreateInstance(&entry->key, &out), 0);
            EXPECT_EQ(out, reinterpret_cast<void*>(1)) << "a refused key leaves *out alone";
            continue;
        }
        ASSERT_EQ(DllCreateInstance(&entry->key, &out), 1);
        auto* c = static_cast<ICondition*>(out);
        ComponentKey key;
        c->GetKey(&key);
        EXPECT_EQ(key, entry->key);
        ASSERT_EQ(c->Initialize(&Host(), fcid), 1);
        EXPECT_EQ(c->GetHeader()->header.FCID, fcid);
        EXPECT_STREQ(c->GetName(COND_WHOLE), entry->name);
        EXPECT_EQ(DllReleaseInstance(&out, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(keys, 29) << "29 keys, 0x201C has no condition of this module";
    // The name match is exact: a change of letter case in the interface name is enough for a
    // refusal, and so is another module's name.
    EXPECT_EQ(Create("FiveSift.dll", "icntp5span"), nullptr);
    EXPECT_EQ(Create("TriSift.dll", "ICntP5Span"), nullptr);
    // An object this module did not create must give 0, not the 1 of a real release.
    condfake::FakeParse foreign;
    void* object = &foreign;
    EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 0);
}

} // namespace
} // namespace fivetest
