#!/usr/bin/env python3
"""Memory over repeated starts of a module level: plays the headless game
through a pipe (--script -), starts level 6 from the level select, waits for
its module to be in place, leaves through the options panel, and does so
STARTS times, printing the resident set after each start. What a module adds
to the game (its symbols, its classes, its room) goes when its level is left,
so after the first few starts the figure stays flat.

    bench/module_rss.py [ESCAPE] [STARTS] [--level N] [--content-server URL]
"""
import argparse
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("escape", nargs="?", default=os.path.join(here, "..", "build", "release", "app", "escape"))
    ap.add_argument("starts", nargs="?", type=int, default=200)
    ap.add_argument("--level", type=int, default=6)
    ap.add_argument("--content-server")
    ap.add_argument("--settled", type=int, default=10, help="starts after which the figure must stay flat")
    ap.add_argument("--within-kib", type=int, default=1024)
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        cmd = [os.path.abspath(args.escape), "--headless", "--script", "-", "--data-dir", os.path.join(tmp, "store")]
        if args.content_server:
            cmd += ["--content-server", args.content_server]
        game = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, cwd=tmp)

        def say(line):
            game.stdin.write(line + "\n")
            game.stdin.flush()
            answer = game.stdout.readline().strip()
            if answer != "ok":
                sys.exit(f"module_rss: '{line}' answered '{answer}'")

        for line in ["wait 6000", "tap play_btn", f"expect root.label levelpage"]:
            say(line)
        figures = []
        for n in range(1, args.starts + 1):
            say(f"tap coml..levl{args.level}")
            say("wait 10")
            say("wait 1")
            say("expect module.state in place")
            say("tap options")
            say("wait 600")
            say("tap optionsPanel.levelSelectBtn")
            say("wait 600")
            say("expect root.label levelpage")
            figures.append(rss_kib(game.pid))
            print(f"start {n:4d}: RSS {figures[-1]} KiB", flush=True)
        game.stdin.close()
        game.wait()

    settled = figures[args.settled - 1 :] if len(figures) >= args.settled else figures
    spread = max(settled) - min(settled)
    print(f"first start {figures[0]} KiB, start {args.settled} {settled[0]} KiB, last {figures[-1]} KiB; "
          f"after start {args.settled}: min {min(settled)} KiB, max {max(settled)} KiB, spread {spread} KiB "
          f"({'flat' if spread <= args.within_kib else 'GROWS'} within {args.within_kib} KiB)")
    return 0 if spread <= args.within_kib else 1


if __name__ == "__main__":
    sys.exit(main())
