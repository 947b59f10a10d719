#ifndef SORVELT_REVIEW_RECORD_INPUT_H
#define SORVELT_REVIEW_RECORD_INPUT_H

#include <string>

// The largest record read: a WTHOR file of a year's games is some hundred
// kilobytes, the federation's whole base some tens of megabytes.
constexpr size_t kMostRecordBytes = size_t{256} << 20;

// The bytes of the file at `path`, or of standard input for "-"; false with
// a sentence in *error when it cannot be read or is larger than the most.
bool ReadRecordBytes(const std::string& path, std::string* bytes, std::string* error);

#endif
