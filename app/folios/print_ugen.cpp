/*
 * Prints the general single-line diagram over as many pages as its grid needs. The counting pass
 * goes through UGenPrintClient, which has CountPages build the diagram on first need, compute
 * Layout and shrink a template that sizes itself. Later passes come back to UGenPrintClient, which
 * rescales the cells when the drawing area differs from the one last used and hands the page to
 * drawPage. Layout, RectToDraw and SRect carry the result of the count to the drawing, and
 * cellRect relies on the offsets drawPage sets for the current page.
 */
#include "folios/print_ugen.h"
#include "helpers/dxf_export_flag.h"
#include "helpers/folio_text_height.h"

#include "catalogues/print_module.h"
#include "document/project_document.h"
#include "dxfexport/dxf_markers.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_filters.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_drawing.h"
#include "generaldiagram/general_labels.h"
#include "platform/metafile/metafile_canvas.h"
#include "print/folio/folio.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include <QGuiApplication>
#include <cmath>
#include <QtDebug>

namespace fer {

TPrintUGen::TPrintUGen(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    ResizeNecessitePageCount = true;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { DoBeforePage(page); };
    OnPrintClient = [this](TCustomPrinterOut*, int page) { UGenPrintClient(page); };
    // A page saved to a file is told apart from the preview (drawn whole).
    OnSetSavingToFile = [](TCustomPrinterOut*, bool value) { return value; };
}

TPrintUGen::~TPrintUGen() = default;

// The first source that applies wins: the dossier's current distribution, if the model or the run
// prints by board; then the board named in the model; then a main board of the project,
// RepereTGBTS for TypUGen 3 and RepereTGBTN otherwise. Without a document the name is empty.
QString TPrintUGen::BaseDist() const
{
    const TProjectDocument* doc = DocAff();
    if (!doc)
        return {};
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    if (dossier && !dossier->FDistribution.isEmpty() && (FModele().DistParPage || LocParamImp.DossierParTableau))
        return dossier->FDistribution;
    if (!FModele().FirstDistrib.isEmpty())
        return FModele().FirstDistrib;
    return FModele().TypUGen == 3 ? doc->RepereTGBTS() : doc->RepereTGBTN();
}

// The diagram is built once and cached, so BaseDist and the model's options are read at the first
// build and later changes to them do not reach it. Returns null without a document, which the
// callers here check for.
TGeneralDiagram* TPrintUGen::Diagram()
{
    if (m_diagram)
        return m_diagram.get();
    TProjectDocument* doc = DocAff();
    if (!doc)
        return nullptr;
    auto d = std::make_unique<TGeneralDiagram>(*doc);
    d->View = FModele().TypUGen == 3 ? 1 : 0;
    d->Labels = FModele().Etiquettes;
    d->ArboComplete = FModele().ArboComplete && !LocParamImp.DossierParTableau;
    d->CircTerminaux = FModele().CircTerminaux;
    d->BaseSelection = BaseDist();
    d->BatchMode = true;
    if (d->Labels) {
        m_labels = std::make_unique<TGeneralLabels>(*doc);
        const TMainWindowServices* main = MainWindowServices();
        m_labels->ControlLabels = main && main->ControlUGenLabels();
        m_labels->FolioFilter = [doc](TJvKprFerDataset& table, platform::TField& field, TJvKprFerDataset* table2,
                                      QString& value) { return Filtrage(doc, table, &field, table2, value, false); };
        TPrintModule1* pm = PrintModule1();
        m_labels->ComposeChpsEtiq(doc->FOptGen.OptEtiqUnif, pm ? &pm->TranslateDataBase : nullptr);
        d->Etiquettes = m_labels.get();
    }
    d->UpdateUnifGen();
    m_system = std::make_unique<TSystemLibrary>(doc->FWork.bib, Folders().RepCFG() + QStringLiteral("Pravelo.bib"));
    // Stored last: if a step above throws, m_diagram stays null and the next call starts the build
    // again instead of returning a half-built diagram.
    m_diagram = std::move(d);
    return m_diagram.get();
}

// Without a diagram the grid counts as 0 by 0. RectToDraw is recorded along with Layout because
// UGenPrintClient compares it with the area of the page to decide whether Layout still fits.
int TPrintUGen::CountPages(const QRect& area)
{
    RectToDraw = area;
    TGeneralDiagram* d = Diagram();
    const int m = d ? d->GridColumns : 0, n = d ? d->GridRows : 0;
    const bool labels = d && d->Labels;
    const double ratio = labels ? 2.0 : 0; // a label column is two cells wide
    TFolio* folio = Folio() && FolioExists() ? Folio() : nullptr;
    // A template that sizes itself to the diagram prints it at the reference
    // side rather than fitted, and the model keeps that scale.
    const bool sizesItself = folio && (folio->CalcWidth || folio->CalcHeight);
    if (sizesItself && FModele().EchelleImp == 12)
        ModeleOfRun().EchelleImp = 9;
    // FRatioX is read at the time of the call, since the rounds below can change it between calls.
    // The reference side is 60 times that ratio: a ratio of 1.5 gives 90, while a ratio of 0 or a
    // missing template gives 60.
    const auto layout = [&] {
        const double reference = folio && folio->FRatioX != 0 ? 60 * folio->FRatioX : 60;
        Layout = ComputeUGenLayout(m, n, area.width(), area.height(), FModele().EchelleImp, reference, labels, ratio);
    };
    layout();
    if (!sizesItself)
        return Layout.Pages();
    // The template shrinks to the cells of a page; its scale then changes,
    // and with it the cells: again until the template keeps its size (each
    // round only ever shrinks it, a few rounds are enough).
    const platform::TRect mapArea(0, 0, area.x() + area.width(), area.y() + area.height());
    bool shrunk = false;
    for (int round = 0; round < 8; ++round) {
        const TTemplateFit fit = FitTemplateToUGen(Layout, labels, folio->FRatioX, folio->Width(), folio->Height(),
                                                   folio->CalcWidth, folio->CalcHeight);
        if (!fit.Changed || fit.Width <= 0 || fit.Height <= 0)
            break;
        if (fit.Width != folio->Width())
            AjustePageWidth = folio->FFolioWidth = fit.Width;
        if (fit.Height != folio->Height())
            AjustePageHeight = folio->FFolioHeight = fit.Height;
        // The new size must be in place before the mapping, and the mapping before the layout: the
        // template's scale follows from its size and feeds the reference side.
        folio->SetSize(fit.Width, fit.Height);
        folio->SetMapRect(mapArea);
        layout();
        shrunk = true;
    }
    if (shrunk)
        folio->SetMapRect(mapArea);
    return Layout.Pages();
}

void TPrintUGen::DoBeforePage(int page)
{
    if (State != psCalcPage)
        InitCartouche(page);
}

// a and f are the column and row on the page, counted from 1, and e is the height in cells. With
// cells of 40, f = 3 and e = 2 give a top of 80 plus DecalHaut and a height of 80. The left comes
// from ColumnLeft because label columns and circuit columns differ in width.
QRect TPrintUGen::cellRect(int a, int e, int f) const
{
    const bool labels = m_diagram && m_diagram->Labels;
    const int left = ColumnLeft(Layout, a, labels), width = ColumnWidth(Layout, a, labels);
    const int top = (f - 1) * Layout.pCellSize;
    return QRect(left + DecalGauche, top + DecalHaut, width, e * Layout.pCellSize);
}

void TPrintUGen::UGenPrintClient(int page)
{
    QRect area = RectDraw.toQRect();
    if (TFolio* folio = Folio(); folio && FolioExists())
        area = folio->MapRect(folio->FreeRect(), false).toQRect();
    if (State == psCalcPage) {
        Continue = false;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            PageCount = CountPages(area);
            // The reference for later scaling: RectToDraw follows the preview from here on, while
            // SRect keeps the counted area.
            SRect = RectToDraw;
        } catch (const std::exception& e) {
            Layout.NbPagesX = Layout.NbPagesY = 1;
            PageCount = 1;
            Errors << QString::fromLocal8Bit(e.what());
        }
        QGuiApplication::restoreOverrideCursor();
        Documents.clear();
        for (int n = 1; n <= PageCount; ++n)
            Documents << QStringLiteral("%1 (%2)").arg(Title, QStringLiteral("Page %1").arg(n));
        return;
    }
    TCanvas* canvas = Canvas();
    if (!canvas)
        return;
    try {
        if (RectToDraw != area) {
            TGeneralDiagram* d = Diagram();
            if (d && Folio() && FolioExists() && SRect.width() > 0) {
                // A preview draws the template at its own scale: the cells follow it, the pages stay.
                RectToDraw = area;
                // An area counted 1000 wide and shown 500 wide gives 0.5, so a pCellSizeEx of 60
                // becomes a cell of 30. The Ex sizes are left unchanged here, so repeated zooming
                // starts from the counted values and rounding errors do not add up.
                const double scale = double(area.width()) / double(SRect.width());
                Layout.pCellSize = std::max(1, int(std::lround(Layout.pCellSizeEx * scale)));
                Layout.pCellSizeEtiq = d->Labels ? int(std::lround(Layout.pCellSizeEtiqEx * scale)) : 0;
            } else {
                CountPages(area);
            }
        }
        drawPage(*canvas, page);
    } catch (const std::exception& e) {
        Errors << QStringLiteral("Folio %1: %2").arg(page).arg(QString::fromLocal8Bit(e.what()));
        qWarning().noquote() << Errors.last();
    }
}

// FCont is read as bits: 9 covers the upward ones, 36 the downward ones, and 16 on its own stands
// for a line right through. For 38, the masks 9 and 16 give 0 and 36 gives 36, so just the lower
// half is drawn. drawPage calls this in a DXF export, where the horizontal part comes later with
// its run.
void TPrintUGen::drawConnectionStubs(QPainter& p, const TGeneralPainter& painter, const TCirData& c,
                                     const TSymbole& s, const QRect& rect)
{
    // The vertical parts of a connection piece, by its continuity: through,
    // from the middle down, from the top to the middle.
    p.setPen(QPen(painter.EtatCir2PenColor(c), 1));
    const int x = rect.center().x(), ym = rect.center().y();
    const bool up = (s.FCont & 9) != 0, down = (s.FCont & 36) != 0;
    if ((s.FCont & 16) != 0 || (up && down)) {
        p.drawLine(x, rect.top(), x, rect.bottom());
        return;
    }
    if (down)
        p.drawLine(x, ym, x, rect.bottom());
    if (up)
        p.drawLine(x, rect.top(), x, ym);
}

void TPrintUGen::drawPage(TCanvas& canvas, int page)
{
    TGeneralDiagram* d = Diagram();
    if (!d || !m_system)
        return;
    const int m = d->GridColumns, n = d->GridRows;
    const bool labels = d->Labels;
    QRect r = PageCells(Layout, page, m, n, &PageX, &PageY);
    DecalGauche = DecalHaut = 0;
    if (FModele().HrzCenter) {
        // With labels the columns go in pairs of circuit and label, hence the division by two. Ten
        // columns with cells of 60 and labels of 120 make 9 / 2 + 1 = 5 pairs, or 900; in an area
        // 1000 wide the left offset is 50.
        const float w = float((r.right() - r.left()) / (labels ? 2 : 1) + 1) * float(Layout.pCellSize + Layout.pCellSizeEtiq);
        if (w < RectToDraw.width())
            DecalGauche = int((RectToDraw.width() - w) / 2);
    }
    if (FModele().VrtCenter) {
        const int h = (r.bottom() - r.top() + 1) * Layout.pCellSize;
        if (h < RectToDraw.height())
            DecalHaut = (RectToDraw.height() - h) / 2;
    }
    DecalHaut += RectToDraw.top();
    DecalGauche += RectToDraw.left();
    QPainter& p = canvas.painter();
    // Every text of the page is at least the folio's least height.
    const TFolioMinTextHeight least(FolioMinTextHeightOnPage());
    p.save();
    // A label several cells high can reach below the last row of the page; the clip keeps it
    // inside the drawing area.
    p.setClipRect(RectToDraw);
    // The grid.
    if (FModele().Grille) {
        const bool dxf = DxfExportFlag;
        if (dxf)
            platform::GdiComment(p, DXFMarkers()[dxfBeginBlock] + QStringLiteral("GRID 0 0"));
        p.setPen(QPen(Qt::black, 1, dxf ? Qt::SolidLine : Qt::DotLine));
        const int cols = r.width(), rows = r.height();
        int lastX = DecalGauche;
        // One line more than there are columns. The closing line stands at the left of the last
        // column plus its width, as there is no further column to ask for, and its position stays
        // in lastX to bound the horizontal lines.
        for (int i = 1; i <= cols + 1; ++i) {
            const int x = (i <= cols ? ColumnLeft(Layout, i, labels) : ColumnLeft(Layout, cols, labels) +
                                                                            ColumnWidth(Layout, cols, labels)) +
                          DecalGauche;
            p.drawLine(x, DecalHaut, x, rows * Layout.pCellSize + DecalHaut);
            lastX = x;
        }
        for (int j = 0; j <= rows; ++j)
            p.drawLine(DecalGauche, DecalHaut + j * Layout.pCellSize, lastX, DecalHaut + j * Layout.pCellSize);
        if (dxf)
            platform::GdiComment(p, DXFMarkers()[dxfEndBlock] + QStringLiteral("GRID 0 0"));
    }
    // The cells, then the labels over them.
    TGeneralPainter painter(*d, m_system->Library());
    painter.Printing = true;
    painter.FolioTexts = true;
    // A shadow would be drawn as lines of its own in a DXF drawing.
    painter.Shadows = !DxfExportFlag;
    painter.CellSize = Layout.pCellSize;
    painter.LabelWidth = std::max(1, Layout.pCellSizeEtiq);
    // In a preview only the cells that meet its visible area are drawn (a
    // cell partly visible is drawn whole, clipped by the view); a page saved
    // to a file, printed or exported is drawn entirely.
    const QRect visible = State == psPreview && !SavingToFile() && !PreviewRect.IsEmpty() ? PreviewRect.toQRect()
                                                                                           : QRect();
    const auto shown = [&visible](const QRect& rect) { return visible.isNull() || visible.intersects(rect); };
    // In a DXF export the vertical lines and the connection pieces are kept
    // aside and drawn as whole lines once the page's cells are done.
    const bool dxf = DxfExportFlag;
    // The two vectors grow together, one entry each per cell put aside, because the First and Last
    // of a run are used as indexes into connectionCells.
    std::vector<TConnectionCell> connections;
    std::vector<std::pair<const TCirData*, QRect>> connectionCells;
    d->CirData.ForEach([&](const TCirData& c) {
        if (!r.contains(c.X, c.Y))
            return;
        const QRect rect = cellRect(c.X - r.left() + 1, 1, c.Y - r.top() + 1);
        if (!shown(rect))
            return;
        if (dxf) {
            const bool vertical = c.Symbole == d->idcVert;
            const TSymbole& s = c.Symbole >= kSystemSymbol ? m_system->Library().GetSymb(uint8_t(c.Symbole - 254))
                                                           : d->Bib().GetSymb(uint8_t(c.Symbole));
            if (vertical || (s.FsFnc == 3 && s.FCompl == 2)) {
                connections.push_back({c.X, c.Y, vertical});
                connectionCells.emplace_back(&c, rect);
                if (!vertical)
                    drawConnectionStubs(p, painter, c, s, rect);
                // The line itself comes whole with its run; what lies over
                // the cell (the circuit's mark) is drawn here.
                painter.DrawCellMarks(p, rect, c);
                return;
            }
        }
        painter.DrawCell(p, c.X, c.Y, rect);
    });
    for (const TConnectionRun& run : ConnectionRuns(connections)) {
        const auto& [first, from] = connectionCells[run.First];
        const QRect& to = connectionCells[run.Last].second;
        p.setPen(QPen(painter.EtatCir2PenColor(*first), run.Vertical ? 3 : 1));
        if (run.Vertical)
            p.drawLine(from.center().x(), from.top(), from.center().x(), to.bottom());
        else
            p.drawLine(from.left(), from.center().y(), to.right(), from.center().y());
    }
    if (labels) {
        for (const TCirEtiq& t : d->CirEtiq) {
            if (!r.contains(t.X, t.Y))
                continue;
            // Height of the label in cells, from its kind: EKind 2 takes 3 with a CKind of 10 and
            // 5 with another, and kinds not listed stay at 1.
            int e = 1;
            switch (t.EKind) {
            case 2:
            case 8: e = t.CKind == 10 ? 3 : 5; break;
            case 7: e = 3; break;
            case 6:
            case 9: e = 2; break;
            default: break;
            }
            const QRect rect = cellRect(t.X - r.left() + 1, e, t.Y - r.top() + 1);
            if (shown(rect))
                painter.DrawCell(p, t.X, t.Y, rect);
        }
    }
    p.restore();
}

} // namespace fer
