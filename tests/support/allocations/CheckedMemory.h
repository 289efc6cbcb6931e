#pragma once

// NIMBUS_CHECKED_MEMORY is defined in a build with the address checker, whose interface it then brings in: a test
// can see there whether a room reads as freed.
#if defined(__SANITIZE_ADDRESS__)
#define NIMBUS_CHECKED_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NIMBUS_CHECKED_MEMORY 1
#endif
#endif
#ifdef NIMBUS_CHECKED_MEMORY
#include <sanitizer/asan_interface.h>
#endif
