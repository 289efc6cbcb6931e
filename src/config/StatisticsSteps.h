/*
 * Numbers the steps of two separate processes and declares one reporting function for each. The
 * numbers themselves are dispatched, so changing one changes what the listeners receive. Many
 * names occur in both enums with different values, so the type of the step matters: `OpenGame` is
 * 0 in one and 10 in the other.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Nimbus {

/// A new player's way into the game.
enum class ERegisterProcessSts : std::uint32_t {
    OpenGame = 0,
    UnzipSuccess = 1,
    UnzipFail = 2,
    ConnectUpdateServerSuccess = 3,
    ConnectUpdateServerFail = 4,
    UpdateSuccess = 5,
    UpdateFail = 6,
    IntoUpdateScene = 7,
    ClickContinue = 8,
    RegistSuccess = 9,
    RegistFail = 10,
    SDKLoginFail = 11,
    ClickEnterGame = 12,
    ChooseServerSuccess = 13,
    ChooseServerFail = 14,
    StartSDKLogin = 15,
    // The values skip 16 here, so they can't be left to automatic counting.
    EnterCreatePlot = 17,
    EnterCreateRole = 18,
    SureRoleGender = 19,
    SureRoleHead = 20,
    CreateRoleSuccess = 21,
    CreateRoleFail = 22,
    EnterGame = 23,
    InitSDKComplete = 24,
    LoadGameConfigDone = 25,
    // A number does not give the order of events: `StartUnzip` is 26, while its outcomes are 1 and
    // 2.
    StartUnzip = 26,
    StartLoad = 27,
    SDKLoginSuccess = 28,
    ConnectGameSuccess = 29,
    ConnectGameFail = 30,
    StartLoadNewScene = 31,
    SceneLoadComplete = 32,
    OnLoginViewShow = 33,
    APPUnzipSuccess = 34,
    APPUnzipFail = 35,
    EnterGameFail = 36,
};

/// The way from each launch into the game.
enum class EStsStartProcess : std::uint32_t {
    OpenGame = 10,
    InitSDKComplete = 11,
    LoadGameConfigDone = 12,
    IntoUpdateScene = 13,
    StartConnectUpdateServer = 20,
    ConnectUpdateServerSuccess = 21,
    ConnectUpdateServerFail = 22,
    GetUpdates = 30,
    YesUpdates = 31,
    NoUpdates = 32,
    StartSDKLogin = 40,
    // The outcomes do not always follow their start directly: 40 leads to 51 or 52, but 90 to 91
    // or 92.
    SDKLoginSuccess = 51,
    SDKLoginFail = 52,
    StartConnectLoginServer = 60,
    ConnectLoginServerSuccess = 71,
    ConnectLoginServerFail = 72,
    EnterGame = 80,
    EnterGameFail = 82,
    StartConnectGameServer = 90,
    ConnectGameSuccess = 91,
    ConnectGameFail = 92,
    LoginStep2 = 102,
    LoginStep3 = 103,
    LoginStep4 = 104,
    LoginStep5 = 105,
};

/// These raise "RegisterProcess" and "StartProcess" of the module "StatisticsSignal".
void ReportStep(ERegisterProcessSts step, int reason = 0);
// Takes a text as its detail, where the other overload takes a number.
void ReportStep(EStsStartProcess step, std::string detail = {});

} // namespace Nimbus
