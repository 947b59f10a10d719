#ifndef SORVELT_NBOARD_LINE_OUTPUT_H
#define SORVELT_NBOARD_LINE_OUTPUT_H

#include <string>

// Where the engine's lines go: standard output in the program, a list in
// the tests. Each line is whole, without its line feed.
class LineOutput {
  public:
    virtual ~LineOutput() = default;
    virtual void Line(const std::string& line) = 0;
};

#endif
