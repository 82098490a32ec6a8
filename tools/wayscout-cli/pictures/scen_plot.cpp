#include "tools/wayscout-cli/pictures/scen_plot.h"

#include <QLegend>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace wayscout::cli {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 860;
constexpr double kLargestMarker = 17.0;
constexpr double kSmallestMarker = 5.0;

// The step of 1, 2 or 5 times a power of ten nearest above the rough one.
double roundStep(double rough) {
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * decade >= rough) {
            return factor * decade;
        }
    }
    return 10.0 * decade;
}

// The extremes of the points, which the axes' ranges are set from.
struct PointBounds {
    double longest = 1.0;
    double lowest = 1.0;
    double highest = 1.0;

    void include(double optimal, double ratio) {
        longest = std::max(longest, optimal);
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
    }
};

// One algorithm's rings, each later one smaller so that rings on the same point stay apart.
QScatterSeries* ratioPoints(const RatioSeries& series, std::size_t index, PointBounds& bounds) {
    auto* points = new QScatterSeries;
    points->setName(QStringLiteral("%1: %2 of %3 valid")
                        .arg(QString::fromStdString(series.name))
                        .arg(series.valid)
                        .arg(series.problems));
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(std::max(kSmallestMarker, kLargestMarker - static_cast<double>(index)));
    points->setBrush(Qt::NoBrush);
    QPen pen{QColor(kRatioColours[index % kRatioColours.size()])};
    pen.setWidthF(1.5);
    points->setPen(pen);
    for (const auto& [optimal, r] : series.points) {
        points->append(optimal, r);
        bounds.include(optimal, r);
    }
    return points;
}

// Room around the extremes, so no marker sits on an edge; the ratio's ticks at round steps
// from 1, the optimum.
void fitAxes(QValueAxis& length, QValueAxis& ratio, const PointBounds& bounds) {
    const double span = std::max(bounds.highest - bounds.lowest, 0.05);
    length.setRange(0.0, bounds.longest * 1.04);
    length.applyNiceNumbers();
    ratio.setRange(bounds.lowest - span * 0.05, bounds.highest + span * 0.05);
    ratio.setTickType(QValueAxis::TicksDynamic);
    ratio.setTickAnchor(1.0);
    ratio.setTickInterval(roundStep(span / 6.0));
    ratio.setLabelFormat(QStringLiteral("%.2f"));
}

} // namespace

std::vector<std::uint8_t> plotRatios(const RatioPlot& plot, PlotFormat format) {
    auto* chart = new QChart;
    const QString heading =
        QStringLiteral("Ratio to the optimum: %1 on %2")
            .arg(QString::fromStdString(plot.scenario), QString::fromStdString(plot.map));
    chart->setTitle(plotTitle(heading, QStringLiteral("%1 problems, %2; valid paths only (a path "
                                                      "that cuts a corner is left out)")
                                           .arg(plot.problems)
                                           .arg(QString::fromStdString(plot.setting))));

    auto* length = new QValueAxis;
    length->setTitleText(QStringLiteral("optimal length (the exact reference: 8 directions, "
                                        "diagonals the square root of 2, no corner cutting)"));
    auto* ratio = new QValueAxis;
    ratio->setTitleText(QStringLiteral("path length / optimal length (1 is optimal)"));
    chart->addAxis(length, Qt::AlignBottom);
    chart->addAxis(ratio, Qt::AlignLeft);

    PointBounds bounds;
    for (std::size_t index = 0; index < plot.series.size(); ++index) {
        QScatterSeries* points = ratioPoints(plot.series[index], index, bounds);
        chart->addSeries(points);
        points->attachAxis(length);
        points->attachAxis(ratio);
    }
    fitAxes(*length, *ratio, bounds);
    applyPlotFonts(chart);
    // A column beside the chart has room for every algorithm's whole name and counts.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return exportChart(chart, QSize(kWidth, kHeight), format, heading);
}

} // namespace wayscout::cli
