/*
 * Builds the surroundings a login test runs in and takes them down again: network ports with
 * recorders, the login service, Lua stubs for the script side and listeners on the signals. Work
 * posted by the sockets is queued under a mutex and run on the test's own thread by RunPosted,
 * which PumpFrames calls before each engine step and Pump repeats until a condition holds. The
 * services are singletons that outlive one test, so the destructor undoes what the constructor
 * set. The free functions build big-endian bytes for raw packets and record signals as text lines.
 */
#include "tests/login/LoginFixture.h"

#include "bindings/login/LoginBindings.h"
#include "config/Keys.h"
#include "config/ModuleSignals.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginData.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "login/LoginStepHandler.h"
#include "net/GameClient.h"

#include <thread>

namespace Nimbus {

namespace {

constexpr const char* LoginSignals[] = {"userInfoChanged", "changeAccountClearData", "gameConnected", "loginEnd",
                                        "closeLoginUI"};

/// As the program wires it: the game client maps the login steps.
struct LoginStepsHost final : GameClientHost {
    void BindHandlers(TcpPeer1& gameSocket) override { BindLoginHandlers(gameSocket); }
};

} // namespace

// Shifts by 24, 16, 8 and 0, so the high byte comes first whatever the machine's own order:
// 0x000702BC gives 00 07 02 BC.
std::string Be32(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int index = 0; index < 4; ++index) {
        bytes[static_cast<std::size_t>(index)] = static_cast<char>(value >> (24 - 8 * index));
    }
    return bytes;
}

// The count is in bytes, not characters, and has 16 bits, so a text must stay within 65535 bytes.
// "pw-41" becomes 00 05 and its five bytes.
std::string WireText(std::string_view text) {
    const auto size = static_cast<std::uint16_t>(text.size());
    return std::string{static_cast<char>(size >> 8), static_cast<char>(size & 0xff)} + std::string(text);
}

LoginTest::LoginTest() : LuaTest({&BindLogin}) {
    CoroutineManager::Init(Entity::Create("routines").AddComponent<TestHost>());
    const Keys keys = Keys::Read(NIMBUS_SAMPLE_CONTENT);
    NetworkHelper::Ports().log = networkLog;
    NetworkHelper::Ports().gameClient = std::make_shared<LoginStepsHost>();
    NetworkHelper::Ports().reconnect = std::make_shared<LoginReconnect>();
    NetworkHelper::Init(
        {.cipherKey = keys.socketCipher, .preamble = keys.socketPreamble, .postToMainThread = [this](Action action) {
             const std::lock_guard lock(m_mutex);
             m_posted.push_back(std::move(action));
         }});
    LoginService::SetRekeyConstant(keys.socketRekey);
    LoginService::instance().Init();
    for (const char* step : {"RegisterProcess", "StartProcess"}) {
        const std::string kind = step[0] == 'R' ? "R" : "S";
        ModuleSignals::instance()
            .GetSignal("StatisticsSignal", step)
            .AddListener(Delegate<void(ValueList)>(&m_listener, [this, kind](ValueList values) {
                steps.push_back(Format("{0} {1} {2}", kind, values.at(0), values.at(1)));
            }));
    }
    for (const char* name : LoginSignals) {
        // Capturing the bare pointer is fine because the names are string literals. The map entry
        // starts at zero on the first signal.
        LoginSignal::Get(name).AddListener(
            Delegate<void(ValueList)>(&m_listener, [this, name](ValueList /*values*/) { ++heard[name]; }));
    }
    Run(R"(
        flowed = {}
        MessageViewManager = { FlowMessage = function(text) flowed[#flowed + 1] = text end }
        LuaMain = { IsHaveError = function() return false end }
        GameUtility = { IsLimitEnterGame = function() return false end }
    )");
    // Set only after the Lua globals above exist, since from here on the login may call them.
    scripts.IsInitDone = true;
}

LoginTest::~LoginTest() {
    scripts.IsInitDone = false;
    // The posting callback captures this, so the network is shut down while the queue and its
    // mutex still exist.
    NetworkHelper::Shutdown();
    LoginService::DestroyInstance();
    LoginModel::DestroyInstance();
    LoginService::SetRekeyConstant(std::nullopt);
}

bool LoginTest::Pump(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        PumpFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void LoginTest::PumpFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunPosted();
        Step();
    }
}

void LoginTest::RunPosted() {
    std::vector<Action> posted;
    {
        // The lock covers only the swap. An action that posts again would otherwise block on the
        // mutex its own thread holds; its new work waits for the next call.
        const std::lock_guard lock(m_mutex);
        posted.swap(m_posted);
    }
    for (const Action& action : posted) {
        action();
    }
    NetworkHelper::Tick();
}

void LoginTest::Receive(std::uint16_t command, const std::string& body) {
    // The length counts the four header bytes too and goes into the high half of the first word.
    // Command 700 with a 3-byte body has length 7 and starts 00 07 02 BC.
    const auto length = static_cast<std::uint32_t>(body.size() + 4);
    NetworkHelper::LoginSocket().ReadPacketsFromNetData(Be32(command | length << 16) + body);
}

std::vector<std::string> LoginTest::Flowed() {
    return Run<std::vector<std::string>>("local taken = flowed; flowed = {}; return taken");
}

int LoginTest::Heard(const std::string& signal) const {
    const auto found = heard.find(signal);
    return found == heard.end() ? 0 : found->second;
}

std::string LoginTest::AllLogs() {
    // Each source is emptied into m_taken, which is kept, so a later call returns the earlier
    // lines again along with the new ones.
    for (std::string& line : logs.Take()) {
        m_taken.push_back(std::move(line));
    }
    for (std::string& line : TakeErrors()) {
        m_taken.push_back(std::move(line));
    }
    for (const std::string& line : networkLog->lines) {
        m_taken.push_back(line);
    }
    networkLog->lines.clear();
    std::string all;
    for (const std::string& line : m_taken) {
        all += line + "\n";
    }
    return all;
}

// The lines are captured by reference and must outlive the owner. An empty value still adds its
// space, so two empty values in a row leave three spaces between their neighbours.
void RecordLoginSignals(const Trackable& owner, std::vector<std::string>& lines) {
    for (const char* name : {"enterGame", "getServerList", "userInfoChanged"}) {
        LoginSignal::Get(name).AddListener({&owner, [&lines, name](const ValueList& values) {
                                                std::string line = name;
                                                for (const Value& value : values) {
                                                    line += " " + value.ToString();
                                                }
                                                lines.push_back(line);
                                            }});
    }
}

} // namespace Nimbus
