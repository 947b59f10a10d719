#!/usr/bin/env python3
"""The review's loss of every move of its exact stretch against the solve
tool's, move for move: each position before such a move and after it solved
by `solve` on its own, the loss their difference. Prints one line a
disagreement and a last line with the count; exits 1 on any disagreement.

usage: bench/review_against_solve.py REVIEW SOLVE TRANSCRIPT [EXACT]
  EXACT: the review's exact stretch, 24 by default."""
import json
import subprocess
import sys

DIRECTIONS = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]


def flips(board, side, square):
    if board[square] != '-':
        return []
    other = 'O' if side == 'X' else 'X'
    turned = []
    for dc, dr in DIRECTIONS:
        c, r, line = square % 8 + dc, square // 8 + dr, []
        while 0 <= c < 8 and 0 <= r < 8 and board[r * 8 + c] == other:
            line.append(r * 8 + c)
            c, r = c + dc, r + dr
        if line and 0 <= c < 8 and 0 <= r < 8 and board[r * 8 + c] == side:
            turned += line
    return turned


def positions(transcript):
    """The position before each ply (passes as plies) and after the last."""
    board = list('-' * 27 + 'OX' + '-' * 6 + 'XO' + '-' * 27)
    side = 'X'
    text = transcript.replace(' ', '').replace('\n', '').lower()
    moves = [text[i:i + 2] for i in range(0, len(text), 2)]
    out = []
    for move in moves:
        if move not in ('pa', '--') and not any(flips(board, side, s) for s in range(64)):
            out.append((''.join(board), side))  # a pass the transcript leaves out
            side = 'O' if side == 'X' else 'X'
        out.append((''.join(board), side))
        if move not in ('pa', '--'):
            square = 'abcdefgh'.index(move[0]) + 8 * (int(move[1]) - 1)
            for t in flips(board, side, square) + [square]:
                board[t] = side
        side = 'O' if side == 'X' else 'X'
    out.append((''.join(board), side))
    return out


def solved(solve, board, side):
    """The exact score for the side to move, the solve tool's."""
    if not any(flips(list(board), side, s) for s in range(64)):
        other = 'O' if side == 'X' else 'X'
        if not any(flips(list(board), other, s) for s in range(64)):
            return board.count(side) - board.count(other)
        return -solved(solve, board, other)
    line = subprocess.run([solve], input=board + ' ' + side + '\n', capture_output=True,
                          text=True, check=True).stdout
    return int(line.split('score ')[1].split(',')[0])


def main():
    review, solve, record = sys.argv[1:4]
    exact = sys.argv[4] if len(sys.argv) > 4 else '24'
    with open(record) as f:
        transcript = f.read()
    plies = [json.loads(l) for l in subprocess.run(
        [review, '--json', '--exact', exact, record], capture_output=True, text=True,
        check=True).stdout.splitlines() if '"ply"' in l]
    boards = positions(transcript)
    compared = wrong = 0
    for ply in plies:
        if not ply['exact'] or ply['played'] == 'pass':
            continue
        before, after = boards[ply['ply'] - 1], boards[ply['ply']]
        best = solved(solve, *before)
        loss = best + solved(solve, *after)
        compared += 1
        if loss != ply['loss'] or best != ply['best_value']:
            wrong += 1
            print('move %d (%s): the review %s of %s, the solver %d of %d' % (
                ply['ply'], ply['played'], ply['loss'], ply['best_value'], loss, best))
    print('%d exact moves compared, %d disagree' % (compared, wrong))
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
