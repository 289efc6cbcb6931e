#include "base/Files.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "tests/support/audio/Loudness.h"
#include "tests/support/engine/EngineTest.h"

#include <alsa/asoundlib.h>
#include <malloc.h>
#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Nimbus {
namespace {

constexpr float Silence = 1e-3f;

class Sound : public EngineTest {
protected:
    Sound() {
        Audio::UseLoopback();
        source.SetClip(AudioClip::Decode(Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16))->Copy());
    }

    /// One second of it.
    std::string Tone(int format, float amplitude = 0.5f) const {
        SF_INFO info{.samplerate = 8000, .channels = 1, .format = format};
        SNDFILE* file = sf_open((folder / "tone").c_str(), SFM_WRITE, &info);
        for (int i = 0; i < info.samplerate; ++i) {
            const float sample = amplitude * std::sin(static_cast<float>(i) * 0.3f);
            sf_write_float(file, &sample, 1);
        }
        sf_close(file);
        return ReadFile(folder / "tone");
    }

    float Heard() {
        Step(1, 0.1f);
        return Loudness();
    }

    Entity& root = Entity::Create();
    AudioListener& listener = root.AddComponent<AudioListener>();
    AudioSource& source = root.AddComponent<AudioSource>();
};

class SoundDevice : public EngineTest {};

/// Sets an environment variable, or removes it given none, and puts back what was there before.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* before = std::getenv(name)) {
            m_before = before;
        }
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(m_before ? m_before->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        if (value) {
            setenv(m_name, value, 1);
        } else {
            unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_before;
};

TEST_F(SoundDevice, TheSoundLibrarysOwnComplaintsStayOffTheConsole) {
    testing::internal::CaptureStderr();
    // The first voice looks for a device; on a machine without one, the mixer goes on silent.
    const Voice voice;
    snd_lib_error(__FILE__, __LINE__, __func__, 0, "a complaint of %s", "the library");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("a complaint of the library")));
}

TEST_F(SoundDevice, WithoutADeviceTheConsoleHearsTheClientAndNotTheLibraryUnlessTheUserAskedForIt) {
    using testing::HasSubstr;
    using testing::Not;
    // A fresh process, as at a start: the library reads its settings once, at its first call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Whatever this machine has, the one back end the library may use is given a device that does not exist.
    const std::string settings = folder / "alsoft.conf";
    WriteFile(settings, "[general]\ndrivers = alsa\n[alsa]\ndevice = nimbus-no-such-device\n");
    const ScopedVariable device("ALSOFT_CONF", settings.c_str());
    // The user's own choice of back ends outranks that file, and his log file would take the library's lines away.
    const ScopedVariable drivers("ALSOFT_DRIVERS", nullptr);
    const ScopedVariable logFile("ALSOFT_LOGFILE", nullptr);
    struct Case {
        const char* userLevel;
        bool libraryLines;
    };
    // The user's level 1 asks for the library's errors.
    for (const Case c : {Case{nullptr, false}, Case{"1", true}}) {
        const ScopedVariable level("ALSOFT_LOGLEVEL", c.userLevel);
        const testing::Matcher<const std::string&> library =
            c.libraryLines ? testing::Matcher<const std::string&>(HasSubstr("AL lib"))
                           : testing::Matcher<const std::string&>(Not(HasSubstr("AL lib")));
        EXPECT_EXIT(
            {
                const Voice voice;
                std::fflush(stderr);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0),
            testing::AllOf(HasSubstr("There is no sound device; running silent"), library, Not(HasSubstr("ALSA lib"))))
            << (c.userLevel ? c.userLevel : "no level");
    }
}

TEST_F(Sound, VolumeMuteAndTheListenerChangeWhatIsHeard) {
    EXPECT_LT(Heard(), Silence);
    source.Play();
    const float full = Heard();
    EXPECT_GT(full, 0.2f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Heard(), full / 2, 0.01f);
    source.SetMute(true);
    EXPECT_LT(Heard(), Silence);
    source.SetMute(false);
    listener.SetEnabled(false);
    EXPECT_LT(Heard(), Silence);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, EndsOnTimeAcrossPausePitchAndLoop) {
    source.Play();
    Step(5, 0.1f);
    source.Pause();
    Step(20, 0.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.SetPitch(2);
    source.Play();
    Step(2, 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Step(30, 0.1f);
    EXPECT_GT(Heard(), 0.2f);
    root.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ASoundStoppedHalfWayLeavesNothingOfItselfToTheNextSound) {
    source.SetLoop(true);
    source.SetPitch(0.5f);
    source.Play();
    Step(3, 0.1f);
    ASSERT_GT(Heard(), 0.2f);
    // The finished voice goes back to the mixer; the next sound may play on it.
    source.Stop();
    AudioSource& next = root.AddComponent<AudioSource>();
    next.SetClip(AudioClip::Decode(Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0))->Copy());
    next.Play();
    EXPECT_LT(Heard(), Silence);
    Step(12, 0.1f);
    EXPECT_FALSE(next.IsPlaying()) << "a one-second sound that does not loop ends";
    source.SetLoop(false);
    source.SetPitch(1);
    source.Play();
    EXPECT_GT(Heard(), 0.2f);
}

// One finished voice serves one next sound: the sound after it gets a voice of its own.
TEST_F(Sound, TwoSoundsStartedAfterOneFinishedBothPlay) {
    source.Play();
    source.Stop();
    std::vector<AudioSource*> next;
    for (int i = 0; i < 2; ++i) {
        AudioSource& another = root.AddComponent<AudioSource>();
        another.SetClip(AudioClip::Decode(Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16))->Copy());
        another.Play();
        next.push_back(&another);
    }
    EXPECT_GT(Heard(), 0.2f);
    EXPECT_TRUE(next[0]->IsPlaying());
    EXPECT_TRUE(next[1]->IsPlaying());
}

/// The heap in use, small blocks and mapped ones.
std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Each sound's samples go with it: a battle plays thousands, and a voice that kept them would grow the heap by the
// clip's 16 KB every time.
TEST_F(Sound, ASoundPlayedAndStoppedOverAndOverKeepsNoneOfItsSamples) {
    const auto playAndStop = [&](int times) {
        for (int i = 0; i < times; ++i) {
            source.Play();
            source.Stop();
        }
    };
    playAndStop(10);
    const std::size_t before = HeapInUse();
    playAndStop(200);
    EXPECT_LT(HeapInUse(), before + 320 * 1024) << "200 clips of 16 KB would be 3.2 MB";
}

TEST_F(Sound, DecodesOggAndRefusesDamagedFiles) {
    const std::string ogg = Tone(SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    EXPECT_FLOAT_EQ(AudioClip::Decode(ogg)->Length(), 1);
    for (const std::string& bytes : {std::string(), std::string("RIFF and no more"), ogg.substr(0, 40)}) {
        EXPECT_THROW(AudioClip::Decode(bytes), std::invalid_argument);
    }
}

} // namespace
} // namespace Nimbus
