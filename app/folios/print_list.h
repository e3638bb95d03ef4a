#pragma once
// The list of folios of a dossier: every page of the dossier (folio number,
// title, revision index and its date), laid out in the rows and columns of
// its folio template; in the preview, pointing at a line names its folio and
// a click shows it.
#include "folios/fer_printer_out_folio.h"

class QWidget;

namespace fer {

class TPrintList : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintList(QObject* owner, const TModeleDoc& model);
    ~TPrintList() override;

    int32_t MaxItems = 1;
    QVector<TLFolio> TabLFolio;
    int32_t OldLigne = 0;

    // The pages of a list of `maxItems` lines per page for a dossier whose
    // other documents take `otherPages` pages (single-precision, as counted).
    static int ListPageCount(int otherPages, int maxItems);
    // Number and names of the list's pages, and the dossier's folios collected.
    void ComputeListPages();
    // The list line under a point of the page (0: none).
    int LineAt(int x, int y);

    void DoBeforePage(int page);
    void DoAfterPage();
    void DoPrintClient(int page);
    void DoMouseMove(QWidget* control, int x, int y);
    void DoMouseUp(QWidget* control, int x, int y);
};

} // namespace fer
