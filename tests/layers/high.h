// A header of the higher layer.
#include "low.h"
