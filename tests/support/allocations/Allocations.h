#pragma once

#include <cstddef>

namespace Nimbus {

/// How often this thread has called `operator new`. Linking this replaces the program's `new` and `delete`.
std::size_t AllocationCount();

/// Makes this thread's allocation after the next `granted` ones fail, once, as if memory had run out.
void FailAllocationAfter(std::size_t granted);
/// Lets this thread's allocations succeed again.
void GrantAllAllocations();

} // namespace Nimbus
