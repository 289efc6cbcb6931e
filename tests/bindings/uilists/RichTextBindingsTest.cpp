/*
 * Tests the inline manager, its renderers, the sprite atlases and the emoji memory counter through
 * Lua, with C++ checks on the same objects. The fixture hands the manager, text and atlas to Lua
 * as globals. A text is queued with Register, which returns the renderer, and a change of render
 * type replaces that renderer, so a script's old reference goes dead.
 */
#include "bindings/uilists/UIListBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "platform/assets/Texture.h"
#include "platform/widgets/Canvas.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/framework/richtext/EmojiTools.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/InlineText.h"
#include "ui/framework/richtext/Registration.h"

namespace Nimbus {
namespace {

/// A canvas with an inline manager, one inline text below it and an atlas 3 with the sprite "smile" of two frames.
struct RichTextBindingsTest : LuaTest {
    RichTextBindingsTest() : LuaTest({BindWidgets, BindUILists}) {
        RegisterRichTextComponents();
        atlas->ID = 3;
        atlas->AssetName = "emoji3";
        atlas->texSource = std::make_shared<Texture>(2, 1);
        auto smile = std::make_shared<SpriteInfoGroup>();
        smile->tag = "smile";
        smile->spritegroups.resize(2);
        // Only this corner of the second frame is set. The script finds it at
        // spritegroups[2].uv[3], since Lua counts from 1.
        smile->spritegroups[1].uv[2] = Vector2(1, 0);
        atlas->listSpriteGroup.push_back(smile);
        SetGlobal("manager", Ref<InlineManager>(manager));
        SetGlobal("text", Ref<InlineText>(text));
        SetGlobal("atlas", atlas);
    }

    // The members are built in this order, before the constructor body: the manager needs the
    // canvas entity, and the text is made below it.
    Canvas& canvas = Entity::Create("root").AddComponent<Canvas>();
    InlineManager& manager = canvas.GetEntity().AddComponent<InlineManager>();
    InlineText& text = Entity::Create("line", &canvas.GetEntity()).AddComponent<InlineText>();
    std::shared_ptr<SpriteAsset> atlas = std::make_shared<SpriteAsset>();
};

TEST_F(RichTextBindingsTest, AScriptPushesAnAtlasAndFindsItsSprites) {
    // The atlas is unknown until it is pushed, and can then be found by id, asset name or sprite
    // tag. FindSpriteGroup hands Lua two results, the group and its atlas, and both are nil for an
    // unknown tag. Writing atlas.ID raises an error.
    Run(R"(
        assert(not manager:CanRendering(3) and manager:FindAtlas(3) == nil)
        manager:PushRenderAtlas(atlas)
        assert(manager:isRendering(atlas) and manager:CanRendering(3) and manager:CanRendering("smile"))
        assert(manager:FindAtlas(3) == atlas and manager:FindAtlas("emoji3") == atlas)
        local group, owner = manager:FindSpriteGroup("smile")
        assert(group.tag == "smile" and owner == atlas and #group.spritegroups == 2)
        assert(group.spritegroups[2].uv[3].x == 1)
        assert(atlas.listSpriteGroup[1].tag == "smile" and atlas.ID == 3)
        local none, noAtlas = manager:FindSpriteGroup("frown")
        assert(none == nil and noAtlas == nil)
        assert(not pcall(function() atlas.ID = 4 end))
        local render = manager:Register(text)
        assert(render:isRendingAtlas(atlas) and render:GetAllRenderAtlas()[1] == atlas)
        assert(render:GetAllRenders()[1] == text)
    )");
    // C++ receives the owning atlas through an out parameter where Lua gets a second return value.
    std::shared_ptr<SpriteAsset> found;
    EXPECT_TRUE(manager.FindSpriteGroup("smile", found));
    EXPECT_EQ(found, atlas);
}

TEST_F(RichTextBindingsTest, ChangingTheRenderTypeHandsTheTextsOverAndEndsTheOldRenderer) {
    // Registering a text twice returns nil. Switching to RenderGroup destroys the first renderer,
    // so reading its Speed raises an error. RenderBoth is refused differently from 3: it logs an
    // error, disables the manager and keeps RenderGroup, while 3 raises a Lua error.
    Run(R"(
        local render = manager:Register(text)
        assert(render.renderType == EmojiRenderType.RenderUnit and manager.RenderType == EmojiRenderType.RenderUnit)
        assert(manager:Register(text) == nil, "a text is queued once")
        render.Speed = 8
        assert(render.Speed == 8)
        manager.RenderType = EmojiRenderType.RenderGroup
        assert(IsNull(render) and not pcall(function() return render.Speed end))
        assert(manager.RenderType == EmojiRenderType.RenderGroup)
        manager.RenderType = EmojiRenderType.RenderBoth
        assert(not manager.Enabled and manager.RenderType == EmojiRenderType.RenderGroup)
        assert(not pcall(function() manager.RenderType = 3 end))
    )");
    ASSERT_NE(manager.Render(), nullptr);
    EXPECT_EQ(manager.Render()->renderType(), EmojiRenderType::RenderGroup);
    const std::vector<Ref<InlineText>> texts = manager.Render()->GetAllRenders();
    // The one queued text has moved to the new renderer without being registered again.
    EXPECT_EQ(texts.size(), 1u);
    // Comes from the RenderBoth request, and is the only error expected in the log.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not support yet")));
}

TEST_F(RichTextBindingsTest, EmojiToolsCountMemoryAndDumpARedLine) {
    // The counter is static and may already hold a value, so the test compares with it instead of
    // with 0.
    const std::size_t before = EmojiTools::enginememorysize();
    // Adding and removing the same 2048 brings the counter back to its start. A negative size
    // raises an error and must leave the counter alone.
    Run(R"(
        local before = EmojiTools.enginememorysize
        EmojiTools.AddEngineMemory(2048)
        assert(EmojiTools.enginememorysize == before + 2048)
        EmojiTools.RemoveEngineMemory(2048)
        assert(EmojiTools.enginememorysize == before)
        assert(EmojiTools.DumpDebugInfo():find("^<color=red>heap: .* emoji: .*</color>$"))
        assert(EmojiTools.units[1] == "B" and EmojiTools.units[6] == "PB")
        assert(not pcall(EmojiTools.AddEngineMemory, -1))
        EmojiTools.BeginSample("Emoji_UnitRebuild")
        EmojiTools.EndSample()
    )");
    EXPECT_EQ(EmojiTools::enginememorysize(), before);
}

} // namespace
} // namespace Nimbus
