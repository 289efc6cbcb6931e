#pragma once

#include "base/Delegate.h"

#include <string>

namespace Nimbus {

/// The one unpacking job that reports through four callbacks, set by its user. A new job stops the one before it; the
/// engine's end stops it too. Main thread only.
class Decompression {
public:
    using DecompressionStart = Delegate<void()>;
    /// From 0 to 1.
    using DecompressionProgress = Delegate<void(float)>;
    using DecompressionComplete = Delegate<void()>;
    using DecompressionError = Delegate<void(std::string)>;

    static inline DecompressionStart m_Start;
    static inline DecompressionProgress m_Progress;
    static inline DecompressionComplete m_Complete;
    static inline DecompressionError m_Error;
    static inline bool IsCover = true;

    static void UnpackFiles(std::string file, std::string dir, bool bCover);

    /// The job's state as the reports last saw it; all are cleared when the reports end.
    static bool IsDecompressionStart();
    static bool IsDecompressionIng();
    static bool IsDecompressionComplete();
    static float m_progressValue();
    static std::string decompressionError();
    static std::string m_strdebug();
    static const std::string& m_file();
    static const std::string& m_dir();
};

} // namespace Nimbus
