/*
 * Swaps the materials of a model's renderers for copies built on a fade shader and animates the
 * alpha of those copies. Init records a pair for each material slot: the fade copy and a clone of
 * the material found there. ApplyFade puts the copies on the renderers, a routine writes their
 * alpha once a fixed step, and the end of a fade-in leads through the completion signal back to
 * Restore. The current alpha is shared by these steps, so a new fade continues from wherever the
 * last one stopped.
 */
#include "ui/content/look/FadeEffect.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace Nimbus {

namespace {

const PropertyId MainTexture("_MainTex");
const PropertyId MainColor("_Color");
const PropertyId AlphaProperty("_Alpha");

} // namespace

void FadeEffect::Describe(Fields& fields) {
    fields.Add("m_IgnoreNode", &FadeEffect::m_IgnoreNode);
    fields.Add("m_IsFadeIn", &FadeEffect::m_IsFadeIn);
    fields.Add("mShader", &FadeEffect::mShader);
    fields.Add("newShaderPath", &FadeEffect::newShaderPath);
}

void FadeEffect::Init() {
    _fCurAlpha = 1;
    m_FadeList.clear();
    m_slots.clear();
    // Record takes whatever the renderers carry at this moment as the model's own materials, so
    // the fade copies must not be on them when this runs.
    Record();
}

void FadeEffect::Record() {
    // Stays false when no shader turns up, and then SetAlpha, both fades and StopFade return at
    // once.
    m_CanUse = false;
    std::shared_ptr<Shader> shader = mShader;
    if (!shader && !newShaderPath.empty()) {
        shader = Shader::Find(newShaderPath);
        if (!shader) {
            EngineLog::Error("FadeEffect on {0}: no shader {1}", GetEntity().Name(), newShaderPath);
        }
    }
    if (!shader) {
        return;
    }
    m_CanUse = true;
    for (Renderer* renderer : Renderers(true)) {
        const MaterialList& materials = renderer->SharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            const std::shared_ptr<Material>& own = materials[i];
            if (!own) {
                continue;
            }
            auto copy = std::make_shared<Material>(shader);
            copy->CopyPropertiesFrom(*own);
            SetMaterialInfo(*copy, *own);
            copy->SetName(own->Name());
            // The slot takes its share of the copy before the next line moves the pointer away; in
            // the other order it would hold null. Slot and fade list share one material, so an
            // alpha written through the list shows on the renderer. The clone lets Restore write
            // an alpha without touching the material the renderer had.
            m_slots.push_back({renderer, i, copy, own->Clone()});
            m_FadeList.push_back(std::move(copy));
        }
    }
}

std::vector<Renderer*> FadeEffect::Renderers(bool skipIgnored) const {
    std::vector<Renderer*> renderers = GetEntity().GetComponentsInChildren<Renderer>();
    if (skipIgnored) {
        std::erase_if(renderers, [this](const Renderer* renderer) { return IsIgnored(*renderer); });
    }
    return renderers;
}

// Compares the renderer's own transform alone, so a renderer below an ignored node still fades
// unless its node is listed too.
bool FadeEffect::IsIgnored(const Renderer& renderer) const {
    const Transform* own = &renderer.GetTransform();
    return std::ranges::any_of(m_IgnoreNode, [own](const Ref<Transform>& node) { return node && node.Get() == own; });
}

// Gives null for a slot that was not recorded. The pointer leads into m_slots and is good only
// until the next Init.
const FadeEffect::Slot* FadeEffect::Find(const Renderer& renderer, std::size_t index) const {
    const auto found = std::ranges::find_if(m_slots, [&](const Slot& slot) {
        return slot.renderer && slot.renderer.Get() == &renderer && slot.index == index;
    });
    return found == m_slots.end() ? nullptr : &*found;
}

// A slot that was not recorded keeps what it has: a renderer may have gained materials since.
void FadeEffect::ApplyFade() {
    for (Renderer* renderer : Renderers(true)) {
        MaterialList materials = renderer->SharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (const Slot* slot = Find(*renderer, i)) {
                materials[i] = slot->fade;
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void FadeEffect::Restore() {
    // Ignored renderers are included here: a node may have been ignored after the recording, and
    // its fade copies still have to come off.
    for (Renderer* renderer : Renderers(false)) {
        MaterialList materials = renderer->SharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (const Slot* slot = Find(*renderer, i)) {
                materials[i] = slot->saved;
                // The alpha goes to full whatever it was when recorded, through the virtual
                // setter, so a derived effect resets its own property instead.
                SetMaterialColorAlpha(materials[i].get(), 1);
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void FadeEffect::SetMaterialInfo(Material& copy, const Material& old) {
    if (copy.HasProperty(MainTexture) && old.HasProperty(MainTexture)) {
        copy.SetTexture(MainTexture, old.GetTexture(MainTexture));
    }
}

void FadeEffect::SetMaterialColorAlpha(Material* material, float rate) {
    if (!material || !material->HasProperty(MainColor)) {
        return;
    }
    Color color = material->GetColor(MainColor);
    color.a = std::clamp(rate, 0.0f, 1.0f);
    material->SetColor(MainColor, color);
}

void FadeEffect::SetCopiesAlpha(float rate) {
    for (const std::shared_ptr<Material>& copy : m_FadeList) {
        SetMaterialColorAlpha(copy.get(), rate);
    }
}

void FadeEffect::SetAlpha(float rate) {
    if (!m_CanUse) {
        return;
    }
    _fCurAlpha = rate;
    _fStarAlpha = rate;
    // A running fade would overwrite this alpha at its next step.
    _AlphaCorotine.Stop();
    if (rate >= 1) {
        Restore();
        return;
    }
    ApplyFade();
    SetCopiesAlpha(rate);
}

void FadeEffect::FadeIn(float seconds) {
    StartFade(true, seconds);
}

void FadeEffect::FadeOut(float seconds, bool) {
    StartFade(false, seconds);
}

// The fade copies go on before the entity's state is checked, so an inactive entity wears them at
// their present alpha, with no routine started and no end reported.
void FadeEffect::StartFade(bool fadeIn, float seconds) {
    if (!m_CanUse) {
        return;
    }
    _fStarAlpha = _fCurAlpha;
    m_IsFadeIn = fadeIn;
    ApplyFade();
    _AlphaCorotine.Stop();
    if (!GetEntity().IsActive()) {
        return;
    }
    // Without a duration the fade jumps to its end and reports it before the call returns.
    if (seconds <= 0) {
        _fCurAlpha = fadeIn ? 1.0f : 0.0f;
        SetCopiesAlpha(_fCurAlpha);
        OnFadeEnd();
        return;
    }
    _AlphaCorotine = StartRoutine(Fade(fadeIn, seconds));
}

// The alpha moves once a fixed step, so that the next fade starts from where this one stopped.
Routine FadeEffect::Fade(bool fadeIn, float seconds) {
    const float interval = Time::FixedDelta();
    // At least one step long, which also keeps the divisor above zero when the requested time is
    // tiny.
    const float duration = std::max(seconds, interval);
    for (float timer = 0;; timer += interval) {
        const float rate = fadeIn ? std::min(_fStarAlpha + (1 - _fStarAlpha) * timer / duration, 1.0f)
                                  : std::max(_fStarAlpha - _fStarAlpha * timer / duration, 0.0f);
        _fCurAlpha = rate;
        SetCopiesAlpha(rate);
        // Tested before the wait, so a fade that starts at its target ends in the first pass.
        if ((fadeIn && _fCurAlpha >= 1) || (!fadeIn && _fCurAlpha <= 0)) {
            break;
        }
        co_await NextFixedStep();
    }
    OnFadeEnd();
}

void FadeEffect::OnFadeEnd() {
    // The signal goes before the delegate; the effect's own listener, which restores the
    // materials, hangs on the signal.
    OnFadeComplete.Dispatch();
    if (OnFadeEffectFinsh) {
        OnFadeEffectFinsh(this, true);
    }
}

// The copies stay on the renderers at the alpha reached. OnDisabled comes through here too, so
// disabling reports false whether or not a fade was running.
void FadeEffect::StopFade() {
    if (!m_CanUse) {
        return;
    }
    _fStarAlpha = _fCurAlpha;
    _AlphaCorotine.Stop();
    if (OnFadeEffectFinsh) {
        OnFadeEffectFinsh(this, false);
    }
}

void FadeEffect::AddIgnoreNodeList(Transform* node) {
    if (!node || std::ranges::any_of(m_IgnoreNode, [node](const Ref<Transform>& kept) { return kept.Get() == node; })) {
        return;
    }
    m_IgnoreNode.emplace_back(node);
}

void FadeEffect::OnEnabled() {
    OnFadeComplete.AddListener({this, &FadeEffect::OnFadeEnded});
}

void FadeEffect::OnDisabled() {
    OnFadeComplete.RemoveListener({this, &FadeEffect::OnFadeEnded});
    StopFade();
}

void FadeEffect::OnFadeEnded() {
    // After a fade-out the copies stay on, because the model's own materials would make it visible
    // again.
    if (m_IsFadeIn) {
        Restore();
    }
}

void AlphaFadeEffect::OnCreated() {
    // Has to be in place before Init, where Record looks the shader up; a shader set directly
    // still takes precedence.
    newShaderPath = FadeShader;
}

// Unlike the base, this passes the rate on without clamping it. Restore uses it as well, and a
// material without the property is left alone.
void AlphaFadeEffect::SetMaterialColorAlpha(Material* material, float rate) {
    if (material && material->HasProperty(AlphaProperty)) {
        material->SetFloat(AlphaProperty, rate);
    }
}

} // namespace Nimbus
