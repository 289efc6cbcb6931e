#include "config/LanConfig.h"
#include "config/PlatformConfig.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginEffect.h"
#include "login/LoginPorts.h"
#include "login/LoginWindow.h"
#include "platform/assets/Texture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBButton.h"

namespace Nimbus {
namespace {

struct Opener final : LoginPlatform {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

std::shared_ptr<Texture> Picture(const std::string& name) {
    auto picture = std::make_shared<Texture>(2, 2);
    picture->SetName(name);
    return picture;
}

class LoginBackground : public ControlTest {
protected:
    LoginBackground() {
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        m_language = LanConfig::instance().CurLanguage();
        PlatformConfig::instance().BugSendUrl.clear();
    }
    ~LoginBackground() override {
        LanConfig::instance().SetCurLanguage(m_language);
        PlatformConfig::instance().BugSendUrl.clear();
    }

    Opener opener;
    LoginPlatform::Wiring wiring{opener};

private:
    std::string m_language;
};

TEST_F(LoginBackground, ThePictureFollowsTheLanguageOnTheNextFrame) {
    LanConfig::instance().SetCurLanguage("ko");
    Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
    LoginEffect& effect = background.AddComponent<LoginEffect>();
    effect.image = &Add<RawImage>({0, 0, 10, 10}, &canvas);
    effect.image->GetEntity().SetActive(false);
    // "zh_tw" also holds "zh": the first picture whose name holds the code wins.
    effect.textureList = {Picture("login_en"), Picture("login_zh_tw"), Picture("login_zh"), Picture("login_ko")};
    TakeErrors();
    Step();
    EXPECT_EQ(effect.curLanguage, "ko");
    EXPECT_EQ(effect.image->MainTexture(), effect.textureList[3]);
    EXPECT_TRUE(effect.image->GetEntity().IsActiveSelf());
    LanConfig::instance().SetCurLanguage("zh");
    Step();
    EXPECT_EQ(effect.curLanguage, "zh");
    EXPECT_EQ(effect.image->MainTexture(), effect.textureList[1]);
    // A language with no picture keeps the one shown; an empty language changes nothing at all.
    LanConfig::instance().SetCurLanguage("fr");
    Step();
    EXPECT_EQ(effect.image->MainTexture(), effect.textureList[1]);
    LanConfig::instance().SetCurLanguage("");
    effect.ResetImage();
    EXPECT_EQ(effect.curLanguage, "fr");
}

TEST_F(LoginBackground, TheBugReportOpensTheConfiguredAddressElseTheSupportPage) {
    Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
    LoginEffect& effect = background.AddComponent<LoginEffect>();
    effect.supportPage = "https://help.example.test/nimbus";
    effect.OnClickSendBug();
    PlatformConfig::instance().BugSendUrl = "https://bugs.example.test/report?id=4";
    effect.OnClickSendBug();
    EXPECT_THAT(opener.opened,
                testing::ElementsAre("https://help.example.test/nimbus", "https://bugs.example.test/report?id=4"));
}

TEST_F(LoginBackground, TheWindowAdoptsTheBackgroundBelowItsCanvasAndDropsItWhenDisabled) {
    canvas.sortingOrder = 37;
    Entity& background = Entity::Create("LoadEffect");
    background.GetTransform().SetLocalPosition({5, 7, 9});
    background.GetTransform().SetLocalScale(Vector3(3));
    Entity& root = Entity::Create("Login", &canvas.GetEntity());
    Entity::Create("Frame", &root);
    LoginUI& window = root.AddComponent<LoginUI>();
    TakeErrors();
    Step();
    ASSERT_EQ(window.m_loadEffect.Get(), &background);
    EXPECT_EQ(root.FindChild("LoadEffect"), &background);
    EXPECT_EQ(background.SiblingIndex(), 0);
    EXPECT_EQ(background.GetTransform().LocalPosition(), Vector3(0));
    EXPECT_EQ(background.GetTransform().LocalScale(), Vector3(1));
    const Canvas* own = background.GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->OverridesSorting());
    EXPECT_EQ(own->sortingOrder, 36);
    root.SetActive(false);
    EXPECT_FALSE(window.m_loadEffect);
    EXPECT_EQ(Entity::Find("LoadEffect"), nullptr);
}

} // namespace
} // namespace Nimbus
