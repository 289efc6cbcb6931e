#pragma once

#include "base/Clock.h"
#include "base/Format.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Nimbus {

/// Answers every GET and POST, whatever its path: with a head padded with blanks to `length` bytes; while `trickle` is
/// set with a byte every 50 ms that does not end while the client listens; while `silent` is set with a head that
/// announces 1000 bytes and then nothing. Neither of the last two lasts more than 10 s.
class UnboundedReplies : public HttpServer {
public:
    UnboundedReplies();
    ~UnboundedReplies() override;

    /// A reply that the client would take, were it not too long.
    void SetHead(std::string head);

    std::atomic<std::size_t> length = 0;
    std::atomic<bool> trickle = false;
    std::atomic<bool> silent = false;
    /// The requests that have come.
    std::atomic<int> asked = 0;

private:
    std::mutex m_mutex;
    std::string m_head;
};

/// A fixture of the engine's tests with a server of such replies, which drives one outside request past each of its
/// limits and gives what its failure showed.
template <class Fixture>
class ReplyLimitsOf : public Fixture {
protected:
    /// The request that `send` makes is answered with the head and one byte more than `maxBytes`.
    std::vector<std::string> FailuresPastTheSize(std::int64_t maxBytes, const std::function<void()>& send) {
        replies.trickle = false;
        replies.silent = false;
        replies.length = static_cast<std::size_t>(maxBytes) + 1;
        send();
        return FailuresOnceThereAreAny();
    }

    /// The request that `send` makes trickles for ever, on a frozen clock: nothing may fail until `limit` has passed.
    /// A caller that tries again is followed through as many `attempts`.
    std::vector<std::string> FailuresPastTheTime(std::chrono::milliseconds limit, const std::function<void()>& send,
                                                 int attempts = 1) {
        replies.trickle = true;
        replies.silent = false;
        return FailuresAfter(limit, send, attempts);
    }

    /// The request that `send` makes gets a head and then nothing, on a frozen clock: nothing may fail until `limit`
    /// has passed.
    std::vector<std::string> FailuresPastTheSilence(std::chrono::milliseconds limit,
                                                    const std::function<void()>& send) {
        replies.trickle = false;
        replies.silent = true;
        std::vector<std::string> shown = FailuresAfter(limit, send, 1);
        replies.silent = false;
        return shown;
    }

    /// Both limits of the request that `send` makes: each failure must show one line that holds `prefix`, the cause
    /// and the address.
    void ExpectLimits(const std::string& prefix, const std::string& url, std::int64_t maxBytes,
                      std::chrono::milliseconds limit, const std::function<void()>& send) {
        const std::string tooLong =
            Format("{0}An answer of {1} bytes is more than the {2} allowed: {3}", prefix, maxBytes + 1, maxBytes, url);
        EXPECT_THAT(FailuresPastTheSize(maxBytes, send), testing::ElementsAre(testing::HasSubstr(tooLong)));
        EXPECT_THAT(FailuresPastTheTime(limit, send),
                    testing::ElementsAre(testing::HasSubstr(prefix + "Timeout was reached: " + url)));
    }

    /// Where the fixture's failures show: the error lines, unless the test says otherwise.
    std::function<std::vector<std::string>()> failures = [this] { return this->TakeErrors(); };
    UnboundedReplies replies;

private:
    std::vector<std::string> FailuresAfter(std::chrono::milliseconds limit, const std::function<void()>& send,
                                           int attempts) {
        using namespace std::chrono_literals;
        const Clock::UtcTime now = Clock::UtcNow();
        Clock::Freeze(now, Clock::ZoneOffset(now));
        const int before = replies.asked;
        send();
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            // The transfer reads its start from the clock before it asks.
            EXPECT_TRUE(this->StepUntil([&] { return replies.asked >= before + attempt; }, 0))
                << "attempt " << attempt << " was not asked";
            // In short moves, each followed by a little of the trickle, so that no silence time-out ends it first.
            constexpr std::chrono::milliseconds Move = 20s;
            const std::chrono::milliseconds early = limit - 200ms;
            for (std::chrono::milliseconds moved{0}; moved < early;) {
                const std::chrono::milliseconds step = std::min(Move, early - moved);
                Clock::Advance(step);
                moved += step;
                Listen();
            }
            EXPECT_THAT(failures(), testing::IsEmpty()) << "before the time limit of attempt " << attempt;
            Clock::Advance(400ms);
        }
        return FailuresOnceThereAreAny();
    }

    void Listen() {
        constexpr int Frames = 4;
        for (int frame = 0; frame < Frames; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            this->Step(1, 0);
        }
    }

    std::vector<std::string> FailuresOnceThereAreAny() {
        std::vector<std::string> shown;
        const bool came = this->StepUntil(
            [&] {
                for (std::string& failure : failures()) {
                    shown.push_back(std::move(failure));
                }
                return !shown.empty();
            },
            0);
        EXPECT_TRUE(came) << "no failure showed";
        return shown;
    }
};

} // namespace Nimbus
