// The circuit and compliance filters on the calculated sample: the print row's
// state brought up to date without touching the project, and the upstream
// figures of each printed circuit gathered for that circuit alone.
#include "boarddiagram/tests/calculated_sample.h"
#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/idx.h"
#include "folios/folio_filters.h"
#include "platform/dataset/field.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

class SampleFilters : public test::CalculatedSample {
protected:
    void SetUp() override { OpenCopy(); }

    TRecCir circuit(const QString& rep)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(rep, rec)) << rep.toStdString();
        return rec;
    }
    // The print rows of a circuit, as a folio loads them.
    void load(const TRecCir& rec)
    {
        cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        conf = CreateRecordDataset(QStringLiteral("CirConf"));
        SetCirRec(*cirs, -1, rec);
        SetCirConfRec(*conf, -1, rec);
    }
    QString printed(TJvKprFerDataset& ds, const char* field, TJvKprFerDataset* companion, bool exportation = false)
    {
        QString value;
        platform::TField* f = ds.FindField(QString::fromLatin1(field));
        if (Filtrage(doc.get(), ds, f, companion, value, exportation))
            return value;
        return f->DisplayText();
    }
    std::unique_ptr<TJvKprFerDataset> cirs, conf;
};

TEST_F(SampleFilters, AStalePrintRowTakesTheCircuitsStateAndOnlyTheRowIsWritten)
{
    TRecCir c3 = circuit(QStringLiteral("C3"));
    ASSERT_EQ(c3.DataResult.EtatCir, 0);
    ASSERT_GT(c3.CtrlX2.DUCir, 0);
    load(c3);
    const QString kept = printed(*cirs, "DUCir", conf.get());
    EXPECT_FALSE(kept.isEmpty());
    // The project now says C3 is to recalculate; the loaded row still says 0.
    const int no = doc->Circuits().NoItem(QStringLiteral("C3"));
    ASSERT_GT(no, 0);
    doc->Circuits().GetIdx(no)->Etat = 2;
    const bool modified = doc->AffModified();
    EXPECT_TRUE(printed(*cirs, "DUCir", conf.get()).isEmpty());
    EXPECT_EQ(cirs->FieldByName(QStringLiteral("EtatCir")).AsInteger(), 2);
    EXPECT_EQ(printed(*cirs, "DUCir", conf.get(), true), kept) << "an export keeps the value";
    // The project's record and its modified flag are as they were.
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataResult.EtatCir, 0);
    EXPECT_EQ(doc->AffModified(), modified);
}

TEST_F(SampleFilters, TheLoadVoltageIsThatOfThePrintedCircuitsOwnBoardWhateverTheProjectComputedLast)
{
    TRecCir c5 = circuit(QStringLiteral("C5"));
    TRecCir c3 = circuit(QStringLiteral("C3"));
    // The project's upstream object last served C5.
    ASSERT_TRUE(doc->Amont());
    doc->Amont()->GetAllData(*doc, &c5, false);
    const QString servedDist = doc->Amont()->FCurDist;
    const uint8_t servedSchema = doc->Amont()->FSchemaA;
    load(c3);
    EXPECT_EQ(printed(*conf, "USCharge", cirs.get()), QStringLiteral("400 V"));
    // A single-phase circuit of the same three-phase board: 400 / √3 = 230.9.
    cirs->Edit();
    cirs->FieldByName(QStringLiteral("CabContenu")).SetAsInteger(6);
    cirs->Post();
    EXPECT_EQ(printed(*conf, "USCharge", cirs.get()), QStringLiteral("231 V"));
    EXPECT_EQ(doc->Amont()->FCurDist, servedDist) << "the project's upstream object is left alone";
    EXPECT_EQ(doc->Amont()->FSchemaA, servedSchema);
}

} // namespace
