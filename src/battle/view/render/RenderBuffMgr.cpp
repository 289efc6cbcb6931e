#include "battle/view/render/RenderBuffMgr.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderBuffMgr& RenderBuffMgr::Instance() {
    static RenderBuffMgr instance;
    return instance;
}

void RenderBuffMgr::AddAction(CharacterInfo& fighter, BuffInfo& /*buff*/) {
    NotShown("buff", fighter.GetId());
}

void RenderBuffMgr::RemoveAction(CharacterInfo& fighter, BuffInfo& /*buff*/) {
    NotShown("buff removal", fighter.GetId());
}

void RenderBuffMgr::RemoveAction(CharacterInfo& fighter) {
    NotShown("removal of all buffs", fighter.GetId());
}

RenderBuffEndMgr& RenderBuffEndMgr::Instance() {
    static RenderBuffEndMgr instance;
    return instance;
}

void RenderBuffEndMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    NotShown("buff end effect", fighter.GetId(), effectId);
}

} // namespace Vantor
