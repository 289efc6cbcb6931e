#pragma once

#include "lua/LuaScriptManager.h"
#include "lua/LuaTable.h"
#include "platform/assets/Levels.h"
#include "platform/core/Folders.h"
#include "platform/core/Input.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tools/puzzles/PuzzleFiles.h"
#include "ui/framework/controls/Registration.h"

#include <cmath>
#include <string>
#include <vector>

namespace Nimbus {

/// What the tests of both puzzle editors drive alike, on a sample editor level in a 1280 by 720 window where a unit
/// of its canvas is a pixel: waits, clicks, the state buttons down the left side, the floating messages, the save
/// dialog's inputs and the written file run as the game runs it.
template <class Screen>
class PuzzleEditorTest : public GraphicsTest {
protected:
    PuzzleEditorTest() : GraphicsTest(1280, 720) {
        Folders::SetPackage(BuildPath("sandbox/package"));
        RegisterWidgetComponents();
        RegisterControlComponents();
        PuzzleFiles::SetPlatformFilePath(folder.Path() + "/designer");
    }

    ~PuzzleEditorTest() override {
        PuzzleFiles::SetPlatformFilePath("");
        RestartEngine();
        LuaScriptManager::DestroyInstance();
    }

    /// Loads the level and waits out its loading bar.
    Screen& LoadLevel(const std::string& level) {
        const auto request = Levels::Load(level);
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        Wait(1.6f);
        const std::vector<Screen*> screens = Entity::FindAll<Screen>();
        EXPECT_EQ(screens.size(), 1u);
        return *screens.at(0);
    }

    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / FrameSeconds)) + 1); }

    void Click(Vector2 point, int button = 0) {
        Input::InjectPointer(point);
        Step();
        Input::InjectButton(button, true);
        Step();
        Input::InjectButton(button, false);
        Step();
    }

    /// A state button by its place from the top.
    template <class Button>
    void Press(Button button) {
        Click({100, 720 - 80 - 66 * static_cast<float>(button)});
    }

    /// The floating messages that are still on their way up.
    std::vector<std::string> Messages() const {
        std::vector<std::string> shown;
        for (const Entity* child : screen->GetEntity().Children()) {
            const Entity* label =
                child->Name() == "PopMsg" && child->IsActiveSelf() ? child->FindChild("msg") : nullptr;
            if (label) {
                shown.push_back(label->GetComponent<Text>()->GetText());
            }
        }
        return shown;
    }

    void FillForm(const std::string& group, const std::string& order, const std::string& content,
                  const std::string& seconds) {
        screen->GroupInput->SetText(group);
        screen->InputOrderId->SetText(order);
        screen->ContentInput->SetText(content);
        screen->TimeSecond->SetText(seconds);
    }

    /// Runs the file as the game does, then the chunk, which reads the table through the file's functions.
    std::string RunInLua(const std::string& file, const std::string& chunk) {
        LuaScriptManager& lua = LuaScriptManager::instance();
        const auto compile = [&](const std::string& text) {
            const ValueList loaded = lua.CallFunction("loadstring", ValueList{text, "=generated"}).value();
            EXPECT_FALSE(loaded.front().IsNothing()) << loaded.back().AsText();
            return loaded.front().AsObject<LuaFunction>();
        };
        compile(file)->template Invoke<void>();
        return compile(chunk)->template Invoke<std::string>();
    }

    Screen* screen = nullptr;
};

} // namespace Nimbus
