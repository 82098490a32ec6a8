// The runner's files, written whole through the shared safe writer, so a failed write leaves
// whatever file was there; a failure ends the run with one line that names the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wayscout::cli {

// A UsageError "cannot write 'path': why" when the file was not written.
void writeOutputFileOrFail(const std::string& path, std::span<const std::uint8_t> bytes);
void writeOutputFileOrFail(const std::string& path, std::string_view text);

// Whether the name ends in the extension (".gif"), in any case.
bool hasExtension(std::string_view fileName, std::string_view extension);

} // namespace wayscout::cli
