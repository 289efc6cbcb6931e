/*
 * Builds a character out of model parts and drives them as one. AddAvatarParts queues the work: it
 * loads the resources, SwapInParts then creates or updates the parts, and RefreshPartLayerPoint
 * hangs them on each other and shows them. The avatar stores its layer, scale, visibility and
 * current animation, so that parts which join later can be brought into line. Position and scale
 * go to the root part alone, which is the mount or, without one, the body; the rest hangs below it
 * and follows.
 */
#include "engine/objects/NBAvatar.h"

#include "engine/objects/SafeWalk.h"
#include "framework/log/Log.h"
#include "framework/oper/BasicOpers.h"
#include "framework/oper/NBQueue.h"
#include "resources/loading/ResourceGroup.h"

namespace Nimbus {

using namespace NBAvatarPartType;
using NBAvatarPartAniMappingMgr::GetTgaAni;

namespace {

constexpr float SettleSeconds = 0.01f;
/// The override whose material is loaded ahead with the model.
constexpr char SkinNode[] = "Obj_Skin";

int TypeOf(const AvatarPartPtr& part) {
    return part->Apd()->Type();
}

// These two types are placed directly under the avatar's parent. A body moves from there onto the
// mount if there is one, while parts of other types need a carrier.
bool IsRootType(int type) {
    return type == MOUNT || type == CLOTH;
}

} // namespace

NBAvatar::NBAvatar(Transform* parent, NBEngine::Manager resMgr)
    : parent(parent), m_resMgr(resMgr ? std::move(resMgr) : NBEngine::resMgr()) {
    // A body part exists from the start, so the methods that look for CLOTH, such as AttachGo,
    // find one before the first load.
    AddAvatarPart(std::make_shared<NBAvatarPartData>(CLOTH, 0, ESkeleton::eMount, ESkeleton::eMountZuo, MOUNT));
}

AvatarPartPtr NBAvatar::AddAvatarPart(const PartDataPtr& Apd) {
    if (m_destory || !Apd) {
        return nullptr;
    }
    AvatarPartPtr part = GetAvatarPart(*Apd);
    if (part) {
        // The part takes its new data before it refreshes its model, and keeps its place in the
        // list.
        part->SetApd(Apd);
        part->RefreshDynObject(Apd->ModelID, *Apd->Mats);
    } else {
        part = NBAvatarPart::Create(this, Apd, m_resMgr);
        AvatarParts.push_back(part);
    }
    part->SetLayer(m_layer);
    // A part that joins late picks up what the avatar is doing now. GetTgaAni chooses the clip for
    // this type of part from the avatar's current animation.
    part->PlayAnimation(GetTgaAni(*this, Apd->Type(), m_curAnim), m_curAnimSpeed, m_bIsPush);
    if (Transform* root = part->TransForm()) {
        if (IsRootType(Apd->Type())) {
            part->SetParent(parent.Get());
            // The scale starts from 1 here; RefreshPartLayerPoint later puts the avatar's own
            // scale on the root part.
            root->SetLocalScale(Vector3(1));
        }
        root->SetLocalPosition(Vector3(0));
        root->SetLocalEulerAngles(Vector3(0));
    }
    return part;
}

void NBAvatar::AddAvatarParts(Loaded LoadComplete, std::vector<PartDataPtr> apds) {
    // The steps below read each entry without a check, so null ones have to go first.
    std::erase(apds, nullptr);
    OperList steps;
    const auto preload = [&](std::uint32_t id) {
        if (id != 0 && m_resMgr) {
            steps.push_back(std::make_shared<ResLoadOper>(*m_resMgr, id));
        }
    };
    for (const PartDataPtr& apd : apds) {
        preload(apd->ModelID);
        // The skin is loaded ahead only for a part that has a model. A part with model 7 and skin
        // 9 puts two loads at the front of the queue, and one with model 0 puts none.
        if (const std::uint32_t* skin = apd->Mats ? apd->Mats->Find(SkinNode) : nullptr; skin && apd->ModelID != 0) {
            preload(*skin);
        }
    }
    // The steps hold a shared pointer, so the avatar lives until they have run, even if its owner
    // lets go of it during the load.
    const auto self = SharedFrom(this);
    steps.push_back(std::make_shared<DelayOper>(SettleSeconds));
    steps.push_back(std::make_shared<EventOper>([self, apds] { self->SwapInParts(apds); }));
    steps.push_back(std::make_shared<DelayOper>(SettleSeconds));
    steps.push_back(std::make_shared<EventOper>([self] { self->RefreshPartLayerPoint(); }));
    steps.push_back(std::make_shared<EventOper>([self, LoadComplete] { LoadComplete(self); }));
    std::make_shared<NBQueue>(m_name, std::move(steps))->Execute();
}

void NBAvatar::SwapInParts(const std::vector<PartDataPtr>& apds) {
    // What was to carry the parts has gone with its level, and nobody would ever destroy new ones.
    if (parent.Identity() && !parent) {
        return;
    }
    for (const PartDataPtr& apd : apds) {
        // Types on this list are removed and built anew, while parts of other types can be updated
        // in place by AddAvatarPart.
        if (std::ranges::count(RemoveAllUseAvatarType, apd->Type()) != 0) {
            RemoveAvatarPartByType(apd->Type());
        }
        // This must be asked before AddAvatarPart, which puts the part in the list and would make
        // each part look old.
        const bool isNew = !GetAvatarPart(*apd);
        if (const AvatarPartPtr part = AddAvatarPart(apd); part && isNew && !IsRootType(apd->Type())) {
            part->SetVisible(false);
            // It waits under the character until it is hung, so that a level load in between does not take it.
            part->SetParent(parent.Get());
        }
    }
}

void NBAvatar::RefreshPartLayerPoint() {
    // Sorting by type puts the lowest type in front, where GetBodyAnimLength looks. The stable
    // sort keeps parts of one type in their order, so GetPartByType goes on finding the same one.
    std::ranges::stable_sort(AvatarParts, {}, TypeOf);
    WalkSafely(AvatarParts, [this](NBAvatarPart& part) {
        const PartDataPtr apd = part.Apd();
        // A part whose target type is its own type would find itself as carrier, and must not be
        // hung on itself.
        if (const AvatarPartPtr carrier = GetPartByType(apd->TgtType); carrier && carrier.get() != &part) {
            carrier->AttachU3dModel(apd->SrcSke, &part, apd->TgtSke);
        } else if (!IsRootType(apd->Type())) {
            // A body without a mount hangs on nothing by design; any other part would lie where it was made.
            Log::Write(LogLevel::ERROR, "The avatar part {0} of model {1} hangs on the part type {2}, which it lacks",
                       apd->PartName, apd->ModelID, apd->TgtType);
        }
        // This ends the hiding begun in SwapInParts. It uses the stored flag, so parts of an
        // avatar hidden during the load stay hidden.
        part.SetVisible(m_bVisible);
    });
    // The scale comes last, when it is settled which part is the root. With a scale of 2, a mount
    // gets 2 and its rider stays at 1 below it, so the rider appears at 2 and not at 4.
    SetScale(m_scale);
}

AvatarPartPtr NBAvatar::GetPartByType(int type) const {
    const auto found = std::ranges::find(AvatarParts, type, TypeOf);
    return found == AvatarParts.end() ? nullptr : *found;
}

AvatarPartPtr NBAvatar::RootPart() const {
    const AvatarPartPtr mount = GetPartByType(MOUNT);
    return mount ? mount : GetPartByType(CLOTH);
}

void NBAvatar::RemoveAvatarPartByType(int type) {
    const AvatarPartPtr part = GetPartByType(type);
    if (!part) {
        return;
    }
    // The part leaves the list before it is destroyed, so lookups made meanwhile no longer find
    // it. The local pointer keeps it alive until the end.
    std::erase(AvatarParts, part);
    part->Destroy();
    // A mount leaves its rider at the scene root, where the character would walk away from it.
    if (const AvatarPartPtr body = GetPartByType(CLOTH); type == MOUNT && body && body->IsExist() && !body->Parent()) {
        body->SetParent(parent.Get());
        body->TransForm()->ResetLocal();
        // The mount carried the avatar's scale until now; the body takes it over as the new root.
        body->SetScale(m_scale);
    }
}

void NBAvatar::RemoveAllAvatarPart() {
    for (const int type : RemoveAllUseAvatarType) {
        RemoveAvatarPartByType(type);
    }
}

void NBAvatar::Destory() {
    // Set first, so that a queued load that finishes later gets nothing from AddAvatarPart and
    // cannot bring parts back.
    m_destory = true;
    RemoveAllAvatarPart();
    // Clears the types that RemoveAllAvatarPart does not cover. Each pass removes one part of the
    // last entry's type, so the loop ends.
    while (!AvatarParts.empty()) {
        RemoveAvatarPartByType(TypeOf(AvatarParts.back()));
    }
}

Transform* NBAvatar::GetSkeleton(ESkeleton ske) const {
    const AvatarPartPtr body = GetPartByType(CLOTH);
    return body ? body->GetSkeleton(ske) : nullptr;
}

Transform* NBAvatar::GetCameraSkeleton(ESkeleton ske) const {
    // For a rider this is the mount's skeleton, whereas GetSkeleton stays with the body.
    const AvatarPartPtr root = RootPart();
    return root ? root->GetSkeleton(ske) : nullptr;
}

void NBAvatar::AttachGo(ESkeleton ske, Entity* go, Vector3 localPosition, Vector3 localRotation) {
    if (const AvatarPartPtr body = GetPartByType(CLOTH)) {
        body->AttachGameObject(ske, go, localPosition, localRotation);
    }
}

void NBAvatar::SetPosition(Vector3 pos) {
    if (const AvatarPartPtr root = RootPart()) {
        root->MoveToLocal(pos);
    }
}

void NBAvatar::SetScale(Vector3 scale) {
    // Kept even when there is no root part yet, so that RefreshPartLayerPoint can apply it later.
    m_scale = scale;
    if (const AvatarPartPtr root = RootPart()) {
        root->SetScale(scale);
    }
}

void NBAvatar::SetLayer(int layer) {
    WalkSafely(AvatarParts, [layer](NBAvatarPart& part) { part.SetLayer(layer); });
    m_layer = layer;
}

void NBAvatar::SetVisible(bool visible) {
    // Parts are touched only when the flag changes. Repeating the current value therefore does not
    // reveal parts that are still waiting to be hung.
    if (std::exchange(m_bVisible, visible) != visible) {
        WalkSafely(AvatarParts, [visible](NBAvatarPart& part) { part.SetVisible(visible); });
    }
}

void NBAvatar::PlayAnimation(EAnimName anim, float fSpeed, bool bIsPush, float timeIndex, bool isForce) {
    // The check does not ask whether the clip is still running: a second Attack1 at the same speed
    // does nothing after the first has ended, unless isForce is set.
    if (!isForce && anim == m_curAnim && fSpeed == m_curAnimSpeed) {
        return;
    }
    m_curAnim = anim;
    m_curAnimSpeed = fSpeed;
    m_bIsPush = bIsPush;
    WalkSafely(AvatarParts, [&](NBAvatarPart& part) {
        part.PlayAnimation(GetTgaAni(*this, part.Apd()->Type(), anim), fSpeed, bIsPush, timeIndex, isForce);
    });
}

void NBAvatar::StopAnimation() {
    WalkSafely(AvatarParts, [](NBAvatarPart& part) { part.StopAnimation(); });
}

void NBAvatar::RestarAnimation() {
    WalkSafely(AvatarParts, [](NBAvatarPart& part) { part.RestarAnimation(); });
}

void NBAvatar::SetPetrified(bool state) {
    WalkSafely(AvatarParts, [state](NBAvatarPart& part) { part.SetPetrified(state); });
}

// The stored speed is left alone, so a part added later starts at the speed of the last
// PlayAnimation.
void NBAvatar::SetAnimationSpeed(float speed) {
    WalkSafely(AvatarParts, [speed](NBAvatarPart& part) { part.SetAnimSpeed(speed); });
}

void NBAvatar::PlayAction(const std::shared_ptr<AnimationClip>& clip) {
    WalkSafely(AvatarParts, [&clip](NBAvatarPart& part) { part.AttachAnimation(clip); });
}

bool NBAvatar::IsDone() const {
    // An avatar without parts counts as done, which includes one after Destory.
    return std::ranges::all_of(AvatarParts, &NBAvatarPart::isLoaded);
}

float NBAvatar::GetBodyAnimLength(EAnimName name) const {
    // Reads the first part in the list, whatever its type.
    return AvatarParts.empty() ? 0 : AvatarParts.front()->GetAnimLength(name);
}

void NBAvatar::AddBehaviourListener(EBehaviourType type, const BehaviourListenerPtr& listener) {
    // Without a body the mount gets no listener either. With both, they share one listener, so a
    // click on the mount reaches it like a click on the rider.
    if (GetPartByType(CLOTH)) {
        AddBehaviourListenerByPart(type, listener, CLOTH);
        AddBehaviourListenerByPart(type, listener, MOUNT);
    }
}

void NBAvatar::AddBehaviourListenerByPart(EBehaviourType type, const BehaviourListenerPtr& listener,
                                          int avatarPartType) {
    // Only a part that is present now gets the listener. AddAvatarPart does not hand it on, so it
    // has to be added again for a part that joins later.
    if (const AvatarPartPtr part = GetPartByType(avatarPartType)) {
        part->AddBehaviourListener(type, listener);
    }
}

void NBAvatar::AddBehaviourListenerByAllPart(EBehaviourType type, const BehaviourListenerPtr& listener) {
    // Types the avatar lacks are passed over, and unlike in AddBehaviourListener a missing body
    // does not stop the others.
    for (const int partType : {CLOTH, MOUNT, HEAD, FACE, BACK}) {
        AddBehaviourListenerByPart(type, listener, partType);
    }
}

} // namespace Nimbus
