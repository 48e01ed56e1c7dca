#include "components/services/ServicesModule.h"
#include "components/services/download/Downloader.h"
#include "components/services/download/HttpText.h"
#include "interfaces/Messages.h"
#include "platform/File.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/Wnd.h"
#include "testing/DialogDriver.h"
#include "testing/LocalHttpServer.h"
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace zovother;

namespace {

bool Exists(const std::string& osPath) {
    return access(osPath.c_str(), F_OK) == 0;
}

std::string ReadAll(const std::string& osPath) {
    std::ifstream in(osPath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A temporary folder as a system path ending in "\".
std::string TempFolder(const char* name) {
    char temp[MAX_PATH] = {};
    GetTempPath(MAX_PATH, temp);
    std::string folder = std::string(temp) + name + "_" + std::to_string(getpid()) + "\\";
    CreateDirectory(folder.c_str(), nullptr);
    return folder;
}

// A window that keeps the download notifications it receives; one hook may act on each.
class NotifyWindow : public CWnd {
public:
    NotifyWindow() { CreateEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DOWNLOAD_NOTIFY) {
            codes.push_back({int(wParam), (long long)lParam});
            if (onNotify)
                onNotify(int(wParam), (long long)lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<int, long long>> codes;
    std::function<void(int, long long)> onNotify;
};

CDownloader* MakeEngine() {
    ComponentKey key = DownloadComponentKey();
    IDownload* engine = nullptr;
    EXPECT_EQ(CreateServiceObject(&key, reinterpret_cast<void**>(&engine)), 1);
    return static_cast<CDownloader*>(engine);
}

struct EngineDeleter {
    void operator()(CDownloader* e) const { e->Destroy(1); }
};
using Engine = std::unique_ptr<CDownloader, EngineDeleter>;

class DownloadServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running()) << "the loopback server starts (python3)";
        folder = TempFolder("zov_download");
        engine.reset(MakeEngine());
        engine->SetRetry(0, 1);
    }
    std::string Target(const char* name) const { return folder + name; }
    std::string Os(const std::string& path) const { return ToOsPath(path.c_str()); }
    // Drains the posted notifications.
    void Drain() { DialogDriver(nullptr).Pump(); }

    LocalHttpServer server;
    std::string folder;
    Engine engine;
};

} // namespace

TEST(HttpText, UrlsAnswersRedirectsAndEncodings) {
    struct UrlRow {
        const char* name;
        const char* url;
        bool ok;
        const char* host;
        const char* path;
        int port;
    } urls[] = {
        {"scheme in capitals", "HTTP://Example.com/a/b.zov", true, "Example.com", "/a/b.zov", 80},
        {"a port, and a colon in the path", "http://h:8080/x:1", true, "h", "/x:1", 8080},
        {"https has its own port", "https://h/p", true, "h", "/p", 443},
        {"ftp is refused", "ftp://h/p", false, "", "", 0},
        {"no slash after the host", "http://h", false, "", "", 0},
        {"a port that is no number", "http://h:8o/p", false, "", "", 0},
        {"credentials in the URL", "http://u:p@h/p", false, "", "", 0},
    };
    for (const UrlRow& row : urls) {
        SCOPED_TRACE(row.name);
        ParsedUrl u;
        ASSERT_EQ(ParseUrl(row.url, &u), row.ok);
        if (row.ok) {
            EXPECT_EQ(u.host, row.host);
            EXPECT_EQ(u.path, row.path);
            EXPECT_EQ(u.port, row.port);
        }
    }
    struct AnswerRow {
        const char* name;
        const char* answer;
        int answerClass;
    } answers[] = {
        {"200 with a length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", ANSWER_USABLE},
        {"206 is like 200", "HTTP/1.1 206 Partial Content\r\nContent-Length: 5\r\n\r\n", ANSWER_USABLE},
        {"no reason phrase", "HTTP/1.1 200\r\nContent-Length: 5\r\n\r\n", ANSWER_BAD},
        {"no length", "HTTP/1.1 200 OK\r\nServer: x\r\n\r\n", ANSWER_BAD},
        {"no header end", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", ANSWER_BAD},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\n", ANSWER_REDIRECT},
        {"redirect without target", "HTTP/1.1 302 Found\r\n\r\n", ANSWER_BAD},
        {"server error", "HTTP/1.1 503 Busy\r\n\r\n", ANSWER_RETRY},
        {"not found", "HTTP/1.1 404 Not Found\r\n\r\n", ANSWER_NOT_FOUND},
        {"forbidden", "HTTP/1.1 403 Forbidden\r\n\r\n", ANSWER_BAD},
    };
    for (const AnswerRow& row : answers) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseResponse("http://h/a/b/c.htm", row.answer).answerClass, row.answerClass);
    }
    ParsedAnswer a = ParseResponse("http://h/", "HTTP/1.1 200 OK\r\ncontent-length: 12\r\nETag: \"ab\"\r\n"
                                                "Last-Modified: Wed, 15 Jun 2022 08:30:00 GMT\r\n\r\n");
    EXPECT_EQ(a.contentLength, 12);
    EXPECT_EQ(a.etag, "ab");
    SYSTEMTIME st{};
    ASSERT_TRUE(FileTimeToSystemTime(&a.lastModified, &st));
    EXPECT_EQ(st.wMonth, 6) << "June is month 6";
    EXPECT_EQ(st.wHour, 8);
    struct RedirectRow {
        const char* name;
        const char* location;
        const char* target;
    } redirects[] = {
        {"up one folder", "../d.htm", "http://h:81/a/d.htm"},
        {"same folder", "d.htm", "http://h:81/a/b/d.htm"},
        {"backslashes", "..\\e\\d.htm", "http://h:81/a/e/d.htm"},
        {"server-relative", "/root.htm", "http://h:81/root.htm"},
        {"absolute", "https://other/x", "https://other/x"},
        {"never above the server", "../../../../d.htm", "http://h:81/d.htm"},
    };
    for (const RedirectRow& row : redirects) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ResolveRedirect("http://h:81/a/b/c.htm", row.location), row.target);
    }
    EXPECT_EQ(Base64Encode("user:pass"), "dXNlcjpwYXNz");
    EXPECT_EQ(Base64Encode("ab"), "YWI=");
    EXPECT_EQ(Base64Encode(""), "");
    std::string decoded;
    EXPECT_TRUE(UrlDecode("%41b+%2f", &decoded));
    EXPECT_EQ(decoded, "Ab+/");
    EXPECT_FALSE(UrlDecode("x%4", &decoded)) << "a % needs two characters after it";
    std::string gbk = "  号码 ";
    TrimLeft(gbk);
    TrimRight(gbk);
    EXPECT_EQ(gbk, "号码");
}

TEST(DownloadRecord, SplitAndRoundTrip) {
    CDownloadRecord r;
    r.Split(10000, 5);
    ASSERT_EQ(r.GetSegmentCount(), 3);
    EXPECT_EQ(r.GetSegmentEnd(0), 3333);
    EXPECT_EQ(r.GetSegmentBegin(1), 3334);
    EXPECT_EQ(r.GetSegmentEnd(1), 6666);
    EXPECT_EQ(r.GetSegmentBegin(2), 6667);
    EXPECT_EQ(r.GetSegmentEnd(2), 10000);
    EXPECT_EQ(r.GetSegmentEnd(5), 0) << "an index out of range reads 0";
    r.Split(100, 5);
    EXPECT_EQ(r.GetSegmentCount(), 1) << "below 4096 bytes one segment";
    EXPECT_EQ(r.GetSegmentEnd(0), 100);
    // 2 GB over 128 workers overflows 32-bit products; the bounds stay ordered and end at the size.
    r.Split(2000000000, 128);
    ASSERT_EQ(r.GetSegmentCount(), 128);
    for (int i = 1; i < 128; ++i)
        ASSERT_EQ(r.GetSegmentBegin(i), r.GetSegmentEnd(i - 1) + 1);
    EXPECT_EQ(r.GetSegmentEnd(127), 2000000000);

    const std::string folder = TempFolder("zov_record");
    CDownloadRecord saved;
    saved.SetSaveFile("");
    EXPECT_FALSE(saved.Save()) << "no record file without a save file";
    saved.SetSaveFile((folder + "a.bin").c_str());
    saved.SetUrl("http://h/a.bin");
    saved.SetETag("x");
    saved.SetFileSize(10000);
    saved.SetFileTime(0x80000001u, 7);
    saved.Split(10000, 5);
    saved.SetSegmentCurrent(1, 5000);
    ASSERT_TRUE(saved.Save());
    CDownloadRecord loaded;
    loaded.SetSaveFile((folder + "a.bin").c_str());
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.FileTimeLow(), 0x80000001u) << "a half above 0x7FFFFFFF comes back unchanged";
    EXPECT_EQ(loaded.GetSegmentCurrent(1), 5000);
    EXPECT_TRUE(loaded.Matches("http://h/a.bin", (folder + "a.bin").c_str(), "x", 10000, 0, 0));
    EXPECT_FALSE(loaded.Matches("http://h/a.bin", (folder + "a.bin").c_str(), "y", 10000, 0, 0));
    CDownloadRecord noValidator;
    noValidator.SetUrl("u");
    noValidator.SetSaveFile("f");
    EXPECT_FALSE(noValidator.Matches("u", "f", "", 0, 0, 0)) << "two empty validators do not match";
    noValidator.SetFileTime(5, 6);
    EXPECT_TRUE(noValidator.Matches("u", "f", "", 0, 5, 6)) << "without ETags the time decides";
    EXPECT_FALSE(CDownloader::IsSafeTarget("C:\\data\\..\\x.zov"));
    EXPECT_FALSE(CDownloader::IsSafeTarget("../x.zov"));
    EXPECT_TRUE(CDownloader::IsSafeTarget("C:\\data\\x..zov"));
}

TEST(DownloadEngine, SettingsAndQueueWithoutServer) {
    Engine engine(MakeEngine());
    engine->SetThreadCount(0);
    EXPECT_EQ(engine->ThreadCount(), 5);
    engine->SetThreadCount(200);
    EXPECT_EQ(engine->ThreadCount(), 5);
    engine->SetRetry(1000, 0);
    EXPECT_EQ(engine->RetryCount(), 10);
    EXPECT_EQ(engine->AddJob("http://h/a", "C:\\a"), 1);
    EXPECT_EQ(engine->AddJob("HTTP://H/A", "c:\\A"), 0) << "a pair differing only in case is refused";
    EXPECT_EQ(engine->AddJob(nullptr, "x"), 0);
    const char *url = nullptr, *file = nullptr;
    EXPECT_EQ(engine->GetJob(-1, &url, &file), 0);
    EXPECT_EQ(engine->GetJob(0, &url, &file), 1);
    EXPECT_STREQ(url, "http://h/a");
    engine->Stop();
    EXPECT_EQ(engine->DownloadSimple("http://127.0.0.1:9/x", "x"), DOWNLOAD_STOPPED)
        << "a stop holds until the next Download";
    char out[1024] = {};
    EXPECT_EQ(engine->GetRedirect("http://127.0.0.1:9/x", out), 0);
    EXPECT_EQ(engine->Download("ftp://h/x", "C:\\x", FALSE), DOWNLOAD_BAD_URL);
}

TEST_F(DownloadServer, SegmentedDownloadWithNotificationsInOrder) {
    NotifyWindow window;
    engine->SetNotifyWindow(window.m_hWnd, 7, TRUE);
    engine->SetThreadCount(8);
    const std::string target = Target("sub\\big.bin");
    ASSERT_EQ(engine->Download(server.Url("/big.bin").c_str(), target.c_str(), TRUE), DOWNLOAD_DONE)
        << engine->GetErrorText();
    Drain();
    const std::string expected = server.Fetch("/big.bin");
    ASSERT_EQ(expected.size(), 3u * 1024 * 1024);
    EXPECT_TRUE(ReadAll(Os(target)) == expected) << "the file is byte-identical";
    EXPECT_FALSE(Exists(Os(target + ".dfr"))) << "a finished download leaves no record";
    ASSERT_GE(window.codes.size(), 3u);
    EXPECT_EQ(window.codes.front(), std::make_pair(int(DOWNLOAD_NOTIFY_START), (long long)expected.size()));
    EXPECT_EQ(window.codes.back(), std::make_pair(int(DOWNLOAD_NOTIFY_DONE), (long long)expected.size()));
    long long last = 0;
    for (size_t i = 1; i + 1 < window.codes.size(); ++i) {
        ASSERT_EQ(window.codes[i].first, DOWNLOAD_NOTIFY_PROGRESS);
        ASSERT_GT(window.codes[i].second, last) << "progress only grows";
        last = window.codes[i].second;
    }
    const std::string log = server.Log();
    EXPECT_NE(log.find("range=bytes=0-"), std::string::npos);
    EXPECT_NE(log.find("host=127.0.0.1\n"), std::string::npos) << "the Host line names the host without its port";
    FILETIME written{};
    ASSERT_TRUE(GetFileLastWriteTime(target.c_str(), &written));
    EXPECT_EQ(FileTimeToUnixSeconds(written), 1655281800) << "the file carries the server's time";

    window.codes.clear();
    EXPECT_EQ(engine->Download(server.Url("/big.bin").c_str(), target.c_str(), FALSE), DOWNLOAD_CURRENT);
    Drain();
    ASSERT_EQ(window.codes.size(), 2u) << "a current file: start and done, no workers";
    EXPECT_EQ(window.codes[1].first, DOWNLOAD_NOTIFY_DONE);
}

TEST_F(DownloadServer, InterruptedDownloadLeavesItsRecordAndResumes) {
    engine->SetThreadCount(1);
    ASSERT_TRUE(server.Control("mode=cut&k=1000"));
    const std::string target = Target("data.bin");
    const std::string url = server.Url("/data.bin");
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_FAILED)
        << "ten broken rounds of 1000 bytes give up";
    const std::string golden = "[FileInfo]\r\n"
                               "DownloadURL=" +
                               url +
                               "\r\n"
                               "SaveFilename=" +
                               target +
                               "\r\n"
                               "ETag=v1\r\n"
                               "FileSize=40000\r\n"
                               "HighFileTime=30965906\r\n"
                               "LowFileTime=438989824\r\n"
                               "[ThreadCountInfo]\r\n"
                               "Count=1\r\n"
                               "[Thread00]\r\n"
                               "BeginPos=0\r\n"
                               "EndPos=40000\r\n"
                               "CurPos=10000\r\n";
    EXPECT_EQ(ReadAll(Os(target + ".dfr")), golden);
    FILETIME mark{};
    ASSERT_TRUE(GetFileLastWriteTime(target.c_str(), &mark));
    const FILETIME partial = CDownloader::GetPartialFileTime();
    EXPECT_EQ(CompareFileTime(&mark, &partial), 0) << "an unfinished file carries 1999-09-09 09:09:09";

    ASSERT_TRUE(server.Control("mode=normal"));
    server.Log();
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE);
    EXPECT_NE(server.Log().find("range=bytes=10000-40000"), std::string::npos)
        << "the segment resumes where it stopped";
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
}

TEST_F(DownloadServer, StoppedSegmentsResumeToTheSameBytes) {
    NotifyWindow window;
    engine->SetNotifyWindow(window.m_hWnd, 0, TRUE);
    engine->SetThreadCount(6);
    ASSERT_TRUE(server.Control("mode=slow&k=4096"));
    const std::string target = Target("big.bin");
    const std::string url = server.Url("/big.bin");
    CDownloader* e = engine.get();
    bool stopped = false;
    window.onNotify = [e, &stopped](int code, long long done) {
        if (code == DOWNLOAD_NOTIFY_PROGRESS && done > 300000 && !stopped) {
            stopped = true;
            e->Stop();
        }
    };
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_STOPPED);
    window.onNotify = nullptr;
    ASSERT_TRUE(Exists(Os(target + ".dfr")));
    int resumed = 0;
    for (int i = 0; i < engine->Record().GetSegmentCount(); ++i)
        resumed += engine->Record().GetSegmentCurrent(i) > engine->Record().GetSegmentBegin(i);
    EXPECT_GT(resumed, 0) << "stopped segments keep their positions";

    ASSERT_TRUE(server.Control("mode=normal"));
    server.Log();
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE);
    const std::string got = ReadAll(Os(target)), want = server.Fetch("/big.bin");
    size_t first = 0;
    while (first < std::min(got.size(), want.size()) && got[first] == want[first])
        ++first;
    EXPECT_TRUE(got == want) << "the resumed file is byte-identical; first difference at " << first << " of "
                             << got.size();
    EXPECT_EQ(server.Log().find("range=bytes=0-"), std::string::npos) << "no segment starts over";
}

TEST_F(DownloadServer, ChangedValidatorStartsAfresh) {
    engine->SetThreadCount(2);
    ASSERT_TRUE(server.Control("mode=cut&k=1000"));
    const std::string target = Target("data.bin");
    const std::string url = server.Url("/data.bin");
    engine->Download(url.c_str(), target.c_str(), TRUE);
    ASSERT_TRUE(Exists(Os(target + ".dfr")));
    ASSERT_TRUE(server.Control("mode=normal&etag=v2"));
    server.Log();
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE);
    const std::string log = server.Log();
    EXPECT_NE(log.find("range=bytes=0-20000"), std::string::npos) << "a changed ETag restarts every segment";
    EXPECT_NE(log.find("range=bytes=20001-40000"), std::string::npos);
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
    ASSERT_TRUE(server.Control("etag=v1"));
}

TEST_F(DownloadServer, WholeFileAnswersFallBackToOneConnection) {
    engine->SetThreadCount(5);
    ASSERT_TRUE(server.Control("mode=norange"));
    const std::string target = Target("data.bin");
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), target.c_str(), TRUE), DOWNLOAD_DONE);
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin())
        << "no worker writes the whole file at its offset";
    EXPECT_NE(server.Log().find("range=bytes=0-40000"), std::string::npos) << "one connection from the start";
    ASSERT_TRUE(server.Control("mode=normal"));
}

TEST_F(DownloadServer, RedirectsFaultsAndCredentials) {
    const std::string target = Target("r.bin");
    struct Row {
        const char* name;
        const char* path;
        int code;
    } rows[] = {
        {"relative redirect", "/r/rel", DOWNLOAD_DONE},
        {"server-relative redirect", "/r/root", DOWNLOAD_DONE},
        {"relative redirect with backslashes", "/r/back", DOWNLOAD_DONE},
        {"a redirect loop is capped", "/r/loop", DOWNLOAD_FAILED},
        {"404", "/missing.bin", DOWNLOAD_NOT_FOUND},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine->Download(server.Url(row.path).c_str(), target.c_str(), TRUE), row.code);
        if (row.code == DOWNLOAD_DONE) {
            EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
        }
    }
    char out[1024] = {};
    EXPECT_EQ(engine->GetRedirect(server.Url("/r/root").c_str(), out), 1);
    EXPECT_EQ(std::string(out), server.Url("/data.bin"));
    EXPECT_EQ(engine->GetRedirect(server.Url("/data.bin").c_str(), out), 0);

    ASSERT_TRUE(server.Control("mode=e500"));
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), target.c_str(), TRUE), DOWNLOAD_FAILED)
        << "5xx rounds are capped";
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_FAILED);
    ASSERT_TRUE(server.Control("mode=normal"));

    server.Log();
    engine->SetAuth(TRUE, "user", "secret");
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_DONE);
    EXPECT_EQ(server.Log().find("auth=Basic"), std::string::npos) << "no password over plain HTTP";
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), (folder + "..\\escape.bin").c_str(), TRUE),
              DOWNLOAD_CREATE_FAILED);
}

TEST_F(DownloadServer, SimpleDownloadShortBodiesAndTheQueue) {
    const std::string target = Target("simple.bin");
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_DONE);
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
    EXPECT_EQ(engine->DownloadSimple(server.Url("/zero.bin").c_str(), target.c_str()), DOWNLOAD_DONE);
    EXPECT_EQ(ReadAll(Os(target)), "");
    ASSERT_TRUE(server.Control("mode=cut&k=100"));
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_FAILED)
        << "unfinished bodies are retried a bounded number of times";
    EXPECT_EQ(engine->RetryCount(), 1) << "the raised count lasts for that call only";
    ASSERT_TRUE(server.Control("mode=normal"));

    NotifyWindow window;
    engine->SetNotifyWindow(window.m_hWnd, 0, TRUE);
    engine->AddJob(server.Url("/data.bin").c_str(), Target("q1.bin").c_str());
    engine->AddJob(server.Url("/missing.bin").c_str(), Target("q2.bin").c_str());
    engine->AddJob(server.Url("/zero.bin").c_str(), Target("q3.bin").c_str());
    EXPECT_EQ(engine->RunQueue(FALSE), DOWNLOAD_NOT_FOUND);
    Drain();
    ASSERT_EQ(engine->GetJobCount(), 2) << "the done job leaves the queue, the failed and untried stay";
    const char* url = nullptr;
    engine->GetJob(0, &url, nullptr);
    EXPECT_EQ(std::string(url), server.Url("/missing.bin"));
    std::vector<int> sent;
    for (const auto& c : window.codes)
        if (c.first >= DOWNLOAD_NOTIFY_JOB_START)
            sent.push_back(c.first);
    EXPECT_EQ(sent, (std::vector<int>{DOWNLOAD_NOTIFY_JOB_START, DOWNLOAD_NOTIFY_JOB_DONE,
                                      DOWNLOAD_NOTIFY_JOB_START, DOWNLOAD_NOTIFY_JOB_FAILED}));
    window.codes.clear();
    EXPECT_EQ(engine->Download(server.Url("/zero.bin").c_str(), Target("zero.bin").c_str(), TRUE),
              DOWNLOAD_DONE);
    Drain();
    ASSERT_EQ(window.codes.size(), 3u);
    EXPECT_EQ(window.codes[1], std::make_pair(int(DOWNLOAD_NOTIFY_PROGRESS), 1LL))
        << "an empty file's segment counts 1";
    EXPECT_EQ(window.codes[2], std::make_pair(int(DOWNLOAD_NOTIFY_DONE), 0LL));
}
