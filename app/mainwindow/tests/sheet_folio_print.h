#pragma once
// A circuit's folio printed from its sheet ("Imprimer la fiche") to the PDF
// file, every print window answered OK and the recorded page kept: the page,
// and the frame of its chart in the PDF's points.
#include "circuitsheet/circuit_sheet_print.h"
#include "folios/folio_chart_pages.h"
#include "print/documents/document_model.h"
#include "print/framework/folio_run.h"
#include "printing_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QString>

namespace fer::test_support {

struct TPrintedSheetFolio {
    platform::TMetafile page; // as recorded for the printer
    double toPoints = 0;      // from the page's units to the PDF's points
    QRectF frame;             // the chart's frame, in the PDF's points
    QString fault;            // why the folio was not printed; empty when it was
};

// Circuit `mark`'s folio of document model `id` printed from its sheet to the
// file `pdf`; the frame is that of the folio printer of class `TChart`.
template <class TChart = TFerPrinterOutFolio>
TPrintedSheetFolio PrintSheetFolio(TMDIChild& child, const QString& pdf, const QString& mark, int id)
{
    TPrintedSheetFolio out;
    TModeleDoc model;
    TRecCir rec{};
    if (!LoadDocModelLang(id, 1036, model)) {
        out.fault = QStringLiteral("no document model %1").arg(id);
        return out;
    }
    if (!child.LitCir(mark, rec)) {
        out.fault = QStringLiteral("no circuit %1").arg(mark);
        return out;
    }
    QFile::remove(pdf);
    platform::ScopedPrintAnswers answers(AcceptEveryPrint, platform::PrintedPages::Kept);
    QRectF frame;
    TCircuitSheetPrintRun run;
    run.interfaceLanguage = 1036;
    run.run = [&frame](TPrinterOut& folio) {
        PreviewOrPrint(folio, false);
        if (auto* chart = dynamic_cast<TChart*>(&folio))
            frame = ChartRectOf(*chart).toQRectF();
    };
    if (!PrintCircuitSheet(child, rec, model, run)) {
        out.fault = QStringLiteral("the sheet of %1 was not printed").arg(mark);
        return out;
    }
    const QList<platform::PrintedPage> recorded = platform::PrintTestHook::printedPages();
    if (recorded.size() != 1)
        out.fault = QStringLiteral("%1 pages recorded, not one").arg(recorded.size());
    else if (!QFileInfo::exists(pdf))
        out.fault = QStringLiteral("no file %1").arg(pdf);
    else if (frame.isEmpty())
        out.fault = QStringLiteral("no chart's frame");
    if (!out.fault.isEmpty())
        return out;
    out.page = recorded.front().page;
    out.toPoints = 72.0 / out.page.DpiX();
    out.frame = QRectF(frame.topLeft() * out.toPoints, frame.bottomRight() * out.toPoints);
    return out;
}

} // namespace fer::test_support
