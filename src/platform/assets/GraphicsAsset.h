#pragma once

#include "platform/core/Asset.h"

#include <cstdint>

namespace Nimbus {

/// What the renderer keeps on the graphics card for one asset. It goes with the asset.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// An asset whose data is kept in memory, and which the renderer copies again whenever the revision differs.
class GraphicsAsset : public Asset {
public:
    /// Never 0.
    std::uint64_t Revision() const { return m_revision; }
    /// For the renderer alone.
    std::unique_ptr<GpuCopy>& Gpu() const { return m_gpu; }

protected:
    void MarkChanged() { ++m_revision; }

private:
    std::uint64_t m_revision = 1;
    mutable std::unique_ptr<GpuCopy> m_gpu;
};

} // namespace Nimbus
