/*
 * Checks that scripts and C++ code reach one and the same account model: a value set in C++ is
 * read from the script, and a reset made by the script is read back in C++.
 */
#include "account/MartenPlatformModel.h"
#include "app/GameInstanceBindings.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

class AccountModelReach : public LuaTest {
protected:
    AccountModelReach() : LuaTest({&BindClient}) {}
};

TEST_F(AccountModelReach, TheModelContainerHoldsTheAccountPlatformsModel) {
    MartenPlatformModel::instance().accEnterData.SetMailNum("reach.73@nimbus.test");
    Run(R"(
        local model = GameInstance.model.martenPlatform
        assert(model.accEnterData.mailNum == "reach.73@nimbus.test")
        assert(model == MartenPlatformModel.instance)
        model.registData:ResetPhoneCodeGetTime()
    )");
    // Only the script called the reset.
    EXPECT_EQ(MartenPlatformModel::instance().registData.GetPhoneCodeWaitTime(), MWRegistData::CodeWaitTime);
}

} // namespace
} // namespace Nimbus
