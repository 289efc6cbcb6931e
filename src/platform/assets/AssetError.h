#pragma once

#include <stdexcept>
#include <string>

namespace Nimbus {

/// Content that cannot be used. The message runs from the file inwards to the place: "file: asset: object: fault".
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `read`, and passes on any failure as an `AssetError` with the place in front.
template <class Read>
decltype(auto) AtPlace(const std::string& place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw AssetError(place + ": " + error.what());
    }
}

} // namespace Nimbus
