#pragma once

#include "platform/core/Entity.h"

namespace Nimbus {

/// Switches a part of a login window on or off; nothing where the layout lacks it.
inline void Show(const Ref<Entity>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

/// The same for the object that carries a control.
template <class Control>
void Show(const Ref<Control>& part, bool shown) {
    if (part) {
        part->GetEntity().SetActive(shown);
    }
}

} // namespace Nimbus
