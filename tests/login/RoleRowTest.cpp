/*
 * Tests how a MineServerItem fills a role row from an OldAccount, with the head picture named by a
 * script function and the texts found by child name. The fixture puts the package in place before
 * it starts the resources, builds the canvas, starts UIManager and last defines the script
 * function. Each test creates the child objects before it constructs the row over them, then calls
 * Show and reads the components back.
 */
#include "login/ServerListWindow.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

/// A role row over a package whose shared atlas 6002 holds two heads.
class RoleRow : public LoginTest {
protected:
    RoleRow() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        // The 32 by 16 texture is cut into two 16 by 16 sprites side by side, so the name of the
        // shown sprite tells which half was chosen.
        InstallAssets(
            {{"art/sheet.png", SolidPng(32, 16, Colors::White)},
             {"uiresources/6002_common.json", R"({"type": "SpriteAtlas", "texture": {"asset": "art/sheet.png"},
                           "sprites": [{"name": "sword", "rect": [0, 0, 16, 16]},
                                       {"name": "shield", "rect": [16, 0, 16, 16]}]})"}});
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager::instance().Init();
        // The stub keeps its argument in the global `asked`, which lets a test see whether it was
        // called and with what. Head 1302 yields "shield", and other heads yield an empty name.
        Run(R"(GameUtility.GetHeadIconWithId = function(head) asked = head; return head == 1302 and "shield" or "" end)");
    }
    ~RoleRow() override { ResetWindowFramework(); }

    static std::shared_ptr<OldAccount> Role(std::int32_t head) {
        auto role = std::make_shared<OldAccount>();
        role->Head = head;
        return role;
    }

    static std::string SpriteOf(const Image& image) { return image.GetSprite() ? image.GetSprite()->Name() : ""; }
};

TEST_F(RoleRow, TheHeadIsTheSpriteThatTheScriptsNameForTheHeadId) {
    Entity& object = Entity::Create("RoleRow");
    Image& head = Entity::Create("Head", &Entity::Create("HeadFrame", &object)).AddComponent<Image>();
    MineServerItem row(object);
    row.Show(Role(1302));
    // The sprite need not be there when Show returns, so the test steps until its name appears.
    ASSERT_TRUE(StepUntil([&] { return SpriteOf(head) == "shield"; }));
    EXPECT_EQ(Run<int>("return asked"), 1302);
    // A head that the scripts do not know leaves the picture as it is; before they run they are not asked.
    row.Show(Role(1201));
    Step(3);
    EXPECT_EQ(SpriteOf(head), "shield");
    // With this flag down, the third Show must not reach the stub: `asked` still holds 1201 from
    // the second call and not 1405.
    scripts.IsInitDone = false;
    row.Show(Role(1405));
    EXPECT_EQ(Run<int>("return asked"), 1201);
    scripts.IsInitDone = true;
}

TEST_F(RoleRow, ShowsTheLevelAfterItsPrefixTheNameAndTheServerAndLeavesTheShownServerName) {
    TestTables tables;
    tables.Add(CfgString{.ID = 105200004, .Content = "Lv."});
    Entity& object = Entity::Create("RoleRow");
    const auto text = [&object](const char* name) -> NBText& {
        return Entity::Create(name, &object).AddComponent<NBText>();
    };
    NBText& level = text("Level");
    NBText& name = text("Name");
    NBText& server = text("ServerName");
    NBText& shownServer = text("ServerShowName");
    // A preset text tells a label left alone from one that was written, since the role brings a
    // different ServerShowName.
    shownServer.SetText("from the layout");
    MineServerItem row(object);
    const std::shared_ptr<OldAccount> role = Role(1302);
    role->Level = 47;
    role->Name = "Mira";
    role->ServerName = "s23";
    role->ServerShowName = "Harbour 23";
    row.Show(role);
    EXPECT_EQ(level.GetText(), "Lv.47");
    EXPECT_EQ(name.GetText(), "Mira");
    EXPECT_EQ(server.GetText(), "s23");
    EXPECT_EQ(shownServer.GetText(), "from the layout");
}

} // namespace
} // namespace Nimbus
