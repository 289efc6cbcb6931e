/*
 * Turns one text, or any number of operands, into a list value. The text keywords pass their
 * operand through a Converter routine and wrap each parsed element as a Value. An empty list is
 * still a result, so it replaces the previous one.
 */
#include "story/engine/values/Lists.h"

#include "framework/util/Converter.h"

namespace Nimbus::StorySystem::CommonValues {

namespace {

template <class Element>
Value ToList(const std::vector<Element>& elements) {
    ValueList list;
    list.reserve(elements.size());
    for (const Element& element : elements) {
        list.push_back(Value::From(element));
    }
    return StoryValueHelper::MakeList(std::move(list));
}

template <class Vector>
Value ToVectorList(std::vector<Vector> (*convert)(std::string_view), const std::string& text) {
    // The vector converters report bad text by throwing std::invalid_argument, which becomes an
    // empty list here; any other exception passes on to the caller.
    try {
        return ToList(convert(text));
    } catch (const std::invalid_argument&) {
        return StoryValueHelper::MakeList({});
    }
}

} // namespace

std::optional<Value> StringListValue::Compute() const {
    return ToList(Converter::ConvertStringList(Operand(0)));
}

std::optional<Value> IntListValue::Compute() const {
    return ToList(Converter::ConvertNumericList<std::int32_t>(Operand(0)));
}

std::optional<Value> FloatListValue::Compute() const {
    return ToList(Converter::ConvertNumericList<float>(Operand(0)));
}

std::optional<Value> Vector2ListValue::Compute() const {
    return ToVectorList(Converter::ConvertVector2DList, Operand(0));
}

std::optional<Value> Vector3ListValue::Compute() const {
    return ToVectorList(Converter::ConvertVector3DList, Operand(0));
}

// With no operands nothing is left to wait for, so the keyword yields an empty list as soon as it
// is loaded.
std::optional<Value> ListValue::Compute() const {
    ValueList elements;
    elements.reserve(OperandCount());
    for (std::size_t i = 0; i < OperandCount(); ++i) {
        elements.push_back(Operand(i));
    }
    return StoryValueHelper::MakeList(std::move(elements));
}

} // namespace Nimbus::StorySystem::CommonValues
