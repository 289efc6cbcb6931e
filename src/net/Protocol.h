/*
 * Names the 16-bit command numbers of two protocols, one enum for each, and turns either kind into
 * the plain number that a send call takes. Scoped enums do not convert by themselves, so the two
 * sets cannot be mixed until `CommandOf` drops the type. After that the number alone does not tell
 * its protocol: 1103 is `S_C_EUDEMON_MAGIC` in one and `MSG_MAGICINFO` in the other.
 */
#pragma once

#include <cstdint>

namespace Nimbus {

/// The main commands of the game server. SC is from server to client and CS the reverse; many share a number.
enum class ES_Protocol : std::uint16_t {
    SC_WALK = 1005,
    CS_WALK = 1005,
    CS_TransMap = 1006,
    SC_ITEMINFO = 1008,
    SC_ITEM = 1009,
    SC_First_ReqAllData = 1010,
    CS_First_ReqAllData = 1010,
    SC_TICK = 1012,
    CS_TICK = 1012,
    SC_PLAYERINFO_APPERA = 1014,
    CS_FRIEND_MGR = 1019,
    SC_FRIEND_MGR = 1019,
    SC_SHOP = 1033,
    CS_SHOP = 1033,
    // The direction does not make a number unique. This and `SC_FirstEudemon` are both 1041 from
    // server to client, so they are one value and a `switch` cannot have a case for each.
    SC_BATTLE_START_PLAY = 1041,
    CS_FirstEudemon = 1041,
    SC_FirstEudemon = 1041,
    SC_BATTLE_DATA = 1042,
    SC_BattleMsg = 1044,
    SC_BATTLE_END = 1049,
    S_C_EUDEMON_MAGIC = 1103,
    SC_Map_Enter = 1110,
    S_C_EUDEMON = 1127,
    SC_MAPCUT = 1148,
    CS_MAPCUT = 1148,
    CS_RANK = 1151,
    SC_RANK = 1151,
    SC_INSTANCE = 1170,
    CS_INSTANCE = 1170,
    SC_PERSONAL = 1303,
    CS_PERSONAL = 1303,
    SC_BATTLE_OBJECT = 1310,
    SC_ACTQUEST = 1403,
    CS_ACTQUEST = 1403,
    SC_MAILBOX = 1500,
    CS_MAILBOX = 1500,
    CS_COMPARE_NOTES = 1518,
    SC_COMPARE_NOTES = 1518,
    SC_ARENA = 1530,
    CS_ARENA = 1530,
    S_C_FORMATION = 1627,
    SC_DAILY_ACQUIRE = 1708,
    CS_DAILY_ACQUIRE = 1708,
    SC_BATTLE_STATISTIC = 1917,
    SC_NPCINFO_APPERA = 2030,
    SC_FRIEND_INFO = 2033,
    CS_FRIEND_INFO = 2033,
    SC_GameTime = 2034,
};

/// The commands of the login server; `MSG_UPDATE` goes to the update server.
enum class EL_Protocol : std::uint16_t {
    MSG_LOAD = 1,
    MSG_REGISTER_ROLE = 1001,
    MSG_TALK = 1004,
    MSG_USERINFO = 1006,
    MSG_USERATTRIB = 1017,
    MSG_LOGIN_BACK = 1052,
    // The same value as `MSG_CONNECT_EX`, so a comparison with either name matches both.
    MSG_YK_REGISTER = 1055,
    MSG_CONNECT_EX = 1055,
    MSG_GET_SERVER_LIST = 1070,
    MSG_ENTER_GAME_VISITOR = 1079,
    MSG_NEW_ROLE = 1083,
    MSG_CONNECT_OFFLINE = 1085,
    MSG_CROSSSEPK = 1086,
    MSG_CONNECT_OFFLINE_ = 1087,
    MSG_ENTER_GAME = 1093,
    MSG_ENTER_GAME_SDK = 1097,
    MSG_ENTER_OLD_AC = 1098,
    MSG_MAGICINFO = 1103,
    MSG_DUPNAME = 1162,
    MSG_CROSSSERVER = 1165,
    MSG_UPDATE = 1504,
    MSG_ACHIEVE = 1609,
    MSG_CHGMAPLINE = 1702,
    MSG_HUNTER = 1704,
};

constexpr std::uint16_t CommandOf(ES_Protocol command) {
    return static_cast<std::uint16_t>(command);
}

constexpr std::uint16_t CommandOf(EL_Protocol command) {
    return static_cast<std::uint16_t>(command);
}

} // namespace Nimbus
