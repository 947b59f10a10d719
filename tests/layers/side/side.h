// A header of a program beside the higher layer's, on its floor: it may
// include the lowest layer, not its sibling.
#include "high/base/base.h"
#include "high/high.h"
