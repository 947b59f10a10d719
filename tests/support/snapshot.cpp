/*
 * Flattens what a system shows through its interface into one string; a board or history that
 * comes back null simply leaves its lines out.
 */
#include "tests/support/snapshot.h"

#include "tests/support/board_text.h"
#include "tests/support/failing_alloc.h"
#include "tests/support/replay.h"

std::string StateSnapshot(ISorveltSystem* system) {
    // Stands before the first string, since building the text allocates.
    failing_alloc::Suspend checking;
    std::string text = "state " + std::to_string(system->GetState()) + "\n";
    const IBoard* board = system->GetBoard();
    const IMoveHistory* history = system->GetHistory();
    if (board != nullptr) {
        text += BoardText(board);
    }
    if (history != nullptr) {
        text += "records " + std::to_string(history->GetCount()) + ", live " +
                std::to_string(LiveCount(history)) + "\n";
    }
    return text;
}
