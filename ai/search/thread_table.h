#ifndef SORVELT_AI_SEARCH_THREAD_TABLE_H
#define SORVELT_AI_SEARCH_THREAD_TABLE_H

#include "ai/search/transposition_table.h"

// A small table of the calling thread's own, for the positions near the end
// of an exact solve. They are most of the table's probes, and each is
// searched by one thread: in a table shared by every thread nearly each
// probe of them waited for memory, here most stay in the processor's cache.
constexpr int kThreadTableBits = 14;  // 1.5 MB
// The positions with fewer empty squares than this go into it (40 to 49: 7
// to 13 % faster on one thread and on 15; from 12 with 2^15 buckets, no
// faster).
constexpr int kThreadTableEmpties = 11;

// Allocated at the thread's first call and freed when it ends; null when
// out of memory. The thread alone may use it.
TranspositionTable* ThreadTable();

#endif
