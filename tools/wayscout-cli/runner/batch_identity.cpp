#include "tools/wayscout-cli/runner/batch_identity.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace wayscout::cli {
namespace {

void append(std::string& text, std::string_view field) {
    text += field;
    text += '\n';
}

void appendNumber(std::string& text, std::int64_t number) {
    append(text, std::to_string(number));
}

void appendFloat(std::string& text, float number) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    append(text, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

} // namespace

std::string batchIdentity(std::string_view subcommand, const SearchOptions& options,
                          std::string_view settings) {
    std::string text;
    append(text, subcommand);
    append(text,
           options.generator.empty() ? "map " + options.mapFile : "generate " + options.generator);
    appendNumber(text, options.region.x);
    appendNumber(text, options.region.y);
    appendNumber(text, options.allAlgorithms ? -1 : algorithmNumber(options.algorithm));
    appendNumber(text, options.start);
    appendNumber(text, options.goal);
    appendNumber(text, options.directionCount);
    appendNumber(text, options.distanceMethod);
    appendNumber(text, options.costByTerrain ? 1 : 0);
    appendFloat(text, options.uniformCost);
    appendFloat(text, options.terrainCostAuto ? -1.0f : options.terrainCost);
    appendFloat(text, options.diagonalCost);
    appendNumber(text, options.cornerCutting ? 1 : 0);
    appendNumber(text, options.presearch ? 1 : 0);
    appendNumber(text, options.iterationsPerStep);
    appendNumber(text, options.steps.value_or(-1));
    append(text, options.scenarioFile);
    // Only a subcommand with settings of its own adds them, so game's identities stay.
    if (!settings.empty()) {
        append(text, settings);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(text)));
    return hex;
}

} // namespace wayscout::cli
