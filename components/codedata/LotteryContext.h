#pragma once
#include <cstdint>
#include <string>

class IZovMain;

// The ticket format of the open lottery at the level sets hold (the play type applied).
struct LotteryFormat {
    uint32_t family = 0;
    int mainCount = 0, minNumber = 0, maxNumber = 0;
    // The lottery's extra numbers (its second zone in code type 0): per ticket and their range.
    int extraCount = 0, extraMin = 0, extraMax = 0;
};

// The three separators of a CodeFormat record.
struct CodeFormatText {
    std::string record, number, extra;
};

// What a set asks of the open lottery; served from the host's draw data and configuration.
class ILotteryContext {
public:
    virtual bool GetFormat(LotteryFormat* out) = 0;
    virtual bool IsPlayTypeSet() = 0;
    virtual int GetCodeType() = 0;
    // Number of code types (number groups) of the lottery.
    virtual int GetCodeTypeCount() = 0;
    virtual bool GetCodeFormat(uint32_t family, int configId, CodeFormatText* out) = 0;
    // The host that shows windows for the set (its progress); null when there is none.
    virtual IZovMain* GetHost() { return nullptr; }

protected:
    ~ILotteryContext() = default;
};

// The separators a family uses while no configuration answers.
CodeFormatText DefaultCodeFormat(uint32_t family);
