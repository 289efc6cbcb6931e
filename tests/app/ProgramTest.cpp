#include "base/Files.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Nimbus {
namespace {

/// The client program, with what it writes to both of its outputs.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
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
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        m_output = fdopen(pipe[0], "r");
        if (spawned != 0) {
            throw std::runtime_error("cannot start " + path);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        fclose(m_output);
    }

    /// Reads until a line holds the text, or the output ends; gives what was read.
    std::string ReadUntil(std::string_view text) {
        char line[4096];
        while (m_text.find(text) == std::string::npos && fgets(line, sizeof line, m_output)) {
            m_text += line;
        }
        return m_text;
    }

    void Signal(int number) const { kill(m_pid, number); }

    /// The exit code, or minus the signal that ended it.
    int Wait() {
        ReadUntil("\x01");
        int status = 0;
        waitpid(std::exchange(m_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t m_pid = 0;
    FILE* m_output = nullptr;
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
    EXPECT_EQ(program.Wait(), 0) << output;
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("[Error]")));
}

TEST(ProgramTest, NamesTheFileOrAddressAtFaultAndNeitherHangsNorCrashes) {
    const std::string platform = "data/resource/config/system/platformcfg.ini";
    // Past the privacy gate, and with or without the update.
    const std::string gateOpen = "[PlatformCfg]\nSpecialOptions=0\n";
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string named;
    };
    const Case cases[] = {
        {"a dead update server", {{platform, "[PlatformHosts]\nUpdateHost=127.0.0.1:1\n" + gateOpen}}, "127.0.0.1:1"},
        {"an unreadable configuration file", {{platform + "/", ""}}, "platformcfg.ini"},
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
        program.Signal(SIGTERM);
        EXPECT_GE(program.Wait(), 0) << test.name;
    }
}

} // namespace
} // namespace Nimbus
