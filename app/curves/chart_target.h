#pragma once
// Where a time-current chart draws: a canvas (an image of the screen, or a
// recorded page), and, for a chart on a folio, what the folio printer tells
// the chart (printing or previewing, the zoom of its template, the pen widths
// and font resolution of its page). A chart with no canvas is a build
// without drawing.
#include <QString>

namespace platform {
class TCanvas;
}

namespace fer {

struct TProtGraphData;

// The folio printer a chart draws on, as the chart sees it.
class TChartFolio {
public:
    virtual ~TChartFolio() = default;
    // The page goes to the printer (not counted, previewed or exported).
    virtual bool Printing() const = 0;
    // The zoom of the chart's margins, gaps and offsets (given in pixels of
    // the screen) across and down the page.
    virtual double RatioX() const { return 1; }
    virtual double RatioY() const { return 1; }
    // A pen width of the screen as the page draws it.
    virtual int ComputeSize(int size) const { return size; }
    // A font size of the screen as the page draws it (the page's resolution
    // and the folio's page height over the printed page's).
    virtual double FontScale() const { return 1; }
    // The generic-reference print mode: the captions of the devices are the
    // print module's, not formatted by the chart.
    virtual bool ModePGO() const { return false; }
    virtual void ChangeRefProtPGO(TProtGraphData& device) { (void)device; }
    // The circuit's selective-length caption ("Sélectif à partir de 12 m").
    virtual void SetSelectiveLengthCaption(const QString& caption) { (void)caption; }
};

struct TChartTarget {
    platform::TCanvas* Canvas = nullptr; // none: a build without drawing
    TChartFolio* Folio = nullptr;        // the folio printer, when the chart is on a folio
    bool MetafileCopy = false;           // a copy to the clipboard (fixed scale, transparent)

    bool Draws() const { return Canvas != nullptr; }
};

} // namespace fer
