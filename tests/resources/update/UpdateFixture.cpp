/*
 * Runs a client, an update server and a content network in one process. The content network
 * answers on its own threads from a locked table of `Serving` records, whose settings decide how a
 * transfer is cut, altered, refused or slowed. Results from the network's threads are queued in
 * `PostedActions` and executed on the main thread whenever `RunUntil` steps the loop. The fixture
 * wires recording doubles in for screen, sequel and SDK, starts the servers and loads the
 * configuration before a test body begins; `Configure` must then run before `StartUpdate`. The
 * package versions are generated, so tests can compare a whole installation by content.
 */
#include "tests/resources/update/UpdateFixture.h"

#include "base/Files.h"
#include "config/ModuleSignals.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "resources/downloads/DownLoadHelper.h"

#include <filesystem>
#include <random>
#include <thread>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t KiB = 1024;

// `mt19937` gives the same sequence for the same seed on every platform, so two calls with equal
// arguments give equal files, which comparisons of whole versions rely on. Such bytes hardly
// compress, so patches keep a realistic size.
std::string Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

} // namespace

ContentNetwork::ContentNetwork() {
    // The first part of the path is the folder and the last is the file; what lies between is
    // dropped. "/cdn/android/res_2101_7.zip" looks up "cdn/res_2101_7.zip".
    m_server.Get(R"(/(\w+)/(?:.*/)?([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        Serving* file = nullptr;
        {
            // Held for the lookup alone, so slow transfers do not block each other. The record is
            // on the heap and keeps its address when the map grows.
            const std::lock_guard lock(m_lock);
            const auto found = m_files.find(std::string(request.matches[1]) + "/" + std::string(request.matches[2]));
            file = found == m_files.end() ? nullptr : found->second.get();
        }
        if (!file) {
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        }
        // Counts requests for the length and refused ranges too, but not a 404, which has returned
        // by now.
        ++file->requests;
        // The library would cut the range itself.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
        if (file->refusesRanges && !ranges.empty()) {
            response.status = 416;
            return;
        }
        const bool partial = file->ranges && !ranges.empty();
        // Takes the start of the first range and ignores its end: the answer runs to the end of
        // the file.
        const auto first = partial ? static_cast<std::size_t>(ranges[0].first) : 0;
        std::string body = file->bytes;
        // Inverting the last byte keeps the length, so only a checksum can tell, and the change is
        // also in a resumed remainder. The file must not be empty.
        if (file->corrupt) {
            body.back() = static_cast<char>(~body.back());
        }
        response.status = partial ? 206 : 200;
        if (partial) {
            response.set_header("Content-Range", Format("bytes {0}-{1}/{2}", first, body.size() - 1, body.size()));
        }
        // Only a transfer of the body counts as cut; the length is asked without a range.
        const bool cut = !ranges.empty() && file->cuts.fetch_sub(1) > 0;
        // `first` may be at most the file's size, since `substr` throws beyond it. Once `cuts` has
        // reached zero it goes on falling with later ranged requests, and those are sent whole.
        const std::string rest = body.substr(first);
        // For 1000 bytes with 2 held this is 998. The minimum keeps the unsigned difference from
        // wrapping when more bytes are held than there are.
        const std::size_t unheld = rest.size() - std::min(file->heldBytes, rest.size());
        const std::chrono::milliseconds pause = file->pause;
        // The provider runs after this handler has returned, so it captures copies instead of the
        // record.
        response.set_content_provider(
            rest.size(), "application/zip",
            [rest, cut, unheld, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The header has announced the full length; half of it and a false result end the
                // connection early, which the client sees as a broken transfer.
                if (cut) {
                    sink.write(rest.data(), rest.size() / 2);
                    return false;
                }
                // All bytes that are not held go out in the first call; each later call waits and
                // sends one byte.
                if (offset < unheld) {
                    sink.write(rest.data() + offset, unheld - offset);
                    return true;
                }
                std::this_thread::sleep_for(pause);
                sink.write(rest.data() + offset, 1);
                return true;
            });
    });
    m_server.Start();
}

// Adding the same folder and name again destroys the earlier record, so a reference from the first
// call must not be used afterwards. Set the record's plain fields before the client can ask for
// the file.
Serving& ContentNetwork::Add(const std::string& folder, const std::string& name, std::string bytes) {
    const std::lock_guard lock(m_lock);
    auto& file = m_files[folder + "/" + name];
    file = std::make_unique<Serving>();
    file->bytes = std::move(bytes);
    return *file;
}

void PostedActions::Post(Action action) {
    const std::lock_guard lock(m_lock);
    m_posted.push_back(std::move(action));
}

// Swaps the queue out under the lock and runs it unlocked: an action may post again without a
// deadlock, and what it posts waits for the next call.
void PostedActions::RunDue() {
    std::vector<Action> due;
    {
        const std::lock_guard lock(m_lock);
        due.swap(m_posted);
    }
    for (const Action& action : due) {
        action();
    }
}

void StartNetwork(const std::string& logFolder, PostedActions& posted) {
    Device::InjectReachability(Reachability::Local);
    Log::Init(logFolder, "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
    CoroutineManager::Init(Entity::Create("Host").AddComponent<TestHost>());
    // The network keeps a reference to `posted`, which must therefore outlive it.
    NetworkHelper::Init({Sandbox::SampleSocketKeys().cipher, Sandbox::SampleSocketKeys().preamble,
                         [&posted](Action action) { posted.Post(std::move(action)); }});
}

UpdateFixture::UpdateFixture() {
    StartNetwork(folder.Path(), m_posted);
    ModuleSignals::instance()
        .GetSignal("StatisticsSignal", "RegisterProcess")
        .AddListener({&m_listener, [this](const ValueList& values) {
                          steps.push_back(values.at(0).ToString() + " " + values.at(1).ToString());
                      }});
    // The port gets its handlers and the two addresses, primary first, before it starts to listen.
    updateServer.AddTo(updatePort);
    updateServer.SetAddresses(network.Url("cdn"), network.Url("alt"));
    updatePort.Start();
    WriteFile(folder / "package/resource/config/system/othersavecfg.ini", "[OtherSaveCfg]\n");
    LanConfig::instance().SetCurLanguage("en");
    ServiceInfo::RunModeConfig = true;
    // The numbered texts that the tests expect on the screen, with places for the values. They
    // have to be on disk before the loading routines below read them.
    WriteFile(folder / "package/resource/zlanguage/en/updatecontentcfg.ini",
              "[StaticContentCfg]\n1=Checking\n3=No connection\n6=At {0}%: {2} of {3} MB\n8=Downloaded\n"
              "11=Cannot unpack: {0}\n12=Loading {0}%\n13=Installed {0}, newest {1}\n15=Copying failed\n16=Starting\n"
              "17=Unpacking failed\n18=Download failed\n20=Needs {0}, has {1}\n21=OK\n");
    for (Routine loading : {GameConfig::instance().LoadOtherConfig(), UpdateContentConfig::instance().LoadConfig()}) {
        const RoutineHandle running = Start(std::move(loading));
        EXPECT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
    }
}

// Runs before any member is destroyed, so the network is shut down while `m_posted` still exists.
UpdateFixture::~UpdateFixture() {
    DownLoadHelper::Dispose();
    NetworkHelper::Shutdown();
}

// A `realResVer` of 0 stands for a client that has installed nothing yet. Each call also points
// the client back at the fixture's own server, so a test with another server sets `UpdateHost`
// after this call.
void UpdateFixture::Configure(int resVer, int realResVer, int updateMode, const std::string& zipFile) {
    GameConfig& game = GameConfig::instance();
    game.ResVer = resVer;
    game.ZipFile = zipFile;
    EXPECT_TRUE(game.SetRealResVer(realResVer));
    PlatformConfig& platform = PlatformConfig::instance();
    platform.SetUpdateMode(updateMode);
    platform.UpdateHost = "127.0.0.1:" + std::to_string(updatePort.Port());
}

std::vector<std::string> RecordingSdk::AddressNumbers(const std::string& name, const std::string& status) const {
    std::vector<std::string> numbers;
    for (const auto& [sentName, fields] : sent) {
        const std::string* sentStatus = fields.Find("status");
        const std::string* number = fields.Find("addr_num");
        // Events that lack either field are passed over.
        if (sentName == name && sentStatus && *sentStatus == status && number) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

// Adds to the list and sends the server the whole of it, so patches published one after the other
// are offered together. The returned record is that of the primary address; to change the
// alternate one, add the file there again. `version` goes into the list as given, whatever the
// file name says.
Serving& UpdateFixture::Publish(const Packer::Patch& patch, int version) {
    listed.push_back({patch.fileName, version, patch.crc});
    updateServer.SetPatches(listed);
    network.Add("alt", patch.fileName, patch.bytes);
    return network.Add("cdn", patch.fileName, patch.bytes);
}

bool UpdateFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Each round first runs what the network threads have posted, then ticks the network, and
    // tests the condition last, so that it sees the effects of the same round.
    return StepUntil(
        [&] {
            m_posted.RunDue();
            NetworkHelper::Tick();
            // Stalls are counted in frames, so the loop must not race ahead of the servers.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        },
        seconds);
}

// Versions build on each other: 2102 contains the changes of 2101 as well. Between 2100 and 2102
// each file is either replaced or new, so the two patches together carry the complete set.
Packer::FileSet ResourceVersion(int version) {
    Packer::FileSet files{{"resource/prefab/wwwResource.xml", "<Assets version=\"2100\"/>"},
                          {"resource/prefab/hero_1.asset", Noise(300 * KiB, 1)},
                          {"resource/audio/theme_1.asset", Noise(200 * KiB, 2)}};
    if (version >= 2101) {
        files["resource/prefab/wwwResource.xml"] = "<Assets version=\"2101\"/>";
        // The same size as before with another seed: the change is in the content alone.
        files["resource/prefab/hero_1.asset"] = Noise(300 * KiB, 3);
        files["resource/scene/town_1.asset"] = Noise(400 * KiB, 4);
    }
    if (version >= 2102) {
        files["resource/audio/theme_1.asset"] = Noise(250 * KiB, 5);
        // Packs to little, and unpacks to more than a small disk holds.
        files["resource/scene/sky_1.asset"] = std::string(2048 * KiB, 'x');
    }
    return files;
}

Packer::FileSet ReadInstalled(const std::string& dataFolder) {
    Packer::FileSet files;
    // Iterating over a missing folder would throw; nothing installed is an empty set.
    if (!fs::exists(dataFolder + "/resource")) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder + "/resource")) {
        const std::string path = fs::relative(entry.path(), dataFolder).string();
        // Keys are relative, such as "resource/prefab/hero_1.asset", to match those of
        // `ResourceVersion`. Configuration files are left out because no package version contains
        // them.
        if (entry.is_regular_file() && !path.starts_with("resource/config/")) {
            files[path] = ReadFile(entry.path().string());
        }
    }
    return files;
}

} // namespace Nimbus
