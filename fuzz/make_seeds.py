#!/usr/bin/env python3
"""Writes the seed corpus (corpus/<target>/seed-NN) from the cases below.

The seeds are a starting point for the fuzzer, not a test: they cover each branch of the
grammars once so that a short run in CI reaches the interesting code at once. Rerun this after
editing the cases; the files are committed.
"""
import pathlib

here = pathlib.Path(__file__).resolve().parent


def line(callsign=b"N0CALL", ssid=b"12", comment=b"Teste", phg=b"2010", table=b"/", symbol=b"f",
         path=b"0", smart=b"1", interval=b"060", fixed=b"0", lat=b"-23.558000", lon=b"-51.054000",
         preamble=b"0350", telemetry=b"1", digi=b"1"):
    return (callsign.ljust(10) + ssid.rjust(2) + comment.ljust(96) + phg + table + symbol + path + smart
            + interval + fixed + lat.ljust(10) + lon.ljust(10) + preamble.rjust(4) + telemetry + digi)


example = line()
assert len(example) == 146

seeds = {
    # first byte: the digipeater flag sent back
    "fuzz_configline": [
        b"\x01" + example,
        b"\x00" + line(callsign=b"pu5abc", ssid=b" 7", comment=b"  spaced  comment ", table=b"\\", symbol=b" "),
        b"\x00" + line(ssid=b"$F", interval=b"x3C", preamble=b"&777", lat=b"12 34", lon=b""),
        b"\x00" + line(interval=b" -5", smart=b"2", fixed=b"1", telemetry=b"0"),
        b"\x00" + line(phg=b"9 99"),
        b"\x00" + line(ssid=b"AB"),
        b"\x00" + example[:144],
        b"\x00" + example[:120],
        b"\x00",
        b"\x00" + b"\xff" * 146,
    ],
    "fuzz_parseint": [
        b"12", b"-2147483648", b"2147483647", b"2147483648", b"-2147483649", b"$FF", b"0x1F", b"0X", b"x",
        b"%101", b"&17", b"&8", b" \t-x7f", b"", b"+", b"1 ", b"00000000000000000000000000042", b"1\x002",
    ],
    # UTF-16LE, as the target reads it
    "fuzz_portlist": [s.encode("utf-16-le") for s in [
        "/dev/ttyUSB0,/dev/ttyS0", " ,a,,b, ", ",", "", "\t/dev/ttyACM0\n", "a,", ",a", "x\u00e7,\u2028y",
    ]],
    "fuzz_readbuffer": [
        example + b"\r\n",
        b"\x00\xfe?" + example + b"\n\r",
        b"\r\n" + example,
        b"\x80\x81abc",
        b"#!*",
        b"",
        example[:145] + b"\n",
        b"xyz" + example + b"\r",
    ],
    # first byte: the number format (0 comma decimal, 1 point decimal, 2..5 others)
    "fuzz_localefloat": [
        b"\x001,4", b"\x011.4", b"\x00 -1,5e3 ", b"\x01.5", b"\x015.", b"\x01.", b"\x011e", b"\x011e+5000",
        b"\x001.000,5", b"\x011,000.5", b"\x021.2.3", b"\x03 1,2\t", b"\x04+0.5E-2", b"\x051 000",
        b"\x011e-4990", b"\x01-0", b"\x01\x001",
    ],
    # settings files, as restore and encode read them
    "fuzz_settingsfile": [
        b'{"format": "quorvex-settings", "version": 1, "settings": {"callsign": "N0CALL", "ssid": 12, '
        b'"comment": {"hex": "457374e7e36f"}, "power": 2, "direction": 0, "gain": 1, "height": 0, "table": "/", '
        b'"symbol": "f", "path": 0, "smartBeacon": true, "interval": 60, "fixedPosition": false, '
        b'"latitude": "-23.558", "longitude": "-51.054", "preamble": 350, "telemetry": true, "digipeater": true}, '
        b'"receivedLine": "4e30"}',
        b'{"a": 1, "\\u0061": 2}',
        b'{"settings": {"ssid": 1, "ssid": 2}}',
        b'[[[[{"k": [{"k": 1, "k": 2}]}]]]]',
        b'{"comment": "A\\ud800B"}',
        b'{"interval": 1e12}',
        b'{}',
    ],
}

for target, cases in seeds.items():
    folder = here / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for number, data in enumerate(cases):
        (folder / f"seed-{number:02d}").write_bytes(data)
