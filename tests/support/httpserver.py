#!/usr/bin/env python3
"""A scripted HTTP server on 127.0.0.1 for tests that need a real peer.

It answers every connection with the same script of raw actions, so any reply can be
written down exactly as the bytes on the wire, including broken ones:

  --send TEXT        send TEXT; Python escapes (\\r \\n \\xNN) are decoded, so
                     'HTTP/1.1 200 OK\\r\\n\\r\\n1.5' is a complete reply
  --send-file PATH   send the bytes of a file
  --pause MS         wait MS milliseconds
  --hang             keep the connection open, sending nothing, until the client goes away
  --repeat N TEXT    send TEXT N times over (a large reply without a file of that size)
  --endless TEXT     send TEXT again and again until the client goes away
  --drip MS TEXT     send TEXT one byte at a time, MS milliseconds apart, again and again
                     until the client goes away
  (end of script)    close the connection cleanly

  --record DIR       store the raw request of connection n as DIR/request-<n>.bin before
                     the script runs, so a client that got any answer can already read it
  --no-read          do not wait for the request before running the script

The first line on stdout is the port the server listens on. The server runs until it
is killed.

Example: a reply cut off after its status line and two bytes of body
  httpserver.py --record /tmp/r --send 'HTTP/1.0 200 OK\\r\\nContent-Length: 9\\r\\n\\r\\n1.' \\
                --pause 100
"""

import argparse
import codecs
import os
import socket
import socketserver
import sys
import threading
import time

# A client that never finishes its request must not keep a handler thread forever.
REQUEST_READ_LIMIT_S = 30
HANG_LIMIT_S = 600


class ScriptAction(argparse.Action):
    """Keeps every script option in one list, in command-line order."""

    def __call__(self, parser, namespace, values, option_string=None):
        script = getattr(namespace, "script", None) or []
        script.append((self.dest, values))
        namespace.script = script


class CountedScriptAction(ScriptAction):
    """A script option of a number and a text: --repeat N TEXT, --drip MS TEXT."""

    def __call__(self, parser, namespace, values, option_string=None):
        number, text = values
        try:
            number = int(number)
        except ValueError:
            parser.error("%s needs a whole number, not %r" % (option_string, number))
        if number < 0:
            parser.error("%s needs a number of 0 or more" % option_string)
        super().__call__(parser, namespace, (number, decodeEscapes(text)), option_string)


def decodeEscapes(text):
    return codecs.escape_decode(text.encode("utf-8"))[0]


def parseArguments(argv):
    parser = argparse.ArgumentParser(description="Scripted raw HTTP server for tests.")
    parser.add_argument("--record", metavar="DIR")
    parser.add_argument("--no-read", action="store_true")
    parser.add_argument("--send", action=ScriptAction, type=decodeEscapes)
    parser.add_argument("--send-file", action=ScriptAction, type=readFile)
    parser.add_argument("--pause", action=ScriptAction, type=int, metavar="MS")
    parser.add_argument("--hang", action=ScriptAction, nargs=0)
    parser.add_argument("--repeat", action=CountedScriptAction, nargs=2, metavar=("N", "TEXT"))
    parser.add_argument("--endless", action=ScriptAction, type=decodeEscapes, metavar="TEXT")
    parser.add_argument("--drip", action=CountedScriptAction, nargs=2, metavar=("MS", "TEXT"))
    parser.set_defaults(script=[])
    return parser.parse_args(argv)


def readFile(path):
    with open(path, "rb") as f:
        return f.read()


def headerEnd(data):
    for terminator in (b"\r\n\r\n", b"\n\n"):
        at = data.find(terminator)
        if at >= 0:
            return at + len(terminator)
    return -1


def declaredBodyLength(head):
    for line in head.split(b"\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            try:
                return max(0, int(value.strip()))
            except ValueError:
                return 0
    return 0


def readRequest(sock):
    """The request head plus a body of its declared length, or whatever came before EOF."""
    sock.settimeout(REQUEST_READ_LIMIT_S)
    data = b""
    try:
        while headerEnd(data) < 0:
            chunk = sock.recv(65536)
            if not chunk:
                return data
            data += chunk
        end = headerEnd(data)
        wanted = end + declaredBodyLength(data[:end])
        while len(data) < wanted:
            chunk = sock.recv(65536)
            if not chunk:
                break
            data += chunk
    except socket.timeout:
        pass
    finally:
        sock.settimeout(None)
    return data


def waitForClientToLeave(sock):
    sock.settimeout(HANG_LIMIT_S)
    try:
        while sock.recv(65536):
            pass
    except OSError:
        pass


class Recorder:
    def __init__(self, directory):
        self.directory = directory
        self.lock = threading.Lock()
        self.count = 0

    def nextNumber(self):
        with self.lock:
            self.count += 1
            return self.count

    def store(self, number, data):
        if not self.directory:
            return
        final = os.path.join(self.directory, "request-%d.bin" % number)
        # Written aside and renamed, so a reader never sees half a request.
        partial = final + ".part"
        with open(partial, "wb") as f:
            f.write(data)
        os.replace(partial, final)


class ScriptedHandler(socketserver.BaseRequestHandler):
    def handle(self):
        options = self.server.options
        sock = self.request
        number = self.server.recorder.nextNumber()
        request = b"" if options.no_read else readRequest(sock)
        self.server.recorder.store(number, request)
        try:
            for kind, value in options.script:
                runAction(sock, kind, value)
            sock.shutdown(socket.SHUT_WR)
        except OSError:
            pass  # the client left early; nothing to tell anyone


def runAction(sock, kind, value):
    if kind in ("send", "send_file"):
        sock.sendall(value)
    elif kind == "pause":
        time.sleep(value / 1000.0)
    elif kind == "hang":
        waitForClientToLeave(sock)
    elif kind == "repeat":
        count, text = value
        for _ in range(count):
            sock.sendall(text)
    elif kind == "endless":
        # Ends with an OSError once the client has gone; a text of nothing would never end.
        if not value:
            raise OSError("nothing to send")
        while True:
            sock.sendall(value)
    elif kind == "drip":
        delayMs, text = value
        if not text:
            raise OSError("nothing to send")
        while True:
            for byte in text:
                time.sleep(delayMs / 1000.0)
                sock.sendall(bytes([byte]))


class ScriptedServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main(argv):
    options = parseArguments(argv)
    if options.record:
        os.makedirs(options.record, exist_ok=True)
    server = ScriptedServer(("127.0.0.1", 0), ScriptedHandler)
    server.options = options
    server.recorder = Recorder(options.record)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main(sys.argv[1:])
