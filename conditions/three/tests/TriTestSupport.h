#pragma once
#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "conditions/three/ItemText.h"
#include "interfaces/Lottery.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <array>
#include <cstring>
#include <string>
#include <vector>

// Test doubles of the three-digit conditions: the real analyser and catalogue, draw data with
// a made-up three-state rule, and the public-function parsers.
namespace tritest {

// Three-state answer the fake draw data gives: a rule of the digit, the kind and the draw
// index, so a test can tell whether the condition asked with the right arguments. 3 stands
// for "cannot be determined".
inline int StateRule(int digit, unsigned kind, int drawIndex) {
    int r = (digit + int(kind) + drawIndex) % 4;
    return r == 3 ? -1 : r;
}

class StateDrawData : public condfake::FakeDrawData {
public:
    int GetAttributeSkip(unsigned code, unsigned param, int drawIndex, const uint8_t* numbers) override {
        unsigned kind = code & 0x7FFFFFFFu;
        int position = int(param - 0xFFFF0001u);
        if (position < 0 || position > 2)
            return -1;
        if (code & 0x80000000u)
            return numbers ? StateRule(numbers[position], kind, drawIndex) : -1;
        IDrawRecord* draw = GetDraw(drawIndex, 0);
        return draw ? StateRule(draw->GetNumbers()[position], kind, drawIndex) : -1;
    }
};

// Digits and ranges ("1,3-5"), numbers and ranges ("0 12-14"), and three-character patterns
// with "*", as the public-function service reads them.
class FakeParsers : public IItemTextParsers {
public:
    int ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        flags->SetSize(10);
        std::string kept;
        for (char c : text->str())
            if ((c >= '0' && c <= '9') || c == '-')
                kept += c;
        *text = kept.c_str();
        return ReadRanges(kept, true, flags, min, max, error);
    }
    int ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        flags->SetSize(100);
        return ReadRanges(text->str(), false, flags, min, max, error);
    }
    int ParseArrangementList(int width, const CString* alphabet, CString* text, CUIntArray* out,
                             CString* error) override {
        out->RemoveAll();
        std::vector<std::string> groups(1);
        for (char c : text->str()) {
            if (c == ',' || c == ' ') {
                groups.emplace_back();
                continue;
            }
            if (c != '*' && alphabet->Find(c) < 0) {
                *error = "您输入的排列序列包含无效字符！";
                return 0;
            }
            groups.back() += c;
        }
        bool any = false;
        for (const std::string& g : groups) {
            if (g.empty())
                continue;
            if (int(g.size()) != width) {
                error->Format("您输入的排列位数必须为%d位！", width);
                return 0;
            }
            any = true;
            Expand(g, 0, 0, alphabet->str(), out);
        }
        if (!any)
            *error = "没有输入有效排列序列！";
        return any ? 1 : 0;
    }

private:
    static void Expand(const std::string& g, size_t i, unsigned value, const std::string& alphabet,
                       CUIntArray* out) {
        if (i == g.size()) {
            for (int k = 0; k < out->GetSize(); ++k)
                if (out->GetAt(k) == value)
                    return;
            out->Add(value);
            return;
        }
        if (g[i] != '*') {
            Expand(g, i + 1, value * 10 + unsigned(g[i] - '0'), alphabet, out);
            return;
        }
        for (char c : alphabet)
            Expand(g, i + 1, value * 10 + unsigned(c - '0'), alphabet, out);
    }
    static int ReadRanges(const std::string& s, bool singleDigits, CUIntArray* flags, int min, int max,
                          CString* error) {
        bool any = false;
        size_t i = 0;
        auto number = [&](int* v) {
            if (i >= s.size() || s[i] < '0' || s[i] > '9')
                return false;
            *v = 0;
            do
                *v = *v * 10 + (s[i++] - '0');
            while (!singleDigits && i < s.size() && s[i] >= '0' && s[i] <= '9');
            return true;
        };
        while (i < s.size()) {
            if (s[i] == ',' || s[i] == ' ') {
                ++i;
                continue;
            }
            int from, to;
            if (!number(&from)) {
                *error = "使用'-'符号指定范围时，前面的数字不能为空！";
                return 0;
            }
            to = from;
            if (i < s.size() && s[i] == '-') {
                ++i;
                if (!number(&to)) {
                    *error = "使用'-'符号指定范围时，后面的数字不能为空！";
                    return 0;
                }
            }
            if (from < min || to > max) {
                error->Format("数字范围为%d到%d之间！", min, max);
                return 0;
            }
            for (int v = from; v <= to; ++v)
                flags->SetAt(v, 1);
            any = true;
        }
        if (!any)
            *error = "您没有输入有效数字！";
        return any ? 1 : 0;
    }
};

// A host over the real analysers, the real three-digit catalogue and the fake draw data.
class Host : public IZovMain {
public:
    Host() {
        m_catalogue.Append(zovcfg::ThreeDigitEntries());
        for (int i = 0; i < m_catalogue.Count(); ++i)
            m_config.m_entries.push_back(m_catalogue.At(i));
        m_parseMain.Bind(FAMILY_DIGIT, 3, 0, 9, 0);
        m_parseAlt.Bind(FAMILY_DIGIT, 3, 0, 9, 1);
        SetItemTextParsers(&m_parsers);
    }
    ~Host() { SetItemTextParsers(nullptr); }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &m_config;
        case HOST_SVC_DRAWDATA:
            return &m_drawData;
        case HOST_SVC_PARSE_MAIN:
            return &m_parseMain;
        case HOST_SVC_PARSE_ALT:
            return &m_parseAlt;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        return 0;
    }
    int ReleaseInstance(void** object) override {
        if (object)
            *object = nullptr;
        return 0;
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    // Loads ticket n (0-999) into the analyser the conditions use.
    void Load(int n) {
        BYTE d[3] = {BYTE(n / 100), BYTE(n / 10 % 10), BYTE(n % 10)};
        m_parseMain.SetNumber(d);
    }

    zovcfg::Catalogue m_catalogue;
    condfake::FakeConfig m_config;
    StateDrawData m_drawData;
    CParse m_parseMain;
    CParse m_parseAlt;
    FakeParsers m_parsers;
};

inline std::array<int, 3> Digits(int n) {
    return {n / 100, n / 10 % 10, n % 10};
}

// Puts one item into a condition's record as a dialog or a file would leave it: data as given,
// the extra parsed by the condition itself.
inline SubCondition* AddItem(CBaseCondition* cond, int id, BYTE flags, const void* data, size_t size) {
    int keep = (flags & COND_KEEP) ? 1 : 0;
    SubCondition* item = cond->AddSubCondition(id, &keep);
    item->flags = flags;
    item->data = static_cast<BYTE*>(ZovAlloc(size));
    std::memcpy(item->data, data, size);
    item->dataLength = DWORD(size);
    return cond->ParseSub(item) ? item : nullptr;
}
inline SubCondition* AddTextItem(CBaseCondition* cond, int id, BYTE flags, const char* text) {
    return AddItem(cond, id, flags, text, std::strlen(text) + 1);
}
inline SubCondition* AddMapItem(CBaseCondition* cond, int id, BYTE flags, std::vector<BYTE> map) {
    return AddItem(cond, id, flags, map.data(), map.size());
}

} // namespace tritest
