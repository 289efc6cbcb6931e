/*
 * Gives access to the protocol's message types at run time, as a list of schema files and as a
 * lookup by full name. The lookup goes through the list, so using it also keeps the listed files
 * linked.
 */
#include "net/messages/Schema.h"

#include "net/messages/Battle.pb.h"
#include "net/messages/CopySys.pb.h"
#include "net/messages/EmBattle.pb.h"
#include "net/messages/Entity.pb.h"
#include "net/messages/Eudemon.pb.h"
#include "net/messages/FightGroup.pb.h"
#include "net/messages/ItemUp.pb.h"
#include "net/messages/Magic.pb.h"
#include "net/messages/NpcShop.pb.h"
#include "net/messages/PkGame.pb.h"
#include "net/messages/Syn.pb.h"
#include "net/messages/UserBag.pb.h"

#include <google/protobuf/descriptor.h>

#include <array>

namespace Nimbus {

// The array is static, so the span stays valid after the call. A new schema file needs a line
// here, or the linker may drop it.
std::span<const google::protobuf::FileDescriptor* const> MessageFiles() {
    // Naming one type of each file keeps the whole file in a static link.
    static const std::array files{
        battle::protobuff::CMapCut::descriptor()->file(),
        copysys::protobuff::CInstance::descriptor()->file(),
        entity::protobuff::CAction::descriptor()->file(),
        entity::protobuff::EmBattle::CEmBattle::descriptor()->file(),
        entity::protobuff::fightgroup::CFightGroup::descriptor()->file(),
        itemup::protobuff::CEquipUp::descriptor()->file(),
        pkgame::protobuff::CPKGame::descriptor()->file(),
        syn::protobuff::CSyndicateWar::descriptor()->file(),
        pb::entity::eudemon::CPBEudemon::descriptor()->file(),
        pb::entity::magic::MagicInfo::descriptor()->file(),
        pb::entity::NpcShop::Shop::descriptor()->file(),
        pb::entity::userbag::PBSoul::descriptor()->file(),
    };
    return files;
}

const google::protobuf::Message* FindMessagePrototype(const std::string& fullName) {
    // Generated files share one descriptor pool, so the first file's pool finds the types of the
    // others as well.
    const auto* type = MessageFiles().front()->pool()->FindMessageTypeByName(fullName);
    // The factory owns the prototype, so callers must not delete it. An unknown name gives null
    // and not an exception.
    return type ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
}

} // namespace Nimbus
