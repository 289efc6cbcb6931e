/*
 * Drives the whole update flow against local servers: the version check, the patch downloads, the
 * checksum, the unpacking, the shipped package and the hand-over to the game scene. A test usually
 * configures versions and mode, publishes patches with chosen faults, calls `StartUpdate` and
 * steps the loop until a dialog or the scene appears. It then reads the outcome from the recorded
 * screen, the statistics, the servers' request counts and the installed files. Where a dialog is
 * answered, its action is called with 1, which makes the flow try again. Tests with special
 * replies start a packet server of their own and point `UpdateHost` at it.
 */
#include "base/Files.h"
#include "config/ModuleSignals.h"
#include "config/StatisticsSteps.h"
#include "platform/core/Preferences.h"
#include "resources/downloads/MemoryState.h"
#include "resources/downloads/NBCRC.h"
#include "tests/resources/update/UpdateFixture.h"

#include <filesystem>
#include <mutex>
#include <ranges>

namespace Nimbus {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Version and size are the second and third parts of the last path component when split at
// underscores. A part that is missing or not a number counts as 0.
TEST(PatchNames, GiveVersionAndSizeOrZero) {
    const std::tuple<std::string, int, int> cases[] = {{"http://cdn/a/res_2101_512.zip", 2101, 512},
                                                       {"res_2101.zip", 2101, 0},
                                                       {"res.zip", 0, 0},
                                                       {"res_x_y.zip", 0, 0},
                                                       {"", 0, 0}};
    for (const auto& [path, version, size] : cases) {
        EXPECT_EQ(UpdateHandler::GetVer(path), version) << path;
        EXPECT_EQ(UpdateHandler::getSize(path), size) << path;
    }
}

/// A version reply that lists no patch.
std::string EmptyList() {
    // Starts with action 9, followed by the fields of a version record in the order address,
    // newest version, force flag, message and patch count. The count is 0, so the two remaining
    // addresses and the size come straight after it.
    ByteBuffer empty;
    empty.writeByte(9);
    empty.writeString("");
    empty.writeInt(2100);
    empty.writeByte(0);
    empty.writeString("");
    empty.writeByte(0);
    empty.writeString("");
    empty.writeString("");
    empty.writeInt(0);
    return empty.ToArray();
}

class Update : public UpdateFixture {};

// The installed version decides what is asked of the server, and the patches follow from its list.
// An old `hero_1.asset` is put down so that the first patch has a file to replace; the other files
// of the final set come out of the patches.
TEST_F(Update, TwoPatchesInstallInOrderThroughCutsIgnoredRangesABadCrcAndTheAlternateAddress) {
    Configure(2100, 2100, 1);
    WriteFile(Installed("resource/prefab/hero_1.asset"), ResourceVersion(2100).at("resource/prefab/hero_1.asset"));
    const Packer::Patch first = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
    const Packer::Patch second = Packer::MakePatch(ResourceVersion(2101), ResourceVersion(2102), "res", 2102);
    // The first is cut off, and the alternate address sends it whole instead of the rest.
    Serving& firstPrimary = Publish(first, 2101);
    firstPrimary.cuts = 1;
    network.Add("alt", first.fileName, first.bytes).ranges = false;
    // The second is cut off, its rest fails the check, and the retry from the primary address succeeds.
    Serving& secondPrimary = Publish(second, 2102);
    secondPrimary.cuts = 1;
    network.Add("alt", second.fileName, second.bytes).corrupt = true;

    UpdateHandler::StartUpdate();
    // This also returns when a dialog opens, which is expected here: the second patch has failed
    // at both addresses, while the first is already installed.
    ASSERT_TRUE(RunToGameScene());
    ASSERT_EQ(screen.tips.size(), 1U);
    EXPECT_THAT(screen.tips[0].content, testing::StartsWith("Download failed\n<color=#FF0000>"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Crc")));
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2101);
    // The action belongs to the tip, so it is called before the list is cleared. Clearing is
    // needed too, since `RunToGameScene` would otherwise stop at the old dialog.
    screen.tips.back().action(1);
    screen.tips.clear();
    ASSERT_TRUE(RunToGameScene());

    EXPECT_THAT(screen.tips, IsEmpty());
    EXPECT_EQ(sequel.gameScenes, 1);
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2102);
    EXPECT_EQ(ReadInstalled(folder / "data"), ResourceVersion(2102));
    // One check before the patches and one after them. The retry continues with the list at hand;
    // a new check in between would have asked with 2101.
    EXPECT_THAT(updateServer.Requests(), ElementsAre(2100, 2102));
    EXPECT_FALSE(FileExists(Installed(first.fileName)));
    EXPECT_FALSE(FileExists(Installed(second.fileName)));
    EXPECT_EQ(Preferences::GetInt("UpdateZipSize"), 2);
    EXPECT_EQ(secondPrimary.requests, 4) << "length and cut body, then length and body again";
    // Each patch's unpacking is reported as it starts (26) and once it is done (1), with the version that it was
    // installed over.
    std::vector<std::string> unpacked;
    // The space after the number is part of the prefix: without it, step 1 would also match steps
    // such as 12 or 19.
    std::ranges::copy_if(steps, std::back_inserter(unpacked), [](const std::string& step) {
        return step.starts_with(std::to_string(static_cast<int>(ERegisterProcessSts::UnzipSuccess)) + " ") ||
               step.starts_with(std::to_string(static_cast<int>(ERegisterProcessSts::StartUnzip)) + " ");
    });
    EXPECT_THAT(unpacked, ElementsAre("26 2100", "1 2100", "26 2101", "1 2101"));
    // The first-progress event ("speed flag") needs a frame during the transfer, which a loopback transfer may not
    // give, so it is left out here.
    // 1 for the primary address, 2 for the alternate: the first came whole from the alternate, the second from the
    // primary after the alternate's rest failed its check.
    EXPECT_THAT(sdk.AddressNumbers("UpdatePack", "1"), ElementsAre("2", "1"));
    // In order: the first patch cut at the primary address, the second cut there as well, and the
    // second's remainder failing its checksum at the alternate one.
    EXPECT_THAT(sdk.AddressNumbers("UpdatePack", "0"), ElementsAre("1", "1", "2"));
    const std::string tail = " channel client_version marksign";
    EXPECT_THAT(sdk.events,
                testing::IsSupersetOf({
                    "UpdatePack mac version size" + tail,
                    "UpdatePack mac version size speed refresh_address addr_num outflow status" + tail,
                    "UpdatePack mac version size speed refresh_address addr_num outflow status reason" + tail,
                    "unzip mac version status" + tail,
                }));
}

// The server lists the patch but neither address has it, so both answer 404. The listed checksum
// is never reached. The attempt is announced once, and each of the two addresses reports a
// failure.
TEST_F(Update, APatchMissingFromBothAddressesIsOneAttemptAndItsDialogNamesBoth) {
    Configure(2100, 2100, 1);
    const std::string name = "res_2101_7.zip";
    listed = {{name, 2101, 12345}};
    updateServer.SetPatches(listed);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    ASSERT_EQ(screen.tips.size(), 1U);
    EXPECT_THAT(screen.tips[0].content, testing::StartsWith("Download failed\n<color=#FF0000>"));
    EXPECT_THAT(screen.tips[0].content,
                testing::EndsWith("\n" + network.Url("alt") + name + "\n" + network.Url("alt") + name + "</color>"))
        << "the address that failed last, then the alternate one";
    const std::string tail = " channel client_version marksign";
    EXPECT_EQ(std::ranges::count(sdk.events, "UpdatePack mac version size" + tail), 1)
        << "the retry from the other address is the same attempt";
    EXPECT_EQ(std::ranges::count(sdk.events, "UpdatePack mac version size speed refresh_address addr_num outflow "
                                             "status reason" +
                                                 tail),
              2);
    // `Each` also holds for an empty list, so the next check is needed to show that a version line
    // was displayed at all.
    EXPECT_THAT(screen.versions, testing::Each(testing::Eq("Installed 2100, newest 2101")));
    EXPECT_THAT(screen.versions, testing::Not(IsEmpty()));
    TakeErrors();
}

TEST_F(Update, WhileAPatchDownloadsTheVersionLineIsTheInstalledAndTheNewestVersion) {
    Configure(2100, 2100, 1);
    Publish(Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101), 2101);
    UpdateHandler::StartUpdate();
    // No patch is held back here, so the run ends in the game scene with the patch installed.
    ASSERT_TRUE(RunToGameScene());
    ASSERT_THAT(screen.versions, testing::Contains("Installed 2100, newest 2101").Times(testing::Ge(2)))
        << "before and after the transfer";
    for (const std::string& version : screen.versions) {
        EXPECT_THAT(version, testing::StartsWith("Installed ")) << "the confirm label is no version line";
    }
}

TEST_F(Update, TheBarIsFullWhenAPatchIsDownloaded) {
    Configure(2100, 2100, 1);
    // The last byte comes after a second, when the transfer's percentage is refreshed: only its final report has 100.
    Serving& serving = Publish(Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101), 2101);
    serving.heldBytes = 1;
    serving.pause = std::chrono::milliseconds(1200);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    // Finds the first entry made under "Downloaded". The screen notes the bar's value together
    // with each new text, so this is the percentage at the moment the text appeared.
    const auto done = std::ranges::find(screen.shown, std::string("Downloaded"), &std::pair<std::string, float>::first);
    ASSERT_NE(done, screen.shown.end());
    EXPECT_FLOAT_EQ(done->second, 100);
}

TEST_F(Update, ARunningDownloadShowsItsShareOfThePatchSizeInItsName) {
    Configure(2100, 2100, 1);
    Packer::Patch patch = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
    // The size in the name is made up and differs from the real one, so the figures on the screen
    // show which of the two is used.
    patch.fileName = "res_2101_1234.zip";
    // A second on, one byte brings the refreshed percentage to 99; the last byte comes a second later.
    Serving& serving = Publish(patch, 2101);
    serving.heldBytes = 2;
    serving.pause = std::chrono::milliseconds(1100);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    // 99 × 1234 / 100 = 1221.66 KiB of 1234 KiB.
    EXPECT_THAT(screen.descriptions, Contains("At 99%: 1.19 of 1.21 MB"));
}

TEST_F(Update, AFreshInstallReadsAsTheShippedVersionAndEachCheckStartsOnAnEmptyBar) {
    // Version 0 means that nothing is installed; the shipped 2100 then takes its place, both on
    // the labels and as the base for the patch.
    Configure(2100, 0, 1);
    Publish(Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101), 2101);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    ASSERT_EQ(GameConfig::instance().RealResVer(), 2101);
    EXPECT_THAT(screen.labels, testing::Contains(std::pair(2100, 2101)));
    EXPECT_THAT(screen.labels, testing::Contains(std::pair(2101, 2101)));
    for (const auto& [installed, newest] : screen.labels) {
        EXPECT_GE(installed, 2100) << "nothing installed reads as the shipped version, not as 0";
    }
    EXPECT_THAT(screen.versions, testing::Contains("Installed 2100, newest 2101"));
    EXPECT_THAT(screen.versions, testing::Not(testing::Contains(HasSubstr("Installed 0"))));
    // The second check follows the installed patch; its text must not stand over that patch's full bar.
    ASSERT_EQ(std::ranges::count(screen.descriptions, "Checking"), 3) << "the screen's first text, then two checks";
    // A text that was set before the bar was emptied would be noted here with the old percentage,
    // such as the full bar of the patch just installed.
    for (const auto& [description, percent] : screen.shown) {
        if (description == "Checking") {
            EXPECT_FLOAT_EQ(percent, 0);
        }
    }
    const auto lastCheck = std::ranges::find(std::views::reverse(screen.descriptions), "Checking");
    // Turns the reverse position into a forward index. With 10 texts and the last "Checking" at
    // index 7, the distance to the end is 8, less 1 is 7. The screen adds to both lists in the
    // same call, so the index fits the labels too.
    const auto index = std::distance(lastCheck, screen.descriptions.rend()) - 1;
    EXPECT_EQ(screen.labelsUnderDescriptions.at(index), std::pair(2101, 2101)) << "the patch is installed by then";
}

TEST_F(Update, TheLoadProgressFromScriptsIsHeldToAPercentage) {
    Configure(2100, 0, 0, "res.zip");
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    // Values out of range go to the nearer limit. NaN compares false with both limits, so it would
    // slip through a plain comparison; it has to count as 0.
    const std::pair<float, const char*> cases[] = {
        {NAN, "Loading 0%"}, {1e30F, "Loading 100%"}, {-4.5F, "Loading 0%"}, {-INFINITY, "Loading 0%"}};
    for (const auto& [rate, text] : cases) {
        UpdateHandler::SetLoadResProgress(rate);
        EXPECT_EQ(screen.descriptions.back(), text) << rate;
        EXPECT_FLOAT_EQ(screen.progress, std::string_view(text) == "Loading 100%" ? 100 : 0) << rate;
    }
}

TEST_F(Update, OnlyAnUnsatisfiableRangeDeletesThePartialFile) {
    Configure(2100, 2100, 1);
    const Packer::Patch patch = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
    // The name holds the digits, which once were enough to delete the file.
    const std::string missing = "res_2101_416.zip";
    // The first round answers the range with 416 and the partial file must go. The second asks for
    // a file that is on no address, gets 404 and must keep it, even though its name contains 416.
    for (const bool refused : {true, false}) {
        const std::string name = refused ? patch.fileName : missing;
        listed = {{name, 2101, patch.crc}};
        updateServer.SetPatches(listed);
        if (refused) {
            network.Add("cdn", name, patch.bytes).refusesRanges = true;
        }
        // Ten bytes on disk make the download ask for the rest by range; without them there would
        // be nothing to refuse or to delete.
        WriteFile(Installed(name), patch.bytes.substr(0, 10));
        screen.tips.clear();
        UpdateHandler::StartUpdate();
        ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
        EXPECT_EQ(FileExists(Installed(name)), !refused) << name;
    }
    TakeErrors();
}

// Two leftovers lie beside the partial file: a patch that is no longer listed, which is deleted,
// and a text file that is not a patch, which stays.
TEST_F(Update, AFailedDownloadIsLoggedByAddressAndOnlyThePatchResumedKeepsItsPartialFile) {
    Configure(2100, 2100, 1);
    const Packer::Patch patch = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
    // Listed, but on neither address.
    listed = {{patch.fileName, 2101, patch.crc}};
    updateServer.SetPatches(listed);
    WriteFile(Installed("res_2097_77.zip"), "left by an older list");
    WriteFile(Installed("notes_2097.txt"), "not a patch");
    WriteFile(Installed(patch.fileName), patch.bytes.substr(0, 1000));
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors,
                testing::Contains(testing::AllOf(HasSubstr(network.Url("cdn") + patch.fileName), HasSubstr("404"))));
    EXPECT_THAT(errors,
                testing::Contains(testing::AllOf(HasSubstr(network.Url("alt") + patch.fileName), HasSubstr("404"))));
    EXPECT_FALSE(FileExists(Installed("res_2097_77.zip")));
    EXPECT_TRUE(FileExists(Installed("notes_2097.txt")));
    // Still the size it had: the bodies of the two 404 answers were not appended to it.
    EXPECT_EQ(ReadFile(Installed(patch.fileName)).size(), 1000U);

    // The partial file of the patch itself is resumed.
    Serving& serving = network.Add("cdn", patch.fileName, patch.bytes);
    // The file is now on the primary address, and the retry begins there again.
    screen.tips.back().action(1);
    screen.tips.clear();
    ASSERT_TRUE(RunToGameScene());
    EXPECT_THAT(screen.tips, IsEmpty());
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2101);
    EXPECT_EQ(serving.requests, 2) << "its length, then the rest";
    TakeErrors();
}

/// The update offers one patch, of the kind that its file name's ending gives.
class PatchKinds : public Update {
protected:
    void Offer(const std::string& ending) {
        Configure(2100, 2100, 1);
        Packer::Patch patch = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
        patch.fileName = "res_2101_1." + ending;
        Publish(patch, 2101);
        UpdateHandler::StartUpdate();
        // Ends at an install request or a dialog. A patch that unpacks without trouble causes
        // neither, so this helper does not suit an archive.
        ASSERT_TRUE(RunUntil([this] { return !sdk.apks.empty() || !screen.tips.empty(); }));
    }
};

TEST_F(PatchKinds, AnApkGoesToThePlatformToInstall) {
    Offer("apk");
    EXPECT_THAT(sdk.apks, ElementsAre(testing::EndsWith("res_2101_1.apk")));
    EXPECT_THAT(screen.tips, IsEmpty());
    // Handing the file to the platform installs no resources, so the version stays as it was.
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2100);
}

// The file is offered and listed like any other, but its ending is neither that of an archive nor
// of an application. The update stops there and the version is kept.
TEST_F(PatchKinds, AnotherKindEndsTheUpdateWithTheFailureDialog) {
    Offer("bin");
    EXPECT_THAT(sdk.apks, IsEmpty());
    ASSERT_EQ(screen.tips.size(), 1U);
    EXPECT_EQ(screen.tips[0].content, "Download failed");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("A patch of an unknown kind")));
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2100);
}

// Sets the patch up by itself instead of through `Offer`, whose wait would not end when the
// unpacking succeeds.
TEST_F(PatchKinds, AnEndingInCapitalsIsStillAnArchiveToUnpack) {
    Configure(2100, 2100, 1);
    Packer::Patch patch = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
    patch.fileName = "res_2101_1.ZIP";
    Publish(patch, 2101);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    EXPECT_THAT(screen.tips, IsEmpty());
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2101);
    EXPECT_EQ(ReadFile(Installed("resource/prefab/wwwResource.xml")), "<Assets version=\"2101\"/>");
}

TEST_F(Update, APatchThatIsNoArchiveIsDeletedAndEndsTheUpdateWithTheUnpackDialog) {
    Configure(2100, 2100, 1);
    Packer::Patch patch;
    patch.fileName = "res_2101_1.zip";
    patch.bytes = "these 37 bytes are no archive at all.";
    // The checksum is correct for these bytes, so the download is accepted and the failure comes
    // from the unpacking.
    patch.crc = NBCRC::CRC32(patch.bytes);
    Publish(patch, 2101);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    EXPECT_EQ(screen.tips[0].content, "Unpacking failed");
    EXPECT_EQ(screen.descriptions.back(), "Cannot unpack: res_2101_1.zip解压包格式不对");
    EXPECT_FALSE(FileExists(Installed("res_2101_1.zip"))) << "the archive is deleted when its unpack ends";
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2100);
    TakeErrors();
}

TEST_F(Update, APatchWithNoRoomOnTheDeviceIsReportedAsAFailedPackAndAsksForRoom) {
    /// A device with no free byte.
    struct Full final : MemoryState {
        // Any size above zero is refused, so the patch cannot be stored however small it is.
        bool JudgeMemoryState(std::int64_t size) override { return size == 0; }
    };
    Configure(2100, 2100, 1);
    Publish(Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101), 2101);
    MemoryState::SetPlatform(std::make_shared<Full>());
    UpdateHandler::StartUpdate();
    const bool asked = RunUntil([this] { return !screen.tips.empty(); });
    // Reset before the assertion, because a failing one leaves the test at once and the next test
    // would inherit the full device.
    MemoryState::SetPlatform(nullptr);
    ASSERT_TRUE(asked);
    EXPECT_THAT(screen.tips[0].content, testing::StartsWith("Needs "));
    EXPECT_THAT(sdk.AddressNumbers("UpdatePack", "0"), ElementsAre("1")) << "one failed pack, from the primary address";
    EXPECT_THAT(steps, Contains(std::to_string(static_cast<int>(ERegisterProcessSts::UpdateFail)) + " 2100"));
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2100);
    TakeErrors();
}

// The installed version decides what is kept when the shipped package is unpacked. Below 2100 the
// other files are removed. From 2100 to 2119 they are kept and marked for renaming, and from 2120
// they are kept without the mark. The cases sit on both sides of each limit.
TEST_F(Update, ThePackageArchiveCleansUpByTheInstalledVersion) {
    const Packer::Patch archive = Packer::MakePatch({}, ResourceVersion(2101), "package", 2150);
    WriteFile(folder / "package/res.zip", archive.bytes);
    struct Case {
        int installed;
        bool keepsOtherFiles;
        bool renames;
    };
    for (const Case& check :
         {Case{2099, false, false}, Case{2100, true, true}, Case{2119, true, true}, Case{2120, true, false}}) {
        // The rounds share one data folder and one set of preferences. A rename mark left by the
        // round for 2100 or 2119 would make the one for 2120 fail.
        Preferences::RemoveAll();
        fs::remove_all(folder / "data/resource");
        // Three kinds of leftovers: a file outside the package, which is kept or not by version,
        // and an old list and a folder named like the archive, which are removed in all four
        // rounds.
        WriteFile(Installed("resource/other/keep.txt"), "mine");
        WriteFile(Installed("resource/uiresources/wwwResource.xml"), "old");
        WriteFile(Installed("resource/res.zip/inside.txt"), "old");
        Configure(2150, check.installed, 2, "res.zip");
        // The count of scenes runs on across the rounds, so each waits for it to rise and not for
        // a fixed number.
        const int scenes = sequel.gameScenes;
        UpdateHandler::StartUpdate();
        ASSERT_TRUE(RunUntil([&] { return sequel.gameScenes > scenes; })) << check.installed;

        EXPECT_EQ(FileExists(Installed("resource/other/keep.txt")), check.keepsOtherFiles) << check.installed;
        EXPECT_FALSE(FileExists(Installed("resource/uiresources/wwwResource.xml"))) << check.installed;
        EXPECT_FALSE(fs::exists(Installed("resource/res.zip"))) << check.installed;
        EXPECT_EQ(Preferences::Has("RenameOldFile"), check.renames) << check.installed;
        EXPECT_EQ(TryReadFile(Installed("resource/scene/town_1.asset")),
                  ResourceVersion(2101).at("resource/scene/town_1.asset"));
        // The shipped version is recorded, not the 2101 whose files the archive was made from, and
        // the copy of the archive is gone afterwards.
        EXPECT_EQ(GameConfig::instance().RealResVer(), 2150);
        EXPECT_FALSE(FileExists(Installed("res.zip")));
    }
    EXPECT_EQ(sequel.levelPackages, 4);
    // Mode 2 goes on to the game without asking the update server.
    EXPECT_THAT(updateServer.Requests(), IsEmpty());
}

// Two ways to fail before anything is unpacked: the package has no archive, or the device has no
// room for it. In both the installed version stays, no server is asked and the game scene is not
// loaded.
TEST_F(Update, AFailedPackageCopyShowsItsDialogAndKeepsTheVersion) {
    struct Full final : MemoryState {
        bool JudgeMemoryState(std::int64_t size) override {
            // The dialog's figures come from these two members: 1536 bytes are 1.50KB and 3 × 1024
            // × 1024 bytes are 3.00MB.
            needSize = 1536;
            freeSize = 3 * 1024 * 1024;
            return size == 0;
        }
    };
    const std::string shipped = folder / "package/res.zip";
    struct Case {
        bool archiveShipped;
        bool fits;
        std::string dialog;
    };
    // The order matters. The second case writes the archive into the package folder, where the
    // first would find it.
    for (const Case& check : {Case{false, true, "Unpacking failed"}, Case{true, false, "Needs 1.50KB, has 3.00MB"}}) {
        if (check.archiveShipped) {
            WriteFile(shipped, Packer::MakePatch({}, ResourceVersion(2101), "package", 2150).bytes);
        }
        MemoryState::SetPlatform(check.fits ? nullptr : std::make_shared<Full>());
        Configure(2150, 2100, 1, "res.zip");
        // Dialogs and steps of the round before would satisfy the checks at once.
        screen.tips.clear();
        steps.clear();
        UpdateHandler::StartUpdate();
        ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); })) << check.dialog;

        // Step 35, the package's failed unpacking, reported with reason 0.
        EXPECT_THAT(steps, Contains("35 0"));
        EXPECT_EQ(screen.descriptions.back(), "Copying failed");
        EXPECT_EQ(screen.tips.back().content, check.dialog);
        EXPECT_EQ(screen.tips.back().cancelText, "");
        EXPECT_FALSE(FileExists(Installed("res.zip")));
        EXPECT_EQ(GameConfig::instance().RealResVer(), 2100);
    }
    MemoryState::SetPlatform(nullptr);
    EXPECT_THAT(updateServer.Requests(), IsEmpty());
    EXPECT_EQ(sequel.gameScenes, 0);
    TakeErrors();
}

// The archive can be copied but not unpacked, and 2110 lies in the range whose files get the
// rename mark. The mark must survive this failure, since the old files are still there.
TEST_F(Update, TheMarkForOldNamesIsSavedBeforeThePackageUnpacks) {
    WriteFile(folder / "package/res.zip", "no archive");
    Configure(2150, 2110, 2, "res.zip");
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    EXPECT_EQ(screen.tips.back().content, "Unpacking failed");
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2110);
    // The next start reads it, and gives the old files their new names.
    const std::string saved = TryReadFile(folder / "data/preferences.json").value_or("");
    // Looks into the file on disk and not into `Preferences`, which could hold the mark in memory
    // without having saved it.
    EXPECT_NE(saved.find("RenameOldFile"), std::string::npos) << saved;
    TakeErrors();
}

TEST_F(Update, EachAskingOfTheUpdateServerRaisesItsStartStep) {
    std::vector<std::string> started;
    const Shared listener;
    // The handler writes to `started`, which is declared before `listener` and so is destroyed
    // after it.
    ModuleSignals::instance()
        .GetSignal("StatisticsSignal", "StartProcess")
        .AddListener({&listener, [&](const ValueList& values) {
                          started.push_back(values.at(0).ToString() + " " + values.at(1).ToString());
                      }});
    Configure(2100, 2100, 0);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    // The step is 20 and its second value prints as nothing, which leaves the space at the end of
    // the line.
    EXPECT_THAT(started, testing::Not(Contains("20 "))) << "mode 0 asks no server";
    Configure(2100, 2100, 1);
    UpdateHandler::StartUpdate();
    // The scene count still includes the run in mode 0, so the second run is over at 2, and the
    // step must have been raised once in both runs together.
    ASSERT_TRUE(RunUntil([this] { return sequel.gameScenes == 2; }));
    EXPECT_EQ(std::ranges::count(started, "20 "), 1);
}

TEST_F(Update, ModeZeroAndAnInstalledPackageGoStraightOn) {
    // Nothing is installed and an archive is named, yet mode 0 neither unpacks it nor asks a
    // server.
    Configure(2100, 0, 0, "res.zip");
    UpdateHandler::SetLoadResProgress(20);
    // Before an update has started there is no screen to write on, so the progress call leaves no
    // text.
    EXPECT_THAT(screen.descriptions, IsEmpty());
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    EXPECT_EQ(screen.shown.back(), (std::pair<std::string, float>("Starting", 100))) << "as the game scene loads";
    EXPECT_EQ(sequel.levelPackages, 0);
    UpdateHandler::SetLoadResProgress(37.9f);
    EXPECT_FLOAT_EQ(screen.progress, 37.9f);
    // The bar keeps the fraction, while the text cuts it off: 37.9 reads as 37.
    EXPECT_EQ(screen.descriptions.back(), "Loading 37%");

    // Now the installed version equals the shipped one, so the package is left alone and the check
    // asks with 2100. This run is also the one that starts the level packages.
    Configure(2100, 2100, 1, "res.zip");
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return sequel.gameScenes == 2; }));
    EXPECT_THAT(updateServer.Requests(), ElementsAre(2100));
    EXPECT_EQ(sequel.levelPackages, 1);
}

TEST_F(Update, WithoutTheScreenTemplateTheUpdateRunsOnUnseen) {
    Configure(2100, 2100, 1);
    Publish(Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101), 2101);
    // Makes the screen's `Create` report failure. One error is logged and no text arrives, but the
    // patch is installed as usual.
    screen.exists = false;
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UpdateHandler is null")));
    EXPECT_THAT(screen.descriptions, IsEmpty());
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2101);
}

// Covers a version equal to the installed one, a lower one, a negative one, a name without any,
// and a fresh client offered the version it was shipped with. The version comes from the file
// name, so the 9999 in the list changes nothing. Refusal comes before the download, and so the
// content server sees no request.
TEST_F(Update, APatchThatDoesNotRaiseTheVersionIsRefusedUnfetchedAndEndsTheUpdate) {
    // Before any install the shipped version is the one to raise.
    const std::tuple<int, std::string> cases[] = {{2107, "res_2107_1.zip"},
                                                  {2107, "res_2106_1.zip"},
                                                  {2107, "res_-3_1.zip"},
                                                  {2107, "res.zip"},
                                                  {0, "res_2100_1.zip"}};
    for (const auto& [installed, name] : cases) {
        Configure(2100, installed, 1);
        Packer::Patch patch = Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101);
        patch.fileName = name;
        // `Publish` appends to the list, and the patch of the previous round would otherwise be
        // offered first.
        listed.clear();
        // The list claims a rise that the name does not bring.
        const Serving& serving = Publish(patch, 9999);
        screen.tips.clear();
        const std::size_t asked = updateServer.Requests().size();
        UpdateHandler::StartUpdate();
        ASSERT_TRUE(RunToGameScene()) << name;
        ASSERT_FALSE(screen.tips.empty()) << name;
        EXPECT_EQ(screen.tips.back().content, "Download failed") << name;
        EXPECT_EQ(screen.tips.back().cancelText, "") << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("patch " + name))) << name;
        EXPECT_EQ(GameConfig::instance().RealResVer(), installed) << name;
        EXPECT_EQ(serving.requests, 0) << name;
        EXPECT_EQ(sequel.gameScenes, 0) << name;
        // If such a patch were accepted, the version would not rise and the next check would be
        // offered the same one again.
        EXPECT_EQ(updateServer.Requests().size(), asked + 1) << "asked once, not again and again: " << name;
    }
}

TEST_F(Update, NamesThatLeaveTheFolderTouchNothingOutsideIt) {
    Configure(2100, 2100, 1);
    // An archive whose entry climbs out.
    Packer::FileSet hostile = ResourceVersion(2101);
    // Seen from the data folder this leads one level above it, to `escaped.txt` in the test's own
    // folder, which is where the check below looks.
    hostile["resource/../../escaped.txt"] = "out";
    const Packer::Patch patch = Packer::MakePatch({}, hostile, "res", 2101);
    Publish(patch, 2101);
    // The server's folders in a name are no escape: the file is saved under the last part.
    listed.back().name = "android/" + patch.fileName;
    updateServer.SetPatches(listed);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    // The rest of the archive is installed all the same; the entry that climbs out does not stop
    // the update.
    EXPECT_EQ(GameConfig::instance().RealResVer(), 2101);
    EXPECT_FALSE(FileExists(folder / "escaped.txt"));
    EXPECT_FALSE(FileExists(Installed(patch.fileName)));
    TakeErrors();

    // Patch names from the server that would be saved elsewhere, or as no file.
    network.Add("escaped", "escaped_2102_1.zip", patch.bytes);
    // The version 2102 is above the installed 2101, so the refusal cannot come from the version
    // rule. The first name climbs out of the folder, and the second ends in a slash and leaves no
    // file name.
    for (const std::string name : {"../../escaped_2102_1.zip", "escaped_2102_1.zip/"}) {
        listed = {{name, 2102, 0}};
        updateServer.SetPatches(listed);
        screen.tips.clear();
        UpdateHandler::StartUpdate();
        ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); })) << name;
        EXPECT_EQ(screen.tips.back().content, "Download failed") << name;
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("leaves its folder"))) << name;
        EXPECT_FALSE(FileExists(folder / "escaped_2102_1.zip"));
        EXPECT_EQ(GameConfig::instance().RealResVer(), 2101);
    }
}

TEST_F(Update, ADeadEndOfTheVersionCheckShowsTheConnectionDialog) {
    Configure(2100, 2100, 1);
    // Without a port the check fails before any connection is tried, and the dialog must appear
    // all the same.
    PlatformConfig::instance().UpdateHost = "127.0.0.1";
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no port")));
    EXPECT_EQ(screen.tips.back().content, "No connection");

    // A server that never answers.
    Sandbox::PacketServer silent("silent");
    silent.Start();
    PlatformConfig::instance().UpdateHost = "127.0.0.1:" + std::to_string(silent.Port());
    screen.tips.clear();
    UpdateHandler::StartUpdate();
    // One step takes up half of the time allowed for a reply, and the loop then advances a second
    // per frame, so the limit passes without that much real waiting.
    Step(1, UpdateHandler::ReplySeconds / 2);
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }, 1));

    // Its retry reaches the real server again, and the flow goes on.
    PlatformConfig::instance().UpdateHost = "127.0.0.1:" + std::to_string(updatePort.Port());
    // The host was changed before this call: the retry reads it anew and does not go back to the
    // silent server.
    screen.tips.back().action(1);
    screen.tips.clear();
    ASSERT_TRUE(RunToGameScene());
    EXPECT_EQ(sequel.gameScenes, 1);
    TakeErrors();
}

// Reads the request field by field and joins the fields with commas. With nothing installed the
// third field is the shipped 2100; the fourth is the `CodeVer` set below.
TEST_F(Update, TheCheckAsksWithTheShippedVersionBeforeAnyIsInstalled) {
    std::mutex lock;
    std::string asked;
    Sandbox::PacketServer recording("recording");
    recording.On(1504, [&](Sandbox::Connection& client, NetPacket& packet) {
        ByteBuffer& request = packet.Bytes();
        std::string fields = std::to_string(request.readByte());
        fields += "," + request.readString();
        fields += "," + std::to_string(request.readInt());
        fields += "," + std::to_string(request.readInt());
        for (int i = 0; i < 3; ++i) {
            fields += "," + request.readString();
        }
        fields += "," + std::to_string(request.readInt());
        {
            // The handler runs on a thread of the server while the test reads the text on its own,
            // so both take the lock.
            const std::lock_guard guard(lock);
            asked = fields;
        }
        // An empty list lets the client finish its check and go on to the game scene.
        client.Send(1504, EmptyList());
    });
    recording.Start();
    Configure(2100, 0, 1);
    // Set after `Configure` and before the start, because the request is built from the
    // configuration during the update.
    GameConfig::instance().CodeVer = 57;
    PlatformConfig::instance().UpdateHost = "127.0.0.1:" + std::to_string(recording.Port());
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    const std::lock_guard guard(lock);
    EXPECT_EQ(asked, "9,,2100,57,error,14 3::12:1324,12,0");
}

// One request gets four replies in a row. The first lists a patch without checksums under action
// 6, the second is a notice and the third sets a mode. None of them may end the check; the empty
// list under action 9, sent last, does.
TEST_F(Update, OnlyAListWithCrcsAnswersTheCheckAndAModeIsKept) {
    Sandbox::PacketServer talkative("talkative");
    talkative.On(1504, [](Sandbox::Connection& client, NetPacket&) {
        ByteBuffer record;
        record.writeString("http://cdn/");
        record.writeInt(2101);
        record.writeByte(0);
        record.writeString("");
        record.writeByte(1);
        record.writeString("res_2101_1.zip");
        record.writeString("");
        record.writeString("");
        record.writeInt(1);
        ByteBuffer notice;
        notice.writeByte(7);
        notice.writeString("maintenance");
        notice.writeByte(1);
        ByteBuffer mode;
        mode.writeByte(8);
        mode.writeByte(3);
        for (const std::string& reply : {"\x06" + record.ToArray(), notice.ToArray(), mode.ToArray(), EmptyList()}) {
            client.Send(1504, reply);
        }
    });
    talkative.Start();
    Configure(2100, 2100, 1);
    PlatformConfig::instance().UpdateHost = "127.0.0.1:" + std::to_string(talkative.Port());
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    // Had the first reply been taken, its patch would have been looked for and its failure shown
    // in a dialog.
    EXPECT_THAT(screen.tips, IsEmpty());
    // The mode from the third reply is stored although that reply does not answer the check.
    EXPECT_EQ(GameConfig::instance().GameCheckMode(), 3);
    ASSERT_TRUE(UpdateHandler::UpdateInfo());
    EXPECT_THAT(UpdateHandler::UpdateInfo()->szResPatch(), IsEmpty());
}

// The number of patches travels in one byte, so 255 of the 256 fit. The last one sent is number
// 255, version 2100 + 255 = 2355.
TEST_F(Update, AReplyListsAtMostAByteOfPatches) {
    constexpr int Listed = 256;
    Configure(2100, 2100, 1);
    for (int i = 1; i <= Listed; ++i) {
        listed.push_back({Format("res_{0}_1.zip", 2100 + i), 2100 + i, 1});
    }
    updateServer.SetPatches(listed);
    UpdateHandler::StartUpdate();
    // None of the listed files is on the content network, so the first download fails and its
    // dialog ends the wait. The reply has been stored by then.
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    const UpdateInfoPtr info = UpdateHandler::UpdateInfo();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->szResPatch().size(), 255U);
    EXPECT_EQ(info->szResPatch().back(), "res_2355_1.zip");
    // The newest version is 2356, taken from the full list, although the patch that leads to it
    // was not sent.
    EXPECT_EQ(info->nClienResVer(), 2100 + Listed);
    // Each name gives a size of 1, and the 255 patches in the reply add up to 255.
    EXPECT_EQ(info->size(), 255);
    TakeErrors();
}

// The reply has the right action but stops after the version, with the remaining fields absent.
// Decoding fails, and the client must show the connection dialog instead of waiting on or going
// ahead to the game.
TEST_F(Update, AReplyThatBreaksOffShowsTheConnectionDialog) {
    Sandbox::PacketServer broken("broken");
    broken.On(1504, [](Sandbox::Connection& client, NetPacket&) {
        ByteBuffer body;
        body.writeByte(9);
        body.writeString("http://cdn/");
        body.writeInt(2101);
        client.Send(1504, body.ToArray());
    });
    broken.Start();
    Configure(2100, 2100, 1);
    PlatformConfig::instance().UpdateHost = "127.0.0.1:" + std::to_string(broken.Port());
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return !screen.tips.empty(); }));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("cut off")));
    EXPECT_EQ(sequel.gameScenes, 0);
}

} // namespace
} // namespace Nimbus
