// Target: a 100 MB file from the loopback server with 8 workers at no less than 70% of the
// throughput of one plain libcurl transfer from the same server (ratio printed after the run).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "components/services/ServicesModule.h"
#include "components/services/download/Downloader.h"
#include "platform/Path.h"
#include "testing/LocalHttpServer.h"

namespace {

// 104,857,600 bytes. The server, the requested path and the byte rates all use this value, so they
// must stay in step.
constexpr long long kSize = 100LL * 1024 * 1024;
// Points to the server that lives in main, set before the benchmarks run.
LocalHttpServer* g_server = nullptr;
double g_curlSeconds = 0, g_engineSeconds = 0;

// The process id keeps runs at the same time apart. Both benchmarks write to this one file, one
// after the other.
std::string TargetOs() {
    return "/tmp/zov_download_bench_" + std::to_string(getpid()) + ".bin";
}

std::string Path() {
    return "/gen" + std::to_string(kSize) + ".bin";
}

// libcurl expects the number of bytes handled and fails the transfer on any other number, so a
// short write, as on a full disk, ends it with an error.
size_t WriteToFile(char* data, size_t size, size_t count, void* user) {
    return std::fwrite(data, size, count, static_cast<FILE*>(user)) * size;
}

void BM_PlainCurl(benchmark::State& state) {
    const std::string url = g_server->Url(Path());
    for (auto _ : state) {
        // The clock covers opening the file, a new curl handle and the closing flush, not the
        // transfer alone.
        const auto start = std::chrono::steady_clock::now();
        FILE* out = std::fopen(TargetOs().c_str(), "wb");
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
        if (curl_easy_perform(curl) != CURLE_OK)
            state.SkipWithError("plain transfer failed");
        curl_easy_cleanup(curl);
        std::fclose(out);
        g_curlSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void BM_EngineEightWorkers(benchmark::State& state) {
    ComponentKey key = DownloadComponentKey();
    IDownload* engine = nullptr;
    // The engine is made once, outside the timing, and serves all iterations until Destroy after
    // the loop.
    zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&engine));
    engine->SetThreadCount(8);
    const std::string url = g_server->Url(Path());
    const CString target = FromOsPath(TargetOs());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (engine->Download(url.c_str(), target, TRUE) != DOWNLOAD_DONE)
            state.SkipWithError("engine download failed");
        g_engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetBytesProcessed(state.iterations() * kSize);
    engine->Destroy(1);
}

// Same iteration counts, so the summed times compare directly.
BENCHMARK(BM_PlainCurl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
// Real time counts because the transfer may run in worker threads, whose processor time the
// calling thread does not show.
BENCHMARK(BM_EngineEightWorkers)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The final 0 leaves a value that is already in the environment.
    setenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR, 0);
    LocalHttpServer server(true, kSize);
    if (!server.Running()) {
        std::fprintf(stderr, "the loopback server did not start\n");
        return 1;
    }
    g_server = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both sides move the same bytes the same number of times, so the throughput ratio is the
    // inverse ratio of times: 2.0 s against 2.5 s gives 0.80. The test avoids a division by zero
    // when one benchmark was not selected.
    if (g_curlSeconds > 0 && g_engineSeconds > 0)
        std::printf("engine throughput / plain libcurl throughput = %.2f (target >= 0.70)\n",
                    g_curlSeconds / g_engineSeconds);
    // Either file may be absent; remove then fails and its result is ignored.
    std::remove(TargetOs().c_str());
    std::remove((TargetOs() + ".dfr").c_str());
    return 0;
}
