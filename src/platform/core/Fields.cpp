/*
 * Holds the parts of field handling that do not depend on a field's C++ type: the search for an
 * object that passes a test, and the redirecting of references inside a FieldValue.
 */
#include "platform/core/Fields.h"

#include "platform/core/Entity.h"

namespace Nimbus {

// Matches the `extern template` in the header, which keeps other files from instantiating it
// again.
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

void Retarget(FieldValue& value, const CopyMap& copies) {
    if (auto* object = std::get_if<Ref<Object>>(&value.data)) {
        // An unset reference, or one to an object outside the copied tree, stays as it is.
        if (Object* copied = object->Get() ? copies.CopyOf(*object->Get()) : nullptr) {
            *object = copied;
        }
    } else if (auto* list = std::get_if<FieldValue::List>(&value.data)) {
        for (FieldValue& item : *list) {
            Retarget(item, copies);
        }
    } else if (auto* record = std::get_if<FieldValue::Record>(&value.data)) {
        for (FieldValue::Member& member : *record) {
            Retarget(member.value, copies);
        }
    }
}

} // namespace Nimbus
