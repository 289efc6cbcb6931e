#pragma once

#include "base/Shared.h"
#include "base/Value.h"
#include "base/Vector.h"
#include "engine/objects/NBU3dModel.h"

namespace Nimbus {

class NBComponent;
class SceneCharacter;

/// Puts a model that is already loaded into the UI. It shares the model with whoever made it.
class UIModel final : public Shared {
public:
    /// Always true.
    bool Init(std::shared_ptr<NBU3dModel> go);
    /// Null is ignored. The model idles on the 2D UI layer.
    void SetObjectModel(std::shared_ptr<NBU3dModel> go);
    void SetPosition(Transform* parent, Vector3 localPos) const;
    void SetScale(Vector3 scale) const;
    /// These two turn it by a step about the vertical axis, left and right.
    void SetRotationL() const { Turn(TurnStep); }
    void SetRotationR() const { Turn(-TurnStep); }

    std::shared_ptr<NBU3dModel> m_ObjectModel;

private:
    static constexpr float TurnStep = 5;

    void Turn(float degrees) const;
};

/// Head displays that follow one skeleton point of a scene character.
namespace HeadFaceManager {

/// Makes `headUI` the character's head display with `info` as its data, and puts it first on the UI's head layer.
void AddHead(SceneCharacter& character, NBComponent* headUI, Value info, ESkeleton pos);
/// Takes the character's head display off the head layer and destroys it.
void RemoveHead(SceneCharacter& character);

} // namespace HeadFaceManager

} // namespace Nimbus
