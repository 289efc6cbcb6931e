#include "sandbox/tour/KillRounds.h"

#include "base/Format.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Nimbus::Tour {

namespace {

using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

/// A start that does not reach its end by then has hung.
constexpr std::chrono::seconds StartLimit{120};
/// How far into the last length of a phase a kill may land.
constexpr double LatestShare = 0.9;
/// What the driver prints when a stage is reached.
constexpr std::string_view Reached = "tour: {0} after ";

/// The stretches of a start in which a kill lands: from the press on the login window to the end of the login, and
/// from there to the town.
struct Phase {
    const char* name;
    const char* from;
    const char* to;
};
constexpr std::array<Phase, 2> Phases{
    {{"login", "login again", "logged in"}, {"switch", "logged in", "entered again"}}};

/// A start of this program whose standard output is read line by line.
class Start {
public:
    Start(const std::vector<std::string>& words, const std::string& log) {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "no pipe for a start");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.empty() ? "/dev/null" : log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> copies = words;
        std::vector<char*> arguments;
        for (std::string& word : copies) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        const int failed = posix_spawn(&m_child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        m_output = ends[0];
        if (failed != 0) {
            close(m_output);
            throw std::system_error(failed, std::generic_category(), "a start could not begin");
        }
    }

    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    ~Start() {
        if (m_child > 0) {
            Kill();
        }
        close(m_output);
    }

    /// The next line; nothing once the start has closed its output or `deadline` has passed.
    std::optional<std::string> NextLine(Steady::time_point deadline) {
        while (true) {
            if (const std::size_t end = m_buffer.find('\n'); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Steady::now()).count();
            pollfd watched{m_output, POLLIN, 0};
            if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) {
                return std::nullopt;
            }
            std::array<char, 4096> bytes{};
            const ssize_t count = read(m_output, bytes.data(), bytes.size());
            if (count <= 0) {
                return std::nullopt;
            }
            m_buffer.append(bytes.data(), static_cast<std::size_t>(count));
        }
    }

    /// Reads until the line that tells of `stage`; false when the output ends or the deadline passes first.
    bool WaitFor(std::string_view stage, Steady::time_point deadline) {
        const std::string wanted = Format(Reached, stage);
        while (const std::optional<std::string> line = NextLine(deadline)) {
            if (line->starts_with(wanted)) {
                return true;
            }
        }
        return false;
    }

    void Kill() {
        kill(m_child, SIGKILL);
        Wait();
    }

    /// The exit code; -1 for a start that a signal ended.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(m_child, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_child = 0;
    int m_output = -1;
    std::string m_buffer;
};

std::string LogOf(const KillRounds& rounds, const std::string& name) {
    return rounds.logFolder.empty() ? "" : rounds.logFolder + "/" + name + ".log";
}

/// A plain start: it must pass its stages and exit 0, having logged in with the stored account. It measures how long
/// each phase took, for the kills that follow.
std::string PlainStart(const KillRounds& rounds, const std::string& name, std::array<Milliseconds, 2>& spans) {
    Start start(rounds.secondPass, LogOf(rounds, name));
    const Steady::time_point deadline = Steady::now() + StartLimit;
    Steady::time_point from;
    for (std::size_t phase = 0; phase < Phases.size(); ++phase) {
        if (phase == 0 && !start.WaitFor(Phases[phase].from, deadline)) {
            return name + " did not show the login window with the chosen server";
        }
        from = Steady::now();
        if (!start.WaitFor(Phases[phase].to, deadline)) {
            return Format("{0} did not reach \"{1}\"", name, Phases[phase].to);
        }
        spans[phase] = std::chrono::duration_cast<Milliseconds>(Steady::now() - from);
    }
    while (start.NextLine(deadline)) {}
    if (start.Wait() != 0) {
        return name + " did not end well";
    }
    return rounds.checkLastLogin();
}

} // namespace

std::string RunKillRounds(const KillRounds& rounds) {
    std::mt19937 random(rounds.seed);
    std::array<Milliseconds, 2> spans{};
    if (std::string failure = PlainStart(rounds, "start-0", spans); !failure.empty()) {
        return failure;
    }
    for (int round = 1; round <= rounds.kills; ++round) {
        // Login and switch in turn, each at a point drawn over the length it last took, short of its end, which
        // varies from start to start.
        const std::size_t phase = static_cast<std::size_t>(round - 1) % Phases.size();
        const double share = std::uniform_real_distribution<double>(0, LatestShare)(random);
        const Milliseconds delay(static_cast<std::int64_t>(share * static_cast<double>(spans[phase].count())));
        const std::string name = Format("kill-{0}", round);
        {
            Start start(rounds.secondPass, LogOf(rounds, name));
            if (!start.WaitFor(Phases[phase].from, Steady::now() + StartLimit)) {
                return Format("{0} never began its {1}", name, Phases[phase].name);
            }
            const bool ended = start.WaitFor(Phases[phase].to, Steady::now() + delay);
            start.Kill();
            std::printf("tour: %s in the %s, %lld ms into it%s\n", name.c_str(), Phases[phase].name,
                        static_cast<long long>(delay.count()), ended ? ", which had just ended" : "");
        }
        if (std::string failure = PlainStart(rounds, Format("start-{0}", round), spans); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

} // namespace Nimbus::Tour
