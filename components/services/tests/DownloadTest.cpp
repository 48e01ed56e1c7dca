/*
 * Runs the download engine, its resume record and its URL and header helpers, for the larger part
 * against a loopback HTTP server that can be told to misbehave. The DownloadServer fixture
 * supplies the server, a target folder and an engine; Control switches the server's fault mode,
 * Log tells which ranges and headers were requested, and NotifyWindow collects progress messages.
 * A typical resume test breaks or stops a first run, clears the log, and reads from the second
 * run's requests whether it resumed or started over. Posted notifications have to be drained
 * before they are compared.
 */
#include "components/services/ServicesModule.h"
#include "components/services/download/CurlOnDemand.h"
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
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zovother;

namespace {

// Expects a path already converted by ToOsPath; F_OK tests presence alone, not whether the file
// can be read.
bool Exists(const std::string& osPath) {
    return access(osPath.c_str(), F_OK) == 0;
}

// Reads until the end of the stream instead of asking for the size first, so it also works on
// /proc files, which report a size of 0. A file that cannot be opened gives an empty string.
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
    // The process id keeps test programs that run side by side apart. Tests within one process
    // that pass the same name share the folder, so a file left by one can still be there for the
    // next.
    std::string folder = std::string(temp) + name + "_" + std::to_string(getpid()) + "\\";
    CreateDirectory(folder.c_str(), nullptr);
    return folder;
}

// A window that keeps the download notifications it receives; one hook may act on each.
class NotifyWindow : public CWnd {
public:
    NotifyWindow() { CreateEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
    // The code travels in wParam and the byte count in lParam. The pair is stored before the hook
    // runs, so a hook that looks at codes finds its own notification already there.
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
    // The factory writes an interface pointer through the void**, so the variable has to be an
    // IDownload*; the cast to CDownloader comes afterwards and can adjust the address.
    IDownload* engine = nullptr;
    EXPECT_EQ(CreateServiceObject(&key, reinterpret_cast<void**>(&engine)), 1);
    return static_cast<CDownloader*>(engine);
}

// Ends the engine through Destroy(1), also when an ASSERT leaves the test early. unique_ptr does
// not call it for a null pointer.
struct EngineDeleter {
    void operator()(CDownloader* e) const { e->Destroy(1); }
};
using Engine = std::unique_ptr<CDownloader, EngineDeleter>;

class DownloadServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // server that answers.
        ASSERT_TRUE(server.Running()) << "the loopback server starts (python3)";
        folder = TempFolder("zov_download");
        engine.reset(MakeEngine());
        // Lowers the retry count to 1, as RetryCount confirms in the queue test below, which keeps
        // the tests of failing servers short.
        engine->SetRetry(0, 1);
    }
    std::string Target(const char* name) const { return folder + name; }
    std::string Os(const std::string& path) const { return ToOsPath(path.c_str()); }
    // Drains the posted notifications.
    void Drain() { DialogDriver(nullptr).Pump(); }

    // Members are destroyed in reverse order, so the engine is gone before the server it talks to
    // is shut down.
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
        // For a refused URL just the return value counts; the contents of u are not checked.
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
    // The header name is in lower case here and in mixed case in the table above, and both have to
    // be found. The quotes around the ETag are not part of the stored value.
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
        // The target is resolved against the folder of the current URL, /a/b/. For ../d.htm one
        // step up gives /a/ and then /a/d.htm. In the row with four steps the first two reach the
        // root and the other two change nothing.
        EXPECT_EQ(ResolveRedirect("http://h:81/a/b/c.htm", row.location), row.target);
    }
    EXPECT_EQ(Base64Encode("user:pass"), "dXNlcjpwYXNz");
    EXPECT_EQ(Base64Encode("ab"), "YWI=");
    EXPECT_EQ(Base64Encode(""), "");
    std::string decoded;
    // %41 becomes A and %2f becomes a slash, with hex digits accepted in lower case. The plus sign
    // stays a plus and is not turned into a space.
    EXPECT_TRUE(UrlDecode("%41b+%2f", &decoded));
    EXPECT_EQ(decoded, "Ab+/");
    EXPECT_FALSE(UrlDecode("x%4", &decoded)) << "a % needs two characters after it";
    // The text between the spaces is multi-byte, and trimming has to leave its bytes whole.
    std::string gbk = "  号码 ";
    TrimLeft(gbk);
    TrimRight(gbk);
    EXPECT_EQ(gbk, "号码");
}

TEST(DownloadRecord, SplitAndRoundTrip) {
    CDownloadRecord r;
    // Five workers are asked for but 10000 bytes give three segments. Segment i ends at 10000 * (i
    // + 1) / 3, rounded down, which gives 3333, 6666 and 10000, and the next one begins a byte
    // later. The last end is the size itself, one past the last byte.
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
    // Already 2000000000 * 2 is above 2147483647, so the bounds need 64-bit products from the
    // first segments on. The loop checks that neighbours touch without gap or overlap.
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
    // The two halves of a file time are unsigned. This low half has its top bit set and would be
    // lost or turned negative by a signed 32-bit conversion on the way through the file.
    saved.SetFileTime(0x80000001u, 7);
    saved.Split(10000, 5);
    // Moves segment 1, which covers 3334 to 6666, to a position inside its range, so the loaded
    // value differs from the one Split sets.
    saved.SetSegmentCurrent(1, 5000);
    ASSERT_TRUE(saved.Save());
    CDownloadRecord loaded;
    loaded.SetSaveFile((folder + "a.bin").c_str());
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.FileTimeLow(), 0x80000001u) << "a half above 0x7FFFFFFF comes back unchanged";
    EXPECT_EQ(loaded.GetSegmentCurrent(1), 5000);
    EXPECT_TRUE(loaded.Matches("http://h/a.bin", (folder + "a.bin").c_str(), "x", 10000, 0x80000001u, 7));
    EXPECT_FALSE(loaded.Matches("http://h/a.bin", (folder + "a.bin").c_str(), "y", 10000, 0x80000001u, 7));
    EXPECT_FALSE(loaded.Matches("http://h/a.bin", (folder + "a.bin").c_str(), "x", 10000, 0x80000002u, 7))
        << "a changed date on the server does not match even with the same ETag";
    // An ETag or a file time has to identify the content. With both absent, an equal URL, name and
    // size are not enough to resume.
    CDownloadRecord noValidator;
    noValidator.SetUrl("u");
    noValidator.SetSaveFile("f");
    EXPECT_FALSE(noValidator.Matches("u", "f", "", 0, 0, 0)) << "two empty validators do not match";
    noValidator.SetFileTime(5, 6);
    EXPECT_TRUE(noValidator.Matches("u", "f", "", 0, 5, 6)) << "without ETags the time decides";
    // Two dots are refused as a whole path component, behind either kind of slash or at the start.
    // Inside a name, as in x..zov, they are ordinary characters.
    EXPECT_FALSE(CDownloader::IsSafeTarget("C:\\data\\..\\x.zov"));
    EXPECT_FALSE(CDownloader::IsSafeTarget("../x.zov"));
    EXPECT_TRUE(CDownloader::IsSafeTarget("C:\\data\\x..zov"));
}

TEST(DownloadEngine, SettingsAndQueueWithoutServer) {
    Engine engine(MakeEngine());
    // Values out of range are replaced by the default of 5 and not clamped to the nearest bound: 0
    // does not become 1, and 200 does not become the maximum.
    engine->SetThreadCount(0);
    EXPECT_EQ(engine->ThreadCount(), 5);
    engine->SetThreadCount(200);
    EXPECT_EQ(engine->ThreadCount(), 5);
    // A count of 0 does not mean no attempt; it selects the default of 10.
    engine->SetRetry(1000, 0);
    EXPECT_EQ(engine->RetryCount(), 10);
    EXPECT_EQ(engine->AddJob("http://h/a", "C:\\a"), 1);
    EXPECT_EQ(engine->AddJob("HTTP://H/A", "c:\\A"), 0) << "a pair differing only in case is refused";
    EXPECT_EQ(engine->AddJob(nullptr, "x"), 0);
    const char *url = nullptr, *file = nullptr;
    EXPECT_EQ(engine->GetJob(-1, &url, &file), 0);
    EXPECT_EQ(engine->GetJob(0, &url, &file), 1);
    EXPECT_STREQ(url, "http://h/a");
    // The stop request is kept although nothing is running. DownloadSimple respects it, whereas
    // Download clears it on entry, which is why the last call reports the bad URL and not a stop.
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
    // The folder sub does not exist yet, so the engine has to create it before it can write the
    // target.
    const std::string target = Target("sub\\big.bin");
    ASSERT_EQ(engine->Download(server.Url("/big.bin").c_str(), target.c_str(), TRUE), DOWNLOAD_DONE)
        << engine->GetErrorText();
    // The last notifications can still be in the message queue when Download returns; without
    // pumping, codes would lack its final entries.
    Drain();
    const std::string expected = server.Fetch("/big.bin");
    ASSERT_EQ(expected.size(), 3u * 1024 * 1024);
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of 3 MB.
    EXPECT_TRUE(ReadAll(Os(target)) == expected) << "the file is byte-identical";
    EXPECT_FALSE(Exists(Os(target + ".dfr"))) << "a finished download leaves no record";
    ASSERT_GE(window.codes.size(), 3u);
    EXPECT_EQ(window.codes.front(), std::make_pair(int(DOWNLOAD_NOTIFY_START), (long long)expected.size()));
    EXPECT_EQ(window.codes.back(), std::make_pair(int(DOWNLOAD_NOTIFY_DONE), (long long)expected.size()));
    long long last = 0;
    // Skips the start at the front and the done at the back. Writing the bound as i + 1 < size
    // avoids subtracting from an unsigned size, and last starts at 0, so a progress message of 0
    // bytes would fail too.
    for (size_t i = 1; i + 1 < window.codes.size(); ++i) {
        ASSERT_EQ(window.codes[i].first, DOWNLOAD_NOTIFY_PROGRESS);
        ASSERT_GT(window.codes[i].second, last) << "progress only grows";
        last = window.codes[i].second;
    }
    const std::string log = server.Log();
    EXPECT_NE(log.find("range=bytes=0-"), std::string::npos);
    EXPECT_NE(log.find("host=127.0.0.1\n"), std::string::npos)
        << "the Host line names the host without its port";
    FILETIME written{};
    ASSERT_TRUE(GetFileLastWriteTime(target.c_str(), &written));
    EXPECT_EQ(FileTimeToUnixSeconds(written), 1655281800) << "the file carries the server's time";

    // FALSE allows the engine to accept the file that is already there. The first call passed TRUE
    // and fetched it; this one has to finish without transferring it again.
    window.codes.clear();
    EXPECT_EQ(engine->Download(server.Url("/big.bin").c_str(), target.c_str(), FALSE), DOWNLOAD_CURRENT);
    Drain();
    ASSERT_EQ(window.codes.size(), 2u) << "a current file: start and done, no workers";
    EXPECT_EQ(window.codes[1].first, DOWNLOAD_NOTIFY_DONE);
}

TEST_F(DownloadServer, InterruptedDownloadLeavesItsRecordAndResumes) {
    engine->SetThreadCount(1);
    // The server breaks an answer off after 1000 bytes and the next round goes on behind them. Ten
    // rounds bring the position to 10 * 1000 = 10000, the CurPos in the record below.
    ASSERT_TRUE(server.Control("mode=cut&k=1000"));
    const std::string target = Target("data.bin");
    const std::string url = server.Url("/data.bin");
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_FAILED)
        << "ten broken rounds of 1000 bytes give up";
    // The record is compared byte for byte, so the order of the keys, the CRLF line ends and the
    // two-digit section number are part of the format. With one thread the single segment spans 0
    // to 40000, the full size.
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
    // The mark differs from the server's date that a finished file carries, so the date alone
    // tells a partial file from a complete one.
    const FILETIME partial = CDownloader::GetPartialFileTime();
    EXPECT_EQ(CompareFileTime(&mark, &partial), 0) << "an unfinished file carries 1999-09-09 09:09:09";

    ASSERT_TRUE(server.Control("mode=normal"));
    // Called for its side effect: it empties the log, so the text read after the next download
    // holds that run's requests and not the ten broken ones.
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
    // The hook has to run while Download is still busy, and slow mode leaves time for that. It
    // stops after 300000 of 3145728 bytes, when segments have begun but the file is far from
    // complete. The flag makes sure Stop is called once, since more progress messages can follow.
    window.onNotify = [e, &stopped](int code, long long done) {
        if (code == DOWNLOAD_NOTIFY_PROGRESS && done > 300000 && !stopped) {
            stopped = true;
            e->Stop();
        }
    };
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_STOPPED);
    window.onNotify = nullptr;
    ASSERT_TRUE(Exists(Os(target + ".dfr")));
    // Counts the segments that moved past their first byte. How far each of the six gets depends
    // on timing, so the test asks for at least one.
    int resumed = 0;
    for (int i = 0; i < engine->Record().GetSegmentCount(); ++i)
        resumed += engine->Record().GetSegmentCurrent(i) > engine->Record().GetSegmentBegin(i);
    EXPECT_GT(resumed, 0) << "stopped segments keep their positions";

    ASSERT_TRUE(server.Control("mode=normal"));
    server.Log();
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE);
    const std::string got = ReadAll(Os(target)), want = server.Fetch("/big.bin");
    // Finds the first differing byte for the failure message; with segments, that offset tells
    // which of them went wrong. It equals the shorter length when one file is a prefix of the
    // other.
    size_t first = 0;
    while (first < std::min(got.size(), want.size()) && got[first] == want[first])
        ++first;
    EXPECT_TRUE(got == want) << "the resumed file is byte-identical; first difference at " << first << " of "
                             << got.size();
    // A request from byte 0 would mean that the first segment had lost its position.
    EXPECT_EQ(server.Log().find("range=bytes=0-"), std::string::npos) << "no segment starts over";
}

TEST_F(DownloadServer, ChangedValidatorStartsAfresh) {
    engine->SetThreadCount(2);
    ASSERT_TRUE(server.Control("mode=cut&k=1000"));
    const std::string target = Target("data.bin");
    const std::string url = server.Url("/data.bin");
    // The result is not checked here; what the test needs is the record left behind, which the
    // next line asserts.
    engine->Download(url.c_str(), target.c_str(), TRUE);
    ASSERT_TRUE(Exists(Os(target + ".dfr")));
    // The bytes served stay the same and just the ETag changes, so correct content alone would not
    // show a restart. The requested ranges do: 40000 bytes for two workers split into 0-20000 and
    // 20001-40000, both from their beginnings.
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
    // In this mode the server ignores the Range header and sends the whole file. A worker that
    // began at a later offset would write the file's first bytes there, so the engine has to give
    // up the segments.
    ASSERT_TRUE(server.Control("mode=norange"));
    const std::string target = Target("data.bin");
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), target.c_str(), TRUE), DOWNLOAD_DONE);
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin())
        << "no worker writes the whole file at its offset";
    // With several segments the first range would end well before 40000, so this range can come
    // just from the single connection.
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
        // The rows share one target, and TRUE makes the engine fetch it although the row before
        // has left a finished file.
        EXPECT_EQ(engine->Download(server.Url(row.path).c_str(), target.c_str(), TRUE), row.code);
        if (row.code == DOWNLOAD_DONE) {
            EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
        }
    }
    // GetRedirect is given no buffer size, so the caller has to provide enough room. It fills the
    // buffer with the absolute URL and returns 1, or returns 0 when the address does not redirect.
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
    // This server does not ask for a login, so the download succeeds even though the engine
    // withholds the name and password on an unencrypted connection.
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_DONE);
    EXPECT_EQ(server.Log().find("auth=Basic"), std::string::npos) << "no password over plain HTTP";
    // The path leaves the folder through a parent step, the kind IsSafeTarget refuses, and the
    // caller sees a failure to create the file.
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), (folder + "..\\escape.bin").c_str(), TRUE),
              DOWNLOAD_CREATE_FAILED);
}

// Without libcurl a download does not blame the network: it names the library it could not load.
TEST_F(DownloadServer, AMissingLibraryIsNamed) {
    const std::string target = Target("nolib.bin");
    // Makes the engine look for a library name that does not exist. The change applies to the
    // whole process, so the normal library is restored before any result is checked.
    zovother::ReloadCurlForTests("libcurl-absent.so.4");
    const int simple = engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str());
    // Copied at once, because the next download on the same engine replaces the text.
    const std::string simpleText = engine->GetErrorText();
    const int segmented = engine->Download(server.Url("/data.bin").c_str(), target.c_str(), TRUE);
    const std::string segmentedText = engine->GetErrorText();
    zovother::ReloadCurlForTests(nullptr);
    EXPECT_EQ(simple, DOWNLOAD_FAILED);
    EXPECT_EQ(segmented, DOWNLOAD_FAILED);
    for (const std::string& text : {simpleText, segmentedText}) {
        // rfind with position 0 tests for a prefix: the message has to begin with this sentence,
        // and the loader's own reason follows in the bracket.
        EXPECT_EQ(text.rfind("无法加载下载所需的库 libcurl.so.4，请安装该库后再试。（", 0), 0u) << text;
        EXPECT_NE(text.find("libcurl-absent.so.4"), std::string::npos)
            << "with the loader's reason: " << text;
    }
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_DONE)
        << "the library loads again";
    EXPECT_STREQ(engine->GetErrorText(), "");
}

TEST_F(DownloadServer, SimpleDownloadShortBodiesAndTheQueue) {
    const std::string target = Target("simple.bin");
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_DONE);
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
    // The target still holds 40000 bytes from the call before, so an empty answer has to truncate
    // the file and not merely write nothing.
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
    // The queue ends at the first failure and returns its code. The first job succeeds and is
    // removed, the second gets a 404 and stays, and the third is not attempted, which leaves two
    // jobs with the failed one in front.
    EXPECT_EQ(engine->RunQueue(FALSE), DOWNLOAD_NOT_FOUND);
    Drain();
    ASSERT_EQ(engine->GetJobCount(), 2) << "the done job leaves the queue, the failed and untried stay";
    const char* url = nullptr;
    engine->GetJob(0, &url, nullptr);
    EXPECT_EQ(std::string(url), server.Url("/missing.bin"));
    // Keeps the job messages and drops the start, progress and done messages of the single
    // downloads. This relies on the job codes being numbered from DOWNLOAD_NOTIFY_JOB_START
    // upwards, above the others.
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
    // The segment of an empty file runs from 0 to 0 with an inclusive end, so it counts one byte
    // although none arrives. The done message reports the true size, 0.
    EXPECT_EQ(window.codes[1], std::make_pair(int(DOWNLOAD_NOTIFY_PROGRESS), 1LL))
        << "an empty file's segment counts 1";
    EXPECT_EQ(window.codes[2], std::make_pair(int(DOWNLOAD_NOTIFY_DONE), 0LL));
}

namespace {

// A resume record as a download would have left it, with segments given as begin, end, current.
struct RecordSegment {
    long long begin, end, current;
};

// Builds the same layout the engine writes, as the golden record above shows it. The low half of
// the time comes first in the parameters but second in the file. A count of -1 means the true
// number of segments; another value lets a record claim a number that does not match its sections.
std::string RecordText(const std::string& url, const std::string& target, const char* etag, long long size,
                       long long timeLow, long long timeHigh, const std::vector<RecordSegment>& segments,
                       long long count = -1) {
    std::ostringstream t;
    t << "[FileInfo]\r\nDownloadURL=" << url << "\r\nSaveFilename=" << target << "\r\nETag=" << etag
      << "\r\nFileSize=" << size << "\r\nHighFileTime=" << timeHigh << "\r\nLowFileTime=" << timeLow
      << "\r\n[ThreadCountInfo]\r\nCount=" << (count >= 0 ? count : (long long)segments.size()) << "\r\n";
    char section[32];
    for (size_t i = 0; i < segments.size(); ++i) {
        std::snprintf(section, sizeof section, "Thread%02zu", i);
        t << "[" << section << "]\r\nBeginPos=" << segments[i].begin << "\r\nEndPos=" << segments[i].end
          << "\r\nCurPos=" << segments[i].current << "\r\n";
    }
    return t.str();
}

void WriteAll(const std::string& osPath, const std::string& data) {
    std::ofstream(osPath, std::ios::binary | std::ios::trunc) << data;
}

// The server's Last-Modified time of data.bin as the record keeps it.
constexpr long long kServerTimeLow = 438989824, kServerTimeHigh = 30965906;

} // namespace

TEST_F(DownloadServer, DamagedResumeRecordsEndInTheServedBytes) {
    // Each record breaks one rule: segments start at 0, follow each other without gap or overlap,
    // end at the size, and keep their position within reach. Believing the first row would mean
    // both segments are complete, so nothing would be fetched. The last row is well formed, but
    // its time is 10000000 units, one second, later than the server's.
    struct Row {
        const char* name;
        std::vector<RecordSegment> segments;
        long long count = -1;
        long long timeLow = kServerTimeLow;
    } rows[] = {
        {"a gap between two segments", {{0, 20000, 20001}, {30001, 40000, 40000}}},
        {"overlapping segments", {{0, 20000, 20001}, {10000, 40000, 40000}}},
        {"segments out of order", {{20001, 40000, 40000}, {0, 20000, 20001}}},
        {"an empty range in the middle", {{0, 20000, 20001}, {20001, 20000, 20001}, {20001, 40000, 40000}}},
        {"a position before its segment", {{0, 20000, 20001}, {20001, 40000, 10}}},
        {"a position past its segment", {{0, 20000, 30000}, {20001, 40000, 20001}}},
        {"a position past the file", {{0, 40000, 40001}}},
        {"a negative position", {{0, 40000, -5}}},
        {"the last segment ends past the size", {{0, 20000, 20001}, {20001, 50000, 40000}}},
        {"a first segment that does not start at 0", {{100, 40000, 40000}}},
        {"more segments counted than a download makes", {{0, 40000, 40000}}, 200},
        {"no segments", {}, 0},
        {"the server's date changed", {{0, 40000, 40000}}, -1, kServerTimeLow + 10000000},
    };
    const std::string url = server.Url("/data.bin");
    const std::string target = Target("damaged.bin");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Bytes the server never sent: any of them left behind shows a range that was not fetched.
        WriteAll(Os(target), std::string(40000, 'Z'));
        // Written anew for each row, because the download before has replaced the target and
        // removed its record. The target has the right size of 40000 bytes, so neither its size
        // nor its presence gives the damage away.
        WriteAll(Os(target + ".dfr"),
                 RecordText(url, target, "v1", 40000, row.timeLow, kServerTimeHigh, row.segments, row.count));
        EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE)
            << engine->GetErrorText();
        EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin())
            << "the file is exactly the served one";
        EXPECT_FALSE(Exists(Os(target + ".dfr")));
    }
    // A sound record still resumes: only the missing range is asked for.
    std::string half = LocalHttpServer::DataBin().substr(0, 20001) + std::string(19999, 'Z');
    WriteAll(Os(target), half);
    WriteAll(Os(target + ".dfr"), RecordText(url, target, "v1", 40000, kServerTimeLow, kServerTimeHigh,
                                             {{0, 20000, 20001}, {20001, 40000, 20001}}));
    server.Log();
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE);
    const std::string log = server.Log();
    EXPECT_NE(log.find("range=bytes=20001-40000"), std::string::npos) << log;
    EXPECT_EQ(log.find("range=bytes=0-"), std::string::npos) << log;
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
}

TEST_F(DownloadServer, SimpleDownloadRefusesWhatTheUrlRulesRefuse) {
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    // The length rows sit on both sides of a limit: a slash and 255 letters make a path of 256
    // bytes, which is refused, while 254 letters make 255, which is sent and answered with a 404.
    // In the 1024 row, 10 is the length of the text between base and the filler.
    struct Row {
        const char* name;
        std::string url;
        int code;
    } rows[] = {
        {"no slash after the host", base, DOWNLOAD_BAD_URL},
        {"a user and password in the URL",
         "http://user:pw@127.0.0.1:" + std::to_string(server.Port()) + "/data.bin", DOWNLOAD_BAD_URL},
        {"a user in the URL", "http://user@127.0.0.1:" + std::to_string(server.Port()) + "/data.bin",
         DOWNLOAD_BAD_URL},
        {"a fragment hiding a user", "http://a#@127.0.0.1:" + std::to_string(server.Port()) + "/data.bin",
         DOWNLOAD_BAD_URL},
        {"a host of 256 bytes", "http://" + std::string(256, 'h') + "/data.bin", DOWNLOAD_BAD_URL},
        {"a path of 256 bytes", base + "/" + std::string(255, 'p'), DOWNLOAD_BAD_URL},
        {"a URL of 1024 bytes", base + "/data.bin?" + std::string(1024 - base.size() - 10, 'q'),
         DOWNLOAD_BAD_URL},
        {"ftp", "ftp://127.0.0.1/data.bin", DOWNLOAD_BAD_URL},
        {"a path of 255 bytes is asked for", base + "/" + std::string(254, 'p'), DOWNLOAD_NOT_FOUND},
        {"the scheme in capitals", "HTTP://127.0.0.1:" + std::to_string(server.Port()) + "/data.bin",
         DOWNLOAD_DONE},
    };
    const std::string target = Target("rules.bin");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ::unlink(Os(target).c_str());
        // Clears the log for this row, so that an empty log afterwards proves no request was made.
        // The target was removed just before, so a file found later comes from this row.
        server.Log();
        EXPECT_EQ(engine->DownloadSimple(row.url.c_str(), target.c_str()), row.code);
        const std::string log = server.Log();
        if (row.code == DOWNLOAD_BAD_URL) {
            EXPECT_EQ(log, "") << "a refused URL reaches no server";
            EXPECT_FALSE(Exists(Os(target)));
        }
    }
    // This checks the last row's file, since the target is deleted at the start of each round. A
    // successful download has to stay at the end of the table.
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
}

TEST_F(DownloadServer, MaxSizeRefusesLargerFilesBeforeWriting) {
    const std::string url = server.Url("/data.bin");
    const std::string target = Target("limited.bin");
    // One byte less than the 40000 served, to pin down the limit: 39999 refuses the file and
    // 40000, set further down, lets it through. Both kinds of download have to respect it.
    engine->SetMaxSize(39999);
    server.Log();
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_FAILED);
    EXPECT_NE(std::string(engine->GetErrorText()).find("39999"), std::string::npos) << engine->GetErrorText();
    EXPECT_EQ(engine->DownloadSimple(url.c_str(), target.c_str()), DOWNLOAD_FAILED);
    EXPECT_FALSE(Exists(Os(target))) << "nothing is written for a file above the limit";
    EXPECT_FALSE(Exists(Os(target + ".dfr")));
    // The absence of range requests shows that the size was judged from the header answer, before
    // workers began.
    EXPECT_EQ(server.Log().find("range=bytes"), std::string::npos) << "no segment was started";
    engine->SetMaxSize(40000);
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_DONE);
    EXPECT_EQ(engine->DownloadSimple(url.c_str(), target.c_str()), DOWNLOAD_DONE);
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
    engine->SetMaxSize(-1);
    EXPECT_EQ(engine->MaxSize(), -1);
}

TEST_F(DownloadServer, PlainHttpLoginIsRefusedWithTheReason) {
    ASSERT_TRUE(server.Control("mode=auth"));
    engine->SetAuth(TRUE, "user", "secret");
    const std::string url = server.Url("/data.bin"), target = Target("login.bin");
    server.Log();
    // The server demands a login and the engine will not send one over plain HTTP, so the header
    // request fails. The text keeps its usual beginning and adds what would help.
    EXPECT_EQ(engine->Download(url.c_str(), target.c_str(), TRUE), DOWNLOAD_FAILED);
    const std::string text = engine->GetErrorText();
    EXPECT_EQ(text.rfind("获取文件头信息失败！", 0), 0u) << text;
    EXPECT_NE(text.find("HTTPS"), std::string::npos) << "the message says the server needs HTTPS: " << text;
    EXPECT_EQ(engine->DownloadSimple(url.c_str(), target.c_str()), DOWNLOAD_FAILED);
    EXPECT_NE(std::string(engine->GetErrorText()).find("HTTPS"), std::string::npos);
    EXPECT_EQ(server.Log().find("auth=Basic"), std::string::npos) << "the password never went out";
    ASSERT_TRUE(server.Control("mode=normal"));
}

TEST(DownloadTls, LoginGoesOverHttpsToTheNamedServer) {
    const std::string folder = TempFolder("zov_download_tls");
    LocalHttpServer::Tls tls;
    ASSERT_TRUE(LocalHttpServer::MakeTestTls(ToOsPath(folder.c_str()), &tls));
    // This test starts its own server, since the fixture's speaks plain HTTP. It is declared
    // before the engine and so outlives it.
    LocalHttpServer server(false, 0, tls);
    ASSERT_TRUE(server.Running());
    ASSERT_TRUE(server.Control("mode=auth"));
    Engine engine(MakeEngine());
    engine->SetRetry(0, 1);
    // The certificate was made for this test, so the engine has to be told which authority to
    // accept before it can connect.
    engine->SetCaFile(tls.caFile);
    engine->SetAuth(TRUE, "user", "secret");
    const std::string target = folder + "tls.bin";
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), target.c_str(), TRUE), DOWNLOAD_DONE)
        << engine->GetErrorText();
    EXPECT_EQ(engine->DownloadSimple(server.Url("/data.bin").c_str(), target.c_str()), DOWNLOAD_DONE);
    // The part after Basic is the Base64 form of user name and password joined by a colon. Here it
    // may appear, because the connection is encrypted.
    EXPECT_NE(server.Log().find("auth=Basic dXNlcjpzZWNyZXQ="), std::string::npos);
    EXPECT_TRUE(ReadAll(ToOsPath(target.c_str())) == LocalHttpServer::DataBin());
}

namespace {

// Spelled out here so that a change to the engine's built-in agent makes the test fail.
const char kUpgradeAgent[] =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; .NET CLR 1.1.4322; .NET CLR 1.0.3705)";

// The use is a constructor argument, so these engines are created directly and not through the
// factory. They have to be on the heap, as the deleter ends them with Destroy like the others.
Engine MakeUpgradeEngine() {
    return Engine(new CDownloader(CDownloader::Use::UpgradePrograms));
}

} // namespace

TEST_F(DownloadServer, UpgradeEngineRestoresItsOwnAgent) {
    Engine upgrade = MakeUpgradeEngine();
    // Another agent is set first; otherwise an empty string that was simply ignored would look the
    // same as one that restores the default.
    upgrade->SetUserAgent("other");
    upgrade->SetUserAgent("");
    server.Log();
    char out[1024] = {};
    EXPECT_EQ(upgrade->GetRedirect(server.Url("/r/root").c_str(), out), 1);
    // The space after the agent marks its end in the log line, so a longer agent with the same
    // beginning does not match.
    EXPECT_NE(server.Log().find(std::string("agent=") + kUpgradeAgent + " "), std::string::npos)
        << "an empty agent restores the upgrade programs' own, not the host's";
}

TEST_F(DownloadServer, UpgradeEngineFallsBackToOneConnectionAndStaysThere) {
    Engine upgrade = MakeUpgradeEngine();
    upgrade->SetRetry(0, 1);
    ASSERT_EQ(upgrade->ThreadCount(), 5);
    // Ranged requests from several workers fail in this mode, while one connection for the whole
    // file works. The first run with five threads therefore fails, and the engine repeats it with
    // one and keeps that setting.
    ASSERT_TRUE(server.Control("mode=rangefail"));
    const std::string url = server.Url("/data.bin");
    server.Log();
    EXPECT_EQ(upgrade->Download(url.c_str(), Target("fallback.bin").c_str(), FALSE), DOWNLOAD_DONE)
        << upgrade->GetErrorText();
    EXPECT_TRUE(ReadAll(Os(Target("fallback.bin"))) == LocalHttpServer::DataBin());
    EXPECT_EQ(upgrade->ThreadCount(), 1);
    EXPECT_NE(server.Log().find("range=bytes=0-40000"), std::string::npos)
        << "the second run in one connection";
    // A new target name, because the finished file could be accepted as current without a request.
    // The log was emptied by the check before, so the single range counted belongs to this
    // download.
    EXPECT_EQ(upgrade->Download(url.c_str(), Target("later.bin").c_str(), FALSE), DOWNLOAD_DONE);
    const std::string later = server.Log();
    EXPECT_EQ(LocalHttpServer::Count(later, "range=bytes="), 1u)
        << "a later download starts in one connection: " << later;
    EXPECT_EQ(engine->Download(url.c_str(), Target("host.bin").c_str(), FALSE), DOWNLOAD_FAILED)
        << "the host's engine has no second run";
    ASSERT_TRUE(server.Control("mode=normal"));
}

TEST_F(DownloadServer, UpgradeEngineStartsLeftoversAfresh) {
    Engine upgrade = MakeUpgradeEngine();
    upgrade->SetRetry(0, 1);
    upgrade->SetThreadCount(1);
    const std::string url = server.Url("/data.bin"), target = Target("leftover.bin");
    ASSERT_TRUE(server.Control("mode=cut&k=1000"));
    EXPECT_EQ(upgrade->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_FAILED);
    ASSERT_TRUE(Exists(Os(target + ".dfr")));
    // Makes sure there is progress to throw away. An engine that resumed would ask for a range
    // starting at this position, so the request from byte 0 below proves the restart.
    ASSERT_GT(upgrade->Record().GetSegmentCurrent(0), 0);
    ASSERT_TRUE(server.Control("mode=normal"));
    server.Log();
    EXPECT_EQ(upgrade->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_DONE);
    const std::string log = server.Log();
    EXPECT_NE(log.find("range=bytes=0-40000"), std::string::npos) << "from the first byte again: " << log;
    EXPECT_EQ(LocalHttpServer::Count(log, "range=bytes="), 1u) << log;
    EXPECT_TRUE(ReadAll(Os(target)) == LocalHttpServer::DataBin());
    EXPECT_EQ(upgrade->Download(url.c_str(), target.c_str(), FALSE), DOWNLOAD_CURRENT)
        << "a file that is already current is not fetched again";
}

namespace {

// The nice values of this process's threads now.
std::vector<int> ThreadNiceValues() {
    std::vector<int> values;
    const std::string tasks = "/proc/self/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return values;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        // A thread can end between the listing and this read. The text is then empty, has no
        // bracket, and the entry is skipped.
        const std::string stat = ReadAll(tasks + "/" + entry->d_name + "/stat");
        // The second field is the thread name in brackets, which may itself hold spaces or
        // brackets, so counting starts behind the last one. In "12 (a b) S 1" the offset paren + 2
        // skips the bracket and a space and lands on S, field 3.
        const size_t paren = stat.rfind(')');
        if (paren == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(paren + 2));
        std::string field;
        // state is field 3 and nice field 19.
        for (int i = 3; i <= 19 && fields >> field; ++i)
            if (i == 19)
                values.push_back(std::atoi(field.c_str()));
    }
    closedir(dir);
    return values;
}

} // namespace

TEST_F(DownloadServer, WorkerThreadsRunAtTheSetPriority) {
    NotifyWindow window;
    engine->SetNotifyWindow(window.m_hWnd, 0, TRUE);
    engine->SetThreadCount(2);
    engine->SetThreadPriority(-2);
    ASSERT_TRUE(server.Control("mode=slow&k=4096"));
    const int own = getpriority(PRIO_PROCESS, 0);
    // The expected value is derived from the process's own, which need not be 0. The two have to
    // differ: if they were equal, the main thread would satisfy the search and the test would
    // prove nothing.
    const int lowest = CDownloader::NiceFor(-2, own);
    ASSERT_GT(lowest, own);
    bool seen = false;
    // The threads are examined from inside Download, because the workers are gone once it returns.
    // Slow mode keeps them alive long enough for a progress message to arrive.
    window.onNotify = [&](int code, long long) {
        if (code == DOWNLOAD_NOTIFY_PROGRESS && !seen) {
            const std::vector<int> nice = ThreadNiceValues();
            seen = std::count(nice.begin(), nice.end(), lowest) > 0;
        }
    };
    EXPECT_EQ(engine->Download(server.Url("/data.bin").c_str(), Target("nice.bin").c_str(), TRUE),
              DOWNLOAD_DONE);
    EXPECT_TRUE(seen) << "a worker runs at nice " << lowest;
    // An unprivileged Linux process can raise its nice value but normally not lower it again, so a
    // change to the calling thread would outlast the download.
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), own) << "the caller's own priority is left alone";
    ASSERT_TRUE(server.Control("mode=normal"));
}

TEST_F(DownloadServer, TwoProgramsNeverWriteOneTargetAtOnce) {
    // The first program is in the middle of a slow download when the second starts on the same
    // target with another file: the second waits until the first is done, then writes its own.
    ASSERT_TRUE(server.Control("mode=slow&k=4096"));
    const std::string target = Target("shared.bin");
    const std::string first = server.Url("/gen200000.bin"), second = server.Url("/gen300000.bin");
    auto start = [&](const std::string& url, const char* agent, const char* threads) {
        // The order is the one the probe reads: url, target, agent, threads. With the program name
        // that makes the five arguments it insists on, and the null ends the list for posix_spawn.
        const char* argv[] = {DOWNLOAD_PROBE, url.c_str(), target.c_str(), agent, threads, nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, DOWNLOAD_PROBE, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        return pid;
    };
    DialogDriver driver(nullptr);
    server.Log();
    const pid_t a = start(first, "first", "1");
    // Starts the second program after the first one's request has reached the server, so the order
    // is certain. Log(false) looks without emptying, because the full log is needed for the
    // comparison at the end.
    ASSERT_TRUE(driver.RunUntil(
        [&] { return server.Log(false).find("GET /gen200000.bin") != std::string::npos; }, 20000));
    const pid_t b = start(second, "second", "2");
    int statusA = -1, statusB = -1;
    const bool ended = driver.RunUntil(
        [&] {
            // WNOHANG returns 0 while the child runs, and the status is put back to -1. Once the
            // child has ended its status is 0 or more, which also keeps a process from being
            // waited for twice.
            if (statusA < 0 && waitpid(a, &statusA, WNOHANG) != a)
                statusA = -1;
            if (statusB < 0 && waitpid(b, &statusB, WNOHANG) != b)
                statusB = -1;
            return statusA >= 0 && statusB >= 0;
        },
        60000);
    // Clears up before the ASSERT below, which would leave the test with the children still
    // running and unreaped.
    if (!ended) {
        kill(a, SIGKILL);
        kill(b, SIGKILL);
        waitpid(a, nullptr, 0);
        waitpid(b, nullptr, 0);
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(statusA, 0);
    EXPECT_EQ(statusB, 0);
    const std::string log = server.Log();
    // Takes the end of the first program's last request and the first trace of the second one. If
    // the former lies earlier in the log, the two did not overlap in any request.
    const size_t firstDone = log.rfind("END GET /gen200000.bin agent=first");
    const size_t secondBegins = log.find("agent=second");
    ASSERT_NE(firstDone, std::string::npos) << log;
    ASSERT_NE(secondBegins, std::string::npos) << log;
    EXPECT_LT(firstDone, secondBegins) << "the second program asks nothing while the first writes:\n" << log;
    EXPECT_TRUE(ReadAll(Os(target)) == server.Fetch("/gen300000.bin")) << "the file is the second one, whole";
    EXPECT_FALSE(Exists(Os(target + ".dfr")));
    EXPECT_FALSE(Exists(Os(target + ".lck"))) << "the lock file goes with the last holder";
    ASSERT_TRUE(server.Control("mode=normal"));
}
