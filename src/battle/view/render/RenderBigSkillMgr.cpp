#include "battle/view/render/RenderBigSkillMgr.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderBigSkillMgr& RenderBigSkillMgr::Instance() {
    static RenderBigSkillMgr instance;
    return instance;
}

void RenderBigSkillMgr::AddAction(CharacterInfo& caster) {
    NotShown("ultimate look", caster.GetId());
}

} // namespace Vantor
