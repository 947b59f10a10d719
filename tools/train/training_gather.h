#ifndef SORVELT_TOOLS_TRAIN_TRAINING_GATHER_H
#define SORVELT_TOOLS_TRAIN_TRAINING_GATHER_H

#include <vector>

#include "ai/search/bitboard.h"
#include "tools/train/train_options.h"
#include "tools/train/training_chunks.h"
#include "tools/train/training_workers.h"

// A position of the training games, with its game's number and its label
// (kUnlabelled until a search of the fit gives it one).
struct Labelled {
    Bitboard board;
    int game;
    int label;
};

// Reads every chunk of the run, making and writing those that are missing:
// the test set's chunks into *testChunks, the training games' positions into
// *positions, less those of the solved range that were left unsolved. A
// status of tool_status.h: kToolStopped after --stop-after new chunks,
// kToolUsage when a chunk cannot be written.
int GatherPositions(const TrainOptions& o, TrainingWorkers* w, std::vector<Chunk>* testChunks,
                    std::vector<Labelled>* positions);

#endif
