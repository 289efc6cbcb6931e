#pragma once

#include "base/Port.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// What the set-up needs of the update that ran before it.
class FinishedUpdate : public Port<FinishedUpdate> {
public:
    virtual bool RenameOldFile() { return false; }
    virtual void SetErrorText(const std::string& /*text*/) {}
};

/// Fetches the bundles above level 1.
class LevelPackages : public Port<LevelPackages> {
public:
    /// The bundle queue's version gate. Unwired, it fetches nothing and says whether the file is on the device.
    virtual bool CompareVersionAndDownLoad(const std::string& url, bool callLoad, bool isPassivedowanload,
                                           std::uint32_t assetID);
    virtual bool IsDeleteOldResFile() { return true; }
};

} // namespace Nimbus
