#pragma once

#include "platform/assets/Template.h"
#include "platform/core/FieldValue.h"

namespace Nimbus {

// These take JSON whose asset references are resolved, and throw for a fault with the path of its object.

/// From one object with all below it.
std::shared_ptr<Template> ReadTemplate(const FieldValue& object, const std::string& name);
/// From a list of objects, which become the children of the root.
std::shared_ptr<Template> ReadLevel(const FieldValue& objects, const std::string& name);

} // namespace Nimbus
