/*
 * Kills a real client process during its update, or lets its disk run full, and checks that the
 * next start still reaches the newest version. The test program starts itself again with a filter
 * that picks the child test, and passes the settings through an environment variable. The child
 * runs the start-up and the update against the fixture's local server and ends with an exit code
 * that tells how it went. The parent then compares the installed files and the saved version with
 * what each release should contain.
 */
#include "base/Files.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "resources/downloads/DownLoadHelper.h"
#include "tests/resources/update/UpdateFixture.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace Nimbus {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr int Finished = 0;
constexpr int Dialog = 3;
constexpr int TimedOut = 4;
// Lies outside the 0 to 255 of an exit status, so it cannot be mistaken for a client that ended by
// itself.
constexpr int Killed = -1;
constexpr char ChildVariable[] = "NIMBUS_UPDATE_CHILD";
constexpr int ShippedVersion = 2100;
constexpr char PackageArchive[] = "res.zip";

/// The screen and what follows of a client that runs in a process of its own: it ends that process.
struct ChildEnds : UpdateScreen, UpdateSequel {
    bool Create() override { return true; }
    void ShowTip(const std::string& content, const std::string&, const std::string&, TipAction) override {
        std::fprintf(stderr, "dialog: %s\n", content.c_str());
        // _Exit does not flush the C streams, so without this the dialog's text could be missing
        // from the log that the parent reads.
        std::fflush(nullptr);
        std::_Exit(Dialog);
    }
    void LoadGameScene() override {
        std::fflush(nullptr);
        std::_Exit(Finished);
    }
};

/// The client's start-up as far as the update, in this process. Its settings come from the environment.
void RunChild(const std::string& settings) {
    // The fields are split at white space, so neither folder's path may contain any.
    std::istringstream fields(settings);
    std::string package;
    std::string data;
    int port = 0;
    std::uint64_t fileLimit = 0;
    fields >> package >> data >> port >> fileLimit;
    if (fileLimit > 0) {
        // A disk that is full once a file grows past this.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for each single file, not for their sum. With the signal ignored, a
        // write past it fails with "File too large" instead of ending the process.
        const rlimit limit{fileLimit, fileLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    Folders::SetPackage(package);
    Folders::SetWritable(data);
    Folders::SetCache(data + "/cache");
    Engine engine;
    PostedActions posted;
    StartNetwork(data, posted);
    ServiceInfo::RunModeConfig = true;
    // One frame of the client. The engine is told that 33 milliseconds passed while the loop
    // sleeps for just one, so game time runs much faster than the clock and the runs stay short.
    const auto step = [&] {
        posted.RunDue();
        NetworkHelper::Tick();
        engine.Step(0.033f);
        std::this_thread::sleep_for(milliseconds(1));
    };
    const RoutineHandle loading = CoroutineManager::StartCoroutine(GameConfig::instance().LoadOtherConfig());
    while (loading.IsRunning()) {
        step();
    }
    // Set only after the configuration has finished loading, so that loading cannot replace these
    // values.
    GameConfig::instance().ResVer = ShippedVersion;
    GameConfig::instance().ZipFile = PackageArchive;
    PlatformConfig::instance().SetUpdateMode(1);
    PlatformConfig::instance().UpdateHost = "127.0.0.1:" + std::to_string(port);
    ChildEnds ends;
    // Both receivers have to be in place before the update starts, as they are what ends the
    // process.
    const UpdateScreen::Wiring screen(ends);
    const UpdateSequel::Wiring sequel(ends);
    UpdateHandler::StartUpdate();
    const auto deadline = steady_clock::now() + seconds(30);
    // Has no exit of its own: the process ends inside a step through one of the receivers, or
    // after 30 seconds with the code for a timeout.
    while (steady_clock::now() < deadline) {
        step();
    }
    std::_Exit(TimedOut);
}

// The entry point of the child process. In a normal run of the tests the variable is not set and
// the test is skipped; with it, RunChild never returns, so gtest reports no result.
TEST(UpdateChild, Run) {
    const char* settings = std::getenv(ChildVariable);
    if (!settings) {
        GTEST_SKIP() << "only as a child of the interruption tests";
    }
    RunChild(settings);
}

class Interruption : public UpdateFixture {
protected:
    Interruption() {
        // Publishes one patch per step, 2100 to 2101 and 2101 to 2102, so a fresh client has to
        // unpack the package and then apply both in order.
        Publish(Packer::MakePatch(ResourceVersion(2100), ResourceVersion(2101), "res", 2101), 2101);
        Publish(Packer::MakePatch(ResourceVersion(2101), ResourceVersion(2102), "res", 2102), 2102);
        WriteFile(folder / ("package/" + std::string(PackageArchive)),
                  Packer::MakePatch({}, ResourceVersion(2100), "package", ShippedVersion).bytes);
    }

    /// Starts a client on the data folder. With a time, it is killed then if it still runs.
    int RunClient(const std::string& data, std::optional<microseconds> killAfter = std::nullopt,
                  std::uint64_t fileLimit = 0) {
        const std::string settings =
            Format("{0}={1} {2} {3} {4}", ChildVariable, folder / "package", data, updatePort.Port(), fileLimit);
        // This is the child's whole environment: nothing is inherited from the parent, and the
        // video driver needs no screen.
        std::vector<std::string> variables{settings, "SDL_VIDEODRIVER=offscreen"};
        std::vector<char*> environment;
        for (std::string& variable : variables) {
            // The pointers lead into the strings above, so the list of variables must not change
            // before the child is started. The list of pointers has to end with a null.
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        // The link names the running test program itself, so the child is the same build as the
        // parent.
        std::string program = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=UpdateChild.Run";
        std::array<char*, 3> arguments{program.data(), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = folder / "child.log";
        // Opened for appending, so the log gathers the output of all runs of a test. A check on it
        // should therefore name something that only the run in question can have written.
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        // The error is the returned number and not errno, which is why that number is turned into
        // the message.
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start a client: " << std::strerror(spawned);
            return TimedOut;
        }
        // If the client has already ended, it stays a zombie until waitpid, so its process id
        // cannot have passed to another process and the signal does nothing.
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Tells a killed client from one that finished before the signal came, which then returns
        // its own exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : Killed;
    }

    std::string SavedVersion(const std::string& data) const {
        // A file that is not there reads as empty text, so a client that never saved a version
        // gives "" just like one without the entry.
        const std::string saved = TryReadFile(data + "/resource/config/system/othersavecfg.ini").value_or("");
        const std::size_t at = saved.find("RealResVer=");
        // 11 is the length of "RealResVer=". With "RealResVer=2102" at the start of the file the
        // line ends at 15, and 15 - 0 - 11 leaves the four characters of the version.
        return at == std::string::npos ? "" : saved.substr(at + 11, saved.find('\n', at) - at - 11);
    }

    std::string ChildLog() const { return TryReadFile(folder / "child.log").value_or(""); }
};

TEST_F(Interruption, EachStartAfterAKillFinishesTheUpdate) {
    constexpr int Kills = 100;
    constexpr int CalmRuns = 3;
    // The quickest of a few, so that most kills land before the end.
    microseconds undisturbed = minutes(1);
    Packer::FileSet expected;
    for (int i = 0; i < CalmRuns; ++i) {
        const std::string calm = folder / ("calm" + std::to_string(i));
        const auto started = steady_clock::now();
        ASSERT_EQ(RunClient(calm), Finished) << ChildLog();
        undisturbed = std::min(undisturbed, duration_cast<microseconds>(steady_clock::now() - started));
        expected = ReadInstalled(calm);
    }
    // Proves that an undisturbed run installs the newest release, before its files are used as the
    // measure for the interrupted ones.
    ASSERT_EQ(expected, ResourceVersion(2102));

    // A fixed seed repeats the same sequence of random numbers, while the moments drawn from it
    // still scale with the time measured on this machine.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int64_t> moment(0, undisturbed.count());
    const std::string data = folder / "killed";
    int interrupted = 0;
    for (int i = 0; i < Kills; ++i) {
        // Each round starts from nothing, so the kill can land at any stage, from copying the
        // package to the last patch.
        fs::remove_all(data);
        interrupted += RunClient(data, microseconds(moment(random))) == Killed ? 1 : 0;
        // The second start gets the folder just as the kill left it and no time limit, and has to
        // finish without help.
        ASSERT_EQ(RunClient(data), Finished) << "after kill " << i << "\n" << ChildLog();
        ASSERT_EQ(ReadInstalled(data), expected) << "after kill " << i;
        ASSERT_EQ(SavedVersion(data), "2102");
    }
    // More than 33 of the 100 kills must have hit a running client; if most came too late, the
    // rounds would have shown little.
    EXPECT_GT(interrupted, Kills / 3);
}

TEST_F(Interruption, AFullDiskShowsTheDialogKeepsTheVersionAndWritesNoHalfFile) {
    constexpr std::uint64_t SmallDisk = 1024 * 1024;
    constexpr std::uint64_t TinyDisk = 256 * 1024;
    constexpr std::uint64_t MidDisk = 640 * 1024;
    // The same folder serves all four runs, each going on from where the last one stopped: no
    // version, then 2100, 2101 and at last 2102.
    const std::string data = folder / "full";
    // The package's archive does not fit.
    ASSERT_EQ(RunClient(data, std::nullopt, TinyDisk), Dialog) << ChildLog();
    EXPECT_THAT(ChildLog(), testing::HasSubstr("cannot be copied"));
    EXPECT_EQ(SavedVersion(data), "");
    // A failed copy must not leave a partial archive under the final name, where a later start
    // could take it for a whole one.
    EXPECT_FALSE(FileExists(data + "/" + PackageArchive));
    EXPECT_THAT(ReadInstalled(data), testing::IsEmpty());

    // With room for the package, the first patch does not fit when downloaded.
    ASSERT_EQ(RunClient(data, std::nullopt, MidDisk), Dialog) << ChildLog();
    EXPECT_THAT(ChildLog(), testing::ContainsRegex("res_2101_[0-9]+\\.zip: File too large"));
    EXPECT_EQ(SavedVersion(data), "2100");
    EXPECT_EQ(ReadInstalled(data), ResourceVersion(2100));

    // With room for it, one of the second patch's files does not fit when unpacked.
    ASSERT_EQ(RunClient(data, std::nullopt, SmallDisk), Dialog) << ChildLog();
    EXPECT_THAT(ChildLog(), testing::ContainsRegex("Unpacking .*res_2102_.* failed"));
    EXPECT_EQ(SavedVersion(data), "2101");
    Packer::FileSet installed = ReadInstalled(data);
    // The file that did not fit may not be there at all, not even in part.
    EXPECT_FALSE(installed.contains("resource/scene/sky_1.asset"));
    const Packer::FileSet before = ResourceVersion(2101);
    const Packer::FileSet after = ResourceVersion(2102);
    // Unpacking stopped midway, so old and new files may stand side by side, but each has to match
    // one of the two versions byte for byte.
    for (const auto& [path, bytes] : installed) {
        EXPECT_TRUE(bytes == before.at(path) || bytes == after.at(path)) << path << " is half written";
    }

    // Without a limit the same folder completes the update, so the earlier failures left nothing
    // that blocks it.
    ASSERT_EQ(RunClient(data), Finished) << ChildLog();
    EXPECT_EQ(ReadInstalled(data), after);
    EXPECT_EQ(SavedVersion(data), "2102");
}

} // namespace
} // namespace Nimbus
