"""A static file server on the loopback interface for the site under test, as
any static server (or `python3 -m http.server`) would serve it, which a test
can stop to take the network away."""

import functools
import http.server
import socket
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript",
                             ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml"})

    def guess_type(self, path):
        # A server told to give some files another type (as one that knows
        # nothing of WebAssembly would) does.
        for extension, content_type in self.server.types.items():
            if path.endswith(extension):
                return content_type
        return super().guess_type(path)

    def log_message(self, format, *args):
        self.server.requests.append(self.path)

    def end_headers(self):
        # Unless told otherwise, every request reaches the server (or the
        # service worker), so that what a test sees is never the browser's
        # own HTTP cache.
        self.send_header("Cache-Control", self.server.cache_control)
        super().end_headers()


class _Server(http.server.ThreadingHTTPServer):
    """Keeps every connection it accepted, so that stopping it ends those
    too: a browser opens spare connections ahead of its requests, and one
    accepted before the stop would otherwise still be answered after it."""

    def __init__(self, *args):
        self.connections = set()
        self.connections_lock = threading.Lock()
        super().__init__(*args)

    def get_request(self):
        connection, address = super().get_request()
        with self.connections_lock:
            self.connections.add(connection)
        return connection, address

    def shutdown_request(self, request):
        with self.connections_lock:
            self.connections.discard(request)
        super().shutdown_request(request)

    def end_connections(self):
        with self.connections_lock:
            connections, self.connections = self.connections, set()
        for connection in connections:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            connection.close()


class SiteServer:
    def __init__(self, directory, cache_control="no-cache", types=None):
        handler = functools.partial(_Handler, directory=directory)
        self._server = _Server(("127.0.0.1", 0), handler)
        self._server.cache_control = cache_control
        self._server.types = dict(types or {})
        self._server.requests = []
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = "http://127.0.0.1:%d/" % self._server.server_address[1]

    @property
    def requests(self):
        return list(self._server.requests)

    def stop(self):
        if self._thread:
            self._server.shutdown()
            self._server.server_close()
            self._server.end_connections()
            self._thread.join(10)
            self._thread = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
