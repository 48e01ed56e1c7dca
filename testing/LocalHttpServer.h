#pragma once
#include <string>
#include <sys/types.h>

// The loopback HTTP server of testing/http_server.py, started by the test and ended with it:
// files with ranges and validators, redirects and faults switched by Control. Needs no network.
class LocalHttpServer {
public:
    // A test certificate authority and a server certificate for 127.0.0.1 that it signed (PEM
    // files, made by the openssl tool). Clients trust caFile explicitly.
    struct Tls {
        std::string caFile, certFile, keyFile;
    };
    // Makes them in folder; false when the tool failed.
    static bool MakeTestTls(const std::string& folder, Tls* out);

    // forking: one process per connection (for throughput; Control, Put and Log then do not
    // reach the other connections). genBytes: serve "gen<genBytes>.bin", made at the start.
    // tls: serve https with its certificate (its caFile empty: plain http).
    explicit LocalHttpServer(bool forking = false, long long genBytes = 0, const Tls& tls = Tls());
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Running() const { return m_port > 0; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path ("https://" with a certificate).
    std::string Url(const std::string& path) const;
    // Switches the server: mode normal, cut (k body bytes then the connection closes), norange
    // (200 for every Range), e500 (503 for everything), slow (k bytes every 20 ms), rangefail (503
    // for a Range that does not start at byte 0), auth (401 without an Authorization line); etag
    // (empty for none) and lastmod.
    bool Control(const std::string& query);
    // Serves data under name from now on. "<name>.302" makes <name> redirect to data;
    // "<name>?<key>=<value>.302" only for requests whose query has that value.
    bool Put(const std::string& name, const std::string& data);
    // The requests since the last clear, one line each: "GET /path range=... auth=... agent=...
    // host=...", and "END GET /path agent=..." just before the last bytes of a whole body go out.
    std::string Log(bool clear = true);
    // How often what occurs in a log.
    static size_t Count(const std::string& log, const std::string& what);
    // A plain GET; empty on failure.
    std::string Fetch(const std::string& path);
    // The contents the server holds for its built-in files (as the script makes them).
    static std::string DataBin();

private:
    bool Request(const std::string& path, const std::string* upload, std::string* body) const;

    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_caFile;
};
