#pragma once

#include "platform/core/Component.h"

#include <string>

namespace Nimbus {

/// The base of a desktop SDK: every operation does nothing until a desktop SDK built on it supplies its own.
class PCSDKBase : public Component {
public:
    virtual void login() {}
    virtual void logout() {}
    virtual void switchAccount() {}
    virtual void Statistics(const std::string& /*msgHead*/, const std::string& /*jsonData*/, bool /*isStore*/) {}
    virtual void charge(float /*price*/, const std::string& /*jsonStr*/) {}
    virtual void init() {}
    virtual void initSdk() {}
    virtual void initStatistics(const std::string& /*appId*/, const std::string& /*secret*/,
                                const std::string& /*host*/, const std::string& /*otherHosts*/,
                                const std::string& /*useInterface*/) {}
    /// A third-party record goes the same way as the SDK's own.
    virtual void mrStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore,
                              bool /*isThirdSDK*/) {
        Statistics(msgHead, jsonData, isStore);
    }
    virtual void LoginSuccess() {}
    virtual std::string CallPlatformMethod(const std::string& /*methoName*/, const std::string& /*param*/) {
        return {};
    }
};

} // namespace Nimbus
