#pragma once

#include "base/Delegate.h"
#include "resources/downloads/TransferResult.h"

#include <atomic>
#include <memory>
#include <string>

namespace Nimbus {

/// Copies a file out of the package on a worker thread, whole or not at all, and reports once on the main thread.
/// Its destruction cancels the copy.
class PackageCopy {
public:
    using Report = Delegate<void(TransferResult result, const std::string& message)>;

    PackageCopy(std::string source, std::string target, Report action);
    ~PackageCopy();
    PackageCopy(const PackageCopy&) = delete;
    PackageCopy& operator=(const PackageCopy&) = delete;

    struct Job;

private:
    std::shared_ptr<Job> m_job;
};

} // namespace Nimbus
