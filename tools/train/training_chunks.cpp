/*
 * Stores a block of games as one binary file, and takes it back only if it is whole and was made
 * with the same key. The file is a 36-byte head (magic, version, key), then for each game a
 * one-byte count and 18 bytes a position, then an 8-byte checksum of all before it. WriteChunk and
 * ReadChunk must agree on this layout, so a change to it goes into both, with a new kVersion.
 */
#include "tools/train/training_chunks.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/common/file_replace.h"

namespace {

// Little-endian whatever the machine, so that a chunk reads the same anywhere.
void Put(std::string* bytes, uint64_t v, int size) {
    for (int i = 0; i < size; ++i) {
        bytes->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// Get's counterpart is Put. Once false, ok stays false, so a caller can read several values and
// check once at the end.
struct Reader {
    const std::string& bytes;
    size_t at = 0;
    bool ok = true;

    uint64_t Get(int size) {
        // Subtracting cannot wrap as long as `at` is not past the end, which whoever sets `at`
        // must see to.
        if (bytes.size() - at < static_cast<size_t>(size)) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < size; ++i) {
            // Through unsigned char, since a negative char would be sign-extended and fill the
            // higher bytes with ones.
            v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        }
        return v;
    }
};

// FNV-1a, to tell a damaged file from a whole one.
uint64_t Checksum(const std::string& bytes, size_t count) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < count; ++i) {
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    }
    return h;
}

constexpr uint32_t kMagic = 0x43545653;  // "SVTC"
constexpr uint32_t kVersion = 1;
// A game has at most 60 moves, so at most 60 positions with a move.
constexpr size_t kMostPositions = 255;

// ReadChunk compares these bytes too, so a field added to ChunkKey must be put here, or chunks
// made with another value of it would be accepted.
void PutKey(std::string* bytes, const ChunkKey& key) {
    Put(bytes, kMagic, 4);
    Put(bytes, kVersion, 4);
    Put(bytes, key.seed, 8);
    Put(bytes, key.kind, 4);
    Put(bytes, key.playDepth, 4);
    Put(bytes, key.exactEmpties, 4);
    Put(bytes, key.firstGame, 4);
    Put(bytes, key.games, 4);
}

bool ReadFile(const std::string& path, std::string* bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        bytes->append(buffer, n);
    }
    // fread gives 0 at the end and on an error alike; ferror tells them apart, and must be asked
    // before the file is closed.
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

}  // namespace

bool WriteChunk(const std::string& path, const Chunk& chunk) {
    std::string bytes;
    PutKey(&bytes, chunk.key);
    for (const std::vector<ChunkPosition>& game : chunk.games) {
        // The count is stored in one byte: 256 would be written as 0 and the rest misread.
        if (game.size() > kMostPositions) {
            return false;
        }
        Put(&bytes, game.size(), 1);
        for (const ChunkPosition& p : game) {
            Put(&bytes, p.board.player, 8);
            Put(&bytes, p.board.opponent, 8);
            Put(&bytes, static_cast<uint16_t>(p.label), 2);
        }
    }
    // The sum is computed before Put appends it, so it does not cover itself.
    Put(&bytes, Checksum(bytes, bytes.size()), 8);
    return ReplaceFile(path, bytes);
}

bool ReadChunk(const std::string& path, const ChunkKey& key, Chunk* chunk) {
    std::string bytes;
    if (!ReadFile(path, &bytes) || bytes.size() < 8) {
        return false;
    }
    const size_t body = bytes.size() - 8;
    Reader r{bytes};
    r.at = body;
    if (r.Get(8) != Checksum(bytes, body)) {
        return false;
    }
    std::string expected;
    PutKey(&expected, key);
    if (bytes.compare(0, expected.size(), expected) != 0) {
        return false;
    }
    r.at = expected.size();
    // From here the chunk is changed even if the read then fails; MakeChunk assigns the games
    // afresh.
    chunk->key = key;
    chunk->games.assign(key.games, {});
    for (std::vector<ChunkPosition>& game : chunk->games) {
        const size_t count = r.Get(1);
        for (size_t i = 0; i < count && r.ok; ++i) {
            ChunkPosition p;
            p.board.player = r.Get(8);
            p.board.opponent = r.Get(8);
            // Undoes the writer's cast: kUnlabelled, -32768, is stored as 0x8000 and comes back as
            // -32768.
            p.label = static_cast<int16_t>(static_cast<uint16_t>(r.Get(2)));
            game.push_back(p);
        }
    }
    // The reader can run on into the checksum with ok still true; comparing with body catches
    // that, and bytes left over.
    return r.ok && r.at == body;
}

std::string ChunkPath(const std::string& folder, const char* prefix, int index) {
    char name[64];
    std::snprintf(name, sizeof(name), "/%s-%06d.bin", prefix, index);
    return folder + name;
}

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    // The result is not used, as it is also false for a folder that already exists; the check
    // below decides.
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}
