// A header of the higher layer.
#include "high/base/base.h"
#include "low/low.h"
