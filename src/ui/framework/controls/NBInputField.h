#pragma once

#include "platform/widgets/controls/InputField.h"

namespace Nimbus {

/// The input field of the client's layouts.
class NBInputField : public InputField {};

/// The input field of the account screens. This engine has no on-screen keyboard of its own to close when the
/// application regains focus, so it behaves as the plain field.
class XXInputField : public InputField {};

} // namespace Nimbus
