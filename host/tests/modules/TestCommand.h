#pragma once
#include "interfaces/IZovCmd.h"

// The command component the host tests install as ZovCmd.so. It records what the host asks of
// it, switches to the next lottery on "SelectLottery" as the real switch does, and handles F2.
class ITestCommand : public IZovCmd {
public:
    // The calls so far, one a line.
    virtual const char* Calls() = 0;
};
