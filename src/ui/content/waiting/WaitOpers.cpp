/*
 * Two operations that end themselves through Result. One does so from a coroutine a frame later,
 * the other when the wanted scene is current, found on running or by a later signal.
 */
#include "ui/content/waiting/WaitOpers.h"

#include "base/Format.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Wait.h"

namespace Nimbus {

namespace {

// Taking the pointer by value keeps the operation alive in the coroutine until Result has run.
Routine CompleteNextFrame(OperPtr operation) {
    co_await NextFrame();
    operation->Result();
}

} // namespace

void WaitSceneLoadOper::Execute() {
    const OperPtr self = SharedFrom(this);
    Oper::Execute();
    m_waiting = CoroutineManager::StartCoroutine(CompleteNextFrame(self));
}

void WaitSwitchCompleteOper::Execute() {
    const OperPtr self = SharedFrom(this);
    Oper::Execute();
    const NBScene* scene = GameWorld::Get().Scene();
    if (scene && scene->data.typeID == m_Id) {
        Result();
    }
}

void WaitSwitchCompleteOper::switchComplete(std::uint32_t sceneId, const std::string& /*sceneName*/,
                                            int /*sceneType*/) {
    // A signal outside the RUN step is ignored; Execute finds a scene that became current earlier.
    if (sceneId == m_Id && Step == RUN) {
        Result();
    }
}

std::string WaitSwitchCompleteOper::ToString() const {
    return Format("WaitSwitchCompleteOper sceneId = {0}", m_Id);
}

} // namespace Nimbus
