// The runner's standard output, which is where its results go, so a result that did not get
// there is a failure: every write, the final flush and the close are checked. Subcommands
// write to std::cout as usual; main takes standard output at the start and finishes it at
// the end.
#pragma once

#include <string>

namespace wayscout::cli {

// Run first. A standard stream that was closed when the runner started is held by a
// descriptor that refuses every transfer, as the closed one would, so no file the runner
// opens later takes its number and receives what was meant for the stream. std::cout then
// writes straight to the descriptor through a buffer that checks every write.
void takeStandardOutput();

// After the last write: flushes standard output and closes it. Why what was written did not
// all get there, or empty when it did.
std::string finishStandardOutput();

} // namespace wayscout::cli
