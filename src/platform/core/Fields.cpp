#include "platform/core/Fields.h"

#include "platform/core/Entity.h"

namespace Nimbus {

template class FieldsOf<Component>;

Object* ObjectOrComponent(Object& object, bool (*test)(const Object&)) {
    if (test(object)) {
        return &object;
    }
    if (const auto* entity = dynamic_cast<Entity*>(&object)) {
        for (Component* component : entity->Components()) {
            if (test(*component)) {
                return component;
            }
        }
    }
    return nullptr;
}

} // namespace Nimbus
