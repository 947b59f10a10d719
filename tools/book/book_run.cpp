/*
 * Loads a book into a tree, values its pending leaves on several threads and grows it round by
 * round until nothing is left to expand or value. ValuePending cuts the leaves into chunks,
 * LeafWorkers values each chunk and stores the results in the tree, and Save backs the values up
 * and rewrites the file, so that an interruption costs the valuations of one chunk at most. The
 * worker threads only compute: the tree changes on the calling thread, between parallel runs.
 * LeafWorkers needs Allocate before Value, since each worker searches with its own table.
 */
#include "tools/book/book_run.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ai/search/processors.h"
#include "records/game_record.h"
#include "records/record_formats.h"
#include "tools/book/book_file.h"
#include "tools/book/book_growth.h"
#include "tools/book/book_leaf.h"
#include "tools/book/book_tree.h"
#include "tools/common/output_check.h"
#include "tools/common/seconds_since.h"
#include "tools/common/tool_status.h"
#include "tools/common/worker_pool.h"

namespace {

constexpr const char* kTool = "build_book";

// The processors the process is allowed come first. The standard lets hardware_concurrency return
// 0 when it cannot tell, hence at least 1.
int DefaultThreads() {
    const int allowed = ProcessorsAllowed();
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return allowed > 0 ? allowed : std::max(cores, 1);
}

// Appends the boards of the game's positions to `line`, which it does not clear. On failure
// `error` starts with the path, so that the caller can print it as it is.
bool ReadGameLine(const std::string& path, std::vector<Bitboard>* line, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = path + ": cannot be opened";
        return false;
    }
    std::string bytes;
    char buffer[1 << 16];
    size_t n;
    // Reads blocks of up to 65536 bytes until fread returns 0, so the file's size need not be
    // known beforehand.
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        bytes.append(buffer, n);
    }
    std::fclose(f);
    GameRecord game;
    std::string reason;
    if (!ReadRecord(bytes, 1, &game, &reason)) {
        *error = path + ": " + reason;
        return false;
    }
    for (const PositionLine& p : RecordPositions(game)) {
        line->push_back(p.board);
    }
    return true;
}

// The threads with a table each, and what a run has done.
class LeafWorkers {
  public:
    // Keeps a reference to the options, which must outlive this object. The clock behind the
    // leaves a second starts here, so the time Allocate takes counts too.
    LeafWorkers(const BookOptions& o, bool progress)
        : o_(o), pool_(o.threads > 0 ? o.threads : DefaultThreads()), progress_(progress) {}

    // 2^18 buckets, 25 MB a thread, as the training's: an 18-ply search
    // of the opening gains little from more.
    bool Allocate() {
        // One table for each worker of the pool, at the index that Value looks up by worker
        // number. The first failure ends the loop with too few tables, so Value must not run after
        // a false.
        for (int i = 0; i < pool_.Size(); ++i) {
            tables_.emplace_back(new TranspositionTable());
            if (!tables_.back()->Allocate(18)) {
                return false;
            }
        }
        return true;
    }

    // Values the leaves into `tree`; `left` leaves of the round, these
    // included, are still to value.
    void Value(const std::vector<Bitboard>& leaves, size_t left, BookTree* tree) {
        // One slot a leaf: workers write to different elements and need no lock, and the tree
        // stays unchanged while they run.
        std::vector<BookEntry> valued(leaves.size());
        pool_.Run(leaves.size(), [&](size_t i, int worker) {
            valued[i] = ValueLeaf(leaves[i], o_.leaf, tables_[static_cast<size_t>(worker)].get());
            // The count runs over the whole run, not the chunk. With 100 valued before and `left`
            // at 50, the tenth leaf of this chunk makes `done` 110, and the line shows 50 - (110 -
            // 100) = 40 left.
            const size_t done = ++done_;
            if (progress_) {
                // Keeps the threads' progress lines from mixing. The count is taken before the
                // lock, so two lines can still come out in the other order.
                std::lock_guard<std::mutex> lock(print_);
                std::fprintf(stderr, "\r%s: %zu positions, %zu leaves left, %.2f leaves/s   ",
                             kTool, tree->Size(), left - (done - doneBefore_),
                             static_cast<double>(done) / SecondsSince(began_));
            }
        });
        // Get must find each board, as its result is used without a null check: the leaves come
        // from Pending, so the tree holds them.
        for (const BookEntry& e : valued) {
            *tree->Get(e.board) = e;
        }
        // Moved on only after the parallel run, because the workers read it without a lock.
        doneBefore_ = done_;
    }

    size_t Done() const { return done_; }
    double Seconds() const { return SecondsSince(began_); }
    void EndProgress() const {
        // The progress line is rewritten in place after a carriage return, so it needs a newline
        // before other output, but only if one was printed.
        if (progress_ && done_ > 0) {
            std::fputc('\n', stderr);
        }
    }

  private:
    // A member's order here is its order of construction: the pool is made from the constructor's
    // argument, the clock last.
    const BookOptions& o_;
    WorkerPool pool_;
    bool progress_;
    std::vector<std::unique_ptr<TranspositionTable>> tables_;
    std::atomic<size_t> done_{0};
    size_t doneBefore_ = 0;
    std::mutex print_;
    const std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

// A status of tool_status.h.
int Save(const BookOptions& o, BookTree* tree) {
    // The interior values must take in the newest leaves before the entries are copied out, or the
    // file would hold leaves and parents that disagree.
    tree->BackUp();
    OpeningBook book;
    if (!tree->ToBook(&book)) {
        std::fprintf(stderr, "%s: out of memory\n", kTool);
        return kToolUsage;
    }
    if (!SaveBookFile(o.book, book)) {
        // errno is read straight after the failed save, before another library call can change it.
        return ReportWriteFailure(kTool, o.book.c_str(), errno);
    }
    return kToolDone;
}

// Values every pending leaf, a chunk at a time; kToolStopped once the run
// has valued --stop-after leaves.
int ValuePending(const BookOptions& o, LeafWorkers* workers, BookTree* tree) {
    // A copy of the boards, taken once: valuing changes the entries' flags, but neither this list
    // nor the place in it.
    const std::vector<Bitboard> pending = tree->Pending();
    for (size_t at = 0; at < pending.size();) {
        size_t most = static_cast<size_t>(o.chunk);
        if (o.stopAfter > 0) {
            // Cannot wrap below zero: reaching the limit returns at the end of the loop body, so
            // fewer leaves than the limit are done here. With a limit of 100 and chunks of 64, the
            // chunks are 64 and then 36.
            most = std::min(most, static_cast<size_t>(o.stopAfter) - workers->Done());
        }
        const auto first = pending.begin() + static_cast<ptrdiff_t>(at);
        const std::vector<Bitboard> chunk(
            first, first + static_cast<ptrdiff_t>(std::min(pending.size() - at, most)));
        workers->Value(chunk, pending.size() - at, tree);
        at += chunk.size();
        // Saved before the limit is tested, so that a stopped run has its last chunk in the file.
        if (const int saved = Save(o, tree); saved != kToolDone) {
            return saved;
        }
        if (o.stopAfter > 0 && workers->Done() >= static_cast<size_t>(o.stopAfter)) {
            return kToolStopped;
        }
    }
    return kToolDone;
}

}  // namespace

int RunBook(const BookOptions& o, bool progress) {
    OpeningBook book;
    std::string error;
    if (!LoadBookFile(o.book, &book, &error)) {
        std::fprintf(stderr, "%s: %s\n", kTool, error.c_str());
        return kToolUsage;
    }
    BookTree tree;
    tree.FromBook(book);
    if (!o.add.empty()) {
        std::vector<Bitboard> line;
        if (!ReadGameLine(o.add, &line, &error)) {
            std::fprintf(stderr, "%s: %s\n", kTool, error.c_str());
            return kToolUsage;
        }
        std::printf("%s: %zu positions expanded\n", o.add.c_str(),
                    AddLine(line, o.growth.plies, &tree));
    }
    LeafWorkers workers(o, progress);
    if (!workers.Allocate()) {
        std::fprintf(stderr, "%s: out of memory\n", kTool);
        return kToolUsage;
    }
    const Bitboard start = StartPosition().board;
    int status = kToolDone;
    for (int round = 0;; ++round) {
        // Valuing comes before growing, so leaves that an earlier run left pending in the file, or
        // that --add has just made, are done first.
        status = ValuePending(o, &workers, &tree);
        if (status != kToolDone) {
            break;
        }
        // ValuePending saves, and so backs up, only after a chunk. Without pending leaves it does
        // neither, and this call brings the interior values up to date for GrowRound.
        tree.BackUp();
        // A game's line is all that --add asks for: the book grows no further.
        if (!o.add.empty()) {
            break;
        }
        const size_t expanded = GrowRound(o.growth, start, &tree);
        const size_t leaves = tree.Pending().size();
        // Both must be 0. A round can expand positions whose children the tree already holds: that
        // leaves nothing to value, but the new interior values may open other lines to the next
        // round.
        if (expanded == 0 && leaves == 0) {
            break;
        }
        std::printf("round %d: %zu positions expanded, %zu leaves to value, %zu positions\n", round,
                    expanded, leaves, tree.Size());
        // Standard output may be a file or a pipe, where a round's line would otherwise wait in
        // the buffer.
        std::fflush(stdout);
    }
    workers.EndProgress();
    // Writes what the last round changed without valuing a leaf. A stopped run was saved with its
    // last chunk.
    if (status == kToolDone) {
        status = Save(o, &tree);
    }
    // Being stopped by the limit is a normal end and still gets the summary; other failures have
    // already been reported.
    if (status != kToolDone && status != kToolStopped) {
        return status;
    }
    if (!tree.ToBook(&book)) {
        std::fprintf(stderr, "%s: out of memory\n", kTool);
        return kToolUsage;
    }
    size_t interior = 0;
    for (size_t i = 0; i < book.Size(); ++i) {
        interior += (book.Entry(i).flags & kBookInterior) != 0 ? 1 : 0;
    }
    std::printf("%s: %zu positions (%zu interior, %zu leaves), %zu leaves valued in %.1f s%s\n",
                o.book.c_str(), book.Size(), interior, book.Size() - interior, workers.Done(),
                workers.Seconds(), status == kToolStopped ? "; stopped" : "");
    // A summary that did not reach its output replaces the run's own status, even kToolStopped.
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    return status;
}
