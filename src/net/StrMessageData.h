#pragma once

#include <string>

namespace Nimbus {

/// One statistics message that waits to be sent.
struct StrMessageData {
    /// The head and the body.
    std::string strType;
    std::string strMsg;
    /// The statistics address followed by the head.
    std::string strUrl;
    int tryCount = 0;
};

} // namespace Nimbus
