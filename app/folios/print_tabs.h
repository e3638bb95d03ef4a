#pragma once
// The table folios: one document of a dossier printed as a table of project
// records (supplies, circuits, boards, LV/LV transformers, busbar trunking,
// UPS) whose columns are the document model's fields, over as many pages as
// needed inside the model's folio template. The table printer draws; this
// printer chooses the records that become lines, cuts the lines into pages
// and folios (a new table or page at each board when the model asks), loads
// the records of each page into the data module's datasets and gives each
// cell its text.
#include "folios/fer_printer_out_folio.h"
#include "print/framework/table_printer.h"

#include <QVector>

namespace fer {

struct TIdxLinePrint {
    int32_t noCir = 0;
    int32_t NoPage = 0;
    uint8_t NTable = 0;
};

class TPrintTabs : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintTabs(QObject* owner, const TModeleDoc& model);
    ~TPrintTabs() override;

    TTab2Print* Tab2Print() const { return m_tab; }
    QVector<TIdxLinePrint> IdxLinesPrint;
    bool TablePrete = false;

    // The lines of the document's records (built once).
    virtual void BuildLines();
    // Row pages, folios and column pages of the lines; needs the table's layout.
    void ComputeFolios(int linesPerPage);
    void AffecterIndicesFolios();
    // The first and last line of table n (1-based) of the current page.
    void GetTableLines(int n, int& first, int& last) const;
    // The folio of page `page` (1-based) and its lines and column page.
    int DoGetFirstLast(int page, int& first, int& last, int& colPage) const;
    // The distribution (upstream board) of a line; the supply for supply lines.
    virtual QString LineDistribution(const TIdxLinePrint& line) const;
    // The longest start of a text that fits a width (table font, printer resolution).
    int FitCharCount(const QString& text, int width) const;

    int NbPageX() const { return m_nbPageX; }
    // The column pages and row pages of the last count (set by the count; tests set them).
    void SetPageGrid(int columnPages, int rowPages)
    {
        m_nbPageX = columnPages;
        m_nbPageY = rowPages;
    }
    int NbPageY() const { return m_nbPageY; }

    void DoPrintClient(int page);
    virtual void DoBeforePage(int page);
    virtual void DoAfterPage();
    QString DoGetTabData(int line, const QString& fieldName);
    void DoPrintClientPg(TCanvas& canvas, int page, int y);

    void UpdatePrinterFontDPI() override;
    void GetFolios(QVector<TLFolio>& list, int& index) override;

protected:
    // The lines carry a distribution that separates tables and pages.
    virtual bool linesByDistribution() const { return isCircuitTable(); }
    // The revision index a line gives its folio.
    virtual QString revisionOf(const TIdxLinePrint& line) const;
    // The title of table `first`..`last` on a page of `tables` tables.
    virtual QString tableTitle(const QString& title, int first, int last, int tables) const;
    int currentFolio() const { return m_currentFolio; }
    // The range of distributions of this document (positions in the list to print).
    QStringList distributionsToPrint() const;

private:
    bool isCircuitTable() const { return FModele().ModelType == 4; }

    TTab2Print* m_tab = nullptr;
    int m_nbPageX = 0, m_nbPageY = 0;
    int m_currentFolio = 0;
};

} // namespace fer
