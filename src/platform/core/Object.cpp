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
        World::Current().Doom(*this, Time::Now() + (seconds > 0 ? seconds : 0));
    }
}

void ThrowMissingObject() {
    throw std::logic_error("the engine object is missing or has been destroyed");
}

} // namespace Nimbus
