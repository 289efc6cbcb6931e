#pragma once

#include "base/Delegate.h"
#include "base/Port.h"
#include "base/Shared.h"

#include <array>
#include <cstdint>
#include <string>

namespace Nimbus {

struct AudioNode;
struct CfgPlotDiaog;

/// The scripts use these by number.
enum class PlotType : int { kNormal = 0, kDialog = 1, kEvent = 2, kIdle = 3 };
enum class PlotExcuteType : int { kAuto = 1, kManual = 2, Option = 3 };

/// What a line needs of the player's hero: the name to show and the six model ids of the avatar (body, mount,
/// head, back, left hand, right hand). Unwired, the hero is nameless and has no models.
class PlotHero : public Port<PlotHero> {
public:
    virtual std::string Name() { return {}; }
    virtual std::array<std::uint32_t, 6> Models() { return {}; }
};

/// One step of the plot queue. The base holds the queue until the window is skipped or closed.
class Plot : public Shared {
public:
    virtual void Start() {}
    virtual void Stop() {}
    virtual bool IsDone() { return true; }

    PlotType plotType = PlotType::kNormal;
};

/// One dialogue line.
class PlotDialog : public Plot {
public:
    /// The image id is not kept.
    PlotDialog(std::string name, std::string content, std::uint32_t imgId = 0);
    /// Without a row every field stays zero and the type `kNormal`.
    explicit PlotDialog(const CfgPlotDiaog* row);

    /// Sets the engine to normal speed when the line does not keep the time scale, then plays the voice.
    void Start() override;
    /// Puts back a saved time scale and releases the voice.
    void Stop() override;
    /// The voice has ended, failed, or there is none.
    bool IsDone() override;

    const std::string& Name() const { return m_name; }
    const std::string& Content() const { return m_content; }
    std::uint32_t OptionId() const { return m_option; }
    std::uint32_t BcakgroundId() const { return m_bgimagId; }
    float CharPerSecond() const { return m_charPerSecond; }
    float IntervalTime() const { return m_intervalTime; }
    std::uint32_t AudioId() const { return m_audioId; }
    bool IsStarted() const { return m_bStarted; }
    bool IsUseDefaultCamera() const { return m_bUseDefaultCamera; }
    std::uint32_t Expression() const { return m_expression; }
    std::uint32_t Type() const { return m_dialogType; }
    std::uint32_t TalkObject() const { return m_talkObject; }

    /// The time scale saved while a line forces normal speed, shared by all lines.
    static inline bool bTimeScaleChange = false;
    static inline float baseTimeScale = 1;

    std::string m_name;
    std::string m_content;
    std::uint32_t m_dialogType = 0;
    std::uint32_t m_bgimagId = 0;
    bool m_bStarted = false;
    /// Seconds per typed character; 0 takes the run's setting.
    float m_charPerSecond = 0;
    float m_intervalTime = 0;
    std::uint32_t m_audioId = 0;
    bool m_bUseDefaultCamera = false;
    std::uint32_t m_expression = 0;
    std::uint32_t m_talkObject = 0;
    std::uint32_t m_option = 0;
    std::shared_ptr<AudioNode> m_audioNode;
    bool m_needTimeScalse = true;

private:
    static void SaveTimeScale();
    static void RestoreTimeScale();
};

/// A callback run between lines.
class PlotEvent : public Plot {
public:
    using Event = Delegate<void()>;

    /// Either may be empty: the scripts make one with an event and one with a completion.
    explicit PlotEvent(Event event, Action completion = {});

    /// The event, then the completion.
    void OnEvent();

    Event m_event;
    Action completeAction;
};

/// Dropped by the window when it reaches the head.
class PlotIdle : public Plot {
public:
    PlotIdle() { plotType = PlotType::kIdle; }
};

} // namespace Nimbus
