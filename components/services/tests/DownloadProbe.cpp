// A second program for the download tests: one Download of a URL into a file, the way another
// process of the suite would do it. Arguments: url, target (system path), User-Agent, threads.
// Prints the result code; exits 0 on success.
#include "components/services/download/Downloader.h"
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    auto* engine = new zovother::CDownloader();
    engine->SetRetry(0, 1);
    engine->SetUserAgent(argv[3]);
    engine->SetThreadCount(std::atoi(argv[4]));
    const int result = engine->Download(argv[1], argv[2], FALSE);
    std::printf("0x%x %s\n", unsigned(result), engine->GetErrorText());
    engine->Destroy(1);
    return DownloadSucceeded(result) ? 0 : 1;
}
