/*
 * Turns JSON text into a tree of `FieldValue`s without building the library's own document first,
 * and looks things up in such trees. The parser calls the `Reader` in the order of the text: an
 * opening bracket pushes a container on `m_open`, a value goes into the innermost one, and a
 * closing bracket pops that container and adds it to the one around it. What is added while
 * nothing is open becomes the result. The lookups return pointers and references into the tree
 * that they are given, so it must outlive them.
 */
#include "platform/assets/Json.h"

#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

using Json = nlohmann::json;

/// Whatever reads a value recurses into it.
constexpr std::size_t MaxNesting = 128;

class Reader final : public Json::json_sax_t {
public:
    FieldValue result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({value}); }
    bool number_integer(std::int64_t value) override { return Add({value}); }
    bool string(std::string& value) override { return Add({std::move(value)}); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open({FieldValue::Record()}); }
    bool start_array(std::size_t) override { return Open({FieldValue::List()}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override {
        // Integers without a minus sign arrive here. 5 stays an integer, but 9223372036854775808,
        // one more than an `int64_t` holds, becomes a double.
        return std::in_range<std::int64_t>(value) ? Add({static_cast<std::int64_t>(value)})
                                                  : Add({static_cast<double>(value)});
    }

    bool number_float(double value, const std::string& text) override {
        // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it is
        // refused.
        if (std::abs(value) > std::numeric_limits<float>::max()) {
            throw std::invalid_argument("the number " + text + " is too large");
        }
        return Add({value});
    }

    bool key(std::string& name) override {
        // The member goes in with an empty value, which `Add` fills in later. A repeated name gets
        // a second member, and `FindMember` finds the first.
        std::get<FieldValue::Record>(m_open.back().data).push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Without the library's own "[json.exception...] ".
        const std::string_view message = error.what();
        throw std::invalid_argument(ToValidUtf8(message.substr(message.find(' ') + 1)));
    }

private:
    bool Open(FieldValue container) {
        // Checked before the push, so 128 containers can be open at once and the next one throws.
        if (m_open.size() == MaxNesting) {
            throw std::invalid_argument("the JSON is nested too deeply");
        }
        m_open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off before it is added, because `Add` must find the container around it at the
        // back.
        FieldValue container = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(container));
    }

    bool Add(FieldValue value) {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (auto* list = std::get_if<FieldValue::List>(&m_open.back().data)) {
            list->push_back(std::move(value));
        } else {
            std::get<FieldValue::Record>(m_open.back().data).back().value = std::move(value);
        }
        return true;
    }

    std::vector<FieldValue> m_open;
};

} // namespace

FieldValue ParseJson(std::string_view text) {
    Reader reader;
    Json::sax_parse(text, &reader, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(reader.result);
}

const FieldValue* FindMember(const FieldValue& value, std::string_view name) {
    if (const auto* record = value.If<FieldValue::Record>()) {
        for (const FieldValue::Member& member : *record) {
            if (member.name == name) {
                return &member.value;
            }
        }
    }
    return nullptr;
}

const FieldValue::List& ItemsOf(const FieldValue& value) {
    const auto* list = value.If<FieldValue::List>();
    if (!list) {
        throw std::invalid_argument("expected a list");
    }
    return *list;
}

const FieldValue::Record& MembersOf(const FieldValue& value) {
    const auto* record = value.If<FieldValue::Record>();
    if (!record) {
        throw std::invalid_argument("expected named fields");
    }
    return *record;
}

const std::string* ReferencedAsset(const FieldValue& value) {
    const FieldValue* name = FindMember(value, "asset");
    // A second member makes it an ordinary record. `MembersOf` cannot throw here, since only a
    // record has a member to find.
    return name && MembersOf(value).size() == 1 ? name->If<std::string>() : nullptr;
}

} // namespace Nimbus
