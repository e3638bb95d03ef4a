/*
 * Puts a chart into the free area of a folio page, around the fields its template prints. The
 * constructors hook the printer's page events: before a page the circuit is read and its record
 * appended to a dataset, then the client event draws the chart into the rectangle given by
 * ChartRectOf. Circuit curves draw straight through a TChartTarget, while the supply and
 * Joule-loss charts build a graph first and play it through DrawClippedChart. The page circuit,
 * the "SEL" and "PJ" datasets and the global ModePGOEnCours are the state shared between these
 * steps. No chart is drawn during the psCalcPage pass.
 */
#include "folios/folio_chart_pages.h"

#include "calculation/c_amont.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "curves/chart_target.h"
#include "curves/circuit_curve_charts.h"
#include "curves/graph_ht.h"
#include "curves/hvlv_curves.h"
#include "curves/hvlv_window.h"
#include "curves/joule_loss_records.h"
#include "curves/pertes_joule_widget.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "editing/current_distrib_ops.h"
#include "folios/folio_filters.h"
#include "folios/folio_printer_shared.h"
#include "projectwindow/mdi_child.h"
#include "records/selectivity_row.h"
#include "services/main_window_services.h"

#include "platform/metafile/metafile_player.h"

#include <QPainter>

#include <functional>

namespace fer {

// What a chart drawn on a folio asks of its printer.
class TFolioChartSide : public TChartFolio {
public:
    explicit TFolioChartSide(TFerPrinterOutFolio& printer) : FPrinter(printer) {}
    bool Printing() const override { return FPrinter.State == psPrinting; }
    // The chart's margins and offsets are pixels of a page shown at 96 dots
    // an inch: scaled to the page's own resolution they keep the one layout
    // in the preview at any zoom and on paper (at the PDF's 600 dots an inch
    // the plot would otherwise run into its red message and its axis labels
    // over the folio's frame).
    double RatioX() const override { return PageScale(); }
    double RatioY() const override { return PageScale(); }
    int ComputeSize(int size) const override { return FPrinter.ComputeSize(size); }
    // Read at each call, so the chart follows the global mode in force while it draws.
    bool ModePGO() const override { return ModePGOEnCours; }

private:
    double PageScale() const
    {
        // At 600 dots an inch the factor is 600 / 96 = 6.25, so a margin of 8 pixels becomes 50. A
        // resolution of zero or less leaves sizes unscaled.
        const double dpi = FPrinter.PageDpi();
        return dpi > 0 ? dpi / kReferenceDpi : 1;
    }
    static constexpr double kReferenceDpi = 96;
    // The printer owns this object through FSide, so the reference stays valid as long as the
    // object is used.
    TFerPrinterOutFolio& FPrinter;
};

namespace {

// The first circuit of a folio, or the circuit given to a one-circuit printer.
bool PageCircuit(TPrintEcran& p, int page, TRecCir& rec)
{
    // The page number plays no part here: the record already held is returned for any page.
    if (p.FPrintEcran) {
        rec = p.FRecCirForPrint;
        return true;
    }
    // Pages count from 1 and TabRFolio from 0, so page 1 reads item 0. On a page out of range the
    // function answers false and leaves rec untouched.
    auto* child = qobject_cast<TMDIChild*>(p.DocAff());
    if (!child || page < 1 || page > p.TabRFolio.Count())
        return false;
    const TRFolio f = p.TabRFolio.GetItems(page - 1);
    // Deb is a position in ListeCircuits, not a circuit number; the entry at that position is the
    // number LitCir reads.
    if (f.Deb < 0 || f.Deb >= p.ListeCircuits.size())
        return false;
    return child->LitCir(p.ListeCircuits[f.Deb], rec);
}

// The project's upstream data of a circuit's distribution, computed for it.
void UpstreamOf(TProjectDocument& doc, TRecCir& rec)
{
    // The board is selected before the upstream is computed, and only when its name differs (case
    // ignored) from the current distribution, so consecutive circuits of one board do not select
    // it again. MajAmont gets the record by pointer, which is why callers holding a const record
    // pass a copy.
    const QString board = rec.DataSais.TabAmont.text();
    if (doc.FCurDistrib.FName.compare(board, Qt::CaseInsensitive) != 0)
        SetTabName(doc, board);
    doc.MajAmont(&rec, false);
}

// Sets `ModePGOEnCours` for one drawing.
class TModePGOScope {
public:
    // The former value comes back in the destructor, so it is restored on an early return or an
    // exception too.
    explicit TModePGOScope(bool value) : FOld(ModePGOEnCours) { ModePGOEnCours = value; }
    ~TModePGOScope() { ModePGOEnCours = FOld; }

private:
    bool FOld;
};

// The graph into the page's rectangle: its recorded page when it holds one
// (kept sharp in a PDF), else its picture.
void drawGraph(TCanvas& canvas, const TGraphHT& graph, const TPageRect& rect)
{
    // The recorded page has priority when both exist; a graph with neither draws nothing.
    if (!graph.Page().IsEmpty())
        platform::PlayMetafile(canvas.painter(), graph.Page(), rect.toQRectF());
    else if (!graph.Buffer().isNull())
        canvas.StretchDraw(rect, graph.Buffer());
}

// Draws a graph into the folio's free area while printing: the page clipped to
// it and the folio's PGO mode set; a failing graph leaves the folio's template
// and fields.
void DrawClippedChart(TPrintEcran& printer,
                      const std::function<void(TProjectDocument&, TCanvas&, const TPageRect&)>& draw)
{
    TProjectDocument* doc = printer.DocAff();
    TCanvas* canvas = printer.Canvas();
    if (printer.State == psCalcPage || !doc || !canvas)
        return;
    const TPageRect rect = ChartRectOf(printer);
    // ChartRectOf takes one unit off each side, so a tiny free area can end up empty or inverted.
    // The test also protects callbacks that divide by the height, as the Joule-loss chart does.
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const TModePGOScope pgo(printer.LocParamImp.ModePGO);
    canvas->SaveDC();
    // Declared after the PGO scope and outside the try block: the canvas is restored first, then
    // the mode, and both are restored whether the drawing ends normally or throws.
    struct TRestore {
        TCanvas& c;
        ~TRestore() { c.RestoreDC(); }
    } restore{*canvas};
    TCustomPrinterOut::SetClipRect(*canvas, rect);
    try {
        draw(*doc, *canvas, rect);
    } catch (const std::exception&) {
        // The folio keeps its template and fields.
    }
}

} // namespace

// Every chart here takes its rectangle from this function, so a change of margin moves them all.
TPageRect ChartRectOf(TFerPrinterOutFolio& printer)
{
    TPageRect r = printer.Folio() && printer.FolioExists() ? printer.Folio()->MapRect(printer.Folio()->FreeRect(), false)
                                                           : printer.RectDraw;
    // A free area from 100 to 500 becomes 101 to 499.
    return TPageRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
}

void PrepareSelectivite(TProjectDocument& doc, const TRecCir& recIn, bool withUpstream)
{
    // Opened before the upstream is computed but tested only at the end: without the dataset the
    // document's upstream is still brought up to date and only the row is skipped.
    TJvKprFerDataset* sel = ReopenDataset("SEL");
    // MajAmont may write into the record it is given, so the caller's circuit is copied first. The
    // document's current distribution, on the other hand, can change.
    TRecCir rec = recIn;
    UpstreamOf(doc, rec);
    auto row = std::make_unique<TypTCS>();
    *row = TypTCS{};
    row->Selec = rec.SelecGraf;
    // Without the upstream, DonDivSelec keeps its initial values, its calculation type included.
    if (withUpstream) {
        // Mode 3 asks for the backup upstream but falls back on the normal one when AmontS() is
        // null. Both can be null, and the device fields then stay at their initial values.
        const TCAmont* u = doc.AmontS() && rec.ModeSelI == 3 ? doc.AmontS() : doc.Amont();
        if (u) {
            TDonDivSelec& d = row->DonDivSelec;
            // Texts are cut before they are stored: a mark of 40 characters keeps its first 25.
            d.Repere.setText(u->FData.RepereA.left(25));
            d.Designation.setText(u->FData.DesignA.left(50));
            d.TypeProt = u->FData.ProtA;
            d.ProtCI = u->FData.ProtUCA;
            d.Famille.setText(u->FData.FamCoupA.left(30));
            d.Calibre = u->FData.CalibreA;
            d.Irth_In = float(u->FData.INSurA);
            d.IrMagn = u->FData.INCCA;
            d.Tempo = u->FTempoA;
            d.TempoDiff = u->FData.TpDiffA;
        }
        // Outside the test on the upstream device, so the calculation type is recorded even when
        // there is no device to compare with.
        row->DonDivSelec.TypeCalcSel = rec.CirConformite.TypeCalcSel;
    }
    if (sel)
        sel->SetRec(-1, row.get(), sizeof *row);
}

// ---- one circuit's chart

TPrintCircuitChart::TPrintCircuitChart(QObject* owner, const TModeleDoc& model, bool withUpstream)
    : TPrintEcran(owner, model), FSide(std::make_unique<TFolioChartSide>(*this)), FWithUpstream(withUpstream)
{
    ResizeNecessitePageCount = false;
    // The handlers call DoBeforePage and DoAfterPage themselves, so the common page work still
    // runs around the chart's own.
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { beforePage(page); };
    // The dataset is closed last, so it is still open during DoAfterPage; PrepareSelectivite
    // reopens it for the next page.
    OnAfterPage = [this](TCustomPrinterOut*, int) {
        DoAfterPage();
        CloseDataset("SEL");
    };
    OnPrintClient = [this](TCustomPrinterOut*, int) { printClient(); };
}

// Defined here because FSide's deleter needs the complete TFolioChartSide, which the header only
// declares.
TPrintCircuitChart::~TPrintCircuitChart() = default;

void TPrintCircuitChart::beforePage(int page)
{
    DoBeforePage(page);
    if (State == psCalcPage)
        return;
    TProjectDocument* doc = DocAff();
    auto rec = std::make_unique<TRecCir>();
    if (!doc || !PageCircuit(*this, page, *rec))
        return;
    // Stored as read from the project: PrepareSelectivite works on its own copy, so the upstream
    // computation does not alter the record that drawChart uses later.
    FRecCirForPrint = *rec;
    PrepareSelectivite(*doc, *rec, FWithUpstream);
}

void TPrintCircuitChart::printClient()
{
    TProjectDocument* doc = DocAff();
    if (State == psCalcPage || !doc || !Canvas())
        return;
    const TCourbesChartScope chartScope;
    try {
        // The target only borrows the canvas and FSide for this call. The derived class chooses
        // the curves in drawChart, and a standard exception thrown there ends the chart without
        // stopping the print.
        TChartTarget target;
        target.Canvas = Canvas();
        target.Folio = FSide.get();
        drawChart(*doc, target, ChartRectOf(*this));
    } catch (const std::exception&) {
        // The folio keeps its template and fields.
    }
}

// ---- let-through energy

TPrintI2t::TPrintI2t(QObject* owner, const TModeleDoc& model) : TPrintCircuitChart(owner, model, false)
{
    OnGetPenColor = [](QObject*, const QString& name) { return GetPenColor(name); };
}

// Colours are written blue, green, red from the high byte down: 0x0000FF is red and 0x00C0C0 a
// dark yellow. These two serve when there are no main window services to give the user's colours.
std::uint32_t TPrintI2t::GetPenColor(const QString& name)
{
    const TMainWindowServices* w = MainWindowServices();
    if (name.compare(QLatin1String("@I2tFaib"), Qt::CaseInsensitive) == 0)
        return w ? w->ColorFaibProb() : 0x00C0C0;
    if (name.compare(QLatin1String("@I2tFort"), Qt::CaseInsensitive) == 0)
        return w ? w->ColorFortProb() : 0x0000FF;
    return 0;
}

bool TPrintI2t::IsCircuitPrinted(int n)
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    auto rec = std::make_unique<TRecCir>();
    // A circuit that cannot be read is left out rather than printed with an empty record.
    if (!child || !child->LitCir(n, *rec))
        return false;
    const int state = rec->DataResult.EtatCir;
    return rec->DataSais.TypRecepteur != 10 && rec->DataSais.Longueur > 0 && state != 2 && state != 16;
}

void TPrintI2t::drawChart(TProjectDocument& doc, const TChartTarget& target, const TPageRect& rect)
{
    DrawCourbesI2t(doc, target, rect, false, 0, 0, FRecCirForPrint);
}

// ---- circuit selectivity

TPrintSel::TPrintSel(QObject* owner, const TModeleDoc& model) : TPrintCircuitChart(owner, model, true)
{
    // The base printClient opens no TModePGOScope, so the mode is set here;
    // TFolioChartSide::ModePGO reads it when the chart draws.
    ModePGOEnCours = LocParamImp.ModePGO;
}

bool TPrintSel::IsCircuitPrinted(int n)
{
    // Answered before the circuit is read, so this case costs no upstream computation.
    if (FModele().ImpCourbeVide)
        return true;
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    auto rec = std::make_unique<TRecCir>();
    if (!child || !child->LitCir(n, *rec))
        return false;
    // The upstream must be current on the document before the selectivity text is asked for. This
    // call therefore refills "SEL" and can change the current distribution, even though it only
    // answers a question.
    PrepareSelectivite(*child, *rec, true);
    // The text itself is dropped; only the yes or no result counts.
    QString message;
    return TexteSelectiviteCir(*child, *rec, message);
}

void TPrintSel::drawChart(TProjectDocument& doc, const TChartTarget& target, const TPageRect& rect)
{
    DrawCourbesCir(doc, target, rect, false, false, false, false, 0, 0, 0, true, FRecCirForPrint);
}

// ---- HV/LV selectivity of a supply

TPrintSelHTBT::TPrintSelHTBT(QObject* owner, const TModeleDoc& model) : TPrintEcran(owner, model)
{
    ResizeNecessitePageCount = false;
    OnAfterPage = [this](TCustomPrinterOut*, int) {
        DoAfterPage();
        CloseDataset("SEL");
    };
    OnPrintClient = [this](TCustomPrinterOut*, int) { printClient(); };
    // A first attempt: if the project is not known yet the flag stays false, and IsCircuitPrinted
    // and printClient try again.
    takeSupply();
}

void TPrintSelHTBT::takeSupply()
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (FSupplyTaken || !child)
        return;
    // Set before the supply is looked up, so a project lacking that supply is not searched again
    // and later changes to the public records are not overwritten.
    FSupplyTaken = true;
    const auto take = [&](const TSourceData* s, const QString& board) {
        if (!s)
            return;
        RecSource = s->FData;
        RecSelectiviteHT = s->FRecSelectiviteHT;
        auto rec = std::make_unique<TTRec>();
        // RecTab keeps its default value when the board cannot be read or its record is of type
        // 27.
        if (child->LitTabKan(board, *rec) && rec->recordType() != 27)
            RecTab = rec->Tab;
    };
    // Only the first letter of TypeSource counts, in either case: "n" or "N" takes the normal
    // supply with its board, "s" or "S" the backup one. Any other start leaves the three records
    // at their defaults.
    if (TypeSource.startsWith(QLatin1Char('N'), Qt::CaseInsensitive))
        take(child->SourceNormale(), child->RepereTGBTN());
    if (TypeSource.startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
        take(child->SourceSecours(), child->RepereTGBTS());
}

TPrintSelHTBT::~TPrintSelHTBT() = default;

void TPrintSelHTBT::SetGraphParams(const QByteArray& value)
{
    FGraphParams = value;
    // The flag, not the content, marks the layout as given: an empty array also stops printClient
    // from loading the stored parameters.
    FFromGenForm = true;
}

bool TPrintSelHTBT::IsCircuitPrinted(int)
{
    // The circuit number is unused: the answer concerns the supply and is the same for every
    // number.
    takeSupply();
    return FModele().ImpCourbeVide || (!RecSource.ARecalculer && RecSource.NatSource == 1);
}

void TPrintSelHTBT::printClient()
{
    takeSupply();
    DrawClippedChart(*this, [this](TProjectDocument& doc, TCanvas& canvas, const TPageRect& rect) {
        // The chart receives a pointer to this local copy, so FGraphParams stays as given from one
        // page to the next.
        QByteArray params = FFromGenForm ? FGraphParams : QByteArray();
        if (!FFromGenForm)
            ChargeSelParamHT(doc.DB_CFG, RecSource.TypeGen == 2 ? 2 : 1, &params);
        // The graph on a page of the folio's proportions, played into the free area.
        const QSize size(1414, 1000);
        TInterfaceFerlanBT chart(&doc, RecSource, RecSelectiviteHT, RecTab, size, &params);
        if (TGraphHT* graph = chart.GraphHT()) {
            // Drawn first, because drawGraph only copies the page or picture the graph already
            // holds.
            graph->Draw();
            drawGraph(canvas, *graph, rect);
        }
    });
}

// ---- Joule losses

TPrintPJ::TPrintPJ(QObject* owner, const TModeleDoc& model) : TPrintEcran(owner, model)
{
    OnGetPenColor = [](QObject*, const QString& name) { return GetPenColor(name); };
    ResizeNecessitePageCount = false;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { beforePage(page); };
    OnAfterPage = [this](TCustomPrinterOut*, int) { DoAfterPage(); };
    OnPrintClient = [this](TCustomPrinterOut*, int) { printClient(); };
}

TPrintPJ::~TPrintPJ() = default;

std::uint32_t TPrintPJ::GetPenColor(const QString& name)
{
    return name.compare(QLatin1String("@PJBase"), Qt::CaseInsensitive) == 0 ? 0x0000FF : 0x808000;
}

bool TPrintPJ::IsCircuitPrinted(int n)
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    auto rec = std::make_unique<TRecCir>();
    if (!child || !child->LitCir(n, *rec))
        return false;
    TPertesJoule study{};
    try {
        // A study that cannot be read counts as not enabled, so the circuit is skipped and the
        // print goes on.
        GetPertesJouleRec(*child, rec->CirEx.GUID.text(), rec->DataSais.TypRecepteur, study);
    } catch (const std::exception&) {
        return false;
    }
    // The state in the project's index takes precedence; the one saved in the circuit's record
    // serves only when the index has no entry for its mark.
    const TIdx* idx = child->Circuits().GetIdx(child->Circuits().NoItem(rec->DataSais.RepCir.text()));
    const int state = idx ? idx->Etat : rec->DataResult.EtatCir;
    return state != 2 && state != 16 && study.IsPJActiver;
}

void TPrintPJ::beforePage(int page)
{
    DoBeforePage(page);
    // Cleared first, so a page whose circuit or study cannot be read does not show the study of
    // the page before.
    FRecPertesJoule = TPertesJoule{};
    TProjectDocument* doc = DocAff();
    if (!doc || !PageCircuit(*this, page, FPageCircuit))
        return;
    try {
        GetPertesJouleRec(*doc, FPageCircuit.CirEx.GUID.text(), FPageCircuit.DataSais.TypRecepteur, FRecPertesJoule);
    } catch (const std::exception&) {
        // The read may have filled part of the record before it threw, so it is cleared again.
        FRecPertesJoule = TPertesJoule{};
    }
    // The dataset is not opened here, so it must be active already. After a failed read a row of
    // default values is still appended.
    if (TJvKprFerDataset* pj = GetTableFromSignature(QStringLiteral("PJ")); pj && pj->Active())
        pj->SetRec(-1, &FRecPertesJoule, sizeof FRecPertesJoule);
}

void TPrintPJ::printClient()
{
    DrawClippedChart(*this, [this](TProjectDocument& doc, TCanvas& canvas, const TPageRect& rect) {
        // Computed again for each page from the circuit and study that beforePage loaded.
        const TPertesJouleModel::TResultats r = TPertesJouleModel::Resultats(FPageCircuit, FRecPertesJoule, QString());
        const QString axeX = QStringLiteral("Durée d'exploitation (Années)");
        const QString axeY = QStringLiteral("Coût (%1)").arg(doc.FOptCalc.OptCalc.MonnaieAffaire.text().trimmed());
        QByteArray params;
        // The graph at the free area's proportions (at least a screen's size), played into it.
        const double ratio = double(rect.Width()) / rect.Height();
        // The shorter side is 1000: an area of 600 by 400 has ratio 1.5 and gives 1500 by 1000,
        // one of 400 by 800 gives 1000 by 2000. DrawClippedChart has already ruled out a zero
        // height.
        const QSize size = ratio >= 1 ? QSize(int(1000 * ratio), 1000) : QSize(1000, int(1000 / ratio));
        TSelectiviteHTBTFrm form(nullptr, FRecPertesJoule, &params, r.CodeCable1,
                                 FRecPertesJoule.CodeCableOptimise.text(), axeX, axeY, size);
        if (TGraphHT* graph = form.JouleGraph())
            drawGraph(canvas, *graph, rect);
    });
}

} // namespace fer
