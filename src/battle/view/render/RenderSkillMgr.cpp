#include "battle/view/render/RenderSkillMgr.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderSkillMgr& RenderSkillMgr::Instance() {
    static RenderSkillMgr instance;
    return instance;
}

void RenderSkillMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    NotShown("skill effect", fighter.GetId(), effectId);
}

void RenderSkillMgr::RemoveAction(CharacterInfo& fighter) {
    NotShown("skill effect removal", fighter.GetId());
}

void RenderSkillMgr::ReSetSpeed(UserInfo& fighter) {
    NotShown("skill effect speed", fighter.GetId());
}

void RenderSkillMgr::SetLayer(UserInfo& fighter, bool state) {
    NotShown("skill effect layer", fighter.GetId(), state ? 1 : 0);
}

} // namespace Vantor
