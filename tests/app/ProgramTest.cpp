/*
 * Starts the built client as a child process and judges it from outside, by its combined output
 * and the way it ends. Program spawns the client onto a pipe, collects what it prints and reaps
 * it; VirtualDisplay does much the same for an X server where a test needs a real window. Tests of
 * a running client first wait for a text that shows how far it has come, then signal it or destroy
 * its windows, then read the rest and check the exit code. Both classes end their child in the
 * destructor, so a failed assertion leaves no process behind.
 */
#include "base/Files.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Last, since it defines plain words as macros.
#include <X11/Xlib.h>

extern char** environ;

namespace Nimbus {
namespace {

/// This process's environment, with `changes` ("NAME=value", or "NAME" alone to remove it) applied.
std::vector<std::string> Environment(const std::vector<std::string>& changes = {}) {
    // Names are compared whole, so a change to DISPLAY leaves WAYLAND_DISPLAY alone. With the
    // changes DISPLAY=:5 and SDL_VIDEODRIVER, the first loop drops the inherited entries of both
    // names and the second adds back just DISPLAY=:5, so a replaced name does not appear twice.
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (std::ranges::none_of(changes, [&](const std::string& change) {
                return std::string_view(change).substr(0, change.find('=')) == name;
            })) {
            result.emplace_back(text);
        }
    }
    for (const std::string& change : changes) {
        if (change.find('=') != std::string::npos) {
            result.push_back(change);
        }
    }
    return result;
}

// The pointers lead into the strings' own buffers, so `texts` must outlive the result and stay
// unchanged while it is in use. The null at the end is how posix_spawn finds the end of an
// argument or environment list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// Longer than any stage of the start takes under a sanitizer; a client that says nothing for this long hangs.
constexpr int SilenceLimitMilliseconds = 60'000;

/// Ends a child that is still running and reaps it.
void EndChild(pid_t pid, int signal) {
    // Zero means no child. Passed on, it would make kill signal the whole process group of the
    // test.
    if (pid > 0) {
        kill(pid, signal);
        waitpid(pid, nullptr, 0);
    }
}

/// The client program, with what it writes to both of its outputs.
class Program {
public:
    explicit Program(std::vector<std::string> arguments, std::vector<std::string> environment = Environment()) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        const std::string path = BuildPath("bin/nimbus");
        // By convention the first argument is the program itself, so the caller's list starts with
        // the first real option.
        arguments.insert(arguments.begin(), path);
        const int spawned = posix_spawn(&m_pid, path.c_str(), &actions, nullptr, Pointers(arguments).data(),
                                        Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its writing end, or read would never report the end of the
        // output once the client has gone.
        close(pipe[1]);
        m_output = pipe[0];
        if (spawned != 0) {
            throw std::runtime_error("cannot start " + path);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        EndChild(m_pid, SIGKILL);
        close(m_output);
    }

    /// Reads until the output holds the text, the output ends, or it stays silent too long; gives what was read.
    std::string ReadUntil(std::string_view text) {
        char bytes[4096];
        // The search covers all output since the start, so a text that came earlier is found
        // without reading, and one split over two reads is found too. A text that never comes,
        // such as the byte 1 the tests pass, reads on to the end of the output.
        while (m_text.find(text) == std::string::npos) {
            pollfd output{m_output, POLLIN, 0};
            // The limit holds for each wait, not for the whole call: a client that keeps writing
            // may take longer in total.
            if (poll(&output, 1, SilenceLimitMilliseconds) <= 0) {
                break;
            }
            const ssize_t count = read(m_output, bytes, sizeof bytes);
            if (count <= 0) {
                break;
            }
            m_text.append(bytes, count);
        }
        return m_text;
    }

    // Use it before Wait, which sets the process number to 0; kill would then signal the test's
    // own process group.
    void Signal(int number) const { kill(m_pid, number); }

    /// The exit code, or minus the signal that ended it.
    int Wait() {
        // Emptying the pipe first keeps the client from blocking on a full one while this process
        // waits for it to exit.
        ReadUntil("\x01");
        int status = 0;
        // Clearing the number tells the destructor that the child is reaped, so it does not signal
        // a number the system may have given to another process.
        waitpid(std::exchange(m_pid, 0), &status, 0);
        // An exit with code 3 gives 3, and an end by SIGTERM, signal 15, gives -15, so a negative
        // result means that a signal ended the client.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t m_pid = 0;
    int m_output = -1;
    std::string m_text;
};

TEST(ProgramTest, NamesItsOptionsInTheHelp) {
    Program program({"--help"});
    const std::string help = program.ReadUntil("\x01");
    EXPECT_EQ(program.Wait(), 0);
    for (const char* option : {"--package", "--data", "--width", "--height", "--headless"}) {
        EXPECT_THAT(help, testing::HasSubstr(option));
    }
}

TEST(ProgramTest, RefusesAMissingPackageFolderByName) {
    const TempFolder data;
    Program program({"--package", data / "missing", "--data", data.Path()});
    EXPECT_THAT(program.ReadUntil("\x01"), testing::HasSubstr(data / "missing"));
    EXPECT_NE(program.Wait(), 0);
}

TEST(ProgramTest, RunsHeadlessAndEndsCleanlyWhenAskedTo) {
    const TempFolder data;
    Program program({"--headless", "--package", BuildPath("sandbox/package"), "--data", data.Path(), "--width", "320",
                     "--height", "180"});
    ASSERT_THAT(program.ReadUntil("The client runs"), testing::HasSubstr("The client runs"));
    program.Signal(SIGTERM);
    const std::string output = program.ReadUntil("\x01");
    // The default action of SIGTERM would show as -15, so 0 means that the client caught the
    // signal and shut down by itself.
    EXPECT_EQ(program.Wait(), 0) << output;
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("[Error]")));
}

TEST(ProgramTest, NamesTheFileOrAddressAtFaultAndNeitherHangsNorCrashes) {
    const std::string platform = "data/resource/config/system/platformcfg.ini";
    // Past the privacy gate, with or without the update, and with errors on the console once the log control is set up.
    const std::string gateOpen = "[PlatformCfg]\nSpecialOptions=0\nLogLevel=4\nLogOption=111111\n";
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string named;
    };
    // Paths are relative to the data folder, and one that ends in a slash becomes a folder: there,
    // a folder stands where the configuration file belongs. The damaged text gives its length, 13
    // bytes, since a plain literal would end at its zero byte.
    const Case cases[] = {
        {"a dead update server", {{platform, "[PlatformHosts]\nUpdateHost=127.0.0.1:1\n" + gateOpen}}, "127.0.0.1:1"},
        {"an unreadable configuration file", {{platform + "/", ""}}, "platformcfg.ini"},
        {"a damaged configuration file", {{platform, std::string("[Platform\0\xff\xfe\x01", 13)}}, "platformcfg.ini"},
        {"a broken script",
         {{platform, gateOpen + "UpdateMode=0\n"}, {"data/resource/lua/luamain.lua", "LuaMain = {"}},
         "luamain"},
    };
    for (const Case& test : cases) {
        const TempFolder data;
        for (const auto& [path, text] : test.files) {
            if (path.ends_with('/')) {
                std::filesystem::create_directories(data / path);
            } else {
                WriteFile(data / path, text);
            }
        }
        Program program({"--headless", "--package", BuildPath("sandbox/package"), "--data", data.Path(), "--width",
                         "320", "--height", "180"});
        const std::string output = program.ReadUntil(test.named);
        EXPECT_THAT(output, testing::HasSubstr(test.named)) << test.name;
        // The client may have exited already. It is not reaped until Wait, so its number still
        // belongs to it and the signal does no harm.
        program.Signal(SIGTERM);
        // Any exit code will do here; only an end by a signal, which gives a negative number,
        // fails.
        EXPECT_GE(program.Wait(), 0) << test.name;
    }
}

/// An X server of its own, with no window manager; empty where Xvfb is not installed.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            throw std::runtime_error("no pipe");
        }
        // Xvfb inherits the writing end under the same descriptor number, so that number can go on
        // its command line.
        std::vector<std::string> arguments{
            "Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "640x480x24", "-nolisten", "tcp"};
        std::vector<std::string> environment = Environment();
        const int spawned =
            posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, Pointers(arguments).data(), Pointers(environment).data());
        // With this copy closed, the read below returns 0 if Xvfb ends without naming a display,
        // instead of waiting forever.
        close(pipe[1]);
        // Xvfb writes the number of the display once it takes connections.
        char number[16] = {};
        // The buffer is zeroed and read one byte short, so the text is always terminated for atoi,
        // which stops at the line break. "99" and a line break give ":99"; a failed start leaves
        // the name empty.
        if (spawned == 0 && read(pipe[0], number, sizeof number - 1) > 0) {
            m_name = ":" + std::to_string(std::atoi(number));
        }
        close(pipe[0]);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    // SIGTERM rather than SIGKILL lets the X server remove its lock file and socket.
    ~VirtualDisplay() { EndChild(m_pid, SIGTERM); }

    const std::string& Name() const { return m_name; }

    /// As another program may, with no window manager to ask the client first.
    void DestroyAllWindows() const {
        ::Display* display = XOpenDisplay(m_name.c_str());
        ASSERT_NE(display, nullptr);
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        // With no window manager to put frames around them, the client's top-level windows are
        // direct children of the root.
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        EXPECT_GT(count, 0u);
        for (unsigned int i = 0; i < count; ++i) {
            XDestroyWindow(display, children[i]);
        }
        XFree(children);
        XCloseDisplay(display);
    }

private:
    pid_t m_pid = 0;
    std::string m_name;
};

TEST(ProgramTest, EndsCleanlyWhenItsWindowIsDestroyedFromOutside) {
    // Declared before the program, so that it is destroyed after it and the client does not lose
    // its server first.
    const VirtualDisplay display;
    if (display.Name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    const TempFolder data;
    // The two names without a value are removed, so that neither a forced SDL driver nor a Wayland
    // session draws the client away from the virtual display.
    Program program(
        {"--package", BuildPath("sandbox/package"), "--data", data.Path(), "--width", "320", "--height", "180"},
        Environment({"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}));
    ASSERT_THAT(program.ReadUntil("The client runs"), testing::HasSubstr("The client runs"));
    display.DestroyAllWindows();
    const std::string output = program.ReadUntil("\x01");
    EXPECT_EQ(program.Wait(), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("The window was destroyed from outside"));
    // Xlib's default error handler prints this text and exits, as a request on a destroyed window
    // would make it do.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("X Error")));
}

} // namespace
} // namespace Nimbus
