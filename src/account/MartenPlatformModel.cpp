/*
 * Supplies the visitor's display name from the string table and keeps a per-account flag in the
 * preferences that marks a new registration.
 */
#include "account/MartenPlatformModel.h"

#include "helpers/StringTable.h"
#include "platform/core/Preferences.h"

namespace Nimbus {

namespace {

constexpr std::uint32_t VisitorNameId = 180046;
constexpr char FlagSuffix[] = "_IsNewRegist";
constexpr char IsNew[] = "isNew";
constexpr char NotNew[] = "notNew";

} // namespace

std::string MartenPlatformModel::VisitorName() {
    return StringHelper::GetCfgStringContent(VisitorNameId);
}

// Reads the key that SetIsNewRegist writes: for the account "bob" both use "bob_IsNewRegist".
bool MartenPlatformModel::GetIsNewRegist(const std::string& account) {
    return Preferences::GetText(account + FlagSuffix) == IsNew;
}

void MartenPlatformModel::SetIsNewRegist(const std::string& account, bool isNew) {
    Preferences::SetText(account + FlagSuffix, isNew ? IsNew : NotNew);
}

} // namespace Nimbus
