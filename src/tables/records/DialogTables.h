/*
 * Stores the lines of dialogues and the choices that go with them. Lines are grouped, so one
 * nGroup value can cover several rows, while a set of choices is a single row with its own Id.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// One line of a dialogue.
struct CfgPlotDiaog {
    NIMBUS_RECORD(CfgPlotDiaog);
    NIMBUS_COLUMN(std::uint32_t, nGroup);
    NIMBUS_COLUMN(std::uint8_t, type);
    NIMBUS_COLUMN(std::string, name);
    NIMBUS_COLUMN(std::string, dialog);
    NIMBUS_COLUMN(std::uint32_t, trigger_type);
    NIMBUS_COLUMN(std::uint32_t, trigger_option);
    NIMBUS_COLUMN(float, charPerSecond);
    NIMBUS_COLUMN(float, intervalTime);
    NIMBUS_COLUMN(std::uint32_t, audio);
    NIMBUS_COLUMN(std::uint32_t, audio_boy);
    NIMBUS_COLUMN(std::uint32_t, audio_girl);
    NIMBUS_COLUMN(std::uint32_t, audioType);
    NIMBUS_COLUMN(std::uint32_t, bTimeScale);
    NIMBUS_COLUMN(std::uint32_t, defaultCamera);
    NIMBUS_COLUMN(std::uint32_t, expression);
    NIMBUS_COLUMN(std::uint32_t, talk_object);

    std::uint32_t GetKey1() const { return nGroup; }
};

class CfgPlotDiaogMgr final : public CCfg1GroupMgrTemplate<CfgPlotDiaogMgr, std::uint32_t, CfgPlotDiaog> {};

/// The choices that a line offers. A choice labelled "0" is not offered.
struct CfgDialogOption {
    NIMBUS_RECORD(CfgDialogOption);
    NIMBUS_COLUMN(std::uint32_t, Id);
    // option_name and option are parallel arrays: the label in a slot belongs to the number in the
    // same slot. With the labels "Yes", "No", "0" and "0", just slots 0 and 1 are offered,
    // whatever option holds in slots 2 and 3.
    std::array<std::string, 4> option_name{};
    NIMBUS_ELEMENT(option_name, 4, 0);
    NIMBUS_ELEMENT(option_name, 4, 1);
    NIMBUS_ELEMENT(option_name, 4, 2);
    NIMBUS_ELEMENT(option_name, 4, 3);
    // The four numbers are registered after all four labels, so label and number of one choice lie
    // four columns apart.
    std::array<std::uint32_t, 4> option{};
    NIMBUS_ELEMENT(option, 4, 0);
    NIMBUS_ELEMENT(option, 4, 1);
    NIMBUS_ELEMENT(option, 4, 2);
    NIMBUS_ELEMENT(option, 4, 3);

    std::uint32_t GetKey1() const { return Id; }
};

class CfgDialogOptionMgr final : public CCfg1KeyMgrTemplate<CfgDialogOptionMgr, std::uint32_t, CfgDialogOption> {};

} // namespace Nimbus
