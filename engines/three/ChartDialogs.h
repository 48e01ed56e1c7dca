#pragma once

class IConfig;

namespace trichart {

// The engine's own settings dialogs, modal on the chart thread. Each answers true only when it
// was confirmed with a changed setting, so that the chart is rebuilt only after a real change.
bool RunPeriodTableDialog(IConfig* config); // 145, value 4100
bool RunDigitOrderDialog(IConfig* config);  // 3055, value 4104
bool RunCombinationDialog(IConfig* config); // 3060, values 4002 and 4003

} // namespace trichart
