// The node-record capacity the record-keeping searches share: 65537 records, of which
// record 0 is never used, so at most 65535 nodes are handed out.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wayscout {

inline constexpr std::size_t kNodeRecordCount = 65537;
inline constexpr std::uint16_t kMaxNodeCount = 65535;

} // namespace wayscout
