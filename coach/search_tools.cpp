#include "coach/search_tools.h"

#include "ai/search/pattern_weights.h"
#include "ai/search/processors.h"

namespace {

// 2^bits buckets of 96 bytes: some 25 MB for the selective searches and
// 100 MB for the solves, which keep much more of their work from one
// position to the one before it.
constexpr int kMidgameTableBits = 18;
constexpr int kEndgameTableBits = 20;

}  // namespace

bool SearchTools::Prepare(int threads) {
    if (threads <= 0) {
        threads = ProcessorsAllowed();
    }
    pool_.Start((threads > 0 ? threads : 1) - 1);
    // The learnt weights are unpacked before the first search's clock starts.
    BuiltinPatternWeights();
    return (midgame_.IsAllocated() || midgame_.Allocate(kMidgameTableBits)) &&
           (endgame_.IsAllocated() || endgame_.Allocate(kEndgameTableBits));
}
