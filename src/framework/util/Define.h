/*
 * Holds shared constants: name and chat lengths, distances, a port, a fight pose and icon ids,
 * declared `inline` so that including files share one definition.
 */
#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <string_view>

namespace Nimbus::Define {

inline constexpr int POLICY_SERVER_PORT = 44444;
inline constexpr int MAX_ACCOUNT_NAME_LEN = 21;
inline constexpr int MAX_ACCOUNT_PASSWORD_LEN = 21;
inline constexpr int MAX_PLAYER_NAME_LEN = 20;
inline constexpr int MIN_PLAYER_NAME_LEN = 2;
// Being a float, it keeps a division from truncating: 2500 / CONFIG_RATE_BASE is 0.25, not 0.
inline constexpr float CONFIG_RATE_BASE = 10000;
inline constexpr std::uint32_t DEFAULT_SHOW_PLAYER_NUM = 100;
inline constexpr float CELL_SIZE = 1;
inline constexpr int MAX_CHAT_DATA_LEN = 200;
inline constexpr float GOOD_NPC_CLICK_DISTANCE = 3;
inline constexpr float MAX_NPC_CLICK_DISTANCE = 4;
inline constexpr float REGION_ENTER_DISTANCE = 3;
// Larger than REGION_ENTER_DISTANCE, so a distance of 3.5 lies beyond entering but short of
// leaving.
inline constexpr float REGION_LEAVE_DISTANCE = 4;
inline const Vector3 PLAYER_FIGHT_DIRECTION(0, 90, 0);
inline const Vector3 PLAYER_FIGHT_POSITION(-14, 0, 0);
inline constexpr std::uint32_t MAX_CLASS_LEVEL = 7;
inline constexpr float DEAD_DESTROY_DELAY = 2;
inline constexpr float GRAVITATIONAL_ACCELERATION = -10;
inline constexpr std::string_view Money_Icon_Id = "12000540";
inline constexpr std::string_view RealMoney_Icon_Id = "12000541";

} // namespace Nimbus::Define
