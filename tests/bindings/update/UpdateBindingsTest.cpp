/*
 * Lays out a German language pack on disk and checks that Lua sees it as present and that loading
 * it calls back at once. The files must exist before the script asks.
 */
#include "bindings/update/UpdateBindings.h"
#include "base/Files.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct UpdateBindings : LuaTest {
    UpdateBindings() : LuaTest({BindUpdate}) {}
};

TEST_F(UpdateBindings, AScriptAsksForAPackThatIsThereAndHearsAtOnce) {
    WriteFile(folder / "data/resource/zlanguage/de/wwwResource.xml",
              R"(<Assets><Asset Name="lan_de" Version="1" MD5="0"/></Assets>)");
    // The file name joins the Name and Version of the manifest entry, lan_de and 1.
    WriteFile(folder / "data/resource/zlanguage/de/lan_de_1.asset", "bundle");
    WriteFile(folder / "data/resource/zlanguage/de/cfgstring.txt", "");
    // The assert directly after StartLoadLan, with no frame stepped, proves that the callback ran
    // inside the call. GetVer takes 2101, the middle part of the name.
    Run(R"(
        local packs = UpdateMultiLanguageLoad
        assert(packs.LANGUAGE_DOWN_NAME_SIGNAL == "DownLoadZlanguageSignal")
        assert(packs.IsLanXml("de") and packs.IsLan("de") and not packs.IsLan("fr"))
        assert(UpdateHandler.UpdateInfo == nil and UpdateHandler.GetVer("a_2101_3.zip") == 2101)
        packs.StartLoadLan("de", function() done = true end, false)
        assert(done)
    )");
}

} // namespace
} // namespace Nimbus
