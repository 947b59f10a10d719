#ifndef SORVELT_AI_SEARCH_PROCESSORS_H
#define SORVELT_AI_SEARCH_PROCESSORS_H

// The processors this process may run on (its affinity: a processor set,
// a container's limit), or 0 when the system does not say. What differs
// between systems is in processors_posix.cpp and processors_windows.cpp.
int ProcessorsAllowed();

#endif
