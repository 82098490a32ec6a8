// How the runner writes a file it exports: all of it to a new temporary file beside the
// target (created exclusively, under a name no one can guess), synced, then renamed over the
// target, so a failed write leaves an old file as it was and a half-written file is never
// seen under the target's name. Every export goes through this one function.
#pragma once

#include <string>
#include <string_view>

namespace wayscout::cli {

// Empty when the whole file was written, else why not. A target that exists must be a
// regular file; a symbolic link is followed, so the file it points to is replaced and the
// link stays.
std::string writeOutputFile(const std::string& path, std::string_view contents);

} // namespace wayscout::cli
