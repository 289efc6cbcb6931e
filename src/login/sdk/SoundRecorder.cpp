#include "login/sdk/SoundRecorder.h"

#include "framework/log/Log.h"
#include "login/sdk/JavaBridge.h"

namespace Nimbus {

namespace {

std::shared_ptr<JavaObject> GetInstance(const char* className) {
    JavaBridge* java = JavaBridge::Installed();
    if (!java) {
        Log::Write(LogLevel::ERROR, "There is no Java side for {0}", className);
        return nullptr;
    }
    return java->CallStatic(className, "getInstance", {}).AsObject<JavaObject>();
}

Value CallOn(const std::shared_ptr<JavaObject>& object, const char* method, const ValueList& arguments = {}) {
    JavaBridge* java = JavaBridge::Installed();
    if (!object || !java) {
        Log::Write(LogLevel::ERROR, "The Java recorder or player is missing for {0}", method);
        return {};
    }
    return java->Call(object, method, arguments);
}

} // namespace

SoundRecorder& SoundRecorder::instance() {
    static SoundRecorder recorder;
    return recorder;
}

void SoundRecorder::onSoundRecorderFinish(const std::string& fileName) {
    if (onStopRecord) {
        onStopRecord(fileName);
    }
}

void SoundRecorder::StartRecord(const std::string& filePath, std::int32_t /*maxTime*/) {
    m_curFileName = filePath;
}

void SoundRecorder::StopRecord(FinishCallback callBack) {
    onStopRecord = std::move(callBack);
}

AndroidSoundRecorder& AndroidSoundRecorder::instance() {
    static AndroidSoundRecorder recorder;
    static const bool connected = (recorder.init(), true);
    static_cast<void>(connected);
    return recorder;
}

void AndroidSoundRecorder::init() {
    m_soundRecorder = GetInstance(RecorderClass);
    m_soundPlayer = GetInstance(PlayerClass);
}

void AndroidSoundRecorder::StartRecord(const std::string& filePath, std::int32_t maxTime) {
    SoundRecorder::StartRecord(filePath, maxTime);
    CallOn(m_soundRecorder, "start", {filePath, maxTime});
}

void AndroidSoundRecorder::StopRecord(FinishCallback callBack) {
    SoundRecorder::StopRecord(std::move(callBack));
    CallOn(m_soundRecorder, "stop");
    onSoundRecorderFinish(m_curFileName);
}

void AndroidSoundRecorder::CancelRecord() {
    CallOn(m_soundRecorder, "cancel");
}

double AndroidSoundRecorder::GetMaxAmplitude() {
    const Value amplitude = CallOn(m_soundRecorder, "getMaxAmplitude");
    return amplitude.IsNumber() ? amplitude.AsDouble() : 0;
}

void AndroidSoundRecorder::PlaySound(const std::string& filePath) {
    CallOn(m_soundPlayer, "play", {filePath});
}

void AndroidSoundRecorder::StopSound() {
    CallOn(m_soundPlayer, "stop");
}

} // namespace Nimbus
