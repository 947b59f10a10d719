#ifndef SORVELT_AI_SEARCH_MOVE_ORDER_H
#define SORVELT_AI_SEARCH_MOVE_ORDER_H

#include <cstdint>

// Inserts a move into lists kept in falling order of key; a move of equal key
// goes behind those already there, so the order is the same on every run.
inline void InsertByKey(int square, uint64_t flips, int key, int count, int* squares,
                        uint64_t* flipLists, int* keys) {
    int i = count;
    while (i > 0 && keys[i - 1] < key) {
        squares[i] = squares[i - 1];
        flipLists[i] = flipLists[i - 1];
        keys[i] = keys[i - 1];
        --i;
    }
    squares[i] = square;
    flipLists[i] = flips;
    keys[i] = key;
}

#endif
