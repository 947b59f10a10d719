/*
 * Makes a computer player from its name on the command line and explains names that make none.
 * CreateMatchPlayer tries the fixed names and prefixes in turn and leaves depthD and classicD to
 * CreateFixedDepth, which reads the rest of the name into search settings. PlayerRange is for a
 * name already refused: it walks the same syntax again to find the part at fault.
 */
#include "tools/match/match_players.h"

#include <cstdlib>
#include <cstring>

#include "ai/random_ai.h"
#include "ai/search_ai.h"
#include "ai/search_levels.h"
#include "tools/match/greedy_ai.h"
#include "tools/match/two_ply_ai.h"

namespace {

// "depthD" is the search player without a clock, D plies deep, exact from 14
// empty squares; "classicD" the same with the hand-set evaluation, and
// "depthD-TERM" with it without one term, "depthD+TERM" with that term
// weighing double; "depthD/P" plays P % of its moves unsearched and solves
// no ending, as the weakest level does.
AIPlayer* CreateFixedDepth(const char* digits, bool classic, int threads) {
    // `end` marks how far the name has been read, and each later step looks at the character
    // there. For "depth8/10" it stops at '/', then moves past the 10 to the terminator, so the
    // last check finds nothing left over.
    char* end = nullptr;
    const long depth = std::strtol(digits, &end, 10);
    if (end == digits || depth < 1 || depth > 60) {
        return nullptr;
    }
    SearchSettings settings;
    settings.budgetMicros = 0;
    settings.maxDepth = static_cast<int>(depth);
    settings.exactEmpties = 14;
    settings.threads = threads;
    // Every move to the full depth.
    settings.selective = SelectiveSettings();
    // The terms belong to the hand-set evaluation, so naming one selects it even for a "depth"
    // name.
    if (classic || *end == '-' || *end == '+') {
        settings.handSet = true;
    }
    if (*end == '/') {
        const char* percent = end + 1;
        settings.blunderPercent = static_cast<int>(std::strtol(percent, &end, 10));
        settings.exactEmpties = 0;
        if (end == percent || settings.blunderPercent < 0 || settings.blunderPercent > 100) {
            return nullptr;
        }
    }
    EvaluationWeights& w = settings.weights;
    // Each name is tied to the address of its weight in `settings`, so a change made through the
    // table reaches the player built below.
    const struct {
        const char* name;
        int* weight;
    } terms[] = {{"mobility", &w.mobility}, {"frontier", &w.frontier}, {"corner", &w.corner},
                 {"xsquare", &w.xSquare},   {"csquare", &w.cSquare},   {"stable", &w.stable},
                 {"parity", &w.parity}};
    // With "depth6-parity" the parity weight becomes 0; with "depth6+parity" it becomes twice its
    // default. An unknown term refuses the whole name.
    if (*end == '-' || *end == '+') {
        bool known = false;
        for (const auto& term : terms) {
            if (std::strcmp(end + 1, term.name) == 0) {
                *term.weight = *end == '-' ? 0 : 2 * *term.weight;
                known = true;
            }
        }
        if (!known) {
            return nullptr;
        }
    } else if (*end != '\0') {
        return nullptr;
    }
    return new SearchAI(settings);
}

}  // namespace

AIPlayer* CreateMatchPlayer(const char* name, int threads) {
    if (std::strcmp(name, "search") == 0) {
        SearchSettings settings;
        settings.threads = threads;
        return new SearchAI(settings);
    }
    if (std::strncmp(name, "depth", 5) == 0) {
        return CreateFixedDepth(name + 5, false, threads);
    }
    // The bare name has to be matched before the prefix below, which would pass on an empty string
    // and be refused for having no digits.
    if (std::strcmp(name, "classic") == 0) {
        SearchSettings settings;
        settings.handSet = true;
        settings.threads = threads;
        return new SearchAI(settings);
    }
    if (std::strncmp(name, "classic", 7) == 0) {
        return CreateFixedDepth(name + 7, true, threads);
    }
    // Exactly one digit may follow: the terminator is checked too, so "lv12" is no level.
    if (std::strncmp(name, "lv", 2) == 0 && name[2] >= '1' && name[2] < '1' + kSearchLevels &&
        name[3] == '\0') {
        SearchSettings settings = SearchLevelSettings(name[2] - '0');
        settings.threads = threads;
        return new SearchAI(settings);
    }
    if (std::strcmp(name, "greedy") == 0) {
        return new GreedyAI();
    }
    if (std::strcmp(name, "random") == 0) {
        return CreateRandomAI();
    }
    if (std::strcmp(name, "twoply") == 0) {
        return new TwoPlyAI();
    }
    return nullptr;
}

const char* PlayerRange(const char* name) {
    if (std::strncmp(name, "lv", 2) == 0) {
        return " (lv1 to lv6)";
    }
    // For "depth70" the answer is the range of D. Once D is valid, the fault must lie in what
    // follows it, so a '/' gives the range of P and anything else the list of terms.
    const char* digits = std::strncmp(name, "depth", 5) == 0     ? name + 5
                         : std::strncmp(name, "classic", 7) == 0 ? name + 7
                                                                 : nullptr;
    if (digits == nullptr || *digits == '\0') {
        return "";
    }
    char* end = nullptr;
    const long depth = std::strtol(digits, &end, 10);
    if (end == digits || depth < 1 || depth > 60) {
        return " (D is 1 to 60)";
    }
    if (*end == '/') {
        return " (P is 0 to 100)";
    }
    return " (TERM is mobility, frontier, corner, xsquare, csquare, stable or parity)";
}

// Players of other types, such as the greedy and two-ply ones, give false.
bool PlayerVaries(const AIPlayer* player) {
    if (const auto* search = dynamic_cast<const SearchAI*>(player)) {
        return search->Varies();
    }
    return dynamic_cast<const RandomAI*>(player) != nullptr;
}
