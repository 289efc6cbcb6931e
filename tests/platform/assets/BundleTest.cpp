/*
 * Tests bundles from the written file to the loaded asset: references within and between bundles,
 * background loading, the lifetime of assets, damaged files and error messages, with a few checks
 * of textures and meshes. A reference resolves only into an open bundle, so a test holds the
 * bundles it needs in variables. Background requests finish as the engine steps, hence the
 * StepUntil before their outcome is read.
 */
#include "base/Files.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Mesh.h"
#include "tests/platform/assets/AssetTest.h"

namespace Nimbus {
namespace {

using namespace testing;
using Bundles = AssetTest;

const std::string AlbumJson = R"({"type": "Album", "pictures": [{"asset": "art/red.png"}]})";

TEST_F(Bundles, OpenAtAnOffsetAndGiveTheirAssetsInOrder) {
    const std::vector<BundleEntry> entries{{"Holiday.json", AlbumJson}, {"art/red.png", redPng, R"({"wrap": 1})"}};
    WriteFile(folder / "a.asset", "more" + BundleFile::Write(entries));
    const auto bundle = Bundle::Open(folder / "a.asset", 45);

    // The album comes first and names a picture stored after it, so the order in the file must not
    // matter to references. The picture it gets is the same object as assets[1], not another copy.
    const auto assets = bundle->LoadAll();
    ASSERT_EQ(assets.size(), 2u);
    const auto album = std::dynamic_pointer_cast<Album>(assets[0]);
    ASSERT_TRUE(album);
    EXPECT_FALSE(bundle->HoldsLevels());
    EXPECT_EQ(album->Name(), "Holiday");
    EXPECT_EQ(album->pictures.at(0), assets[1]);
    EXPECT_EQ(album->pictures[0]->GetPixel(1, 1), Colors::Red);
    EXPECT_EQ(album->pictures[0]->Sampling().wrap, TextureWrap::Clamp);
}

TEST_F(Bundles, LoadInTheBackgroundAndReachIntoDependencies) {
    WriteFile(folder / "main.asset", BundleFile::Write({{{"album.json", AlbumJson}}}));
    WriteFile(folder / "shared.asset", BundleFile::Write({{{"art/red.png", redPng}}}));
    const auto main = Bundle::OpenInBackground(folder / "main.asset");
    const auto missing = Bundle::OpenInBackground(folder / "missing.asset");
    EXPECT_FALSE(main->Result());
    ASSERT_TRUE(StepUntil([&] { return missing->IsDone(); }));
    EXPECT_THAT(missing->Error(), HasSubstr("missing.asset"));
    EXPECT_FALSE(missing->Result());

    // Fails because no open bundle holds the picture yet. The failure is not remembered: with
    // shared open, the same load works and yields the very object that shared gives out.
    const auto early = main->Result()->LoadAllInBackground();
    ASSERT_TRUE(StepUntil([&] { return early->IsDone(); }));
    EXPECT_THAT(early->Error(), EndsWith(R"(main.asset: album.json: no open bundle holds "art/red.png")"));

    const auto shared = Bundle::Open(folder / "shared.asset");
    const auto late = main->Result()->LoadAllInBackground();
    ASSERT_TRUE(StepUntil([&] { return late->IsDone(); }));
    EXPECT_EQ(static_cast<Album&>(*late->Result().at(0)).pictures.at(0), shared->LoadAll().at(0));
}

TEST_F(Bundles, MayBeUnloadedOrAbandonedDuringALoad) {
    const auto bundle = MakeBundle({{"red.png", redPng}});
    const auto request = bundle->LoadAllInBackground();
    bundle->Unload();
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_THAT(request->Error(), HasSubstr("unloaded"));

    // Bundle and request are both dropped at once, so the engine restarts with a load that nobody
    // waits for.
    MakeBundle({{"red.png", redPng}})->LoadAllInBackground();
    RestartEngine();
}

TEST_F(Bundles, FreeOnlyWhatNothingUses) {
    const auto bundle = MakeBundle({{"used.png", redPng}, {"unused.png", redPng}, {"released.png", redPng}});
    const std::shared_ptr<Asset> used = bundle->Load("used.png");
    const std::weak_ptr<Asset> unused = bundle->Load("unused.png");
    const std::weak_ptr<Asset> released = bundle->Load("released.png");

    // The bundle itself holds what it has loaded, so the weak pointers stay valid until Release or
    // FreeUnusedAssets. The pointer from lock lives to the end of this statement, so the asset can
    // be gone only after it.
    Bundle::Release(*released.lock());
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(unused.expired());
    Bundle::FreeUnusedAssets();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(bundle->Load("used.png"), used);
    EXPECT_TRUE(bundle->Load("released.png"));

    bundle->Unload();
    // The test's own pointer keeps this asset alive past Unload, though the bundle can load
    // nothing more.
    EXPECT_EQ(static_cast<Texture&>(*used).GetPixel(0, 0), Colors::Red);
    EXPECT_THROW(bundle->LoadAll(), AssetError);
}

TEST_F(Bundles, NoticeEveryCutAndEveryChangedByteOfAnAsset) {
    const std::string file = BundleFile::Write({{{"red.png", redPng}}});
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_THROW(BundleFile::Read(file.substr(0, i)), AssetError) << i;
        std::string damaged = file;
        damaged[i] ^= 0x10;
        // Set to the right bytes first, which stay if Read throws. The check thus accepts a
        // refusal or an undamaged asset, as when the flipped bit lies outside its bytes, and fails
        // only if altered bytes are handed out.
        std::string bytes = redPng;
        FailureOf([&] { bytes = BundleFile::Read(damaged).at(0).bytes; });
        EXPECT_EQ(bytes, redPng) << i;
    }
}

TEST_F(Bundles, NameTheFileAndThePlaceOfAFault) {
    const std::pair<BundleEntry, std::string> cases[] = {
        {{"a.png", redPng.substr(0, 50)}, "PNG image"},
        {{"a.xyz", ""}, R"(no kind of asset ends in ".xyz")"},
        {{"a.json", "{\n  oops"}, "line 2, column 3"},
        {{"a.json", std::string(5000, '[')}, "nested too deeply"},
        {{"a.json", R"({"type": "Cake"})"}, R"(no asset type "Cake")"},
        {{"a.json", R"({"type": "Album", "pictures": 3})"}, R"(field "pictures": expected a list)"},
        {{"a.json", R"({"type": "Album", "pictures": [{"asset": "a.json"}]})"}, "refers to itself"},
        {{"a.json", R"({"type": "Template", "children": [{"name": "b", "postion": 1}]})"}, "a/b: postion: "},
        {{"a.json", R"({"type": "Template", "components": [{"type": "Cake"}]})"}, R"(component type "Cake")"},
        {{"a.json", R"({"type": "Template", "components": [{"type": "Sign", "next": {"object": "x"}}]})"},
         R"(a: Sign: there is no object "x")"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(FailureOf([&] { MakeBundle({row.first})->LoadAll(); }),
                    AllOf(StartsWith("test.asset: " + row.first.name), HasSubstr(row.second)));
    }
}

TEST_F(Bundles, TemplatesNestAndTheirCopiesOutliveThem) {
    // Street's root and its child Second are both made from post. Second's Sign changes the
    // inherited one and adds none, so picture and next stay, with next pointing to the Arm of its
    // own copy. The find entry alters the existing Arm instead of adding a child.
    auto bundle = MakeBundle({{"Street.json", R"({"type": "Template", "template": {"asset": "post.json"}, "children": [
            {"name": "Second", "template": {"asset": "post.json"}, "position": [1, 2, 3], "layer": 9,
             "components": [{"type": "Sign", "number": 2}], "children": [{"find": "Arm", "active": false}]}]})"},
                              {"post.json", R"({"type": "Template",
            "components": [{"type": "Sign", "number": 1, "next": {"object": "Arm"}, "picture": {"asset": "red.png"}}],
            "children": [{"name": "Arm", "components": [{"type": "Sign"}]}]})"},
                              {"red.png", redPng}});
    auto street = std::dynamic_pointer_cast<Template>(bundle->LoadAll().at(0));
    EXPECT_THAT(Entity::Roots(), IsEmpty());
    Entity& copy = street->Instantiate();
    const Ref<Entity> original = street->Root();
    // Dropping the template destroys its own tree, and the copy must go on without template or
    // bundle.
    street.reset();
    bundle.reset();
    Step();

    EXPECT_FALSE(original);
    EXPECT_EQ(copy.Name(), "Street");
    EXPECT_EQ(copy.GetComponent<Sign>()->number, 1);
    const Entity& second = *copy.FindChild("Second");
    ASSERT_EQ(second.GetComponents<Sign>().size(), 1u);
    EXPECT_EQ(second.GetComponent<Sign>()->number, 2);
    EXPECT_EQ(second.GetComponent<Sign>()->next->GetEntity().Path(), "Street/Second/Arm");
    EXPECT_EQ(second.GetComponent<Sign>()->picture->Name(), "red");
    EXPECT_EQ(second.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(second.Layer(), 9);
    EXPECT_FALSE(second.FindChild("Arm")->IsActive());
    EXPECT_TRUE(copy.FindChild("Arm")->IsActive());
}

TEST_F(Bundles, BuiltInOnesGoByName) {
    InstallAssets({{"builtin/LogoView.json", R"({"type": "Template"})"}});
    WriteFile(folder / "package/builtin/broken.asset", "");
    EXPECT_EQ(BuiltIn::Load<Template>("LogoView")->Root().Name(), "LogoView");
    EXPECT_FALSE(BuiltIn::Load<Texture>("LogoView"));
    EXPECT_FALSE(BuiltIn::LoadAsset("Other"));
    EXPECT_FALSE(BuiltIn::LoadAsset("../builtin/LogoView"));
    EXPECT_FALSE(BuiltIn::LoadAsset("Broken"));
    // One error for four misses: a wrong type, an unknown name and a path with .. give null
    // silently, and only the bundle that exists but cannot be read is logged.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.asset")));
}

TEST(Textures, KeepTheirRowsFromTheBottomUpThroughPng) {
    Texture texture(1, 2, Colors::Red);
    const auto revision = texture.Revision();
    texture.SetPixel(0, 1, Colors::Blue);
    // x = 1 lies outside the one-pixel width, so this write does nothing. Reading wraps instead:
    // at the end x 7 becomes 0 and y -1 becomes 1, the blue top row.
    texture.SetPixel(1, 0, Colors::Green);
    EXPECT_NE(texture.Revision(), revision);
    const auto read = Texture::FromPng(texture.ToPng());
    EXPECT_THAT(read->Pixels(), ElementsAre(Pixel{255, 0, 0, 255}, Pixel{0, 0, 255, 255}));
    EXPECT_EQ(read->GetPixel(7, -1), Colors::Blue);
}

TEST(Meshes, RefuseListsThatDoNotFit) {
    const MeshData sound{.positions = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}}, .submeshes = {{0, 1, 2}}};
    Mesh mesh(sound);
    const std::function<void(MeshData&)> faults[] = {
        [](MeshData& data) { data.submeshes[0][2] = 3; },
        [](MeshData& data) { data.submeshes[0].pop_back(); },
        [](MeshData& data) { data.uv.resize(2); },
        [](MeshData& data) { data.skin.resize(3); },
        [](MeshData& data) { data.positions[0].x = Unlimited; },
    };
    for (const auto& spoil : faults) {
        MeshData data = sound;
        spoil(data);
        EXPECT_THROW(mesh.SetData(data), std::invalid_argument);
    }
    // Still the bounds of the first data after the refused calls: x from 0 to 4 and y from 0 to 2
    // give the centre 2, 1 and the size 4, 2.
    EXPECT_EQ(mesh.GetBounds(), (Bounds{{2, 1, 0}, {4, 2, 0}}));
}

} // namespace
} // namespace Nimbus
