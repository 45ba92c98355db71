#pragma once

#include <map>
#include <optional>
#include <string>

namespace bench {

/// What a run of this program in one of its child modes reported.
struct ChildRun {
    /// From the start of the process to its line "ready".
    double secondsToReady = 0;
    /// The largest resident set the process had, in MiB.
    double peakMiB = 0;
    /// Its other lines, each "name value".
    std::map<std::string, double> figures;
};

/// Runs this program as `bench --child MODE` and waits for its end. Throws `platform::Error` when it fails.
[[nodiscard]] ChildRun runChild(const std::string& mode);

/// In a child: runs the mode named on the command line, and answers its exit code; none when this is not a child.
[[nodiscard]] std::optional<int> runAsChild(int argc, char** argv);

} // namespace bench
