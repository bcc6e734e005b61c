#!/usr/bin/env python3
"""Installs the Debian package into this system and tries it as a user would, then removes
it again. Run by hand (it needs root, or sudo), after `make package`:

    python3 tools/package/try-package.py [build-deb/quendal_<version>_<arch>.deb]

1. apt-get install ./quendal_*.deb
2. quendal and quendal-uci are on a user's PATH (/usr/games) and answer --version, and
   the MIME database (updated by its trigger) knows the saved games' type;
3. the installed quendal, started offscreen from an empty directory with the user's data
   directories pointed away from any book, finds its own book: its log appears;
4. quendal-uci plays a short game against itself, every move checked as a legal UCI move;
5. apt-get remove --purge quendal, and none of the package's files or directories is left
   (directories other packages share stay), nor the saved games' type.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUDO = [] if os.geteuid() == 0 else ["sudo"]


def user_path():
    """The PATH a user's login gets (root's leaves out the games)."""
    try:
        with open("/etc/login.defs") as f:
            for line in f:
                m = re.match(r"ENV_PATH\s+PATH=(\S+)", line)
                if m:
                    return m.group(1)
    except OSError:
        pass
    return "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"


USER_ENV = dict(os.environ, PATH=user_path())
failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, text=True, **kw)


def window_finds_its_book(home):
    env = dict(USER_ENV, HOME=home, XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data", XDG_DATA_DIRS=home + "/nowhere",
               XDG_STATE_HOME=home + "/state", QT_QPA_PLATFORM="offscreen", LC_ALL="C")
    elsewhere = os.path.join(home, "elsewhere")
    os.makedirs(elsewhere)
    log = os.path.join(home, "state", "quendal", "Quendal.log")
    game = subprocess.Popen(["quendal"], cwd=elsewhere, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = False
    for _ in range(300):
        if os.path.exists(log) and "QUENDAL" in open(log).read():
            found = True
            break
        if game.poll() is not None:
            break
        time.sleep(0.1)
    game.kill()
    game.wait()
    return found


def uci_game(plies):
    engine = subprocess.Popen(["quendal-uci"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True, bufsize=1, env=USER_ENV)

    def send(line):
        engine.stdin.write(line + "\n")

    def wait_for(prefix):
        for line in engine.stdout:
            if line.startswith(prefix):
                return line.split()
        return []

    send("uci")
    ok = bool(wait_for("uciok"))
    send("isready")
    ok = ok and bool(wait_for("readyok"))
    send("ucinewgame")
    moves = []
    for _ in range(plies):
        send("position startpos moves " + " ".join(moves))
        send("go movetime 200")
        answer = wait_for("bestmove")
        if len(answer) < 2 or not re.fullmatch(r"[a-h][1-8][a-h][1-8][qrbn]?", answer[1]):
            ok = False
            break
        moves.append(answer[1])
    send("quit")
    engine.wait(timeout=10)
    return ok, moves


def main():
    debs = sys.argv[1:] or sorted(glob.glob(os.path.join(ROOT, "build-deb", "quendal_*.deb")))
    if not debs:
        sys.exit("no package: run make package first")
    deb = os.path.abspath(debs[-1])
    print("trying", deb)

    result = run(*SUDO, "apt-get", "install", "-y", deb, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    check(result.returncode == 0, "apt-get install ./" + os.path.basename(deb))
    if result.returncode:
        print(result.stdout, result.stderr)
        sys.exit(1)
    files = run("dpkg", "-L", "quendal").stdout.split()
    mimetype = "/usr/share/mime/application/x-quendal-game.xml"
    check(os.path.exists(mimetype), "the desktop's MIME database knows saved games (" + mimetype + ")")
    for program in ("quendal", "quendal-uci"):
        where = shutil.which(program, path=USER_ENV["PATH"])
        check(where == "/usr/games/" + program,
              "%s is found on a user's PATH (%s) as %s" % (program, USER_ENV["PATH"], where))
        out = run(program, "--version", env=USER_ENV).stdout.strip()
        check(re.fullmatch(program + r" \d+(\.\d+)+", out) is not None, program + " --version: " + out)

    home = tempfile.mkdtemp(prefix="quendal-try-")
    try:
        check(window_finds_its_book(home), "the installed quendal starts offscreen elsewhere and finds its book")
        ok, moves = uci_game(12)
        check(ok and len(moves) == 12, "quendal-uci plays a short game: " + " ".join(moves))
    finally:
        shutil.rmtree(home)

    result = run(*SUDO, "apt-get", "remove", "--purge", "-y", "quendal", env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    check(result.returncode == 0, "apt-get remove --purge quendal")
    # Left behind: a file of the package, or one of its directories that no other
    # package owns (the shared ones, /usr/share/icons/hicolor/..., stay as they were).
    left = [f for f in files if os.path.lexists(f) and
            (not os.path.isdir(f) or run("dpkg", "-S", f).returncode != 0)]
    check(not left, "nothing of the package is left" + (": " + " ".join(left) if left else ""))
    check(run("dpkg", "-s", "quendal").returncode != 0, "dpkg no longer knows quendal")
    check(not os.path.exists(mimetype), "nor does the MIME database")
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
