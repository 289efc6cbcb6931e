#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Nimbus::Bench {

/// Runs `program` with `argument` under callgrind and gives the instructions of the whole run, in all threads.
double CountProgram(const std::string& program, const std::string& argument);

/// Runs `program` again with `argument`, under callgrind with counting off, and gives the instructions of each stretch
/// that it counts with `CountStretch`, in order: a figure of the code that the machine's load does not move.
std::vector<double> CountStretches(const std::string& program, const std::string& argument);

/// Counts the instructions of `work`, in all threads, when this process runs as `CountStretches` runs it.
void CountStretch(const std::function<void()>& work);

} // namespace Nimbus::Bench
