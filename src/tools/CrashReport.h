#pragma once

#include "platform/core/Component.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

class JavaObject;

/// Turns every uncaught exception that the engine logs into a crash report for the Android side of the platform
/// SDK, which decides what becomes of it.
class CatchCrash final : public Component {
public:
    /// Where the Java side uploads crash reports; empty means none.
    static inline std::string HOST;
    /// The time text of the last report.
    static inline std::string currentTime;
    /// The upload service's answer is not read, so a short one is enough; the time allows for the screenshot.
    static constexpr std::int64_t UploadMaxReplyBytes = 64 * 1024;
    static constexpr std::chrono::seconds UploadTimeLimit{120};

    /// Tells the activity where to upload; nothing without an address.
    void registerException();
    void OnLog(const std::string& message, const std::string& stackTrace, LogKind type);
    /// The local time, each number without leading zeros: 2024-3-5 7:4:9.
    static std::string getcurrentTime();
    /// A JSON object of four strings, one member a line, each value escaped.
    static std::string ReportText(const std::string& message, const std::string& stackTrace, const std::string& time,
                                  const std::string& device);
    /// Once the frame is drawn, posts the message with a picture of the screen to `HOST` and logs how it went.
    /// Nothing without an address.
    static Routine uploadBug(std::string message);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<JavaObject> jo;
};

} // namespace Nimbus
