// A header of what the programs share, on the floor below them; it reaches
// up to one of them, which the check must refuse.
#include "tools/one/one.h"
