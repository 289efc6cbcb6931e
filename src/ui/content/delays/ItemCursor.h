#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace Nimbus {

/// The click handler of the seal cursor mode; a click does nothing.
class ItemSeal final : public Component {
public:
    void OnClick(std::uint32_t /*itemIndex*/) {}
};

/// The click handler of the split cursor mode; a click does nothing, and the fields are not read.
class ItemSplit final : public Component {
public:
    void OnClick(std::uint32_t /*itemIndex*/) {}

    std::uint16_t SrcItemIndex = 0;
    std::int32_t SplitItemCount = 0;
};

} // namespace Nimbus
