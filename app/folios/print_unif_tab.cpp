/*
 * Prints board diagrams as folios, one board after another, together with the folios the user
 * attached to them. GetPageCount builds the diagrams, cuts their columns into Folios, mirrors
 * these in TabRFolio and calls PreparePage, which gives an inserted folio a printer of its own in
 * m_alt. At print time DoBeforePage, UnifTabPrintClient and DoAfterPage take the page either to
 * drawPage or to that other printer. The template object is shared: PreparePage lends it to the
 * inserted folio's printer and restoreOwnFolio takes it back. Diagram also makes its board the
 * project's current one, which other steps rely on.
 */
#include "folios/print_unif_tab.h"
#include "helpers/dxf_export_flag.h"
#include "helpers/folio_text_height.h"

#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_model.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "dxfexport/dxf_markers.h"
#include "editing/diagram_order.h"
#include "editing/project_files.h"
#include "folios/board_folio_list.h"
#include "folios/fer_composite_printer.h"
#include "folios/unif_tab_edges.h"
#include "helpers/fer_exceptions.h"
#include "print/framework/wait_window.h"
#include "platform/metafile/metafile_canvas.h"
#include "print/folio/folio.h"
#include "print/documents/document_model.h"
#include "projectwindow/mdi_child.h"
#include "services/folders.h"
#include "records/tt_rec.h"
#include "symbols/symbols.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QtDebug>
#include <cmath>

namespace fer {

namespace {
// The page of its document an inserted folio prints (the first when none is set).
int InsertedPage(const TUnifTabFolio& f) { return f.FolioData ? std::max(1, int(f.FolioData->NumPage)) : 1; }
} // namespace

TPrintUnifTab::TPrintUnifTab(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    // Folios are cut by circuits, not by page size, so a resize keeps them: UpdatePrinterFontDPI
    // and GetPageCount both return early while the page is being resized.
    ResizeNecessitePageCount = false;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool& skip) { DoBeforePage(page, skip); };
    OnAfterPage = [this](TCustomPrinterOut*, int page) { DoAfterPage(page); };
    OnPrintClient = [this](TCustomPrinterOut*, int page) { UnifTabPrintClient(page); };
}

TPrintUnifTab::~TPrintUnifTab() { clearAltPrinters(); }

void TPrintUnifTab::clearAltPrinters()
{
    // The template lent to an inserted folio's printer comes back first.
    if (TFolio* folio = Folio())
        folio->FPrinterOut = this;
    for (QPointer<TFerPrinterOutFolio>& p : m_alt)
        delete p.data();
    m_alt.clear();
}

// Undoes the template change PreparePage makes for an inserted folio. With no name saved yet there
// is nothing to reload. FPrinterOut is reset even when the names agree, since an inserted folio
// may use the same template file as the boards.
void TPrintUnifTab::restoreOwnFolio()
{
    if (!FSaveFolioName.isEmpty() && FSaveFolioName.compare(FolioName(), Qt::CaseInsensitive) != 0) {
        SetFolioName(FSaveFolioName);
        SetCurrentLanguageIndex(FSaveCurLangueIndex);
    }
    if (TFolio* folio = Folio())
        folio->FPrinterOut = this;
}

// Pages count from 1 and m_alt from 0. Null stands for a page out of range, a folio without a
// printer of its own, or a printer already destroyed, which the QPointer clears.
TFerPrinterOutFolio* TPrintUnifTab::AltPrinterOut(int page) const
{
    return page >= 1 && page <= int(m_alt.size()) ? m_alt[size_t(page - 1)].data() : nullptr;
}

void TPrintUnifTab::UpdatePrinterFontDPI()
{
    // Must come before the name is saved below: after an inserted folio the template in place is
    // that folio's, and it would be saved as this printer's own.
    restoreOwnFolio();
    TFerPrinterOutFolio::UpdatePrinterFontDPI();
    FSaveFolioName = FolioName();
    FSaveCurLangueIndex = CurrentLanguageIndex();
    // The folios of the last count stay until the next count: a job that
    // starts after its pages were counted prints those.
    syncFolioRecords();
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    Layout.SizeSymb = 70;
    Layout.Cell = QSize(200, 70);
    NSymbCol = SymbolRowsOf(Folio() ? Folio()->NbSymbCol() : 0);
}

// Outside a dossier the current board alone is printed. A dossier takes the project's list or, if
// that is empty, the boards followed by the trunkings. With boards A, B and C, an FNumDistribution
// of 1 gives B; a position past the end gives an empty name, which Diagram refuses and
// GetPageCount then passes over.
QStringList TPrintUnifTab::DistributionsToPrint() const
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child)
        return {};
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    if (!dossier)
        return {child->FCurDistrib.FName};
    QStringList all = child->ListDistToPrint;
    if (all.isEmpty()) {
        for (int i = 1; i <= child->Tableaux().Count(); ++i)
            all << child->Tableaux().GetIdx(i)->Repere.text();
        for (int i = 1; i <= child->KanaPrefs().Count(); ++i)
            all << child->KanaPrefs().GetIdx(i)->Repere.text();
    }
    if (dossier->FNumDistribution >= 0)
        return {all.value(dossier->FNumDistribution)};
    return all;
}

// Beyond returning the diagram, this makes the board current in the project, and some callers want
// nothing else from it. The pointer holds until a call for another board, which may delete the
// diagram it points to. Null means no document, an empty name or a board that could not be made
// current.
TBoardDiagram* TPrintUnifTab::Diagram(const QString& distrib)
{
    TProjectDocument* doc = DocAff();
    if (!doc || distrib.isEmpty())
        return nullptr;
    if (doc->FCurDistrib.FName.compare(distrib, Qt::CaseInsensitive) != 0 && !SetCurrentDistribution(*doc, distrib))
        return nullptr;
    // The diagrams the count built are the ones the pages draw, the record
    // datasets of their texts handed from the board left to the next. The
    // pages draw the boards in turn: a board left is not drawn again in
    // order and its diagram goes (it is built again if a page asks for it).
    TDiagramDatasets datasets;
    if (!m_diagramBoard.isEmpty() && m_diagramBoard.compare(distrib, Qt::CaseInsensitive) != 0) {
        const auto left = m_diagrams.find(m_diagramBoard.toUpper());
        if (left != m_diagrams.end()) {
            datasets = left->second->TakeDatasets();
            // Not done while counting, so the diagrams built then remain for the pages. After A, B
            // and C are counted, asking for A to draw it leaves C in place, because C was not
            // drawn yet; moving on to B deletes A.
            if (State != psCalcPage && m_diagramDrawn)
                m_diagrams.erase(left);
        }
    }
    m_diagramBoard = distrib;
    m_diagramDrawn = State != psCalcPage;
    std::unique_ptr<TBoardDiagram>& diagram = m_diagrams[distrib.toUpper()];
    if (!diagram) {
        diagram = std::make_unique<TBoardDiagram>(*doc, std::move(datasets));
        diagram->ShownView = false;
        diagram->LeavesProject = true;
        // The order of the circuits follows from the diagrams alone: the first
        // board of the run sorts the project, the others find it sorted.
        diagram->SortProjectCircuits = !m_circuitsSorted;
        diagram->BuildDonDist(true);
        // Set after the build, so that a board whose build throws leaves the sorting to the next
        // one.
        m_circuitsSorted = true;
    } else if (!diagram->HasDatasets()) {
        diagram->GiveDatasets(std::move(datasets));
    }
    return diagram.get();
}

void TPrintUnifTab::GetPageCount()
{
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    TCustomPrinterOut::GetPageCount();
    clearAltPrinters();
    m_circuitsSorted = false;
    m_diagrams.clear();
    m_diagramBoard.clear();
    m_diagramDrawn = false;
    const TPrintState remembered = State;
    State = psCalcPage;
    Documents.clear();
    Continue = true;
    NbIdxArr = 0;
    TabRFolio.Clear();
    Folios.clear();
    int blankTotal = 0, records = 0;
    TProjectDocument* doc = DocAff();
    const QStringList boards = DistributionsToPrint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Many boards show the wait window's progress (its visibility put back at the end).
    const int maxDist = int(boards.size()) - 1;
    // maxDist is the number of boards less one, so the progress shows from 12 boards up.
    const bool progressShown = maxDist > 10 ? AttenteAfficheProgression(true) : false;
    // Whatever happens the count ends thus.
    const auto finish = [&] {
        if (maxDist > 10)
            AttenteAfficheProgression(progressShown);
        QGuiApplication::restoreOverrideCursor();
        // PreparePage copies from TabRFolio, so the records are rebuilt before the pages are
        // prepared at the end.
        syncFolioRecords();
        FFoliosPuissanceCount = int(Folios.size()) - blankTotal;
        PageCount = int(Folios.size());
        State = remembered;
        ComputePageRange();
        // Each page prepared: the inserted folios get their printers.
        m_alt.resize(Folios.size());
        for (int page = 1; page <= int(Folios.size()); ++page) {
            try {
                PreparePage(page);
            } catch (const std::exception& e) {
                logError(page, Folios[size_t(page - 1)].Distrib, QString::fromLocal8Bit(e.what()));
            }
        }
    };
    try {
        for (int i = 0; i <= maxDist; ++i) {
            const QString& board = boards.at(i);
            // The exception goes to the handler below, which finishes the count with the folios
            // found so far and then passes it on to the caller.
            if (AttenteAnnulee()) {
                FinAttente(true);
                throw EFerAbortPreview(QStringLiteral("Opération annulée"));
            }
            if (!LocParamImp.DossierParTableau && maxDist > 0)
                ProgressionHorsEtat(QString(), int(std::lround(100.0 * i / maxDist)));
            TBoardDiagram* model = Diagram(board);
            if (!model || !doc)
                continue;
            TTRec rec{};
            const bool read = doc->LitTabKan(board, rec);
            const bool hasCircuits = model->FNbIdxArr < model->SymbScr.Count();
            // A board whose record cannot be read, or that has nothing beyond its incoming
            // columns, is passed over unless the model prints empty boards. Its attached folios
            // are then left out as well.
            if (!(FModele().ImpTableauVide || (hasCircuits && read)))
                continue;
            NbIdxArr = model->FNbIdxArr;
            std::vector<TUnifFolioColumn> columns;
            for (int c = 1; c <= model->SymbScr.Count(); ++c) {
                const TUserData& col = model->SymbScr.At(c - 1);
                TUnifFolioColumn fc;
                fc.wNoCir = col.wNoCir;
                // wNoCir tells where WfStPage comes from. An incoming column numbered below 32767
                // has it from the diagram's current circuit; a number above 32766 is an associated
                // circuit, 32770 being number 3 of that list; 1 up to the count is an ordinary
                // circuit. Other columns keep the default value.
                if (c - 1 < model->FNbIdxArr && col.wNoCir < 32767) {
                    TRecCir pseudo{};
                    model->GetCurrentCir(c, pseudo);
                    fc.WfStPage = pseudo.DataUnif.WfStPage;
                    if (fc.wNoCir == 0)
                        fc.wNoCir = -1; // an incoming column without circuit number is printed
                } else if (col.wNoCir > 32766) {
                    if (const TIdx* idx = doc->CircuitsAsso().GetIdx(col.wNoCir - 32767))
                        fc.WfStPage = idx->Cir.WfStPage;
                } else if (col.wNoCir >= 1 && col.wNoCir <= doc->Circuits().Count()) {
                    if (const TIdx* idx = doc->Circuits().GetIdx(col.wNoCir))
                        fc.WfStPage = idx->Cir.WfStPage;
                }
                columns.push_back(fc);
            }
            const size_t before = Folios.size();
            CountBoardFolios(Title, board, columns, FNbCirPerPage, records, Folios, Documents, blankTotal);
            // Each folio carries the revision indexes of the circuits it shows,
            // its incoming columns that of the board's incoming circuit.
            QString incoming;
            if (NbIdxArr > 0) {
                QString circuit;
                if (GetCirAmontRecent(circuit))
                    if (const TIdx* idx = doc->Circuits().GetIdx(doc->Circuits().NoItem(circuit)))
                        incoming = idx->Cir.Indice.text().left(5);
            }
            for (size_t n = before; n < Folios.size(); ++n) {
                TUnifTabFolio& f = Folios[n];
                // Columns are numbered from 1 over the whole board, as in the vector built above,
                // not from the start of the folio. Past the incoming columns, associated circuits
                // and columns without a circuit number add no index.
                for (int c = f.FirstColumn; f.HasColumns() && c <= f.LastColumn; ++c) {
                    const int no = columns[size_t(c - 1)].wNoCir;
                    if (c <= NbIdxArr) {
                        if (!incoming.isEmpty())
                            f.Indices << incoming;
                    } else if (no >= 1 && no < 32767) {
                        if (const TIdx* idx = doc->Circuits().GetIdx(no))
                            f.Indices << idx->Cir.Indice.text().left(5);
                    }
                }
            }
            // The folios the user attached to the board.
            if (LocParamImp.ModeFolioActif)
                InsertBoardFolios(LoadBoardFolioList(*doc, board, FModele().IdxModel, LocParamImp.LangueImp),
                                  FModele().TitreDocument, board, int(before), records, Folios, Documents);
        }
    } catch (const EFerAbortPreview&) {
        // The user's stop ends the preview.
        finish();
        throw;
    } catch (const std::exception& e) {
        logError(0, m_diagramBoard, QString::fromLocal8Bit(e.what()));
    }
    finish();
}

// Folios is the master and TabRFolio a copy rebuilt from it, one record per folio in the same
// order. PreparePage relies on that order when it takes record page - 1.
void TPrintUnifTab::syncFolioRecords()
{
    TabRFolio.Clear();
    for (const TUnifTabFolio& f : Folios) {
        TRFolio& r = TabRFolio.Add();
        r.Title = f.Title;
        r.Distrib = f.Distrib;
        r.Deb = f.Deb;
        r.Fin = f.Fin;
        r.FirstChp = f.FirstColumn;
        r.LastChp = f.LastColumn;
        r.PremierePage = f.PremierePage;
        r.AltModelId = f.AltModelId;
        r.FolioRecIndex = f.FolioRecIndex;
        if (f.FolioData) {
            r.RepereFolio = f.FolioData->RepereFolio.text();
            // The length is given because the record is raw bytes and may contain zeros, at which
            // a copy made as text would stop. QByteArray copies the bytes, so the record does not
            // depend on the folio staying alive.
            r.FolioData.LogFont = QByteArray(reinterpret_cast<const char*>(f.FolioData->LogFont),
                                             sizeof f.FolioData->LogFont);
            r.FolioData.FontColor = f.FolioData->FontColor;
            r.FolioData.Scale = int16_t(f.FolioData->Scale);
            r.FolioData.wfFlags = int16_t(f.FolioData->wfFlags);
        }
        for (const QString& indice : f.Indices)
            AffecterIndice(r, indice);
    }
}

// Runs for each page of columns drawn, since the free area and the ratios follow the template and
// page rectangle of the moment. Without a template it uses RectDraw, ratios of 1 and columns of
// 200.
void TPrintUnifTab::ComputeLayout()
{
    QRect r;
    double rx = 1, ry = 1;
    int largCol = 200;
    if (TFolio* folio = Folio(); folio && FolioExists()) {
        const TPageRect free = folio->MapRect(folio->FreeRect(), false);
        r = free.toQRect();
        rx = folio->FRatioX;
        ry = folio->FRatioY;
        largCol = folio->LargCols();
    } else {
        r = RectDraw.toQRect();
    }
    m_drawingArea = r;
    Layout = ComputeUnifLayout(r, largCol, rx, ry, NSymbCol);
}

void TPrintUnifTab::logError(int page, const QString& board, const QString& what)
{
    // Board and message go in through one arg call, which fills both places at once; a %3 inside a
    // board name is then not taken for a place to fill.
    const QString line = QStringLiteral("Folio %1 (%2): %3").arg(page).arg(board, what);
    Errors << line;
    qWarning().noquote() << line;
    if (TProjectDocument* doc = DocAff())
        doc->LogLine(board, line, mtError);
}

void TPrintUnifTab::UpdateCirFolioGUID()
{
    for (const TUnifTabFolio& f : Folios) {
        if (!f.FolioData || !f.HasColumns())
            continue;
        TBoardDiagram* model = Diagram(f.Distrib);
        if (!model)
            continue;
        const QString guid = f.FolioData->FolioGUID.text().left(40);
        for (int col = f.FirstColumn; col <= f.LastColumn && col <= model->SymbScr.Count(); ++col)
            model->SymbScr.At(col - 1).FolioGUID = guid;
    }
}

// Follows the actual page, set by PreparePage, so an inserted folio can have another orientation
// than the boards around it within one job.
TPrinterOrientation TPrintUnifTab::GetOrientation()
{
    if (TFerPrinterOutFolio* alt = AltPrinterOut(ActualPage()))
        return alt->GetOrientation();
    return TFerPrinterOutFolio::GetOrientation();
}

QPageSize TPrintUnifTab::GetPaperSize()
{
    if (TFerPrinterOutFolio* alt = AltPrinterOut(ActualPage()))
        return alt->GetPaperSize();
    return TFerPrinterOutFolio::GetPaperSize();
}

// Three cases: a folio of columns, or one without model or record, gets this printer's own
// template back; an inserted folio already prepared gets its template loaded again; otherwise its
// printer is created and its pages counted.
void TPrintUnifTab::PreparePage(int page)
{
    SetActualPage(page);
    if (page < 1 || page > int(Folios.size()))
        return;
    const TUnifTabFolio& f = Folios[size_t(page - 1)];
    if (f.HasColumns() || f.AltModelId <= 0 || !f.FolioData) {
        restoreOwnFolio();
        return;
    }
    TProjectDocument* doc = DocAff();
    if (doc && doc->FCurDistrib.FName.compare(f.Distrib, Qt::CaseInsensitive) != 0)
        Diagram(f.Distrib);
    if (m_alt.size() < Folios.size())
        m_alt.resize(Folios.size());
    const QString folder = WithTrailingSeparator(Folders().RepFolios());
    if (TFerPrinterOutFolio* alt = m_alt[size_t(page - 1)]) {
        // The template is loaded into the shared object first and lent afterwards, because another
        // page may have replaced it since this printer was made.
        SetFolioName(folder + alt->FModele().NomFdFolio);
        InitCurrentLanguage(QString());
        alt->SetFolio(Folio());
        return;
    }
    TModeleDoc model;
    if (!LoadDocModelLang(f.AltModelId, LocParamImp.LangueImp, model))
        return;
    TFerPrinterOutFolio* alt = CreateInsertedFolioPrinter(this, model, *f.FolioData, f.Title);
    if (!alt)
        return;
    m_alt[size_t(page - 1)] = alt;
    alt->SetDocAff(doc);
    alt->SetRectPage(RectPage());
    SetFolioName(folder + model.NomFdFolio);
    InitCurrentLanguage(QString());
    alt->LocParamImp = LocParamImp;
    alt->SetFolio(Folio());
    alt->GetPageCount();
    // Taken as a copy. The count of the inserted printer may have made records of its own, so its
    // first one is replaced by the record this run holds for the page.
    const TRFolio own = TabRFolio.GetItems(page - 1);
    if (alt->TabRFolio.Count() == 0)
        alt->TabRFolio.Add() = own;
    else
        alt->TabRFolio[0] = own;
}

void TPrintUnifTab::DoBeforePage(int page, bool& skip)
{
    if (TProjectDocument* doc = DocAff())
        doc->CellToDraw = 0;
    if (page < 1 || page > int(Folios.size()))
        return;
    const TUnifTabFolio& f = Folios[size_t(page - 1)];
    if (!f.HasColumns()) {
        // An inserted folio is its printer's page; any other folio without columns stays blank.
        TFerPrinterOutFolio* alt = f.AltModelId > 0 ? AltPrinterOut(page) : nullptr;
        if (!alt) {
            skip = true;
            return;
        }
        // The other printer has its own State, so it is given this one's before its handlers run,
        // here and in the two methods below; otherwise it could take a printed page for a counting
        // pass.
        alt->State = State;
        if (alt->OnBeforePage)
            alt->OnBeforePage(alt, InsertedPage(f), skip);
        return;
    }
    try {
        InitCartouche(page);
        Diagram(f.Distrib);
    } catch (const std::exception& e) {
        logError(page, f.Distrib, QString::fromLocal8Bit(e.what()));
    }
}

void TPrintUnifTab::DoAfterPage(int page)
{
    if (page < 1 || page > int(Folios.size()))
        return;
    const TUnifTabFolio& f = Folios[size_t(page - 1)];
    TFerPrinterOutFolio* alt = f.HasColumns() ? nullptr : AltPrinterOut(page);
    if (!alt)
        return;
    alt->State = State;
    if (alt->OnAfterPage)
        alt->OnAfterPage(alt, InsertedPage(f));
    // The next page may be a folio of columns, which needs this printer's own template.
    restoreOwnFolio();
}

void TPrintUnifTab::UnifTabPrintClient(int page)
{
    if (State == psCalcPage || page < 1 || page > int(Folios.size()))
        return;
    const TUnifTabFolio& f = Folios[size_t(page - 1)];
    TCanvas* canvas = Canvas();
    if (!canvas)
        return;
    if (!f.HasColumns()) {
        // An inserted folio: its printer draws its page on this one.
        TFerPrinterOutFolio* alt = AltPrinterOut(page);
        if (!alt || !alt->OnPrintClient)
            return;
        alt->State = State;
        alt->RectDraw = RectDraw;
        alt->SetRectPage(RectPage());
        alt->SetZoom(Zoom());
        alt->DrawOnCanvasOf(canvas);
        // Returns the canvas on each way out of the block, a throw included. The printer lives on
        // in m_alt after the page and would otherwise keep a pointer to a canvas that may be gone.
        struct TGiveBack {
            TFerPrinterOutFolio* p;
            ~TGiveBack() { p->DrawOnCanvasOf(nullptr); }
        } giveBack{alt};
        try {
            alt->OnPrintClient(alt, InsertedPage(f));
        } catch (const std::exception& e) {
            logError(page, f.Distrib, QString::fromLocal8Bit(e.what()));
        }
        return;
    }
    try {
        ComputeLayout();
        drawPage(*canvas, page);
    } catch (const std::exception& e) {
        // The page keeps what was drawn.
        logError(page, f.Distrib, QString::fromLocal8Bit(e.what()));
    }
}

void TPrintUnifTab::drawPage(TCanvas& canvas, int page)
{
    const TUnifTabFolio& f = Folios[size_t(page - 1)];
    TBoardDiagram* model = Diagram(f.Distrib);
    if (!model || !Layout.bToDrawCol)
        return;
    QPainter& p = canvas.painter();
    // Every text of the page is at least the folio's least height, and its
    // field codes are resolved as printed.
    const TFolioMinTextHeight least(FolioMinTextHeightOnPage());
    const QScopedValueRollback printing(model->Doc.FPrinting, true);
    const int s = Layout.SizeSymb;
    TBoardGeometry g;
    g.cellHeight = s;
    g.displayImg = true;
    g.row11Height = 3 * s;
    TBoardPainter painter(*model, g);
    painter.FolioPage = page;
    // Only what the folio shows: no marks of the view, nothing past its drawing area.
    painter.PageMarks = false;
    painter.LeftLimit = m_drawingArea.left();
    painter.RightLimit = m_drawingArea.right();
    const int first = f.FirstColumn, last = std::min(f.LastColumn, model->SymbScr.Count());
    // Each column's cells are three symbols wide around the symbol square
    // centred in the folio's column: the outer thirds carry the connections.
    const auto cell = [&](int col, int row) {
        const int pos = col - first + 1;
        // With symbols of 70, a column 200 wide starting at 100 has its centre at 200; the cell
        // starts at 95 and is 210 wide, and the symbol square in its middle third starts at 165.
        // Row 11 is three symbols high, here 210.
        const int centre = Layout.ColumnX(pos) + Layout.Cell.width() / 2;
        const int height = row == 11 ? g.row11Height : s;
        return QRect(centre - s - s / 2, Layout.RowY(std::min(row, 11)), 3 * s, height);
    };
    const bool comments = DxfExportFlag;
    const QString prefix = Folio() ? Folio()->FPrefixExportDXF : QString();
    const QStringList& k = DXFMarkers();
    const uint8_t vertical = model->Bib().Idc_Vrt();
    for (int col = first; col <= last; ++col) {
        const TUserData& column = model->SymbScr.At(col - 1);
        if (col > model->FNbIdxArr || column.wNoCir == 0 || column.IsAssociated())
            model->LoadCir(col);
        // In a DXF export a run of vertical-line symbols is one line, from the
        // run's top down to the next symbol (or the last row's bottom).
        int runTop = -1;
        const auto endRun = [&](int bottom) {
            if (runTop < 0)
                return;
            const int x = cell(col, 1).center().x();
            p.save();
            p.setPen(QPen(painter.SymbolColour(model->SymbScr.At(col - 1), model->Bib().GetSymb(vertical)), 1));
            p.drawLine(QPoint(x, runTop), QPoint(x, bottom));
            p.restore();
            runTop = -1;
        };
        for (int row = 1; row <= NSymbCol; ++row) {
            const QRect r = cell(col, row);
            QString at;
            uint8_t id = 0;
            if (comments) {
                id = painter.Displayed(row, model->SymbScr.At(col - 1).ColLine[row]);
                if (vertical != 0 && id == vertical) {
                    // The first row of a run sets its top and later rows leave it as it is.
                    // DrawCell is skipped for them, which is why the row is flagged in
                    // RedrawColLine, whose rows count from 0 where those of ColLine count from 1.
                    if (runTop < 0)
                        runTop = r.top();
                    // The row's text is written all the same.
                    model->SymbScr.At(col - 1).RedrawColLine[row - 1] = 1;
                    continue;
                }
                // Done before the block opens, or the line would end up inside the block of the
                // next symbol.
                endRun(r.top());
                const QRect sq(r.left() + s, r.top(), s, s);
                // The block is placed at the lower left of the symbol square, not of the whole
                // cell: a cell at 95, 300 with symbols of 70 gives 165 and 369, as QRect's bottom
                // is the last row inside.
                at = QStringLiteral(" %1 %2").arg(sq.left()).arg(sq.bottom());
                platform::GdiComment(p, k[dxfBeginBlock] + prefix + QString::number(id) + at + QStringLiteral(" 1"));
            }
            painter.DrawCell(p, col, row, r.adjusted(0, 0, 1, 1));
            if (comments)
                platform::GdiComment(p, k[dxfEndBlock] + prefix + QString::number(id) + at);
        }
        endRun(Layout.RowY(NSymbCol) + s);
        if (NSymbCol >= 10)
            painter.DrawCell(p, col, 11, cell(col, 11));
    }
    DrawBoardOverlay(p, painter, first, last, 1, std::min(NSymbCol, 10), cell);
    drawEdges(p, painter, page, first, last);
}

void TPrintUnifTab::drawEdges(QPainter& p, const TBoardPainter& painter, int page, int first, int last)
{
    // Pages count from 1 and Folios from 0: for page 3 the folio is Folios[2], the next one
    // Folios[3] and the one before Folios[1].
    const TUnifTabFolio& f = Folios[size_t(page - 1)];
    TBoardDiagram* model = Diagram(f.Distrib);
    if (!model)
        return;
    // The board goes on to the next folio; the folio before shows the same board.
    const bool continues = page < int(Folios.size()) && Folios[size_t(page)].Distrib == f.Distrib;
    const bool sameBefore =
        page > 1 && Folios[size_t(page - 2)].Distrib.compare(f.Distrib, Qt::CaseInsensitive) == 0;
    const TSymboles& bib = model->Bib();
    const auto symbolOf = [&](int col, int row) -> const TSymbole& {
        return bib.GetSymb(painter.Displayed(row, model->SymbScr.At(col - 1).ColLine[row]));
    };
    const auto busbarLevel = [](const TSymbole& y) { return y.FsFnc == 3 && y.FCompl == 2; };
    const auto busbarOf = [&](int col) {
        TRecCir rec{};
        model->GetCurrentCir(col, rec);
        return rec.DataSais.JdbAmont.text();
    };
    const bool comments = DxfExportFlag;
    const QStringList& k = DXFMarkers();
    p.save();
    QFont font(QStringLiteral("Arial"));
    p.setBackgroundMode(Qt::TransparentMode);
    for (int col = first; col <= last; ++col) {
        const int pos = col - first + 1;
        const bool isLast = col == last;
        // A busbar row is named by the column's own busbar (its lowest one),
        // the others by the nearest column before whose symbol there heads a busbar.
        const auto busbarName = [&](int row, bool lowest) -> std::optional<QString> {
            // No value means the row is no busbar in this column; the empty string returned
            // further down means a busbar whose name was not found.
            if (!busbarLevel(symbolOf(col, row)))
                return std::nullopt;
            if (lowest)
                return busbarOf(col);
            // On a folio of columns 11 to 20, column 11 searches back from 10 and another column
            // from 20, down to column 1 and so past the start of the folio if need be.
            for (int c = pos == 1 ? first - 1 : last; c >= 1; --c) {
                const TSymbole& y = symbolOf(c, row);
                if (busbarLevel(y) && y.FCont == 38)
                    return busbarOf(c);
            }
            return QString();
        };
        const TEdgeMarks marks = EdgeTexts(Layout, FNbCirPerPage, NSymbCol, page, pos, isLast && continues, isLast,
                                           f.Distrib, sameBefore, busbarName);
        font.setPixelSize(int(std::ceil(FolioTextHeight(marks.FontHeight))));
        p.setFont(font);
        p.setPen(Qt::black);
        const QFontMetrics metrics(font);
        for (const TEdgeText& t : marks.Texts) {
            // A right-aligned text ends at its point: at 500 with a width of 80 it starts at 420.
            // The point gives the top of the text, while drawText takes the baseline, hence the
            // ascent added below.
            const int x = t.AlignRight ? t.At.x() - metrics.horizontalAdvance(t.Text) : t.At.x();
            p.drawText(QPoint(x, t.At.y() + metrics.ascent()), t.Text);
        }
        for (const QRect& r : marks.Arrows) {
            // QRect's bottom is one less than top plus height, so 1 is added: top 100 and height
            // 20 give 119, written as 120.
            const QString at = QStringLiteral("ARROW %1 %2 1").arg(r.left()).arg(r.bottom() + 1);
            if (comments)
                platform::GdiComment(p, k[dxfBeginBlock] + at);
            const std::vector<QPoint> arrow = ArrowPoints(r);
            p.drawPolyline(arrow.data(), int(arrow.size()));
            if (comments)
                platform::GdiComment(p, k[dxfEndBlock] + at);
        }
    }
    p.restore();
}

} // namespace fer
