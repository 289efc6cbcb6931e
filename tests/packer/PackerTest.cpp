/*
 * Packs a small in-memory content tree and checks the package: its paths, its manifests, which
 * assets share a bundle, and the errors for bad content. The fixture's files form a web of
 * references, where Cart needs wheel, bus needs axle, axle needs wheel and wheel needs bolt. Tests
 * that load assets write the package to the fixture's folder first, because bundles are opened
 * from files.
 */
#include "packer/Packer.h"

#include "base/Files.h"
#include "base/Format.h"
#include "platform/assets/Bundle.h"
#include "tests/support/engine/EngineTest.h"

#include <pugixml.hpp>

namespace Nimbus::Packer {
namespace {

using namespace testing;

// JSON of a template with one child, itself made from the named asset; this is how the tests make
// one asset need another.
std::string Holding(const std::string& name) {
    return R"({"type": "Template", "children": [{"template": {"asset": ")" + name + R"("}}]})";
}

const std::string Leaf = R"({"type": "Template"})";

class Packing : public EngineTest {
protected:
    static std::string PathOf(pugi::xml_node element) {
        // An element without an Id, such as Depend, lies under shared/. pugixml gives an empty
        // value for a missing attribute, so a missing name or version shows up as a wrong path and
        // not as a crash.
        return Format("resource/prefab/{0}{1}_{2}.asset", element.attribute("Id") ? "" : "shared/",
                      element.attribute("Name").value(), element.attribute("Version").value());
    }

    FileSet content{{"config/system/gamecfg.ini", "a=1"},
                    {"lua/luamain.lua", "return 1"},
                    {"resource/zlanguage/en/cfgstring.txt", ""},
                    {"assets/prefab/7_Cart.json", Holding("art/wheel.json")},
                    {"assets/prefab/7_Cart.json.meta", R"({"level": 3, "version": 12, "oldName": "wagon_2"})"},
                    {"assets/prefab/big/8_bus.json", Holding("art/axle.json")},
                    {"assets/prefab/big/8_bus.json.meta", R"({"level": 2})"},
                    {"assets/art/axle.json", Holding("art/wheel.json")},
                    {"assets/art/wheel.json", Holding("art/bolt.json")},
                    {"assets/art/bolt.json", Leaf}};
};

TEST_F(Packing, GivesManifestsWhoseBundlesLoad) {
    const FileSet package = Pack(content);
    WriteFolder(folder.Path(), package);
    EXPECT_EQ(ReadFile(folder / "config/system/gamecfg.ini"), "a=1");
    EXPECT_EQ(ReadFile(folder / "resource/lua/luamain.lua"), "return 1");
    EXPECT_TRUE(FileExists(folder / "resource/audio/wwwResource.xml"));
    EXPECT_TRUE(FileExists(folder / "resource/zlanguage/en/wwwResource.xml"));

    pugi::xml_document manifest;
    ASSERT_TRUE(manifest.load_string(package.at("resource/prefab/wwwResource.xml").c_str()));
    const pugi::xml_node cart = manifest.child("AssetList").find_child_by_attribute("Id", "7");
    const pugi::xml_node bus = manifest.child("AssetList").find_child_by_attribute("Id", "8");
    EXPECT_EQ(PathOf(cart), "resource/prefab/cart_12.asset");
    EXPECT_STREQ(cart.attribute("OldName").value(), "wagon_2");
    EXPECT_STREQ(cart.attribute("AssetType").value(), "prefab");
    EXPECT_EQ(cart.attribute("Level").as_int(), 3);
    EXPECT_EQ(cart.attribute("Size").as_uint(), package.at(PathOf(cart)).size());
    // The shared bundle is expected at level 2, the lower of Cart's 3 and bus's 2.
    EXPECT_EQ(cart.child("Depend").attribute("Level").as_int(), 2);
    EXPECT_EQ(PathOf(cart.child("Depend")), PathOf(bus.child("Depend")));

    // Wheel and bolt are needed by both prefabs and lie in the shared bundle; axle is needed by
    // bus alone and lies in its bundle, which gives 2, 1 and 2 assets. The variable keeps the
    // shared bundle open, since the prefabs' references resolve only into an open bundle.
    const auto shared = Bundle::Open(folder / PathOf(cart.child("Depend")));
    EXPECT_THAT(shared->LoadAll(), SizeIs(2));
    EXPECT_THAT(Bundle::Open(folder / PathOf(cart))->LoadAll(), ElementsAre(Pointee(Property(&Asset::Name, "7_Cart"))));
    EXPECT_THAT(Bundle::Open(folder / PathOf(bus))->LoadAll(), SizeIs(2));
}

TEST_F(Packing, ChangesOnlyWhatTheContentChanged) {
    const FileSet before = Pack(content);
    WriteFolder(folder / "out", before);
    WriteFile(folder / "out/notes", "mine");
    // The extra space leaves the JSON's meaning alone but changes axle's bytes, so bus's bundle
    // and a manifest change while Cart's and the shared bundle stay the same.
    content["assets/art/axle.json"] += " ";
    const FileSet after = Pack(content);
    WriteFolder(folder / "out", after);

    FileSet changed;
    // Entries are compared by path and bytes together, so a file rewritten under its old path
    // counts as changed too.
    std::ranges::set_difference(after, before, std::inserter(changed, changed.end()));
    EXPECT_THAT(changed, ElementsAre(testing::Key(StartsWith("resource/prefab/bus_")), testing::Key(EndsWith(".xml"))));
    FileSet written;
    ReadFolder(folder / "out", written);
    EXPECT_EQ(written.erase("notes"), 1u);
    // The second write must also remove what the first package left and the second lacks, yet keep
    // notes, which came from no package.
    EXPECT_TRUE(written == after);
}

TEST_F(Packing, NamesTheFileAtFault) {
    const std::array<std::string, 3> cases[] = {
        {"assets/prefab/7_other.json", Leaf, "have the same id"},
        {"assets/art/bolt.json", Holding("art/nut.json"), R"(bolt.json: there is no asset "art/nut.json")"},
        {"assets/art/bolt.json", "{", "bolt.json: parse error at line 1"},
        {"assets/art/bolt.json.meta", R"({"levle": 2})", R"(bolt.json: .meta: there is no setting "levle")"},
        {"assets/art/yard.navmesh.json", R"({"sources": [{"model": "art/yard.glb"}]})", R"(no model "art/yard.glb")"},
        {"assets/art/paint.png", "GIF89a", "paint.png: not a PNG"},
    };
    for (const auto& [path, bytes, message] : cases) {
        FileSet broken = content;
        broken[path] = bytes;
        EXPECT_THAT([&] { Pack(broken); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST_F(Packing, GivesBuiltInAndChannelBundlesByNameWithAllTheyNeed) {
    content["assets/builtin/Depot.json"] = Holding("art/wheel.json");
    content["assets/platformres/Sign.json"] = Holding("art/bolt.json");
    WriteFolder(folder.Path(), Pack(content));
    for (const char* path : {"builtin/depot.asset", "resource/platformres/sign.asset"}) {
        const std::vector<std::shared_ptr<Asset>> assets = Bundle::Open(folder / path)->LoadAll();
        ASSERT_THAT(assets, Not(IsEmpty())) << path;
        EXPECT_THAT(assets.front()->Name(), AnyOf("Depot", "Sign"));
    }
    // Depot, wheel and bolt: the bundle carries its own copies of what the prefabs keep in the
    // shared bundle, so it loads with no other bundle open.
    EXPECT_THAT(Bundle::Open(folder / "builtin/depot.asset")->LoadAll(), SizeIs(3));
    EXPECT_FALSE(FileExists(folder / "resource/platformres/wwwResource.xml"));
}

} // namespace
} // namespace Nimbus::Packer
