/*
 * Registers the shared utility functions for Lua, grouped into tables for text, numbers, value
 * holders, vectors, paths, files, saved preferences and tweens. Most groups are plain tables of
 * free functions with no object behind them; StringManager and the value holders are real classes.
 * BindHelpers runs the four local steps in turn. Where C++ overloads share a name, the binding
 * repeats the script name once per form and selects each through Overload.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "framework/util/engine/FileHelper.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "framework/util/engine/PlayerPrefsHelper.h"
#include "framework/util/engine/TweenHelper.h"
#include "helpers/Arabo.h"
#include "helpers/SceneHelpers.h"
#include "helpers/StringTable.h"
#include "lua/Binder.h"
#include "net/transport/ByteBuffer.h"
#include "platform/assets/Texture.h"

#include <map>

namespace Nimbus {

namespace {

using Lua::Overload;
using Text = std::string_view;

void BindTexts(Lua::Binder& lua) {
    using namespace StringHelper;
    // The two-form entries accept either a whole text or a text with two further integers. Both
    // forms of ToBase64String end in a flag that defaults to false, so ToBase64String(s) and
    // ToBase64String(s, 0, 4) work without it. Format hands the script's values as one span to
    // FormatValues, so their number is not fixed by the binding. ParseText is written with its
    // namespace, and the Tools table further down has a ParseText of its own that leads to a
    // different function.
    lua.Table("StringHelper")
        .Static("GetCfgStringContent", &GetCfgStringContent)
        .Static("ParseText", &StringHelper::ParseText)
        .Static("Format", [](Text format, ValueSpan values) { return StringHelper::FormatValues(format, values); })
        .Static("GetMD5Name", &GetMD5Name)
        .Static("StringToBytes", Overload<Text>(&StringToBytes))
        .Static("StringToBytes", Overload<Text, int, int>(&StringToBytes))
        .Static("BytesToString", Overload<Text>(&BytesToString))
        .Static("BytesToString", Overload<Text, int, int>(&BytesToString))
        .Static("ToBase64String", Overload<Text, bool>(&ToBase64String), false)
        .Static("ToBase64String", Overload<Text, int, int, bool>(&ToBase64String), false)
        .Static("FromBase64String", &FromBase64String)
        .Static("ToBase64hmac", &ToBase64hmac)
        .Static("EscapeURL", &EscapeURL);
    lua.Class<StringManager>("StringManager")
        .StaticProperty("instance", &StringManager::instance)
        .Method("GetString", &StringManager::GetString);
    // The trailing 0 is the default for the last parameter of ToRule, so scripts may leave it out.
    lua.Table("NumberHelper").Static("ToRule", &NumberHelper::ToRule, 0);
    lua.Table("XUtil").Static("GetTimeStrByInt", &XUtil::GetTimeStrByInt);
    lua.Table("Arabo").Static("CheckLanMatch", &Arabo::CheckLanMatch);
}

// Boxes a single value in an object. Lua passes numbers and strings by value, so a shared,
// changeable value needs a holder that the caller and the callee both refer to.
template <class T>
void BindHolder(Lua::Binder& lua, Text name) {
    // Without an argument the constructor starts from T(), which is 0 for the two integer holders.
    // The template keyword is required because the type of the expression depends on T; without it
    // the compiler would read the angle bracket as a less-than sign.
    lua.Class<ValueHolder<T>>(name).template Constructor<T>(T()).Field("value", &ValueHolder<T>::value);
}

void BindValues(Lua::Binder& lua) {
    using namespace Tools;
    // The signed and unsigned holders are distinct script classes, so the C++ type of the stored
    // number is settled by which one the script creates. The capital letters differ between NBuint
    // and NbString, and scripts must use the exact spelling.
    BindHolder<std::int32_t>(lua, "NBint");
    BindHolder<std::uint32_t>(lua, "NBuint");
    BindHolder<std::string>(lua, "NbString");
    lua.Table("Vector3Helper")
        .Static("Create", &Vector3Helper::Create)
        .Static("Subtract", &Vector3Helper::Subtract)
        .Static("Multiply", &Vector3Helper::Multiply)
        .Static("Normalize", &Vector3Helper::Normalize);
    lua.Table("ToolsHelper").Static("GetLowModelId", &ToolsHelper::GetLowModelId);
    // ReadIntToString reads an integer from the buffer and returns its decimal text, so 42 arrives
    // in the script as the string "42". The conversion entries keep one script name per source and
    // target type, which leaves the choice of width and sign to the caller.
    lua.Table("Tools")
        .Static("ParseText", &Tools::ParseText)
        .Static("SubFrontStringByBytes", &SubFrontStringByBytes)
        .Static("ReadIntToString", [](ByteBuffer& data) { return std::to_string(data.readInt()); })
        .Static("EnumToUint", &EnumToUint)
        .Static("EnumToint", &EnumToint)
        .Static("EnumToULong", &EnumToULong)
        .Static("LongToUint", &LongToUint)
        .Static("LongToint", &LongToint)
        .Static("ULongToUint", &ULongToUint)
        .Static("ULongToint", &ULongToint)
        .Static("NumToMutiBit", &NumToMutiBit)
        .Static("SetTimeScale", SetTimeScale)
        .Static("GetTimeScale", GetTimeScale)
        .Static("OutScreenOffPos", &OutScreenOffPos)
        .Static("OutScreenOff3DPos", &OutScreenOff3DPos)
        // Scripts see every object under its own class already.
        .Static("ResourceBaseToResourceMaterial", [](Value res) { return res; })
        .Static("SortedList_uint_BattleCharacter_ValueToList", [](const std::map<std::uint32_t, Value>& objsort) {
            // Builds a new list from the map's values and drops the keys. A std::map iterates in
            // ascending key order, so the entries {7: b, 3: a} give the list a, b. An empty map
            // gives an empty list. Adding to or removing from the result does not touch the map.
            ValueList characters;
            for (const auto& [id, character] : objsort) {
                characters.push_back(character);
            }
            return characters;
        });
}

void BindStorage(Lua::Binder& lua) {
    using namespace PathHelper;
    // The paths are bound as getter functions without setters, so scripts read them like fields,
    // with no call brackets, and cannot assign them.
    lua.Table("PathHelper")
        .StaticProperty("dataPath", &dataPath)
        .StaticProperty("temporaryCachePath", &temporaryCachePath)
        .StaticProperty("persistentDataPath", &persistentDataPath)
        .StaticProperty("persistentDataPathWWW", &persistentDataPathWWW)
        .StaticProperty("persistentDataPathResource", &persistentDataPathResource)
        .StaticProperty("persistentDataPathResourceWWW", &persistentDataPathResourceWWW)
        .StaticProperty("streamingAssetsPath", &streamingAssetsPath)
        .StaticProperty("streamingAssetsPathWWW", &streamingAssetsPathWWW)
        .StaticProperty("streamingAssetsPathResource", &streamingAssetsPathResource)
        .StaticProperty("streamingAssetsPathResourceWWW", &streamingAssetsPathResourceWWW);
    lua.Table("FileHelper")
        .Static("CreateDirectory", &FileHelper::CreateDirectory)
        .Static("WriteAllBytes", &FileHelper::WriteAllBytes)
        .Static("ReadAllBytes", &FileHelper::ReadAllBytes)
        .Static("FileExists", &FileHelper::FileExists)
        .Static("GetFileSize", &FileHelper::GetFileSize)
        .Static("MoveFile", &FileHelper::MoveFile)
        .Static("DeleteFile", &FileHelper::DeleteFile)
        .Static("CreateTexture2d", &FileHelper::CreateTexture2d);
    // GetInt and GetFloat fall back to 0 when the script gives no default of its own. GetString is
    // bound without such a fallback, so the binding supplies nothing for a missing argument there.
    lua.Table("PlayerPrefsHelper")
        .Static("GetInt", &PlayerPrefsHelper::GetInt, 0)
        .Static("SetInt", &PlayerPrefsHelper::SetInt)
        .Static("GetFloat", &PlayerPrefsHelper::GetFloat, 0)
        .Static("SetFloat", &PlayerPrefsHelper::SetFloat)
        .Static("GetString", &PlayerPrefsHelper::GetString)
        .Static("SetString", PlayerPrefsHelper::SetString)
        .Static("DeleteKey", PlayerPrefsHelper::DeleteKey)
        .Static("HasKey", PlayerPrefsHelper::HasKey)
        .Static("Save", &PlayerPrefsHelper::Save);
}

void BindTweenHelper(Lua::Binder& lua) {
    using namespace TweenHelper;
    // Three names have two forms each. ToColor optionally takes a callback ahead of its two
    // colours and float. ShakePos differs in its third parameter, a float or a Vector3. DOKill
    // accepts either a tween or a Transform, so a script can address tweens through the object it
    // holds. The two completion hooks default their last two parameters to nullptr, so a script
    // may pass fewer arguments.
    lua.Table("TweenHelper")
        .Static("ToColor", Overload<Color, Color, float>(&ToColor))
        .Static("ToColor", Overload<Delegate<void(Color)>, Color, Color, float>(&ToColor))
        .Static("ToPosition", &ToPosition)
        .Static("ToScale", ToScale)
        .Static("To", &To)
        .Static("DOMove", &DOMove)
        .Static("DOMoveSnap", &DOMoveSnap)
        .Static("DORotate", &DORotate)
        .Static("DOScale", &DOScale)
        .Static("DOJump", &DOJump)
        .Static("DOLocalJump", &DOLocalJump)
        .Static("ShakePos", Overload<Transform&, float, float, int, float, bool>(&ShakePos))
        .Static("ShakePos", Overload<Transform&, float, Vector3, int, float, bool>(&ShakePos))
        .Static("SetUpdate", &SetUpdate)
        .Static("SetLoops", &SetLoops)
        .Static("SetEase", &SetEase)
        .Static("SetDelay", &SetDelay)
        .Static("Play", &Play)
        .Static("Pause", &Pause)
        .Static("Restart", &Restart)
        .Static("DOKill", Overload<const TweenPtr&, bool>(&DOKill))
        .Static("DOKill", Overload<const Transform&, bool>(&DOKill))
        .Static("TweenerOnComplete", &TweenerOnComplete, nullptr, nullptr)
        .Static("TweenerOnStepComplete", &TweenerOnStepComplete, nullptr, nullptr)
        .Static("WaitForCompletion", &WaitForCompletion);
}

} // namespace

void BindHelpers(Lua::Binder& lua) {
    // The four steps register separate tables and classes and none names a type from another as
    // its base, so a new group can be added as a further call here.
    BindTexts(lua);
    BindValues(lua);
    BindStorage(lua);
    BindTweenHelper(lua);
}

} // namespace Nimbus
