#pragma once

namespace zovcmd {
class CZovCmdApp;

// Puts the lottery, play-type, code-type, machine-ball, test-number, range, interval,
// hot/warm/cold, product, partition and prize-test dialogs into the table of dialog runners.
void InstallAnalysisSettingDialogs(CZovCmdApp& app);

} // namespace zovcmd
