/*
 * Turns a trigger entry at a transfer point into a map-change request to the server. Create
 * attaches the level entry, and NBOnTriggerEnter uses it to check the target scene and to send the
 * request, limited by the time kept in nextTriggerTime.
 */
#include "world/scene/Transport.h"

#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "net/GameClient.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"

namespace Nimbus {

Transport::Transport() : TDynamicElement(ESceneObjectType::TransPoint), nextTriggerTime(Clock::UtcNow()) {}

// The row is attached before Start, so that whatever Start sets off already finds it.
std::shared_ptr<Transport> Transport::Create(std::uint32_t displayId, const CfgLevelEntry* entryInfo) {
    std::shared_ptr<Transport> transport(new Transport());
    transport->entryInfo = entryInfo;
    return Start(std::move(transport), displayId);
}

Transport* Transport::GetByIndex(int index) {
    const auto found = m_allTransPoint.find(index);
    return found == m_allTransPoint.end() ? nullptr : found->second;
}

void Transport::AddLoadHandle(EffectPtr effect) {
    TDynamicElement::AddLoadHandle(std::move(effect));
    SetClickListener(EBehaviourType::e_BehaviourType_TransPoint);
}

void Transport::NBOnTriggerEnter(Collider* other, Value target) {
    const Clock::UtcTime now = Clock::UtcNow();
    if (now < nextTriggerTime) {
        return;
    }
    // The pause begins before the checks below, so a refused entry uses it up too. After an entry
    // at 10:00:00 the next one counts from 10:00:05.
    nextTriggerTime = now + TriggerPause;
    TDynamicElement::NBOnTriggerEnter(other, std::move(target));
    if (!entryInfo) {
        return;
    }
    if (!DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(entryInfo->TargetID)) {
        Log::Write(LogLevel::ERROR, "目标地图:{0}找不到", entryInfo->TargetID);
        return;
    }
    const Nimbus::NBScene* scene = GameWorld::Get().Scene();
    GameClient::SendEnterTransPoint(entryInfo->id, scene ? scene->data.ID : 0);
}

} // namespace Nimbus
