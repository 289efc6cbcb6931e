/*
 * Holds the quads of one atlas as parallel lists of corners and texture points, and keeps cleared
 * meshes in a pool for reuse.
 */
#include "ui/framework/richtext/SpriteAsset.h"

#include <stdexcept>

namespace Nimbus {

std::shared_ptr<Texture> UnitMeshInfo::getTexture() const {
    return atlas ? atlas->texSource : nullptr;
}

void UnitMeshInfo::Clear() {
    atlas = nullptr;
    _Vertices.clear();
    _UV.clear();
}

void UnitMeshInfo::AddCopy(const UnitMeshInfo& other) {
    // The check comes before any change, so a throw leaves this mesh as it was. A mesh without an
    // atlas takes over the other's.
    if (atlas && other.atlas && atlas != other.atlas) {
        throw std::invalid_argument("the meshes belong to other atlases");
    }
    if (!atlas) {
        atlas = other.atlas;
    }
    _Vertices.insert(_Vertices.end(), other._Vertices.begin(), other._Vertices.end());
    _UV.insert(_UV.end(), other._UV.begin(), other._UV.end());
}

void UnitMeshInfo::Copy(const UnitMeshInfo& other) {
    atlas = other.atlas;
    _Vertices.assign(other._Vertices.begin(), other._Vertices.end());
    _UV.assign(other._UV.begin(), other._UV.end());
}

ObjectPool<UnitMeshInfo>& UnitMeshInfoPool() {
    // Clearing also lets go of the atlas, so a mesh lying in the pool does not keep its texture
    // alive.
    static ObjectPool<UnitMeshInfo> pool({}, [](UnitMeshInfo& mesh) { mesh.Clear(); });
    return pool;
}

bool UnitMeshInfo::Equals(const UnitMeshInfo& other) const {
    return atlas == other.atlas && _Vertices == other._Vertices && _UV == other._UV;
}

} // namespace Nimbus
