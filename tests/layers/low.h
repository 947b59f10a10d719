// A header of the lower layer that reaches up; the check must refuse it.
#include "high.h"
