#pragma once

namespace Nimbus {

/// Makes the picture components known by their class names.
void RegisterImageComponents();

} // namespace Nimbus
