#ifndef SORVELT_TOOLS_TRAIN_TRAINING_CHUNKS_H
#define SORVELT_TOOLS_TRAIN_TRAINING_CHUNKS_H

#include <cstdint>
#include <string>
#include <vector>

#include "ai/search/bitboard.h"

// The labelled positions of a block of games, kept on disk so that a long
// run stopped midway resumes at the first block it had not finished.

// A position whose label the fit computes later (by a search).
constexpr int16_t kUnlabelled = INT16_MIN;

struct ChunkPosition {
    Bitboard board;
    int16_t label;  // hundredths of a disc, or kUnlabelled
};

// What made a chunk: a chunk made otherwise is not taken for this run's.
struct ChunkKey {
    uint64_t seed = 0;
    uint32_t kind = 0;  // training games or the held-back test set
    uint32_t playDepth = 0;
    uint32_t exactEmpties = 0;
    uint32_t firstGame = 0;
    uint32_t games = 0;
};

// The positions of each game, in the order they were played.
struct Chunk {
    ChunkKey key;
    std::vector<std::vector<ChunkPosition>> games;
};

// Writes to a temporary name in the same folder and renames it, so that a
// run killed while writing leaves no file that reads as a whole chunk.
// False, with the system's reason in errno, when it cannot be written.
bool WriteChunk(const std::string& path, const Chunk& chunk);

// False when the file is missing, cut short, damaged (its checksum), or was
// made with another key.
bool ReadChunk(const std::string& path, const ChunkKey& key, Chunk* chunk);

// "folder/prefix-000042.bin".
std::string ChunkPath(const std::string& folder, const char* prefix, int index);

// Creates the folder if it is missing; false when that fails.
bool MakeFolder(const std::string& folder);

#endif
