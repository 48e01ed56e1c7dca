#pragma once
#include "platform/Types.h"
#include "tools/skip/SkipTypes.h"
#include <string>

class IZovFilter;
class IZovConWnd;
struct RECT;

// The data filter over the draws that the skip list and the skew search share through the
// temporary condition set file of the open lottery.
class CSkipDataFilter {
public:
    ~CSkipDataFilter() { Release(); }
    // Creates the filter and its condition window once and loads the temporary set.
    void Open(HWND owner);
    // Runs the fixed-condition dialog; true (and the temporary set rewritten) on OK.
    bool EditSettings(const RECT* rect);
    void Release();
    IZovFilter* Filter() const { return m_filter; }
    static std::string TempFile();

private:
    IZovFilter* m_filter = nullptr;
    IZovConWnd* m_window = nullptr;
};

// The K-line chart of one item's omissions.
void ShowOmissionChart(const char* title, const HitSeries& series);
