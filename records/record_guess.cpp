#include "records/record_formats.h"

#include <utility>

// A header's board size, 0 or 8, is itself a byte no text holds (a NUL or
// a backspace), so a file whose header reads is taken for WTHOR whatever
// its size: one cut short or with bytes to spare is told so by the reader.
RecordFormat GuessRecordFormat(const std::string& bytes) {
    WthorHeader header;
    std::string error;
    if (ReadWthorHeader(bytes, &header, &error)) {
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
