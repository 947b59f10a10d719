// A program beside another in one parent folder: it may include what they
// share, not its sibling.
#include "tools/common/common.h"
#include "tools/two/two.h"
