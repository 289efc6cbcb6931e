/*
 * Carries out the story commands that act on the current scene: making NPCs and effects, and
 * showing, walking or placing characters. Parameters are loaded only when enough of them are
 * written, and objects are looked up by id at execution. A missing character or NPC row is logged
 * with the scene's row id, and the story goes on, since these commands finish in the tick they
 * run.
 */
#include "story/client/SceneCommands.h"

#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "framework/script/SyntaxTree.h"
#include "platform/core/EngineLog.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/SceneTables.h"
#include "world/characters/NBNPC.h"
#include "world/scene/NBGameScene.h"

namespace Nimbus::StorySystem {

namespace {

constexpr int CharacterParameters = 2;
constexpr int EffectParameters = 4;

// 0 stands for both no scene and a scene without a row, so an error line can be written in either
// case.
std::uint32_t CurrentSceneRowId() {
    const NBGameScene* scene = NBGameScene::Current();
    const CfgSceneInfo* row = scene ? scene->GetCurSceneInfo() : nullptr;
    return row ? row->id : 0;
}

/// Shows the character and gives the target the ground's height there.
Vector3 ShowAndGround(SceneCharacter& character, Vector3 target) {
    character.SetVisible(true);
    // FixExactHeight changes the target in place. It is a by-value copy, so the command's own
    // parameter keeps its height. Without a scene the target comes back as it was given.
    if (const NBGameScene* scene = NBGameScene::Current()) {
        scene->FixExactHeight(target);
    }
    return target;
}

// Looks up without logging. FindSceneCharacter adds the error line, while an effect's parent may
// be absent without one.
std::shared_ptr<SceneCharacter> LookUp(std::uint32_t id) {
    NBGameScene* scene = NBGameScene::Current();
    return scene ? scene->GetCharacterById(id) : nullptr;
}

} // namespace

void ReportMissing(std::string_view prefix, std::uint32_t id) {
    EngineLog::Error("{0}{1}scene:{2}", prefix, id, CurrentSceneRowId());
}

std::shared_ptr<SceneCharacter> FindSceneCharacter(std::uint32_t id) {
    std::shared_ptr<SceneCharacter> character = LookUp(id);
    if (!character) {
        ReportMissing("story error SceneCharacter is null id:", id);
    }
    return character;
}

void CreateNpcCommand::LoadCall(const CallData& call) {
    if (call.GetParamNum() >= 1) {
        m_Id.InitFromDsl(*call.GetParam(0));
    }
}

bool CreateNpcCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    const CfgNpcBase* row = DBConfigManager::Instance().cfgNpcBaseMgr().GetConfig(m_Id.Value());
    NBGameScene* scene = NBGameScene::Current();
    // A missing scene takes the same way out as a missing row, and the line then ends in
    // "scene:0".
    if (!row || !scene) {
        ReportMissing("story error CfgNpcBase is null id:", m_Id.Value());
        return false;
    }
    auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene, NBEngine::resMgr(), std::nullopt,
                                                      ELayer::Layer_GameObject);
    NBNPC::New(character, row);
    return false;
}

template <class T>
void CharacterCommand<T>::LoadCall(const CallData& call) {
    // With one parameter neither value is loaded; any after the second are not read.
    if (call.GetParamNum() >= CharacterParameters) {
        m_Id.InitFromDsl(*call.GetParam(0));
        m_Second.InitFromDsl(*call.GetParam(1));
    }
}

// LoadCall is defined in this source file, so each type used by a derived command must be
// instantiated here, or the program does not link.
template class CharacterCommand<bool>;
template class CharacterCommand<Vector3>;

bool SceneCharacterVisibleCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    if (const auto character = FindSceneCharacter(m_Id.Value())) {
        character->SetVisible(m_Second.Value());
    }
    return false;
}

bool MoveSceneCharacterCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    if (const auto character = FindSceneCharacter(m_Id.Value())) {
        const Vector3 target = ShowAndGround(*character, m_Second.Value());
        character->MoveTo(target, Speed, Acceleration, TurnSpeed, 0, nullptr, EAnimName::Run);
    }
    return false;
}

bool FlashSceneCharacterCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    if (const auto character = FindSceneCharacter(m_Id.Value())) {
        // The argument is worked out before the call, so the character is made visible and the
        // height is fixed before the position changes.
        character->SetPosition(ShowAndGround(*character, m_Second.Value()));
    }
    return false;
}

void CreateEffectCommand::LoadCall(const CallData& call) {
    // All or nothing: a call with three parameters loads none of them.
    if (call.GetParamNum() >= EffectParameters) {
        m_Id.InitFromDsl(*call.GetParam(0));
        m_Parent.InitFromDsl(*call.GetParam(1));
        m_Pos.InitFromDsl(*call.GetParam(2));
        m_Dir.InitFromDsl(*call.GetParam(3));
    }
}

void CreateEffectCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Id.Evaluate(iterator, arguments);
    m_Parent.Evaluate(iterator, arguments);
    m_Pos.Evaluate(iterator, arguments);
    m_Dir.Evaluate(iterator, arguments);
}

void CreateEffectCommand::UpdateVariables(StoryInstance& instance) {
    m_Id.Evaluate(instance);
    m_Parent.Evaluate(instance);
    m_Pos.Evaluate(instance);
    m_Dir.Evaluate(instance);
}

bool CreateEffectCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    const EffectPtr effect = NBU3dEffect::Create(m_Id.Value());
    // An id of 0 asks for no parent. Another id that finds no character leaves the effect without
    // a parent, and it is still placed.
    if (m_Parent.Value() != 0) {
        if (const auto parent = LookUp(m_Parent.Value())) {
            effect->SetParent(parent->TransForm());
        }
    }
    // Position and direction are local values, so with a parent they are relative to it.
    effect->SetLocalPosition(m_Pos.Value());
    effect->SetLocalDirection(m_Dir.Value());
    return false;
}

} // namespace Nimbus::StorySystem
