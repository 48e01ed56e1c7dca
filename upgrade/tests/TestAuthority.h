#pragma once
// A test certificate authority in its own folder, trusted only by the engines of these tests.
#include "components/services/download/Downloader.h"
#include "interfaces/IDownload.h"
#include "testing/LocalHttpServer.h"
#include "testing/TempSuiteFolder.h"

struct TestAuthority {
    TestAuthority() { made = LocalHttpServer::MakeTestTls(folder.Join(""), &tls); }
    // The engine trusts the test authority in place of the system's.
    void Trust(IDownload* engine) const {
        static_cast<zovother::CDownloader*>(engine)->SetCaFile(tls.caFile);
    }

    CTempSuiteFolder folder;
    LocalHttpServer::Tls tls;
    bool made = false;
};
