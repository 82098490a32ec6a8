#include "tools/wayscout-cli/output/json_output.h"

#include "tools/wayscout-cli/runner/search_options.h"

namespace wayscout::cli {

Json cellJson(CellIndex cell) {
    return {{"x", cellX(cell)}, {"y", cellY(cell)}};
}

Json offsetJson(MapOffset offset) {
    return {{"x", offset.x}, {"y", offset.y}};
}

Json searchSettingsJson(const World& world, bool withCornerRule) {
    Json settings{{"directions", static_cast<int>(world.directionCount)}};
    if (withCornerRule) {
        settings["cornerCutting"] = world.cornerCutting;
    }
    settings["distance"] = distanceMethodName(static_cast<std::uint16_t>(world.distanceMethod));
    settings["costByTerrain"] = world.costByTerrain;
    settings["uniformCost"] = static_cast<double>(world.uniformCost);
    settings["medianTerrainCost"] = static_cast<double>(world.medianTerrainCost);
    settings["diagonalCost"] = static_cast<double>(world.diagonalCost);
    settings["presearch"] = world.presearchEnabled;
    settings["budget"] = world.iterationsPerStep;
    return settings;
}

void printJson(std::ostream& out, const Json& value) {
    out << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace wayscout::cli
