#include "tools/probcut/probcut_measure.h"

#include <cstdlib>
#include <random>

#include "ai/search/midgame_search.h"
#include "ai/search/search_clock.h"
#include "tools/common/self_play_game.h"
#include "tools/common/tool_searches.h"

namespace {

constexpr int kPlayDepth = 3;

// A value without a finished game's bonus (midgame_search.h), as discs count.
int WithoutBonus(int v) {
    return v >= kWinScore ? v - kWinScore : v <= -kWinScore ? v + kWinScore : v;
}

}  // namespace

void PlayProbCutGame(uint32_t seed, const PatternWeights* weights, TranspositionTable* table,
                     std::vector<Bitboard>* positions) {
    std::mt19937 rng(seed);
    SelfPlayRules rules;
    rules.fewestRandomPlies = 4;
    rules.mostRandomPlies = 12;
    rules.depth = kPlayDepth;
    rules.clearEveryMove = true;
    const SelfPlayGame game = PlaySelfPlayGame(
        rules, [&rng] { return static_cast<uint64_t>(rng()); }, weights, table);
    for (const PlayedPosition& p : game.positions) {
        if (p.ply >= game.randomPlies && p.ply % 2 == static_cast<int>(seed % 2)) {
            positions->push_back(p.board);
        }
    }
}

void Measure(const Bitboard& b, int depth, int endEmpties, const PatternWeights* weights,
             TranspositionTable* table, TranspositionTable* endTable, Measured* m) {
    m->empties = PopCount(Empties(b));
    m->deepest = depth < m->empties - 1 ? depth : m->empties - 1;
    for (int d = 1; d <= m->deepest; ++d) {
        table->Clear();
        MidgameSearch search = MakeMidgameSearch(table, weights);
        const SearchResult r = search.Run(b, d, SearchClock());
        m->value[d] = r.score;
        m->move = r.move;
    }
    for (int i = 0; i < kClearCases; ++i) {
        table->Clear();
        MidgameSearch search = MakeMidgameSearch(table, weights);
        int move = kPass;
        const bool clear = search.ClearlyBest(b, kClearDepths[i / 4], kClearMargins[i % 4], &move);
        m->clearMove[i] = clear ? move : kPass;
    }
    if (m->empties >= kProbCutEndMinEmpties && m->empties <= endEmpties) {
        endTable->Clear();
        const SearchClock unlimited;
        EndgameSolver solver = MakeEndgameSolver(endTable, &unlimited, weights);
        m->exact = solver.Solve(b).score;
        m->solved = true;
        table->Clear();
        MidgameSearch search = MakeMidgameSearch(table, weights);
        m->endShallow =
            WithoutBonus(search.Run(b, ProbCutEndShallowDepth(m->empties), SearchClock()).score);
    }
}

// One measured position as a line of the samples file: its number, then
// every field.
std::string SampleLine(size_t index, const Measured& m) {
    std::string line = std::to_string(index);
    const auto add = [&line](int v) { line += ' ' + std::to_string(v); };
    add(m.empties);
    add(m.deepest);
    for (int v : m.value) {
        add(v);
    }
    add(m.move);
    add(m.exact);
    add(m.solved ? 1 : 0);
    add(m.endShallow);
    for (int v : m.clearMove) {
        add(v);
    }
    return line + '\n';
}

bool ReadSampleLine(const char* text, size_t* index, Measured* m) {
    char* end = nullptr;
    *index = std::strtoul(text, &end, 10);
    std::vector<long> v;
    for (const char* at = end; *at != '\0' && *at != '\n';) {
        const long x = std::strtol(at, &end, 10);
        if (end == at) {
            return false;
        }
        v.push_back(x);
        at = end;
    }
    const size_t fields = 2 + (kProbCutMaxDepth + 1) + 4 + kClearCases;
    if (v.size() != fields) {
        return false;
    }
    size_t k = 0;
    m->empties = static_cast<int>(v[k++]);
    m->deepest = static_cast<int>(v[k++]);
    for (int& x : m->value) {
        x = static_cast<int>(v[k++]);
    }
    m->move = static_cast<int>(v[k++]);
    m->exact = static_cast<int>(v[k++]);
    m->solved = v[k++] != 0;
    m->endShallow = static_cast<int>(v[k++]);
    for (int& x : m->clearMove) {
        x = static_cast<int>(v[k++]);
    }
    return true;
}
