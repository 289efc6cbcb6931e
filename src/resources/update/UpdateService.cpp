/*
 * Sends the version check to the update server and turns the replies into signals or settings.
 * SendCheckVersion registers the handler and writes the request; replies arrive in
 * ProcessUpdateMsg, where the first byte, the action, decides how the rest is read. A readable
 * patch answer leaves through UpdateHandler's signal, an empty or cut-off one through
 * checkVersionFailed.
 */
#include "resources/update/UpdateService.h"

#include "config/GameConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "net/NetworkHelper.h"
#include "resources/update/UpdateHandler.h"
#include "resources/update/UpdatePorts.h"

namespace Nimbus {

namespace {

constexpr char ErrorText[] = "error";
constexpr char ProtocolText[] = "14 3::12:1324";
constexpr char VersionText[] = "12";

} // namespace

UpdateService::UpdateService() {
    MapHandler();
}

// The handler holds a bare `this`, so the service must outlive the registration.
void UpdateService::MapHandler() {
    // The first registration lasts, so this is harmless for a socket that has it already.
    NetworkHelper::MapHandle(NetworkHelper::UpdateSocket(), Command,
                             [this](const std::shared_ptr<NetPacket>& packet) { ProcessUpdateMsg(packet); });
}

void UpdateService::SendCheckVersion(std::int32_t ver, std::int32_t acVer, std::uint8_t type) {
    // The sockets are made again after a shutdown, without their handlers.
    MapHandler();
    const std::string appName = UpdateSdk::Get().GetAppName();
    const int codeVer = GameConfig::instance().CodeVer;
    // The body carries values without names, so the order and type of these writes are the message
    // format.
    ByteBuffer body;
    body.writeByte(type);
    body.writeString(appName);
    body.writeInt(ver);
    body.writeInt(codeVer);
    body.writeString(ErrorText);
    body.writeString(ProtocolText);
    body.writeString(VersionText);
    body.writeInt(acVer);
    // The text repeats the eight fields in body order; a new field needs a place in both.
    NetworkHelper::SendToUpdate(Command, body,
                                Format("{0},{1},{2},{3},{4},{5},{6},{7}", type, appName, ver, codeVer, ErrorText,
                                       ProtocolText, VersionText, acVer));
}

void UpdateService::ProcessUpdateMsg(const std::shared_ptr<NetPacket>& packet) {
    ByteBuffer& body = packet->Bytes();
    // Without a first byte the action is unknown, so an empty reply counts as a failed check.
    if (packet->Message().empty()) {
        Log::Write(LogLevel::ERROR, "An update reply without an action");
        checkVersionFailed.Dispatch("empty reply");
        return;
    }
    const std::uint8_t action = body.readByte();
    try {
        switch (action) {
        case ActionIgnoredRecord: {
            [[maybe_unused]] const UpdateInfo ignored(body, action);
            return;
        }
        case ActionIgnoredNotice:
            body.readString();
            body.readByte();
            return;
        case ActionCheckMode:
            GameConfig::instance().SetGameCheckMode(body.readByte());
            return;
        case UpdateInfo::ActionWithCrc: {
            // Parsed before the step is reported, so a cut-off answer neither reports the step nor
            // reaches the listeners.
            auto info = std::make_shared<UpdateInfo>(body, action);
            ReportStep(EStsStartProcess::GetUpdates);
            UpdateHandler::signal().checkVersionComplete().Dispatch(std::move(info));
            return;
        }
        default:
            return;
        }
    } catch (const ProtocolReadError& error) {
        Log::Write(LogLevel::ERROR, "The update reply of action {0} is cut off: {1}", action, error.what());
        // Only the patch answer decides the check: a cut-off action 8 is logged and fails nothing.
        if (action == UpdateInfo::ActionWithCrc) {
            checkVersionFailed.Dispatch(error.what());
        }
    }
}

} // namespace Nimbus
