#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""screen_reader_isolation.py BINARY OUTDIR

The screen-reader test keeps to itself. A process named orca of this user,
started here before the test, stands for someone's own screen reader: the one
Orca's --replace would end, were the test not in a PID namespace of its own
(unshare, in screen_reader.py). Two copies of screen_reader.py then run at the
same time, each with its own Orca, speech-dispatcher, buses and display.
Checks that both pass and that the process named orca is still alive, the
same process, after both. Exits 77 when screen_reader.py skips."""

import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
COPIES = ("first", "second")
SKIPPED = 77


def process_name(pid):
    """The name pgrep -x matches a process by, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()
    except FileNotFoundError:
        return None


def start_bystander(folder):
    """A process of this user named orca that is not a screen reader: a copy
    of sleep under that name, which does nothing until it is ended."""
    os.makedirs(folder, exist_ok=True)
    named_orca = os.path.join(folder, "orca")
    shutil.copy(shutil.which("sleep"), named_orca)
    bystander = subprocess.Popen([named_orca, "3600"])
    # Popen returns once the exec has closed its close-on-exec pipe, which the
    # kernel does before it gives the process its new name: wait for the name.
    deadline = time.monotonic() + 10
    while process_name(bystander.pid) != "orca":
        if time.monotonic() > deadline or bystander.poll() is not None:
            name = process_name(bystander.pid)
            bystander.kill()
            sys.exit(f"the stand-in is still named {name!r} after 10 s, not 'orca'")
        time.sleep(0.01)
    return bystander


def main():
    binary, outdir = sys.argv[1], os.path.abspath(sys.argv[2])
    bystander = start_bystander(os.path.join(outdir, "bystander"))
    failures = []
    try:
        runs = {}
        for copy in COPIES:
            log = open(os.path.join(outdir, f"{copy}.log"), "w")
            runs[copy] = (subprocess.Popen([os.path.join(HERE, "screen_reader.py"), binary, os.path.join(outdir, copy)],
                                           stdout=log, stderr=subprocess.STDOUT), log)
        statuses = {}
        for copy, (run, log) in runs.items():
            statuses[copy] = run.wait()
            log.close()
            with open(log.name) as written:
                print(f"--- {copy} copy of screen_reader.py (status {statuses[copy]}):\n{written.read()}")
        if all(status == SKIPPED for status in statuses.values()):
            return SKIPPED
        for copy, status in statuses.items():
            if status != 0:
                failures.append(f"the {copy} copy failed with status {status} beside the other")
        if bystander.poll() is not None:
            failures.append(f"the process named orca started before the run was ended (status {bystander.returncode})")
        elif process_name(bystander.pid) != "orca":
            failures.append(f"the process named orca is now {process_name(bystander.pid)!r}")
    finally:
        if bystander.poll() is None:
            bystander.kill()
            bystander.wait()
    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print("ok: both copies passed side by side, and the process named orca outlived them")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main())
