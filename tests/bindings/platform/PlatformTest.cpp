#include "base/Files.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lantern final : Component {
    static void Describe(Fields& fields) {
        fields.Add("range", &Lantern::range);
        fields.Add("tint", &Lantern::tint);
        fields.Add("holder", &Lantern::holder);
        fields.Add("flicker", &Lantern::flicker);
    }

    int range = 1;
    Color tint;
    Ref<Transform> holder;
    Gradient flicker;
};

using PlatformBindings = LuaTest;

TEST_F(PlatformBindings, TheExampleOfTheGuideRuns) {
    const std::string guide = ReadFile(SourcePath("docs/scripting.md"));
    constexpr std::string_view Fence = "```lua";
    const std::size_t start = guide.find(Fence) + Fence.size();
    Run("function print(...) printed = table.concat({...}, ' ') end");
    Run(guide.substr(start, guide.find("```", start) - start));
    Step(14, 0.1f);
    ASSERT_NE(Entity::Find("chest/lid"), nullptr);
    Step(5, 0.1f);
    EXPECT_EQ(Run<std::string>("return printed"), "opened chest");
    EXPECT_EQ(Entity::Find("chest"), nullptr);
}

TEST_F(PlatformBindings, EntitiesAndTransforms) {
    Run(R"(root = Entity.New("root")
           child = Entity("child", root)
           root.Transform.Rotation = Quaternion.FromEuler(0, 90, 0)
           child.Transform.LocalPosition = 2 * Vector3.Forward + Vector3(0, 1) / 2
           assert(Vector3.Distance(child.Transform.Position, Vector3(2, 0.5, 0)) < 1e-5)
           assert(tostring(-Vector2(1, 2.5)) == '(-1, -2.5)' and Vector2.One ~= Vector3.One)
           assert(Entity.Find("root/child") == child and root.Children[1] == child and tostring(child) == "root/child")
           assert(child:GetComponent("Transform") == child.Transform and child.Transform.Entity == child)
           root:Destroy()
           assert(not IsNull(child)))");
    Step();
    EXPECT_THAT(ErrorOf("assert(IsNull(child)); return child.Name"), HasSubstr("got a destroyed Entity"));
}

TEST_F(PlatformBindings, AComponentWithoutBindingsHasItsDeclaredFields) {
    ComponentType::Register<Lantern>();
    const auto* lantern = static_cast<Lantern*>(Run<Component*>(R"(
        lantern = Entity("post"):AddComponent("Lantern")
        lantern.range = lantern.range + 4
        lantern.tint = "#FF0000"
        lantern.holder = lantern.Entity
        lantern.flicker = {keys = {{time = 0.5, color = Color.Blue}}}
        assert(lantern.tint == Color.Red and lantern.flicker.keys[1].time == 0.5 and lantern.wick == nil)
        return lantern)"));
    EXPECT_EQ(lantern->range, 5);
    EXPECT_EQ(lantern->holder.Get(), &lantern->GetTransform());
    EXPECT_EQ(lantern->flicker.keys.at(0).color, Colors::Blue);
    EXPECT_THAT(ErrorOf("lantern.range = 'far'"), HasSubstr("field \"range\""));
    EXPECT_THAT(ErrorOf("lantern.wick = 1"), HasSubstr("no field \"wick\""));
}

TEST_F(PlatformBindings, RoutinesWaitNestStopAndReportErrors) {
    WriteFile(folder / "note.txt", "hello");
    Run(R"(local url = ...
           local reader = Routine.Start(function()
               local request = WebRequest.Get(url)
               coroutine.yield(request)
               text = request.Bytes
           end)
           local ticker = Routine.Start(function() while true do ticks = Time.FrameCount; coroutine.yield() end end)
           Routine.Start(function()
               coroutine.yield(reader)
               ticker:Stop()
               stopped = not ticker.IsRunning
               error("late")
           end))",
        "file://" + folder / "note.txt");
    ASSERT_TRUE(StepUntil([&] { return Run<bool>("return stopped"); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test:12: late")));
    Step(2);
    Run("assert(text == 'hello' and ticks < Time.FrameCount)");
}

TEST_F(PlatformBindings, InputAndTweenedValues) {
    Input::InjectKey(Key('w'), true);
    Input::InjectPointer({3, 4});
    Run(R"(Tweens.FromTo(0, 10, 1, function(value) number = value end):SetEase(Ease.Linear)
           Tweens.FromTo(Color.Black, Color.White, 0.5, function(value) color = value end)
               :OnComplete(function() done = true end))");
    Step(1, 0.25f);
    Run("assert(Input.WentDown(Key.W) and not Input.IsHeld(Key.F12) and Input.PointerPosition.Length == 5)");
    Step(1, 0.25f);
    Run("assert(number == 5 and color == Color.White and done and Ease.InOutBounce == 31)");
}

} // namespace
} // namespace Nimbus
