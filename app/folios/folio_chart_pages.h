#pragma once
// The chart folios: screen-page folios whose template's free area holds a
// chart of the page's circuit or supply: the thermal-stress curves of a
// circuit (I2t), the time-current curves of a circuit beside its upstream
// device's (selectivity), the HV/LV selectivity chart of a supply, and the
// Joule-loss cost curves of a circuit. The template's fields print as on the
// other screen pages. A chart that fails leaves the folio with its template
// and fields; printing leaves the project as it was.
#include "folios/folio_screen_pages.h"
#include "records/joule_losses.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"

#include <QByteArray>
#include <memory>

namespace fer {

class TFolioChartSide;
struct TChartTarget;

// The free area of the template on the page, shrunk by one unit on each
// side; the page's drawing rectangle without a template.
TPageRect ChartRectOf(TFerPrinterOutFolio& printer);

// The selectivity record of a circuit for its folio: its selectivity results,
// then the upstream device it is compared with (the backup supply's when the
// circuit is checked on the backup side and the project has one); appended to
// the selectivity dataset, refilled for each page.
void PrepareSelectivite(TProjectDocument& doc, const TRecCir& rec, bool withUpstream);

// A folio of one circuit's time-current chart: the selectivity record of the
// page's circuit loaded before the page, the chart drawn in the free area.
class TPrintCircuitChart : public TPrintEcran {
    Q_OBJECT
public:
    TPrintCircuitChart(QObject* owner, const TModeleDoc& model, bool withUpstream);
    ~TPrintCircuitChart() override;

protected:
    // Draws the chart of FRecCirForPrint on the target.
    virtual void drawChart(TProjectDocument& doc, const TChartTarget& target, const TPageRect& rect) = 0;

private:
    void beforePage(int page);
    void printClient();
    std::unique_ptr<TFolioChartSide> FSide;
    bool FWithUpstream;
};

class TPrintI2t : public TPrintCircuitChart {
    Q_OBJECT
public:
    TPrintI2t(QObject* owner, const TModeleDoc& model);
    // A sub-busbar, a circuit without length, one to calculate again or in
    // error has no curves of its conductors.
    bool IsCircuitPrinted(int n) override;
    // The named pens of the template: the colours of a low and of a high
    // fault-current problem; black for any other name.
    static std::uint32_t GetPenColor(const QString& name);

protected:
    void drawChart(TProjectDocument& doc, const TChartTarget& target, const TPageRect& rect) override;
};

class TPrintSel : public TPrintCircuitChart {
    Q_OBJECT
public:
    TPrintSel(QObject* owner, const TModeleDoc& model);
    // Every circuit when the model prints empty curves; else those whose
    // selectivity the curves can show.
    bool IsCircuitPrinted(int n) override;

protected:
    void drawChart(TProjectDocument& doc, const TChartTarget& target, const TPageRect& rect) override;
};

class TPrintSelHTBT : public TPrintEcran {
    Q_OBJECT
public:
    TPrintSelHTBT(QObject* owner, const TModeleDoc& model);
    ~TPrintSelHTBT() override;
    // The graph's layout handed over by the supply dialog (kept as given).
    void SetGraphParams(const QByteArray& value);
    // A transformer supply needing no new calculation, or any when the model
    // prints empty curves.
    bool IsCircuitPrinted(int n) override;

    TRecSource RecSource{};
    TRecSelectiviteHT RecSelectiviteHT{};
    TRecTab RecTab{};

private:
    // The supply of the template's side, read once the project is known.
    void takeSupply();
    void printClient();
    bool FSupplyTaken = false;
    bool FFromGenForm = false;
    QByteArray FGraphParams;
};

class TPrintPJ : public TPrintEcran {
    Q_OBJECT
public:
    TPrintPJ(QObject* owner, const TModeleDoc& model);
    ~TPrintPJ() override;
    // A calculated circuit whose Joule-loss study is enabled.
    bool IsCircuitPrinted(int n) override;
    // "@PJBase" pens red, every other named pen teal.
    static std::uint32_t GetPenColor(const QString& name);

private:
    void beforePage(int page);
    void printClient();
    TRecCir FPageCircuit{};
    TPertesJoule FRecPertesJoule{};
};

} // namespace fer
