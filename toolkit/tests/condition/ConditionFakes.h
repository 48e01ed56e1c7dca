/*
 * Supplies a host, a configuration, draw data and two analysers so that condition code can run
 * without the real services. FakeHost registers its own members under service ids, and the code
 * under test obtains them through GetInterface. Tests reach the same objects through public
 * members, to load numbers or draws beforehand and to read counters afterwards.
 */
#pragma once
#include <array>
#include <cstring>
#include <vector>
#include "interfaces/HostServices.h"
#include "interfaces/IParse.h"
#include "interfaces/Lottery.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"

// Doubles of the services a condition reads: a host handing out a configuration with a
// catalogue, draw data of a few draws and two analysers. Header-only so that other test
// programs (the filter engine's) can use them with the toy condition.
namespace condfake {

// An analyser that knows only the digits loaded into it. The queries from GetParity to
// FindConsecutiveRuns answer 0 and leave text buffers as they were, so results depend on
// GetNumbers and GetAttribute.
class FakeParse : public IParse {
public:
    int QueryInterface(void** out) override { *out = this; return 1; }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("Parse.dll", "IParse"); }
    int Initialize(IZovMain*) override { return 1; }
    // Only the count is kept; it decides how many bytes SetNumber copies. It must lie between 0
    // and 16, the size of m_numbers.
    int Bind(uint32_t, int count, int, int, int) override { m_count = count; return 1; }
    void SetNumber(const BYTE* numbers) override {
        // Counting each load lets a test tell whether a call loaded a draw or left the analyser
        // alone.
        ++m_loads;
        std::memcpy(m_numbers, numbers, size_t(m_count));
    }
    // Points into this object, so the bytes change with the next SetNumber.
    const BYTE* GetNumbers() override { return m_numbers; }
    const char* GetText() override { return ""; }
    // Echoes the code as the value, so a test can tell which attribute was asked for: code 7 gives
    // 7.
    int GetAttribute(AttributeCode code) override { return int(code); }
    int GetParity(AttributeCode) override { return 0; }
    int GetBigSmall(AttributeCode) override { return 0; }
    int GetPrime(AttributeCode) override { return 0; }
    int GetMod3(AttributeCode) override { return 0; }
    int GetZone3(AttributeCode) override { return 0; }
    int GetModulo(AttributeCode, int) override { return 0; }
    int CountParity(int) override { return 0; }
    int CountBigSmall(int) override { return 0; }
    int CountPrime(int) override { return 0; }
    int CountZone3(int) override { return 0; }
    int CountMod3(int) override { return 0; }
    int CountValue(int) override { return 0; }
    int CountRepeated(int) override { return 0; }
    int GetRunStats(int, int) override { return 0; }
    int GetParityPattern() override { return 0; }
    int GetBigSmallPattern() override { return 0; }
    int GetPrimePattern() override { return 0; }
    int GetZone3Pattern(int) override { return 0; }
    int GetMod3Pattern(int) override { return 0; }
    int GetModuloPattern(int) override { return 0; }
    int GetZone3Shape() override { return 0; }
    int GetMod3Shape() override { return 0; }
    int GetGroupShape() override { return 0; }
    uint32_t GetNumberZone(int, int) override { return 0; }
    uint32_t GetSumZone(int, int) override { return 0; }
    int FindZone(int, int) override { return 0; }
    int CountInZone(int, int) override { return 0; }
    int GetDigitGroup(int, AttributeCode) override { return 0; }
    int CountGroupMatches(int, int) override { return 0; }
    int GetGroupPattern(int, int) override { return 0; }
    int ContainsAll(const BYTE*, int) override { return 0; }
    int CountCommon(const BYTE*) override { return 0; }
    int CountNeighbours(const BYTE*, int) override { return 0; }
    int GetMaxDistance(const BYTE*) override { return 0; }
    int GetPairValue(int, int, int) override { return 0; }
    int GetConsecutiveRuns(char*) override { return 0; }
    int FindConsecutiveRuns(int, char*) override { return 0; }
    void SetDigitGroups(const char*, const char*, const char*, const char*) override {}
    void SetProductOptions(int, const BYTE*, const BYTE*) override {}

    // Loads a three-digit number, hundreds first.
    void Set3(int a, int b, int c) {
        // Goes through SetNumber and so counts as a load. SetNumber copies m_count bytes out of n,
        // so the count must not exceed 3 here.
        BYTE n[3] = {BYTE(a), BYTE(b), BYTE(c)};
        SetNumber(n);
    }

    BYTE m_numbers[16] = {};
    // Starts at 3 to match Set3, which therefore works without a Bind call.
    int m_count = 3;
    int m_loads = 0;
};

// Three-digit draw data that describes no lottery.
class FakeDrawData : public doubles::DrawDataDouble {
public:
    // The flag is inherited, so it is assigned in the body; an initialiser list cannot name a base
    // class member.
    FakeDrawData() { m_withInfo = false; }
};

using FakeConfig = doubles::ConfigDouble;

// A host that hands out the doubles and records which services were asked for.
class FakeHost : public doubles::HostDouble {
public:
    // Each cast fixes the pointer to the interface type that callers expect back, since an object
    // and its interface base need not share an address. The two analysers are separate, so a
    // number loaded into one is not seen in the other.
    FakeHost() {
        Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&m_config));
        Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&m_drawData));
        Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&m_parseMain));
        Serve(HOST_SVC_PARSE_ALT, static_cast<IParse*>(&m_parseAlt));
    }

    FakeConfig m_config;
    FakeDrawData m_drawData;
    FakeParse m_parseMain;
    FakeParse m_parseAlt;
};

}  // namespace condfake
