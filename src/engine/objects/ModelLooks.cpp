/*
 * Plays clips on a model and changes how its meshes are drawn. PlayAnimation remembers the clip
 * and speed for ResumeAnimation, and fills m_skinnedMeshs if that is still empty. The methods that
 * swap materials or set colours and keywords work through that list, so they do nothing while it
 * is empty. FadeOut and SetPetrified search the entity's children afresh on each call instead.
 */
#include "engine/objects/NBAnimationManager.h"
#include "engine/objects/NBU3dModel.h"
#include "platform/animation/Animation.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Nimbus {

namespace {

// The arguments are taken by value because the coroutine outlives the call that starts it. It
// looks the state up again each frame and finishes with true once the clip's time has passed 0, or
// with false if the component or the state is gone.
Routine WaitForClip(Ref<Animation> player, EAnimName anim, Delegate<void(bool)> finish) {
    const std::string name = NameOf(anim);
    while (player && player->FindState(name) && player->FindState(name)->time <= 0) {
        co_await NextFrame();
    }
    finish(player && player->FindState(name));
}

} // namespace

void PetrifiedControl::Describe(Fields& fields) {
    fields.Add("petrifiedType", &PetrifiedControl::petrifiedType);
}

void PetrifiedControl::SetPetrifiedState(bool state) {
    // The Hide type switches its whole entity off while petrified; other types keep it and set a
    // keyword on the renderer's own material.
    if (petrifiedType == PetrifiedType::Hide) {
        GetEntity().SetActive(!state);
    } else if (Renderer* render = GetEntity().GetComponent<Renderer>(); render && render->SharedMaterial()) {
        render->OwnMaterial()->SetKeyword("_PETRIFIED", state);
    }
}

void NBU3dModel::PlayAnimation(EAnimName name, float fSpeed, bool bIsPush, float timeIndex, bool isForce) {
    // Without isForce, a clip that is still playing is left alone, even if the speed differs:
    // asking for Idle at speed 2 while it runs at 1 changes nothing. A clip that has ended is
    // played again.
    if (!isForce && name == CurAnimName && (!m_animation || m_animation->IsPlaying())) {
        return;
    }
    const NBAnimationManager& manager = NBAnimationManager::instance();
    // CurAnimName must still hold the old clip here, since the manager picks the fade from the
    // pair: Run to Idle fades, Idle to Idle restarts.
    manager.PlayAnimation(m_animation.Get(), CurAnimName, name, fSpeed, bIsPush, m_crossFadeState, timeIndex);
    CurAnimName = name;
    CurAnimSpeed = fSpeed;
    if (m_skinnedMeshs.empty() && m_realModel) {
        for (Renderer* render : m_realModel->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            m_skinnedMeshs.push_back({render, nullptr});
        }
    }
    for (const SkinnedMesh& mesh : m_skinnedMeshs) {
        // Meshes with an Animation of their own follow along. They pass None as the current clip,
        // which matches no fade, and their queued state is not kept.
        Animation* own = mesh.renderer ? mesh.renderer->GetEntity().GetComponent<Animation>() : nullptr;
        std::shared_ptr<AnimationState> queued;
        manager.PlayAnimation(own, EAnimName::None, name, fSpeed, bIsPush, queued, timeIndex);
    }
}

void NBU3dModel::ResumeAnimation(bool isForce) {
    PlayAnimation(CurAnimName, CurAnimSpeed, false, 0, isForce);
}

void NBU3dModel::SetAnimationFream(EAnimName name, float timeIndex) {
    NBAnimationManager::instance().SetAnimationFream(m_animation.Get(), name, timeIndex);
}

void NBU3dModel::StopAnimation() {
    NBAnimationManager::instance().StopAnimation(m_animation.Get());
}

void NBU3dModel::RestarAnimation() {
    NBAnimationManager::instance().RestarAnimation(m_animation.Get());
}

void NBU3dModel::SetAnimSpeed(float speed) {
    if (!m_animation) {
        return;
    }
    const auto& states = m_animation->States();
    // The first state found playing gets the speed. CurAnimSpeed stays as it was, so
    // ResumeAnimation goes back to the speed of the last PlayAnimation.
    if (const auto playing = std::ranges::find_if(states, &AnimationState::IsPlaying); playing != states.end()) {
        (*playing)->speed = speed;
    }
}

float NBU3dModel::GetAnimLength(EAnimName name) const {
    const AnimationState* state = m_animation ? m_animation->FindState(NameOf(name)) : nullptr;
    return state ? state->Length() : 0;
}

void NBU3dModel::AddAnimationClip(EAnimName name, std::shared_ptr<AnimationClip> clip) {
    if (m_animation && clip) {
        m_animation->AddClip(std::move(clip), NameOf(name));
    }
}

void NBU3dModel::AttachAnimation(std::shared_ptr<AnimationClip> ani) {
    // AttachToAnimation cuts the end down to the clip's own frame count, so the largest int means
    // the whole clip.
    constexpr int LastFrame = std::numeric_limits<int>::max();
    NBAnimationManager::AttachToAnimation(RealModel(), std::move(ani), 0, LastFrame, false, 0, LoopType::Restart);
}

Routine NBU3dModel::WaitAnimPlay(EAnimName anim, Delegate<void(bool)> finish) const {
    return WaitForClip(m_animation, anim, std::move(finish));
}

void NBU3dModel::SetPetrified(bool state) {
    if (!IsExist()) {
        return;
    }
    // Inactive children must be included: a control of the Hide type switches its own entity off,
    // and could not be found again to switch it back on.
    for (PetrifiedControl* control : GameObject()->GetComponentsInChildren<PetrifiedControl>(Inactive::Include)) {
        if (!control->IsDestroyed()) {
            control->SetPetrifiedState(state);
        }
    }
}

void NBU3dModel::FadeOut(float alphaValue) {
    if (!m_realModel) {
        return;
    }
    for (Renderer* render : m_realModel->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        for (const std::shared_ptr<Material>& material : render->OwnMaterials()) {
            if (material) {
                Color color = material->GetColor();
                // The value is taken off the present alpha, not set: two calls with 0.3 bring 1 to
                // 0.7 and then 0.4. It stops at 0.
                color.a = std::max(color.a - alphaValue, 0.0f);
                material->SetColor(color);
            }
        }
    }
    // The fade is passed on to the models in m_childModel, and through them to theirs; those in
    // m_rideModel keep their alpha.
    for (const ChildModel& child : m_childModel) {
        // A model that has moved to another carrier may be carrying this one by now.
        if (child.m_tgtModel && child.m_tgtModel->m_fatherModel.m_tgtModel.Get() == this) {
            child.m_tgtModel->FadeOut(alphaValue);
        }
    }
}

void NBU3dModel::CloseShader() {
    for (SkinnedMesh& mesh : m_skinnedMeshs) {
        // A second call finds no material and skips the mesh, so the one saved by the first call
        // is not overwritten with null.
        if (mesh.renderer && mesh.renderer->SharedMaterial()) {
            mesh.m_oldMaterial = mesh.renderer->SharedMaterial();
            mesh.renderer->SetSharedMaterial(nullptr);
        }
    }
}

void NBU3dModel::OriginalShader() {
    for (const SkinnedMesh& mesh : m_skinnedMeshs) {
        // The saved material is kept after it is put back, so a later call replaces whatever
        // SetMaterial has set in the meantime. Meshes that CloseShader never touched have none and
        // stay as they are.
        if (mesh.renderer && mesh.m_oldMaterial) {
            mesh.renderer->SetSharedMaterial(mesh.m_oldMaterial);
        }
    }
}

void NBU3dModel::SetMaterial(const std::shared_ptr<Material>& mat) {
    for (const SkinnedMesh& mesh : m_skinnedMeshs) {
        if (mesh.renderer) {
            mesh.renderer->SetSharedMaterial(mat);
        }
    }
}

void NBU3dModel::SetColor(Color color) {
    for (const SkinnedMesh& mesh : m_skinnedMeshs) {
        // A mesh stripped by CloseShader has no material to colour and is passed over; the colour
        // is not remembered for it.
        if (mesh.renderer && mesh.renderer->SharedMaterial()) {
            mesh.renderer->OwnMaterial()->SetColor(color);
        }
    }
}

void NBU3dModel::SetShaderWithKeywords(const std::vector<std::string>& strs) {
    for (const SkinnedMesh& mesh : m_skinnedMeshs) {
        if (mesh.renderer && mesh.renderer->SharedMaterial()) {
            mesh.renderer->OwnMaterial()->SetKeywords(strs);
        }
    }
}

} // namespace Nimbus
