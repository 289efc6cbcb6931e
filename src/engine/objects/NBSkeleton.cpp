/*
 * Maps a model's attachment slots to transforms. The constructor makes marker objects under the
 * model's root, and `SetTarget` then fills further slots with bones found by name each time
 * content arrives. Markers are placed after the bones, since the health bar's height may come from
 * one of them. Lookups fall back to the root, so callers get a usable transform for an empty slot.
 */
#include "engine/objects/NBSkeleton.h"

#include "engine/objects/NBU3dObject.h"
#include "framework/log/Log.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Nimbus {

namespace {

using enum ESkeleton;

constexpr float CameraBindHeight = 1.2f;

// Indexed by the slot's value, so the order must match the enum. The first name also serves
// `eCapsuleBottom`, which shares the value 0.
constexpr std::array<std::string_view, NBSkeleton::SlotCount> SlotNames{
    "eMainObject", "eHeadCenter",  "eChest",      "eWaist",           "eLeftHand",
    "eRightHand",  "eLeftFoot",    "eRightFoot",  "eLeftForwardFoot", "eRightForwardFoot",
    "eCapsuleTop", "eCapsuleHalf", "eMountZuo",   "eMountFei",        "eMountZhan",
    "eWeapon",     "eMount",       "eCameraBind", "eRealModel",       "eMouth",
    "eBip01",      "eEffect1",     "eEffect2",    "eEffect3",         "eEffect4",
    "eEffect5",    "eBone_Top",    "eBone_Back",  "eHeadPoint",       "eLHandPoint",
    "eRHandPoint", "eHeadBlood",   "eBlood",
};

struct NamedSlot {
    std::string_view name;
    ESkeleton slot;
};

// `Bone_Chibang` and `Bone_Yun` are also in `Bones`: their slots keep the marker, which is only
// moved to the bone.
constexpr NamedSlot Markers[] = {
    {"CameraBind", eCameraBind}, {"CapsuleBottom", eCapsuleBottom}, {"CapsuleHalf", eCapsuleHalf},
    {"CapsuleTop", eCapsuleTop}, {"HeadBlood", eHeadBlood},         {"Bone_Chibang", eMountFei},
    {"Bone_Yun", eMountZhan},
};

/// The chest of a model that has no better one.
constexpr std::string_view LowerChest = "Bip01 Spine1";

// Names may share a slot, as the three weapon bones do; the bone met last in the subtree then
// wins, except for the lower chest.
constexpr NamedSlot Bones[] = {
    {"Bip01 Head", eHeadCenter},
    {"Bip01 Spine2", eChest},
    {LowerChest, eChest},
    {"Bip01 Spine", eWaist},
    {"Bip01 L Hand", eLeftHand},
    {"Bip01 R Hand", eRightHand},
    {"Bip01 L Foot", eLeftFoot},
    {"Bip01 R Foot", eRightFoot},
    {"Bip01 L Finger0", eLeftForwardFoot},
    {"Bip01 R Finger0", eRightForwardFoot},
    {"Bone_Zuoqi", eMountZuo},
    {"Bone_Chibang", eMountFei},
    {"Bone_Yun", eMountZhan},
    {"Bone_Staff", eWeapon},
    {"Bone_Bow", eWeapon},
    {"Bone_Sword", eWeapon},
    {"Bone_Mount", eMount},
    {"Bone_Mouth", eMouth},
    {"Bip01", eBip01},
    {"Effect1", eEffect1},
    {"Effect2", eEffect2},
    {"Effect3", eEffect3},
    {"Effect4", eEffect4},
    {"Effect5", eEffect5},
    {"Bone_Top", eBone_Top},
    {"Bone_Back", eBone_Back},
    {"Point_Head", eHeadPoint},
    {"Point_Hand_L", eLHandPoint},
    {"Point_Hand_R", eRHandPoint},
    {"eblood", eBlood},
};

bool IsSlot(ESkeleton slot) {
    return slot >= eMainObject && slot < eCount;
}

// Copies the world pose but not the scale.
void CopyPose(const Transform& from, Transform& to) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
}

} // namespace

std::string_view NameOf(ESkeleton slot) {
    return IsSlot(slot) ? SlotNames[static_cast<std::size_t>(slot)] : std::string_view();
}

NBSkeleton::NBSkeleton(Entity& gameObject) : m_mainTran(gameObject.GetTransform()) {
    for (const auto& [name, slot] : Markers) {
        Slot(slot) = Entity::Create(std::string(name), &gameObject).GetTransform();
    }
    PlaceMarker(eCameraBind, CameraBindHeight);
}

void NBSkeleton::SetTarget(Entity& gameObject, CharacterController* charCtrl, Entity& realModel, BoxCollider* boxCtrl) {
    // Empties the slots that point into the former content. Otherwise a slot with no bone in the
    // new content would keep the old one, and a filled chest slot would turn the lower chest away.
    for (Ref<Transform>& point : m_trans) {
        if (point && m_realModel && point->GetEntity().IsWithin(*m_realModel)) {
            point = nullptr;
        }
    }
    m_realModel = realModel;
    Slot(eRealModel) = realModel.GetTransform();
    for (const Entity* bone : realModel.Subtree()) {
        TakeBone(gameObject, *bone);
    }
    PlaceMarker(eCameraBind, CameraBindHeight);
    PlaceMarker(eCapsuleBottom, 0);
    PlaceCapsuleMarkers(charCtrl, boxCtrl);
}

Transform* NBSkeleton::GetPoint(ESkeleton s) const {
    if (!IsSlot(s)) {
        return nullptr;
    }
    if (Transform* point = m_trans[static_cast<std::size_t>(s)].Get()) {
        return point;
    }
    if (m_mainTran) {
        Log::Write(LogLevel::WARN, "{0}:中找不到绑定骨骼点:{1}", m_mainTran->GetEntity().Name(), NameOf(s));
    }
    return m_mainTran.Get();
}

void NBSkeleton::AddPoint(ESkeleton s, const Transform* trans) {
    if (!IsSlot(s) || !EntityOf(trans) || !m_mainTran) {
        return;
    }
    if (!Slot(s)) {
        // A new object goes under the slot 0 marker, but its pose is then set in world space, so
        // that parent does not shift it.
        Slot(s) = Entity::Create(std::string(NameOf(s)), EntityOf(GetPoint(eMainObject))).GetTransform();
    }
    CopyPose(*trans, *Slot(s));
}

void NBSkeleton::TakeBone(Entity& root, const Entity& bone) {
    const auto* known = std::ranges::find(Bones, bone.Name(), &NamedSlot::name);
    if (known == std::end(Bones)) {
        return;
    }
    Ref<Transform>& point = Slot(known->slot);
    // These two slots keep their own object under the root. It takes the bone's pose once and does
    // not follow the bone's later movement.
    if (point && (known->slot == eMountFei || known->slot == eMountZhan)) {
        point->GetEntity().SetParent(&root);
        CopyPose(bone.GetTransform(), *point);
    } else if (!point || known->name != LowerChest) {
        point = bone.GetTransform();
    }
}

void NBSkeleton::PlaceMarker(ESkeleton slot, float height) {
    if (const Ref<Transform>& marker = Slot(slot)) {
        marker->ResetLocal();
        marker->SetLocalPosition({0, height, 0});
    }
}

void NBSkeleton::PlaceCapsuleMarkers(CharacterController* charCtrl, BoxCollider* boxCtrl) {
    const auto place = [this](float center, float& height, float least) {
        // `height` refers to the collider's own field, so this changes the collider. With centre
        // 1, height 0.5 and radius 0.4, `least` is 0.8, the height becomes 0.8 and the top marker
        // stands at 0.4 + 1 = 1.4.
        height = std::max(height, std::min(least, std::abs(2 * center)));
        PlaceMarker(eCapsuleHalf, center);
        PlaceMarker(eCapsuleTop, height / 2 + center);
        PlaceMarker(eHeadBlood, height / 2 + center);
    };
    // The controller takes precedence over the box. With neither, the capsule markers stay where
    // they were.
    if (charCtrl) {
        place(charCtrl->center.y, charCtrl->height, 2 * charCtrl->radius);
    } else if (boxCtrl) {
        place(boxCtrl->center.y, boxCtrl->size.y, boxCtrl->WorldBounds().size.y);
    }
    if (const Ref<Transform>& headBar = Slot(eHeadBlood)) {
        headBar->SetLocalScale(Vector3(1));
        headBar->SetLocalEulerAngles(Vector3(0));
        // A blood bone in the content overrides the position worked out from the collider.
        if (const Ref<Transform>& bone = Slot(eBlood)) {
            headBar->SetPosition(bone->Position());
        }
    }
}

} // namespace Nimbus
