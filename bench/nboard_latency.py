#!/usr/bin/env python3
"""How quickly sorvelt-nboard answers while it thinks: the time from a
`ping` sent during `hint 60` (and during `go` and `analyze`) to its `pong`,
and from the end of its input during a long hint to its exit; and how soon
`hint 1` at 30 empty squares gives its first line, and how long a hint of
every move takes at 20. Take it on an idle machine.

usage: bench/nboard_latency.py [NBOARD [ROUNDS]]   (default build-search/sorvelt-nboard 10)"""
import os
import select
import subprocess
import sys
import time

START = '---------------------------O*------*O---------------------------'
# A real game's first 20 and 40 moves (the README's game, gtp-rhino against
# Lv6), for 40 and 20 empty squares; 30 from its first 30.
GAME = ('f5d6c4d3c3f4c5b3c2e3d2c6b4a4b5b6g4f3e6e2a3e1a5g5d7a6a7b1h5h6'
        'h7g6f6h3b2d8c7a1c8a2e8a8')


def ggf(moves):
    pairs = [moves[i:i + 2] for i in range(0, len(moves), 2)]
    text = ''.join('%s[%s]' % ('BW'[i % 2], m.upper()) for i, m in enumerate(pairs))
    return '(;GM[Othello]PC[bench]PB[a]PW[b]RE[?]TI[0]TY[8]BO[8 %s *]%s;)' % (START, text)


class Engine:
    def __init__(self, program):
        self.p = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  bufsize=0)
        self.buffer = b''

    def send(self, line):
        self.p.stdin.write((line + '\n').encode())

    def line(self, timeout=60):
        deadline = time.monotonic() + timeout
        while b'\n' not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.p.stdout], [], [], left)[0]:
                raise RuntimeError('no line in time')
            chunk = os.read(self.p.stdout.fileno(), 65536)
            if not chunk:
                raise RuntimeError('the engine ended')
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b'\n', 1)
        return line.decode()

    def until(self, test, timeout=60):
        while True:
            line = self.line(timeout)
            if test(line):
                return line

    def close(self):
        self.p.stdin.close()
        return self.p.wait(timeout=30)


def ping_during(program, command, moves, rounds):
    worst = total = 0.0
    e = Engine(program)
    e.send('nboard 2')
    e.send('set depth 60')
    for r in range(rounds):
        e.send('set game ' + ggf(moves))
        e.send(command)
        e.until(lambda l: l.startswith('status') and 'thinking' in l)
        time.sleep(0.5)
        sent = time.monotonic()
        e.send('ping %d' % r)
        e.until(lambda l: l == 'pong %d' % r)
        taken = time.monotonic() - sent
        worst, total = max(worst, taken), total + taken
    e.close()
    return total / rounds, worst


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else 'build-search/sorvelt-nboard'
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    for command, moves, name in (('hint 60', GAME[:40], 'hint 60 at 40 empty squares'),
                                 ('go', GAME[:40], 'go at 40 empty squares'),
                                 ('analyze', GAME[:60], 'analyze of 30 moves')):
        mean, worst = ping_during(program, command, moves, rounds)
        print('ping during %s: pong after %.1f ms on average, %.1f ms at most' % (
            name, mean * 1000, worst * 1000))
    worst = 0.0
    for r in range(rounds):
        e = Engine(program)
        e.send('nboard 2')
        e.send('set depth 60')
        e.send('set game ' + ggf(GAME[:40]))
        e.send('hint 60')
        e.until(lambda l: l.startswith('search'))
        sent = time.monotonic()
        status = e.close()
        worst = max(worst, time.monotonic() - sent)
        if status != 0:
            print('the end of input: status %d' % status)
            return 1
    print('the end of input during hint 60: exit 0 after %.1f ms at most' % (worst * 1000))
    firsts = []
    for r in range(rounds):
        e = Engine(program)
        e.send('nboard 2')
        e.send('set depth 60')
        e.send('set game ' + ggf(GAME[:60]))
        e.send('ping 0')
        e.until(lambda l: l == 'pong 0')
        sent = time.monotonic()
        e.send('hint 1')
        e.until(lambda l: l.startswith('search'))
        firsts.append(time.monotonic() - sent)
        e.close()
    print('hint 1 at 30 empty squares: first line after %.1f ms at most' % (max(firsts) * 1000))
    e = Engine(program)
    e.send('nboard 2')
    e.send('set depth 60')
    e.send('set game ' + ggf(GAME[:80]))
    e.send('ping 0')
    e.until(lambda l: l == 'pong 0')
    sent = time.monotonic()
    e.send('hint 60')
    lines = []
    last = e.until(lambda l: lines.append(l) or l.startswith('nodestats'))
    taken = time.monotonic() - sent
    searched = [l for l in lines if l.startswith('search')]
    print('hint 60 at 20 empty squares: %d moves, all %s, in %.2f s (%s)' % (
        len(searched), 'exact' if all(l.endswith(' 100%') for l in searched) else 'NOT exact',
        taken, last))
    e.close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
