#ifndef SORVELT_AI_SEARCH_PASS_PROBES_H
#define SORVELT_AI_SEARCH_PASS_PROBES_H

// A selective pass on many threads tests several bounds at once: each of its
// steps alone waits on one line of shallow searches, with most threads idle,
// so that the pass's steps, not its nodes, set its time.
constexpr int kMaxPassProbes = 4;

// How many bounds a team of `threads` tests at once: fewer than two below
// about eight threads, where one step already keeps them busy.
int PassProbes(int threads);

// The bounds to test next, each as "the score is at least beta", into
// `betas` in rising order; returns how many (1 to `probes`, at most
// kMaxPassProbes). The score is known to lie in [lower, upper], lower <
// upper, where -64 and 64 mean nothing is known on that side; `guess` is
// where to look while nothing is, and `*spread` twice how far apart the
// tests lie while one side only is known (2 at the pass's start; doubled at
// each call while a side is unknown). Every beta lies in (lower, upper]; an
// interval no wider than `probes` is covered whole, so that the tests
// settle it at once.
int PassProbeBetas(int lower, int upper, int guess, int* spread, int probes, int* betas);

#endif
