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

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

size_t Feed(char* buffer, size_t size, size_t count, void* user) {
    auto* rest = static_cast<std::string*>(user);
    const size_t n = std::min(rest->size(), size * count);
    rest->copy(buffer, n);
    rest->erase(0, n);
    return n;
}

bool Request(const std::string& url, const std::string* upload, std::string* body) {
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    std::string rest = upload ? *upload : std::string();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, body);
    if (upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Feed);
        curl_easy_setopt(curl, CURLOPT_READDATA, &rest);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload->size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return code == CURLE_OK && status == 200;
}

} // namespace

LocalHttpServer::LocalHttpServer(bool forking, long long genBytes) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    const std::string script = std::string(source ? source : ".") + "/testing/http_server.py";
    int out[2];
    if (pipe(out) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char python[] = "python3";
    std::string scriptArg = script;
    char fork[] = "--fork";
    std::string gen = "--gen=" + std::to_string(genBytes);
    std::vector<char*> argv = {python, scriptArg.data()};
    if (forking)
        argv.push_back(fork);
    if (genBytes > 0)
        argv.push_back(gen.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&m_pid, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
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
    m_port = std::atoi(line.c_str());
}

LocalHttpServer::~LocalHttpServer() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool LocalHttpServer::Control(const std::string& query) {
    std::string body;
    return Request(Url("/control?" + query), nullptr, &body);
}

bool LocalHttpServer::Put(const std::string& name, const std::string& data) {
    std::string body;
    return Request(Url("/files/" + name), &data, &body);
}

std::string LocalHttpServer::Log(bool clear) {
    std::string body;
    Request(Url(clear ? "/log?clear=1" : "/log"), nullptr, &body);
    return body;
}

std::string LocalHttpServer::Fetch(const std::string& path) {
    std::string body;
    return Request(Url(path), nullptr, &body) ? body : std::string();
}

std::string LocalHttpServer::DataBin() {
    std::string data(40000, '\0');
    for (int i = 0; i < 40000; ++i)
        data[size_t(i)] = char((i * 7 + i / 251) & 0xFF);
    return data;
}
