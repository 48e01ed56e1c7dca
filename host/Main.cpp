#include "host/PendingUpgrade.h"
#include "host/ZovMainApp.h"
#include "platform/Path.h"

#include <QApplication>
#include <cstring>

int main(int argc, char** argv) {
    // An upgrade that could not put every file in place left them to be applied before any module loads.
    const replaceset::PendingOutcome pending = ApplyPendingUpgrade(GetProgramPath().GetString());
    QApplication qt(argc, argv);
    ReportPendingUpgrade(GetProgramPath().GetString(), pending);
    bool hide = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-hide") == 0)
            hide = true;
    CZovMainApp app(GetProgramPath().GetString());
    return app.RunHost(hide);
}
