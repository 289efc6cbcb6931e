#include "battle/view/render/RenderDamageMgr.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderDamageMgr& RenderDamageMgr::Instance() {
    static RenderDamageMgr instance;
    return instance;
}

void RenderDamageMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    NotShown("hit effect", fighter.GetId(), effectId);
}

} // namespace Vantor
