/*
 * Numbers engine objects as they are made and leaves their memory and delayed destruction to
 * `World`. `Destroy` is a `DestroyAfter` with no delay, so both end in `Doom` with a due time.
 */
#include "platform/core/Object.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <stdexcept>

namespace Nimbus {

namespace {
int g_lastInstanceId = 0;
}

Object::Object() : m_instanceId(++g_lastInstanceId) {}

void Object::Destroy() {
    DestroyAfter(0);
}

void Object::DestroyAfter(float seconds) {
    if (!IsDestroyed()) {
        // A negative or NaN delay counts as zero.
        World::Current().Doom(*this, Time::Now() + (seconds > 0 ? seconds : 0));
    }
}

void* Object::operator new(std::size_t size) {
    return World::Allocate(size, alignof(std::max_align_t));
}

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
    return World::Allocate(size, static_cast<std::size_t>(alignment));
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
    // The virtual destructor makes `delete` through a base pointer pass the derived object's size,
    // matching what `Allocate` was given.
    World::Free(memory, size, alignof(std::max_align_t));
}

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    World::Free(memory, size, static_cast<std::size_t>(alignment));
}

void ThrowMissingObject() {
    throw std::logic_error("the engine object is missing or has been destroyed");
}

} // namespace Nimbus
