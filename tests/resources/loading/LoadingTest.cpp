/*
 * Exercises asset loading end to end by writing real bundles to disk, describing them in manifest
 * text and stepping frames until the answers come. Answers are gathered as short strings in one
 * list, so a test checks who was answered, in what order and with which error. Bundles must be on
 * disk by the time a read reaches them, and a manifest must be listed before its ids can be
 * loaded. The tests drive the shared download queue through its singleton and take the logged
 * errors to compare them with those they expect.
 */
#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/Texture.h"
#include "platform/core/Preferences.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceGroup.h"
#include "resources/pools/NBObjectContainer.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* PlainTemplate = R"({"type": "Template"})";

// Tests built on this fixture usually go through Store, List, Load and Hear in that order. A load
// that is answered inside its call can be checked in heard directly, without Hear.
class Loading : public EngineTest {
protected:
    Loading() {
        RegisterPoolComponents();
        StartResources();
    }

    // The root decides who finds the bundle: by default level one assets are read from "package"
    // and higher levels from "data". Store("box_1", ...) writes
    // package/resource/prefab/box_1.asset, which serves an asset named "Box" at version 1, since
    // the file name is the lower-case name, an underscore and the version.
    void Store(const std::string& name, std::vector<BundleEntry> entries, const std::string& root = "package") const {
        WriteFile(folder / (root + "/resource/prefab/" + name + ".asset"), BundleFile::Write(entries));
    }

    // The version is fixed at 1, so the matching bundle name ends in _1, and the size at 10, which
    // the manifest test adds up. Dependencies go in through inside.
    static std::string Asset(int id, const std::string& name, int level = 1, const std::string& inside = "") {
        return Format(R"(<A Id="{0}" Version="1" Name="{1}" Level="{2}" Size="10" AssetType="Prefab">{3}</A>)", id,
                      name, level, inside);
    }

    // The manifest is read by a routine over frames, so this steps until it ends. A failed ASSERT
    // leaves this function but not the test that called it.
    void List(const std::string& assets, bool remember = false) {
        const RoutineHandle read =
            Start(manager->InitConfigByText("<AssetList>" + assets + "</AssetList>", "prefab", 7, remember));
        ASSERT_TRUE(StepUntil([&] { return !read.IsRunning(); }));
    }

    // Each answer becomes the id, the tag and then nothing for an asset, " empty" for a null one,
    // or the error text: "1b", "4 empty", "3 version error". The id and tag are captured by copy
    // because a queued answer comes after this call has returned.
    ResourcePtr Load(std::uint32_t id, bool queued = true, const std::string& tag = "") {
        return manager->Load(
            id, queued,
            [=, this](const AssetPtr& asset) { heard.push_back(Format("{0}{1}{2}", id, tag, asset ? "" : " empty")); },
            [=, this](EDownLoadError, const std::string& text) {
                heard.push_back(Format("{0}{1} {2}", id, tag, text));
            });
    }

    // The three extra frames give a surplus or repeated answer time to show up in the result.
    // Taking the list empties it, so the next call counts from zero.
    std::vector<std::string> Hear(std::size_t count) {
        EXPECT_TRUE(StepUntil([&] { return heard.size() >= count; }));
        Step(3);
        return std::exchange(heard, {});
    }

    // Initialised before the constructor body runs, so it holds what m_ResMgr() gave before
    // StartResources.
    const ResourceManagerPtr manager = ResourceMgr::m_ResMgr();
    std::vector<std::string> heard;
};

TEST_F(Loading, AnAssetArrivesOnceWithItsDependenciesByEitherPath) {
    Store("shared/part_3", {{"part.json", PlainTemplate}});
    Store(
        "box_1",
        {{"box.json",
          R"({"type": "Template", "components": [{"type": "PrefabResource", "go_res": [{"asset": "part.json"}]}]})"}});
    // The dependency is named twice on purpose; name "part" with version 3 is the bundle
    // shared/part_3.
    const std::string depend = R"(<Depend Name="part" Version="3" Level="1"/>)";
    List(Asset(1, "Box", 1, depend + depend));

    const ResourcePtr box = Load(1, true, "a");
    Load(1, true, "b");
    // A queued load of something not yet read must not answer inside the call.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Hear(2), ElementsAre("1b", "1a"));
    // The reference to part.json resolves only if the dependency's bundle was loaded along with
    // the box.
    EXPECT_TRUE(ResourceHelper::Instantiate(box.get())->GetComponent<PrefabResource>()->go_res.at(0));

    box->Release();
    // Neither load needs a frame: an immediate one answers in the call, and id 9, which no
    // manifest lists, fails there too.
    Load(1, false);
    Load(9);
    EXPECT_THAT(heard, ElementsAre("1", "9 res is null"));
}

TEST_F(Loading, ALoadedAssetAnswersAtOnceEvenALoadAskedForInItsAnswer) {
    Store("box_1", {{"box.json", PlainTemplate}});
    List(Asset(1, "Box"));
    Load(1);
    EXPECT_THAT(Hear(1), ElementsAre("1"));

    // The inner load is asked for while the outer answer is still running, and is answered before
    // that returns, so no frame is stepped before the check.
    manager->Load(1, true, [this](const AssetPtr& asset) {
        heard.push_back(asset ? "outer" : "outer empty");
        Load(1, true, "inner");
    });
    EXPECT_THAT(heard, ElementsAre("outer", "1inner"));
}

// The newest waiting load is answered first; one that it asks for while another still waits is answered too, once.
TEST_F(Loading, ALoadAskedForInAnAnswerWhileAnotherWaitsIsAnsweredOnce) {
    Store("box_1", {{"box.json", PlainTemplate}});
    List(Asset(1, "Box"));
    Load(1, true, "first");
    manager->Load(1, true, [this](const AssetPtr& asset) {
        heard.push_back(asset ? "second" : "second empty");
        Load(1, true, "asked in the answer");
    });
    EXPECT_THAT(Hear(3), ElementsAre("second", "1asked in the answer", "1first"));
}

// Every effect and sound taken from a loaded resource asks for it again.
TEST_F(Loading, ALoadOfALoadedResourceAnswersAtOnceWithoutAllocating) {
    Store("box_1", {{"box.json", PlainTemplate}});
    List(Asset(1, "Box"));
    const ResourcePtr box = Load(1);
    EXPECT_THAT(Hear(1), ElementsAre("1"));
    int answers = 0;
    // Built before the first count is taken, so any allocation made by wrapping the lambda is not
    // charged to the loads.
    const AssetLoaded count([&answers](const AssetPtr& asset) { answers += asset ? 1 : 0; });
    const std::size_t before = AllocationCount();
    for (int i = 0; i < 7; ++i) {
        box->Load(true, count, {});
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(answers, 7);
}

TEST_F(Loading, AReloadIsNotDoneUntilItsAssetIsBack) {
    Store("box_1", {{"box.json", PlainTemplate}});
    List(Asset(1, "box"));
    const ResourcePtr box = Load(1, false);
    // A weak pointer shows that unloading drops the last owner of the asset, not just the
    // resource's own reference.
    const std::weak_ptr<Nimbus::Asset> first = box->Res();
    box->UnloadAssets();
    EXPECT_TRUE(first.expired());
    Load(1);
    EXPECT_FALSE(box->IsDone);
    // Stopping a reload marks it done although no asset came back.
    box->Stop();
    EXPECT_TRUE(box->IsDone);
    Load(1, true, "x");
    Step(3);
    Load(1, true, "y");
    // Four loads give three answers: the untagged "1" is the immediate load, and the stopped
    // reload stays silent. The load after the stop fails once, and the next one succeeds.
    EXPECT_THAT(Hear(3), ElementsAre("1", "1x fail again", "1y"));
}

TEST_F(Loading, EachKindOfFailureIsReportedAndCanBeRetried) {
    Store("empty_1", {});
    // This asset is listed at level two but stored under "package", where that level is not looked
    // for, hence the url error.
    Store("late_1", {{"late.json", PlainTemplate}});
    Store("level_1", {{"level.json", R"({"type": "Level"})", "{}", true}});
    List(Asset(1, "missing") + Asset(2, "empty") + Asset(3, "late", 2) + Asset(4, "level"));
    for (const std::uint32_t id : {1, 2, 3, 4}) {
        Load(id);
    }
    // The level bundle is no failure: it answers through the success callback with a null asset.
    // That is why four answers go with three logged errors. The order of the answers is left open.
    EXPECT_THAT(Hear(4), testing::UnorderedElementsAre("1 resource loadabsync error prefab/missing_1",
                                                       "2 resource has no asset prefab/empty_1",
                                                       "3 resource url error prefab/late_1", "4 empty"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Big Error res")).Times(3));

    // With the files now in place, the same ids load, so a failure is not remembered against the
    // resource.
    Store("missing_1", {{"found.json", PlainTemplate}});
    Store("late_1", {{"late.json", PlainTemplate}}, "data");
    Load(1);
    Load(3);
    EXPECT_THAT(Hear(2), ElementsAre("1", "3"));
}

TEST_F(Loading, AFailedImmediateReadIsReadAgainWhenAskedAgain) {
    List(Asset(1, "missing"));
    // Each failure stops the read until the next frame's update.
    Load(1, false, "a");
    Step();
    Load(1, false, "b");
    Step();
    Store("missing_1", {{"found.json", PlainTemplate}});
    Load(1, false, "c");
    // "loadab" marks the immediate read; the queued one reports "loadabsync" for the same missing
    // file.
    EXPECT_THAT(heard, ElementsAre("1a resource loadab error prefab/missing_1",
                                   "1b resource loadab error prefab/missing_1", "1c"));
    TakeErrors();
}

TEST_F(Loading, StoppingOrUnloadingCostsNobodyElseTheirRead) {
    Store("box_1", {{"box.json", PlainTemplate}});
    // Two ids with one name share the bundle prefab/box_1, so stopping the second must leave the
    // read that the first still waits for.
    List(Asset(1, "box") + Asset(2, "box"));
    Load(1);
    Load(2)->Stop();
    DownLoadManager& queue = DownLoadManager::Instance();
    queue.Update();
    EXPECT_FALSE(queue.IsAllCompleted());
    // Unloading the bundle ends the read and fails its remaining waiter, with one logged error.
    // The stopped load is told nothing.
    queue.Unload("prefab/box_1");
    EXPECT_TRUE(queue.IsAllCompleted());
    EXPECT_THAT(Hear(1), ElementsAre(HasSubstr("1 resource unloaded")));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Loading, FiveReadsRunAtOnceInTheOrderAsked) {
    std::vector<std::string> started;
    DownLoadManager& queue = DownLoadManager::Instance();
    // Stands in for the file reads and records the order in which the queue starts them.
    queue.LoadAction = [&](const std::string& path) {
        started.push_back(path);
        return std::make_shared<Texture>(1, 1);
    };
    std::string table = "id\tFilePath\r\n";
    for (int id = 1; id <= 300; ++id) {
        table += Format("{0}\tui/Icon{0}.png\r\n", id);
    }
    manager->InitResourceByConfig(table, "ui");
    ResourceGroup group;
    // Id 0 has no row in the table, so the group must also finish with an id that names no
    // resource.
    for (std::uint32_t id = 0; id <= 300; ++id) {
        group.Add(*manager, id);
    }
    const RoutineHandle wait = Start(group.LoadAndWait(true));
    Step();
    // One frame starts five of the 300 reads; the others wait for a slot.
    EXPECT_EQ(started.size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return !wait.IsRunning(); }));
    // The last id asked for starts last. The row's path gains the "Assets/[Resources]/" prefix,
    // and the resource is found by its lower-case file name without extension.
    EXPECT_EQ(started.back(), "Assets/[Resources]/ui/Icon300.png");
    EXPECT_TRUE(manager->GetResource("icon300")->Res());
}

TEST_F(Loading, TableResourcesWithoutALoadFunctionFailAndFreeTheirSlots) {
    // Six rows are one more than the five slots. If a failed read kept its slot, the sixth would
    // never be answered.
    manager->InitResourceByConfig("id\tFilePath\r\n1\ta.png\r\n2\tb.png\r\n3\tc.png\r\n4\td.png\r\n"
                                  "5\te.png\r\n6\tf.png\r\n",
                                  "ui");
    for (const std::uint32_t id : {1, 2, 3, 4, 5, 6}) {
        Load(id);
    }
    EXPECT_THAT(Hear(6), testing::Contains(HasSubstr("resource url error")).Times(6));
    EXPECT_TRUE(DownLoadManager::Instance().IsAllCompleted());
    TakeErrors();
}

TEST_F(Loading, TheGateDecidesForBundlesAboveLevelOne) {
    int asked = 0;
    DownLoadManager& queue = DownLoadManager::Instance();
    // The gate refuses everything, and asked counts the refusals that expect a later
    // DudgeVersionCallBack.
    queue.Init(EDownLoadPlatForm::EAndroid, {EDownLoadUrl::EPersistent}, {},
               [&](const std::string&, bool callBack, bool, std::uint32_t) {
                   asked += callBack;
                   return false;
               });
    List(Asset(1, "late", 2) + Asset(2, "late", 2) + Asset(3, "never", 2));
    Load(1);
    Load(2);
    // With this flag the load fails at once instead of waiting for the gate, so it is the one
    // answer heard before the callbacks.
    manager->GetResourceById(3)->skipWaitDownLoad = true;
    Load(3);
    EXPECT_THAT(Hear(1), ElementsAre("3 version error"));
    TakeErrors();
    Store("late_1", {{"late.json", PlainTemplate}}, "data");
    // One callback is given for each time the gate asked. Both waiting loads share the bundle, and
    // the newer is answered first.
    for (int i = 0; i < asked; ++i) {
        queue.DudgeVersionCallBack("prefab/late_1", true);
    }
    EXPECT_THAT(Hear(2), ElementsAre("2", "1"));

    // A read done at once asks the gate too, but only above level one.
    Store("near_1", {{"near.json", PlainTemplate}}, "data");
    Store("far_1", {{"far.json", PlainTemplate}}, "data");
    List(Asset(4, "near") + Asset(5, "far", 2));
    Load(4, false);
    Load(5, false);
    EXPECT_THAT(heard, ElementsAre("4", "5 version error"));
    TakeErrors();
}

TEST_F(Loading, AGroupOperationOutlivesFailuresAndAHaltedOneStaysSilent) {
    Store("box_1", {{"box.json", PlainTemplate}});
    List(Asset(1, "box"));
    const auto halted = std::make_shared<ResLoadOper>(*manager, 1);
    // The null entry must not keep the group from completing. The group also waits for the
    // resource of the halted operation, so halting one must not cost the other its answer.
    const auto group = ResLoadGroupOper::Create({nullptr, manager->GetResourceById(1)});
    halted->OperationCompleteSignal().AddListener([&](const OperPtr&) { heard.push_back("halted"); });
    group->OperationCompleteSignal().AddListener([&](const OperPtr&) { heard.push_back("group"); });
    halted->Execute();
    halted->Halt();
    group->Execute();
    EXPECT_THAT(Hear(1), ElementsAre("group"));
}

TEST_F(Loading, AManifestListsWhatIsMissingOnce) {
    Store("here_1", {}, "data");
    // With this set to 1, the level three asset is not listed as missing, although no file is
    // stored for it.
    Preferences::SetInt("3LevelResDownOver7", 1);
    const std::string depend = R"(<Depend Name="part" Version="3" Level="2" Size="5"/>)";
    // Id 1 and the name "far" both come twice, and the first holder keeps them. The repeats are
    // dropped without an error, while paths that climb out of the folder are refused with one.
    List(Asset(1, "Far", 2, depend) + Asset(1, "twin", 2) + Asset(2, "Here", 2, depend) + Asset(3, "done", 3) +
             Asset(4, "far") + Asset(5, "../../escape", 2) +
             Asset(6, "inside", 2, R"(<Depend Name="../../../etc/part" Version="1" Level="2" Size="5"/>)"),
         true);
    EXPECT_TRUE(manager->Init());
    // A dependency comes before the asset that needs it, and once even though two assets name it.
    // "Here" is absent because its file exists. The size is 10 for "Far" plus 5 for the part, 15
    // in all.
    EXPECT_THAT(NBResourceManager::m_resLevList()[2], ElementsAre("prefab/shared/part_3", "prefab/Far_1"));
    EXPECT_THAT(NBResourceManager::m_resLevList()[3], IsEmpty());
    EXPECT_EQ(NBResourceManager::m_resLevSizeList()[2], 15);
    EXPECT_EQ(manager->GetResourceID("FAR"), 1u);
    EXPECT_TRUE(manager->GetResourceID2("here_1") && manager->GetResourceID2("part_3"));
    EXPECT_FALSE(manager->GetResourceById(5));
    // A dependency that leaves the folder refuses its asset, whose own name stays inside.
    EXPECT_FALSE(manager->GetResourceById(6));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("asset 5"), HasSubstr("asset 6")));
}

TEST_F(Loading, AReleasedManagerForgetsItsNamesAndTakesThoseOfTheNextManifest) {
    List(Asset(3, "Sign") + Asset(4, "menu"), true);
    manager->ReleaseAll(true);
    EXPECT_EQ(manager->GetResourceID("sign"), 0u);
    EXPECT_FALSE(manager->GetResourceID2("sign_1"));
    EXPECT_TRUE(manager->Init());

    // The new manifest gives the old name "menu" a new id and the old id 3 a new name, so anything
    // left over from before the release would show up as a wrong match.
    List(Asset(9, "menu") + Asset(3, "board"), true);
    EXPECT_EQ(manager->GetResourceID("MENU"), 9u);
    EXPECT_EQ(manager->GetResource("board"), manager->GetResourceById(3));
    EXPECT_FALSE(manager->GetResource("sign"));
    // GetResource matches the lower-case name exactly, while GetResourceID and GetResourceID2
    // ignore case.
    EXPECT_FALSE(manager->GetResource("Board"));
    EXPECT_TRUE(manager->GetResourceID2("menu_1") && manager->GetResourceID2("BOARD_1"));
    EXPECT_FALSE(manager->GetResourceID2("sign_1"));
}

TEST_F(Loading, ADamagedManifestKeepsWhatCameBeforeAndSaysWhy) {
    // A version that is not a number stops the read at that element, but the asset before it stays
    // usable.
    List(Asset(1, "box") + R"(<A Id="2" Version="x" Level="1"/>)");
    List("<unclosed");
    EXPECT_TRUE(manager->GetResourceById(1));
    EXPECT_FALSE(manager->Init());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Version"), HasSubstr("prefab")));
}

TEST_F(Loading, ACommentOrTextUnderTheListStopsTheReadWhereItStands) {
    for (const char* intruder : {"<!-- retired: 3 -->", "stray text", "<![CDATA[x]]>"}) {
        // A fresh manager for each intruder keeps one failed read from deciding the Init result of
        // the next.
        const auto reader = std::make_shared<NBResourceManager>();
        const RoutineHandle read = Start(reader->InitConfigByText(
            "<AssetList>" + Asset(1, "box") + intruder + Asset(2, "ball") + "</AssetList>", "prefab", 7, false));
        ASSERT_TRUE(StepUntil([&] { return !read.IsRunning(); }));
        EXPECT_TRUE(reader->GetResourceById(1)) << intruder;
        EXPECT_FALSE(reader->GetResourceById(2)) << intruder;
        EXPECT_FALSE(reader->Init()) << intruder;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no element"))) << intruder;
    }
}

TEST_F(Loading, AManagerHandsItsLoadAssetFlagToWhatItsManifestLists) {
    for (const bool loadAsset : {false, true}) {
        const auto listing = std::make_shared<NBResourceManager>(3, loadAsset);
        EXPECT_EQ(listing->LoadAsset(), loadAsset);
        const RoutineHandle read =
            Start(listing->InitConfigByText("<AssetList>" + Asset(8, "crate") + "</AssetList>", "prefab", 7, false));
        ASSERT_TRUE(StepUntil([&] { return !read.IsRunning(); }));
        const ResourcePtr crate = listing->GetResourceById(8);
        ASSERT_TRUE(crate);
        EXPECT_EQ(crate->LoadAsset(), loadAsset);
    }
    EXPECT_TRUE(NBResourceManager().LoadAsset());
    EXPECT_TRUE(manager->LoadAsset());
}

TEST_F(Loading, TheBundlePrefixLengthIsSetAndNotAddedTo) {
    DownLoadManager& queue = DownLoadManager::Instance();
    // The table's length and the number given with it add up to exactly PrefixLength, so a second
    // call that added instead of setting would be seen.
    const std::string table(BundleFile::PrefixLength - 5, 'k');
    queue.SetEncptyByteKey(table, 5);
    queue.SetEncptyByteKey(table, 5);
    EXPECT_EQ(queue.BundleOffset, BundleFile::PrefixLength);
    // Two characters and -3 would give a length of -1; the call throws and leaves the previous
    // offset in place.
    EXPECT_THROW(queue.SetEncptyByteKey("ab", -3), std::invalid_argument);
    EXPECT_EQ(queue.BundleOffset, BundleFile::PrefixLength);
}

using WebReadLimits = ReplyLimitsOf<Loading>;

TEST_F(WebReadLimits, AWebReadPastItsSizeOrTimeLimitFailsAsAWebErrorAfterItsRetries) {
    using namespace std::chrono_literals;
    DownLoadManager& queue = DownLoadManager::Instance();
    queue.Init(EDownLoadPlatForm::EAndroid, {EDownLoadUrl::ENet}, {}, {});
    const std::string url = replies.Url("/notes");
    const auto read = [&](bool queued) {
        // queued is copied because it is a parameter of the outer lambda and is gone by the time
        // the returned one runs. The rest outlives the reads and is held by reference.
        return [&, queued] {
            const LoadFailed failed = [this](EDownLoadError kind, const std::string& text) {
                heard.push_back(Format("{0} {1}", static_cast<int>(kind), text));
            };
            queue.Download(url, EDownLoadFormat::EWWWTxt, queued, {}, failed, 1, false, 0);
        };
    };
    failures = [this] { return std::exchange(heard, {}); };
    // Download appends the bundle extension to the address, and the errors quote the full form.
    const std::string address = url + ".asset";
    // The limit is 32 * 1024 * 1024 = 33554432 bytes, and the reply is one byte longer. The
    // leading 2 is the error kind.
    const std::string tooLong = "2 An answer of 33554433 bytes is more than the 33554432 allowed: " + address;

    EXPECT_THAT(FailuresPastTheSize(33554432, read(true)), ElementsAre(tooLong));
    // A queued read is tried three times but reports a single failure.
    EXPECT_EQ(replies.asked, 3);
    EXPECT_THAT(FailuresPastTheTime(60s, read(true), 3), ElementsAre("2 Timeout was reached: " + address));
    // At once it is not tried again.
    EXPECT_THAT(FailuresPastTheSize(33554432, read(false)), ElementsAre(tooLong));
    // Three tries for size, three for time and one for the immediate read make seven.
    EXPECT_EQ(replies.asked, 7);
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Big Error res"))));
}

TEST(TypedId, JoinsTheTypeAndSevenDigits) {
    EXPECT_EQ(ResourceMgr::ChangeToRealID(1, 10), 10000010u);
    EXPECT_EQ(ResourceMgr::ChangeToRealID(0, 45), 45u);
    // 430 * 10000000 is 4300000000, more than the 4294967295 that 32 bits hold, so it throws
    // instead of wrapping to another id.
    EXPECT_THROW(ResourceMgr::ChangeToRealID(430, 0), std::invalid_argument);
}

} // namespace
} // namespace Nimbus
