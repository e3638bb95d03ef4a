#pragma once
// The sample project opened, its board feeder C5 naming TD1 and its heating
// circuit of the heating kind, with a sizer of the test's own in place of
// the sizing procedure.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "globalcalc/calc_circuit.h"
#include "services/folders.h"
#include "sample_project_fixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

namespace fer::test {

struct CalcFixture : SampleProjectTest {
    QStringList sized;             // circuits in the order they were sized
    QMap<QString, uint8_t> result; // state a circuit gets (default 0)
    TCalcSizer saved;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        // The supplies are calculated under the sample's standard.
        const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        for (const QString& f : stage.entryList({QStringLiteral("C1510002.*"), QStringLiteral("Normes.nrm")}, QDir::Files))
            QFile::copy(stage.filePath(f), QDir(Folders().GetRepCFG()).filePath(f));
        // The program's cable catalogue, as the installed program has it.
        SetCatalogueDatabasesFolder(stage.path());
        doc->FerCables = std::make_shared<TFerCables>(doc.get(), QStringLiteral("DIZI"));
        saved = CalcSizer();
        CalcSizer().dimensionne = [this](TProjectDocument&, TRecCir& r) {
            const QString ref = r.DataSais.RepCir.text();
            sized << ref;
            r.DataResult.EtatCir = result.value(ref, 0);
        };
        const auto keep = [](TProjectDocument&, TRecCir&) {};
        CalcSizer().verifProtections = CalcSizer().verifAmont = CalcSizer().verifCourantsDefaut =
            CalcSizer().copieIDefautAmont = keep;
        TRecCir c5 = Cir("C5");
        c5.CtrlX2.RepAval.setText(QStringLiteral("TD1"));
        Write(c5);
        TRecCir c4 = Cir("C4");
        c4.DataSais.TypRecepteur = 4;
        c4.DebR.tRec = 4;
        Write(c4);
        // Every circuit to recalculate, as after an edit.
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir rec{};
            ASSERT_TRUE(doc->LitCir(i, rec));
            rec.DataResult.EtatCir = 2;
            ASSERT_TRUE(doc->EcritCir(i, rec, false, nullptr));
            doc->Circuits().GetIdx(i)->Etat = 2;
        }
    }
    void TearDown() override
    {
        CalcSizer() = saved;
        SampleProjectTest::TearDown();
        CloseCatalogueDatabases();
    }
    TRecCir Cir(const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(doc->Circuits().IndexOf(ref), rec)) << qPrintable(ref);
        return rec;
    }
    void Write(const TRecCir& rec)
    {
        const int n = doc->Circuits().IndexOf(rec.DataSais.RepCir.text());
        ASSERT_GT(n, 0);
        ASSERT_TRUE(doc->EcritCir(n, rec, false, nullptr));
    }
    uint8_t Etat(const QString& ref) { return doc->Circuits().GetIdx(doc->Circuits().IndexOf(ref))->Etat; }
    const TIdx* Board(const QString& ref) { return doc->TableauxItems().GetIdx(doc->TableauxItems().NoItem(ref)); }
};

} // namespace fer::test
