/*
 * Ties one scene character to one model fighter and carries it through appearing, hiding, reuse
 * and release. Appear puts it into the scene and starts loading its avatar, and AppearReady builds
 * on that to show and announce it. DisAppear takes it out of the scene, whereas Hide and Show only
 * switch visibility and leave it there for reuse. Release destroys the scene character and drops
 * both held references.
 */
#include "battle/view/NBFightCharacter.h"

#include "battle/flow/FightManage.h"
#include "battle/model/CharacterInfo.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "resources/loading/NBResourceBase.h"
#include "ui/content/containers/UIModel.h"

namespace Vantor {

using namespace Nimbus;

std::shared_ptr<NBFightCharacter> NBFightCharacter::New(const CharacterPtr& sc, CharacterInfo& info) {
    return Bound<NBFightCharacter>(sc, info);
}

// The factory makes this the scene character's data.
NBFightCharacter::NBFightCharacter(const CharacterPtr& sc, CharacterInfo& info) : NBPlayer(sc) {
    Bind(info);
}

// The id is copied out of the model fighter, so FighterId still answers after Release has cleared
// m_info.
void NBFightCharacter::Bind(CharacterInfo& info) {
    m_info = SharedFrom(&info);
    m_fighterId = info.GetId();
    SetID(m_fighterId);
}

void NBFightCharacter::SetInfo(CharacterInfo& info) {
    Bind(info);
    const CharacterPtr character = sc();
    // The data is written only when the scene character does not already point back to this
    // object.
    if (character && character->Data().AsObject<NBFightCharacter>().get() != this) {
        character->SetData(Value(SharedFrom(this)));
    }
}

void NBFightCharacter::AppearReady() {
    Appear();
    const CharacterPtr character = sc();
    if (character) {
        character->SetVisible(true);
        character->SetVisibleBody(true);
    }
    // Sent after the body has been made visible and before the Fight animation is pushed. It is
    // sent even without a scene character.
    FightManage::Instance().FightSignal().fightCharacterAppear().Dispatch(FighterId());
    if (character) {
        character->PushAnimation(EAnimName::Fight, 1);
    }
}

void NBFightCharacter::Appear() {
    const CharacterPtr character = sc();
    if (!character) {
        return;
    }
    if (NBScene* scene = GameWorld::Get().Scene()) {
        scene->FixTerrainHeight(*character);
        scene->AddCharacter(character);
    }
    // The avatar callback may run after the character is gone. A weak reference keeps the pending
    // load from prolonging its life, and the callback gives up if the lock fails.
    const std::weak_ptr<SceneCharacter> weak = character;
    NBAvatarManager::UpdateAvatar(
        character,
        [weak](const std::shared_ptr<NBAvatar>&) {
            const CharacterPtr loaded = weak.lock();
            if (!loaded || !loaded->TAvatar()) {
                return;
            }
            loaded->PlayAnimation(EAnimName::Fight, 1, false, 0, true);
            for (const AvatarPartPtr& part : loaded->TAvatar()->AvatarParts) {
                part->SetIBehaviourListener(false);
            }
        },
        EBehaviourType::e_BehaviourType_Npc);
    // Sent without waiting for the avatar callback, so a listener cannot count on a loaded avatar.
    signals().Appear().Dispatch(m_fighterId);
}

void NBFightCharacter::DisAppear() {
    const CharacterPtr character = sc();
    if (!character) {
        return;
    }
    if (NBScene* scene = GameWorld::Get().Scene()) {
        scene->RemoveCharacter(character);
    }
    signals().DisAppear().Dispatch(m_fighterId);
    // Other fighters may show the same models: only this part's own hold on its asset goes.
    if (const auto& avatar = character->TAvatar()) {
        for (const AvatarPartPtr& part : avatar->AvatarParts) {
            if (part->DynResource()) {
                part->DynResource()->Unload(false);
            }
        }
    }
}

void NBFightCharacter::Hide() {
    if (const CharacterPtr character = sc()) {
        character->SetVisible(false);
    }
    // The same signal as in DisAppear, though here the character stays in the scene. It goes out
    // even when there is no scene character.
    signals().DisAppear().Dispatch(m_fighterId);
}

void NBFightCharacter::Show(CharacterInfo& info) {
    // Rebinding comes first, so the signal below carries the new fighter's id.
    SetInfo(info);
    if (const CharacterPtr character = sc()) {
        character->SetVisible(true);
        character->PlayAnimation(EAnimName::Fight, 1, false, 0, true);
    }
    signals().Appear().Dispatch(m_fighterId);
}

void NBFightCharacter::Release() {
    if (const CharacterPtr body = sc()) {
        // A fighter kept for a later round may still carry its bar.
        HeadFaceManager::RemoveHead(*body);
        // Destroyed while the local pointer still holds it; m_body is let go only afterwards.
        body->Destroy();
    }
    m_body = nullptr;
    m_info = nullptr;
}

} // namespace Vantor
