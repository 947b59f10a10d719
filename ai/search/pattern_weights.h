#ifndef SORVELT_AI_SEARCH_PATTERN_WEIGHTS_H
#define SORVELT_AI_SEARCH_PATTERN_WEIGHTS_H

#include <cstddef>
#include <cstdint>

#include "ai/search/pattern_evaluation.h"

// The weights learnt by tools/train/train_patterns, built into the program; they
// are unpacked on the first call. Null when out of memory.
const PatternWeights* BuiltinPatternWeights();

// The packed form: for each weight that is not 0, in order, the number of
// zeros before it and then its value (zig-zag), each as a little-endian
// base-128 number. False when the bytes do not fit `count` weights.
bool UnpackPatternWeights(const unsigned char* bytes, size_t size, int16_t* weights, size_t count);

#endif
