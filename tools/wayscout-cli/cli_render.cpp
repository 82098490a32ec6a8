// `render`: the frame the workbench window shows for a client area of the given size,
// written as a PNG. The search runs as `run` runs it (or for --steps steps), then one paint
// composes the chosen view exactly as the window's paint does, texts drawn with Qt on the
// frame's memory, and the frame is saved as it is. A build without the Qt layer has no text
// drawing, so there the subcommand only says so.
#if WAYSCOUT_WITH_QT
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli_options.h"
#include "display/frame_composer.h"
#include "gui/paint/qt_device_context.h"
#include "json_writer.h"
#include "option_reader.h"
#include "platform/safe_file_writer.h"
#include "session.h"
#include "standard_output.h"
#include "subcommands.h"

namespace wayscout::cli {
namespace {

constexpr OptionSet kRenderOptions{.steps = true, .allAlgorithms = false};
constexpr int kMaxSide = 8192;

const char* const kRenderHelp =
    "Usage: wayscout-cli render --out FILE.png [options]\n"
    "Runs one search as 'run' does (to its end, or for --steps steps), then writes the\n"
    "frame the workbench window shows for a client area of --size as a PNG: the\n"
    "algorithm's own view, the presearch view or the routing view, optionally with the\n"
    "first panel zoomed x2. A client area under 780 x 528 shows the too-small screen.\n"
    "Picture:\n"
    "  --out FILE           the PNG file to write (required); '-' or /dev/stdout writes\n"
    "                       it to standard output and the report to standard error\n"
    "  --size WxH           client area in pixels, 1..8192 each (default 1000x600)\n"
    "  --view algorithm|presearch|routing\n"
    "                       the view to show (default algorithm)\n"
    "  --zoom               enlarge the first panel x2 (not in the routing view)\n";

enum class RenderView { Algorithm, Presearch, Routing };

struct RenderOptions {
    std::string outFile;
    int width = 1000;
    int height = 600;
    RenderView view = RenderView::Algorithm;
    bool zoom = false;
    std::vector<std::string_view> searchArgs; // everything else, for the shared parser
};

int sideOf(std::string_view text) {
    int side = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || side > kMaxSide) {
            return 0;
        }
        side = side * 10 + (c - '0');
    }
    return text.empty() || side > kMaxSide ? 0 : side;
}

void parseSize(std::string_view text, RenderOptions& options) {
    const std::size_t x = text.find('x');
    const int width = x == std::string_view::npos ? 0 : sideOf(text.substr(0, x));
    const int height = x == std::string_view::npos ? 0 : sideOf(text.substr(x + 1));
    if (width == 0 || height == 0) {
        throw UsageError("--size needs WxH with each side 1..8192, not '" + std::string(text) +
                         "'");
    }
    options.width = width;
    options.height = height;
}

RenderView parseView(std::string_view text) {
    if (text == "algorithm") {
        return RenderView::Algorithm;
    }
    if (text == "presearch") {
        return RenderView::Presearch;
    }
    if (text == "routing") {
        return RenderView::Routing;
    }
    throw UsageError("--view needs algorithm, presearch or routing, not '" + std::string(text) +
                     "'");
}

// Takes out the picture options; the search options are left for the shared parser.
RenderOptions parseRenderOptions(std::span<const std::string_view> args) {
    RenderOptions options;
    OptionReader reader(args);
    while (reader.next()) {
        const std::string_view option = reader.name();
        if (option == "--out") {
            options.outFile = std::string(reader.value());
            if (options.outFile.empty()) {
                throw UsageError("--out needs a file name");
            }
        } else if (option == "--size") {
            parseSize(reader.value(), options);
        } else if (option == "--view") {
            options.view = parseView(reader.value());
        } else if (option == "--zoom") {
            reader.takesNoValue();
            options.zoom = true;
        } else {
            options.searchArgs.push_back(reader.argument());
            // A search option's separate value goes with it, so a value such as a file
            // named "--zoom" is never taken for a picture option.
            if (!reader.hasInlineValue() && option.starts_with("--") && option != "--help" &&
                option != "--json" && reader.hasMore()) {
                options.searchArgs.push_back(reader.value());
            }
        }
    }
    return options;
}

// Text drawing needs a GUI application. It always runs on the offscreen platform, whatever
// the environment names: the runner never needs a display, and a platform that cannot start
// (xcb without a display) would abort the program. It lives for the one paint, so its fonts
// are released before the program exits.
class GuiForText {
public:
    GuiForText() {
        if (QGuiApplication::instance() != nullptr) {
            return;
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt's uncategorised start-up warnings (such as a missing runtime directory) are
        // no concern of the picture; the runner's own messages stay the only ones.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        app_.emplace(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[13] = "wayscout-cli";
    char* argv_[2] = {name_, nullptr};
    std::optional<QGuiApplication> app_;
};

const char* viewName(RenderView view) {
    switch (view) {
    case RenderView::Presearch:
        return "presearch";
    case RenderView::Routing:
        return "routing";
    case RenderView::Algorithm:
        break;
    }
    return "algorithm";
}

// The picture goes to standard output or, through the safe writer, to its file: a failed
// write leaves whatever file was there.
void writePng(Session& session, const RenderOptions& options, bool toStandardOutput,
              std::ostream& out) {
    const GuiForText gui;
    SearchHost& host = *session.host;
    host.setRoutingView(options.view == RenderView::Routing);
    DisplayFlags flags;
    flags.presearchView = options.view == RenderView::Presearch;
    flags.zoomX2 = options.zoom;

    PixelFrame frame(options.width, options.height);
    {
        QtDeviceContext dc(frame);
        composeFrame(frame, dc, session.world, host, flags, DrawModeBrush{});
    }
    const QImage image(reinterpret_cast<const uchar*>(frame.pixels()), frame.width(),
                       frame.height(), static_cast<qsizetype>(frame.width()) * 4,
                       QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        throw UsageError("cannot encode the picture as PNG");
    }
    if (toStandardOutput) {
        // Out before the report, so a picture that did not get there is the one failure told.
        if (!out.write(png.constData(), png.size()).flush()) {
            throw UsageError("cannot write to standard output: " + standardOutputFailure());
        }
        return;
    }
    const FileWriteResult written = writeFileSafely(
        options.outFile, std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                   static_cast<std::size_t>(png.size())));
    if (!written.written) {
        throw UsageError("cannot write '" + options.outFile + "': " + written.failure);
    }
}

} // namespace

int renderCommand(std::span<const std::string_view> args, std::ostream& out) {
    const RenderOptions render = parseRenderOptions(args);
    const SearchOptions options = parseSearchOptions(render.searchArgs, kRenderOptions);
    if (options.help) {
        out << kRenderHelp << sharedOptionsHelp(kRenderOptions);
        return 0;
    }
    if (render.outFile.empty()) {
        throw UsageError("render needs --out FILE.png");
    }
    const auto session = openSession(options);
    requireAlgorithm(*session->host, options.algorithm);
    selectAlgorithm(*session, options, options.algorithm);
    const std::int64_t steps = stepSearch(*session, options);
    // With the picture on standard output, the report goes to the error stream.
    const bool toStandardOutput = namesStandardOutput(render.outFile);
    writePng(*session, render, toStandardOutput, out);

    std::ostream& report = toStandardOutput ? std::cerr : out;
    const char* state = searchState(*session->host);
    if (options.json) {
        JsonWriter json(report);
        json.beginObject();
        json.key("file").value(render.outFile);
        json.key("width").value(render.width).key("height").value(render.height);
        json.key("view").value(viewName(render.view)).key("zoom").value(render.zoom);
        json.key("state").value(state).key("steps").value(steps);
        json.endObject();
        report << '\n';
    } else {
        report << "wrote " << render.outFile << ": " << render.width << " x " << render.height
               << ", " << viewName(render.view) << " view" << (render.zoom ? " zoomed x2" : "")
               << ", search " << state << " after " << steps << " steps\n";
    }
    return 0;
}

} // namespace wayscout::cli

#else // WAYSCOUT_WITH_QT

#include "cli_options.h"
#include "subcommands.h"

namespace wayscout::cli {

int renderCommand(std::span<const std::string_view>, std::ostream&) {
    throw UsageError("render draws with Qt, which this build leaves out");
}

} // namespace wayscout::cli

#endif // WAYSCOUT_WITH_QT
