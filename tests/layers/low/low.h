// A header of the lower layer that reaches up; the check must refuse it.
#include "high/high.h"

// A header of the lowest layer, in a folder inside the higher one's: it is
// of its own folder's layer, so this include is not refused.
#include "high/base/base.h"
