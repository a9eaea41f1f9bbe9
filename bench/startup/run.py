#!/usr/bin/env python3
"""Start-up time and peak memory of the program against two yardsticks: a bare Qt Widgets window,
and the main window's layout alone (the same controls, texts and fonts, no logic).

The three programs run on the same private Xvfb server, started by this script, in rotating
order, and are measured by the same X probe (quorvex-bench-firstpaint): time from just before
the exec to the first paint into the first mapped top-level window, and VmHWM when the probe
ends the program. Prints Markdown tables.

  bench/startup/run.py [--build build] [--runs 20] [--what startup|memory|both] [--settle-ms 1500]
                       [--also NAME=PROGRAM ...] [--wine BUILD_WIN]

--wine measures the Windows build in BUILD_WIN instead (scripts/build-windows.sh; the yardsticks
are built there on demand) under Wine, in a throw-away prefix served by one wineserver that stays
up for the whole run, so that what is measured is the program's start, not the server's. The
probe still comes from the Linux build.

--settle-ms only applies to the memory figures: the program is left running that long after its
first paint before VmHWM is read, so that what a shown window costs is in the figure.
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parents[2]


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("run.py: Xvfb is missing (package xvfb)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            server.kill()
            sys.exit("run.py: Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def measure(probe, program, env, settle_ms, launcher=()):
    out = subprocess.run([str(probe), "--settle-ms", str(settle_ms), "--", *launcher, str(program)],
                         env=env, capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        sys.exit(f"run.py: {program.name}: {out.stderr.strip()}")
    map_ms, paint_ms, hwm_kb = out.stdout.split()
    return float(map_ms), float(paint_ms), int(hwm_kb)


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


YARDSTICKS = ("bare Qt window", "layout only")


def table(title, unit, rows, fmt):
    print(f"\n### {title}\n")
    print(f"| program | runs | median {unit} | p25 | p75 | min | max |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name, values in rows:
        p25, p75 = quartiles(values)
        cells = [statistics.median(values), p25, p75, min(values), max(values)]
        print(f"| {name} | {len(values)} | " + " | ".join(fmt(v) for v in cells) + " |")
    medians = {name: statistics.median(values) for name, values in rows}
    bare, layout = (medians[n] for n in YARDSTICKS)
    print()
    for name, ours in medians.items():
        if name not in YARDSTICKS:
            print(f"ratios of medians, {name}: / bare **{ours / bare:.3f}**, / layout only **{ours / layout:.3f}**  ")
    print(f"layout only / bare: {layout / bare:.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(root / "build"))
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--what", choices=["startup", "memory", "both"], default="both")
    parser.add_argument("--settle-ms", type=int, default=1500)
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PROGRAM",
                        help="measure another build of the program in the same runs (e.g. before a change)")
    parser.add_argument("--wine", metavar="BUILD_WIN", help="measure this Windows build under Wine")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    probe = build / "bench/startup/quorvex-bench-firstpaint"
    launcher = ()
    if args.wine:
        wine_build = pathlib.Path(args.wine).resolve()
        subprocess.run(["cmake", "--build", str(wine_build), "--parallel", "2", "--target",
                        "quorvex-config", "quorvex-bench-bare", "quorvex-bench-layout"],
                       check=True, stdout=subprocess.DEVNULL)
        programs = {"quorvex-config": wine_build / "app/quorvex-config.exe",
                    "bare Qt window": wine_build / "bench/startup/quorvex-bench-bare.exe",
                    "layout only": wine_build / "bench/startup/quorvex-bench-layout.exe"}
        launcher = ("wine",)
    else:
        programs = {"quorvex-config": build / "app/quorvex-config",
                    "bare Qt window": build / "bench/startup/quorvex-bench-bare",
                    "layout only": build / "bench/startup/quorvex-bench-layout"}
    for extra in args.also:
        name, _, path = extra.partition("=")
        programs[name] = pathlib.Path(path).resolve()
    for path in [probe, *programs.values()]:
        if not path.exists():
            sys.exit(f"run.py: {path} is missing; build first (the probe needs libxdamage-dev)")

    load_start = open("/proc/loadavg").read().split()[:3] if os.path.exists("/proc/loadavg") else []
    server, display = start_xvfb()
    scratch = tempfile.mkdtemp(prefix="quorvex-startup.")
    try:
        os.chmod(scratch, 0o700)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "HOME": scratch,
               "XDG_RUNTIME_DIR": scratch, "QT_QPA_PLATFORM": "xcb", "LANG": os.environ.get("LANG", "C.UTF-8")}
        if args.wine:
            # No Mono or Gecko to offer, no debug channels: a prefix as a plain Windows has it.
            env.update(WINEPREFIX=os.path.join(scratch, "prefix"), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
            # Qt for Windows has one platform, and would stop at a name it does not have.
            del env["QT_QPA_PLATFORM"]
            subprocess.run(["wineboot", "-i"], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run(["wineserver", "-w"], env=env, check=True)
            wineserver = subprocess.Popen(["wineserver", "-f", "-p"], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Ready when a program has come and gone through it.
            subprocess.run(["wine", "cmd", "/c", "exit"], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        names = list(programs)
        # One unmeasured start each fills the file cache and the font caches for both.
        for name in names:
            measure(probe, programs[name], env, 0, launcher)
        paint = {name: [] for name in names}
        mapped = {name: [] for name in names}
        hwm = {name: [] for name in names}
        for run in range(args.runs):
            # Each program goes first, second and last equally often.
            order = names[run % len(names):] + names[:run % len(names)]
            for name in order:
                if args.what in ("startup", "both"):
                    m, p, _ = measure(probe, programs[name], env, 0, launcher)
                    mapped[name].append(m)
                    paint[name].append(p)
                if args.what in ("memory", "both"):
                    _, _, kb = measure(probe, programs[name], env, args.settle_ms, launcher)
                    hwm[name].append(kb / 1024)
    finally:
        if args.wine:
            subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wineserver.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    cpu = ""
    try:
        cpu = next(l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    load = ""
    try:
        load = open("/proc/loadavg").read().split()[:3]
        load = f"; load average at the start {' '.join(load_start)}, at the end {' '.join(load)}"
    except OSError:
        pass
    where = "Wine, one wineserver for the run" if args.wine else "QT_QPA_PLATFORM=xcb"
    print(f"machine: {os.cpu_count()} CPUs, {cpu}; Xvfb {display}, {where}{load}")
    if args.what in ("startup", "both"):
        table("exec to first paint", "ms", [(n, paint[n]) for n in names], lambda v: f"{v:.1f}")
        table("exec to window mapped", "ms", [(n, mapped[n]) for n in names], lambda v: f"{v:.1f}")
    if args.what in ("memory", "both"):
        table(f"peak RSS (VmHWM), {args.settle_ms} ms after the first paint", "MiB",
              [(n, hwm[n]) for n in names], lambda v: f"{v:.1f}")


if __name__ == "__main__":
    main()
