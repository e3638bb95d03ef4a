#pragma once
// A screen-page printer of a shipped one-record sheet (circuit or supply) over
// the calculated sample, and the text it gives a field code of its template.
#include "boarddiagram/tests/calculated_sample.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_screen_pages.h"
#include "print/documents/document_model.h"
#include "services/folders.h"

#include <QFile>
#include <gtest/gtest.h>

namespace fer::test {

class SheetPrinterFixture : public CalculatedSample {
protected:
    // Opens the sample and makes the printer of a model of `kind` on `templateName`.
    void OpenSheet(int kind, const QString& templateName)
    {
        OpenCopy();
        if (HasFatalFailure())
            return;
        run.SetDocAff(doc.get());
        dossier = new TFerCompositePrinterOut(&run);
        dossier->SetDocAff(doc.get());
        model.ModelType = uint8_t(kind);
        model.NomFdFolio = templateName;
        Folders().SetFolder(QStringLiteral("FOLIOS"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
        printer = new TPrintEcran(dossier, model);
        printer->SetDocAff(doc.get());
        printer->SetModele(model);
    }
    // The text the printer gives a code ("@CI 6", "@@CI 6"), blanks trimmed.
    QString text(const QString& code)
    {
        QString value;
        bool handled = false;
        printer->TexteChampUnique(code, handled, nullptr, nullptr, value);
        return value.trimmed();
    }
    // The readable source of a shipped folio background (data/folios).
    static QString shippedFrame(const char* name)
    {
        QFile frame(QStringLiteral(FERLAN_TEST_DATA_DIR "/../../../../data/folios/") + QLatin1String(name));
        EXPECT_TRUE(frame.open(QIODevice::ReadOnly)) << frame.fileName().toStdString();
        return QString::fromUtf8(frame.readAll());
    }
    TFerCompositePrinterOutExt run;
    TFerCompositePrinterOut* dossier = nullptr;
    TPrintEcran* printer = nullptr;
    TModeleDoc model;
};

} // namespace fer::test
