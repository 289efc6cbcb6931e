/*
 * Checks how a logged exception becomes a JSON report handed to the Android activity, and covers
 * the small memory and device helpers beside it. CrashTest installs a recording JavaBridge,
 * freezes the clock and adds a CatchCrash component. Writing an exception to EngineLog then leads
 * to getDeviceInfo and vellumBugAlert calls, which the fake writes down and Reports parses back.
 * The fake can also throw or log from inside a call, which shows how the catcher behaves when the
 * Java side misbehaves. The remaining tests need no bridge and call their helpers directly.
 */
#include "tools/CrashReport.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/JavaBridge.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/MemoryHelper.h"
#include "tools/SystemInformation.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

namespace Nimbus {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The activity's side: it writes calls down and answers by method name, or fails where told to.
class ActivityJava final : public JavaBridge {
public:
    Value GetStaticField(const std::string& className, const std::string& field) override {
        calls.push_back(className + "." + field);
        return activity;
    }

    Value CallStatic(const std::string&, const std::string&, const ValueList&) override { return {}; }

    // Writes the call down before it fails or logs, so a call that throws still shows in the list.
    // Of the arguments only the first is noted, as in "registerException=" followed by the
    // address.
    Value Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
               const ValueList& arguments) override {
        EXPECT_EQ(object, activity);
        calls.push_back(method + (arguments.empty() ? "" : "=" + arguments.front().ToString()));
        if (method == failing) {
            throw std::runtime_error("java.lang.IllegalStateException in " + method);
        }
        if (method == logsAnException) {
            // Logs while the catcher is still inside its own call to Java, which is how a test
            // makes it re-enter.
            EngineLog::Write(LogKind::Exception, "thrown again inside " + method);
        }
        return method == "getDeviceInfo" ? Value(device) : Value(method == "getMemoryInfo" ? "free 812" : "");
    }

    std::shared_ptr<JavaObject> activity = std::make_shared<JavaObject>();
    // The quote and the tab must be escaped in the report; the test compares the parsed value with
    // this text.
    std::string device = "model \"X\"\tram 4G";
    std::string failing;
    std::string logsAnException;
    std::vector<std::string> calls;
};

struct CrashTest : EngineTest {
    CrashTest() {
        EngineLog::SetPrinting(false);
        auto made = std::make_unique<ActivityJava>();
        // The bridge takes ownership on the next line, so this plain pointer is for use only while
        // the fake is installed.
        java = made.get();
        JavaBridge::Install(std::move(made));
        // 23:04:09 UTC on 4 March with an offset of eight hours is 07:04:09 on 5 March. Reports
        // must therefore show "2024-3-5 7:4:9", in local time and without leading zeros.
        Clock::Freeze(sys_days(2024y / 3 / 4) + 23h + 4min + 9s, 8h);
        catcher = &Entity::Create("Crash").AddComponent<CatchCrash>();
        Step();
        // Forgets whatever start-up asked of the bridge, so a test sees just the calls it causes.
        java->calls.clear();
    }

    // The clock, the address and the bridge are global, so each is put back for the tests that
    // follow.
    ~CrashTest() override {
        Clock::Thaw();
        CatchCrash::HOST.clear();
        JavaBridge::Install(nullptr);
    }

    /// The reports handed to the activity, read back as JSON.
    std::vector<nlohmann::json> Reports() const {
        std::vector<nlohmann::json> reports;
        for (const std::string& call : java->calls) {
            if (call.starts_with("vellumBugAlert=")) {
                // Skips the 15 characters of "vellumBugAlert=". The parser throws on malformed
                // JSON, so a badly escaped report fails the test here.
                reports.push_back(nlohmann::json::parse(call.substr(15)));
            }
        }
        return reports;
    }

    ActivityJava* java = nullptr;
    CatchCrash* catcher = nullptr;
};

TEST(CrashReportText, EscapesTheFourValuesInTheFixedLayout) {
    EXPECT_EQ(CatchCrash::ReportText("a \"b\"\n", "at C:\\x\r\n", "2024-3-5 7:4:9", "dev\x01"),
              "{\n\"message\":\"a \\\"b\\\"\\n\",\n\"stacktrace\":\"at C:\\\\x\\r\\n\",\n"
              "\"time\":\"2024-3-5 7:4:9\",\n\"device\":\"dev\\u0001\"\n}");
    // Bytes that are not UTF-8 cannot break the text either.
    const nlohmann::json report = nlohmann::json::parse(CatchCrash::ReportText("bad \xff byte", "", "", ""));
    // The byte FF can never occur in UTF-8. It comes out as the replacement character U+FFFD,
    // whose three bytes are EF BF BD, and the text around it is kept.
    EXPECT_EQ(report["message"], "bad \xEF\xBF\xBD byte");
}

TEST_F(CrashTest, AnExceptionBecomesOneReportAndOtherMessagesNone) {
    EngineLog::Write(LogKind::Error, "an error");
    EngineLog::Write(LogKind::Warning, "a warning");
    EngineLog::Write(LogKind::Log, "a line");
    EXPECT_THAT(java->calls, IsEmpty());
    EngineLog::Write(LogKind::Exception, "NullReference \"in\" Fight\n line 2");
    // The device is asked for first because its answer goes into the report.
    EXPECT_THAT(java->calls, ElementsAre("getDeviceInfo", HasSubstr("vellumBugAlert={\n\"message\":")));
    const std::vector<nlohmann::json> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["message"], "NullReference \"in\" Fight\n line 2");
    EXPECT_EQ(reports[0]["time"], "2024-3-5 7:4:9");
    EXPECT_EQ(reports[0]["device"], java->device);
    EXPECT_TRUE(reports[0]["stacktrace"].is_string());
    EXPECT_EQ(CatchCrash::currentTime, "2024-3-5 7:4:9");
    TakeErrors();
}

TEST_F(CrashTest, AFailingOrReenteringJavaSideLogsAndMakesNoNestedReport) {
    // When the device query throws, no alert follows. The failure is logged as an ordinary error,
    // which makes no report of its own, so the step below adds no call.
    java->failing = "getDeviceInfo";
    EngineLog::Write(LogKind::Exception, "first");
    Step();
    EXPECT_THAT(java->calls, ElementsAre("getDeviceInfo"));
    EXPECT_THAT(TakeErrors(), ElementsAre("first", HasSubstr("cannot hand the crash report over: java.lang.Illegal")));

    // An exception that the alert itself logs is reported after it, not inside it.
    java->calls.clear();
    java->failing.clear();
    java->logsAnException = "vellumBugAlert";
    EngineLog::Write(LogKind::Exception, "second");
    // The exception logged during the alert has not been reported yet at this point; it waits for
    // the next step.
    ASSERT_EQ(Reports().size(), 1u);
    // Must be cleared before stepping, or the second alert would log a further exception.
    java->logsAnException.clear();
    Step();
    const std::vector<nlohmann::json> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["message"], "second");
    EXPECT_EQ(reports[1]["message"], "thrown again inside vellumBugAlert");
    // Two reports of two calls each: the device query and the alert.
    EXPECT_EQ(java->calls.size(), 4u);
    TakeErrors();
}

TEST_F(CrashTest, RegistersTheUploadAddressOnlyWhenOneIsSet) {
    // The address is still empty here, so nothing is passed to Java. It is read at the time of the
    // call, and setting it later is enough.
    catcher->registerException();
    EXPECT_THAT(java->calls, IsEmpty());
    CatchCrash::HOST = "http://127.0.0.1:9/game/";
    catcher->registerException();
    EXPECT_THAT(java->calls, ElementsAre("registerException=http://127.0.0.1:9/game/"));

    // A destroyed catcher no longer reacts to the log. The earlier registration is still in the
    // list, hence the check on reports and not on calls.
    catcher->GetEntity().DestroyNow();
    EngineLog::Write(LogKind::Exception, "after the catcher");
    EXPECT_EQ(Reports().size(), 0u);
    TakeErrors();
}

TEST_F(CrashTest, TheMemoryQueryAsksTheActivityAndPassesAFailureOn) {
    EXPECT_EQ(DeviceManager::GetMemory(), "free 812");
    java->failing = "getMemoryInfo";
    // Unlike the crash report, which logs a Java failure, this query lets the exception reach its
    // caller.
    EXPECT_THROW(DeviceManager::GetMemory(), std::runtime_error);
}

TEST(MemorySize, GivesTwoDecimalsAndTheUnitOfItsRange) {
    // The unit is chosen before rounding, so 1048575 is still KB and shows as 1024.00KB. 1587 /
    // 1024 is 1.5498 and rounds to 1.55. KB and MB begin exactly at their powers of 1024, GB at
    // 1073741826.
    const std::pair<std::int64_t, const char*> rows[] = {
        {0, "0.00B"},
        {500, "500.00B"},
        {1023, "1023.00B"},
        {1024, "1.00KB"},
        {1587, "1.55KB"},
        {1048575, "1024.00KB"},
        {1048576, "1.00MB"},
        {5452595, "5.20MB"},
        {1073741824, "1024.00MB"},
        {1073741825, "1024.00MB"},
        {1073741826, "1.00GB"},
        {3758096384, "3.50GB"},
    };
    for (const auto& [bytes, text] : rows) {
        EXPECT_EQ(MemoryHelper::CalcSize(bytes), text) << bytes;
    }
}

TEST(GpuFamily, TheLastFamilyInTheTestOrderWins) {
    // Matching ignores case. The first row names two families, and Mali wins over Adreno whichever
    // comes first in the text.
    const std::pair<const char*, MobileGPUs> rows[] = {
        {"ARM MALI-G78 beside an adreno", MobileGPUs::Mali},
        {"Adreno (TM) 650", MobileGPUs::Adreno},
        {"PowerVR Rogue GE8320", MobileGPUs::PowerVR},
        {"NVIDIA Tegra X1", MobileGPUs::Tegra},
        {"llvmpipe", MobileGPUs::Unknown},
    };
    for (const auto& [name, family] : rows) {
        EXPECT_EQ(SystemInformation::FamilyOf(name), family) << name;
    }
}

struct MemoryCleanUp : EngineTest {};

TEST_F(MemoryCleanUp, ClearMemoryFreesOnlyTheAssetsThatNothingUses) {
    CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
    const std::string png = SolidPng(2, 3, Colors::Red);
    const auto bundle = MakeBundle({{"held.png", png}, {"loose.png", png}});
    const std::shared_ptr<Asset> held = bundle->Load("held.png");
    // With a weak pointer here, the bundle alone keeps this asset alive, as the assertion below
    // confirms. The held one also has a strong reference in the test, and that is the difference
    // ClearMemory must respect.
    const std::weak_ptr<Asset> loose = bundle->Load("loose.png");
    ASSERT_FALSE(loose.expired());
    MemoryHelper::ClearMemory();
    EXPECT_TRUE(loose.expired());
    // The same object comes back, so the held asset was neither freed nor loaded a second time.
    EXPECT_EQ(bundle->Load("held.png"), held);
}

struct PrivateContent : EngineTest {};

TEST_F(PrivateContent, DeletesTheFolderButNoTargetOfALinkAndRefusesTheRoot) {
    namespace fs = std::filesystem;
    const std::string data = folder.Path() + "/private";
    const std::string outside = folder.Path() + "/outside";
    WriteFile(data + "/save/slot1.dat", "level 31");
    WriteFile(outside + "/keep.txt", "keep me");
    // A recursive delete that followed this link would reach keep.txt outside the folder. The link
    // must go and its target must stay.
    fs::create_directory_symlink(outside, data + "/save/linked");
    MemoryHelper::ClearPrivateContent(data + "/");
    EXPECT_FALSE(fs::exists(data));
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep me");

    // The folder itself is now a link, so its own path joins the refused ones, beside the empty
    // path and two spellings of the root.
    fs::create_directory_symlink(outside, data);
    for (const std::string& refused : {std::string(), std::string("/"), std::string("//"), data}) {
        MemoryHelper::ClearPrivateContent(refused);
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ClearPrivateContent refuses"))) << refused;
    }
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep me");
    // The check follows the link, so it holds only if both the link and its target are still
    // there.
    EXPECT_TRUE(fs::exists(data));
}

} // namespace
} // namespace Nimbus
