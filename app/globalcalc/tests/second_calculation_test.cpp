// A saved project calculated again gives the figures it was saved with: the
// shipped samples, and copies of them with a field at 0 or at its limit
// written into the file as another program (or a damaged file) leaves it,
// the circuits keeping their calculated states, each worked twice as the
// batch works it. The opening of the saved project changes none of the
// records the save left, and the dump the second opening reads is the dump
// its calculation writes.
#include "batch_work_fixture.h"
#include "earthing_conductors.h"
#include "stored_records.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "editing/content_propagation.h"
#include "editing/recalc_marks.h"

#include <functional>

using namespace fer;
using namespace fer::test;

namespace {

using TEdit = std::function<void(TMDIChild&)>;

// The record of circuit `ref` changed by `change` and written back as it
// stands: its state and its results are those it was saved with.
TEdit Circuit(const char* ref, std::function<void(TRecCir&)> change)
{
    return [ref, change](TMDIChild& doc) {
        const int n = doc.Circuits().IndexOf(QLatin1String(ref));
        ASSERT_GT(n, 0) << ref;
        TRecCir rec{};
        ASSERT_TRUE(doc.LitCir(n, rec));
        change(rec);
        ASSERT_TRUE(doc.EcritCir(n, rec, false, nullptr));
    };
}

// The same for board `ref`.
TEdit Board(const char* ref, std::function<void(TRecTab&)> change)
{
    return [ref, change](TMDIChild& doc) {
        const int n = doc.TableauxItems().NoItem(QLatin1String(ref));
        ASSERT_GT(n, 0) << ref;
        TRecTab tab{};
        ASSERT_TRUE(doc.LitTab(n, tab));
        change(tab);
        doc.EcritTabKan(QLatin1String(ref), TTRec::from(tab));
    };
}

// The supply changed by `change`, it and the project to recalculate as its
// form leaves them.
TEdit Supply(std::function<void(TRecSource&)> change)
{
    return [change](TMDIChild& doc) {
        ASSERT_NE(doc.SourceNormale(), nullptr);
        TRecSource& s = doc.SourceNormale()->FData;
        change(s);
        s.ARecalculer = true;
        AffaireArecalculer(doc, true);
    };
}

// IT without neutral throughout: the supply, its boards (3PT) and circuits
// (a three-phase one 3PT, a single-phase one two phases and PE).
void WithoutNeutral(TMDIChild& doc)
{
    ASSERT_NE(doc.SourceNormale(), nullptr);
    GiveEarthingConductors(doc, TContenu::tc3PT, 1, TContenu::tc3PT, TContenu::tc2PT);
    if (::testing::Test::HasFatalFailure())
        return;
    Supply([](TRecSource& s) {
        s.Schema = 1;
        s.NatureAlim = TContenu::tc3PT;
    })(doc);
}

struct SecondCalculation : BatchWork {
    // A copy of sample `name` with `edit` made and saved.
    QString Edited(const char* name, const TEdit& edit, int no)
    {
        const QString file =
            CopyInto(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)),
                     QStringLiteral("case%1").arg(no), QLatin1String(name));
        if (!edit)
            return file;
        TProjectWindow window;
        EXPECT_TRUE(window.Open(file));
        edit(window.Document());
        QString inPlace;
        EXPECT_TRUE(window.Document().WriteFile(inPlace));
        window.Document().SetAffModified(false);
        return file;
    }
    // The second opening of `file`: its records and dump as saved, then as
    // its calculation leaves them.
    void Again(const QString& file, QMap<QString, QByteArray>& saved, QMap<QString, QByteArray>& again)
    {
        TProjectWindow window;
        ASSERT_TRUE(window.Open(file));
        TMDIChild& child = window.Document();
        saved = Results(child);
        ExportRecords(nullptr, file, true, &child, false);
        CalculGlobalAffaire(child, false, false);
        ExportRecords(nullptr, file, false, &child, false);
        again = Results(child);
    }
};

TEST_F(SecondCalculation, ASavedProjectCalculatedAgainGivesTheFiguresItWasSavedWith)
{
    const struct {
        const char* what;
        const char* sample;
        TEdit edit;
    } cases[] = {
        {"Exemple as shipped", "Exemple", nullptr},
        {"Exemple2 as shipped", "Exemple2", nullptr},
        // The feeder's use factor becomes its board's diversity factor: TD1
        // draws nothing, and its head device's trip class follows its cos φ.
        {"Exemple2, C5's use factor 0", "Exemple2", Circuit("C5", [](TRecCir& r) { r.DataSais.kUtil = 0; })},
        {"Exemple, C5's use factor 0", "Exemple", Circuit("C5", [](TRecCir& r) { r.DataSais.kUtil = 0; })},
        // A design current of another cos φ: the main board's trip class.
        {"Exemple, C4's cos φ 1", "Exemple", Circuit("C4", [](TRecCir& r) { r.DataSais.CosPhi = 1; })},
        {"Exemple2, C1's cos φ 0.01", "Exemple2", Circuit("C1", [](TRecCir& r) { r.DataSais.CosPhi = 0.01f; })},
        // No design current: no device is chosen, and none is derated.
        {"Exemple2, C6 drawing 0 kW", "Exemple2",
         Circuit("C6", [](TRecCir& r) { r.DataSais.Consommation.setText(QStringLiteral("0kW")); })},
        {"Exemple, C1's use factor 0", "Exemple", Circuit("C1", [](TRecCir& r) { r.DataSais.kUtil = 0; })},
        {"Exemple, C2's simultaneity factor 0", "Exemple", Circuit("C2", [](TRecCir& r) { r.DataSais.KSimult = 0; })},
        {"Exemple2, C3 of length 0", "Exemple2", Circuit("C3", [](TRecCir& r) { r.DataSais.Longueur = 0; })},
        {"Exemple, TD1's diversity factor 0", "Exemple", Board("TD1", [](TRecTab& t) { t.TabData.kFoistT = 0; })},
        // A transformer too large for the forced link: the supply is refused,
        // and its forced PE (2 × 240 mm²) stays as given.
        {"Exemple, an 800 kVA transformer", "Exemple", Supply([](TRecSource& s) { s.PSource = 800; })},
        // IT without neutral: the link loses its neutral, its forced PE
        // (2 × 240 mm²) stays as given, and the supply calculates again as
        // before; the circuits take the supply's conductors before anything
        // reads theirs (C3 to C5 their harmonic class); the boards and
        // circuits without neutral as well.
        {"Exemple, IT without neutral at the supply", "Exemple", Supply([](TRecSource& s) {
             s.Schema = 1;
             s.NatureAlim = TContenu::tc3PT;
         })},
        {"Exemple, IT without neutral throughout", "Exemple", WithoutNeutral},
        // No device carries 2 MW: the circuit, without limit currents as a
        // new one is, is refused, its currents calculated; its limit
        // currents are the calculation's, which the opening finds set.
        {"Exemple, C1 new and drawing 2 MW", "Exemple", Circuit("C1", [](TRecCir& r) {
             r.DataSais.Consommation.setText(QStringLiteral("2000kW"));
             r.IkLimMinExt = r.IkLimMaxExt = r.IkLimMax = r.DataHors.IfMax = 0;
             r.DataResult.EtatCir = kEtatARecalculer;
         })},
        {"Exemple, C2 without a device", "Exemple", Circuit("C2", [](TRecCir& r) {
             r.DataSais.ProtBase = 15;
             r.DataResult.EtatCir = kEtatARecalculer;
         })},
        {"Exemple, IT without neutral throughout, C3 a new charging point", "Exemple",
         [](TMDIChild& doc) {
             WithoutNeutral(doc);
             Circuit("C3", [](TRecCir& r) {
                 r.DataSais.TypRecepteur = 5; // "Divers", a charging point for electric vehicles
                 r.CirAttr1 = 10;
                 r.IkLimMinExt = r.IkLimMaxExt = r.IkLimMax = r.DataHors.IfMax = 0;
                 r.DataResult.EtatCir = kEtatARecalculer;
             })(doc);
         }},
        {"Exemple, IT without neutral throughout, C3 drawing 2 MW", "Exemple",
         [](TMDIChild& doc) {
             WithoutNeutral(doc);
             Circuit("C3", [](TRecCir& r) { r.DataSais.Consommation.setText(QStringLiteral("2000kW")); })(doc);
         }},
    };
    int no = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Edited(c.sample, c.edit, ++no);
        ASSERT_FALSE(HasFatalFailure());
        QMap<QString, QByteArray> left, savedRecords, againRecords;
        ASSERT_TRUE(InProcess(file, &left)) << "the first calculation and its save";
        Again(file, savedRecords, againRecords);
        ASSERT_FALSE(HasFatalFailure());
        // The opening writes no figure: the records are those the save left.
        const QStringList opened = Differences(left, savedRecords);
        EXPECT_TRUE(opened.isEmpty()) << "the opening changed: " << opened.join(u'\n').toStdString();
        const QByteArray saved = WithoutDates(Bytes(Stem(file) + QStringLiteral(".Ref")));
        const QByteArray again = WithoutDates(Bytes(Stem(file) + QStringLiteral(".Tst")));
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(saved == again) << "first difference: " << FirstDifference(saved, again);
        // ... and the fields the dump leaves out (a device's derated rating among them).
        const QStringList differing = Differences(savedRecords, againRecords);
        EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
    }
}

} // namespace
