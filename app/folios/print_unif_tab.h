#pragma once
// The single-line diagrams of boards and busbar trunkings printed as folios:
// each board's row of columns (its incoming columns, then its circuits in
// diagram order) cut into folios of the template's number of columns, with
// the page breaks and blank folios the user placed in the diagram; each
// folio draws its columns with the board diagram's own drawing inside the
// free area of the template.
#include "folios/fer_printer_out_folio.h"
#include "folios/unif_tab_layout.h"

#include <QPointer>
#include <QStringList>

class QPainter;
#include <map>
#include <memory>

namespace fer {

class TBoardDiagram;
class TBoardPainter;

class TPrintUnifTab : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintUnifTab(QObject* owner, const TModeleDoc& model);
    ~TPrintUnifTab() override;

    int NbIdxArr = 0;
    int NSymbCol = 10;
    TUnifLayout Layout;
    // The folios of the last count (one per page) and their blank folios.
    std::vector<TUnifTabFolio> Folios;
    int FFoliosPuissanceCount = 0;
    // What went wrong while a page was loaded or drawn (the page and the board).
    QStringList Errors;

    // The printer's own folio template and its language, put back after a
    // page printed with an inserted folio's template.
    QString FSaveFolioName;
    int FSaveCurLangueIndex = 0;

    void UpdatePrinterFontDPI() override;
    void GetPageCount() override;
    // Page `page`'s folio: an inserted folio gets its printer and template.
    void PreparePage(int page) override;
    TPrinterOrientation GetOrientation() override;
    QPageSize GetPaperSize() override;
    // Each diagram folio attached to a folio record gives that record's GUID
    // to the columns it shows.
    void UpdateCirFolioGUID();
    // The printer of an inserted folio of page `page` (1-based); none.
    TFerPrinterOutFolio* AltPrinterOut(int page) const;
    // The grid of the page being drawn, in the template's free area.
    void ComputeLayout();
    void DoBeforePage(int page, bool& skip);
    void DoAfterPage(int page);
    void UnifTabPrintClient(int page);

    // The boards this printer prints: the run's list (one entry when the
    // dossier is per distribution), every board and trunking without one.
    QStringList DistributionsToPrint() const;
    // The board diagram drawn, built for `distrib` when it shows another.
    TBoardDiagram* Diagram(const QString& distrib);

private:
    // The drawing area of the page being drawn (ComputeLayout).
    QRect m_drawingArea;
    void drawPage(TCanvas& canvas, int page);
    // The board's name, the busbar names and the continuation arrows at the
    // edges of page `page`, whose board columns are first..last.
    void drawEdges(QPainter& p, const TBoardPainter& painter, int page, int first, int last);
    // The folio records of the dossier's list, from the folios counted.
    void syncFolioRecords();
    void logError(int page, const QString& board, const QString& what);
    void clearAltPrinters();
    // The folio's template (and language) back to the printer's own.
    void restoreOwnFolio();
    // The printers of the inserted folios, by page.
    std::vector<QPointer<TFerPrinterOutFolio>> m_alt;
    // The diagrams of this count's boards, by board (upper case), the board
    // of the one given last and whether it was given to draw pages.
    std::map<QString, std::unique_ptr<TBoardDiagram>> m_diagrams;
    QString m_diagramBoard;
    bool m_diagramDrawn = false;
    // The project's circuits were put in diagram order by this run's first board.
    bool m_circuitsSorted = false;
};

} // namespace fer
