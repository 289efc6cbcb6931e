#pragma once

#include "base/Port.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Nimbus {

/// Whose settings are read and stored.
class SettingsOwner : public Port<SettingsOwner> {
public:
    virtual std::uint32_t MainCharacterId() { return 0; }
};

/// What the platform SDK reports.
class DeviceReport : public Port<DeviceReport> {
public:
    virtual std::int64_t TotalMemoryKilobytes() { return 0; }
    virtual std::optional<std::string> SystemLanguage() { return std::nullopt; }
};

class QualitySwitch : public Port<QualitySwitch> {
public:
    virtual void SwitchQuality(int /*level*/) {}
};

/// The steps of changing the language's resources, in their order.
class LanguageResources : public Port<LanguageResources> {
public:
    virtual bool AreDownloadsComplete() { return true; }
    virtual void DisposeAtlas() {}
    /// Releases the language resources and forgets their lists.
    virtual void Release() {}
    virtual Routine Load() { co_return; }
};

} // namespace Nimbus
