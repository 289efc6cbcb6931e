/*
 * Exposes the engine's runtime services to Lua: logging, time, routines, input, device data,
 * preferences and web requests. Each helper in the anonymous namespace registers one group on the
 * binder it is given, and BindServices runs them in turn after setting up the log functions.
 * BindPlatform sits on top and joins this group to the maths, object and tween bindings. Nothing
 * is stored here, so the registered functions work on the engine's own state whenever a script
 * calls them.
 */
#include "bindings/platform/PlatformBindings.h"

#include "base/Clock.h"
#include "lua/Binder.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "platform/core/Input.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/web/WebRequest.h"

#include <map>

namespace Nimbus {

namespace {

// Backs print and the EngineLog functions. The log kind is a template argument, so each kind is a
// separate plain function whose address can be registered. The span takes whatever number of
// values the script passes; with none, an empty line is logged.
template <LogKind Kind>
void Write(ValueSpan parts) {
    std::string line;
    // Text conversion goes through the script's own tostring, so nil, tables and values with a
    // custom conversion look as they do elsewhere in Lua. The address test finds the first
    // element, which gets no separator: the values 1, nil and "a" become 1, tab, nil, tab, a.
    for (const Value& part : parts) {
        line +=
            (&part == parts.data() ? "" : "\t") + LuaScriptManager::instance().Invoke<std::string>("tostring", part);
    }
    EngineLog::Write(Kind, std::move(line));
}

// Entries with one function are read-only for scripts; only Scale and TargetFrameRate also have a
// setter.
void BindTime(Lua::Binder& lua) {
    lua.Table("Time")
        .StaticProperty("Now", &Time::Now)
        .StaticProperty("Real", &Time::Real)
        .StaticProperty("Delta", &Time::Delta)
        .StaticProperty("RealDelta", &Time::RealDelta)
        .StaticProperty("FixedDelta", &Time::FixedDelta)
        .StaticProperty("FrameCount", &Time::FrameCount)
        .StaticProperty("Scale", &Time::Scale, &Time::SetScale)
        .StaticProperty("TargetFrameRate", &Time::TargetFrameRate, &Time::SetTargetFrameRate)
        .StaticProperty("UnixMilliseconds", [] {
            // Flooring to whole milliseconds before taking the count gives the script an integer
            // without the finer part of the clock: 1500.9 ms after the epoch reads as 1500.
            return std::chrono::floor<std::chrono::milliseconds>(Clock::UtcNow()).time_since_epoch().count();
        });
}

// Wait is the base class named by WebRequest in BindWeb and by Tween in the tween bindings, and
// both of those are registered after this function has run.
void BindRoutines(Lua::Binder& lua) {
    lua.Class<Wait>("Wait")
        .Static("NextFrame", &NextFrame)
        .Static("NextFixedStep", &NextFixedStep)
        .Static("FrameEnd", &FrameEnd)
        .Static("Seconds", &Seconds)
        .Static("RealSeconds", &RealSeconds);

    lua.Struct<Routine>("Routine").Static("Start", &StartScriptRoutine);

    lua.Struct<RoutineHandle>("RoutineHandle")
        .Property("IsRunning", &RoutineHandle::IsRunning)
        .Method("Stop", &RoutineHandle::Stop);
}

void BindInput(Lua::Binder& lua) {
    using enum Key;
    // Only the keys with irregular names are listed by hand. Letters, digits and function keys are
    // added to the same enum by the loops below.
    lua.Enum<Key>("Key", {{"None", None},     {"Backspace", Backspace}, {"Tab", Tab},       {"Enter", Enter},
                          {"Escape", Escape}, {"Space", Space},         {"Delete", Delete}, {"BackQuote", BackQuote},
                          {"Left", Left},     {"Right", Right},         {"PageUp", PageUp}, {"Up", Up},
                          {"Down", Down},     {"PageDown", PageDown},   {"Home", Home},     {"End", End},
                          {"Insert", Insert}, {"Shift", Shift},         {"Alt", Alt},       {"Control", Control}});
    // Registers a single name under the existing Key enum. This relies on a repeated Enum call
    // with the same name adding to the earlier entries instead of replacing them.
    const auto addKey = [&lua](const std::string& name, int code) { lua.Enum<Key>("Key", {{name, Key(code)}}); };
    // A letter key has the code of its lower-case character but an upper-case name: 'a' is 97, and
    // 'a' - 'a' + 'A' gives the name A.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // The braces build a one-character string from the char.
        addKey({static_cast<char>(letter - 'a' + 'A')}, letter);
    }
    // The key value is the digit's character code, so the key for 0 has the value 48 and not 0. A
    // Lua name cannot begin with a digit, so the prefix is what lets scripts write these keys with
    // a dot.
    for (char digit = '0'; digit <= '9'; ++digit) {
        addKey(Format("Digit{0}", digit), digit);
    }
    // Every value from F1 up to, but not including, Count is treated as a function key, and its
    // number is its distance from F1 plus one: F1 + 4 becomes F5. An enumerator added between the
    // two would therefore be published as another F key.
    for (int code = static_cast<int>(F1); code < static_cast<int>(Count); ++code) {
        addKey(Format("F{0}", code - static_cast<int>(F1) + 1), code);
    }

    lua.Enum<TouchPhase>("TouchPhase", {{"Began", TouchPhase::Began},
                                        {"Moved", TouchPhase::Moved},
                                        {"Stationary", TouchPhase::Stationary},
                                        {"Ended", TouchPhase::Ended}});
    // Scripts receive touches as data to look at, so none of the fields can be written.
    lua.Struct<Touch>("Touch")
        .ReadOnly("id", &Touch::id)
        .ReadOnly("phase", &Touch::phase)
        .ReadOnly("position", &Touch::position)
        .ReadOnly("delta", &Touch::delta);

    lua.Table("Input")
        .Static("IsHeld", &Input::IsHeld)
        .Static("WentDown", &Input::WentDown)
        .Static("WentUp", &Input::WentUp)
        .Static("IsButtonHeld", &Input::IsButtonHeld)
        .Static("ButtonWentDown", &Input::ButtonWentDown)
        .Static("ButtonWentUp", &Input::ButtonWentUp)
        .Static("AxisValue", &Input::AxisValue)
        .StaticProperty("TypedText", &Input::TypedText)
        .StaticProperty("PointerPosition", &Input::PointerPosition)
        .StaticProperty("PointerDelta", &Input::PointerDelta)
        .StaticProperty("ScrollDelta", &Input::ScrollDelta)
        .StaticProperty("Touches", &Input::Touches);
}

void BindDevice(Lua::Binder& lua) {
    // The engine is looked up when the script calls Quit, not while binding. Calling it without an
    // argument uses exit code 0.
    lua.Table("Engine").Static("Quit", [](int exitCode) { Engine::Current().Quit(exitCode); }, 0);

    using enum Reachability;
    lua.Enum<Reachability>("Reachability", {{"None", None}, {"Mobile", Mobile}, {"Local", Local}});
    // The screen entries ask for the screen on each read, so a script sees a changed size or
    // density without binding again.
    lua.Table("Device")
        .StaticProperty("Name", &Device::Name)
        .StaticProperty("Id", &Device::Id)
        .StaticProperty("MemoryMegabytes", &Device::MemoryMegabytes)
        .StaticProperty("NetworkReachability", &Device::NetworkReachability)
        .StaticProperty("ScreenWidth", [] { return Device::Screen().width; })
        .StaticProperty("ScreenHeight", [] { return Device::Screen().height; })
        .StaticProperty("DotsPerInch", [] { return Device::Screen().dotsPerInch; });

    lua.Table("Folders")
        .StaticProperty("Package", &Folders::Package)
        .StaticProperty("Writable", &Folders::Writable)
        .StaticProperty("Cache", &Folders::Cache);

    // The value after each getter is the default for its last parameter, so a script may call
    // GetInt with the key alone and pass 0 as the second argument.
    lua.Table("Preferences")
        .Static("GetInt", &Preferences::GetInt, 0)
        .Static("GetFloat", &Preferences::GetFloat, 0)
        .Static("GetText", &Preferences::GetText, "")
        .Static("SetInt", &Preferences::SetInt)
        .Static("SetFloat", &Preferences::SetFloat)
        .Static("SetText", &Preferences::SetText)
        .Static("Has", &Preferences::Has)
        .Static("Remove", &Preferences::Remove)
        .Static("Save", &Preferences::Save);
}

void BindWeb(Lua::Binder& lua) {
    using Form = std::map<std::string, std::string>;
    // Post has two forms under one name. The first takes a ready body, with the form content type
    // unless the script gives another. The second takes a table of strings, which arrives as a
    // map, so its pairs are handed to WebForm sorted by key whatever order the script wrote them
    // in.
    lua.Class<WebRequest, Wait>("WebRequest")
        .Static("Get", &WebRequest::Get)
        .Static("Post", Lua::Overload<std::string, std::string, const std::string&>(&WebRequest::Post),
                "application/x-www-form-urlencoded")
        .Static("Post", [](std::string url,
                           const Form& form) { return WebRequest::Post(url, WebForm(form.begin(), form.end())); })
        .Property("Url", &WebRequest::Url)
        .Property("IsDone", &WebRequest::IsDone)
        .Property("Progress", &WebRequest::Progress)
        .Property("Status", &WebRequest::Status)
        .Property("Bytes", &WebRequest::Bytes)
        .Property("Error", &WebRequest::Error)
        .Method("Abort", &WebRequest::Abort);
}

} // namespace

void BindServices(Lua::Binder& lua) {
    // The global print and EngineLog.Info are the same function, so their output has the same kind
    // and format.
    lua.Globals().Static("print", &Write<LogKind::Log>);
    lua.Table("EngineLog")
        .Static("Info", &Write<LogKind::Log>)
        .Static("Warning", &Write<LogKind::Warning>)
        .Static("Error", &Write<LogKind::Error>);
    BindTime(lua);
    BindRoutines(lua);
    BindInput(lua);
    BindDevice(lua);
    BindWeb(lua);
}

// Services come before tweens because they register Wait, which the Tween class names as its base.
void BindPlatform(Lua::Binder& lua) {
    BindMath(lua);
    BindObjects(lua);
    BindServices(lua);
    BindTweens(lua);
}

} // namespace Nimbus
