#include "tools/wayscout-cli/runner/run_evaluation.h"

#include "platform/recording_device_context.h"

namespace wayscout::cli {
namespace {

// The statistics block is the one text the view draws right-aligned.
std::string statisticsText(SearchHost& host) {
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    host.paint(&frame, dc);
    for (const auto& entry : dc.texts()) {
        if (entry.align == TextAlign::Right) {
            return entry.text;
        }
    }
    return {};
}

} // namespace

RunResult evaluateRun(Session& session, const SearchOptions& options) {
    SearchHost& host = *session.host;
    requireAlgorithm(host, options.algorithm);
    selectAlgorithm(session, options, options.algorithm);
    RunResult result;
    result.steps = stepSearch(session, options);
    result.state = searchState(host);
    result.ticks = host.selectedTicks();
    result.record = &host.agents()[static_cast<std::size_t>(host.agentIndex())];
    result.statistics = statisticsText(host);
    return result;
}

} // namespace wayscout::cli
