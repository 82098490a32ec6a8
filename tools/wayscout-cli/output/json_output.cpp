#include "tools/wayscout-cli/output/json_output.h"

namespace wayscout::cli {

Json cellJson(CellIndex cell) {
    return {{"x", cellX(cell)}, {"y", cellY(cell)}};
}

Json offsetJson(MapOffset offset) {
    return {{"x", offset.x}, {"y", offset.y}};
}

void printJson(std::ostream& out, const Json& value) {
    out << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace wayscout::cli
