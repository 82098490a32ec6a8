#include "tools/wayscout-cli/output/output_file.h"

#include <algorithm>
#include <cctype>

#include "platform/safe_file_writer.h"
#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {

void writeOutputFileOrFail(const std::string& path, std::span<const std::uint8_t> bytes) {
    const FileWriteResult written = writeFileSafely(path, bytes);
    if (!written.written) {
        throw UsageError("cannot write '" + path + "': " + written.failure);
    }
}

void writeOutputFileOrFail(const std::string& path, std::string_view text) {
    writeOutputFileOrFail(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool hasExtension(std::string_view fileName, std::string_view extension) {
    return fileName.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), fileName.end() - extension.size(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace wayscout::cli
