#pragma once

#include "base/Delegate.h"
#include "base/Trackable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

class JavaObject;

/// Voice recording and playback with no device behind it: it only remembers the file and the finish callback. Made
/// on first use; main thread only.
class SoundRecorder : public Trackable {
public:
    using FinishCallback = Delegate<void(const std::string& fileName)>;

    static SoundRecorder& instance();
    SoundRecorder() = default;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    virtual ~SoundRecorder() = default;

    virtual void onSoundRecorderFinish(const std::string& fileName);
    virtual void StartRecord(const std::string& filePath, std::int32_t maxTime);
    virtual void StopRecord(FinishCallback callBack);
    virtual void CancelRecord() {}
    virtual double GetMaxAmplitude() { return 0; }
    virtual void PlaySound(const std::string& /*filePath*/) {}
    virtual void StopSound() {}
    void init() {}

    std::string m_curFileName;
    /// Every finish message goes to the last callback given to `StopRecord`.
    FinishCallback onStopRecord;
};

/// The Java recorder and player of the platform SDK.
class AndroidSoundRecorder final : public SoundRecorder {
public:
    static constexpr char RecorderClass[] = "com.marten.base.SoundRecorder";
    static constexpr char PlayerClass[] = "com.marten.base.SoundPlayer";

    /// Made on first use; it connects to the Java objects then.
    static AndroidSoundRecorder& instance();

    void StartRecord(const std::string& filePath, std::int32_t maxTime) override;
    /// Reports the current file to the new callback at once, before any message from the Java side.
    void StopRecord(FinishCallback callBack) override;
    void CancelRecord() override;
    double GetMaxAmplitude() override;
    void PlaySound(const std::string& filePath) override;
    void StopSound() override;
    void init();

    std::shared_ptr<JavaObject> m_soundRecorder;
    std::shared_ptr<JavaObject> m_soundPlayer;
};

} // namespace Nimbus
