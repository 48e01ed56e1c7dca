/*
 * Checks the module's create and release entry points and the state a skip object keeps after
 * Initialize. Creation is driven by a component key, and release takes the address of the caller's
 * pointer and clears it on success. The initialisation test works on the shared test host, whose
 * record of requested services it clears first.
 */
#include "tools/skip/Skip.h"
#include "tools/skip/tests/SkipTestSupport.h"
#include <gtest/gtest.h>

using namespace skiptest;

namespace {

TEST(SkipModule, KeysCreateAndReleaseOnlyTheirObjects) {
    ComponentKey key = SkipComponentKey();
    void* object = nullptr;
    ASSERT_EQ(DllCreateInstance(&key, &object), 1);
    ASSERT_NE(object, nullptr);
    ComponentKey own{};
    static_cast<ISkip*>(object)->GetKey(&own);
    EXPECT_EQ(own, key);

    ComponentKey other = ComponentKey::Make("Skip.dll", "ISkipX");
    // The out pointer starts at a recognisable non-null address, so a failed creation that wrote
    // anything, even null, would be seen.
    void* none = &other;
    EXPECT_EQ(DllCreateInstance(&other, &none), 0);
    EXPECT_EQ(none, static_cast<void*>(&other)) << "an unknown key stores nothing";

    // An object of another module is left alone.
    SkipConfig foreign;
    // The object lives on the stack, so a release that tried to destroy it would be fatal; the
    // call must return 0 and leave the pointer set.
    void* foreignObject = static_cast<IConfig*>(&foreign);
    EXPECT_EQ(DllReleaseInstance(&foreignObject, nullptr, nullptr, nullptr), 0);
    EXPECT_NE(foreignObject, nullptr);
    void* nothing = nullptr;
    EXPECT_EQ(DllReleaseInstance(&nothing, nullptr, nullptr, nullptr), 0);

    EXPECT_NE(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(object, nullptr);
}

TEST(SkipModule, InitializeKeepsTheHostAndTheKind) {
    CSkip skip;
    skip.Refresh(); // never initialised: nothing happens
    EXPECT_EQ(skip.GetHwnd(), nullptr);
    SkipHost& host = Host();
    host.m_asked.clear();
    EXPECT_EQ(skip.Initialize(&host, nullptr, FUNC_SKIP_LIST, SKIP_BOX_PAIR), 1);
    // The window made afterwards asks for its own services.
    ASSERT_GE(host.m_asked.size(), 6u);
    EXPECT_EQ(std::vector<int>(host.m_asked.begin(), host.m_asked.begin() + 6),
              (std::vector<int>{2, 1, 7, 50, 51, 3}))
        << "services 2, 1, 7, 50, 51 and 3 first";
    EXPECT_EQ(skip.Initialize(&Host(), nullptr, FUNC_SKIP_LIST, SKIP_CUSTOM_NUMBERS), 1);
    EXPECT_EQ(skip.subId, int(SKIP_CUSTOM_NUMBERS));
    EXPECT_EQ(skip.functionId, FUNC_SKIP_LIST);
    EXPECT_EQ(SkipApp().drawData, &Host().draws);
    EXPECT_EQ(SkipApp().pubFunc, &Host().pubFunc);
    EXPECT_EQ(skip.Initialize(&Host(), nullptr, 77, 0), 1) << "any other id creates nothing";
}

} // namespace
