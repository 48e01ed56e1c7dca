/*
 * Checks creating and releasing components through a table that maps keys, made of a module name
 * and an interface name, to classes. The small component classes count their live instances, so
 * each test can tell whether a refused or released object is really gone. Objects leave the
 * factory as untyped pointers to their interface part and are released through the address of that
 * pointer, which is cleared on success. Key comparison, key copying and the module's host pointer
 * are checked at the end.
 */
#include "toolkit/ComponentFactory.h"
#include "toolkit/ModuleState.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Raised by the constructors and lowered by the destructors below. The tests share it and compare
// it with exact values, so each must bring it back to 0.
int liveObjects = 0;

class IAlpha : public IComponent {
public:
    virtual int Which() = 0;
};

// N picks the key and the answer of Which: 1 is IAlpha and 2 is IBeta in Test.dll, while 3 is
// IBeta in Other.dll, a module the table does not serve.
template <int N> class CAlpha : public IAlpha {
public:
    CAlpha() { ++liveObjects; }
    ~CAlpha() override { --liveObjects; }
    // The pointer is converted to IAlpha* before it becomes void*, so whoever receives it must
    // cast back to IAlpha* and to no other type.
    int QueryInterface(void** out) override {
        *out = static_cast<IAlpha*>(this);
        return 1;
    }
    void GetKey(ComponentKey* out) override {
        *out = ComponentKey::Make(N == 3 ? "Other.dll" : "Test.dll", N == 1 ? "IAlpha" : "IBeta");
    }
    int Which() override { return N; }
};

// An object with a window-like base before its interface part: the pointer handed out is not
// the start of the object.
struct CWindowLike {
    virtual ~CWindowLike() = default;
    char state[24] = {};
};
// IAlpha is the second base, so its address lies behind the window-like part. Releasing has to
// find the way back from there to the whole object before destroying it.
class CWindowComp : public CWindowLike, public IAlpha {
public:
    CWindowComp() { ++liveObjects; }
    ~CWindowComp() override { --liveObjects; }
    int QueryInterface(void** out) override {
        *out = static_cast<IAlpha*>(this);
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("Test.dll", "IWindow"); }
    int Which() override { return 9; }
};

// The inherited constructor counts the object before QueryInterface refuses, so the count shows
// whether the factory destroys what it could not hand out.
class CRefuser : public CAlpha<1> {
public:
    int QueryInterface(void**) override { return 0; }
};

const toolkit::FactoryEntry entries[] = {
    toolkit::MakeFactoryEntry<CAlpha<1>, IAlpha>("IAlpha"),
    toolkit::MakeFactoryEntry<CAlpha<2>, IAlpha>("IBeta"),
    toolkit::MakeFactoryEntry<CWindowComp, IAlpha>("IWindow"),
    toolkit::MakeFactoryEntry<CRefuser, IAlpha>("IRefuse"),
    toolkit::MakeFactoryEntry<CAlpha<2>, IAlpha>("IBeta"), // never reached: the first match wins
};
const toolkit::FactoryTable table{"Test.dll", entries, std::size(entries)};

// The offset counts from the start of the whole key. Byte 12, for example, lies behind "Test.dll"
// and its ending zero, so the names still read the same while the key differs.
ComponentKey KeyWithPadding(const char* module, const char* iface, int byte) {
    ComponentKey key = ComponentKey::Make(module, iface);
    reinterpret_cast<unsigned char*>(&key)[byte] = 'x';
    return key;
}

} // namespace

TEST(ComponentFactory, CreateMatchesWholeKeyInTableOrder) {
    struct Row {
        const char* name;
        ComponentKey key;
        int expected; // answer of CreateFromTable
        int which;    // IAlpha::Which of the object, when made
    } rows[] = {
        {"first entry", ComponentKey::Make("Test.dll", "IAlpha"), 1, 1},
        {"second entry", ComponentKey::Make("Test.dll", "IBeta"), 1, 2},
        {"interface part inside a larger object", ComponentKey::Make("Test.dll", "IWindow"), 1, 9},
        {"right module, unknown interface", ComponentKey::Make("Test.dll", "IGamma"), 0, 0},
        {"right interface, other module", ComponentKey::Make("Other.dll", "IAlpha"), 0, 0},
        {"module name differs only in case", ComponentKey::Make("test.dll", "IAlpha"), 0, 0},
        {"non-zero padding after the module name", KeyWithPadding("Test.dll", "IAlpha", 12), 0, 0},
        {"non-zero padding after the interface name", KeyWithPadding("Test.dll", "IAlpha", 31), 0, 0},
        {"QueryInterface refusing", ComponentKey::Make("Test.dll", "IRefuse"), 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A value no creation would return, used only for comparing; it shows whether a refused
        // call wrote to out.
        void* sentinel = reinterpret_cast<void*>(0x1234);
        void* out = sentinel;
        ASSERT_EQ(toolkit::CreateFromTable(table, &row.key, &out), row.expected);
        if (!row.expected) {
            EXPECT_EQ(out, sentinel) << "a refused key leaves *out alone";
            EXPECT_EQ(liveObjects, 0) << "a refused creation leaves no object behind";
            // After a refusal out still holds the made-up address, so the calls below must not be
            // reached.
            continue;
        }
        EXPECT_EQ(static_cast<IAlpha*>(out)->Which(), row.which);
        // The table is searched again on release, so an object must be released through the table
        // that made it.
        EXPECT_NE(toolkit::ReleaseFromTable(table, &out), 0);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(liveObjects, 0);
    }
    void* out = nullptr;
    // A null key is answered with 0 like an unknown one.
    EXPECT_EQ(toolkit::CreateFromTable(table, nullptr, &out), 0);
}

TEST(ComponentFactory, ReleaseDestroysOnlyOwnObjectsAndOnlyOnce) {
    ComponentKey key = ComponentKey::Make("Test.dll", "IWindow");
    void* object = nullptr;
    ASSERT_EQ(toolkit::CreateFromTable(table, &key, &object), 1);
    void* copy = object;
    EXPECT_NE(toolkit::ReleaseFromTable(table, &object), 0);
    EXPECT_EQ(object, nullptr);
    // The first release set the pointer to null, and that is what makes the second call harmless.
    EXPECT_EQ(toolkit::ReleaseFromTable(table, &object), 0) << "a second release through the cleared pointer";
    EXPECT_EQ(liveObjects, 0);
    (void)copy;

    // It lives on the stack, so releasing it must not try to delete it. Its interface name, IBeta,
    // is in the table, which leaves the module name to tell it apart.
    CAlpha<3> foreign; // its key names another module
    void* foreignPointer = static_cast<IAlpha*>(&foreign);
    void* kept = foreignPointer;
    EXPECT_EQ(toolkit::ReleaseFromTable(table, &foreignPointer), 0);
    EXPECT_EQ(foreignPointer, kept) << "a foreign object keeps the caller's pointer";
    EXPECT_EQ(liveObjects, 1) << "a foreign object is not destroyed";

    EXPECT_EQ(toolkit::ReleaseFromTable(table, nullptr), 0);
}

TEST(ComponentFactory, KeysCompareAsWordsAndCopy) {
    ComponentKey a = ComponentKey::Make("ZovGrid.dll", "ITrendGrid");
    ComponentKey b = a;
    EXPECT_TRUE(toolkit::SameKey(&a, &b));
    // Flips a single bit, which is enough to make the keys differ.
    reinterpret_cast<char*>(&b)[20] ^= 1;
    EXPECT_FALSE(toolkit::SameKey(&a, &b));
    ComponentKey out;
    // CopyKey answers the destination, so a call can be used directly as an argument.
    EXPECT_EQ(toolkit::CopyKey(a, &out), &out);
    EXPECT_EQ(std::memcmp(&out, &a, sizeof a), 0);
}

TEST(ModuleState, HostPointerIsKeptUntilReplaced) {
    EXPECT_EQ(toolkit::GetModuleHost(), nullptr);
    // The address is made up and only compared, never followed.
    auto* host = reinterpret_cast<IZovMain*>(0x10);
    toolkit::SetModuleHost(host);
    EXPECT_EQ(toolkit::GetModuleHost(), host);
    // The pointer outlives the test, so it is reset to keep the null check at the top true if the
    // test runs again in the same process.
    toolkit::SetModuleHost(nullptr);
}
