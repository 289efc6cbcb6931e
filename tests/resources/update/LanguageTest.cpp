/*
 * Exercises the language pack loader through a client that runs against loopback servers. The
 * fixture installs a list naming the pack's bundle and the hash of its string table, and records
 * the loader's signals as text lines. Tests put files on the content network, start a load, step
 * the client's loop until signals or the game scene arrive, and then compare the files on disk.
 * Loads run either as part of the start-up or, after it, through `StartLoadLan`. Since the
 * fixture's loop is single-stepped, nothing sent by the servers is handled between two calls of
 * `RunUntil`.
 */
#include "base/Files.h"
#include "config/ModuleSignals.h"
#include "resources/downloads/MemoryState.h"
#include "resources/update/UpdateMultiLanguageLoad.h"
#include "tests/resources/update/UpdateFixture.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;

class LanguagePack : public UpdateFixture {
protected:
    // Installed and shipped version are equal, so no package has to be unpacked before the
    // language load. The list gives name `lan_en` and version 3, from which the bundle's file name
    // `lan_en_3.asset` follows; its MD5 is that of the string table, not of the bundle.
    LanguagePack() {
        Configure(2100, 2100, 1);
        WriteFile(Installed("resource/zlanguage/en/wwwResource.xml"),
                  "<Assets><Asset Name=\"lan_en\" Version=\"3\" MD5=\"" + Fingerprint(strings) + "\"/></Assets>");
        for (const char* name : {"DownLoadZlanguageSuccess", "DownLoadZlanguageFaile", "DownLoadZlanguageComplete"}) {
            ModuleSignals::instance()
                .GetSignal(UpdateMultiLanguageLoad::LANGUAGE_DOWN_NAME_SIGNAL, name)
                .AddListener({&m_listener, [this, name](const ValueList& values) {
                                  // Joins the signal's name and its values with spaces, so a
                                  // `Success` signal with true and a file name reads
                                  // "DownLoadZlanguageSuccess True cfgstring.txt".
                                  std::string line = name;
                                  for (const Value& value : values) {
                                      line += " " + value.ToString();
                                  }
                                  signals.push_back(line);
                              }});
        }
    }

    // The hash is taken of a file, so the bytes go through a scratch file that each call
    // overwrites. The constructor may call this with `strings`, because default member
    // initialisers have run before its body.
    std::string Fingerprint(const std::string& bytes) const {
        WriteFile(folder / "print", bytes);
        return UpdateMultiLanguageLoad::GetFileHash(folder / "print");
    }

    const std::string bundle = "bundle of the English pack";
    const std::string strings = "1=Hello\n2=World\n";
    std::vector<std::string> signals;

private:
    // Declared last and therefore destroyed first, before the `signals` that the handlers write
    // to.
    Shared m_listener;
};

TEST_F(LanguagePack, InstallsAtStartUpThroughAFailureAndOverAStaleDownload) {
    // The bundle is on the primary address alone: a retry that moved to the alternate one would
    // get a 404. The string table is on both.
    Serving& primaryBundle = network.Add("cdn", "lan_en_3.asset", bundle);
    primaryBundle.cuts = 1;
    network.Add("cdn", "cfgstring.txt", strings);
    Serving& alternateStrings = network.Add("alt", "cfgstring.txt", strings);
    // Shorter than the table, so that a resumed download would splice the two versions.
    WriteFile(Installed("tmp/resource/zlanguage/en/cfgstring.txt"), "1=Hi\n");

    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    TakeErrors();
    EXPECT_EQ(TryReadFile(Installed("resource/zlanguage/en/lan_en_3.asset")), bundle);
    // Resuming the 5 stale bytes would have given "1=Hi\nlo\n2=World\n", which is as long as the
    // real table and differs only in content.
    EXPECT_EQ(TryReadFile(Installed("resource/zlanguage/en/cfgstring.txt")), strings);
    EXPECT_TRUE(UpdateMultiLanguageLoad::IsLan("en"));
    // The failure moved the next file to the alternate address; the failed one was retried where it was.
    EXPECT_EQ(primaryBundle.requests, 4);
    // Two attempts of two requests each: the length and the cut body, then the length and the
    // whole body.
    EXPECT_GT(alternateStrings.requests, 0);
    EXPECT_EQ(LanConfig::instance().CurLanguage(), "en");
}

// Three retries serve the whole load. The bundle is cut twice and arrives at its third transfer,
// which leaves one retry. The table then fails at its first try and at that last retry. Both
// addresses cut it twice, so the result does not depend on which one is asked.
TEST_F(LanguagePack, TheRetriesAreSharedByTheFilesOfALoad) {
    // Two retries go to the bundle; the string table has only the third left.
    network.Add("cdn", "lan_en_3.asset", bundle).cuts = 2;
    network.Add("cdn", "cfgstring.txt", strings).cuts = 2;
    network.Add("alt", "cfgstring.txt", strings).cuts = 2;
    UpdateHandler::StartUpdate();
    // An incomplete pack does not hold up the start: the game scene is still reached, and `IsLan`
    // tells that the language is not there.
    ASSERT_TRUE(RunToGameScene());
    TakeErrors();
    EXPECT_EQ(TryReadFile(Installed("resource/zlanguage/en/lan_en_3.asset")), bundle);
    EXPECT_FALSE(FileExists(Installed("resource/zlanguage/en/cfgstring.txt")));
    EXPECT_FALSE(UpdateMultiLanguageLoad::IsLan("en"));
}

// A complete pack is answered within the call itself, with False for nothing to fetch, which is
// why the first check needs no `RunUntil`. With the table changed, its hash no longer matches the
// list and it alone is fetched.
TEST_F(LanguagePack, InGameOnlyAWrongStringTableIsFetched) {
    WriteFile(Installed("resource/zlanguage/en/lan_en_3.asset"), bundle);
    WriteFile(Installed("resource/zlanguage/en/cfgstring.txt"), strings);
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    UpdateMultiLanguageLoad::StartLoadLan("en", {}, true);
    EXPECT_THAT(signals, ElementsAre("DownLoadZlanguageSuccess False"));

    Serving& served = network.Add("cdn", "cfgstring.txt", strings);
    WriteFile(Installed("resource/zlanguage/en/cfgstring.txt"), "changed");
    signals.clear();
    UpdateMultiLanguageLoad::StartLoadLan("en", {}, true);
    ASSERT_TRUE(RunUntil([this] { return signals.size() >= 2; })) << testing::PrintToString(signals);
    EXPECT_THAT(signals, ElementsAre("DownLoadZlanguageSuccess True cfgstring.txt", "DownLoadZlanguageComplete"));
    // One request for the length and one for the body.
    EXPECT_EQ(served.requests, 2);
    EXPECT_EQ(TryReadFile(Installed("resource/zlanguage/en/cfgstring.txt")), strings);
}

// The start-up runs before the files are on the network, so it cannot install the pack. Each round
// then leaves one of the two files in place and expects a single download, of the other.
TEST_F(LanguagePack, InGameOnlyTheMissingOneOfTheBundleAndTheStringTableIsFetched) {
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    TakeErrors();
    network.Add("cdn", "lan_en_3.asset", bundle);
    network.Add("cdn", "cfgstring.txt", strings);
    const std::pair<std::string, std::string> kept[] = {{"lan_en_3.asset", bundle}, {"cfgstring.txt", strings}};
    for (const auto& [name, bytes] : kept) {
        SCOPED_TRACE(name);
        for (const char* file : {"lan_en_3.asset", "cfgstring.txt"}) {
            // Removing a file that is not there is no error, as in the first round.
            std::filesystem::remove(Installed(std::string("resource/zlanguage/en/") + file));
        }
        WriteFile(Installed("resource/zlanguage/en/" + name), bytes);
        signals.clear();
        UpdateMultiLanguageLoad::StartLoadLan("en", {}, true);
        ASSERT_TRUE(RunUntil([this] { return signals.size() >= 2; })) << testing::PrintToString(signals);
        const std::string other = name == "cfgstring.txt" ? "lan_en_3.asset" : "cfgstring.txt";
        EXPECT_THAT(signals, ElementsAre("DownLoadZlanguageSuccess True " + other, "DownLoadZlanguageComplete"));
    }
}

// The folder goes after the load has begun and before the loop runs again. The removal takes the
// pack's list with it, and the load still has to fetch both files, the bundle first, and finish
// with the `Complete` signal.
TEST_F(LanguagePack, APackFolderRemovedDuringTheDownloadIsMadeAgain) {
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    TakeErrors();
    network.Add("cdn", "lan_en_3.asset", bundle);
    network.Add("cdn", "cfgstring.txt", strings);
    UpdateMultiLanguageLoad::StartLoadLan("en", {}, true);
    std::filesystem::remove_all(Installed("resource/zlanguage/en"));
    ASSERT_TRUE(RunUntil([this] { return signals.size() >= 3; })) << testing::PrintToString(signals);
    EXPECT_THAT(signals, ElementsAre("DownLoadZlanguageSuccess True lan_en_3.asset",
                                     "DownLoadZlanguageSuccess True cfgstring.txt", "DownLoadZlanguageComplete"));
    EXPECT_EQ(TryReadFile(Installed("resource/zlanguage/en/lan_en_3.asset")), bundle);
    EXPECT_EQ(TryReadFile(Installed("resource/zlanguage/en/cfgstring.txt")), strings);
}

TEST_F(LanguagePack, NoRoomForAFileInGameSendsTheFailureAtOnce) {
    /// A device with no free byte.
    struct Full final : MemoryState {
        // A size of zero still fits; a size of one byte or more does not.
        bool JudgeMemoryState(std::int64_t size) override { return size == 0; }
    };
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    TakeErrors();
    network.Add("cdn", "lan_en_3.asset", bundle);
    network.Add("cdn", "cfgstring.txt", strings);
    MemoryState::SetPlatform(std::make_shared<Full>());
    UpdateMultiLanguageLoad::StartLoadLan("en", {}, true);
    // The result is kept and asserted only after the platform is reset. A failed `ASSERT_TRUE`
    // returns from the test at once and would leave the full device in place for the tests that
    // follow.
    const bool told = RunUntil([this] { return !signals.empty(); });
    MemoryState::SetPlatform(nullptr);
    ASSERT_TRUE(told);
    EXPECT_THAT(signals, ElementsAre("DownLoadZlanguageFaile True lan_en_3.asset"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No room for the language file lan_en_3.asset")));
}

// Nothing is on the network, so the first try and the three retries all fail, and one failure
// signal names the bundle.
TEST_F(LanguagePack, FourFailuresInGameSendTheFailureAndALanguageCodeMayNotLeave) {
    UpdateHandler::StartUpdate();
    ASSERT_TRUE(RunToGameScene());
    TakeErrors();
    UpdateMultiLanguageLoad::StartLoadLan("en", {}, true);
    ASSERT_TRUE(RunUntil([this] { return !signals.empty(); }));
    EXPECT_THAT(signals, ElementsAre("DownLoadZlanguageFaile True lan_en_3.asset"));
    // Empties the collected errors, so that the two counted at the end come from the two refused
    // calls.
    TakeErrors();

    // From the folder `resource/zlanguage`, "../outside" leads to this list. It exists and is well
    // formed, so a false answer comes from refusing the code and not from a missing file.
    WriteFile(folder / "data/resource/outside/wwwResource.xml", "<Assets><Asset Name=\"x\" Version=\"1\"/></Assets>");
    EXPECT_FALSE(UpdateMultiLanguageLoad::IsLanXml("../outside"));
    EXPECT_FALSE(UpdateMultiLanguageLoad::IsLan("../outside"));
    EXPECT_EQ(TakeErrors().size(), 2U);
}

} // namespace
} // namespace Nimbus
