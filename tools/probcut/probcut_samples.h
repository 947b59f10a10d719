#ifndef SORVELT_TOOLS_PROBCUT_PROBCUT_SAMPLES_H
#define SORVELT_TOOLS_PROBCUT_PROBCUT_SAMPLES_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/probcut/probcut_measure.h"

// The samples file, which lets a stopped run go on where it was: a first
// line that names the run, so that another's samples are not taken, then a
// line for each position measured, in the order they ended.

// One measured position as a line of the file: its number, then every field.
std::string SampleLine(size_t index, const Measured& m);

bool ReadSampleLine(const char* text, size_t* index, Measured* m);

// Opens the file at `path` to append to, once the positions it holds are in
// *measured and marked in *known; a missing or empty file is started with
// `header`. Null, with a line on standard error, when the file holds
// another run's samples or cannot be read or written (a directory), with
// the system's reason.
FILE* ResumeSamples(const char* path, const std::string& header, std::vector<Measured>* measured,
                    std::vector<char>* known);

#endif
