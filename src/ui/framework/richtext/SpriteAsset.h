#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "ui/framework/lists/Pools.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

class Sprite;
class Texture;

/// One frame of an inline sprite. Its texture points follow the corners of a quad: top left, top right, bottom
/// right, bottom left.
struct SpriteInfo {
    std::shared_ptr<Sprite> sprite;
    std::string tag;
    std::array<Vector2, 4> uv{};
};

/// A named inline sprite; more than one frame makes it animated.
struct SpriteInfoGroup {
    std::string tag;
    float width = 1;
    /// Its edge in pixels, before it is fitted to the text.
    float size = 24;
    float x = 0;
    float y = 0;
    std::vector<SpriteInfo> spritegroups;
};

/// The sprites that the texts can name by the atlas id.
class SpriteAsset final : public Asset {
public:
    std::string AssetName;
    int ID = 0;
    std::shared_ptr<Texture> texSource;
    std::vector<std::shared_ptr<SpriteInfoGroup>> listSpriteGroup;
};

/// The quads of one graphic for one atlas.
class UnitMeshInfo {
public:
    std::shared_ptr<Texture> getTexture() const;
    const std::shared_ptr<SpriteAsset>& GetAtlas() const { return atlas; }
    void SetAtlas(std::shared_ptr<SpriteAsset> value) { atlas = std::move(value); }
    void Clear();
    /// Throws `std::invalid_argument` when both have other atlases.
    void AddCopy(const UnitMeshInfo& other);
    void Copy(const UnitMeshInfo& other);
    int VertCnt() const { return static_cast<int>(_Vertices.size()); }
    int UVCnt() const { return static_cast<int>(_UV.size()); }
    void AddVert(Vector3 vertex) { _Vertices.push_back(vertex); }
    void AddUV(Vector2 uv) { _UV.push_back(uv); }
    void SetVertLen(int length) { _Vertices.resize(static_cast<std::size_t>(std::max(0, length))); }
    void SetUVLen(int length) { _UV.resize(static_cast<std::size_t>(std::max(0, length))); }
    /// Indexes below the count, or `std::out_of_range`.
    void SetVert(int index, Vector3 vertex) { _Vertices.at(static_cast<std::size_t>(index)) = vertex; }
    void SetUV(int index, Vector2 uv) { _UV.at(static_cast<std::size_t>(index)) = uv; }
    Vector3 GetVert(int index) const { return _Vertices.at(static_cast<std::size_t>(index)); }
    Vector2 GetUV(int index) const { return _UV.at(static_cast<std::size_t>(index)); }
    bool Equals(const UnitMeshInfo& other) const;

private:
    std::shared_ptr<SpriteAsset> atlas;
    std::vector<Vector3> _Vertices;
    std::vector<Vector2> _UV;
};

/// The process-wide pool of mesh data; what comes back is cleared.
ObjectPool<UnitMeshInfo>& UnitMeshInfoPool();

} // namespace Nimbus
