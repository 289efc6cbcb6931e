#pragma once

#include "config/NBConfig.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

/// "FogCfg.ini": the explored fog of one exploration map, kept between visits under that map's id. Writes go to the
/// persistent copy and are flushed at once. Main thread only.
class FogConfig final : public NBConfig, public NBSingleton<FogConfig> {
public:
    static constexpr char FOG_CONFIG_FILE[] = "config/system/FogCfg.ini";
    static constexpr char FOG_CONFIG[] = "FogCfg";
    static constexpr char FOG_CONFIG_ID_KEY[] = "FogDataId";
    static constexpr char FOG_CONFIG_VALUE_KEY[] = "FogDatas";
    static constexpr char FOG_CONFIG_ALPHA_KEY[] = "FogAlpha";

    using NBSingleton::instance;

    /// Loads the file the first time, then makes the cache that of this map.
    Routine LoadFogConfig(int fogDataId);
    /// For another map the cached bytes are forgotten and cleared in the file in the same flush as the new id, so
    /// that no map ever starts with another's explored area.
    void CheckFogData(int fogDataId);
    /// Reads the three keys, with the current values as defaults.
    void LoadFogCfg();

    int FogDataId() const { return m_fogDataId; }
    void SetFogDataId(int fogDataId);
    const std::optional<IniBytes>& FogDatas() const { return m_fogDatas; }
    void SetFogDatas(std::optional<IniBytes> fogDatas);
    const std::optional<IniBytes>& FogAlpha() const { return m_fogAlpha; }
    void SetFogAlpha(std::optional<IniBytes> fogAlpha);

    bool IsInit() const { return m_init; }

private:
    void Write(const char* key, const std::optional<IniBytes>& bytes);

    bool m_init = false;
    int m_fogDataId = 0;
    std::optional<IniBytes> m_fogDatas;
    std::optional<IniBytes> m_fogAlpha;
};

} // namespace Nimbus
