#pragma once

#include "base/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

enum class PixelFormat;

/// One thing the device tells of itself: a bool, a whole number or a text (a kind by its name). Reading may throw.
struct DeviceProperty {
    std::string name;
    std::function<Value()> read;
};

/// What the device information texts and the quality choice read.
struct DeviceInfoSource {
    /// In the order in which they are listed.
    std::vector<DeviceProperty> properties;
    std::function<bool(PixelFormat)> canDrawTo;
};

/// The machine's own answers unless a test puts others in. Main thread only.
namespace DeviceInfo {

DeviceInfoSource Current();
/// Nothing brings the machine's own back.
void Inject(std::optional<DeviceInfoSource> source);
/// The property's value as text; throws `std::out_of_range` for a name the source does not offer.
std::string Read(const DeviceInfoSource& source, std::string_view name);
/// As a number, for the figures that choices are made from.
std::int64_t ReadNumber(const DeviceInfoSource& source, std::string_view name);

} // namespace DeviceInfo

} // namespace Nimbus
