/*
 * Provides a lottery whose answers come straight from public fields, and helpers to build play
 * type entries and read records back. The factories set a format, and a test may then change the
 * other fields, which the getters read afresh at each call.
 */
#pragma once
#include "components/codedata/CodeSet.h"
#include "interfaces/Lottery.h"
#include <cstring>
#include <string>
#include <vector>

// A lottery of fixed format for the sets under test.
class FakeLottery : public ILotteryContext {
public:
    LotteryFormat format;
    bool playTypeSet = false;
    int codeType = 0, codeTypeCount = 1;
    CodeFormatText codeFormat;
    bool hasCodeFormat = false;

    static FakeLottery Digits(int count) {
        FakeLottery l;
        l.format = {FAMILY_DIGIT, count, 0, 9, 0, 0, 0};
        return l;
    }
    static FakeLottery Balls(int count, int max, int extraCount = 0, int extraMax = 0) {
        FakeLottery l;
        // Without extra numbers their range collapses to zeros and a single code type remains.
        l.format = {FAMILY_BALL, count, 1, max, extraCount, extraCount ? 1 : 0, extraMax};
        l.codeTypeCount = extraCount ? 2 : 1;
        return l;
    }
    static FakeLottery Cards(int count) {
        FakeLottery l;
        l.format = {FAMILY_CARD, count, 1, 13, 0, 0, 0};
        return l;
    }

    bool GetFormat(LotteryFormat* out) override {
        *out = format;
        return true;
    }
    bool IsPlayTypeSet() override { return playTypeSet; }
    int GetCodeType() override { return codeType; }
    int GetCodeTypeCount() override { return codeTypeCount; }
    bool GetCodeFormat(uint32_t, int, CodeFormatText* out) override {
        // out stays untouched when there is no code format, so callers must look at the result
        // first.
        if (hasCodeFormat)
            *out = codeFormat;
        return hasCodeFormat;
    }
};

// A 46-byte entry over positions, tail digits when tail.
inline std::vector<uint8_t> Entry(std::vector<uint8_t> positions, bool tail = false) {
    std::vector<uint8_t> e(PLAYTYPE_ENTRY_SIZE, 0);
    e[0] = tail ? PLAYTYPE_FLAG_TAIL : 0;
    std::strcpy(reinterpret_cast<char*>(&e[1]), "test");
    // Positions {0,2} give byte 33 the count 2 and bytes 34 and 35 the values 0 and 2. The list
    // must fit in the bytes left after 34.
    e[33] = uint8_t(positions.size());
    std::copy(positions.begin(), positions.end(), e.begin() + 34);
    return e;
}

// The number bytes of every record.
inline std::vector<std::vector<uint8_t>> Records(CodeSet& set) {
    std::vector<std::vector<uint8_t>> out;
    const int w = set.MainCount() + set.ExtraCount();
    for (int i = 0; i < set.Count(); ++i) {
        // Copying the bytes lets a test compare records after the set has changed.
        const uint8_t* r = set.Record(i, nullptr);
        out.emplace_back(r, r + w);
    }
    return out;
}
