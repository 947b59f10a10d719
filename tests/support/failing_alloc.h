#ifndef SORVELT_TESTS_SUPPORT_FAILING_ALLOC_H
#define SORVELT_TESTS_SUPPORT_FAILING_ALLOC_H

#include <cstdint>

// Makes the nothrow forms of operator new (the only ones the engine uses) fail
// on request, through the filter of the project's own operator new. Counting
// begins with the first FailAt.
namespace failing_alloc {

// From now on, the n-th nothrow allocation (counting from 1) fails, and so do
// all after it when `andAfter` is set. 0 turns failure off.
void FailAt(uint64_t n, bool andAfter = false);
// Nothrow allocations since the last FailAt.
uint64_t Count();
// Whether an allocation has been refused since the last FailAt, and how many.
bool Failed();
uint64_t Failures();

// Arms the injection for one scope.
class Scope {
  public:
    explicit Scope(uint64_t n, bool andAfter = false) { FailAt(n, andAfter); }
    ~Scope() { FailAt(0); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Allocations inside this scope are neither counted nor refused: for the
// checks of a test, which must not disturb what they check.
class Suspend {
  public:
    Suspend();
    ~Suspend();
    Suspend(const Suspend&) = delete;
    Suspend& operator=(const Suspend&) = delete;
};

}  // namespace failing_alloc

#endif
