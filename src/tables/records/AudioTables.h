#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// The milliseconds between the request of a battle sound and its start.
struct CfgAudioDelay {
    NIMBUS_RECORD(CfgAudioDelay);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(std::uint32_t, Delay);

    std::uint32_t GetKey1() const { return ID; }
};

class CfgAudioDelayMgr final : public CCfg1KeyMgrTemplate<CfgAudioDelayMgr, std::uint32_t, CfgAudioDelay> {};

/// The sounds of a window.
struct CfgUIAudio {
    NIMBUS_RECORD(CfgUIAudio);
    NIMBUS_COLUMN(std::uint32_t, panel_id);
    NIMBUS_COLUMN(std::uint32_t, audio_id);
    NIMBUS_COLUMN(std::uint32_t, bg_audio_id);

    std::uint32_t GetKey1() const { return panel_id; }
};

class CfgUIAudioMgr final : public CCfg1KeyMgrTemplate<CfgUIAudioMgr, std::uint32_t, CfgUIAudio> {};

} // namespace Nimbus
