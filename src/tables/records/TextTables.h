#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A row of the table index: the file of a table.
struct CfgTextAsset {
    NIMBUS_RECORD(CfgTextAsset);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, FilePath);

    std::uint32_t GetKey1() const { return id; }
    static constexpr const char* _KEY_ID = _KEY_id;
};

class CfgTextAssetMgr final : public CCfg1KeyMgrTemplate<CfgTextAssetMgr, std::uint32_t, CfgTextAsset> {};

/// A text of the current language. The content "0" stands for no text.
struct CfgString {
    NIMBUS_RECORD(CfgString);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(std::string, Content);

    std::uint32_t GetKey1() const { return ID; }
    static constexpr bool MayLackRowBytes = true;
};

class CfgStringMgr final : public CCfg1KeyMgrTemplate<CfgStringMgr, std::uint32_t, CfgString> {};

} // namespace Nimbus
