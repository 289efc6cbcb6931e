/*
 * Replaces the global new and delete with malloc and free, counting each thread's allocations and
 * failing a chosen one on demand.
 */
#include "tests/support/allocations/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t t_count = 0;
/// One more than the allocations still granted before one fails; zero when none is to fail.
thread_local std::size_t t_failAt = 0;
} // namespace

std::size_t Nimbus::AllocationCount() {
    return t_count;
}

void Nimbus::FailAllocationAfter(std::size_t granted) {
    // With 2 granted this holds 3; two allocations count it down to 1 and the third reaches zero
    // and fails. At zero the countdown is off, so later ones succeed.
    t_failAt = granted + 1;
}

void Nimbus::GrantAllAllocations() {
    t_failAt = 0;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_count;
    if (t_failAt > 0 && --t_failAt == 0) {
        return nullptr;
    }
    // malloc may return null for zero bytes, which would look like a failed allocation.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    // Going through the form above counts the allocation once and shares its countdown.
    void* memory = operator new(size, std::nothrow);
    if (!memory) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
