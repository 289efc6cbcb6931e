#include "bindings/uilists/UIListBindings.h"

#include "lua/Binder.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/richtext/EmojiTools.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/InlineText.h"
#include "ui/framework/richtext/NBLinkLabel.h"

namespace Nimbus {

namespace {

using HrefListener = Delegate<void(const std::string&)>;

template <class Label>
void BindHrefClick(Lua::ClassBinder<Label>& bound) {
    bound.Method("AddHrefClickListener", [](Label& self, HrefListener listener) { self.onHrefClick.Add(listener); })
        .Method("RemoveHrefClickListener",
                [](Label& self, HrefListener listener) { self.onHrefClick.Remove(listener); });
}

void BindTexts(Lua::Binder& lua) {
    auto text = lua.Class<InlineText, Text>("InlineText")
                    .StaticField("safeMode", &InlineText::safeMode)
                    .Field("emjAddSize", &InlineText::emjAddSize)
                    .Field("emjAddSpace", &InlineText::emjAddSpace)
                    .Property("Manager", [](InlineText& self) { return Ref<InlineManager>(self.Manager()); })
                    .Property("preferredWidth", &InlineText::PreferredWidth)
                    .Property("preferredHeight", &InlineText::PreferredHeight)
                    .Method("SetVerticesDirty", &InlineText::SetVerticesDirty);
    BindHrefClick(text);
    auto label = lua.Class<NBLinkLabel, Text>("NBLinkLabel");
    BindHrefClick(label);
}

void BindAtlases(Lua::Binder& lua) {
    // What the atlas file holds: scripts read it, and the manager's index would go stale if they changed it.
    lua.Class<SpriteInfo>("SpriteInfo")
        .ReadOnly("sprite", &SpriteInfo::sprite)
        .ReadOnly("tag", &SpriteInfo::tag)
        .ReadOnly("uv", &SpriteInfo::uv);
    lua.Class<SpriteInfoGroup>("SpriteInfoGroup")
        .ReadOnly("tag", &SpriteInfoGroup::tag)
        .ReadOnly("width", &SpriteInfoGroup::width)
        .ReadOnly("size", &SpriteInfoGroup::size)
        .ReadOnly("x", &SpriteInfoGroup::x)
        .ReadOnly("y", &SpriteInfoGroup::y)
        .ReadOnly("spritegroups", &SpriteInfoGroup::spritegroups);
    lua.Class<SpriteAsset, Asset>("SpriteAsset")
        .ReadOnly("AssetName", &SpriteAsset::AssetName)
        .ReadOnly("ID", &SpriteAsset::ID)
        .ReadOnly("texSource", &SpriteAsset::texSource)
        .ReadOnly("listSpriteGroup", &SpriteAsset::listSpriteGroup);
}

void BindManager(Lua::Binder& lua) {
    using Type = EmojiRenderType;
    lua.Enum<Type>(
        "EmojiRenderType",
        {{"RenderGroup", Type::RenderGroup}, {"RenderUnit", Type::RenderUnit}, {"RenderBoth", Type::RenderBoth}});
    lua.Class<IEmojiRender>("IEmojiRender")
        .Property("renderType", &IEmojiRender::renderType)
        .Property("Speed", &IEmojiRender::Speed, &IEmojiRender::SetSpeed)
        .Method("GetAllRenders", &IEmojiRender::GetAllRenders)
        .Method("GetAllRenderAtlas", &IEmojiRender::GetAllRenderAtlas)
        .Method("isRendingAtlas", &IEmojiRender::isRendingAtlas);
    lua.Class<InlineManager, Component>("InlineManager")
        .Field("PreparedAtlas", &InlineManager::PreparedAtlas)
        .ReadOnly("HasInit", &InlineManager::HasInit)
        .Property("AnimationSpeed", &InlineManager::AnimationSpeed, &InlineManager::SetAnimationSpeed)
        .Property("RenderType", &InlineManager::RenderType, &InlineManager::SetRenderType)
        .Method("Register", &InlineManager::Register)
        .Method("UnRegister", &InlineManager::UnRegister)
        .Method("ForceRebuild", &InlineManager::ForceRebuild)
        .Method("ClearAllSprites", &InlineManager::ClearAllSprites)
        .Method("isRendering", &InlineManager::isRendering)
        .Method("CanRendering", Lua::Overload<int>(&InlineManager::CanRendering))
        .Method("CanRendering", Lua::Overload<const std::string&>(&InlineManager::CanRendering))
        .Method("PushRenderAtlas", &InlineManager::PushRenderAtlas)
        .Method("FindSpriteGroup", &InlineManager::FindSpriteGroup)
        .Method("FindAtlas", Lua::Overload<int>(&InlineManager::FindAtlas))
        .Method("FindAtlas", Lua::Overload<const std::string&>(&InlineManager::FindAtlas));
}

void BindEmojiTools(Lua::Binder& lua) {
    lua.Table("EmojiTools")
        .Static("AddEngineMemory", &EmojiTools::AddEngineMemory)
        .Static("RemoveEngineMemory", &EmojiTools::RemoveEngineMemory)
        .StaticProperty("enginememorysize", &EmojiTools::enginememorysize)
        .StaticProperty(
            "units", [] { return std::vector<std::string_view>(EmojiTools::units.begin(), EmojiTools::units.end()); })
        .Static("DumpDebugInfo", &EmojiTools::DumpDebugInfo)
        .Static("StartDumpGUI", &EmojiTools::StartDumpGUI)
        .Static("EndDumpGUI", &EmojiTools::EndDumpGUI)
        .Static("BeginSample", &EmojiTools::BeginSample)
        .Static("EndSample", &EmojiTools::EndSample);
}

} // namespace

void BindRichText(Lua::Binder& lua) {
    BindTexts(lua);
    BindAtlases(lua);
    BindManager(lua);
    BindEmojiTools(lua);
}

} // namespace Nimbus
