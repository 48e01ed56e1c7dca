/*
 * Runs a Python script as a child process and talks to it over loopback with libcurl. The
 * constructor spawns the child and blocks until its first output line gives the port; the
 * destructor ends and reaps it. Control, Put, Log and Fetch go through Request, which does one
 * curl transfer per call in Perform. m_caFile selects both the URL scheme and the authority curl
 * trusts, so the two agree. MakeTestTls has to finish before a server is built with the files it
 * names.
 */
#include "testing/LocalHttpServer.h"
#include <cstdio>
#include <cstdlib>
#include <curl/curl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// curl may deliver a body in several pieces, so each is appended. Returning less than it was given
// would abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The string is its own read position: what is handed out is erased from its front, and the 0
// returned once it is empty ends the upload.
size_t Feed(char* buffer, size_t size, size_t count, void* user) {
    auto* rest = static_cast<std::string*>(user);
    const size_t n = std::min(rest->size(), size * count);
    rest->copy(buffer, n);
    rest->erase(0, n);
    return n;
}

bool Perform(const std::string& url, const std::string& caFile, const std::string* upload,
             std::string* body) {
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    // Feed eats this copy, so the caller's data stays whole.
    std::string rest = upload ? *upload : std::string();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A stalled server makes the request fail after 20 seconds instead of hanging the test.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, body);
    if (upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Feed);
        curl_easy_setopt(curl, CURLOPT_READDATA, &rest);
        // The option is variadic, so the size needs exactly the type curl_off_t.
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload->size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    // Stays 0 when no response arrives, which then counts as failure.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Redirects are not followed and only 200 is success, so a 206 or 302 gives false, though body
    // may already hold what was received.
    return code == CURLE_OK && status == 200;
}

// Makes one shell word of any path. A quote inside closes the word, adds an escaped quote and
// opens it again: a'b becomes 'a'\''b'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

bool LocalHttpServer::MakeTestTls(const std::string& folder, Tls* out) {
    const std::string ca = folder + "/ca.pem", caKey = folder + "/ca.key", cert = folder + "/server.pem",
                      key = folder + "/server.key", csr = folder + "/server.csr",
                      ext = folder + "/server.ext";
    FILE* f = std::fopen(ext.c_str(), "w");
    if (!f)
        return false;
    // The server is addressed by IP, so the certificate must carry that address as a subject
    // alternative name for the host check to pass.
    std::fputs("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n", f);
    std::fclose(f);
    const std::string quiet = " > /dev/null 2>&1";
    // -nodes leaves the keys unencrypted, so openssl does not stop to ask for a passphrase.
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes";
    const std::string commands[] = {
        "openssl req -x509" + ec + " -keyout " + Quoted(caKey) + " -out " + Quoted(ca) +
            " -days 2 -subj '/CN=Upgrade Test CA' -addext basicConstraints=critical,CA:TRUE"
            " -addext keyUsage=critical,keyCertSign,cRLSign" +
            quiet,
        "openssl req" + ec + " -keyout " + Quoted(key) + " -out " + Quoted(csr) + " -subj /CN=127.0.0.1" +
            quiet,
        "openssl x509 -req -in " + Quoted(csr) + " -CA " + Quoted(ca) + " -CAkey " + Quoted(caKey) +
            " -CAcreateserial -days 2 -extfile " + Quoted(ext) + " -out " + Quoted(cert) + quiet,
    };
    // The order matters: the last command signs the second one's request with the first one's
    // authority. The first failure ends the run with out untouched.
    for (const std::string& command : commands)
        if (std::system(command.c_str()) != 0)
            return false;
    *out = Tls{ca, cert, key};
    return true;
}

// A failed pipe or spawn leaves m_port at 0, which Running reports as false.
LocalHttpServer::LocalHttpServer(bool forking, long long genBytes, const Tls& tls) : m_caFile(tls.caFile) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    const std::string script = std::string(source ? source : ".") + "/testing/http_server.py";
    int out[2];
    if (pipe(out) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, from which the port is read below.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char python[] = "python3";
    std::string scriptArg = script;
    char fork[] = "--fork";
    std::string gen = "--gen=" + std::to_string(genBytes);
    std::string tlsArg = "--tls=" + tls.certFile + "," + tls.keyFile;
    // argv only points into the strings above, so they must live until the spawn call.
    std::vector<char*> argv = {python, scriptArg.data()};
    if (forking)
        argv.push_back(fork);
    if (genBytes > 0)
        argv.push_back(gen.data());
    if (!m_caFile.empty())
        argv.push_back(tlsArg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&m_pid, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end still open, a child that died without printing would never give
    // end of file, and the read loop would block forever.
    close(out[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(out[0]);
        return;
    }
    // The first line is the port it listens on.
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    // An empty or non-numeric line gives 0, so the server counts as not running.
    m_port = std::atoi(line.c_str());
}

LocalHttpServer::~LocalHttpServer() {
    // The guard matters: kill with -1 would signal every process the user may signal. waitpid then
    // leaves no zombie.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return (m_caFile.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(m_port) + path;
}

bool LocalHttpServer::Request(const std::string& path, const std::string* upload, std::string* body) const {
    return Perform(Url(path), m_caFile, upload, body);
}

bool LocalHttpServer::Control(const std::string& query) {
    std::string body;
    return Request("/control?" + query, nullptr, &body);
}

bool LocalHttpServer::Put(const std::string& name, const std::string& data) {
    std::string body;
    return Request("/files/" + name, &data, &body);
}

size_t LocalHttpServer::Count(const std::string& log, const std::string& what) {
    size_t n = 0;
    // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
    // "aaa". An empty what gives 0.
    for (size_t at = log.find(what); !what.empty() && at != std::string::npos; at = log.find(what, at + 1))
        ++n;
    return n;
}

std::string LocalHttpServer::Log(bool clear) {
    std::string body;
    Request(clear ? "/log?clear=1" : "/log", nullptr, &body);
    return body;
}

// Unlike Log, this drops a partial body when the request fails.
std::string LocalHttpServer::Fetch(const std::string& path) {
    std::string body;
    return Request(path, nullptr, &body) ? body : std::string();
}

std::string LocalHttpServer::DataBin() {
    std::string data(40000, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256
    // is (1792 + 1) & 0xFF = 1.
    for (int i = 0; i < 40000; ++i)
        data[size_t(i)] = char((i * 7 + i / 251) & 0xFF);
    return data;
}
