/*
 * Builds the packets that set up a series of battles, from sample heroes and plans kept as JSON.
 * The constructor reads both files into memory, and Build combines a plan with the heroes into one
 * BattleSetup per battle. It fills in a battle's parameters before it calls AddSide for each camp,
 * because AddSide reads the battle's index from them. Packets lists a setup in sending order, and
 * Recording joins those packets into one string of bytes.
 */
#include "sandbox/battles/BattleCatalog.h"

#include "base/Files.h"
#include "net/Protocol.h"
#include "net/messages/ProtoBufHelper.h"
#include "net/transport/NetPacket.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

namespace Nimbus::Sandbox {

using namespace battle::protobuff;
using Json = nlohmann::json;
using ProtoBufHelper::Serialize;

namespace {

constexpr std::uint32_t OpponentId = 2000001;
constexpr std::uint32_t FormationGroup = 1;

// Goes through JSON text, since protobuf's converter takes a string. A field that the message does
// not have is an error and throws, so a misspelt key does not pass unnoticed.
void ReadMessage(const Json& json, google::protobuf::Message& message) {
    if (const auto status = google::protobuf::util::JsonStringToMessage(json.dump(), &message); !status.ok()) {
        throw std::runtime_error("heroes.json: " + status.ToString());
    }
}

CFighterInfo::stEudFighter ReadFighter(const Json& common, const Json& hero) {
    // The hero's fields replace the common ones with the same key. The update is shallow: an
    // object or list in the hero replaces the common one whole.
    Json fields = common;
    fields.update(hero.at("fighter"));
    // The hero has no role id yet; AddSide gives each copy its own, from the battle, camp and
    // slot.
    fields["idRole"] = 0;
    CFighterInfo::stEudFighter fighter;
    ReadMessage(fields, fighter);
    for (const std::uint32_t skillId : hero.at("skills")) {
        CFighterInfo::stPosMagicType& skill = *fighter.add_stuposmagiclist();
        // The size already counts the skill just added, so positions start at 1: three skills get
        // 1, 2 and 3.
        skill.set_ucpos(fighter.stuposmagiclist_size());
        skill.set_idmagictype(skillId);
    }
    return fighter;
}

// Cards and halos may be absent and are then two empty lists; any other key read here throws when
// it is missing. The player's camp is not read and keeps its default of 1.
SeriesPlan ReadPlan(const Json& json) {
    return {
        .instance = json.at("instance"),
        .map = json.at("map"),
        .mode = json.at("mode"),
        .seconds = json.at("seconds"),
        .cards = json.value("cards", SeriesPlan::Lists()),
        .halos = json.value("halos", SeriesPlan::Lists()),
        .battles = json.at("battles").get<std::vector<SeriesPlan::Lists>>(),
    };
}

} // namespace

std::string GamePacket::Recorded() const {
    // The sub goes before the body, high byte first: 0x0102 becomes the bytes 01 02. The length in
    // the head counts these two bytes and the body, but not the head, and ReadSeries in
    // BattleRecord.cpp takes the packet apart by the same rule.
    const std::string payload = std::string{static_cast<char>(sub >> 8), static_cast<char>(sub)} + body;
    return PacketHead(false, static_cast<int>(payload.size()), command).Bytes() + payload;
}

std::vector<GamePacket> BattleSetup::Packets() const {
    constexpr std::uint16_t objects = CommandOf(ES_Protocol::SC_BATTLE_OBJECT);
    // The map cut has to come first: Add in BattleRecord.cpp starts a new battle at it and puts
    // the packets that follow into that battle.
    std::vector<GamePacket> packets{
        {CommandOf(ES_Protocol::SC_MAPCUT), CMapCut::MAPCUTMSG_JION, Serialize(parameters)}};
    for (const auto& side : sides) {
        packets.push_back({objects, CFighterInfo::ACTION_FIGHTGROUPINFO_BROAD, Serialize(side)});
    }
    packets.push_back({objects, CFighterInfo::ACTION_FIGHTGROUPINFO_OVER, ""});
    // Without summons the packet that holds them is left out, but the closing one below is still
    // sent.
    if (!summons.stufightlist().empty()) {
        packets.push_back({objects, CFighterInfo::ACTION_SUMMONFIGHTINFO_BEGUN, Serialize(summons)});
    }
    packets.push_back({objects, CFighterInfo::ACTION_SUMMONFIGHTINFO_END, ""});
    return packets;
}

std::string BattleSetup::Recording(const CBattleEnd::stBattleEnd* result) const {
    std::vector<GamePacket> packets = Packets();
    if (result) {
        packets.push_back({CommandOf(ES_Protocol::SC_BATTLE_END), CBattleEnd::BATTLEENDMSG_OVER, Serialize(*result)});
    }
    std::string recording;
    for (const GamePacket& packet : packets) {
        recording += packet.Recorded();
    }
    return recording;
}

BattleCatalog::BattleCatalog() : BattleCatalog(NIMBUS_SAMPLE_BATTLES) {}

BattleCatalog::BattleCatalog(const std::string& folder) {
    const Json heroes = Json::parse(ReadFile(folder + "/heroes.json"));
    for (const Json& json : heroes.at("heroes")) {
        Hero hero;
        hero.fighter = ReadFighter(heroes.at("common"), json);
        if (json.contains("summon")) {
            ReadMessage(json.at("summon"), hero.summon);
            hero.summonedHero = json.at("summonedHero");
        }
        // The key is the type id from the fighter's own fields, so a later hero with the same id
        // replaces the earlier one.
        m_heroes[hero.fighter.ideudtype()] = hero;
    }
    for (const Json& json : Json::parse(ReadFile(folder + "/series.json"))) {
        m_plans.push_back(ReadPlan(json));
    }
}

const SeriesPlan& BattleCatalog::Plan(std::uint32_t instance) const {
    const auto found = std::ranges::find(m_plans, instance, &SeriesPlan::instance);
    // With no plans at all, at(0) throws. The reference points into the catalog and is valid only
    // as long as the catalog is.
    return found != m_plans.end() ? *found : m_plans.at(0);
}

const BattleCatalog::Hero& BattleCatalog::Find(std::uint32_t heroId) const {
    if (!m_heroes.contains(heroId)) {
        throw std::runtime_error("heroes.json has no hero " + std::to_string(heroId));
    }
    return m_heroes.at(heroId);
}

std::vector<BattleSetup> BattleCatalog::Build(const SeriesPlan& plan, std::uint32_t firstBattleId) const {
    std::vector<BattleSetup> series(plan.battles.size());
    for (std::uint32_t i = 0; i < series.size(); ++i) {
        CMapCut::stInitRole& parameters = series[i].parameters;
        // For a first id of 500 and three battles, the ids are 500, 501 and 502, and the current
        // battle counts 1, 2 and 3 out of 3.
        parameters.set_idbattle(firstBattleId + i);
        parameters.set_idinstance(plan.instance);
        parameters.set_idtemplatemap(plan.map);
        parameters.set_dwbatmode(plan.mode);
        parameters.set_dwsecondlimit(plan.seconds);
        parameters.set_nbattletimes(series.size());
        parameters.set_ncurbattletimes(i + 1);
        parameters.set_bvideoflag(1);
        parameters.set_szrecfilename(std::to_string(parameters.idbattle()));
        AddSide(series[i], plan, 1);
        AddSide(series[i], plan, 2);
    }
    return series;
}

void BattleCatalog::AddSide(BattleSetup& setup, const SeriesPlan& plan, std::uint32_t camp) const {
    // This counts from 1, as Build sets it, so the plan's list of battles is read at `index - 1`.
    // Camps count from 1 as well.
    const std::uint32_t index = setup.parameters.ncurbattletimes();
    CFighterInfo::struEudFtGroupInfo& side = setup.sides[camp - 1];
    side.set_idfightgroup(camp == plan.playerCamp ? PlayerId : OpponentId);
    side.set_uccamp(camp);
    side.set_ucwaveamount(1);
    CFighterInfo::stWaveOrder& wave = *side.add_stuwaveorderlist();
    wave.set_ucwaveindex(0);
    wave.set_idorder(FormationGroup);
    for (const std::uint32_t halo : plan.halos[camp - 1]) {
        wave.add_idhalostatuslist(halo);
    }
    // Unlike the halos, which go into the side's wave, the cards go into the battle's parameters,
    // in one list for the attackers and another for the defenders.
    for (const std::uint32_t card : plan.cards[camp - 1]) {
        (camp == 1 ? setup.parameters.add_stuatkmagiclist() : setup.parameters.add_studefmagiclist())
            ->set_idstatustype(card);
    }

    for (const std::uint32_t heroId : plan.battles[index - 1][camp - 1]) {
        const Hero& hero = Find(heroId);
        // The assignment copies the hero into the new element, so the position and id set below do
        // not change the catalog's hero.
        CFighterInfo::stEudFighter& fighter = *side.add_vecbatfighter() = hero.fighter;
        fighter.set_ucposition(side.vecbatfighter_size());
        // Battle 3, camp 2, slot 5 gives 3 * 1000 + 2 * 100 + 5 = 3205. The ids stay distinct as
        // long as a side has fewer than 100 fighters.
        fighter.set_idrole(index * 1000 + camp * 100 + fighter.ucposition());
        if (hero.summonedHero != 0) {
            CFighterInfo::stSummonFighterGroup& group = *setup.summons.add_stufightlist() = hero.summon;
            *group.mutable_stufighterlist() = Find(hero.summonedHero).fighter;
            // The summoned fighter carries the role id of its summoner. It is set after the copy
            // above, which would otherwise overwrite it.
            group.mutable_stufighterlist()->set_idrole(fighter.idrole());
        }
    }
}

} // namespace Nimbus::Sandbox
