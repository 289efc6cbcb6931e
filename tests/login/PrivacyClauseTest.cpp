/*
 * Exercises the privacy gate, the window with the same parts and the start-up call that shows the
 * gate, and checks which panels show, what Preferences holds and which links go outside. The
 * fixture builds the layout by hand in fixed boxes, so the click points depend on those boxes. A
 * gate test writes the agreement texts with Ship where it needs them, builds with StartGate,
 * clicks or fires link callbacks, and calls Step for whatever takes a frame. Drop clears a gate
 * away before the next one is built in the same test. Gate, label and link recorder meet in the
 * fixture's fields, which the tests read afterwards.
 */
#include "login/PrivacyClause.h"

#include "base/Files.h"
#include "config/AgreementConfig.h"
#include "config/ModuleSignals.h"
#include "config/QuitHelper.h"
#include "config/ServiceInfo.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/ScrollView.h"
#include "tests/support/resources/TestResources.h"
#include "tests/ui/controls/ControlTest.h"

#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/richtext/NBLinkLabel.h"
#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The gate as a template lays it out: the clause panel with its three buttons, the second panel, and the reader
/// with one line element in each view.
class PrivacyGate : public ControlTest, AgreementLinks {
protected:
    // The quit flag is static and outlives a test. It is cleared here and again in the destructor,
    // because the test that refuses twice leaves it true.
    PrivacyGate() {
        ServiceInfo::RunModeConfig = true;
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        QuitHelper::IsWantsToQuit = false;
    }
    ~PrivacyGate() override { QuitHelper::IsWantsToQuit = false; }

    // Records the address instead of opening it, so a test can compare what went outside and in
    // which order.
    void OpenURL(const std::string& url) override { opened.push_back(url); }

    // Writes the agreement file and loads it. `userLines` becomes KeyEnd and may exceed the lines
    // given in `userText`, which is how a test gets a missing line. KeyStart=5 lies past every
    // KeyEnd used here, yet the reader still begins with key 1. Must return void because of the
    // ASSERT, and a failure there leaves this helper but not the calling test.
    void Ship(int userLines, const std::string& userText) {
        WriteFile(folder / "package/resource/config/system/agreementcfg.ini",
                  "[UserContentCfg]\nKeyStart=5\nKeyEnd=" + std::to_string(userLines) + "\n" + userText +
                      "[PrivacyContentCfg]\nKeyEnd=1\n1=private\n");
        // The load is a coroutine, so frames have to run until it ends; returning earlier would
        // let a test read the previous texts.
        const RoutineHandle load = Start(AgreementConfig::instance().LoadConfig());
        ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
    }

    // A template because the gate and the window are separate types with the same part names.
    // Child boxes are relative to their parent. The clause label is not set here, since the two
    // forms get theirs in different ways.
    template <class Form>
    void Lay(Form& form) {
        Graphic& tip = AddBox({0, 0, 200, 40}, Colors::Black);
        // Kept so that the clause text can be put inside the first panel later.
        tipBox = &tip;
        form.m_clauseTip = &tip.GetEntity();
        form.m_clauseLine2 = &AddBox({0, 30, 10, 10}, Colors::Black, &tip).GetEntity();
        form.m_clauseDisagree = &AddOnImage<NBButton>({10, 10, 20, 20}, Colors::Red, &tip);
        form.m_clauseAgree = &AddOnImage<NBButton>({40, 10, 20, 20}, Colors::Green, &tip);
        form.m_clauseAgreeGo = &AddOnImage<NBButton>({70, 10, 20, 20}, Colors::Blue, &tip);
        Graphic& second = AddBox({0, 50, 200, 40}, Colors::Black);
        form.m_secondTip = &second.GetEntity();
        form.m_secondDisagree = &AddOnImage<NBButton>({10, 10, 20, 20}, Colors::Red, &second);
        form.m_secondAgree = &AddOnImage<NBButton>({40, 10, 20, 20}, Colors::Green, &second);
        Graphic& reader = AddBox({0, 100, 200, 100}, Colors::Black);
        form.m_userAgreement = &reader.GetEntity();
        form.m_userAgreementConform = &AddOnImage<NBButton>({170, 70, 20, 20}, Colors::White, &reader);
        // Both views cover the same area, 160 wide, so they are told apart by which one is active.
        // The close button starts at 170 and stays clear of them.
        form.m_userAgrScroll = &Reader(reader);
        form.m_privacyAgrScroll = &Reader(reader);
    }

    // The single NBText is the template line: it shows the first line itself, and further lines
    // are copies placed after it.
    ScrollView& Reader(const Component& panel) {
        ScrollView& view = Add<ScrollView>({0, 0, 160, 100}, &panel);
        view.content = &Add<LayoutRect>({0, 0, 160, 100}, &view);
        Add<NBText>({0, 0, 160, 20}, view.content.Get());
        return view;
    }

    // Returns the texts of the active lines in child order. Lines left over from a longer text are
    // inactive and skipped. An active child must carry an NBText, because the result of
    // GetComponent is used unchecked.
    static std::vector<std::string> VisibleLines(const ScrollView& view) {
        std::vector<std::string> lines;
        for (const Entity* line : view.content->GetEntity().Children()) {
            if (line->IsActiveSelf()) {
                lines.push_back(line->GetComponent<NBText>()->OriginalText());
            }
        }
        return lines;
    }

    /// `laidOutOnSecond` lays the panels out the other way round, as a layout may.
    PrivacyClauseManager& StartGate(bool laidOutOnSecond = false) {
        Entity& holder = Entity::Create("gate", &canvas.GetEntity());
        // The parts are assigned after the component is added, so they have to be in place before
        // the Step below runs the gate's first frame.
        PrivacyClauseManager& gate = holder.AddComponent<PrivacyClauseManager>();
        Lay(gate);
        if (laidOutOnSecond) {
            gate.m_clauseTip->SetActive(false);
            gate.m_secondTip->SetActive(true);
        }
        // Spans x 100 to 160 in the panel, to the right of the last button, which ends at 90, so
        // it cannot take a click meant for a button.
        clause = &Add<NBLinkLabel>({100, 10, 60, 20}, tipBox);
        // Without the UI's resources the label has no font, which a click test does not need.
        TakeErrors();
        gate.m_clauseContent = clause;
        // Counts instead of setting a flag, so a callback that runs twice is noticed.
        gate.SetAgreeFunc([this] { ++agreed; });
        Step();
        return gate;
    }

    // The three panels are not children of the gate and would outlive it, leaving old buttons
    // under the next layout's click points. Afterwards `clause` and `tipBox` must not be used
    // until StartGate sets them again.
    void Drop(PrivacyClauseManager& gate) {
        for (const Ref<Entity>& part : {gate.m_clauseTip, gate.m_secondTip, gate.m_userAgreement}) {
            part->Destroy();
        }
        gate.GetEntity().Destroy();
        Step();
    }

    // Centres of the buttons from Lay in canvas coordinates. SecondAgree, for example: panel at
    // (0, 50), button at (40, 10), half its size (10, 10), giving (50, 70). Moving a box in Lay
    // means moving its point here.
    static constexpr Vector2 FirstRefuse{20, 20};
    static constexpr Vector2 FirstAgree{50, 20};
    static constexpr Vector2 SecondRefuse{20, 70};
    static constexpr Vector2 SecondAgree{50, 70};
    static constexpr Vector2 CloseReader{180, 180};

    std::vector<std::string> opened;
    NBLinkLabel* clause = nullptr;
    Graphic* tipBox = nullptr;
    int agreed = 0;

private:
    // Declared last, so it is built after `opened` and destroyed before it.
    AgreementLinks::Wiring m_links{*this};
};

TEST_F(PrivacyGate, TheButtonsFollowTheStoredAcceptance) {
    // Absent, then stored: anything but 0 counts as accepted, as it does for the start-up.
    constexpr std::pair<int, bool> Cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
    for (const auto& [stored, accepted] : Cases) {
        // -1 stands for no stored value and has to come first, since the later cases leave the key
        // behind.
        if (stored >= 0) {
            Preferences::SetInt("IsAgreePrivacyClause", stored);
        }
        // With 2 stored, for example, the second line and the agree and refuse buttons are hidden
        // and the continue button shows; with 0 it is the other way round.
        PrivacyClauseManager& gate = StartGate();
        // The gate renames its entity, which StartGate created as "gate".
        EXPECT_EQ(gate.GetEntity().Name(), "PrivacyClauseView");
        EXPECT_TRUE(gate.m_clauseTip->IsActiveSelf());
        EXPECT_FALSE(gate.m_secondTip->IsActiveSelf());
        EXPECT_FALSE(gate.m_userAgreement->IsActiveSelf());
        EXPECT_EQ(gate.m_clauseLine2->IsActiveSelf(), !accepted);
        EXPECT_EQ(gate.m_clauseAgree->GetEntity().IsActiveSelf(), !accepted);
        EXPECT_EQ(gate.m_clauseDisagree->GetEntity().IsActiveSelf(), !accepted);
        EXPECT_EQ(gate.m_clauseAgreeGo->GetEntity().IsActiveSelf(), accepted);
        Drop(gate);
    }
}

TEST_F(PrivacyGate, TheGateOpensOnTheFirstPanelWhateverTheLayoutShows) {
    PrivacyClauseManager& gate = StartGate(true);
    EXPECT_TRUE(gate.m_clauseTip->IsActiveSelf());
    EXPECT_FALSE(gate.m_secondTip->IsActiveSelf());
    Drop(gate);
    TakeErrors();
}

TEST_F(PrivacyGate, AcceptingOnEitherPanelStoresItAndContinues) {
    for (const bool refuseFirst : {false, true}) {
        // Without this the second round would start as accepted, with the refuse and agree buttons
        // hidden, and the clicks would miss.
        Preferences::Remove("IsAgreePrivacyClause");
        agreed = 0;
        PrivacyClauseManager& gate = StartGate();
        if (refuseFirst) {
            // The first refusal just swaps the panels; the second panel still offers to accept.
            Click(FirstRefuse);
            EXPECT_FALSE(gate.m_clauseTip->IsActiveSelf());
            ASSERT_TRUE(gate.m_secondTip->IsActiveSelf());
            Click(SecondAgree);
        } else {
            Click(FirstAgree);
        }
        EXPECT_EQ(agreed, 1) << refuseFirst;
        EXPECT_EQ(Preferences::GetInt("IsAgreePrivacyClause"), 1);
        // On the disk at once, so that a start cut short after it does not ask again.
        EXPECT_THAT(TryReadFile(Folders::Writable() + "/preferences.json").value_or(""),
                    testing::HasSubstr("\"IsAgreePrivacyClause\": 1"));
        // Removed so that the second round cannot pass on the file written by the first.
        std::filesystem::remove(Folders::Writable() + "/preferences.json");
        EXPECT_FALSE(gate.GetEntity().IsActiveSelf());
        EXPECT_FALSE(QuitHelper::IsWantsToQuit);
        EXPECT_FALSE(Engine::Current().ExitCode());
        Drop(gate);
    }
}

// Asks whether the key exists instead of reading it, because a stored 0 would also count as not
// accepted. Exit code 0 differs from the empty one in the test above, where no exit was requested.
TEST_F(PrivacyGate, RefusingTwiceQuitsWithoutAccepting) {
    StartGate();
    Click(FirstRefuse);
    Click(SecondRefuse);
    EXPECT_TRUE(QuitHelper::IsWantsToQuit);
    EXPECT_EQ(Engine::Current().ExitCode(), 0);
    EXPECT_EQ(agreed, 0);
    EXPECT_FALSE(Preferences::Has("IsAgreePrivacyClause"));
}

TEST_F(PrivacyGate, TheReaderCopiesTheTemplateLineOneLineAFrame) {
    // KeyEnd is 3 but key 3 is absent, so the third line comes out empty. The doubled backslash
    // puts the two characters \n in the file, which the reader shows as a line break.
    Ship(3, "1=first\n2=second\\nhalf\n");
    PrivacyClauseManager& gate = StartGate();
    ScrollView& user = *gate.m_userAgrScroll;
    ScrollView& privacy = *gate.m_privacyAgrScroll;
    // A copy stands upright at the content's origin, however the template line stands.
    user.content->GetEntity().Children()[0]->GetTransform().SetLocalEulerAngles({0, 0, 12});

    // Link "1" opens the user terms and "2" the privacy text. The first line is there within the
    // call; the others follow one per Step.
    clause->onHrefClick("1");
    EXPECT_TRUE(gate.m_userAgreement->IsActiveSelf());
    EXPECT_FALSE(privacy.GetEntity().IsActiveSelf());
    EXPECT_THAT(VisibleLines(user), ElementsAre("first"));
    Step();
    EXPECT_THAT(VisibleLines(user), ElementsAre("first", "second\nhalf"));
    Step();
    EXPECT_THAT(VisibleLines(user), ElementsAre("first", "second\nhalf", ""));
    // Index 0 is the tilted template line, so index 2 is a true copy, holding the third line.
    const Entity& copy = *user.content->GetEntity().Children()[2];
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(copy.GetTransform().LocalEulerAngles(), Vector3(0, 0, 0));

    // Going from three lines to one hides the two spare elements but keeps them, hence one visible
    // line and still three children.
    Ship(1, "1=only\n");
    clause->onHrefClick("1");
    Step();
    EXPECT_THAT(VisibleLines(user), ElementsAre("only"));
    EXPECT_EQ(user.content->GetEntity().Children().size(), 3u);

    clause->onHrefClick("2");
    Step();
    EXPECT_FALSE(user.GetEntity().IsActiveSelf());
    EXPECT_THAT(VisibleLines(privacy), ElementsAre("private"));
    EXPECT_TRUE(opened.empty());
    // Back to the user terms: that reader shows again and the other hides.
    clause->onHrefClick("1");
    EXPECT_TRUE(user.GetEntity().IsActiveSelf());
    EXPECT_FALSE(privacy.GetEntity().IsActiveSelf());
    clause->onHrefClick("2");

    // The close button hides the whole reader panel, whichever text is showing.
    Click(CloseReader);
    EXPECT_FALSE(gate.m_userAgreement->IsActiveSelf());
}

TEST_F(PrivacyGate, AReaderWithoutContentShowsNothingAndFailsNowhere) {
    Ship(2, "1=first\n2=second\n");
    PrivacyClauseManager& gate = StartGate();
    // Taken away after the gate has started. The link still opens the panel, and the three frames
    // give any line copying time to fail.
    gate.m_userAgrScroll->content = nullptr;
    clause->onHrefClick("1");
    Step(3);
    EXPECT_TRUE(gate.m_userAgreement->IsActiveSelf());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PrivacyGate, OtherLinksOpenOutsideAndCloseTheReader) {
    Ship(1, "1=first\n");
    PrivacyClauseManager& gate = StartGate();
    for (const std::string link : {"3", "https://example.org/terms"}) {
        // Opens the reader first in each round, otherwise its closing could not be observed. "3"
        // names neither text and is passed on unchanged, like a full address.
        clause->onHrefClick("1");
        ASSERT_TRUE(gate.m_userAgreement->IsActiveSelf());
        clause->onHrefClick(link);
        EXPECT_FALSE(gate.m_userAgreement->IsActiveSelf()) << link;
    }
    EXPECT_THAT(opened, ElementsAre("3", "https://example.org/terms"));
}

TEST_F(PrivacyGate, TheWindowWithoutAReaderOpensEveryLinkOutsideAndAnnouncesAcceptance) {
    Preferences::Remove("IsAgreePrivacyClause");
    std::vector<std::string> announced;
    Shared listener;
    // The window is given no callback here; its acceptance is observed through this signal, whose
    // values are collected as text.
    ModuleSignals::instance()
        .GetSignal("LoginSignal", "agreementChanged")
        .AddListener({&listener, [&announced](const ValueList& values) {
                          for (const Value& value : values) {
                              announced.push_back(value.ToString());
                          }
                      }});
    Graphic& holder = AddBox({0, 0, 200, 200}, Colors::Black);
    PrivacyClauseUI& window = holder.GetEntity().AddComponent<PrivacyClauseUI>();
    Lay(window);
    // `m_clauseContent2` is never assigned in this test, yet it points at the label after the
    // first Step. The window finds it through the names and nesting built here, so these must
    // match.
    tipBox->GetEntity().SetName("ClauseTip");
    tipBox->GetEntity().SetParent(&holder.GetEntity());
    // The clause text stands clear of the buttons.
    LayoutRect& scroll = Add<LayoutRect>({150, 0, 10, 5}, tipBox);
    scroll.GetEntity().SetName("Scroll View");
    LayoutRect& viewport = Add<LayoutRect>({0, 0, 10, 5}, &scroll);
    viewport.GetEntity().SetName("Viewport");
    NBLinkLabel& content = Add<NBLinkLabel>({0, 0, 10, 5}, &viewport);
    content.GetEntity().SetName("Content2");
    TakeErrors();
    // Lay has set a reader, so it is taken away again. With no child named "UserAgreement" to
    // find, links "1" and "2" go outside too.
    window.m_userAgreement = nullptr;
    Step();

    EXPECT_EQ(window.name, "PrivacyClauseUI");
    ASSERT_EQ(window.m_clauseContent2.Get(), &content);
    // The text ends in a dot with alpha 00, which is fully transparent.
    EXPECT_THAT(content.GetText(), testing::EndsWith("<color=#FFFFFF00>.</color>"));
    for (const std::string link : {"1", "2", "https://example.org"}) {
        content.onHrefClick(link);
    }
    EXPECT_THAT(opened, ElementsAre("1", "2", "https://example.org"));

    // Showing moves the panel, so the usual click points no longer hold. Centred in the 200 by 200
    // holder and shifted by 2, the 200 by 40 panel starts at (2, 80), and its agree button covers
    // x 42 to 62 and y 90 to 110. The reader begins at y 100, so the click has to land in the
    // strip above it.
    window.OnShow();
    ASSERT_TRUE(window.m_clauseAgree->GetEntity().IsActive());
    // Without the login window the panel stands at the window's middle.
    EXPECT_EQ(tipBox->GetTransform().LocalPosition(), Vector3(2, 0, 0));
    // Below the reader, which the test leaves lying on the canvas.
    Click({52, 95});
    EXPECT_EQ(Preferences::GetInt("IsAgreePrivacyClause"), 1);
    EXPECT_THAT(announced, ElementsAre("True"));
}

TEST_F(PrivacyGate, TheWindowFindsItsReaderAndHidesTheReadersOwnTitleAndText) {
    Graphic& holder = AddBox({0, 0, 200, 200}, Colors::Black);
    PrivacyClauseUI& window = holder.GetEntity().AddComponent<PrivacyClauseUI>();
    // Sets the reader and both views to parts outside the holder. The checks at the end show that
    // the window replaces them with its own children, found by name.
    Lay(window);
    LayoutRect& panel = Add<LayoutRect>({0, 100, 200, 100}, &holder);
    Entity& reader = panel.GetEntity();
    reader.SetName("UserAgreement");
    Entity& title = Entity::Create("Title2", &reader);
    Entity& text = Entity::Create("Scroll View", &reader);
    ScrollView& user = Reader(panel);
    user.GetEntity().SetName("UserAgr");
    ScrollView& privacy = Reader(panel);
    privacy.GetEntity().SetName("PrivacyAgr");
    TakeErrors();
    Step();

    EXPECT_FALSE(title.IsActiveSelf());
    EXPECT_FALSE(text.IsActiveSelf());
    // Hiding the title and text leaves the reader itself active at this point.
    EXPECT_TRUE(reader.IsActiveSelf());
    EXPECT_EQ(window.m_userAgreement.Get(), &reader);
    EXPECT_EQ(window.m_userAgrScroll.Get(), &user);
    EXPECT_EQ(window.m_privacyAgrScroll.Get(), &privacy);
}

TEST_F(PrivacyGate, ACopyOfTheStartUpFormsLayoutKeepsItsClauseAndReader) {
    Entity& pattern = Entity::Create("gate");
    // Switched off before the component is added, so the half-built pattern does not start.
    pattern.SetActive(false);
    PrivacyClauseManager& original = pattern.AddComponent<PrivacyClauseManager>();
    const auto part = [&pattern](const char* name) -> Entity& {
        Entity& made = Entity::Create(name, &pattern);
        made.AddComponent<LayoutRect>();
        return made;
    };
    original.m_clauseContent = &part("Clause").AddComponent<NBLinkLabel>();
    original.m_userAgreement = &part("Reader");
    original.m_userAgrScroll = &part("UserScroll").AddComponent<ScrollView>();
    original.m_privacyAgrScroll = &part("PrivacyScroll").AddComponent<ScrollView>();
    original.m_userAgreementConform = &part("Close").AddComponent<NBButton>();
    const Entity& copy = pattern.Copy();
    const PrivacyClauseManager& gate = *copy.GetComponent<PrivacyClauseManager>();
    // Held as base pointers so that controls of different types share one loop; the reader is an
    // Entity and is checked separately below.
    const std::pair<const Component*, const char*> controls[] = {{gate.m_clauseContent.Get(), "Clause"},
                                                                 {gate.m_userAgrScroll.Get(), "UserScroll"},
                                                                 {gate.m_privacyAgrScroll.Get(), "PrivacyScroll"},
                                                                 {gate.m_userAgreementConform.Get(), "Close"}};
    for (const auto& [control, path] : controls) {
        ASSERT_NE(control, nullptr) << path;
        // The copy's references must lead to its own children. A reference still pointing into the
        // pattern would have the right name but the wrong address.
        EXPECT_EQ(&control->GetEntity(), copy.FindChild(path)) << path;
    }
    EXPECT_EQ(gate.m_userAgreement.Get(), copy.FindChild("Reader"));
    TakeErrors();
}

TEST_F(PrivacyGate, TheGateStandsAtItsParentsOriginAtScaleOneAndFillsTheScreen) {
    // Makes the component type known by name, as the template below refers to it in text.
    RegisterPrivacyComponents();
    InstallAssets({{"builtin/PrivacyClauseView.json", R"({"type": "Template", "position": [5, 6, 7],
                      "scale": [2, 3, 4], "components": [{"type": "LayoutRect"}],
                      "children": [{"name": "Form", "active": false,
                                    "components": [{"type": "PrivacyClauseManager"}]}]})"}});
    Entity& logo = Entity::Create("Logo");
    // Position, scale and parent scale are all off their defaults, so the expected values cannot
    // come about by chance. They are local values: the logo's 0.5 still applies on top.
    logo.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    ASSERT_TRUE(ShowPrivacyClause(&logo, [] {}));
    ASSERT_EQ(logo.Children().size(), 1u);
    const Entity& gate = *logo.Children()[0];
    EXPECT_EQ(gate.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(gate.GetTransform().LocalScale(), Vector3(1, 1, 1));
    const ScreenInfo screen = Device::Screen();
    EXPECT_EQ(gate.GetComponent<LayoutRect>()->SizeDelta(),
              Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

TEST_F(PrivacyGate, AViewTemplateWithoutTheClauseStopsTheStartUpAndGoesAgain) {
    InstallAssets(
        {{"builtin/PrivacyClauseView.json", R"({"type": "Template", "components": [{"type": "LayoutRect"}]})"}});
    // The view is created before the clause is found to be missing, so the failed call must also
    // destroy it; it is gone from the logo after one frame.
    Entity& logo = Entity::Create("Logo");
    EXPECT_FALSE(ShowPrivacyClause(&logo, [] {}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"PrivacyClauseView\" holds no privacy clause")));
    Step();
    EXPECT_THAT(logo.Children(), testing::IsEmpty());
}

// No template is installed here. The caller learns of the failure from the return value, and the
// callback must not run, or the start-up would go on without an acceptance.
TEST_F(PrivacyGate, AMissingViewTemplateStopsTheStartUp) {
    bool continued = false;
    EXPECT_FALSE(ShowPrivacyClause(nullptr, [&] { continued = true; }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PrivacyClauseView")));
    EXPECT_FALSE(continued);
}

} // namespace
} // namespace Nimbus
