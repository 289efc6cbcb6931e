/*
 * Tests how bundles above level 1 get onto the device: on demand, when a model needs one, or as a
 * level package that fetches a whole level in the background. The loopback server offers the
 * package folder's bundles under /good/ and answers 404 under /bad/. The fixture is also the host
 * that supplies addresses, scene state and player data and collects the statistics. Tests install
 * assets, start a request, often hold the server's answers to act in the middle of a download, and
 * then step frames until it ends. Preferences, level lists and the managers are shared through
 * static access, so Install comes before the requests.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "config/ModuleSignals.h"
#include "config/ServiceInfo.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Device.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "resources/levels/LevelPorts.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/levels/VersionResourceHandler.h"
#include "resources/levels/VersionResourceHelp.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceGroup.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/resources/TestResources.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char Tree[] = "/fenbao/android/resource1/";
// Limits the hold, so that a test that fails before releasing it does not keep a server thread
// waiting without end.
constexpr int MaxHoldMilliseconds = 10000;

constexpr char Box[] = R"({"type": "Template", "children": [{"name": "lid"}]})";
// The version becomes part of the bundle's name: version 5 turns 41_Crate into
// prefab/crate_5.asset.
constexpr char LevelTwo[] = R"({"level": 2, "version": 5})";

/// A content network on loopback that serves the bundles of the package folder, and a client above the level packages.
class LevelPackagesTest : public EngineTest, public LevelPackageHost {
protected:
    LevelPackagesTest() {
        Device::InjectReachability(Reachability::Local);
        ServiceInfo::RunModeConfig = true;
        LuaScriptManager::instance().IsInitDone = true;
        server.Get("/(bad|good)/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string path = request.matches[2];
            for (int waited = 0; hold && waited < MaxHoldMilliseconds; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // A request with a range asks for the body; the length is asked for without one and is
            // answered at once.
            if (request.has_header("Range")) {
                std::this_thread::sleep_for(std::chrono::milliseconds(bodyDelayMilliseconds));
            }
            // Taken after the waits, so a delayed answer does not block the others. The server's
            // threads share the map with the test.
            const std::lock_guard lock(requestsLock);
            // Counted before the answer is chosen, so failed requests are included.
            ++requests[request.matches[1].str() + "/" + path];
            // The matched path lacks the leading slash of Tree, and std::size counts the closing
            // zero, hence the 2: 27 - 2 = 25 characters go, and
            // "fenbao/android/resource1/prefab/crate_5.asset" becomes "prefab/crate_5.asset".
            const auto bytes =
                TryReadFile(Folders::Package() + "/resource/" + ToLower(path.substr(std::size(Tree) - 2)));
            if (request.matches[1] == "bad" || !bytes) {
                response.status = 404;
                return;
            }
            // The whole file answers the first range, which is all that a fresh download asks for.
            const_cast<httplib::Request&>(request).ranges.clear();
            response.set_content(*bytes, "application/octet-stream");
        });
        server.Start();
    }

    /// Packs the content; the bundles above level 1 stay in the package, where only the server reads them.
    void Install(const Packer::FileSet& assets) {
        // The order matters: the assets must be packed before the resources start, and the
        // download manager and level packages must be set up before the resource manager, whose
        // Init takes several frames.
        InstallAssets(assets);
        StartResources();
        DownLoadManager::Instance().Init(EDownLoadPlatForm::EAndroid,
                                         {EDownLoadUrl::EPersistent, EDownLoadUrl::EStream}, {},
                                         &ResourceLoadHandler::OnCompareVersionAndDownLoad);
        VersionResourceHelp::Init();
        ASSERT_TRUE(StepUntil([] { return ResourceMgr::m_ResMgr()->Init(); }));
    }

    std::optional<ContentAddresses> UpdateAddresses() override {
        // The address tried first comes from a member, so a test can point it at /bad/ and leave
        // the second one working.
        return ContentAddresses{server.Url(first + "/"), server.Url("/good/")};
    }
    bool IsWorldSceneLoaded() override { return sceneLoaded; }
    StatisticsPlayer Player() override { return {"7", "8", "9", "start"}; }
    void SendStatistics(const std::string& event, const StatisticsFields& fields) override {
        // Keeps the last field as a short summary of each report, giving entries such as
        // "FenbaoProcess:1"; the full fields are kept for the latest report alone.
        reports.push_back(event + ":" + fields.back().second);
        lastFields = fields;
    }
    void SendStatisticsText(const std::string& event, const std::string& text) override {
        reports.push_back(event + ":" + text);
    }

    static std::string Installed(const std::string& name) { return Folders::Writable() + "/resource/" + name; }

    /// Records each named signal of the level packages as its name and arguments.
    void Listen(const std::string& name) {
        ModuleSignals::instance()
            .GetSignal(VersionResourceHelp::DOWNLOAD_OTHER_RES_SIGNAL, name)
            .AddListener(Delegate<void(ValueList)>(&listener, [this, name](ValueList arguments) {
                std::string heard = name;
                for (const Value& argument : arguments) {
                    heard += " " + argument.ToString();
                }
                signals.push_back(heard);
            }));
    }

    /// Steps while the downloads run on their threads, without racing ahead of the server.
    bool StepWhile(const std::function<bool()>& busy) {
        return StepUntil([&] {
            // Downloads need real time, not frames, so each frame waits 5 ms. Otherwise the frames
            // could run out before the server has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !busy();
        });
    }

    /// Fetches level 2, with a crate and a barrel, and gives it these lists while the crate downloads: the fetch waits
    /// for the crate before it reads the barrel's place in the list.
    void FetchWhileTheListsChange(std::map<int, std::vector<std::string>> lists) {
        Install({{"prefab/41_Crate.json", Box},
                 {"prefab/41_Crate.json.meta", LevelTwo},
                 {"prefab/42_Barrel.json", Box},
                 {"prefab/42_Barrel.json.meta", LevelTwo}});
        VersionResourceHelp& help = VersionResourceHelp::Instance();
        // Set before the fetch starts, so that the crate is surely still on its way when the lists
        // are replaced. Releasing it earlier would let the fetch go on with the old list.
        hold = true;
        VersionResourceHelp::LoadVersionResource(2);
        ASSERT_TRUE(VersionResourceHelp::InDown());
        Step(2);
        NBResourceManager::m_resLevList() = std::move(lists);
        hold = false;
        ASSERT_TRUE(StepWhile([&] { return !help.Over; }));
    }

    std::string first = "/good";
    bool sceneLoaded = true;
    std::vector<std::string> reports;
    StatisticsFields lastFields;
    std::vector<std::string> signals;
    // Counts requests by "good/" or "bad/" and the path, so its size is the number of different
    // addresses asked, not of requests.
    std::map<std::string, int> requests;
    std::mutex requestsLock;
    /// Keeps the server's answers back while set.
    std::atomic<bool> hold = false;
    /// Keeps each answer with a body back this long; the length asked first is not held.
    std::atomic<int> bodyDelayMilliseconds = 0;
    /// The signals outlive the test.
    struct Listener final : Trackable {
    } listener;
    // Declared after the map, the lock and the delays that its handler uses, so it is destroyed
    // before them.
    HttpServer server;
    LevelPackageHost::Wiring host{*this};
    VersionResourceGate gate;
    LevelPackages::Wiring gateWiring{gate};
};

/// A box whose bundle is a few KiB, so that a download's speed in KiB a second is not 0.
std::string HeavyBox() {
    std::string filler;
    std::uint32_t state = 12345;
    for (int i = 0; i < 8000; ++i) {
        // A generator with a constant start gives the same letters in each run. They look random,
        // so compression cannot shrink 8000 of them below roughly 4.7 KB. The multiplication wraps
        // at 32 bits, and the upper bits are used because the lower ones repeat quickly.
        state = state * 1103515245 + 12345;
        filler += static_cast<char>('a' + (state >> 16) % 26);
    }
    return R"({"type": "Template", "children": [{"name": "lid"}, {"name": ")" + filler + R"("}]})";
}

TEST_F(LevelPackagesTest, AModelAboveLevelOneDownloadsOnDemandAndLoads) {
    Install({{"prefab/41_Crate.json", HeavyBox()}, {"prefab/41_Crate.json.meta", LevelTwo}});
    first = "/bad";
    // The speed is counted from the first report of a known length.
    bodyDelayMilliseconds = 300;
    Entity* made = nullptr;
    // The model is asked for by the number in its file name, 41; the caller need not know that its
    // bundle has to be downloaded first.
    ResourceHelper::LoadAndInstantiate(ResourceMgr::m_ResMgr().get(), 41, [&](Entity* entity) { made = entity; });
    ASSERT_TRUE(StepWhile([&] { return !made; }));

    EXPECT_TRUE(made->FindChild("lid"));
    EXPECT_TRUE(FileExists(Installed("prefab/crate_5.asset")));
    // The download is gathered in the temporary folder and must be gone from there once it is
    // installed.
    EXPECT_FALSE(FileExists(Folders::Writable() + "/temp/resource/prefab/crate_5.asset"));
    // The first address failed, and the other one served it.
    EXPECT_EQ(requests["bad/fenbao/android/resource1/prefab/crate_5.asset"], 1);
    EXPECT_GE(requests["good/fenbao/android/resource1/prefab/crate_5.asset"], 1);
    EXPECT_THAT(reports, ElementsAre("FenbaoProcess:1"));
    EXPECT_EQ(lastFields.at(2).second, "60001");
    // All of it came within a second of that report, which counts as one.
    const auto kib = std::filesystem::file_size(Folders::Package() + "/resource/prefab/crate_5.asset") / 1024;
    // Makes sure the bundle is large enough for the speed check to mean something; a tiny one
    // would give "0".
    ASSERT_GE(kib, 2U);
    EXPECT_EQ(lastFields.at(5), (std::pair<std::string, std::string>("speed", std::to_string(kib))));
    EXPECT_TRUE(VersionResourceHandler::GetResDownloadStatus("prefab/crate_5")->State());
    EXPECT_FALSE(VersionResourceHelp::InDown());
}

TEST_F(LevelPackagesTest, TwoRequestsForABundleOnItsWayFetchItAsOftenAsOneAndHearBothAnswers) {
    Install({{"prefab/41_Crate.json", Box},
             {"prefab/41_Crate.json.meta", LevelTwo},
             {"prefab/42_Barrel.json", Box},
             {"prefab/42_Barrel.json.meta", LevelTwo}});
    std::vector<std::string> answers;
    const auto load = [&](std::uint32_t id) {
        ResourceHelper::Load(ResourceMgr::m_ResMgr().get(), id, true,
                             [&answers, id](bool done) { answers.push_back(Format("{0} {1}", id, done)); });
    };
    // With the answers held, the second request for the crate surely arrives while the first is
    // still running.
    hold = true;
    load(42);
    load(41);
    load(41);
    Step(3);
    hold = false;
    ASSERT_TRUE(StepWhile([&] { return answers.size() < 3; }));
    // Extra frames, in case a request is answered twice.
    Step(5);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("42 True", "41 True", "41 True"));
    const std::lock_guard lock(requestsLock);
    const int barrel = requests["good/fenbao/android/resource1/prefab/barrel_5.asset"];
    EXPECT_GE(barrel, 1);
    // One download may take several HTTP requests, for the length and the body, so the count is
    // compared with the barrel's, which was asked for once. Two separate downloads of the crate
    // would show up as a higher number.
    EXPECT_EQ(requests["good/fenbao/android/resource1/prefab/crate_5.asset"], barrel);
}

TEST_F(LevelPackagesTest, AQueuedBundleOutsideAnyTypeFolderFailsItsRequest) {
    Install({{"prefab/41_Crate.json", Box}, {"prefab/41_Crate.json.meta", LevelTwo}});
    // One path has no type folder, the other starts by climbing out. Both are turned down before
    // the network is touched, so the request map stays empty.
    for (const std::string path : {"crate_5", "../prefab/crate_5"}) {
        std::vector<std::string> heard;
        DownLoadManager::Instance().Download(
            path, EDownLoadFormat::EAB, true, [&heard](DownLoadItem&) { heard.push_back("loaded"); },
            [&heard](EDownLoadError, const std::string& text) { heard.push_back(text); }, 2, false, 0);
        Step(3);
        EXPECT_THAT(heard, ElementsAre("version error")) << path;
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Downloadr ResName = " + path + " error!")));
    }
    const std::lock_guard lock(requestsLock);
    EXPECT_TRUE(requests.empty());
}

TEST_F(LevelPackagesTest, AFailedFetchAnswersTheHelpersLoadWithFalse) {
    Install({{"prefab/41_Crate.json", Box}, {"prefab/41_Crate.json.meta", LevelTwo}});
    // Both addresses fail: the bundle is missing from the server.
    std::remove((Folders::Package() + "/resource/prefab/crate_5.asset").c_str());
    std::vector<bool> answers;
    // The helper turns a failed load into the answer false, so a caller waiting for it is not left
    // hanging.
    ResourceHelper::Load(ResourceMgr::m_ResMgr().get(), 41, true, [&](bool done) { answers.push_back(done); });
    ASSERT_TRUE(StepWhile([&] { return answers.empty(); }));
    EXPECT_THAT(answers, ElementsAre(false));
    TakeErrors();
}

TEST_F(LevelPackagesTest, AThirdFailureFailsTheWaitingRequestAndALaterOneStartsAgain) {
    Install({{"prefab/41_Crate.json", Box}, {"prefab/41_Crate.json.meta", LevelTwo}});
    first = "/bad";
    std::vector<std::string> heard;
    const auto load = [&] {
        ResourceMgr::m_ResMgr()->Load(
            41, true, [&](AssetPtr) { heard.push_back("loaded"); },
            [&](EDownLoadError, std::string text) { heard.push_back(text); });
    };
    // Both addresses fail: the bundle is missing from the server.
    std::remove((Folders::Package() + "/resource/prefab/crate_5.asset").c_str());
    // Both calls wait for the same download, so they share its three attempts and both hear the
    // failure.
    load();
    load();
    ASSERT_TRUE(StepWhile([&] { return heard.size() < 2; }));
    EXPECT_THAT(heard, ElementsAre("version error", "version error"));
    EXPECT_THAT(reports, ElementsAre("FenbaoProcess:2"));
    EXPECT_THAT(lastFields.at(4).second, HasSubstr("/temp/resource/prefab/"));
    // The attempts are spread over the two addresses, so only their sum is checked: 3 for both
    // requests together, not 3 for each.
    EXPECT_EQ(requests["bad/fenbao/android/resource1/prefab/crate_5.asset"] +
                  requests["good/fenbao/android/resource1/prefab/crate_5.asset"],
              3);
    EXPECT_FALSE(VersionResourceHelp::InDown());
    TakeErrors();

    // Requests fail again until the queue's next update.
    Step();
    load();
    // A bundle that failed is not barred for good: this request starts a new download.
    EXPECT_TRUE(VersionResourceHelp::InDown());
    ASSERT_TRUE(StepWhile([&] { return heard.size() < 3; }));
    TakeErrors();
}

TEST_F(LevelPackagesTest, ALevelPackageFetchesWhatItLacksOneLevelAfterAnother) {
    Install({{"prefab/41_Crate.json", Box},
             {"prefab/41_Crate.json.meta", LevelTwo},
             {"prefab/42_Barrel.json", Box},
             {"prefab/42_Barrel.json.meta", LevelTwo},
             {"prefab/43_Cart.json", Box},
             {"prefab/43_Cart.json.meta", R"({"level": 3, "version": 1})"}});
    // The fetch follows this order, and the lists name bundles without the ".asset" ending.
    ASSERT_THAT(NBResourceManager::m_resLevList()[2], ElementsAre("prefab/crate_5", "prefab/barrel_5"));
    for (const char* name : {"IsDownload", "DownloadResProgress"}) {
        Listen(name);
    }
    // Without a loaded world scene the fetch is accepted but does not begin, as the five frames
    // below show.
    sceneLoaded = false;
    VersionResourceHelp::LoadVersionResource(2);
    VersionResourceHelp::LoadVersionResource(3);
    VersionResourceHelp::LoadVersionResource(3);
    VersionResourceHelp& help = VersionResourceHelp::Instance();
    EXPECT_TRUE(help.DownInBack);
    // Level 2 is the current one and so not in the queue; level 3 is queued once although it was
    // asked for twice.
    EXPECT_THAT(help.m_levelList, ElementsAre(3));
    Step(5);
    EXPECT_FALSE(VersionResourceHelp::InDown());

    sceneLoaded = true;
    ASSERT_TRUE(StepWhile([&] { return !help.Over; }));
    for (const char* name : {"prefab/crate_5.asset", "prefab/barrel_5.asset", "prefab/cart_1.asset"}) {
        EXPECT_TRUE(FileExists(Installed(name))) << name;
    }
    // Shares of the size are rounded down, so only the level of one bundle reaches its total.
    EXPECT_THAT(signals, ElementsAre("IsDownload True", "DownloadResProgress 1 1 3", "IsDownload False"));
    // One report of 0 for the start and a 1 for each of the three bundles; moving on to level 3
    // adds no second start.
    EXPECT_THAT(reports, ElementsAre("FenbaoProcess:0", "FenbaoProcess:1", "FenbaoProcess:1", "FenbaoProcess:1"));
    // The list of a level is emptied once it has been fetched.
    EXPECT_TRUE(NBResourceManager::m_resLevList()[2].empty());
    EXPECT_FALSE(help.DownInBack);
}

TEST_F(LevelPackagesTest, ALevelEndsOnlyOnceItsLastBundleIsCounted) {
    Install({{"prefab/41_Crate.json", Box},
             {"prefab/41_Crate.json.meta", LevelTwo},
             {"prefab/42_Barrel.json", Box},
             {"prefab/42_Barrel.json.meta", LevelTwo}});
    Listen("IsDownload");
    VersionResourceHelp& help = VersionResourceHelp::Instance();
    VersionResourceHelp::LoadVersionResource(2);
    ASSERT_TRUE(StepWhile([&] { return !help.Over; }));
    // Both bundles must be counted by the time Over is set; ending as soon as the last download
    // starts would leave 1.
    EXPECT_EQ(help.m_curCount, 2);
    EXPECT_THAT(signals, ElementsAre("IsDownload True", "IsDownload False"));
    EXPECT_FALSE(VersionResourceHelp::InDown());
}

TEST_F(LevelPackagesTest, ABundleRequestJoinsTheLevelPackagesDownload) {
    Install({{"prefab/41_Crate.json", Box}, {"prefab/41_Crate.json.meta", LevelTwo}});
    hold = true;
    VersionResourceHelp::LoadVersionResource(2);
    ASSERT_TRUE(VersionResourceHelp::InDown());
    bool loaded = false;
    ResourceMgr::m_ResMgr()->Load(41, true, [&](AssetPtr asset) { loaded = asset != nullptr; });
    // The request attaches itself to the running download instead of adding a second entry.
    EXPECT_EQ(VersionResourceDownLoad::Instance().m_loading.size(), 1u);
    hold = false;
    ASSERT_TRUE(StepWhile([&] { return !loaded || !VersionResourceHelp::Instance().Over; }));
    // The level package asked first, so the bundle counts towards it.
    EXPECT_EQ(VersionResourceHelp::Instance().m_curCount, 1);
    EXPECT_THAT(reports, ElementsAre("FenbaoProcess:0", "FenbaoProcess:1"));
}

TEST_F(LevelPackagesTest, BundlesOnTheDeviceOrPausedFetchesDownloadNothing) {
    Install({{"prefab/41_Crate.json", Box}, {"prefab/41_Crate.json.meta", LevelTwo}});
    // One byte is enough: the fetch checks that the file exists and does not look into it.
    WriteFile(Installed("prefab/crate_5.asset"), "x");
    VersionResourceHelp& help = VersionResourceHelp::Instance();
    help.Wait = true;
    VersionResourceHelp::LoadVersionResource(2);
    Step(5);
    // While Wait is set, not even the bundle already here is counted.
    EXPECT_EQ(help.m_curCount, 0);
    help.Wait = false;
    ASSERT_TRUE(StepUntil([&] { return help.Over; }));
    // A bundle found on the device counts like a fetched one, so the level can still reach its
    // end.
    EXPECT_EQ(help.m_curCount, 1);
    EXPECT_TRUE(requests.empty());

    // A level that lacks nothing ends at once.
    help.Over = false;
    VersionResourceHelp::LoadVersionResource(7);
    EXPECT_TRUE(help.Over);
}

TEST_F(LevelPackagesTest, TheScriptsMayReplaceTheLevelListsWhileALevelIsFetched) {
    Install({{"prefab/41_Crate.json", Box}, {"prefab/41_Crate.json.meta", LevelTwo}});
    WriteFile(Installed("prefab/here_1.asset"), "x");
    VersionResourceHelp& help = VersionResourceHelp::Instance();
    // Pausing makes sure that the lists are replaced after the level has begun but before its
    // first bundle is handled.
    help.Wait = true;
    VersionResourceHelp::LoadVersionResource(2);
    Step(2);
    // As the scripts do: the lists that the fetch reads are replaced by others.
    std::map<int, std::vector<std::string>> lists = {{2, {"prefab/here_1"}}};
    NBResourceManager::m_resLevList() = std::move(lists);
    help.Wait = false;
    ASSERT_TRUE(StepUntil([&] { return help.Over; }));
    // The one bundle counted is from the new list and is already here. The crate of the old list
    // is never asked for, so the fetch must look the list up anew rather than keep hold of it.
    EXPECT_EQ(help.m_curCount, 1);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(NBResourceManager::m_resLevList()[2].empty());
}

TEST_F(LevelPackagesTest, AListThatShrinksWhileABundleDownloadsEndsTheLevelThere) {
    // The new list has one entry, so after the crate the next place, index 1, lies past its end.
    // The level must end there instead of reading on.
    FetchWhileTheListsChange({{2, {"prefab/crate_5"}}});
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(FileExists(Installed("prefab/barrel_5.asset")));
}

TEST_F(LevelPackagesTest, AListThatGoesWhileABundleDownloadsEndsTheLevelThere) {
    // Here even the entry for level 2 is gone, so the fetch has to cope with a missing list as
    // well as a short one.
    FetchWhileTheListsChange({});
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(FileExists(Installed("prefab/barrel_5.asset")));
    EXPECT_FALSE(VersionResourceHelp::Instance().DownInBack);
}

TEST_F(LevelPackagesTest, PathsBecomeLowerCaseFoldersOfTheirOwnAndNeverLeaveTheResourceFolder) {
    Install({});
    WriteFile(Folders::Package() + "/resource/zlanguage/en/word_1.asset", "word");
    // False means that the bundle is not here yet and its download has begun. The same call
    // answers true once the file is installed, and the capital W finds word_1 both times.
    EXPECT_FALSE(VersionResourceDownLoad::CompareVersionAndDownLoad("zlanguage/en/Word_1", false, false, 0));
    ASSERT_TRUE(StepWhile(VersionResourceHelp::InDown));
    EXPECT_EQ(TryReadFile(Installed("zlanguage/en/word_1.asset")), "word");
    EXPECT_TRUE(VersionResourceDownLoad::CompareVersionAndDownLoad("zlanguage/en/Word_1", false, false, 0));

    // A path that climbs out, an absolute one, one with a backslash and one without a folder: each
    // is refused with one error and starts no download.
    for (const std::string path : {"prefab/../../escape", "/etc/passwd_1", "prefab\\x", "single"}) {
        EXPECT_FALSE(VersionResourceDownLoad::CompareVersionAndDownLoad(path, false, false, 0)) << path;
        EXPECT_FALSE(VersionResourceHelp::InDown()) << path;
    }
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(LevelPackagesTest, OnTheWindowsPlatformEveryBundleIsThere) {
    Install({});
    DownLoadManager::Instance().DownloadPlatForm = EDownLoadPlatForm::EWindow;
    // The bundle exists nowhere, yet the answer is true: on this platform the files are not
    // checked.
    EXPECT_TRUE(VersionResourceDownLoad::CompareVersionAndDownLoad("prefab/missing_1", false, true, 3));
    EXPECT_FALSE(VersionResourceHelp::InDown());
}

TEST_F(LevelPackagesTest, TheDownloadOrderReportListsEachPassiveRequest) {
    // A value left by an earlier run would hide whether Install sets the preference.
    Preferences::Remove("StatisticsDownOrder");
    Install({});
    EXPECT_EQ(Preferences::GetInt("StatisticsDownOrder"), 1);
    WriteFile(Installed("prefab/here_1.asset"), "x");
    VersionResourceDownLoad::CompareVersionAndDownLoad("prefab/here_1", false, true, 5);
    VersionResourceHelp::Instance().Over = true;
    VersionResourceHelp::Instance().m_instanceID = 12;
    VersionResourceDownLoad::CompareVersionAndDownLoad("prefab/gone_1", false, true, 6);
    // The first request sends nothing by itself; the second sends one report that lists both. The
    // bundle on the device has status 1 and level 0, the missing one has status -1 and the level
    // 12 set above.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr(R"(FenbaoResource:[{"mac":")"));
    EXPECT_THAT(reports[0], HasSubstr(R"("resourceid":"5","use_time":"0","completed_time":"0","url":"prefab/here_1",)"
                                      R"("status":"1","level":"0"},{"mac":")"));
    EXPECT_THAT(reports[0], HasSubstr(R"("completed_time":"-1","url":"prefab/gone_1","status":"-1","level":"12"}])"));
    // The missing bundle's download is still running and will fail, so the test waits for it and
    // takes its errors.
    ASSERT_TRUE(StepWhile(VersionResourceHelp::InDown));
    TakeErrors();
}

TEST_F(LevelPackagesTest, TheTemporaryFolderGoesAndTheClocksCount) {
    Install({});
    WriteFile(Folders::Writable() + "/temp/resource/prefab/half_1.asset", "half");
    VersionResourceDownLoad::CleanVersionResourceDownTempData();
    EXPECT_FALSE(FileExists(Folders::Writable() + "/temp/resource/prefab/half_1.asset"));
    // A second call finds no folder and must put up with that.
    VersionResourceDownLoad::CleanVersionResourceDownTempData();

    Clock::Freeze(Clock::UtcTime(std::chrono::sys_days(std::chrono::year(2019) / 1 / 2)) +
                  std::chrono::milliseconds(600));
    // The seconds count from the start of 2019: one day is 86400, and the 600 ms round up to one
    // more.
    EXPECT_EQ(VersionResourceDownLoad::GetTimeStamp(), 86401);
    Clock::Thaw();
    Step(4, 0.25f);
    VersionResourceDownLoad::Tick();
    // Four frames of 0.25 s have passed, but one Tick adds the length of one frame, not the whole
    // second.
    EXPECT_FLOAT_EQ(VersionResourceDownLoad::Instance().m_runTime, 0.25f);
}

TEST_F(LevelPackagesTest, ALevelIsMarkedCompleteOnlyOnceTheManifestsAreRead) {
    Install({});
    // A level without a list must not pass for complete, because the marker would stay in the
    // preferences and hide bundles that are still lacking.
    EXPECT_FALSE(VersionResourceHandler::GetAlllLevResList(4));
    EXPECT_FALSE(Preferences::Has(NBResourceManager::LevelMarker(4, 0)));
}

TEST_F(LevelPackagesTest, TheTestRoutineReportsMadeUpProgress) {
    // Offline when the packages were set up, online by the time the test is asked for.
    Device::InjectReachability(Reachability::None);
    Install({});
    Device::InjectReachability(Reachability::Local);
    Listen("DownloadResProgress");
    Listen("NoticeNetworkStatusChange");
    VersionResourceHelp::ResTestListener();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("测试函数调用")));
    // The argument is the number of steps to make up: with 2 the progress goes from "1 2" to "2
    // 2".
    ModuleSignals::instance()
        .GetSignal(VersionResourceHelp::DOWNLOAD_OTHER_RES_SIGNAL, "TestDowanload")
        .Dispatch({"2"});
    // Ten frames of 0.1 s make one second, enough for both steps and the network notices before,
    // between and after them.
    Step(10, 0.1f);
    EXPECT_THAT(signals,
                ElementsAre("NoticeNetworkStatusChange", "DownloadResProgress 1 2 1", "NoticeNetworkStatusChange",
                            "DownloadResProgress 2 2 1", "NoticeNetworkStatusChange"));
}

} // namespace
} // namespace Nimbus
