#pragma once
// The shared host, analysers and history doubles of the three-digit condition tests, with
// TriSift2's application object.
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "conditions/three2/TriSift2App.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Doubles/PubFuncDouble.h"
#include <map>

namespace tri2test {

using namespace tritest;

// A three-digit number as its digits, hundreds first.
inline std::vector<int> DigitsOf(int t) {
    return {t / 100, t / 10 % 10, t % 10};
}

// The selection double with the real parsers.
struct ParsingSelection : doubles::PubFuncDouble {
    IZovPubFunc& real() { return *Host().pubFunc; }
    BOOL ParseDigitFlags(CString* t, CUIntArray* o, int a, int b, CString* e) override {
        return real().ParseDigitFlags(t, o, a, b, e);
    }
    BOOL ParseNumberFlags(CString* t, CUIntArray* o, int a, int b, CString* e) override {
        return real().ParseNumberFlags(t, o, a, b, e);
    }
    BOOL ParseNumberList(CString* t, CUIntArray* o, UINT a, UINT b, CString* e) override {
        return real().ParseNumberList(t, o, a, b, e);
    }
    BOOL ParseArrangementList(int w, CString* a, CString* t, CUIntArray* o, CString* e) override {
        return real().ParseArrangementList(w, a, t, o, e);
    }
    BOOL ParseCountArrangement(int w, CString* a, CString* t, CUIntArray* o, CString* e) override {
        return real().ParseCountArrangement(w, a, t, o, e);
    }
    BOOL ParseToleranceList(const char* t, CUIntArray* o, int n, char* e) override {
        return real().ParseToleranceList(t, o, n, e);
    }
};

// A configuration double that keeps what is set: plain values and data.
struct StoringConfig : condfake::FakeConfig {
    int GetValue(int id, void* out, int size) override {
        auto it = values.find(id);
        if (it == values.end())
            return 0;
        if (!out)
            return it->second.empty() ? plain[id] : int(it->second.size());
        int n = std::min(size, int(it->second.size()));
        std::memcpy(out, it->second.data(), size_t(n));
        return n;
    }
    int SetValue(int id, int length, const void* data) override {
        values[id].clear();
        plain[id] = data ? 0 : length;
        if (data)
            values[id].assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + length);
        return 1;
    }
    std::map<int, std::vector<BYTE>> values;
    std::map<int, int> plain;
};

// Puts a recording pad, selection and configuration into the module's application object
// while alive.
struct PadAndSelection {
    PadAndSelection()
        : input(TriSift2App().m_input), pub(TriSift2App().m_pubFunc), config(TriSift2App().m_config) {
        pad.m_showOpens = true;
        selection.m_selectionAnswer = "1,2";
        TriSift2App().m_input = &pad;
        TriSift2App().m_pubFunc = &selection;
        TriSift2App().m_config = &settings;
    }
    ~PadAndSelection() {
        TriSift2App().m_input = input;
        TriSift2App().m_pubFunc = pub;
        TriSift2App().m_config = config;
    }
    doubles::InputDouble pad;
    ParsingSelection selection;
    StoringConfig settings;
    IInput* input;
    IZovPubFunc* pub;
    IConfig* config;
};

} // namespace tri2test
