#pragma once
// The real host on a suite folder holding the real modules, a published draw history imported,
// and a filter window made by key the way the picking frame makes it.
#include "host/HostCore.h"
#include "interfaces/IFilterWnd.h"
#include "platform/Dialog.h"
#include "testing/TempSuiteFolder.h"
#include <string>

class ICodeData;
class IZovConWnd;
class IGridCtrlWnd;
class IZovFilter;
class CFilterDlg;

namespace filtertest {

// Published three-digit (fc3d.csv) or five-digit (pl5.csv) draws as a ".zov" text; empty when
// the published histories are not at hand.
std::string PublishedZov(bool fiveDigit);

class FilterHost {
public:
    // lotteryId: 0x11000130 (three-digit) or 0x21000250 (five-digit).
    explicit FilterHost(unsigned lotteryId);
    ~FilterHost();
    FilterHost(const FilterHost&) = delete;
    FilterHost& operator=(const FilterHost&) = delete;

    bool Ready() const { return ready_; }
    int Draws() const { return draws_; }
    IZovMain* Host() { return &core_->Host(); }
    IFilterWnd* Wnd() { return wnd_; }
    CFilterDlg* Window();
    ICodeData* Result();
    ICodeData* Recycle();
    IGridCtrlWnd* ResultGrid();
    IZovConWnd* Fixed();
    IZovFilter* FixedFilter();
    CDialog& Parent() { return parent_; }
    // Sends a message to the filter window as its senders do.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
    void Pump(unsigned ms = 20);
    const std::string& Folder() const { return folder_.Path(); }

private:
    CTempSuiteFolder folder_;
    std::unique_ptr<CHostCore> core_;
    DialogTemplate tpl_;
    CDialog parent_;
    IFilterWnd* wnd_ = nullptr;
    bool ready_ = false;
    int draws_ = 0;
};

} // namespace filtertest
