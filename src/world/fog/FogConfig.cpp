/*
 * Caches the fog bytes of one map in memory and writes changes through to the ini file. A load
 * reads the stored id and bytes, then checks that id against the requested one. The setters update
 * the member, write the key and flush in one step.
 */
#include "world/fog/FogConfig.h"

#include "framework/log/Log.h"

namespace Nimbus {

Routine FogConfig::LoadFogConfig(int fogDataId) {
    if (m_init) {
        CheckFogData(fogDataId);
        co_return;
    }
    co_await Reload(FOG_CONFIG_FILE);
    LoadFogCfg();
    // Comes after the read because it compares with the id from the file: with 5 stored and 7
    // requested, the stored fog bytes are dropped.
    CheckFogData(fogDataId);
    // Set last, so that a load that throws earlier is done in full the next time.
    m_init = true;
}

void FogConfig::CheckFogData(int fogDataId) {
    if (fogDataId != m_fogDataId) {
        m_fogDatas.reset();
        Write(FOG_CONFIG_VALUE_KEY, m_fogDatas);
    }
    SetFogDataId(fogDataId);
}

void FogConfig::LoadFogCfg() {
    m_fogDataId = ReadValue(FOG_CONFIG_FILE, FOG_CONFIG, FOG_CONFIG_ID_KEY, m_fogDataId);
    for (auto [key, bytes] :
         {std::pair{FOG_CONFIG_VALUE_KEY, &m_fogDatas}, std::pair{FOG_CONFIG_ALPHA_KEY, &m_fogAlpha}}) {
        // An empty value is a cleared cache.
        IniBytes read = ReadValue(FOG_CONFIG_FILE, FOG_CONFIG, key, bytes->value_or(IniBytes()));
        *bytes = read.empty() ? std::nullopt : std::optional(std::move(read));
    }
}

void FogConfig::SetFogDataId(int fogDataId) {
    m_fogDataId = fogDataId;
    WriteValue(FOG_CONFIG_FILE, FOG_CONFIG, FOG_CONFIG_ID_KEY, fogDataId);
    Flush(FOG_CONFIG_FILE);
}

void FogConfig::SetFogDatas(std::optional<IniBytes> fogDatas) {
    m_fogDatas = std::move(fogDatas);
    Write(FOG_CONFIG_VALUE_KEY, m_fogDatas);
    Flush(FOG_CONFIG_FILE);
}

void FogConfig::SetFogAlpha(std::optional<IniBytes> fogAlpha) {
    m_fogAlpha = std::move(fogAlpha);
    Write(FOG_CONFIG_ALPHA_KEY, m_fogAlpha);
    Flush(FOG_CONFIG_FILE);
}

void FogConfig::Write(const char* key, const std::optional<IniBytes>& bytes) {
    // No value is written as empty bytes, which LoadFogCfg turns back into no value.
    WriteValue(FOG_CONFIG_FILE, FOG_CONFIG, key, bytes.value_or(IniBytes()));
}

} // namespace Nimbus
