#include "records/record_formats.h"

namespace {

// A byte no text record holds: a control character other than the blanks.
bool HoldsNonText(const std::string& bytes) {
    for (char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
             byte != '\v') ||
            byte == 0x7f) {
            return true;
        }
    }
    return false;
}

}  // namespace

RecordFormat GuessRecordFormat(const std::string& bytes) {
    WthorHeader header;
    std::string error;
    if (ReadWthorHeader(bytes, &header, &error) &&
        (bytes.size() - 16 == 68 * static_cast<uint64_t>(header.games) || HoldsNonText(bytes))) {
        return RecordFormat::kWthor;
    }
    const size_t first = bytes.find_first_not_of(" \t\r\n\f\v");
    if (first != std::string::npos && bytes.compare(first, 2, "(;") == 0) {
        return RecordFormat::kGgf;
    }
    return RecordFormat::kTranscript;
}

bool ReadRecord(const std::string& bytes, int index, GameRecord* game, std::string* error) {
    switch (GuessRecordFormat(bytes)) {
        case RecordFormat::kWthor: {
            WthorGame read;
            if (!ReadWthorGame(bytes, index, &read, error)) {
                return false;
            }
            *game = std::move(read.record);
            return true;
        }
        case RecordFormat::kGgf:
            return ReadGgf(bytes, index, game, error);
        case RecordFormat::kTranscript:
            break;
    }
    if (index != 1) {
        *error = "a transcript holds one game, so no game " + std::to_string(index);
        return false;
    }
    return ReadTranscript(bytes, game, error);
}
