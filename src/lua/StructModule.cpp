/*
 * Turns script values into a string of bytes and back by a format string, as the script functions
 * `struct.pack`, `struct.unpack` and `struct.size`. Each of them builds a `Layout` on its first
 * argument and pulls one `Item` at a time, while the layout keeps the byte order and alignment
 * that the format has set so far. Padding is worked out from the caller's running offset, so `Gap`
 * must be added before the item itself. Bad formats and values are reported by throwing
 * `std::invalid_argument`.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "lua/Machine.h"
#include "lua/Modules.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Nimbus::Lua {

namespace {

constexpr std::size_t MaxIntegerSize = 8;
constexpr std::size_t MaxCount = std::size_t{1} << 24;
constexpr int ByteBits = 8;

// The order matters: `form <= Form::Real` picks out the numbers, which are the forms that are
// aligned and that go through bits.
enum class Form { Signed, Unsigned, Real, Padding, Characters, Terminated };

struct Item {
    Form form;
    // In bytes. Zero stands for a length that the format does not tell: the whole text when
    // packing, and when unpacking a length that `Unpack` fills in.
    std::size_t size;
};

/// Walks a format such as ">I2c4s".
class Layout {
public:
    // Keeps only a view, so the format must outlive the layout; the callers leave it on the stack
    // at index 1.
    explicit Layout(std::string_view format) : m_rest(format) {}

    // Settings are consumed on the way and hold for the items after them until changed: in
    // "<I2>I2" the first number is little-endian and the second big-endian.
    std::optional<Item> Next() {
        while (!m_rest.empty()) {
            const char option = m_rest.front();
            m_rest.remove_prefix(1);
            if (option == '>' || option == '<' || option == '=') {
                m_bigEndian = option == '>' || (option == '=' && std::endian::native == std::endian::big);
            } else if (option == '!') {
                // A bare '!' gives 8, the largest alignment; until a '!' is met the alignment is
                // 1, which means no padding.
                m_alignment = Count(MaxIntegerSize, 1, MaxIntegerSize);
            } else if (option != ' ') {
                return ItemOf(option);
            }
        }
        return std::nullopt;
    }

    /// The padding in front of an item.
    std::size_t Gap(const Item& item, std::size_t offset) const {
        // Numbers align to their own size, capped by '!'. With a 4-byte item, alignment 4 and
        // offset 5, the unit is 4 and the gap (4 - 1) % 4 = 3. The outer remainder turns a gap of
        // 4 into 0 where the offset already fits.
        const std::size_t unit = item.form <= Form::Real ? std::min(item.size, m_alignment) : 1;
        return (unit - offset % unit) % unit;
    }

    void Append(std::string& bytes, std::uint64_t bits, std::size_t size) const {
        for (std::size_t i = 0; i < size; ++i) {
            // The cast keeps the lowest byte of the shifted bits. Two bytes of 0x0102 come out as
            // 01 02 in big-endian order (shifts 8, 0) and as 02 01 in little-endian order (shifts
            // 0, 8).
            bytes += static_cast<char>(bits >> Shift(i, size));
        }
    }

    std::uint64_t Extract(std::string_view bytes) const {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Goes through `unsigned char` so that a byte from 0x80 up is not sign-extended, and
            // widens before the shift, which reaches 56.
            bits |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << Shift(i, bytes.size());
        }
        return bits;
    }

private:
    std::size_t Shift(std::size_t position, std::size_t size) const {
        return ByteBits * (m_bigEndian ? size - 1 - position : position);
    }

    std::size_t Count(std::size_t fallback, std::size_t least, std::size_t most) {
        std::optional<std::size_t> count;
        for (; !m_rest.empty() && IsAsciiDigit(m_rest.front()); m_rest.remove_prefix(1)) {
            // Capped at one above `most`, so that a long run of digits cannot overflow and still
            // fails the check below. No digits at all leave the count empty, which is not the same
            // as a written 0.
            count = std::min(count.value_or(0) * 10 + static_cast<std::size_t>(m_rest.front() - '0'), most + 1);
        }
        if (count && (*count < least || *count > most)) {
            throw std::invalid_argument(Format("a size in the format is not from {0} to {1}", least, most));
        }
        return count.value_or(fallback);
    }

    Item ItemOf(char option) {
        // Capitals come before small letters in ASCII, so a small letter means signed. Only the
        // integer options use this.
        const Form integer = option >= 'a' ? Form::Signed : Form::Unsigned;
        switch (option) {
        case 'b':
        case 'B':
            return {integer, sizeof(std::int8_t)};
        case 'h':
        case 'H':
            return {integer, sizeof(std::int16_t)};
        case 'i':
        case 'I':
            return {integer, Count(sizeof(std::int32_t), 1, MaxIntegerSize)};
        case 'l':
        case 'L':
        case 'T':
            return {integer, sizeof(std::int64_t)};
        case 'f':
            return {Form::Real, sizeof(float)};
        case 'd':
            return {Form::Real, sizeof(double)};
        case 'x':
            return {Form::Padding, 1};
        case 'c':
            return {Form::Characters, Count(1, 0, MaxCount)};
        case 's':
            return {Form::Terminated, 0};
        default:
            throw std::invalid_argument(Format("invalid format option '{0}'", option));
        }
    }

    std::string_view m_rest;
    bool m_bigEndian = std::endian::native == std::endian::big;
    std::size_t m_alignment = 1;
};

/// An integer may be given in its signed or its unsigned reading.
std::uint64_t BitsOf(State state, int index, const Item& item) {
    if (item.form == Form::Real) {
        const double number = lua_isnumber(state, index) ? lua_tonumber(state, index) : Read<double>(state, index);
        return item.size == sizeof(float) ? std::bit_cast<std::uint32_t>(static_cast<float>(number))
                                          : std::bit_cast<std::uint64_t>(number);
    }
    // The largest unsigned value of the size: for one byte, all ones shifted right by 56 leave
    // 255. The accepted range is then -128 to 255.
    const std::uint64_t most = ~std::uint64_t{0} >> (ByteBits * (MaxIntegerSize - item.size));
    // The upper bound of 0 lets in a fraction such as -0.5, which is cut to 0. Text that is no
    // number converts to 0 here and is left for `ReadUnsigned` to refuse.
    if (lua_tonumber(state, index) < 0) {
        return static_cast<std::uint64_t>(ReadSigned(state, index, -static_cast<std::int64_t>(most / 2) - 1, 0));
    }
    return ReadUnsigned(state, index, most);
}

void PackText(std::string& bytes, std::string_view text, const Item& item) {
    if (text.size() < item.size) {
        throw std::invalid_argument("string too short");
    }
    // `Unpack` ends such a string at its first zero byte, so the rest would be taken for the next
    // items.
    if (item.form == Form::Terminated && text.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("string holds a zero byte");
    }
    // "c4" keeps the first four bytes of a longer text; "s" and "c0" have size 0 and take all of
    // it.
    bytes += item.size == 0 ? text : text.substr(0, item.size);
    bytes.append(item.form == Form::Terminated ? 1 : 0, '\0');
}

int Pack(State state) {
    Layout layout(ReadText(state, 1));
    std::string bytes;
    // The format is argument 1, so the index is raised before each read. Padding takes no
    // argument.
    int index = 1;
    while (const std::optional<Item> item = layout.Next()) {
        bytes.append(layout.Gap(*item, bytes.size()), '\0');
        // Adds the argument's number to the message. Errors in the format itself arise in `Next`,
        // outside this block, and pass as they are.
        try {
            if (item->form == Form::Padding) {
                bytes += '\0';
            } else if (item->form <= Form::Real) {
                layout.Append(bytes, BitsOf(state, ++index, *item), item->size);
            } else {
                PackText(bytes, ReadText(state, ++index), *item);
            }
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(Format("bad argument #{0} to 'struct.pack' ({1})", index, error.what()));
        }
    }
    PushText(state, bytes);
    return 1;
}

void PushNumberOf(State state, std::uint64_t bits, const Item& item) {
    if (item.form == Form::Unsigned) {
        PushUnsigned(state, bits);
    } else if (item.form == Form::Signed) {
        // Moves the sign bit to the top and back to extend it: for one byte 0xFF, a shift of 56
        // each way gives -1.
        const std::size_t unused = ByteBits * (MaxIntegerSize - item.size);
        PushSigned(state, static_cast<std::int64_t>(bits << unused) >> unused);
    } else if (item.size == sizeof(float)) {
        PushNumber(state, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    } else {
        PushNumber(state, std::bit_cast<double>(bits));
    }
}

int Unpack(State state) {
    constexpr int Arguments = 3;
    // Fills missing arguments with nil and drops surplus ones, so everything above index 3 is a
    // result.
    lua_settop(state, Arguments);
    Layout layout(ReadText(state, 1));
    const std::string_view bytes = ReadText(state, 2);
    const auto end = static_cast<std::int64_t>(bytes.size()) + 1;
    // Scripts count from 1, the offset from 0. A start just past the last byte is allowed.
    // Alignment is still measured from the beginning of the data, not from this start.
    auto offset = static_cast<std::size_t>(IsNil(state, Arguments) ? 0 : ReadSigned(state, Arguments, 1, end) - 1);
    while (std::optional<Item> item = layout.Next()) {
        Reserve(state, 2);
        offset += layout.Gap(*item, offset);
        if (item->form == Form::Terminated) {
            // Counts the zero byte too. Where none is found, the size comes to one more than what
            // remains, so the check below throws.
            item->size = std::min(bytes.find('\0', offset), bytes.size()) - offset + 1;
        } else if (item->form == Form::Characters && item->size == 0) {
            // The size is the result just before, which is taken back off the stack: "Bc0" on the
            // bytes 3, 'a', 'b', 'c', 'd' gives "abc" and the position 5. Comparing the top first
            // keeps the third argument from being used as a size.
            if (Top(state) == Arguments || KindAt(state, Top(state)) != NumberKind) {
                throw std::invalid_argument("format 'c0' needs a size before it");
            }
            item->size = Read<std::uint32_t>(state, Top(state));
            Pop(state);
        }
        // The gap may have carried the offset past the end, so that is tested first; otherwise the
        // unsigned subtraction would wrap.
        if (offset > bytes.size() || item->size > bytes.size() - offset) {
            throw std::invalid_argument("data string too short");
        }
        const std::string_view part = bytes.substr(offset, item->size);
        if (item->form <= Form::Real) {
            PushNumberOf(state, layout.Extract(part), *item);
        } else if (item->form != Form::Padding) {
            PushText(state, part.substr(0, part.size() - (item->form == Form::Terminated ? 1 : 0)));
        }
        offset += item->size;
    }
    // The position after the last item, counted from 1, which a script can pass as the third
    // argument to read on.
    PushUnsigned(state, offset + 1);
    return Top(state) - Arguments;
}

int Size(State state) {
    Layout layout(ReadText(state, 1));
    std::size_t size = 0;
    while (const std::optional<Item> item = layout.Next()) {
        if (item->size == 0) {
            throw std::invalid_argument("the formats 's' and 'c0' have no fixed size");
        }
        // With "!4bi4", 'b' brings the size to 1, and 'i4' adds a gap of 3 and its own 4, which
        // makes 8.
        size += layout.Gap(*item, size) + item->size;
    }
    PushUnsigned(state, size);
    return 1;
}

} // namespace

int OpenStruct(State state) {
    // The empty entry ends the list for `luaL_register`, which leaves the module's table on the
    // stack as the one result.
    const luaL_Reg functions[] = {{"pack", Exposed<Pack>}, {"unpack", Exposed<Unpack>}, {"size", Exposed<Size>}, {}};
    luaL_register(state, "struct", functions);
    return 1;
}

} // namespace Nimbus::Lua
