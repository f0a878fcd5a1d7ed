#!/usr/bin/env python3
"""A small HTTP(S) server for the download tests, bound to 127.0.0.1 on a free port.

Usage: testserver.py ROOT [CERT KEY]
Prints the port on the first line of standard output, then serves until it is stopped.

  /files/NAME        the file NAME of ROOT (404 when it is not there)
  /status/CODE       an answer with that status and a short error page
  /empty             200 with an empty body
  /truncated         200 that promises 1000 bytes and sends 10, then closes
  /bytes/N           200 with N bytes of "x"
  /chunked/N         200 with N bytes of "y" in chunks, no length given
  /slow/SECONDS      waits, then 200 "late"
  /agent             200 with the request's User-Agent as the body
  /redirect/PATH     302 to /PATH
  /away/PATH         302 to the same port under the host name "localhost" (another host)
  /header/NAME       200 with the request's header NAME as the body (404 when it was not sent)
  /keyed/KEY/NAME    the file NAME of ROOT when the header X-Export-Key is KEY, else 403 empty
"""
import http.server
import os
import socketserver
import ssl
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # keep the test output quiet
        pass

    def answer(self, code, body, headers=None):
        self.send_response(code)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        for k, v in (headers or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        parts = self.path.split("?", 1)[0].strip("/").split("/", 1)
        head, rest = parts[0], (parts[1] if len(parts) > 1 else "")
        if head == "files":
            name = os.path.basename(rest)
            path = os.path.join(self.server.root, name)
            if name and os.path.isfile(path):
                with open(path, "rb") as f:
                    self.answer(200, f.read())
            else:
                self.answer(404, b"<html>Not found</html>")
        elif head == "status":
            code = int(rest)
            self.answer(code, b"" if code in (204, 304) else b"<html>error page</html>")
        elif head == "empty":
            self.answer(200, b"")
        elif head == "truncated":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            self.close_connection = True
        elif head == "bytes":
            self.answer(200, b"x" * int(rest))
        elif head == "chunked":
            n = int(rest)
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            while n > 0:
                k = min(n, 4096)
                self.wfile.write(b"%x\r\n" % k + b"y" * k + b"\r\n")
                n -= k
            self.wfile.write(b"0\r\n\r\n")
        elif head == "slow":
            time.sleep(float(rest))
            self.answer(200, b"late")
        elif head == "agent":
            self.answer(200, self.headers.get("User-Agent", "").encode("latin-1"))
        elif head == "redirect":
            self.answer(302, b"", {"Location": "/" + rest})
        elif head == "away":
            port = self.server.server_address[1]
            self.answer(302, b"", {"Location": "http://localhost:%d/%s" % (port, rest)})
        elif head == "header":
            value = self.headers.get(rest)
            if value is None:
                self.answer(404, b"")
            else:
                self.answer(200, value.encode("latin-1"))
        elif head == "keyed":
            key, _, name = rest.partition("/")
            path = os.path.join(self.server.root, os.path.basename(name))
            if self.headers.get("X-Export-Key") != key:
                self.answer(403, b"")
            elif os.path.basename(name) and os.path.isfile(path):
                with open(path, "rb") as f:
                    self.answer(200, f.read())
            else:
                self.answer(200, b"")
        else:
            self.answer(404, b"<html>Not found</html>")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):  # clients that hang up are expected
        pass


def main():
    root = sys.argv[1]
    server = Server(("127.0.0.1", 0), Handler)
    server.root = root
    if len(sys.argv) >= 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
