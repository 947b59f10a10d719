// A program that includes only what the programs share.
#include "tools/common/common.h"
