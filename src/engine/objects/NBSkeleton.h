#pragma once

#include "base/Shared.h"
#include "platform/core/Transform.h"

#include <array>
#include <string_view>

namespace Nimbus {

class BoxCollider;
class CharacterController;

/// The attachment points of a model.
enum class ESkeleton : int {
    eMainObject = 0,
    eCapsuleBottom = 0,
    eHeadCenter,
    eChest,
    eWaist,
    eLeftHand,
    eRightHand,
    eLeftFoot,
    eRightFoot,
    eLeftForwardFoot,
    eRightForwardFoot,
    eCapsuleTop,
    eCapsuleHalf,
    eMountZuo,
    eMountFei,
    eMountZhan,
    eWeapon,
    eMount,
    eCameraBind,
    eRealModel,
    eMouth,
    eBip01,
    eEffect1,
    eEffect2,
    eEffect3,
    eEffect4,
    eEffect5,
    eBone_Top,
    eBone_Back,
    eHeadPoint,
    eLHandPoint,
    eRHandPoint,
    eHeadBlood,
    eBlood,
    eCount,
};

/// Empty for a value that is no slot.
std::string_view NameOf(ESkeleton slot);

/// A model's slots: bones of its content, found by name, and markers of its own under the model's root.
class NBSkeleton final : public Shared {
public:
    static constexpr std::size_t SlotCount = static_cast<std::size_t>(ESkeleton::eCount);

    explicit NBSkeleton(Entity& gameObject);

    /// Takes the bones of new content, and raises a collider that is too low for its centre.
    void SetTarget(Entity& gameObject, CharacterController* charCtrl, Entity& realModel, BoxCollider* boxCtrl);
    /// For an empty slot it warns and gives the root; null for a value that is no slot.
    Transform* GetPoint(ESkeleton s) const;
    /// Moves the slot's object, made if need be, to that pose in the world.
    void AddPoint(ESkeleton s, const Transform* trans);
    /// No origin point is ever recorded, so there is nothing to go back to.
    void ResetPoint() {}

private:
    Ref<Transform>& Slot(ESkeleton slot) { return m_trans[static_cast<std::size_t>(slot)]; }
    void TakeBone(Entity& root, const Entity& bone);
    void PlaceMarker(ESkeleton slot, float height);
    void PlaceCapsuleMarkers(CharacterController* charCtrl, BoxCollider* boxCtrl);

    Ref<Transform> m_mainTran;
    std::array<Ref<Transform>, SlotCount> m_trans;
    Ref<Entity> m_realModel;
};

} // namespace Nimbus
