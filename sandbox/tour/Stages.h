#pragma once

#include "base/Delegate.h"
#include "net/messages/Battle.pb.h"
#include "sandbox/server/LogServer.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Nimbus::Tour {

/// A stage of the tour: reached when its test passes within its bound of frames, after which the driver saves the
/// screen and runs its action.
struct Stage {
    std::string name;
    int frames = 0;
    Delegate<bool()> reached;
    /// Injects what leads on to the next stage; may be empty.
    Delegate<void()> action;
};

struct TourSettings {
    /// The version of the patch that the update must install.
    int patchVersion = 0;
    /// How many times the game server has heard that the client entered a map.
    std::function<int()> enteredMaps;
    /// How many login steps the game server has received since it re-keyed the socket.
    std::function<int()> reKeyedSteps;
    /// The battle results that the game server has received, in order.
    std::function<std::vector<battle::protobuff::CBattleEnd::stBattleEnd>()> battleResults;
    /// The account and entry word or token of each login that the login server heard, in order.
    std::function<std::vector<std::pair<std::string, std::string>>()> logins;
    /// Whether the account platform issued that token.
    std::function<bool(const std::string&)> issuedByAccounts;
    /// The log batches that the log host has accepted, in order.
    std::function<std::vector<Sandbox::LogUpload>()> logUploads;
    /// How many of the error lines logged so far hold that text.
    std::function<int(const std::string&)> errorsContaining;
    /// The stand-ins' faults on command: the next battle set up too large to report, the game server ended, the
    /// next login answered with garbage.
    std::function<void()> oversizeNextBattle;
    std::function<void()> stopGameServer;
    std::function<void()> garbleNextLogin;
};

/// The trainer stands in the loaded town, dressed, under the main camera.
bool IsInTown();
/// The privacy clause, which the tour agrees to.
Stage PrivacyStage();
/// The stages in order, from the privacy clause through the login to the exploration. Made once the client exists.
std::vector<Stage> MakeStages(const TourSettings& settings);
/// From the privacy clause through the update, the boot and the first login into the town.
std::vector<Stage> ToTheTown(const TourSettings& settings);
/// From the privacy clause through the update to the end of the boot.
std::vector<Stage> StartStages(const TourSettings& settings);

} // namespace Nimbus::Tour
