/*
 * Drives the debug configuration picker from end to end against a local HTTP host, and its text
 * helpers by themselves. A picker test registers its routes, calls Serve, runs the picker as a
 * routine, then clicks entries, edits the field and confirms through the window's own buttons. The
 * outcome is read from three places: the picker's members, the stored files and the values
 * PlatformConfig holds afterwards. Work started by a click or a confirm goes on in later frames,
 * so the tests step until its effect shows. TakeErrors hands over the errors logged so far, which
 * lets a test check each stage apart.
 */
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/layout/Layout.h"
#include "platform/widgets/layout/LayoutGroups.h"
#include "sandbox/server/DevConfigHost.h"
#include "sandbox/server/StandIns.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/tools/PickerFixture.h"
#include "tools/debug/NBDebugServerMgr.h"
#include "tools/debug/PickerTexts.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace Nimbus {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char Chosen[] = "[PlatformHosts]\nLoginHost=10.1.2.3:47000\n[PlatformCfg]\nIsDebugModel=True\n";

// Takes a std::string, so the literals and Chosen are answered as they stand, line ends included.
void Answer(httplib::Response& response, const std::string& text) {
    response.set_content(text, "text/plain");
}

class Picker : public PickerTest {
protected:
    // Tests change members such as c_platformCfgListHost and may end with the window still open,
    // so the instance goes with the test.
    ~Picker() override { NBDebugServerMgr::DestroyInstance(); }

    /// Starts the picker; it runs until the confirm or until it gives up.
    RoutineHandle Open() {
        RoutineHandle handle = Start(picker.Init(nullptr));
        // The wait also ends when the routine does, so a picker that gives up does not use up the
        // whole wait. A return from here therefore does not mean that there is a window, and
        // callers assert m_Obj before they use it.
        EXPECT_TRUE(StepUntil([&] { return bool(picker.m_Obj) || !handle.IsRunning(); }));
        return handle;
    }

    // Inactive children of the content are left out, so an index given to Click counts the visible
    // rows from the top. The window must exist.
    std::vector<Entity*> Entries() const {
        std::vector<Entity*> shown;
        for (Entity* entry : picker.m_Obj->FindChild("List/Viewport/Content")->Children()) {
            if (entry->IsActiveSelf()) {
                shown.push_back(entry);
            }
        }
        return shown;
    }

    static std::string Label(const Entity* entry) {
        return entry->FindChild("NBText")->GetComponent<NBText>()->GetText();
    }

    // Calls the button's callback with the parameter the button itself carries, as no pointer
    // input is simulated. An index past the last visible row makes at() throw and fails the test.
    void Click(std::size_t entry) {
        NBButton& button = *Entries().at(entry)->GetComponent<NBButton>();
        button.onClickFuncParam(button._param);
    }

    // This calls the button's function and no more. The routine stores the text and closes the
    // window in later frames, so a test has to step before it looks for the result.
    void Confirm() const { picker.m_Obj->FindChild("List/Sure")->GetComponent<NBButton>()->onClickFunc(); }

    std::string Shown() const { return picker.m_InputField->GetText(); }

    /// Steps until the field shows a text that holds `part`.
    void WaitForText(const std::string& part) {
        // A failed assertion here returns from this helper and not from the test, which goes on;
        // the text shown at that moment is printed to explain it.
        ASSERT_TRUE(StepUntil([&] { return Shown().find(part) != std::string::npos; })) << Shown();
    }

    NBDebugServerMgr& picker = NBDebugServerMgr::instance();
};

TEST(PickerTexts, ListLinesEntriesAndNames) {
    // Both kinds of line end split the text, several in a row give no empty lines, and the last
    // line counts without an end of its own.
    EXPECT_THAT(PickerTexts::SplitLines("a/b.ini:One\r\n\r\nc.ini:Two\n\n\r\nd"),
                ElementsAre("a/b.ini:One", "c.ini:Two", "d"));
    struct Entry {
        const char* line;
        std::optional<std::pair<std::string, std::string>> parsed;
    };
    // Empty parts between colons are skipped and the first two that remain are taken:
    // "::x.ini::Label:more" gives x.ini and Label. With a single part, as in "onlypath.ini:",
    // there is no entry.
    const Entry entries[] = {
        {"test/platformcfg.ini:Test", std::pair<std::string, std::string>{"test/platformcfg.ini", "Test"}},
        {"::x.ini::Label:more", std::pair<std::string, std::string>{"x.ini", "Label"}},
        {"onlypath.ini", std::nullopt},
        {"onlypath.ini:", std::nullopt}};
    for (const Entry& entry : entries) {
        EXPECT_EQ(PickerTexts::ParseEntry(entry.line), entry.parsed) << entry.line;
    }
    // A slash of either kind or one of the two dot names would lead to another folder, and an
    // empty name leads to no file.
    for (const char* bad : {"", ".", "..", "a\\b.ini", "a/b.ini"}) {
        EXPECT_FALSE(PickerTexts::IsPlainFileName(bad)) << bad;
    }
    // The length is given because a bare literal would end at the zero byte and test just "a".
    EXPECT_FALSE(PickerTexts::IsPlainFileName(std::string_view("a\0b", 3)));
    EXPECT_TRUE(PickerTexts::IsPlainFileName("platformcfg.ini"));
    // Leading dots are allowed as long as they are not the whole name.
    EXPECT_TRUE(PickerTexts::IsPlainFileName("..ini"));
    EXPECT_EQ(PickerTexts::LastSegment("http://h:1/cfg/test/platformcfg.ini"), "platformcfg.ini");
}

TEST(PickerTexts, OnlyAnExactlyMaskedSecretTakesBackTheValueInForce) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The value is replaced when the key is exactly StsSecret and the value exactly eight stars.
    // In the second case the space before the equals sign and the line ends stay, while the one
    // after it goes with the mask. Seven stars, a longer key, a commented line or another key are
    // left as typed.
    const Case cases[] = {
        {"[S]\nStsSecret=********\nA=1", "[S]\nStsSecret=k-9\nA=1"},
        {"[S]\r\nStsSecret = ********\r\n", "[S]\r\nStsSecret =k-9\r\n"},
        {"StsSecret=typed-7", "StsSecret=typed-7"},
        {"StsSecret=*******", "StsSecret=*******"},
        {"StsSecretOld=********", "StsSecretOld=********"},
        {"//StsSecret=********", "//StsSecret=********"},
        {"Other=********", "Other=********"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickerTexts::RestoreMaskedSecret(c.typed, "k-9"), c.stored) << c.typed;
    }
}

TEST_F(Picker, TheListShowsItsEntriesAndAClickFetchesTheFileIntoTheField) {
    host.Get("/cfg/platformcfglist.ini", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, "test/platformcfg.ini:Test server\r\n\r\nnocolon.ini\nother/dev.ini:Dev\n");
    });
    host.Get("/cfg/test/platformcfg.ini",
             [](const httplib::Request&, httplib::Response& response) { Answer(response, Chosen); });
    Serve();
    const RoutineHandle handle = Open();
    ASSERT_TRUE(picker.m_Obj);
    // The one error comes from "nocolon.ini", which has no label. That line is skipped and the
    // others are still listed; the blank line is not an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("null == configInfos || configInfos.Length < 2")));
    std::vector<std::string> labels;
    for (const Entity* entry : Entries()) {
        labels.push_back(Label(entry));
    }
    EXPECT_THAT(labels, ElementsAre("Test server", "Dev"));
    // At first the field shows the configuration in force, with its secret masked.
    EXPECT_THAT(Shown(), HasSubstr("LoginHost=127.0.0.9:47000"));
    EXPECT_THAT(Shown(), HasSubstr("StsSecret=********"));
    EXPECT_TRUE(picker.m_WaitInput);

    // Taken before the click, to show that the cell's height follows the new text.
    const float firstHeight = picker.m_GridLayoutGroup->cellSize.y;
    Click(0);
    EXPECT_EQ(picker.m_CurChooseAbsolutePath, host.Url("/cfg/test/platformcfg.ini"));
    WaitForText("10.1.2.3");
    EXPECT_EQ(Shown(), Chosen);
    // The cell keeps its width and takes the height of the text.
    EXPECT_EQ(picker.m_GridLayoutGroup->cellSize.x, 640);
    EXPECT_NE(picker.m_GridLayoutGroup->cellSize.y, firstHeight);
    EXPECT_EQ(picker.m_GridLayoutGroup->cellSize.y, picker.m_InputField->label->PreferredHeight());

    // The text is edited after the download, so the check on the stored file shows that the
    // field's text is kept and not the bytes that were fetched.
    picker.m_InputField->SetText(std::string(Chosen) + "LogLevel=3\n");
    Confirm();
    // The wait flag falls within the click itself. The window goes later, by the time the routine
    // has ended.
    EXPECT_FALSE(picker.m_WaitInput);
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    EXPECT_FALSE(picker.m_Obj);
    EXPECT_EQ(ReadFile(Stored("platformcfg.ini")), std::string(Chosen) + "LogLevel=3\n");
    // Debug mode reads the stored copy in place of the shipped file.
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "10.1.2.3:47000");
    EXPECT_EQ(PlatformConfig::instance().LogLevel, 3);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Picker, ConfirmingWithoutAClickStoresTheShownTextAsThePlatformConfigurationWithItsSecret) {
    host.Get("/cfg/platformcfglist.ini",
             [](const httplib::Request&, httplib::Response& response) { Answer(response, "x.ini:X\n"); });
    Serve();
    const RoutineHandle handle = Open();
    ASSERT_TRUE(picker.m_Obj);
    picker.m_InputField->SetText("[PlatformHosts]\nLoginHost=10.4.4.4:47000\n[StatisticsCfg]\nStsSecret=********\n");
    Confirm();
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    // With no entry clicked the name falls back to platformcfg.ini. The eight stars have been
    // replaced by the secret in force, since the mask in the file would become the secret at the
    // next load.
    EXPECT_EQ(ReadFile(Stored("platformcfg.ini")),
              "[PlatformHosts]\nLoginHost=10.4.4.4:47000\n[StatisticsCfg]\nStsSecret=s3cr3t-42\n");
    EXPECT_EQ(PlatformConfig::instance().StsSecret, Secret);
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "10.4.4.4:47000");
}

TEST_F(Picker, AFieldWithoutATextLabelGivesTheCellItsOwnPreferredHeight) {
    host.Get("/cfg/platformcfglist.ini",
             [](const httplib::Request&, httplib::Response& response) { Answer(response, "x.ini:X\n"); });
    Serve();
    Open();
    ASSERT_TRUE(picker.m_Obj);
    Entity& field = picker.m_InputField->GetEntity();
    LayoutElement* element = field.GetComponent<LayoutElement>();
    // The field may already carry a layout element, so one is added just when there is none.
    if (!element) {
        element = &field.AddComponent<LayoutElement>();
    }
    element->preferred = {-1, 137.5f};
    // The label has to be gone before SetCfgText runs, because the height would otherwise come
    // from the text.
    picker.m_InputField->label = {};
    const float width = picker.m_GridLayoutGroup->cellSize.x;
    picker.SetCfgText("LogLevel=2\n");
    EXPECT_EQ(picker.m_GridLayoutGroup->cellSize, Vector2(width, 137.5f));
}

// The name to store under is the last segment of the path: "dir/" leaves nothing, "dir/.." and
// "dir/." leave the dot names, and the entry with backslashes has no slash to split at and stays
// whole. The downloads succeed, so the name alone is what stops the confirm.
TEST_F(Picker, AnEntryWhoseFileIsNoPlainNameStoresNothing) {
    host.Get("/cfg/platformcfglist.ini", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, "dir/:Empty\ndir/..:Up\ndir/.:Here\nsub\\..\\evil.ini:Back\n");
    });
    // Registered after the list's route, whose path this pattern matches too, so that the list
    // still gets its own answer.
    host.Get(R"(/cfg/(.*))", [](const httplib::Request&, httplib::Response& response) { Answer(response, Chosen); });
    Serve();
    Open();
    ASSERT_TRUE(picker.m_Obj);
    ASSERT_EQ(Entries().size(), 4u);
    for (std::size_t entry = 0; entry < 4; ++entry) {
        Click(entry);
        WaitForText("10.1.2.3");
        Confirm();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is no plain file name"))) << entry;
        // A refused confirm leaves the picker waiting, so another entry can be chosen in the same
        // window.
        EXPECT_TRUE(picker.m_WaitInput) << entry;
        // Emptied so that the next wait cannot be met by the text of the entry before.
        picker.m_InputField->SetText("");
    }
    // A refused name does not even create the folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "data/resource/config"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/resource/evil.ini"));
}

TEST_F(Picker, APendingOrFailedDownloadStoresNothingAndALateOneIsIgnored) {
    // Atomic because the handler sets it on a thread of the server while the test reads it.
    std::atomic<bool> slowAnswered = false;
    host.Get("/cfg/platformcfglist.ini", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, "slow/late.ini:Late\nfast.ini:Fast\nmissing.ini:Missing\n");
    });
    host.Get("/cfg/slow/late.ini", [&](const httplib::Request&, httplib::Response& response) {
        // Long enough for the test to confirm and click another entry while this answer is still
        // on its way.
        std::this_thread::sleep_for(600ms);
        Answer(response, "late=1\n");
        slowAnswered = true;
    });
    host.Get("/cfg/fast.ini",
             [](const httplib::Request&, httplib::Response& response) { Answer(response, "fast=1\n"); });
    Serve();
    const RoutineHandle handle = Open();
    ASSERT_TRUE(picker.m_Obj);

    // Missing: the field shows the transfer's error, and confirming stores nothing.
    Click(2);
    WaitForText("404");
    // The error in the field is text like any other, so the confirm has to go by the state of the
    // download and not by whether the field is filled.
    Confirm();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be downloaded")));
    EXPECT_TRUE(picker.m_WaitInput);

    // Pending: nothing is stored until it has arrived.
    Click(0);
    Confirm();
    EXPECT_TRUE(picker.m_WaitInput);
    EXPECT_FALSE(FileExists(Stored("late.ini")));

    // A later click wins over the slow one still on its way.
    Click(1);
    WaitForText("fast=1");
    ASSERT_TRUE(StepUntil([&] { return slowAnswered.load(); }));
    // The flag says that the server has made its answer, not that the picker has received it. The
    // extra frames give the late text time to arrive and to be passed over.
    Step(5);
    EXPECT_EQ(Shown(), "fast=1\n");
    Confirm();
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(ReadFile(Stored("fast.ini")), "fast=1\n");
    EXPECT_FALSE(FileExists(Stored("late.ini")));
    EXPECT_FALSE(FileExists(Stored("missing.ini")));
    // A file of another name is stored, but the platform configuration does not read it.
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "127.0.0.9:47000");
}

TEST_F(Picker, WithoutItsWindowOrWithoutAListThePickerEndsAtOnce) {
    host.Get("/cfg/platformcfglist.ini",
             [](const httplib::Request&, httplib::Response& response) { Answer(response, "x.ini:X\n"); });
    // With false the window is not installed, and so the list is of no use even though it can be
    // fetched. The second half installs the window itself.
    Serve(false);
    Finish(picker.Init(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can not load PlatformCfgLilst")));
    EXPECT_FALSE(picker.m_WaitInput);
    // A list that is not there: logged, and no window.
    InstallAssets({{"builtin/PlatformCfgLilst.json", PickerWindow}});
    // No route answers under /none/. GetPlatformCfgList is run directly, with the host set by
    // hand.
    picker.c_platformCfgListHost = host.Url("/none/");
    Finish(picker.GetPlatformCfgList(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetPlatformCfgList.error ")));
    EXPECT_FALSE(picker.m_Obj);
}

TEST_F(Picker, TheListTimeLimitEndsTheWait) {
    NBDebugServerMgr::ListTimeLimit = 300ms;
    host.Get("/slow/platformcfglist.ini", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(1500ms);
        Answer(response, "x.ini:X\n");
    });
    Serve();
    picker.c_platformCfgListHost = host.Url("/slow/");
    const auto started = std::chrono::steady_clock::now();
    Finish(picker.GetPlatformCfgList(nullptr));
    // The bound lies between the limit of 300 ms and the answer after 1500 ms, so it holds only if
    // the wait was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetPlatformCfgList.error ")));
    EXPECT_FALSE(picker.m_Obj);
}

using PickerLimits = ReplyLimitsOf<Picker>;

TEST_F(PickerLimits, AListOrAFilePastItsSizeOrTimeLimitFailsAsATransferErrorDoes) {
    using namespace std::chrono_literals;
    Serve();
    // Given without a closing slash. The address in the expected error shows that one is put
    // between it and the list's name.
    PlatformConfig::instance().PlatformCfgListHost = replies.Url("/cfg");
    replies.SetHead("big.ini:Big\n");
    // The limit itself is allowed, so 65537 bytes is the smallest answer that is refused. The
    // message names both sizes and the address.
    EXPECT_THAT(FailuresPastTheSize(65536, [this] { Start(picker.Init(nullptr)); }),
                ElementsAre(HasSubstr("GetPlatformCfgList.error An answer of 65537 bytes is more than the 65536 "
                                      "allowed: " +
                                      replies.Url("/cfg/platformcfglist.ini"))));
    EXPECT_FALSE(picker.m_Obj);

    // A file's failure shows in the field.
    replies.length = 0;
    // With the length back at 0 the list is accepted, and its head gives the one entry that is
    // clicked below.
    Open();
    ASSERT_TRUE(picker.m_Obj);
    // Changes where failures are looked for: a file's error is written to the field and not to the
    // log. An empty field means that none has come yet.
    failures = [this] { return Shown().empty() ? std::vector<std::string>{} : std::vector{Shown()}; };
    const auto download = [this] {
        // Cleared before each download, or the failure of the last one would be taken for the new
        // one's.
        picker.m_InputField->SetText("");
        Click(0);
    };
    const std::string file = replies.Url("/cfg/big.ini");
    // A file may have 262144 bytes, four times what the list may have, and 30 seconds.
    ExpectLimits("", file, 262144, 30s, download);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Picker, ClearingRemovesOnlyTheStoredCopy) {
    Serve();
    // With nothing stored, clearing does nothing and logs nothing.
    picker.ClearPlatformConfig();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    WriteFile(Stored("platformcfg.ini"), Chosen);
    WriteFile(Stored("fast.ini"), "fast=1\n");
    Finish(PlatformConfig::instance().LoadConfig());
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "10.1.2.3:47000");
    picker.ClearPlatformConfig();
    EXPECT_FALSE(FileExists(Stored("platformcfg.ini")));
    EXPECT_TRUE(FileExists(Stored("fast.ini")));
    Finish(PlatformConfig::instance().LoadConfig());
    EXPECT_EQ(PlatformConfig::instance().LoginHost, "127.0.0.9:47000");
}

TEST_F(Picker, TheSandboxsFileHostOffersTheDebugRoutesConfiguration) {
    const Sandbox::DevConfigHost devConfigs(
        {.login = 47100, .update = 47101, .game = 47102, .account = 47105, .log = 47106}, 0);
    Serve();
    PlatformConfig::instance().PlatformCfgListHost = devConfigs.Address();
    Open();
    ASSERT_TRUE(picker.m_Obj);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Label(Entries()[0]), "调试 Debug tools on");
    Click(0);
    WaitForText("LoginHost=127.0.0.1:47100");
    Confirm();
    // The window goes before the new values are sure to be loaded, so the two are waited for one
    // after the other.
    ASSERT_TRUE(StepUntil([&] { return !picker.m_Obj; }));
    ASSERT_TRUE(StepUntil([&] { return PlatformConfig::instance().LoginHost == "127.0.0.1:47100"; }));
    EXPECT_TRUE(PlatformConfig::instance().IsDebugModel);
    EXPECT_TRUE(PlatformConfig::instance().IsShowButton);
    // The stored file is read in place of the shipped one, so it has to name the list's host
    // itself for a later pick to find the list.
    EXPECT_EQ(PlatformConfig::instance().PlatformCfgListHost, devConfigs.Address());
    // Its logs go to the stand-in log host.
    EXPECT_EQ(PlatformConfig::instance().LogHost, "http://127.0.0.1:47106");
    EXPECT_EQ(PlatformConfig::instance().StsHostLogic, "http://127.0.0.1:47106");
}

TEST_F(Picker, TheSamplesWindowHasEveryPartThePickerFinds) {
    // Uses the sample package's own window in place of the one the fixture installs, which is why
    // the host is started directly and Serve is not called. A part missing from that window would
    // show up as an error or an empty member.
    Folders::SetPackage(BuildPath("sandbox/package"));
    RegisterRenderComponents();
    host.Get("/cfg/platformcfglist.ini",
             [](const httplib::Request&, httplib::Response& response) { Answer(response, "a.ini:A\nb.ini:B\n"); });
    host.Start();
    picker.c_platformCfgListHost = host.Url("/cfg/");
    const RoutineHandle handle = Start(picker.GetPlatformCfgList(nullptr));
    ASSERT_TRUE(StepUntil([&] { return bool(picker.m_Obj) || !handle.IsRunning(); }));
    ASSERT_TRUE(picker.m_Obj) << testing::PrintToString(TakeErrors());
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_TRUE(picker.m_InputField);
    EXPECT_TRUE(picker.m_GridLayoutGroup);
    Confirm();
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    EXPECT_TRUE(FileExists(Stored("platformcfg.ini")));
}

} // namespace
} // namespace Nimbus
