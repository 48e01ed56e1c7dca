#include "host/PendingUpgrade.h"
#include "host/ZovMainApp.h"
#include "platform/Path.h"

#include <QApplication>
#include <cstring>

int main(int argc, char** argv) {
    // The Qt application takes the user's locale first, so the system's reasons a pending upgrade
    // reports come in the user's language, as everywhere else in the suite.
    QApplication qt(argc, argv);
    // An upgrade that could not put every file in place left them to be applied before any module loads.
    const replaceset::PendingOutcome pending = ApplyPendingUpgrade(GetProgramPath().GetString());
    ReportPendingUpgrade(GetProgramPath().GetString(), pending);
    bool hide = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-hide") == 0)
            hide = true;
    CZovMainApp app(GetProgramPath().GetString());
    return app.RunHost(hide);
}
