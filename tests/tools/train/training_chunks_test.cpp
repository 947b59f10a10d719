/*
 * Writes chunks of training positions to disk and reads them back, whole, damaged or under the
 * wrong key. The fixture gives each test its own folder, a key and a small chunk that carries this
 * key. ReadChunk must return the same games for the right key and refuse everything else, and
 * WriteChunk must leave no file behind for a chunk it cannot store.
 */
#include "tools/train/training_chunks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class TrainingChunks : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's, so tests run side by side do not share files.
        folder_ = (std::filesystem::temp_directory_path() /
                   ("sorvelt_chunks_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                      .string();
        // Clears what an earlier run may have left if it stopped before TearDown.
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(MakeFolder(folder_ + "/inner"));
        key_.seed = 7;
        key_.playDepth = 4;
        key_.exactEmpties = 20;
        key_.firstGame = 30;
        key_.games = 3;
        chunk_.key = key_;
        // The three games match key_.games. They cover an unlabelled position, a full board (63
        // squares against 1), a negative label, a game with no positions, and the lowest and
        // highest bit of a board.
        chunk_.games = {
            {{{0x0000000810000000ull, 0x0000001008000000ull}, kUnlabelled},
             {{~0ull << 1, 1}, -6400}},
            {},
            {{{0x8000000000000001ull, 0x0100000000000080ull}, 250}},
        };
        path_ = ChunkPath(folder_, "games", 3);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string folder_;
    std::string path_;
    ChunkKey key_;
    Chunk chunk_;
};

// Compares the sizes first, game by game, so the indexing below stays within both chunks. The keys
// are not compared.
bool SameGames(const Chunk& a, const Chunk& b) {
    if (a.games.size() != b.games.size()) {
        return false;
    }
    for (size_t g = 0; g < a.games.size(); ++g) {
        if (a.games[g].size() != b.games[g].size()) {
            return false;
        }
        for (size_t i = 0; i < a.games[g].size(); ++i) {
            const ChunkPosition& p = a.games[g][i];
            const ChunkPosition& q = b.games[g][i];
            if (p.board.player != q.board.player || p.board.opponent != q.board.opponent ||
                p.label != q.label) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(TrainingChunks, AWrittenChunkReadsBackWholeAndLeavesNoTemporaryFile) {
    EXPECT_EQ(path_, folder_ + "/games-000003.bin");
    ASSERT_TRUE(WriteChunk(path_, chunk_));
    Chunk read;
    ASSERT_TRUE(ReadChunk(path_, key_, &read));
    EXPECT_TRUE(SameGames(read, chunk_));
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
    // Written again over itself, as a resumed run never does but may.
    ASSERT_TRUE(WriteChunk(path_, chunk_));
    EXPECT_TRUE(ReadChunk(path_, key_, &read));
}

TEST_F(TrainingChunks, AChunkOfAnotherRunOrDamagedIsRefused) {
    ASSERT_TRUE(WriteChunk(path_, chunk_));
    Chunk read;
    // Returns a copy of the right key with one field changed, so each refusal below can be put
    // down to that field alone. The changes capture nothing, which lets them pass as plain
    // function pointers.
    const auto other = [this](void (*change)(ChunkKey*)) {
        ChunkKey k = key_;
        change(&k);
        return k;
    };
    const ChunkKey others[] = {
        other([](ChunkKey* k) { k->seed = 8; }),
        other([](ChunkKey* k) { k->kind = 1; }),
        other([](ChunkKey* k) { k->playDepth = 3; }),
        other([](ChunkKey* k) { k->exactEmpties = 18; }),
        other([](ChunkKey* k) { k->firstGame = 0; }),
        other([](ChunkKey* k) { k->games = 4; }),
    };
    for (const ChunkKey& k : others) {
        EXPECT_FALSE(ReadChunk(path_, k, &read));
    }
    EXPECT_FALSE(ReadChunk(folder_ + "/missing.bin", key_, &read));

    std::string bytes;
    {
        FILE* f = std::fopen(path_.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        int c;
        while ((c = std::fgetc(f)) != EOF) {
            bytes.push_back(static_cast<char>(c));
        }
        std::fclose(f);
    }
    // Replaces the file's content and reads it back under the right key. The file must be closed
    // before the read, or buffered bytes might not be on disk yet.
    const auto rewritten = [&](const std::string& content) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        return ReadChunk(path_, key_, &read);
    };
    std::string flipped = bytes;
    // One bit changes and the length stays the same, so a check of the size alone would not
    // notice.
    flipped[45] = static_cast<char>(flipped[45] ^ 4);
    EXPECT_FALSE(rewritten(flipped));
    // Cut by a single byte, then to 20 bytes, then to nothing.
    EXPECT_FALSE(rewritten(bytes.substr(0, bytes.size() - 1)));
    EXPECT_FALSE(rewritten(bytes.substr(0, 20)));
    EXPECT_FALSE(rewritten(""));
    // The undamaged bytes are accepted again, so the refusals came from the damage and not from
    // the rewriting.
    EXPECT_TRUE(rewritten(bytes));
}

TEST_F(TrainingChunks, AGameOfMorePositionsThanAGameCanHoldIsNotWritten) {
    // The key and the number of games stay right; only the game that was empty now holds 256
    // positions.
    chunk_.games[1].assign(256, {{1, 2}, 0});
    EXPECT_FALSE(WriteChunk(path_, chunk_));
    EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
