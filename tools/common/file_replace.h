#ifndef SORVELT_TOOLS_COMMON_FILE_REPLACE_H
#define SORVELT_TOOLS_COMMON_FILE_REPLACE_H

#include <string>

// Writes `bytes` to PATH.tmp and renames it over `path`, so that a run
// stopped at any moment leaves either the old file or the new one whole.
// False, with errno saying why and no .tmp left behind a failed write,
// when it could not.
bool ReplaceFile(const std::string& path, const std::string& bytes);

#endif
