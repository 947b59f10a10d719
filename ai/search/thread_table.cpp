/*
 * Keeps one lazily allocated table per calling thread.
 */
#include "ai/search/thread_table.h"

TranspositionTable* ThreadTable() {
    thread_local TranspositionTable table;
    thread_local bool tried = false;
    // A failed allocation is never retried.
    if (!tried) {
        tried = true;
        table.Allocate(kThreadTableBits);
    }
    return table.IsAllocated() ? &table : nullptr;
}
