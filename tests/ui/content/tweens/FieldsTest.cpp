/*
 * Checks that the settings of the tween components can be set by the names a layout uses. Each
 * component is added to an inactive entity and passed to ExpectSettable with pairs of a field name
 * and a value. The names are plain strings, so renaming a stored field without changing its string
 * here makes the test fail. Numbers go in as doubles or 64-bit integers, and objects as
 * Ref<Object>, whatever the type of the C++ member.
 */
#include "tests/ui/content/FieldsCheck.h"
#include "tests/ui/content/tweens/TweenTest.h"
#include "ui/content/tweens/AutoAdjustCamSize.h"
#include "ui/content/tweens/AutoIndent.h"
#include "ui/content/tweens/AutoMotions.h"
#include "ui/content/tweens/BreathColor.h"
#include "ui/content/tweens/NBUIImageFade.h"
#include "ui/content/tweens/UIFollowTarget.h"
#include "ui/content/tweens/UIMotions.h"

namespace Nimbus {
namespace {

using FieldsTest = TweenTest;

// A new stored setting of one of these components belongs in its list here, under the exact name
// used in layouts, odd spelling included.
TEST_F(FieldsTest, LayoutsSetTheSettingsByTheirNames) {
    BreathColor& breath = AddInactive<BreathColor>();
    ExpectSettable(breath, {{"originalColor", {Color(0.5f, 0.25f, 1, 1)}},
                            {"targetColor", {Color(1, 0.5f, 0.25f, 0.75f)}},
                            {"time", {2.5}},
                            {"isLoop", {true}},
                            {"isActive", {false}}});
    // Reads the member itself as well, to show that the double reached the float field. 2.5 is
    // exact in both types, so plain equality holds.
    EXPECT_EQ(breath.time, 2.5f);
    AutoRotate& spin = AddInactive<AutoRotate>();
    ExpectSettable(spin, {{"rotationSpeed", {Vector3(1, 2, 3)}}, {"isRotate", {false}}});
    EXPECT_EQ(spin.rotationSpeed, Vector3(1, 2, 3));
    ExpectSettable(AddInactive<AutoScale>(),
                   {{"isScale", {false}}, {"firstScale", {0.5}}, {"endScale", {1.5}}, {"scaleSpeed", {0.25}}});
    ExpectSettable(AddInactive<NBUIImageFade>(),
                   {{"moveSeconds", {0.5}}, {"isAuto", {false}}, {"delay", {0.25}}, {"inverseDirection", {true}}});
    ExpectSettable(AddInactive<NBUIMoveAnimation>(), {{"startPos", {Vector3(1, 2, 0)}},
                                                      {"offsetPos", {Vector3(0, -100, 0)}},
                                                      {"moveSeconds", {0.5}},
                                                      {"isAuto", {false}},
                                                      {"delay", {0.75}}});
    NBUIRotateScale& pop = AddInactive<NBUIRotateScale>();
    // The canvas setting refers to an object, so a real group has to exist before the list is
    // built.
    WidgetGroup& group = pop.GetEntity().AddComponent<WidgetGroup>();
    ExpectSettable(pop, {{"canvas", {Ref<Object>(group)}},
                         {"rotateAngle", {90.0}},
                         {"duration", {0.5}},
                         {"isRotate", {false}},
                         {"isScale", {false}},
                         {"isAlpha", {false}},
                         {"isPunch", {true}},
                         {"endScale", {1.25}},
                         {"rotateStart", {Vector3(0, 0, 90)}},
                         {"rotateEnd", {Vector3(0, 0, 45)}},
                         {"isAuto", {false}},
                         {"punchScale", {Vector3(1.5f)}},
                         {"delay", {0.5}}});
    // The stored names carry prefixes, while code reaches the same settings through other names,
    // such as isWhole for m_bIsWhole. Layouts depend on the prefixed ones.
    ExpectSettable(AddInactive<AutoAdjustCamSize>(), {{"m_fDistanceTotal", {1.5}},
                                                      {"m_uiComFrameCount", {std::int64_t{9}}},
                                                      {"m_bIsWhole", {true}},
                                                      {"m_bIsCareZ", {true}}});
    // An enum setting travels as its integer value, so renumbering Alignment would change what an
    // existing layout means.
    ExpectSettable(AddInactive<AutoIndent>(), {{"force", {true}},
                                               {"forceAnchor", {std::int64_t{static_cast<int>(Alignment::Bottom)}}},
                                               {"count", {std::int64_t{2}}}});
    // The follower refers to two cameras and a transform. The target is the head's Transform and
    // not its Entity, and the UI camera is the one the fixture provides.
    Camera& eye = Entity::Create("eye").AddComponent<Camera>();
    Entity& head = Entity::Create("head");
    ExpectSettable(AddInactive<UIFollowTarget>(), {{"target", {Ref<Object>(head.GetTransform())}},
                                                   {"gameCamera", {Ref<Object>(eye)}},
                                                   {"uiCamera", {Ref<Object>(camera)}},
                                                   {"disableIfInvisible", {false}}});
}

} // namespace
} // namespace Nimbus
