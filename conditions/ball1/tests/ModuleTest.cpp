/*
 * Checks the module's entry points and its shared binding to a host. Objects are created by key,
 * asked for their own key and released again; keys and objects of another module must be refused
 * without being touched. The second test shows that the host bound first stays in use when a later
 * object is initialized with another one.
 */
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "toolkit/ComponentFactory.h"

namespace balltest {
namespace {

TEST(BallSiftModule, ServesItsKeysOnlyAndReleasesOnlyItsOwnObjects) {
    // A marker that is neither null nor a real object, so a refused call that writes to out is
    // noticed even if it writes null.
    void* out = reinterpret_cast<void*>(0x1);
    ComponentKey foreign = ComponentKey::Make("BallSift2.dll", "ICntSSOddEven");
    EXPECT_EQ(DllCreateInstance(&foreign, &out), 0);
    EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "a refused key leaves *out alone";
    ComponentKey unknown = ComponentKey::Make("BallSift.dll", "ICntSSNothing");
    EXPECT_EQ(DllCreateInstance(&unknown, &out), 0);
    for (const char* name :
         {"ICntSSGall", "ICntSSCodeGroup", "ICntSSBit", "ICntSSOddEven", "ICntSSBigSmall", "ICntSSDzx",
          "ICntSSPrimeHe", "ICntSS012", "ICntSSSum", "ICntSSSpace", "ICntSSFuShi", "ICntSSShape"}) {
        SCOPED_TRACE(name);
        ComponentKey key = ComponentKey::Make("BallSift.dll", name);
        void* made = nullptr;
        ASSERT_EQ(DllCreateInstance(&key, &made), 1);
        ComponentKey own{};
        // The pointer handed out is that of the ICondition base, so it must be cast back to
        // exactly that type.
        static_cast<ICondition*>(made)->GetKey(&own);
        EXPECT_TRUE(toolkit::SameKey(&own, &key));
        // A successful release returns nonzero and clears the caller's pointer; releasing a null
        // pointer returns 0.
        EXPECT_NE(DllReleaseInstance(&made, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(made, nullptr);
    }
    void* none = nullptr;
    EXPECT_EQ(DllReleaseInstance(&none, nullptr, nullptr, nullptr), 0);
    // An object of another module stays alive.
    struct Other : CBaseCondition {
        // Just the key tells the module that this object is not its own. The object lives on the
        // stack, so a release that deleted it would corrupt memory.
        Other() { m_key = ComponentKey::Make("BallSift2.dll", "ICntSSAc"); }
    };
    Other other;
    void* object = static_cast<ICondition*>(&other);
    EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(object, static_cast<ICondition*>(&other));
}

TEST(BallSiftModule, TheFirstHostStaysBound) {
    auto first = Make<CCntSSOddEven>();
    EXPECT_EQ(BallApp().m_host, &Host());
    EXPECT_EQ(BallApp().m_drawData, &Host().draws);
    EXPECT_EQ(BallApp().m_pubFunc, Host().pubFunc);
    ball2test::BallHost second;
    auto other = std::make_unique<CCntSSOddEven>();
    ASSERT_EQ(other->Initialize(&second, CCntSSOddEven::FCID), 1);
    EXPECT_EQ(BallApp().m_host, &Host()) << "bound once per loaded module";
    // Static so that the lambda can write to it without a capture; a lambda with captures would
    // not convert to a plain function pointer.
    static std::string told;
    SetConditionMessageSink([](const char* text) { told = text; });
    // An id other than the class's own FCID is refused, and the reason goes to the message sink.
    EXPECT_EQ(other->Initialize(&Host(), 0x3006), 0);
    SetConditionMessageSink(nullptr);
    EXPECT_EQ(told, "FCID Error!");
}

} // namespace
} // namespace balltest
