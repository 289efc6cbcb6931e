#include "bindings/services/ServiceBindings.h"
#include "base/Files.h"
#include "bindings/config/ConfigBindings.h"
#include "platform/physics/Physics.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct ServiceBindings : LuaTest {
    ServiceBindings() : LuaTest({BindConfig, BindEngineServices}) {}
};

TEST_F(ServiceBindings, ARayFindsAColliderMadeByName) {
    RegisterPhysicsComponents();
    Run(R"(
        Entity.New("crate"):AddComponent("BoxCollider").size = Vector3(2, 2, 2)
        local ray = Ray(Vector3(0, 5, 0), Vector3(0, -1, 0))
        local hit = Physics.Cast(ray)
        assert(hit.collider.Entity.Name == "crate" and math.abs(hit.distance - 4) < 0.01)
        assert(Physics.Cast(ray, 3, -1) == nil)
        assert(Navigation.FindPath(ray.origin, hit.point).status == PathStatus.Invalid)
    )");
}

TEST_F(ServiceBindings, SettingsAreReadSavedAndAnnounced) {
    WriteFile(folder / "package/resource/mod.ini", "[S]\nlevel=3\n");
    Run(R"(
        local store = NBConfig.instance
        store:Open("mod.ini", true)
        store:WriteValue("mod.ini", "S", "level", store:ReadValue("mod.ini", "S", "level", 0) + 1)
        store:WriteValue("mod.ini", "S", "on", true)
        assert(store:ReadValue("mod.ini", "S", "level", "") == "4")
        store:Close("mod.ini", true)

        NBConfig.signal.ValueChange:AddOnce(function(key, value) heard = key .. value end)
        GameConfig.instance.SoundVolume = 0.5
        assert(heard == "SoundVolume0.5")
    )");
    EXPECT_EQ(ReadFile(folder / "data/resource/mod.ini"), "[S]\nlevel=4\non=True\n");
}

} // namespace
} // namespace Nimbus
