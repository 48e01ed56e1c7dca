// Both upgrade programs download with the engine set up for them (30 attempts, their own
// User-Agent; the rest of that set-up is tested with the engine).
#include "components/services/download/Downloader.h"
#include "interfaces/IDownload.h"
#include "testing/LocalHttpServer.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/core/UpdateThread.h"
#include "upgrade/programs/AssistantDlg.h"
#include <gtest/gtest.h>

TEST(UpgradeEngine, BothProgramsTryThirtyTimesWithTheirAgent) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Running());
    CTempSuiteFolder root;
    const std::string install = root.Join("suite") + "/";
    const std::string agent =
        "agent=Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; .NET CLR 1.1.4322; .NET CLR 1.0.3705) ";
    CAssistantDlg assistant(install, true);
    CUpdateThread upgrader(install + "Update");
    struct Row {
        const char* name;
        IDownload* engine;
    } rows[] = {{"the assistant", assistant.Engine()}, {"the upgrade program", upgrader.Engine()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* engine = static_cast<zovother::CDownloader*>(row.engine);
        // The attempts without the 3 s between them.
        engine->SetRetry(0, engine->RetryCount());
        ASSERT_TRUE(server.Control("mode=e500"));
        server.Log();
        char out[1024] = {};
        EXPECT_EQ(engine->GetRedirect(server.Url("/data.bin").c_str(), out), 0);
        const std::string log = server.Log();
        EXPECT_EQ(LocalHttpServer::Count(log, "HEAD /data.bin"), 30u) << log;
        EXPECT_EQ(LocalHttpServer::Count(log, agent), 30u) << log;
    }
}
