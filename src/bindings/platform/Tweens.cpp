/*
 * Exposes the tween library to Lua. The enums are registered first, then the Tween class, the
 * Sequence class built on it, and a Tweens table of functions that start or kill tweens. Since
 * Tween is bound as a kind of Wait, a script can use a tween where a Wait is expected.
 */
#include "bindings/platform/PlatformBindings.h"

#include "lua/Binder.h"
#include "platform/tween/Tweens.h"

namespace Nimbus {

namespace {

void BindTweenEnums(Lua::Binder& lua) {
    lua.Flags<Ease>("Ease", {{"Default", Ease::Default}, {"Linear", Ease::Linear}});
    // The remaining eases are numbered by counting up from InSine, ten families of three in the
    // order In, Out, InOut. InQuad is InSine + 3, OutQuad is InSine + 4 and InOutBounce is InSine
    // + 29. The Ease enum must keep this order without gaps, because a mismatch still compiles and
    // gives scripts the wrong curve.
    int number = static_cast<int>(Ease::InSine);
    for (const char* family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        // The type is std::string and not a character pointer so that way + family joins the two
        // texts.
        for (const std::string way : {"In", "Out", "InOut"}) {
            lua.Flags<Ease>("Ease", {{way + family, Ease(number++)}});
        }
    }
    using enum LoopType;
    using enum RotateMode;
    lua.Enum<LoopType>("LoopType",
                       {{"Restart", Restart}, {"BackAndForth", BackAndForth}, {"Incremental", Incremental}});
    lua.Enum<RotateMode>(
        "RotateMode",
        {{"Shortest", Shortest}, {"FullTurns", FullTurns}, {"AddWorld", AddWorld}, {"AddLocal", AddLocal}});
    lua.Enum<Space>("Space", {{"World", Space::World}, {"Local", Space::Local}});
}

} // namespace

void BindTweens(Lua::Binder& lua) {
    BindTweenEnums(lua);

    // The extra values fill in trailing arguments the script leaves out: SetLoops with only a
    // count uses Restart, Restart passes true and Kill passes false.
    lua.Class<Tween, Wait>("Tween")
        .Constant("Endless", Tween::Endless)
        .Property("IsAlive", &Tween::IsAlive)
        .Property("IsPlaying", &Tween::IsPlaying)
        .Property("IsComplete", &Tween::IsComplete)
        .Property("Duration", &Tween::Duration)
        .Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, LoopType::Restart)
        .Method("SetUnscaled", &Tween::SetUnscaled)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnStep", &Tween::OnStep)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("OnKill", &Tween::OnKill)
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Restart", &Tween::Restart, true)
        .Method("Kill", &Tween::Kill, false);

    // With Tween as its base, a sequence also offers the settings, callbacks and controls bound
    // above.
    lua.Class<Sequence, Tween>("Sequence")
        .Static("New", &Sequence::Create)
        .Method("Append", &Sequence::Append)
        .Method("Join", &Sequence::Join)
        .Method("AppendInterval", &Sequence::AppendInterval);

    // The four FromTo entries share one name and differ only in the type they animate, so the
    // arguments of the call decide between number, vector and colour. Defaults again cover the
    // trailing parameters: Move without them works in world space and passes false last.
    lua.Table("Tweens")
        .Static("FromTo", &Tweens::FromTo<float>)
        .Static("FromTo", &Tweens::FromTo<Vector3>)
        .Static("FromTo", &Tweens::FromTo<Vector2>)
        .Static("FromTo", &Tweens::FromTo<Color>)
        .Static("Move", &Tweens::Move, Space::World, false)
        .Static("Rotate", &Tweens::Rotate, RotateMode::Shortest, Space::World)
        .Static("Scale", &Tweens::Scale)
        .Static("Jump", &Tweens::Jump, Space::World, false)
        .Static("Shake", &Tweens::Shake, 10, 90, false)
        .Static("KillTweensOf", &KillTweensOf, false);
}

} // namespace Nimbus
