#include "config/ServiceInfo.h"
#include "framework/util/engine/FileHelper.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "framework/util/engine/TweenHelper.h"
#include "helpers/ReadFileHelper.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using EngineHelpers = EngineTest;

TEST_F(EngineHelpers, AMoveNeverLosesTheTarget) {
    const std::string target = folder / "new/target";
    FileHelper::WriteAllBytes(folder / "old/source", "bytes");
    FileHelper::MoveFile(folder / "old/source", target);
    EXPECT_THROW(FileHelper::MoveFile(folder / "old/source", target), std::system_error);
    for (const std::string& same : {target, folder / "new/../new/target"}) {
        EXPECT_THROW(FileHelper::MoveFile(target, same), std::system_error) << same;
    }
    EXPECT_EQ(FileHelper::ReadAllBytes(target), "bytes");
    FileHelper::DeleteFile(target);
    FileHelper::DeleteFile(target);
    EXPECT_EQ(FileHelper::GetFileSize(target), 0);
}

TEST_F(EngineHelpers, ADownloadedResourceWinsOnlyInTheBinaryForm) {
    FileHelper::WriteAllBytes(folder / "package/resource/a.txt", "\xEF\xBB\xBFshipped");
    FileHelper::WriteAllBytes(folder / "data/resource/a.txt", "downloaded");
    ServiceInfo::FillPaths();
    EXPECT_EQ(ReadFileHelper::LoadData("A.txt", true), "downloaded");
    EXPECT_EQ(ReadFileHelper::LoadData("a.txt", false), "shipped");
    EXPECT_EQ(ReadFileHelper::LoadData("A.txt", false), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("路径不存在：A.txt"));
    EXPECT_TRUE(FileHelper::FileExists(PathHelper::streamingAssetsPathResourceWWW() + "/a.txt"));
}

TEST_F(EngineHelpers, ResourcesComeFromTheFoldersThatStartUpKeeps) {
    FileHelper::WriteAllBytes(folder / "data/resource/a.txt", "engine's folder");
    FileHelper::WriteAllBytes(folder / "kept/a.txt", "kept folder");
    EXPECT_EQ(ReadFileHelper::LoadData("a.txt", true), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("路径不存在：a.txt"));
    ServiceInfo::persistentDataPathNoHead = folder / "kept";
    EXPECT_EQ(ReadFileHelper::LoadData("A.TXT", true), "kept folder");
    ServiceInfo::streamingAssetsPathNoHead = folder / "data/resource";
    EXPECT_EQ(ReadFileHelper::LoadData("a.txt", false), "engine's folder");
}

TEST_F(EngineHelpers, ACopyKeepsItsWorldScaleUnderANewParent) {
    Entity& source = Entity::Create("source");
    source.AddComponent<RaycastThrough>();
    Entity::Create("child", &source).SetActive(false);
    Entity& parent = Entity::Create();
    parent.GetTransform().SetLocalScale(Vector3(2));
    Entity* copy = XUtil::Instantiate(&source, &parent, {1, 0, 0}, {0, 350, 0});
    XUtil::SetLayer(parent, 5);
    EXPECT_EQ(copy->Name(), "source");
    EXPECT_NEAR(copy->GetTransform().WorldScale().x, 1, 1e-4);
    EXPECT_EQ(copy->FindChild("child")->Layer(), 5);
    EXPECT_TRUE(NBGameObjectExt::IsRaycastThrough(copy));
    EXPECT_EQ(XUtil::Instantiate(copy->GetComponent<RaycastThrough>())->GetEntity().Parent(), &parent);

    const Vector3 aim = Vector3(1, 9, 0) + FromEuler({0, 10, 0}) * Axis::Forward;
    EXPECT_NEAR(DirectionHelper::Rotato(copy->GetTransform(), aim).y, 370, 0.01);
}

TEST_F(EngineHelpers, KillingATransformsTweensCanCompleteThem) {
    Transform& transform = Entity::Create().GetTransform();
    int completions = 0;
    const TweenPtr move = TweenHelper::DOMove(transform, {4, 0, 0}, 1, true);
    TweenHelper::TweenerOnComplete(move, [&] { ++completions; });
    EXPECT_FALSE(TweenHelper::TweenerOnComplete(move, nullptr));
    TweenHelper::DOScale(transform, 3, 1);
    TweenHelper::Pause(nullptr);
    Step();
    EXPECT_EQ(TweenHelper::DOKill(transform, true), 2);
    EXPECT_EQ(transform.LocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(transform.LocalScale(), Vector3(3));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Nimbus
