// The rows of the shipped circuit sheet: every figure the sheet prints for a
// circuit of the calculated sample has its label beside it, the consumption
// and the cable (whose texts the field filters write) as the circuits table
// heads them.
#include "boarddiagram/tests/calculated_sample.h"
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_screen_pages.h"
#include "print/documents/document_model.h"
#include "projectwindow/tests/shipped_data_module.h"
#include "services/folders.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class CircuitSheetRows : public test::CalculatedSample {
protected:
    void SetUp() override
    {
        OpenCopy();
        if (HasFatalFailure())
            return;
        run.SetDocAff(doc.get());
        dossier = new TFerCompositePrinterOut(&run);
        dossier->SetDocAff(doc.get());
        model.ModelType = 8;
        model.NomFdFolio = QStringLiteral("A4_FicheCircuit.inf");
        model.TitreDocument = QStringLiteral("Fiches circuits");
        Folders().SetFolder(QStringLiteral("FOLIOS"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
        printer = new TPrintEcran(dossier, model);
        printer->SetDocAff(doc.get());
        printer->SetModele(model);
        cirs = GetTableFromSignature(QStringLiteral("CI"));
        ASSERT_NE(cirs, nullptr);
    }
    void TearDown() override
    {
        if (cirs)
            cirs->Close();
    }
    void load(const QString& mark)
    {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(mark, rec)) << mark.toStdString();
        cirs->Close();
        cirs->Open();
        SetCirRec(*cirs, -1, rec);
    }
    QString text(const QString& code)
    {
        QString value;
        bool handled = false;
        printer->TexteChampUnique(code, handled, nullptr, nullptr, value);
        return value.trimmed();
    }
    // The circuit fields whose label the shipped sheet prints ("@@CI n").
    static QList<int> labelledFields()
    {
        QFile frame(QStringLiteral(FERLAN_TEST_DATA_DIR "/../../../../data/folios/A4_FicheCircuit_Cadre.frame"));
        EXPECT_TRUE(frame.open(QIODevice::ReadOnly)) << frame.fileName().toStdString();
        QList<int> out;
        const QRegularExpression label(QStringLiteral("@@CI (\\d+)"));
        for (auto it = label.globalMatch(QString::fromUtf8(frame.readAll())); it.hasNext();)
            out << it.next().captured(1).toInt();
        return out;
    }
    TFerCompositePrinterOutExt run;
    TFerCompositePrinterOut* dossier = nullptr;
    TPrintEcran* printer = nullptr;
    TJvKprFerDataset* cirs = nullptr;
    TModeleDoc model;
};

TEST_F(CircuitSheetRows, EveryFigureOfTheSheetHasItsLabel)
{
    const QList<int> fields = labelledFields();
    ASSERT_GE(fields.size(), 10);
    for (const QString& mark : {QStringLiteral("C3"), QStringLiteral("C4")}) {
        load(mark);
        int printed = 0;
        for (int n : fields) {
            const QString value = text(QStringLiteral("@CI %1").arg(n));
            if (value.isEmpty())
                continue;
            ++printed;
            EXPECT_FALSE(text(QStringLiteral("@@CI %1").arg(n)).isEmpty())
                << mark.toStdString() << " field " << n << " prints \"" << value.toStdString() << "\" alone";
        }
        EXPECT_GE(printed, 8) << mark.toStdString();
    }
}

TEST_F(CircuitSheetRows, TheConsumptionAndTheCableAreLabelledAsTheCircuitsTableHeadsThem)
{
    {
        // The labels of the program's field dictionary, in French.
        test::TShippedDataModule labels(QStringLiteral("FRA"));
        cirs = GetTableFromSignature(QStringLiteral("CI"));
        ASSERT_NE(cirs, nullptr);
        load(QStringLiteral("C3"));
        for (const auto& [name, label] : {std::pair{"Consommation", "Consommation"}, std::pair{"Cable", "Câble"}}) {
            const int n = FieldNameToChpNum(QString::fromLatin1(name), *cirs);
            ASSERT_GT(n, 0) << name;
            EXPECT_FALSE(text(QStringLiteral("@CI %1").arg(n)).isEmpty()) << name;
            EXPECT_EQ(text(QStringLiteral("@@CI %1").arg(n)), QString::fromUtf8(label)) << name;
        }
        cirs->Close();
    }
    cirs = GetTableFromSignature(QStringLiteral("CI"));
}

} // namespace
