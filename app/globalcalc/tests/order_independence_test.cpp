// A circuit's calculation starts from its own record: the same project
// calculated twice, with its circuits in two orders and after the sheet
// last handled another circuit, gives every circuit the same record, byte
// for byte, and the same warnings.
#include "sample_sizing_fixture.h"
#include "recording_log.h"

#include "catalogues/puis_std.h"
#include "editing/circuit_sort.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/log_dial.h"

#include <QByteArray>
#include <QMap>

using namespace fer;
using namespace fer::test;

namespace {


struct Outcome {
    QMap<QString, QByteArray> records;
    QMap<QString, QStringList> warnings;
};

struct OrderIndependence : SampleSizing {
    RecordingLog log;
    // The design current as the sheet gives it after an entry of the circuit.
    void Entered(const QString& mark, const std::function<void(TRecCir&)>& edit)
    {
        ASSERT_TRUE(doc->PuisStd);
        TRecCir rec = Read(mark);
        edit(rec);
        doc->PuisStd->SetIB(rec, false);
        ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(mark), rec, false, nullptr));
    }
    Outcome Run()
    {
        log.byRef.clear();
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
        {
            // The run of the command, unseen, with its warnings kept.
            TFCalcGlobal dialog(*doc, nullptr);
            dialog.LitOptions(dialog.Options());
            dialog.FBilanFait = dialog.PremLancement = dialog.Inited = true;
            dialog.acCalculerExecute();
            EXPECT_TRUE(dialog.FCalculTente);
        }
        doc->SetLogDial(nullptr);
        Outcome out;
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir rec{};
            EXPECT_TRUE(doc->LitCir(i, rec));
            const QString mark = rec.DataSais.RepCir.text();
            // The times of the writes are no result.
            rec.DataHors.CirModif = rec.DataHors.CirModifDonn = rec.DataHors.CirModifConst = 0;
            out.records[mark] = QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
            out.warnings[mark] = log.byRef.value(mark);
        }
        return out;
    }
};

TEST_F(OrderIndependence, EveryCircuitGetsTheSameResultsWhateverCameBefore)
{
    Open("Exemple");
    // C1 taken to 4 kW at 70 m: its Ib of 20.4 A is above the settings of C2, C3, C6 and C7.
    Entered(QStringLiteral("C1"), [](TRecCir& r) {
        r.DataSais.Consommation.setText(QStringLiteral("4kW"));
        r.DataSais.Longueur = 70;
    });
    const Outcome first = Run();

    // The circuits in the other order, and the last one the sheet handled another.
    TDataTri tri;
    tri.OrdreSchema = false;
    tri.Tri.Key1Reference = scRepere;
    tri.Tri.Key1Order = 2;
    ASSERT_GT(TriCirs(*doc, tri), 0);
    ASSERT_EQ(doc->Circuits().GetIdx(1)->Repere.text(), QStringLiteral("C7")) << "the order changed";
    Entered(QStringLiteral("C7"), [](TRecCir&) {});
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(i, rec));
        rec.DataResult.EtatCir = 2;
        ASSERT_TRUE(doc->EcritCir(i, rec, false, nullptr));
    }
    const Outcome second = Run();

    ASSERT_EQ(first.records.keys(), second.records.keys());
    for (const QString& mark : first.records.keys()) {
        SCOPED_TRACE(qPrintable(mark));
        const QByteArray& a = first.records[mark];
        const QByteArray& b = second.records[mark];
        QStringList differing; // the offsets of the record's bytes that differ
        for (int i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                differing << QString::number(i);
        EXPECT_TRUE(differing.isEmpty()) << "bytes at " << differing.join(",").toStdString();
        EXPECT_EQ(first.warnings[mark].join(" | ").toStdString(), second.warnings[mark].join(" | ").toStdString());
        for (const QString& w : first.warnings[mark])
            EXPECT_FALSE(w.contains(QStringLiteral("In d'un récepteur")) && mark != QLatin1String("C1"))
                << qPrintable(w) << ": another circuit's receiver current";
    }
}

} // namespace
