/*
 * Runs the start-up step that reads the resource manifests, from the package or from the writable
 * folder, and then tidies the installed bundles. Each test lays out manifests and files on disk,
 * sets the stored preferences that switch on clean-up or renaming, and boots. It then looks at the
 * managers, the files left and the error text shown. A damaged or misplaced manifest has to be
 * reported, and must not cause files to be deleted.
 */
#include "base/Files.h"
#include "config/GameConfig.h"
#include "config/ServiceInfo.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "resources/setup/ResourceLoadHandler.h"
#include "resources/setup/SetUpPorts.h"
#include "tables/records/SceneTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

using testing::HasSubstr;

// The fixture is itself the receiver of error texts, so a test can read in the shown text what a
// player would have seen.
class ResourceSetUp : public EngineTest, public FinishedUpdate {
protected:
    ResourceSetUp() {
        StartResources();
        ServiceInfo::SetRunModes(true);
        ServiceInfo::FillPaths();
        // Each kind gets an empty but valid manifest, so that a boot can finish; a test then
        // overwrites only the one it is about.
        for (const std::string type : {"uiresources", "prefab", "audio", "animation", "scene"}) {
            Ship(type, "<AssetList/>");
        }
        Ship("zlanguage/" + ServiceInfo::Language(), "<AssetList/>");
        // Replaces the empty prefab manifest written just above. Box at version 2 is the bundle
        // box_2.asset, in lower case, and is the only row of level 2; the row of level 3 has no
        // bundle installed.
        Ship("prefab", R"(<AssetList><A Id="1" Version="2" Name="Box" OldName="Crate" Level="2"/>
                                     <A Id="2" Version="1" Name="far" Level="3"/></AssetList>)");
    }

    void SetErrorText(const std::string& text) override { shown = text; }

    static void Ship(const std::string& type, const std::string& manifest) {
        WriteFile(Folders::Package() + "/resource/" + type + "/wwwResource.xml", manifest);
    }

    static std::string Installed(const std::string& name) { return Folders::Writable() + "/resource/" + name; }

    void Boot() {
        ResourceLoadHandler::LoadResource();
        ASSERT_TRUE(StepUntil(ResourceLoadHandler::IsLoadDone));
    }

    std::string shown;
    // Declared after the text so that it is built after it and destroyed before it: no error can
    // reach a text that does not exist.
    Wiring wiring{*this};
};

TEST_F(ResourceSetUp, PrefersUpdatedManifestsAndMarksCompleteLevels) {
    // The shipped audio manifest is empty, so finding id 9 after the boot proves that this
    // installed one was read in its place.
    WriteFile(Installed("audio/wwwResource.xml"),
              R"(<AssetList><A Id="9" Version="1" Name="a" Level="1"/></AssetList>)");
    WriteFile(Installed("prefab/box_2.asset"), "x");
    WriteFile(Installed("prefab/stale_1.asset"), "x");
    // One short of the 40 that makes the next test's boot clean up, so the stale bundle has to
    // stay.
    Preferences::SetInt("UpdateZipSize", 39);
    Boot();
    EXPECT_TRUE(ResourceMgr::m_AudioMgr()->GetResourceById(9));
    // Level 2 is complete with box_2.asset alone. Level 3 lacks its bundle and so gets no marker.
    EXPECT_TRUE(Preferences::Has(NBResourceManager::LevelMarker(2, GameConfig::instance().ResVer)));
    EXPECT_FALSE(Preferences::Has(NBResourceManager::LevelMarker(3, GameConfig::instance().ResVer)));
    EXPECT_TRUE(FileExists(Installed("prefab/stale_1.asset")));
}

TEST_F(ResourceSetUp, CleansUpOnlyKindsWhoseManifestWasRead) {
    // True marks a file that must stay. Under prefab an outdated bundle goes, even in a subfolder,
    // but not a file that is no bundle. Files stay where no manifest was read for them: a folder
    // of no known kind, another language, the damaged uiresources, or the top folder.
    const std::pair<std::string, bool> files[] = {
        {"prefab/box_2.asset", true},    {"prefab/box_1.asset", false}, {"prefab/shared/old_1.asset", false},
        {"prefab/note.txt", true},       {"other/old_1.asset", true},   {"zlanguage/en/old_1.asset", true},
        {"uiresources/a_1.asset", true}, {"top_1.asset", true}};
    for (const auto& [name, kept] : files) {
        WriteFile(Installed(name), "x");
    }
    Ship("uiresources", "<AssetList");
    Preferences::SetInt("UpdateZipSize", 40);
    Boot();
    for (const auto& [name, kept] : files) {
        EXPECT_EQ(FileExists(Installed(name)), kept) << name;
    }
    // The size is set back to 0 once the clean-up has run, so the next start does not repeat it.
    EXPECT_EQ(Preferences::GetInt("UpdateZipSize"), 0);
    EXPECT_THAT(shown, HasSubstr("uiresources/wwwResource.xml"));
    TakeErrors();
}

TEST_F(ResourceSetUp, CarriesBundlesOverFromTheirOldNames) {
    // The old name is the row's OldName in lower case without a version. The bundle must turn up,
    // content unchanged, under the new name and version: crate.asset becomes box_2.asset.
    WriteFile(Installed("prefab/crate.asset"), "bundle");
    Preferences::SetInt("RenameOldFile", 1);
    Boot();
    EXPECT_EQ(TryReadFile(Installed("prefab/box_2.asset")), "bundle");
    EXPECT_EQ(Preferences::GetInt("RenameOldFile"), 0);
}

TEST_F(ResourceSetUp, AManifestOrKindNamedOutsideTheResourceFolderIsNotRead) {
    const std::string manifest = R"(<AssetList><A Id="9" Version="1" Name="a" Level="1"/></AssetList>)";
    WriteFile(Installed("audio/wwwResource.xml"), manifest);
    WriteFile(Folders::Writable() + "/escaped/wwwResource.xml", manifest);
    // In each pair just one half leaves the folder, the path first and then the kind. Both
    // manifests exist and are valid, so a refusal cannot come from a missing or broken file.
    const std::pair<std::string, std::string> names[] = {{"../escaped/wwwResource.xml", "audio"},
                                                         {"audio/wwwResource.xml", "../audio"}};
    for (const auto& [path, type] : names) {
        // Without this the message of the first pair would satisfy the check for the second.
        shown.clear();
        const RoutineHandle reading =
            Start(ResourceLoadHandler::LoadABResourceXml(path, ResourceMgr::m_AudioMgr(), type, true));
        ASSERT_TRUE(StepUntil([&] { return !reading.IsRunning(); }));
        EXPECT_THAT(shown, HasSubstr("the name leaves the resource folder")) << path << " " << type;
        EXPECT_FALSE(ResourceMgr::m_AudioMgr()->GetResourceById(9)) << path << " " << type;
    }
    TakeErrors();
}

TEST_F(ResourceSetUp, NeverFinishesWithADamagedManifest) {
    Ship("scene", "<AssetList");
    ResourceLoadHandler::LoadResource();
    ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }));
    // Gives the loader frames in which it could still wrongly report that it is done.
    Step(10);
    EXPECT_THAT(shown, HasSubstr("LoadABResourceXml找不到:scene/wwwResource.xml"));
    EXPECT_FALSE(ResourceLoadHandler::IsLoadDone());
    TakeErrors();
}

TEST_F(ResourceSetUp, ThePreloadWaitsAFrameAfterTheFirstRowAndEveryTwentiethThatItLoads) {
    Boot();
    struct Case {
        std::uint8_t lastPreloads;
        int frames;
    };
    // Twenty-one rows of the one box: the rows at 0 and 20 each end a frame, unless the last is not to be preloaded.
    for (const Case& one : {Case{1, 2}, Case{0, 1}}) {
        SCOPED_TRACE(one.frames);
        TestTables tables;
        for (int row = 0; row < 21; ++row) {
            // Only the last row differs between the cases. When row 20 is loaded, the routine
            // waits at rows 0 and 20 and needs two steps; when it is not, only the wait at row 0
            // is left, and one step ends it.
            const std::uint8_t preloads = row == 20 ? one.lastPreloads : std::uint8_t{1};
            tables.Add(CfgPreloadLoadRes{.type = "Res", .id = 1, .isPreload = preloads});
        }
        const RoutineHandle preload = Start(ResourceLoadHandler::PreLoadResource());
        int frames = 0;
        // The bound of 30 turns a preload that never ends into a failed count instead of a hanging
        // test.
        while (preload.IsRunning() && frames < 30) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, one.frames);
        // The box's bundle is not on the device, so each load that started ends in an error.
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("version error")));
    }
}

} // namespace
} // namespace Nimbus
