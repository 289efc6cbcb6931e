#pragma once

#include "base/Trackable.h"
#include "base/Value.h"
#include "base/Vector.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Nimbus {

class FOWRender;
class FOWTempRevealer;
class IFOWRevealer;
class MapFOWRender;
class Transform;

/// What the scripts drive: the fog of one exploration map, its revealers and its render objects. Main thread only.
class FOWLogic final : public NBSingleton<FOWLogic>, public Trackable {
public:
    /// The built-in template of a fog render object: a quad with the fog material.
    static constexpr char RenderTemplate[] = "FOWRender";

    FOWLogic();
    ~FOWLogic();

    /// A fog that is set up already is torn down first, as `Dispose` does.
    void Init(float worldSize, float centerX, float centerZ);
    /// The revealers' upkeep, at most once a frame however many callers there are.
    void Update(int deltaMS);
    /// A scene character gets one revealer, however often it is added; anything else is ignored.
    void AddCharactor(const Value& obj);
    /// None for a time below 1 millisecond.
    std::shared_ptr<FOWTempRevealer> AddTempRevealer(Vector3 position, float radius, int leftMS);
    /// Ends it at the next upkeep; a revealer that has gone back to its pool is ignored.
    void RemoveTempRevealer(const std::shared_ptr<FOWTempRevealer>& revealer);
    FOWRender* CreateRender(Transform* parent);
    void ActivateRender(FOWRender* render, bool active);
    void Hide();
    void Show();
    /// Points the cache at no map, in the file at once.
    void ClearCache();
    bool IsExplored(Vector3 position);
    void Dispose();

    const std::vector<std::shared_ptr<IFOWRevealer>>& Revealers() const { return m_revealers; }
    const std::vector<Ref<FOWRender>>& Renders() const { return m_renders; }
    MapFOWRender* MapRender() const { return m_mapFOWRender.get(); }

private:
    void AddRevealer(std::shared_ptr<IFOWRevealer> revealer);

    std::unique_ptr<MapFOWRender> m_mapFOWRender;
    std::vector<std::shared_ptr<IFOWRevealer>> m_revealers;
    std::vector<Ref<FOWRender>> m_renders;
    int m_upkeepFrame = -1;
};

} // namespace Nimbus
