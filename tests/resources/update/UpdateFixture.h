#pragma once

#include "config/GameConfig.h"
#include "config/LanConfig.h"
#include "config/PlatformConfig.h"
#include "framework/routines/CoroutineManager.h"
#include "net/NetworkHelper.h"
#include "packer/Patch.h"
#include "platform/core/Device.h"
#include "resources/update/UpdateHandler.h"
#include "resources/update/UpdatePorts.h"
#include "sandbox/server/UpdateServer.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Nimbus {

/// How the content network serves one file.
struct Serving {
    std::string bytes;
    /// Answers a range with 206; otherwise with the whole file and 200.
    bool ranges = true;
    /// Cuts this many transfers of the file off half way.
    std::atomic<int> cuts = 0;
    /// Serves bytes that do not match their CRC.
    std::atomic<bool> corrupt = false;
    /// Answers any range with 416.
    std::atomic<bool> refusesRanges = false;
    /// Sends each of the last `heldBytes` bytes of a transfer after a pause of `pause`.
    std::size_t heldBytes = 0;
    std::chrono::milliseconds pause{0};
    std::atomic<int> requests = 0;
};

/// What the network's threads hand to the main thread, which runs it in `RunDue`.
class PostedActions {
public:
    void Post(Action action);
    void RunDue();

private:
    std::mutex m_lock;
    std::vector<Action> m_posted;
};

/// The client's start-up as far as its network, whose threads post to `posted`; the log goes below `logFolder`.
void StartNetwork(const std::string& logFolder, PostedActions& posted);

/// A content network of files by the last part of their path.
class ContentNetwork {
public:
    ContentNetwork();

    Serving& Add(const std::string& folder, const std::string& name, std::string bytes);
    std::string Url(const std::string& folder) const { return m_server.Url("/" + folder + "/"); }

private:
    std::map<std::string, std::unique_ptr<Serving>> m_files;
    std::mutex m_lock;
    HttpServer m_server;
};

/// The update screen as a list of what it was told; its dialogs wait for the test.
struct RecordingScreen : UpdateScreen {
    struct Tip {
        std::string content;
        std::string cancelText;
        TipAction action;
    };

    bool Create() override { return exists; }
    void SetDesText(const std::string& text) override {
        descriptions.push_back(text);
        shown.emplace_back(text, progress);
        labelsUnderDescriptions.push_back(labels.empty() ? std::pair(0, 0) : labels.back());
    }
    void SetVersionText(const std::string& text) override { versions.push_back(text); }
    void UpdateVersionText(int current, int latest) override { labels.emplace_back(current, latest); }
    void SetProgressView(float percent) override {
        progress = percent;
        shown.emplace_back(descriptions.empty() ? "" : descriptions.back(), percent);
    }
    float ProgressValue() override { return progress / 100; }
    void ShowTip(const std::string& content, const std::string&, const std::string& cancelText,
                 TipAction action) override {
        tips.push_back({content, cancelText, std::move(action)});
    }

    std::vector<std::string> descriptions;
    std::vector<std::string> versions;
    /// The installed and the newest version of each change of the two labels.
    std::vector<std::pair<int, int>> labels;
    /// The labels' versions at each description.
    std::vector<std::pair<int, int>> labelsUnderDescriptions;
    /// The description and the bar's percentage after each change of either.
    std::vector<std::pair<std::string, float>> shown;
    std::vector<Tip> tips;
    float progress = 0;
    /// Whether the screen's template is there.
    bool exists = true;
};

struct RecordingSequel : UpdateSequel {
    void StartLevelPackages() override { ++levelPackages; }
    void LoadGameScene() override { ++gameScenes; }

    int levelPackages = 0;
    int gameScenes = 0;
};

/// Notes each statistics event as its name and its keys in order.
struct RecordingSdk : UpdateSdk {
    void mrStatistics(const std::string& name, const Fields& fields, bool) override {
        std::string line = name;
        for (const auto& [key, value] : fields) {
            line += " " + key;
        }
        events.push_back(line);
        sent.push_back({name, fields});
    }
    void InstallApk(const std::string& path) override { apks.push_back(path); }

    /// The addresses used, in the order reported, of the events `name` with "status" equal to `status`.
    std::vector<std::string> AddressNumbers(const std::string& name, const std::string& status) const;

    std::vector<std::string> events;
    std::vector<std::pair<std::string, Fields>> sent;
    std::vector<std::string> apks;
};

/// A client with the update server and the content network on the loopback address.
class UpdateFixture : public EngineTest {
protected:
    UpdateFixture();
    ~UpdateFixture() override;

    /// Configures the shipped and installed versions and the update mode.
    void Configure(int resVer, int realResVer, int updateMode, const std::string& zipFile = "");
    /// Lists the patch, named by its version and size, on the primary address.
    Serving& Publish(const Packer::Patch& patch, int version);
    /// Runs the client's loop, sockets included.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = FrameSeconds);
    [[nodiscard]] bool RunToGameScene() {
        return RunUntil([this] { return sequel.gameScenes > 0 || !screen.tips.empty(); });
    }
    std::string Installed(const std::string& path) const { return folder / ("data/" + path); }

    RecordingScreen screen;
    RecordingSequel sequel;
    RecordingSdk sdk;
    ContentNetwork network;
    Sandbox::UpdateServer updateServer;
    Sandbox::PacketServer updatePort{"update"};
    std::vector<Sandbox::ListedPatch> listed;
    /// The registration steps raised, as "<step> <value>".
    std::vector<std::string> steps;

private:
    Shared m_listener;
    PostedActions m_posted;
    UpdateScreen::Wiring m_screenWiring{screen};
    UpdateSequel::Wiring m_sequelWiring{sequel};
    UpdateSdk::Wiring m_sdkWiring{sdk};
};

/// The installed files of a package version, by path.
Packer::FileSet ResourceVersion(int version);
Packer::FileSet ReadInstalled(const std::string& dataFolder);

} // namespace Nimbus
