// Stands in for the host in the upgrade tests: holds the host's instance lock, appends its pid
// to "<lock folder>/stub-runs" and quits on the close request (unless told to ignore it; then it
// appends each close request and withdrawal to "<lock folder>/stub-requests").
#include "platform/SingleInstance.h"
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* folder = std::getenv("UPGRADE_STUB_LOCKS");
    const char* name = std::getenv("UPGRADE_STUB_NAME");
    if (!folder || !name)
        return 2;
    SingleInstance instance(name, folder);
    const std::string requests = std::string(folder) + "/stub-requests";
    auto note = [requests](const char* what) {
        if (FILE* f = std::fopen(requests.c_str(), "a")) {
            std::fprintf(f, "%s\n", what);
            std::fclose(f);
        }
    };
    // UPGRADE_STUB_IGNORE_CLOSE: a host whose open dialog keeps it from closing.
    if (!std::getenv("UPGRADE_STUB_IGNORE_CLOSE")) {
        instance.SetCloseHandler([] { QCoreApplication::quit(); });
    } else {
        instance.SetCloseHandler([note] { note("close"); });
        instance.SetCloseWithdrawnHandler([note] { note("withdrawn"); });
    }
    if (!instance.Acquire())
        return 1;
    if (FILE* f = std::fopen((std::string(folder) + "/stub-runs").c_str(), "a")) {
        std::fprintf(f, "%d\n", static_cast<int>(getpid()));
        std::fclose(f);
    }
    return app.exec();
}
