#pragma once

#include "framework/signals/Signal.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Material;
class Renderer;
class Shader;
class Transform;

/// Fades a model in or out: its materials give way to copies with a transparent shader whose alpha is animated, and
/// its own come back when a fade-in ends. Placed by layouts; `Init` records the model's materials.
class FadeEffect : public Component {
public:
    using Finished = Delegate<void(FadeEffect* effect, bool finished)>;

    static void Describe(Fields& fields);

    /// Alpha 1 and a new recording.
    virtual void Init();
    /// The new material takes the old one's main texture, when both have one.
    virtual void SetMaterialInfo(Material& copy, const Material& old);
    /// Into the alpha of "_Color", clamped to 0..1.
    virtual void SetMaterialColorAlpha(Material* material, float rate);

    void FadeIn(float seconds);
    /// `isDelete` is not read.
    void FadeOut(float seconds, bool isDelete);
    /// At once; at 1 or above the model's own materials come back.
    void SetAlpha(float rate);
    void StopFade();
    /// For the next recording.
    void AddIgnoreNodeList(Transform* node);
    float CurAlpha() const { return _fCurAlpha; }
    bool CanUse() const { return m_CanUse; }

    /// Raised when a fade reaches its end.
    Signal<> OnFadeComplete;
    /// Told true when a fade ends, and false when it is stopped.
    Finished OnFadeEffectFinsh;
    /// The fade copies, in recording order.
    std::vector<std::shared_ptr<Material>> m_FadeList;
    std::vector<Ref<Transform>> m_IgnoreNode;
    bool m_IsFadeIn = false;
    std::shared_ptr<Shader> mShader;
    /// Found by name when `mShader` is none.
    std::string newShaderPath;
    /// Kept for the scripts, which may store a routine here; the effect itself never reads it.
    RoutineHandle AlphaIEnumerator;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// One material slot of a renderer as recorded: the fade copy and an untouched copy of the model's own.
    struct Slot {
        Ref<Renderer> renderer;
        std::size_t index = 0;
        std::shared_ptr<Material> fade;
        std::shared_ptr<Material> saved;
    };

    void Record();
    std::vector<Renderer*> Renderers(bool skipIgnored) const;
    bool IsIgnored(const Renderer& renderer) const;
    const Slot* Find(const Renderer& renderer, std::size_t index) const;
    void ApplyFade();
    void Restore();
    void SetCopiesAlpha(float rate);
    void StartFade(bool fadeIn, float seconds);
    Routine Fade(bool fadeIn, float seconds);
    void OnFadeEnd();
    /// Its own listener of `OnFadeComplete`, while enabled.
    void OnFadeEnded();

    std::vector<Slot> m_slots;
    bool m_CanUse = false;
    RoutineHandle _AlphaCorotine;
    float _fCurAlpha = 0;
    float _fStarAlpha = 0;
};

/// Fades through the float "_Alpha" of a toon shader that draws its outline and rim.
class AlphaFadeEffect final : public FadeEffect {
public:
    static constexpr std::string_view FadeShader = "Marten/Toony Colors/Variants/Mobile OutlineRim UV Anim";

    void SetMaterialColorAlpha(Material* material, float rate) override;

private:
    void OnCreated() override;
};

} // namespace Nimbus
