/*
 * Parses glTF, as text or in its binary form, and reads accessors out of the result as plain
 * doubles. Before tinygltf sees the data, the JSON is parsed separately and checked for things the
 * library would ignore or stumble over. Accessors are checked later, when one is read: its
 * indices, type and byte range are tested before the first number is fetched. Callers therefore
 * parse first and then ask for accessors by index and expected width.
 */
#include "platform/assets/GltfFile.h"

#include "base/Text.h"
#include "platform/assets/Json.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>

namespace Nimbus::Gltf {

namespace {

constexpr std::string_view BinaryMagic = "glTF";
constexpr std::size_t BinaryHeaderLength = 12;
constexpr std::size_t ChunkHeaderLength = 8;

// Copying avoids a cast to `T*`, which would be undefined for bytes that are not aligned for `T`.
template <class T>
T ReadAt(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Takes the next chunk off the front.
std::string_view TakeChunk(std::string_view& bytes) {
    // A chunk starts with its length, which does not count the eight header bytes. With 20 bytes
    // left a length of 12 just fits, and 13 throws. The size is tested first, as the subtraction
    // would wrap round for fewer than eight bytes.
    if (bytes.size() < ChunkHeaderLength || ReadAt<std::uint32_t>(bytes.data()) > bytes.size() - ChunkHeaderLength) {
        throw AssetError("the glTF file is cut short");
    }
    const std::string_view chunk = bytes.substr(ChunkHeaderLength, ReadAt<std::uint32_t>(bytes.data()));
    bytes.remove_prefix(ChunkHeaderLength + chunk.size());
    return chunk;
}

// The JSON is the first chunk after the file header. The others are walked through only to find
// out whether their lengths add up to the end of the file.
std::string_view JsonOfBinary(std::string_view bytes) {
    // Taking the smaller number keeps `remove_prefix` valid for a file shorter than the header;
    // `TakeChunk` then finds nothing and throws.
    bytes.remove_prefix(std::min(bytes.size(), BinaryHeaderLength));
    const std::string_view json = TakeChunk(bytes);
    while (!bytes.empty()) {
        TakeChunk(bytes);
    }
    return json;
}

const FieldValue::List& ListMember(const FieldValue& object, const std::string& name) {
    static const FieldValue::List none;
    const FieldValue* member = FindMember(object, name);
    // Without the explicit return type the lambda would return a copy of the list instead of a
    // reference to it.
    return member ? AtPlace(name, [&]() -> const FieldValue::List& { return ItemsOf(*member); }) : none;
}

void CheckTypes(const FieldValue& value, std::int64_t textureCount);

// Looks at one member by its name and then goes on into its value, in turn with `CheckTypes`.
// Anything that ends in "Texture", such as "normalTexture", must hold an index from 0 to one below
// the number of textures.
void CheckMember(const FieldValue::Member& member, std::int64_t textureCount) {
    if (member.name == "name") {
        member.value.Read<std::string>();
    } else if (member.name == "pbrMetallicRoughness") {
        MembersOf(member.value);
    } else if (member.name.ends_with("Texture")) {
        const FieldValue* index = FindMember(member.value, "index");
        // A missing index is read as an empty value, so it takes the same path as one of the wrong
        // type.
        AtPlace("index", [&] { (index ? *index : FieldValue()).ReadInteger(0, textureCount - 1); });
    }
    // What lies inside an extension or under "extras" follows rules of its own.
    if (member.name == "extensions") {
        for (const FieldValue::Member& extension : MembersOf(member.value)) {
            AtPlace(extension.name, [&] { MembersOf(extension.value); });
        }
    } else if (member.name != "extras") {
        CheckTypes(member.value, textureCount);
    }
}

/// Names, extensions and material settings, at any depth. The parser drops one of the wrong type without a word.
void CheckTypes(const FieldValue& value, std::int64_t textureCount) {
    if (const auto* list = value.If<FieldValue::List>()) {
        for (const FieldValue& item : *list) {
            CheckTypes(item, textureCount);
        }
    } else if (const auto* record = value.If<FieldValue::Record>()) {
        for (const FieldValue::Member& member : *record) {
            AtPlace(member.name, [&] { CheckMember(member, textureCount); });
        }
    }
}

/// What the parser would pass over in silence, or trip on.
void CheckOutline(const FieldValue& root) {
    for (const FieldValue& extension : ListMember(root, "extensionsRequired")) {
        const auto name = extension.Read<std::string>();
        // Goes by the start of the name: "KHR_materials_unlit" passes, while
        // "KHR_draco_mesh_compression" is refused. Extensions that are used but not required are
        // not tested here.
        if (!name.starts_with("KHR_materials") && !name.starts_with("KHR_te")) {
            throw AssetError(Format("the extension {0} is not supported", name));
        }
    }
    if (const FieldValue* scene = FindMember(root, "scene")) {
        // Without scenes the upper bound is -1, which leaves no valid index.
        AtPlace("scene", [&] { scene->ReadInteger(0, std::ssize(ListMember(root, "scenes")) - 1); });
    }
    for (const FieldValue& buffer : ListMember(root, "buffers")) {
        const FieldValue* length = FindMember(buffer, "byteLength");
        AtPlace("byteLength", [&] { (length ? *length : FieldValue()).ReadInteger(1, INT32_MAX); });
    }
    for (const FieldValue& mesh : ListMember(root, "meshes")) {
        if (ListMember(mesh, "primitives").empty()) {
            throw AssetError("a mesh has no primitives");
        }
    }
    CheckTypes(root, std::ssize(ListMember(root, "textures")));
}

template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    const double number = ReadAt<T>(bytes);
    // Signed types reach one step further below zero than above: the byte -128 gives -128 / 127,
    // about -1.008, and is raised to -1. Floats stay as they are even if they are marked as
    // normalised.
    return normalized && std::is_integral_v<T> ? std::max(number / std::numeric_limits<T>::max(), -1.0) : number;
}

// Each case returns the same type of function pointer, so the type is chosen once for an accessor
// and not again for each number.
auto NumberReader(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return &ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return &ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return &ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return &ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return &ReadNumber<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return &ReadNumber<float>;
    default:
        throw AssetError(Format("there is no component type {0}", componentType));
    }
}

std::vector<double> ReadElements(const tinygltf::Model& file, const tinygltf::Accessor& accessor, int width) {
    if (accessor.sparse.isSparse) {
        throw AssetError("sparse accessors are not supported");
    }
    if (tinygltf::GetNumComponentsInType(accessor.type) != width) {
        throw AssetError(Format("expected {0} numbers in each element", width));
    }
    // Comes before the size is asked for, as this call throws for an unknown component type and
    // the size would then be meaningless.
    const auto read = NumberReader(accessor.componentType);
    const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& bytes = At(file.buffers, view.buffer, "buffer").data;
    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t elementSize = numberSize * width;
    // A stride of 0 means that the elements lie close together, so their own size takes its place.
    const std::size_t stride = std::max(view.byteStride, elementSize);
    // In this form nothing can overflow.
    const bool viewFits = view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset;
    const std::size_t room = view.byteLength - std::min(view.byteLength, accessor.byteOffset);
    // The last element needs no full stride after it: with 12-byte elements, a stride of 16 and 44
    // bytes of room, (44 - 12) / 16 = 2 steps allow three elements. A count of 0 wraps round to
    // the largest number and is refused as well. The tests must keep this order, because `room -
    // elementSize` would wrap if the room were smaller.
    if (!viewFits || room < elementSize || accessor.count - 1 > (room - elementSize) / stride) {
        throw AssetError("it does not fit its buffer");
    }

    std::vector<double> numbers;
    // By now the count is bounded by bytes that really exist, so a false one cannot ask for a huge
    // allocation.
    numbers.reserve(accessor.count * width);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = &bytes[view.byteOffset + accessor.byteOffset + i * stride];
        for (int j = 0; j < width; ++j) {
            numbers.push_back(read(element + j * numberSize, accessor.normalized));
            if (!std::isfinite(numbers.back())) {
                throw AssetError("a number is not finite");
            }
        }
    }
    return numbers;
}

} // namespace

void Parse(std::string_view bytes, tinygltf::Model& file) {
    const bool binary = bytes.starts_with(BinaryMagic);
    CheckOutline(ParseJson(binary ? JsonOfBinary(bytes) : bytes));

    tinygltf::TinyGLTF parser;
    // Pictures are not decoded: the loader reports success without looking at them. The callbacks
    // below deny that any file exists, so nothing is fetched from disk.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto*, auto*, const std::string&, void*) { return false; }});
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned>(bytes.size());
    const bool parsed = binary ? parser.LoadBinaryFromMemory(&file, &error, &warning, data, size)
                               : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
    // An error text counts as failure even if the parser returned true. Warnings are collected but
    // do not matter.
    if (!parsed || !error.empty()) {
        throw AssetError(Format("not valid glTF: {0}", Trim(error)));
    }
}

std::vector<double> ReadAccessor(const tinygltf::Model& file, int index, int width) {
    // Stays outside `AtPlace` because its message already names the accessor and its index.
    const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
    return AtPlace(Format("accessor {0}", index), [&] { return ReadElements(file, accessor, width); });
}

} // namespace Nimbus::Gltf
