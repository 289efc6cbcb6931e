/*
 * Reacts to colliders that enter and leave the gear. An entry only changes the armed flag, while
 * an exit does the dressing, and it takes the main character whatever it was that left.
 */
#include "world/scene/PlayStoryGear.h"

#include "engine/avatar/NBAvatarManager.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Fields.h"
#include "world/characters/NBPlayer.h"

namespace Nimbus {

namespace {

constexpr char HeroPrefix[] = "玩家_";

} // namespace

void PlayStoryGear::Describe(Fields& fields) {
    GearBase::Describe(fields);
    fields.Add("isTriggerRepeat", &PlayStoryGear::isTriggerRepeat);
    fields.Add("cgID", &PlayStoryGear::cgID);
}

void PlayStoryGear::Init() {
    GearBase::Init();
    triggleEnable = true;
    gearType = "PlayStoryGear";
    ID = static_cast<std::uint32_t>(defaultID);
}

void PlayStoryGear::NBOnTriggerEnter(Collider* /*other*/, Value /*target*/) {
    // Without isTriggerRepeat the first entry disarms the gear until Init arms it again.
    if (triggleEnable && !isTriggerRepeat) {
        triggleEnable = false;
    }
}

void PlayStoryGear::NBOnTriggerExit(Collider* /*other*/, Value /*target*/) {
    const auto hero = std::dynamic_pointer_cast<SceneCharacter>(GameWorld::Get().MainCharacter());
    const auto player = hero ? hero->Data().AsObject<NBPlayer>() : nullptr;
    if (!player) {
        return;
    }
    // Hero 42 is named "玩家_42". Name and look are written to the player's data first, and the
    // avatar update comes last.
    player->SetName(HeroPrefix + std::to_string(hero->ID()));
    player->SetBodyModelId(StoryBody);
    player->mHeadModelId = StoryHead;
    player->mMountId = 0;
    player->mBackModelId = StoryBack;
    NBAvatarManager::UpdateAvatar(hero, {}, EBehaviourType::e_BehaviourType_Npc);
}

} // namespace Nimbus
