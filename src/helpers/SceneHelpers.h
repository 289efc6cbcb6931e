#pragma once

#include <cstdint>

namespace Nimbus {

struct CfgSceneInfo;

namespace ToolsHelper {

/// The model's low-detail stand-in, or the model itself when it has none.
std::uint32_t GetLowModelId(std::uint32_t modelId);

} // namespace ToolsHelper

/// Holds the resource id of a scene.
class SceneResource {
public:
    void Init(int resId) { m_SceneResId = resId; }
    int ResId() const { return m_SceneResId; }
    void Release() {}
    /// A placeholder: always 0.
    int GetNextSceneId() const;

private:
    int m_SceneResId = 0;
    const CfgSceneInfo* m_cfgScene = nullptr;
};

} // namespace Nimbus
