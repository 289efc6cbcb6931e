#pragma once

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "base/Port.h"

#include <string>

namespace Nimbus {

/// The update screen: its labels, progress bar and dialog. Unwired, the update runs on without a screen.
class UpdateScreen : public Port<UpdateScreen> {
public:
    /// A dialog's confirm button reports 1, its cancel button 0.
    using TipAction = Delegate<void(int)>;

    /// Builds the screen from its template; false when there is none.
    virtual bool Create() { return false; }
    /// Whether the screen exists and has not yet run its start-up.
    virtual bool IsStarting() { return false; }
    virtual void Activate() {}
    /// Destroys the object that holds the screen.
    virtual void Destroy() {}

    virtual void SetDesText(const std::string& /*text*/) {}
    virtual void SetVersionText(const std::string& /*text*/) {}
    virtual void SetErrorText(const std::string& /*text*/) {}
    virtual void UpdateVersionText(int /*current*/, int /*latest*/) {}
    /// From 0 to 100.
    virtual void SetProgressView(float /*percent*/) {}
    /// The bar's value, from 0 to 1.
    virtual float ProgressValue() { return 0; }
    /// An empty cancel text shows one button.
    virtual void ShowTip(const std::string& /*content*/, const std::string& /*sureText*/,
                         const std::string& /*cancelText*/, TipAction /*action*/) {}
};

/// What the update needs of the platform SDK.
class UpdateSdk : public Port<UpdateSdk> {
public:
    using Fields = OrderedMap<std::string, std::string>;

    virtual std::string GetAppName() { return {}; }
    virtual std::string GetChannelID() { return {}; }
    virtual std::string GetClientVer() { return {}; }
    /// The device's identifier.
    virtual std::string Identifier() { return {}; }
    /// The mark of this process's start.
    virtual std::string StartProcessTimeStr() { return {}; }
    virtual void mrStatistics(const std::string& /*name*/, const Fields& /*fields*/, bool /*store*/) {}
    virtual void InstallApk(const std::string& /*path*/) {}
};

/// What follows the update.
class UpdateSequel : public Port<UpdateSequel> {
public:
    /// Starts the background level packages.
    virtual void StartLevelPackages() {}
    virtual void LoadGameScene() {}
};

} // namespace Nimbus
