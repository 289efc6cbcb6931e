#pragma once

#include "login/LoginPorts.h"
#include "net/NetworkHelper.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/lua/LuaTest.h"

#include <mutex>

namespace Nimbus {

/// Records what the login asks of the platform SDK bridge.
struct RecordingPlatform final : LoginPlatform {
    std::int32_t GetClientVer() override { return 3107; }
    std::string GetAppName() override { return "nimbus-test"; }
    std::string GetFenbaoId() override { return "20417"; }
    std::string GetChannelID() override { return "ch-7"; }
    std::string GetMac() override { return "device-5a"; }
    std::string Identifier() override { return "device-5a"; }
    std::string DeviceModel() override { return "desk-3"; }
    std::string getPackageName() override { return "com.example.nimbus"; }

    void OnLoginAccServerSuccess(const std::string& server, const std::string& sdkId) override {
        calls.push_back("success " + server + " " + sdkId);
    }
    void SendFastLoginToken(std::uint32_t account, const std::string& /*token*/) override {
        calls.push_back("fast token " + std::to_string(account));
    }
    void LogoutSDK() override { calls.push_back("logout"); }
    void mrStatistics(const std::string& head, const std::string& json, bool store) override {
        records.push_back(head + " " + json + (store ? " stored" : ""));
    }
    void LoginSuccess() override { calls.push_back("login success"); }

    std::vector<std::string> calls;
    std::vector<std::string> records;
};

/// Every line that the sockets log, send descriptions too.
struct CapturedNetworkLog final : NetworkLog {
    void Write(Log_Type /*level*/, std::string_view line) override { lines.emplace_back(line); }
    bool IsRemoteDetailLog() const override { return true; }
    void OnRemoteFileLog(std::string_view format, ValueSpan arguments) override {
        lines.push_back(FormatValues(format, arguments));
    }
    void WriteRemote(std::string_view line) override { lines.emplace_back(line); }
    void WriteDebugConsole(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

/// An engine with the scripts' side of the login (flow messages are recorded in `flowed`), the login module's
/// sockets with the sample keys, and recorders for the platform, the statistics and the login signals.
class LoginTest : public LuaTest {
protected:
    LoginTest();
    ~LoginTest() override;

    /// Runs the sockets' events and steps frames, a millisecond apart, until `done`; false after 20 s.
    [[nodiscard]] bool Pump(const std::function<bool()>& done);
    void PumpFrames(int frames);
    /// What the sockets' threads have handed to the main thread, and the sockets' events, without a step.
    void RunPosted();
    /// Delivers raw packets to the login socket's handlers, as the transport would.
    void Receive(std::uint16_t command, const std::string& body);

    std::vector<std::string> Flowed();
    /// "R step reason" and "S step detail", in order.
    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
    int Heard(const std::string& signal) const;
    /// Errors of the log system, the engine's and the sockets' lines: everything a secret could leak into.
    std::string AllLogs();

    LogCapture logs;
    RecordingPlatform platform;
    LoginPlatform::Wiring platformWiring{platform};
    std::shared_ptr<CapturedNetworkLog> networkLog = std::make_shared<CapturedNetworkLog>();
    std::vector<std::string> steps;
    std::map<std::string, int> heard;

private:
    struct Listener final : Trackable {};

    Listener m_listener;
    std::mutex m_mutex;
    std::vector<Action> m_posted;
    std::vector<std::string> m_taken;
};

/// Writes each "enterGame", "getServerList" and "userInfoChanged" signal into the lines as its name followed by its
/// values, for as long as the owner lives.
void RecordLoginSignals(const Trackable& owner, std::vector<std::string>& lines);

/// The two bytes of a 16-bit big-endian count, then the text.
std::string WireText(std::string_view text);
std::string Be32(std::uint32_t value);

} // namespace Nimbus
