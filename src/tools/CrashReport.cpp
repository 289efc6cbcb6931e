#include "tools/CrashReport.h"

#include "base/Clock.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/JavaBridge.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

/// A quoted JSON string; bytes that are not UTF-8 become the replacement character.
std::string Quoted(const std::string& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

EngineLog::Subscriber Subscriber(CatchCrash* catcher) {
    return {catcher, &CatchCrash::OnLog};
}

} // namespace

void CatchCrash::OnCreated() {
    if (JavaBridge* java = JavaBridge::Installed()) {
        try {
            jo = java->GetStaticField(AndroidSdkManager::PlayerClass, "currentActivity").AsObject<JavaObject>();
        } catch (const std::exception& error) {
            EngineLog::Error("CatchCrash finds no activity: {0}", error.what());
        }
    }
    EngineLog::Subscribe(Subscriber(this));
}

void CatchCrash::OnDestroyed() {
    EngineLog::Unsubscribe(Subscriber(this));
}

void CatchCrash::registerException() {
    JavaBridge* java = JavaBridge::Installed();
    if (!java || !jo || HOST.empty()) {
        return;
    }
    java->Call(jo, "registerException", {HOST});
}

std::string CatchCrash::getcurrentTime() {
    return Clock::FormatTime(Clock::LocalNow(), "y-M-d H:m:s");
}

std::string CatchCrash::ReportText(const std::string& message, const std::string& stackTrace, const std::string& time,
                                   const std::string& device) {
    return "{\n\"message\":" + Quoted(message) + ",\n\"stacktrace\":" + Quoted(stackTrace) +
           ",\n\"time\":" + Quoted(time) + ",\n\"device\":" + Quoted(device) + "\n}";
}

void CatchCrash::OnLog(const std::string& message, const std::string& stackTrace, LogKind type) {
    JavaBridge* java = JavaBridge::Installed();
    // An exception that the Java calls log reaches this only after the report, since the engine's log holds back
    // what a subscriber writes until it has returned.
    if (type != LogKind::Exception || !java || !jo) {
        return;
    }
    currentTime = getcurrentTime();
    try {
        const std::string device = java->Call(jo, "getDeviceInfo", {}).ToString();
        java->Call(jo, "vellumBugAlert", {ReportText(message, stackTrace, currentTime, device)});
    } catch (const std::exception& error) {
        // Not as an exception, which would come back here.
        EngineLog::Error("CatchCrash cannot hand the crash report over: {0}", error.what());
    }
}

} // namespace Nimbus
