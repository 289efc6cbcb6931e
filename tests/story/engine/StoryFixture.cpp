/*
 * Turns story values into texts that name their kind, and drives one story on a clock that moves
 * only when a test ticks it. Start has to come first, because ticking and reading locals go
 * through m_story, which is empty until then. The story works on the fixture's own m_globals
 * through a pointer, so a test and its script see each other's changes.
 */
#include "tests/story/engine/StoryFixture.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <glm/ext/quaternion_float.hpp>

namespace Nimbus::StorySystem {

namespace {

template <class Vector>
std::string Components(const Vector& vector) {
    std::vector<std::string> parts;
    // The length comes from the vector type, so one template serves two, three and four
    // components.
    for (int i = 0; i < Vector::length(); ++i) {
        parts.push_back(NumberToText(vector[i]));
    }
    return "(" + Join(parts, ", ") + ")";
}

} // namespace

std::string Describe(const Value& value) {
    using Kind = Value::Kind;
    switch (value.GetKind()) {
    case Kind::Nothing:
        return "none";
    case Kind::Bool:
        return "bool " + value.ToString();
    case Kind::Signed:
        return "int " + value.ToString();
    case Kind::Unsigned:
        return "uint " + value.ToString();
    case Kind::Single:
        return "float " + value.ToString();
    case Kind::Double:
        return "double " + value.ToString();
    case Kind::Text:
        return "text " + value.AsText();
    case Kind::Object:
        break;
    }
    // Lists describe their elements by recursion, so a list within a list shows its kinds too.
    if (const ValueList* list = StoryValueHelper::AsList(value)) {
        std::vector<std::string> elements;
        for (const Value& element : *list) {
            elements.push_back(Describe(element));
        }
        return "list [" + Join(elements, ", ") + "]";
    }
    if (const auto vector = value.AsObject<Box<Vector2>>()) {
        return "vector2 " + Components(vector->content);
    }
    if (const auto vector = value.AsObject<Box<Vector3>>()) {
        return "vector3 " + Components(vector->content);
    }
    if (const auto vector = value.AsObject<Box<Vector4>>()) {
        return "vector4 " + Components(vector->content);
    }
    if (const auto rotation = value.AsObject<Box<glm::quat>>()) {
        const glm::quat& q = rotation->content;
        // Naming the components fixes the printed order as x, y, z, w, whatever order glm uses to
        // store a quaternion.
        return "quaternion " + Components(Vector4(q.x, q.y, q.z, q.w));
    }
    return "object " + value.ToString();
}

StoryInstance& StoryTest::Start(std::string_view script, std::int32_t storyId) {
    // A store of its own, so that a test may start another script with the same story number.
    StoryConfigManager store;
    store.LoadStoryText(script, "test.dsl", 0);
    // The store is destroyed when Start returns, so the instance has to live without it.
    m_story = store.NewStoryInstance(storyId, 0);
    if (!m_story) {
        // A throw ends the test before the null story is used; gtest's ASSERT macros can't be used
        // in a function that returns a value.
        throw std::logic_error("The test's story did not load");
    }
    m_story->SetGlobalVariables(&m_globals);
    m_story->Start();
    return *m_story;
}

void StoryTest::Tick(std::int64_t milliseconds) {
    m_time += milliseconds;
    // The story gets the absolute time, not the step: the first default tick passes 1033.
    m_story->Tick(m_time);
}

void StoryTest::Ticks(int count, std::int64_t milliseconds) {
    for (int i = 0; i < count; ++i) {
        Tick(milliseconds);
    }
}

std::string StoryTest::Local(const std::string& name) const {
    const auto found = m_story->LocalVariables().find(name);
    // "missing" is kept apart from "none", which is a variable that exists without a value.
    return found == m_story->LocalVariables().end() ? "missing" : Describe(found->second);
}

std::string StoryTest::Global(const std::string& name) const {
    const auto found = m_globals.find(name);
    return found == m_globals.end() ? "missing" : Describe(found->second);
}

} // namespace Nimbus::StorySystem
