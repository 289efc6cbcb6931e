#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Asset;
class AudioClip;
class NBResourceBase;

/// Loads the clip of an audio id. Held by `shared_ptr`; once nobody holds it, it calls nobody.
class NBU3dAudio final : public Shared {
public:
    using Callback = Delegate<void(std::shared_ptr<NBU3dAudio>)>;

    /// A clip that is loaded already is reported before this returns. `failed` hears of an unknown id or a failed
    /// load, but not of an asset that is no clip.
    static std::shared_ptr<NBU3dAudio> Create(std::uint32_t id, Callback loadDone = {}, bool language = false,
                                              std::uint32_t key = 0, Callback failed = {});

    /// Loads that id, unless it has it already.
    void RefreshDynObject(std::uint32_t id);
    void Destroy();

    const std::shared_ptr<Nimbus::AudioClip>& AudioClip() const { return m_audioClip; }
    bool IsResLoadFail() const { return m_isResLoadFail; }
    std::uint32_t ID() const { return m_nId; }
    /// The caller's name for this play.
    std::uint32_t Key() const { return m_key; }
    /// Names a further play of the loaded clip.
    void SetKey(std::uint32_t key) { m_key = key; }
    /// The resource of the clip; null until one is asked for.
    const std::shared_ptr<NBResourceBase>& DynResource() const { return m_dynObject; }

private:
    NBU3dAudio() = default;
    void LoadCompleted(const std::shared_ptr<Asset>& item);
    void ReportMissing() const;

    Callback m_loadDoneCallBack;
    Callback m_loadFailCallBack;
    bool m_isLan = false;
    std::shared_ptr<NBResourceBase> m_dynObject;
    std::shared_ptr<Nimbus::AudioClip> m_audioClip;
    bool m_isResLoadFail = false;
    std::uint32_t m_nId = 0;
    std::uint32_t m_key = 0;
    /// Counts the loads, so that the answer to an earlier one is known.
    unsigned m_request = 0;
};

/// Content may carry it. It plays nothing.
class NBAudio final : public Component {
public:
    enum class AudioType { Music, Sound };
    enum class AudioPlayType { AudioPlay_OnEnable, AudioPlay_OnClick };

    static void Describe(Fields& fields);

    std::uint32_t m_iAudioID = 0;
    bool m_bLoop = false;
    AudioType m_eAudioType = AudioType::Sound;
    AudioPlayType m_eAudioPlayType = AudioPlayType::AudioPlay_OnEnable;
};

void RegisterSoundComponents();

} // namespace Nimbus
