/*
 * Installs built-in assets from JSON and image bytes, lets a script instantiate a template and
 * play a clip on it, and checks the motion from C++.
 */
#include "bindings/assets/AssetBindings.h"

#include "bindings/platform/PlatformBindings.h"
#include "platform/animation/AnimationComponents.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct AssetBindings : LuaTest {
    // The template names its component by the text "Animation", so the type has to be registered
    // before it is instantiated.
    AssetBindings() : LuaTest({BindPlatform, BindAssets}) { RegisterAnimationComponents(); }
};

TEST_F(AssetBindings, AScriptPlaysAClipOnACopyOfATemplate) {
    InstallAssets({{"builtin/Door.json", R"({"type": "Template", "components": [{"type": "Animation"}]})"},
                   {"builtin/Sign.png", SolidPng(4, 2, Colors::Red)},
                   {"builtin/Slide.json", R"({"type": "AnimationClip", "tracks": [
                       {"property": "localPosition", "times": [0, 2], "values": [[0, 0, 0], [8, 0, 0]]}]})"}});
    Run(R"(
        assert(BuiltIn.Load("Sign").Width == 4 and BuiltIn.Load("Nothing") == nil)
        animation = BuiltIn.Load("Door"):Instantiate():GetComponent("Animation")
        animation:AddClip(BuiltIn.Load("Slide"), "Open")
        animation:FindState("Open").speed = 2
        assert(animation:Play("Open") and not animation:Play("Shut"))
    )");
    // Two steps of 0.25 s at speed 2 bring the clip to 1 s. That is half of its 2 s way from x = 0
    // to 8, hence 4.
    Step(2, 0.25f);
    EXPECT_EQ(Entity::Find("Door")->GetTransform().Position().x, 4);
    Run(R"(assert(animation:IsPlaying("Open") and animation:FindState("Open").time == 1))");
}

} // namespace
} // namespace Nimbus
