#include "tools/LogControl.h"

#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

struct UploadPeriod : EngineTest {
    UploadPeriod() {
        EngineLog::SetPrinting(false);
        LogControl::SetServices({.deviceId = "dev-5e77c1"});
        control = &Entity::Create("Log").AddComponent<LogControl>();
        Step();
    }

    LogControl* control = nullptr;
};

// The timer takes the entry's period in single precision times 1000, cut to whole milliseconds.
TEST_F(UploadPeriod, IsTheEntrysSecondsTimesAThousandInSinglePrecision) {
    const std::pair<const char*, std::int32_t> rows[] = {
        {"5e77_2.3_2_1", 2300},      {"5e77_4.6_2_1", 4600},           {"5e77_0.25_2_1", 1000},
        {"5e77_61.0017_2_1", 61001}, {"5e77_3000000_2_1", 2147483647}, {"5e77_2147483.5_2_1", 2147483520},
    };
    for (const auto& [entry, milliseconds] : rows) {
        ASSERT_TRUE(control->ParseAccountInfo(entry)) << entry;
        EXPECT_EQ(control->SendLogPeriodMilliseconds(), milliseconds) << entry;
    }
}

} // namespace
} // namespace Nimbus
