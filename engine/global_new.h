#ifndef SORVELT_ENGINE_GLOBAL_NEW_H
#define SORVELT_ENGINE_GLOBAL_NEW_H

// Every program of the project replaces the global operator new and delete
// with forms on malloc and free, so that a nothrow allocation that the heap
// cannot serve is a null pointer even when memory is really exhausted, never
// a trip through the exception machinery (which then cannot allocate either).

// Asked before each nothrow allocation; an answer of true refuses it. For the
// allocation-failure tests only; null, the default, refuses nothing.
using NothrowAllocationFilter = bool (*)();
void SetNothrowAllocationFilter(NothrowAllocationFilter filter);

#endif
