/*
 * Prints the one-page cover: the title block is filled before the page, DrawPage may add a drawing
 * over it, and the title block's dataset is closed afterwards. The count pass also names the page.
 */
#include "folios/print_pdg.h"

#include "catalogues/field_references.h"
#include "controls/record_dataset.h"

namespace fer {

TPrintPdG::TPrintPdG(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    // The count is one page whatever the size, so resizing needs no new count.
    ResizeNecessitePageCount = false;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { DoBeforePage(page); };
    OnAfterPage = [this](TCustomPrinterOut*, int) { DoAfterPage(); };
    OnPrintClient = [this](TCustomPrinterOut*, int page) { DoPrintClient(page); };
}

void TPrintPdG::DoPrintClient(int page)
{
    // Comes before the state test, so the drawing also runs during the count when there is a
    // canvas.
    if (DrawPage)
        if (TCanvas* canvas = Canvas())
            DrawPage(*canvas, RectDraw, PageDpi());
    if (State != psCalcPage)
        return;
    // Always one page.
    Continue = page <= 0;
    Documents.clear();
    Documents << Title + QStringLiteral(" (") + QStringLiteral("Page %1").arg(1) + QLatin1Char(')');
}

void TPrintPdG::DoBeforePage(int page)
{
    if (State != psCalcPage)
        InitCartouche(page);
}

void TPrintPdG::DoAfterPage()
{
    if (TJvKprFerDataset* ca = GetTableFromSignature(QStringLiteral("CA")))
        ca->Close();
}

} // namespace fer
