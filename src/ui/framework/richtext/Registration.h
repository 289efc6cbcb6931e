#pragma once

namespace Nimbus {

/// Makes the inline texts and their manager known by their class names.
void RegisterRichTextComponents();

} // namespace Nimbus
