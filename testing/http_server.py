#!/usr/bin/env python3
"""A loopback HTTP server for the download tests: files with ranges, validators, redirects and
faults switched by /control; https with --tls. Prints its port on the first line and serves until
killed."""
import http.server
import os
import ssl
import socketserver
import sys
import threading
import time
import urllib.parse

LAST_MODIFIED = "Wed, 15 Jun 2022 08:30:00 GMT"
lock = threading.Lock()
state = {"mode": "normal", "k": 0, "etag": "v1", "lastmod": LAST_MODIFIED}
files = {
    "data.bin": bytes((i * 7 + i // 251) & 0xFF for i in range(40000)),
    "big.bin": bytes((i * 13 + i // 1009) & 0xFF for i in range(3 * 1024 * 1024)),
    "zero.bin": b"",
}
log = []
REDIRECTS = {"/r/rel": "data.bin", "/r/root": "/data.bin", "/r/loop": "/r/loop", "/r/back": "..\\data.bin"}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        with lock:
            log.append("%s %s range=%s auth=%s agent=%s host=%s" % (
                self.command, self.path, self.headers.get("Range", "-"), self.headers.get("Authorization", "-"),
                self.headers.get("User-Agent", "-"), self.headers.get("Host", "-")))

    def record_end(self):
        """A body about to go out whole: "END GET /path agent=...", logged just before its last bytes
        are sent, so it comes before anything the client does after receiving them."""
        with lock:
            log.append("END %s %s agent=%s" % (self.command, self.path, self.headers.get("User-Agent", "-")))

    def reply(self, status, headers, body=b""):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD" and body:
            self.wfile.write(body)

    def do_PUT(self):
        name = self.path.rsplit("/", 1)[-1]
        length = int(self.headers.get("Content-Length", "0"))
        data = self.rfile.read(length)
        with lock:
            files[name] = data
        self.reply(200, [("Content-Length", "0")])

    def do_HEAD(self):
        self.serve()

    def do_GET(self):
        self.serve()

    def serve(self):
        url = urllib.parse.urlparse(self.path)
        if url.path == "/control":
            query = urllib.parse.parse_qs(url.query)
            with lock:
                for key in ("mode", "etag", "lastmod"):
                    if key in query:
                        state[key] = query[key][0]
                if "k" in query:
                    state["k"] = int(query["k"][0])
            return self.reply(200, [("Content-Length", "0")])
        if url.path == "/log":
            with lock:
                text = "\n".join(log).encode()
                if "clear" in url.query:
                    log.clear()
            return self.reply(200, [("Content-Length", str(len(text)))], text)
        self.record()
        with lock:
            mode, k, etag, lastmod = state["mode"], state["k"], state["etag"], state["lastmod"]
        if mode == "e500":
            return self.reply(503, [("Content-Length", "0")])
        if mode == "auth" and not self.headers.get("Authorization"):
            return self.reply(401, [("WWW-Authenticate", 'Basic realm="zov"'), ("Content-Length", "0")])
        rng = self.headers.get("Range")
        if mode == "rangefail" and rng and not rng.startswith("bytes=0-"):
            return self.reply(503, [("Content-Length", "0")])
        if url.path in REDIRECTS:
            return self.reply(302, [("Location", REDIRECTS[url.path]), ("Content-Length", "0")])
        name = url.path.rsplit("/", 1)[-1]
        with lock:
            data = files.get(name)
            # "gen<bytes>.bin": a generated file of that size, made once.
            if data is None and name.startswith("gen") and name.endswith(".bin") and name[3:-4].isdigit():
                size = int(name[3:-4])
                data = files[name] = (bytes(range(256)) * (size // 256 + 1))[:size]
        # "<name>.302" put by a test: <name> answers with a redirect to its content;
        # "<name>?<key>=<value>.302" only a request whose query has that value, before it.
        if data is None:
            query = urllib.parse.parse_qsl(url.query)
            for key in ["%s?%s=%s.302" % (name, k, v) for k, v in query] + [name + ".302"]:
                if key in files:
                    target = files[key].decode()
                    return self.reply(302, [("Location", target), ("Content-Length", "0")])
        if data is None:
            return self.reply(404, [("Content-Length", "0")])
        headers = [("Last-Modified", lastmod)]
        if etag:
            headers.append(("ETag", '"%s"' % etag))
        status, body = 200, data
        if rng and mode != "norange" and rng.startswith("bytes="):
            first, _, last = rng[6:].partition("-")
            first = int(first)
            last = min(int(last) if last else len(data) - 1, len(data) - 1)
            if first >= len(data):
                return self.reply(416, [("Content-Length", "0")])
            status, body = 206, data[first:last + 1]
            headers.append(("Content-Range", "bytes %d-%d/%d" % (first, last, len(data))))
        headers.append(("Content-Length", str(len(body))))
        self.send_response(status)
        for key, value in headers:
            self.send_header(key, value)
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command == "HEAD":
            return
        if mode == "cut":
            self.wfile.write(body[:k])
            self.wfile.flush()
            self.close_connection = True
            return
        if mode == "slow":
            for i in range(0, len(body), k):
                if i + k >= len(body):
                    self.record_end()
                self.wfile.write(body[i:i + k])
                self.wfile.flush()
                time.sleep(0.02)
            return
        self.record_end()
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 128  # parallel segments connect at once; a full backlog costs 1 s each

    def handle_error(self, request, client_address):
        pass  # a client that broke off on purpose


class ForkingServer(socketserver.ForkingMixIn, http.server.HTTPServer):
    """One process per connection, for throughput: /control, PUT and /log then act per process."""
    allow_reuse_address = True
    request_queue_size = 128

    def handle_error(self, request, client_address):
        pass


def main():
    kind = ForkingServer if "--fork" in sys.argv[1:] else Server
    for arg in sys.argv[1:]:
        if arg.startswith("--gen="):
            # Made before any connection, so forked connections share it.
            size = int(arg[6:])
            files["gen%d.bin" % size] = (bytes(range(256)) * (size // 256 + 1))[:size]
    server = kind(("127.0.0.1", 0), Handler)
    for arg in sys.argv[1:]:
        if arg.startswith("--tls="):
            # "--tls=<certificate chain>,<key>": https; the handshake runs with the first read,
            # on the connection's own thread.
            cert, key = arg[6:].split(",", 1)
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(cert, key)
            server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print(server.server_address[1], flush=True)
    # Ends with the test program, also when that ended without its clean-up (a test that hung).
    parent = os.getppid()

    def watch_parent():
        while os.getppid() == parent:
            time.sleep(0.5)
        os._exit(0)

    threading.Thread(target=watch_parent, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
