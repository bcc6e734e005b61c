#!/usr/bin/env python3
"""Self-play of quendal-uci through its protocol, every move checked by a referee engine.

Plays N games between two quendal-uci processes on a short clock (each side its own
process), or with --engine2 a match between two builds: they change colours from game to
game, each pair of games starts from the same random opening, and the score is given from
the first engine's side. It asks an independent UCI engine (by default Debian's stockfish) after every
move whether the move was legal: `position ... moves ...` then `go perft 1` lists the
legal moves. The referee also supplies the position's FEN (its `d` command), from which
the script decides the ends of games: mate, stalemate, fifty moves, threefold
repetition, insufficient material.

Reports illegal moves, time losses, crashes (a process that ends, or answers nothing
within its remaining time and a grace period), complaints (an `info string` other than a
book move: the engine refused something it was sent, such as a move of the game) and the
results. With --movetime it
instead measures how long `go movetime T` really takes, from the command to bestmove.

The referee is needed only here; the project's tests do not use it.
"""

import argparse
import collections
import concurrent.futures
import math
import os
import random
import select
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_ENGINE = os.path.join(HERE, "..", "..", "build", "bin", "quendal-uci")
GRACE = 5.0  # seconds past the clock before a silent engine counts as hung


class Engine:
    """A UCI process on pipes, read line by line with a deadline."""

    def __init__(self, path, name):
        self.name = name
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, bufsize=0)
        self.buffer = b""

    def send(self, line):
        try:
            self.proc.stdin.write((line + "\n").encode())
            self.proc.stdin.flush()
            return True
        except (BrokenPipeError, OSError):
            return False

    def readline(self, deadline):
        """The next line, or None when the process ended or the deadline passed."""
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if not ready:
                return None
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace").rstrip("\r")

    def wait_for(self, prefix, timeout):
        deadline = time.monotonic() + timeout
        lines = []
        while True:
            line = self.readline(deadline)
            if line is None:
                return None, lines
            lines.append(line)
            if line.startswith(prefix):
                return line, lines

    def close(self):
        self.send("quit")
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        return self.proc.returncode


class Referee:
    def __init__(self, path):
        self.engine = Engine(path, "referee")
        self.engine.send("uci")
        if self.engine.wait_for("uciok", 30)[0] is None:
            raise RuntimeError("the referee does not answer uci")

    def position(self, moves):
        self.engine.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))

    def legal_moves(self, moves):
        self.position(moves)
        self.engine.send("go perft 1")
        last, lines = self.engine.wait_for("Nodes searched", 30)
        if last is None:
            raise RuntimeError("the referee does not answer go perft 1")
        return {l.split(":")[0] for l in lines if ":" in l and not l.startswith("Nodes")}

    def fen_and_check(self, moves):
        self.position(moves)
        self.engine.send("d")
        fen, checkers = None, ""
        while True:
            line, _ = self.engine.wait_for("", 30)
            if line is None:
                raise RuntimeError("the referee does not answer d")
            if line.startswith("Fen: "):
                fen = line[5:].strip()
            if line.startswith("Checkers:"):
                checkers = line[len("Checkers:"):].strip()
                break
        return fen, checkers != ""

    def close(self):
        self.engine.close()


def insufficient(fen):
    """Neither side can mate: bare kings, or a single minor piece between them."""
    pieces = [c for c in fen.split()[0] if c.isalpha() and c not in "kK"]
    return not pieces or (len(pieces) == 1 and pieces[0] in "nNbB")


def complaint(line):
    return line.startswith("info string ") and not line.startswith("info string book move ")


def start_side(engine):
    """None when the engine is ready for a new game, else why it is not."""
    engine.send("uci")
    if engine.wait_for("uciok", 30)[0] is None:
        return engine.name + " does not answer uci"
    engine.send("ucinewgame")
    engine.send("isready")
    if engine.wait_for("readyok", 30)[0] is None:
        return engine.name + " does not answer isready"
    return None


def game_end(legal, fen, check, repeats, plies, args):
    """(result, reason) when the game is over before the side to move plays, else None."""
    side = plies % 2
    if not legal:
        return ("0-1" if side == 0 else "1-0", "mate") if check else ("1/2-1/2", "stalemate")
    if repeats >= 3:
        return "1/2-1/2", "repetition"
    if int(fen.split()[4]) >= 100:
        return "1/2-1/2", "fifty moves"
    if insufficient(fen):
        return "1/2-1/2", "material"
    if plies >= args.max_plies:
        return "1/2-1/2", "adjudicated at %d plies" % plies
    return None


def clock_limits(clock, args):
    ms = [max(0, int(c * 1000)) for c in clock]
    inc = int(args.inc * 1000)
    return "wtime %d btime %d winc %d binc %d" % (ms[0], ms[1], inc, inc)


def take_turn(engine, side, moves, clock, pondered, result, args):
    """(bestmove line, whether it was a ponderhit) with the engine's clock charged, or None
    when the game ended on this turn (result then says how)."""
    limits = clock_limits(clock, args)
    hit = pondered[side] is not None and pondered[side] == moves[-1]
    if pondered[side] is not None and not hit:
        engine.send("stop")  # the other move came: that search's answer is void
        if engine.wait_for("bestmove", GRACE)[0] is None:
            result.update(crash=1, result="*", reason="%s ignored stop at ply %d" %
                          (engine.name, len(moves)))
            return None
    pondered[side] = None
    start = time.monotonic()
    if hit:
        engine.send("ponderhit")
    else:
        engine.send("position startpos moves " + " ".join(moves))
        engine.send("go " + limits)
    line, said = engine.wait_for("bestmove", clock[side] + GRACE)
    spent = time.monotonic() - start
    result["complaints"] += ["%s at ply %d: %s" % (engine.name, len(moves), l)
                             for l in said if complaint(l)]
    if line is None:
        alive = engine.proc.poll() is None
        result.update(crash=1, result="*",
                      reason="%s %s at ply %d" % (engine.name, "hung" if alive else "ended",
                                                  len(moves)))
        return None
    clock[side] -= spent
    result["leastleft"] = min(result["leastleft"], clock[side])
    if clock[side] < 0:
        result.update(timeloss=1, result="0-1" if side == 0 else "1-0",
                      reason="%s lost on time (%.3f s over) at ply %d" %
                      (engine.name, -clock[side], len(moves)))
        return None
    clock[side] += args.inc
    return line, hit


def play_game(number, args):
    # In a match the first engine has White in odd games, and game 2k replays the opening
    # of game 2k - 1 with the colours changed.
    match = args.engine2 is not None
    rng = random.Random((number + 1) // 2 if match else number)
    firstwhite = not match or number % 2 == 1
    paths = [args.engine, args.engine2] if firstwhite else [args.engine2, args.engine]
    referee = Referee(args.referee)
    sides = [Engine(paths[0] or args.engine, "white"), Engine(paths[1] or args.engine, "black")]
    result = {"game": number, "illegal": 0, "timeloss": 0, "crash": 0, "moves": [],
              "ponderhits": 0, "complaints": [], "leastleft": float("inf"),
              "firstwhite": firstwhite}
    try:
        for e in sides:
            why = start_side(e)
            if why:
                result.update(crash=1, result="*", reason=why)
                return result
        clock = [args.base, args.base]
        moves, seen = [], collections.Counter()
        pondered = [None, None]  # the reply a side ponders on, while it does
        ponderhits = 0
        while True:
            side = len(moves) % 2
            legal = referee.legal_moves(moves)
            fen, check = referee.fen_and_check(moves)
            key = " ".join(fen.split()[:4])
            seen[key] += 1
            end = game_end(legal, fen, check, seen[key], len(moves), args)
            if end:
                result.update(result=end[0], reason=end[1])
                return result
            if len(moves) < args.random_plies:
                moves.append(rng.choice(sorted(legal)))
                continue
            engine = sides[side]
            turn = take_turn(engine, side, moves, clock, pondered, result, args)
            if turn is None:
                return result
            line, hit = turn
            ponderhits += hit
            move = line.split()[1] if len(line.split()) > 1 else ""
            if move not in legal:
                result.update(illegal=1, result="0-1" if side == 0 else "1-0",
                              reason="%s played illegal %r at ply %d after %s" %
                              (engine.name, move, len(moves), " ".join(moves)))
                return result
            moves.append(move)
            result["moves"] = moves
            guess = line.split()[3] if len(line.split()) > 3 and line.split()[2] == "ponder" else ""
            if args.ponder and guess:
                # The clocks as they are now.
                engine.send("position startpos moves " + " ".join(moves + [guess]))
                engine.send("go ponder " + clock_limits(clock, args))
                pondered[side] = guess
            result["ponderhits"] = ponderhits
    finally:
        for e in sides:
            code = e.close()
            if code not in (0, None) and not result["crash"]:
                result.update(crash=1, reason=result.get("reason", "") +
                              "; %s exited with %s" % (e.name, code))
        referee.close()


def run_games(args):
    totals = collections.Counter()
    score = collections.Counter()  # wins, draws, losses of the first engine
    reasons = collections.Counter()
    plies = []
    leastleft = float("inf")
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play_game, n, args) for n in range(1, args.games + 1)]
        for f in concurrent.futures.as_completed(futures):
            r = f.result()
            totals[r["result"]] += 1
            if r["result"] in ("1-0", "0-1"):
                score["win" if (r["result"] == "1-0") == r["firstwhite"] else "loss"] += 1
            elif r["result"] == "1/2-1/2":
                score["draw"] += 1
            for k in ("illegal", "timeloss", "crash"):
                totals[k] += r[k]
            totals["complaints"] += len(r["complaints"])
            for c in r["complaints"][:3]:
                print("game %d: complaint: %s" % (r["game"], c), flush=True)
            reasons[r["reason"].split(" at ply")[0] if r["illegal"] == 0 else "illegal"] += 1
            plies.append(len(r["moves"]))
            totals["ponderhits"] += r["ponderhits"]
            leastleft = min(leastleft, r["leastleft"])
            if r["illegal"] or r["timeloss"] or r["crash"] or args.verbose:
                print("game %d: %s (%s)" % (r["game"], r["result"], r["reason"]), flush=True)
    print("games: %d  (clock %.1f s + %.2f s, %d random plies first, %d jobs%s)" %
          (args.games, args.base, args.inc, args.random_plies, args.jobs,
           ", pondering: %d ponderhits" % totals["ponderhits"] if args.ponder else ""))
    print("illegal moves: %d  time losses: %d  crashes: %d  complaints: %d" %
          (totals["illegal"], totals["timeloss"], totals["crash"], totals["complaints"]))
    print("least time left on a clock after a move: %.0f ms" % (leastleft * 1000))
    print("results: 1-0 %d  0-1 %d  1/2-1/2 %d  unfinished %d" %
          (totals["1-0"], totals["0-1"], totals["1/2-1/2"], totals["*"]))
    print("ends: " + ", ".join("%s %d" % kv for kv in sorted(reasons.items())))
    if plies:
        print("plies per game: mean %.1f, longest %d" % (sum(plies) / len(plies), max(plies)))
    if args.engine2 is not None:
        played = score["win"] + score["draw"] + score["loss"]
        points = score["win"] + score["draw"] / 2
        print("match: %s against %s" % (args.engine, args.engine2))
        print("first engine: +%d =%d -%d, %.1f of %d (%.1f %%)%s" %
              (score["win"], score["draw"], score["loss"], points, played,
               100 * points / played if played else 0, elo_text(points, played)))
    faults = totals["illegal"] + totals["timeloss"] + totals["crash"] + totals["complaints"]
    return 0 if not faults else 1


def elo_text(points, played):
    """The rating difference the score implies, with a rough 95 % interval."""
    if not played or points <= 0 or points >= played:
        return ""
    p = points / played
    elo = lambda q: -400 * math.log10(1 / q - 1)
    margin = 1.96 * math.sqrt(p * (1 - p) / played)
    low, high = max(p - margin, 0.5 / played), min(p + margin, 1 - 0.5 / played)
    return ", Elo %+.0f (%+.0f to %+.0f)" % (elo(p), elo(low), elo(high))


MOVETIME_POSITIONS = [
    "startpos moves e2e4 e7e5 g1f3 b8c6",
    "fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "fen r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/2NBPN2/PP3PPP/R1BQ1RK1 w - - 0 8",
]


def measure_movetime(args):
    engine = Engine(args.engine, "engine")
    engine.send("uci")
    engine.wait_for("uciok", 30)
    engine.send("setoption name OwnBook value false")  # a book move takes no time
    worst = float("-inf")
    print("movetime  position  real ms  over ms")
    for limit in args.movetime:
        for i, position in enumerate(MOVETIME_POSITIONS):
            for _ in range(args.repeat):
                engine.send("position " + position)
                engine.send("isready")
                engine.wait_for("readyok", 30)
                start = time.monotonic()
                engine.send("go movetime %d" % limit)
                line, _ = engine.wait_for("bestmove", limit / 1000 + GRACE)
                real = (time.monotonic() - start) * 1000
                if line is None:
                    print("no answer to go movetime %d in position %d" % (limit, i + 1))
                    return 1
                worst = max(worst, real - limit)
                print("%8d  %8d  %7.1f  %7.1f" % (limit, i + 1, real, real - limit))
    print("largest real time minus movetime: %+.1f ms (positive: over the limit)" % worst)
    engine.close()
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--engine", default=DEFAULT_ENGINE, help="quendal-uci to play")
    parser.add_argument("--engine2", help="a second quendal-uci to play a match against "
                        "(colours change every game; the score is the first engine's)")
    parser.add_argument("--referee", default="/usr/games/stockfish",
                        help="UCI engine that lists legal moves with go perft 1")
    parser.add_argument("--games", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=4, help="games played at once")
    parser.add_argument("--base", type=float, default=4.0, help="seconds on each clock")
    parser.add_argument("--inc", type=float, default=0.05, help="seconds added per move")
    parser.add_argument("--random-plies", type=int, default=2,
                        help="random opening plies, for different games")
    parser.add_argument("--max-plies", type=int, default=400,
                        help="a game this long is adjudicated a draw")
    parser.add_argument("--movetime", type=int, nargs="*",
                        help="measure go movetime for these limits (ms) instead of playing")
    parser.add_argument("--repeat", type=int, default=3, help="measurements per position")
    parser.add_argument("--ponder", action="store_true",
                        help="each side thinks on the other's time (go ponder, ponderhit, stop)")
    parser.add_argument("--verbose", action="store_true", help="print every game")
    args = parser.parse_args()
    args.engine = os.path.abspath(args.engine)
    if not os.access(args.engine, os.X_OK):
        sys.exit("no engine at %s (build quendal-uci first, or give --engine)" % args.engine)
    if args.engine2 is not None:
        args.engine2 = os.path.abspath(args.engine2)
        if not os.access(args.engine2, os.X_OK):
            sys.exit("no engine at %s (--engine2)" % args.engine2)
    if args.movetime is not None:
        args.movetime = args.movetime or [50, 100, 500, 1000]
        return measure_movetime(args)
    if not os.access(args.referee, os.X_OK):
        sys.exit("no referee at %s (give --referee)" % args.referee)
    return run_games(args)


if __name__ == "__main__":
    sys.exit(main())
