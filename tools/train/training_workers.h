#ifndef SORVELT_TOOLS_TRAIN_TRAINING_WORKERS_H
#define SORVELT_TOOLS_TRAIN_TRAINING_WORKERS_H

#include <cstddef>
#include <memory>
#include <vector>

#include "ai/search/transposition_table.h"
#include "tools/common/worker_pool.h"

// What a training run shares between its stages: threads, a table each.
struct TrainingWorkers {
    explicit TrainingWorkers(int threads) : pool(threads) {}

    // False when a table gets no memory.
    bool Allocate() {
        for (int i = 0; i < pool.Size(); ++i) {
            tables.emplace_back(new TranspositionTable());
            if (!tables.back()->Allocate(18)) {
                return false;
            }
        }
        return true;
    }
    TranspositionTable* Table(int worker) { return tables[static_cast<size_t>(worker)].get(); }

    WorkerPool pool;
    std::vector<std::unique_ptr<TranspositionTable>> tables;
};

#endif
