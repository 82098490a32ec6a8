// Writing a whole file so that a failed write never costs the file that was there: every
// file the program writes (maps, pictures, exports) goes through here.
//
// The bytes go to a new temporary file beside the target, created exclusively under an
// unpredictable name (so nothing planted in the folder can redirect the write), synced, and
// renamed over the target; on any failure the temporary file is removed and the target is
// untouched. A replaced file keeps its owner and mode; a new one gets read and write
// permission as the umask allows. A symbolic link at the target is followed: the file it
// points to is written and the link stays.
//
// Where the folder takes no new file but the target itself may be written (a writable map in
// a read-only folder), or where the owner of the replaced file could not be kept, the file is
// written in place instead: its old bytes are kept in memory and written back if the write
// fails. Only this path keeps the target's hard links; a rename gives the name a new file.
//
// A target that exists but is no regular file (a named pipe, a device, a folder) is refused
// before it is opened, so the write never blocks on it. Standard output is the caller's to
// handle.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wayscout {

struct FileWriteResult {
    bool written = false;
    // Why the file was not written, one short phrase for a message; empty when written.
    std::string failure;
};

FileWriteResult writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace wayscout
