// The runner's JSON through nlohmann-json: objects keep their keys in the order they are
// set, numbers keep their values (a float shown as the double it is, a non-finite number as
// null), and bytes of a text that are not valid UTF-8 become U+FFFD, so any map name or
// report text still gives valid JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "world/benchmark_map.h"
#include "world/world.h"

namespace wayscout::cli {

using Json = nlohmann::ordered_json;

// {"x": X, "y": Y}
Json cellJson(CellIndex cell);
Json offsetJson(MapOffset offset);

// The World's search settings; withCornerRule adds whether corners may be cut, after the
// directions.
Json searchSettingsJson(const World& world, bool withCornerRule);

// The value on one line, then a line end.
void printJson(std::ostream& out, const Json& value);

} // namespace wayscout::cli
