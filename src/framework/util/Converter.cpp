/*
 * Cuts text into pieces at commas, blanks and bars, then reads numbers and vectors from those
 * pieces. ConvertStringList does the cutting, and the readers address its pieces by index through
 * ReadNumber, which throws for a missing or unreadable one. ReadList walks the pieces in strides
 * of one element's size. ConvertNumericList catches the exception, logs it and returns an empty
 * list, while the vector functions let it reach the caller.
 */
#include "framework/util/Converter.h"

#include "framework/log/front/LogSystem.h"

namespace Nimbus::Converter {

namespace {

constexpr std::string_view Separators = ", |";

template <class T>
T ReadNumber(const std::vector<std::string>& pieces, std::size_t index) {
    if (index >= pieces.size()) {
        throw std::invalid_argument(Format("{0} numbers are too few", pieces.size()));
    }
    const std::optional<T> number = ParseNumber<T>(pieces[index]);
    if (!number) {
        throw std::invalid_argument(Format("'{0}' is not a number", pieces[index]));
    }
    return *number;
}

template <class Vector>
Vector ReadVector(const std::vector<std::string>& pieces, std::size_t first = 0) {
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // Only as many pieces as the vector has axes are read, so ConvertVector2D on "1|2|3" gives
        // (1, 2) and ignores the 3.
        vector[axis] = ReadNumber<float>(pieces, first + axis);
    }
    return vector;
}

template <class T>
std::vector<T> ReadList(std::string_view text, std::size_t piecesEach,
                        T (*read)(const std::vector<std::string>&, std::size_t)) {
    const std::vector<std::string> pieces = ConvertStringList(text);
    std::vector<T> list;
    // Empty text still yields one empty piece, so the test on the front piece turns it into an
    // empty list instead of an error. A stride that ends early throws: "1,2,3" read as 2D vectors
    // takes 1 and 2, then 3, and fails at index 3.
    for (std::size_t i = 0; i < pieces.size() && !pieces.front().empty(); i += piecesEach) {
        list.push_back(read(pieces, i));
    }
    return list;
}

} // namespace

std::vector<std::string> ConvertStringList(std::string_view vec) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t cut = vec.find_first_of(Separators);
        // With no separator left, `cut` is npos and this takes the whole rest. The result
        // therefore has at least one piece, which ReadList relies on when it calls front().
        pieces.emplace_back(vec.substr(0, cut));
        if (cut == std::string_view::npos) {
            return pieces;
        }
        vec.remove_prefix(cut + 1);
    }
}

template <class T>
std::vector<T> ConvertNumericList(std::string_view vec) {
    try {
        return ReadList(vec, 1, ReadNumber<T>);
    } catch (const std::invalid_argument& error) {
        LogSystem::Error("ConvertNumericList vec:{0} ex:{1} stacktrace:{2}", vec, error.what(), "");
        return {};
    }
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here.
template std::vector<std::int32_t> ConvertNumericList(std::string_view);
template std::vector<std::uint32_t> ConvertNumericList(std::string_view);
template std::vector<std::int64_t> ConvertNumericList(std::string_view);
template std::vector<std::uint64_t> ConvertNumericList(std::string_view);
template std::vector<float> ConvertNumericList(std::string_view);
template std::vector<double> ConvertNumericList(std::string_view);

Vector2 ConvertVector2D(std::string_view vec) {
    return ReadVector<Vector2>(ConvertStringList(vec));
}

Vector3 ConvertVector3D(std::string_view vec) {
    return ReadVector<Vector3>(ConvertStringList(vec));
}

Vector4 ConvertVector4D(std::string_view vec) {
    return ReadVector<Vector4>(ConvertStringList(vec));
}

std::vector<Vector2> ConvertVector2DList(std::string_view vec) {
    return ReadList(vec, Vector2::length(), ReadVector<Vector2>);
}

std::vector<Vector3> ConvertVector3DList(std::string_view vec) {
    return ReadList(vec, Vector3::length(), ReadVector<Vector3>);
}

} // namespace Nimbus::Converter
