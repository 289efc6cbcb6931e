#pragma once

#include "base/Vector.h"
#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

#include <memory>

namespace Nimbus {
class SceneCharacter;
}

namespace Nimbus::StorySystem {

/// The scene character with that id, or null after writing the story error line that names it and the scene.
std::shared_ptr<SceneCharacter> FindSceneCharacter(std::uint32_t id);
/// The line made of the prefix, the id and "scene:" with the current scene row's id, on the engine console.
void ReportMissing(std::string_view prefix, std::uint32_t id);

/// Makes an NPC from its table row in the current scene; the story keeps no hold on it.
class CreateNpcCommand final : public CommonCommands::ClonedCommand<CreateNpcCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override { m_Id.Evaluate(iterator, arguments); }
    void UpdateVariables(StoryInstance& instance) override { m_Id.Evaluate(instance); }
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    StoryValue<std::uint32_t> m_Id;
};

/// A scene character's id and a second parameter of type `T`, loaded only when both are written.
template <class T>
class CharacterCommand : public AbstractStoryCommand {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override {
        m_Id.Evaluate(iterator, arguments);
        m_Second.Evaluate(iterator, arguments);
    }
    void UpdateVariables(StoryInstance& instance) override {
        m_Id.Evaluate(instance);
        m_Second.Evaluate(instance);
    }
    void LoadCall(const CallData& call) override;

    StoryValue<std::uint32_t> m_Id;
    StoryValue<T> m_Second;
};

class SceneCharacterVisibleCommand final
    : public CommonCommands::ClonedCommand<SceneCharacterVisibleCommand, CharacterCommand<bool>> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// Shows the character and walks it to the target on the ground; the walk goes on after the command.
class MoveSceneCharacterCommand final
    : public CommonCommands::ClonedCommand<MoveSceneCharacterCommand, CharacterCommand<Vector3>> {
public:
    static constexpr float Speed = 8;
    static constexpr float Acceleration = 160;
    static constexpr float TurnSpeed = 360;

protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// Shows the character and puts it on the ground at the target at once.
class FlashSceneCharacterCommand final
    : public CommonCommands::ClonedCommand<FlashSceneCharacterCommand, CharacterCommand<Vector3>> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// Makes an effect, under a scene character when the parent id is not 0; the effect lives as long as it plays.
class CreateEffectCommand final : public CommonCommands::ClonedCommand<CreateEffectCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    StoryValue<std::uint32_t> m_Id;
    StoryValue<std::uint32_t> m_Parent;
    StoryValue<Vector3> m_Pos;
    StoryValue<Vector3> m_Dir;
};

} // namespace Nimbus::StorySystem
