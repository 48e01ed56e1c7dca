#pragma once
#include "tools/smart/SmartMethod.h"

// 邻孤传, 复隔中 and 热温冷: the data manager sorts the ten digits into three classes for the
// coming draw; numbers are selected by how many of their digits fall in each class (组选条件) or
// by the class of the digit in each position (单选条件).
class CDigitClassMethod : public CSmartMethod {
public:
    int IsSingle() override { return Single(); }
    int IsOverwrite() override { return 1; }
    void Analyze(std::vector<unsigned>& result, int drawIndex) override;
    void SelectNumbers(BYTE* table, int drawIndex) override;
    void FillStatGrid(IZovGridCtrl* grid, int drawIndex) override;

protected:
    explicit CDigitClassMethod(unsigned classCode) : m_classCode(classCode) {}
    virtual int Single() const = 0;
    virtual const int32_t* Counts() const = 0;    // 12 boxes
    virtual const int32_t* Positions() const = 0; // 9 boxes

private:
    unsigned m_classCode;
};

class CNeighbourMethod final : public CDigitClassMethod {
public:
    CNeighbourMethod() : CDigitClassMethod(1) {}
    int GetMinDraws() override { return 1; }
    void GetName(CString* out) override { *out = "邻孤传选号"; }

private:
    int Single() const override { return m_settings.neighbourSingle; }
    const int32_t* Counts() const override { return m_settings.neighbourCounts; }
    const int32_t* Positions() const override { return m_settings.neighbourPositions; }
};

class CRepeatMethod final : public CDigitClassMethod {
public:
    CRepeatMethod() : CDigitClassMethod(2) {}
    int GetMinDraws() override { return 2; }
    void GetName(CString* out) override { *out = "复隔中选号"; }

private:
    int Single() const override { return m_settings.repeatSingle; }
    const int32_t* Counts() const override { return m_settings.repeatCounts; }
    const int32_t* Positions() const override { return m_settings.repeatPositions; }
};

class CHotColdMethod final : public CDigitClassMethod {
public:
    CHotColdMethod() : CDigitClassMethod(4) {}
    // The hot/warm/cold period count the analysis commands keep (热温冷期数).
    int GetMinDraws() override;
    void GetName(CString* out) override { *out = "热温冷选号"; }

private:
    int Single() const override { return m_settings.hotSingle; }
    const int32_t* Counts() const override { return m_settings.hotCounts; }
    const int32_t* Positions() const override { return m_settings.hotPositions; }
};
