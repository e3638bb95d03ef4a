// The calculations of the cable routes over the shipped sample: the network
// check (links, coordinates, lengths, what it reports), the loads of the
// circuits on the sections, the tray choice and the width left, and the
// cross-section and itinerary tables with their side files.
#include "sample_project_fixture.h"

#include "catalogues/catalogue_header.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "services/folders.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_calc.h"

#include <QFile>

namespace fer::test {
namespace {

// Each test gets its own TRouteCalc over the sample project. What the calculation asks or warns
// goes to `shown`, what goes through the project's dialogs to `boxes`, and `answer` is the reply
// given.
class RouteCalc : public SampleProjectTest {
protected:
    std::unique_ptr<TRouteCalc> calc;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, and `doc` could then
        // be null below.
        if (HasFatalFailure())
            return;
        calc = std::make_unique<TRouteCalc>(*doc);
        // The calculation asks and warns through its callbacks; the boxes are
        // the project's log.
        platform::AnswerDialogsFrom(boxes, answer);
        // `answer` is read at each question, so a test can change the reply between two
        // calculations.
        calc->Ask = [this](const QString& question) {
            shown << question;
            return answer == mrYes;
        };
        calc->Warn = [this](const QString& text) { shown << text; };
    }
    void TearDown() override
    {
        // The calculation was built on the document, so it goes before the base class takes the
        // project down.
        calc.reset();
        SampleProjectTest::TearDown();
    }
    QStringList shown, boxes;
    int answer = mrYes;

    // Appends a section, so sections are numbered from 1 in the order of the calls. With no
    // displacement, `length` stands for a length typed by the user.
    int Add(const QString& tenant, const QString& about, int dx = 0, int dy = 0, int dz = 0, int length = 0)
    {
        TRecChem r{};
        r.ChemData.Tenant.setText(tenant);
        r.ChemData.Aboutissant.setText(about);
        r.ChemData.DeltaX = int16_t(dx);
        r.ChemData.DeltaY = int16_t(dy);
        r.ChemData.DeltaZ = int16_t(dz);
        r.ChemData.LSegment = int16_t(length);
        r.ChemData.AfficheRep = true;
        return TRecordStore(*doc).AddRecord(doc->Chemins(), &r);
    }
    TChemData Section(int i)
    {
        TRecChem r{};
        // EXPECT, as ASSERT cannot be used in a function that returns a value; after a failure the
        // test goes on with what was read.
        EXPECT_TRUE(calc->LitChem(i, r)) << i;
        return r.ChemData;
    }
    TRecCir Cir(const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(ref, rec)) << qPrintable(ref);
        return rec;
    }
    // Reads the circuit, applies `change` and stores it together with the record as it was before.
    // A failed ASSERT leaves this helper only, not the test that called it.
    void Edit(const QString& ref, const std::function<void(TRecCir&)>& change)
    {
        TRecCir rec = Cir(ref);
        const TRecCir before = rec;
        change(rec);
        ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(ref), rec, false, &before));
    }
    // Only the named circuits have a receiver place.
    void Places(const std::vector<std::pair<QString, QString>>& places)
    {
        // Circuits that are not named lose the place the sample gave them, so they cannot load a
        // section. The route length goes back to 0 because only a length of 0 is measured again.
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            const QString ref = doc->Circuits().GetIdx(i)->Repere.text();
            QString place;
            for (const auto& [r, p] : places)
                if (r == ref)
                    place = p;
            Edit(ref, [&place](TRecCir& c) {
                c.DataSais.PtRecepteur.setText(place);
                c.DataResult.LChemin = 0;
            });
        }
    }
    void BoardPlace(const QString& board, const QString& place)
    {
        TTRec rec{};
        ASSERT_TRUE(doc->LitTabKan(board, rec));
        rec.Tab.TabData.PtTab.setText(place);
        doc->EcritTabKan(board, rec);
    }
    // Asked, told or logged.
    bool Shown(const QString& text) const
    {
        // Looks for a part of a message, in either list, so a test need not know which way the
        // message came.
        for (const QString& s : shown + boxes)
            if (s.contains(text))
                return true;
        return false;
    }
    // The sample's network: TGBT -> J -> R1 and J -> R2; C1 at R1, C2 and C3 at R2.
    void SampleNetwork()
    {
        // The displacements give lengths of √(9 + 16) = 5, 12 and √(36 + 64) = 10, hence routes of
        // 17 to R1 and 15 to R2.
        Add("TGBT", "J", 3, 4, 0);
        Add("J", "R1", 0, 0, 12);
        Add("J", "R2", 6, 8, 0);
        BoardPlace(QStringLiteral("TGBT"), QStringLiteral("TGBT"));
        Places({{"C1", "R1"}, {"C2", "R2"}, {"C3", "R2"}});
    }
};

TEST_F(RouteCalc, TheCheckLinksEverySectionUpstreamAndMeasuresIt)
{
    // The second section has no displacement: it keeps its typed length of 12 and its end has B's
    // coordinates. The third starts from B at (3, 4, 0) and ends at (9, 12, 1).
    Add("A", "B", 3, 4, 0);
    Add("B", "C", 0, 0, 0, 12);
    Add("B", "D", 6, 8, 1);
    EXPECT_EQ(calc->VerifReseauChemins(1), 0);
    EXPECT_EQ(doc->FRecCan.Origine, QStringLiteral("A"));
    const int16_t upstream[] = {0, 1, 1};
    const int16_t lengths[] = {5, 12, 10}; // √(36 + 64 + 1) = 10.05
    const int16_t x[] = {3, 3, 9}, y[] = {4, 4, 12}, z[] = {0, 0, 1};
    for (int i = 1; i <= 3; ++i) {
        const TChemData d = Section(i);
        EXPECT_EQ(d.NumTenant, upstream[i - 1]) << i;
        // The link is checked in the list's entry as well as in the record, because the walks of
        // the result tables read the list.
        EXPECT_EQ(doc->Chemins().GetIdx(i)->Chem.NumTenant, upstream[i - 1]) << i;
        EXPECT_EQ(d.LSegment, lengths[i - 1]) << i << " (no geometry keeps its length)";
        EXPECT_EQ(std::tuple(d.CoordX, d.CoordY, d.CoordZ), std::tuple(x[i - 1], y[i - 1], z[i - 1])) << i;
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RouteCalc, NetworkFaultsAreLoggedAndTheCheckFails)
{
    // `failed` is what the check returns: the number of the section at fault, where 0 means a
    // correct network.
    struct Case {
        std::vector<std::array<const char*, 2>> sections;
        int failed;
        QString logged;
    };
    const Case cases[] = {
        {{{"A", "B"}, {"B", "C"}, {"X", "D"}}, 3, QStringLiteral("Ligne 3: Le lieu 'X' n'est pas défini")},
        {{{"A", "B"}, {"B", "C"}, {"A", "C"}}, 3, QStringLiteral("Le lieu 'C' est aboutissant de 2 tronçons")},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, so that its third section is number 3.
        doc->Chemins().Clear();
        shown.clear();
        for (const auto& s : c.sections)
            Add(QString::fromLatin1(s[0]), QString::fromLatin1(s[1]));
        EXPECT_EQ(calc->VerifReseauChemins(1), c.failed);
        EXPECT_TRUE(Shown(c.logged)) << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Shown(QStringLiteral("Le calcul des cheminements a échoué !")));
        EXPECT_FALSE(calc->CalculArbre());
        EXPECT_TRUE(calc->FRecalcArbre) << "the loads wait for a correct network";
    }
}

TEST_F(RouteCalc, WithoutSectionsEverythingIsUpToDate)
{
    // With nothing to calculate the run succeeds, and all four flags must come out cleared, or the
    // results would still count as out of date.
    EXPECT_TRUE(calc->CalculsChemins());
    EXPECT_FALSE(calc->FRecalcArbre || calc->FRecalcTable || calc->FRecalcCoupes || calc->FRecalcItine);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RouteCalc, CircuitsLoadTheSectionsOfTheirPath)
{
    SampleNetwork();
    // The options are changed in a copy and handed back through SetOptCalc. With 15 as the largest
    // small diameter, C1's 20 mm counts whole and C2's 10 mm is reduced.
    TOptCalcul opt = doc->FOptCalc;
    opt.OptChemin.DiamMax = 15;
    doc->SetOptCalc(opt);
    Edit("C1", [](TRecCir& c) {
        c.CtrlX2.LargLiaison = 20;
        c.CtrlX2.hLiaison = 12;
        c.CtrlX2.PoidsLiaison = 0.5f;
        c.DataForc.NBCPH = 1;
        c.DataResult.IBC = 50;
        c.DataResult.IrthMax = 63;
    });
    Edit("C2", [](TRecCir& c) {
        c.CtrlX2.LargLiaison = 10;
        c.CtrlX2.hLiaison = 8;
        c.CtrlX2.PoidsLiaison = 0.25f;
        c.DataForc.NBCPH = 2;
        c.DataResult.IBC = 40;
        c.DataResult.IrthMax = 63;
    });
    // C3 keeps its place at R2, so only the "/" can keep it out of the sums.
    Edit("C3", [](TRecCir& c) { c.DataSais.Pose.setText(QStringLiteral("/")); });
    ASSERT_EQ(calc->VerifReseauChemins(1), 0);
    ASSERT_TRUE(calc->CalculCharges());
    // The trunk carries C1 and C2, the two others one circuit each; this shows that a section adds
    // up only what passes through it.
    const TChemData trunk = Section(1), r1 = Section(2), r2 = Section(3);
    EXPECT_EQ(trunk.Largeur1, 30);
    EXPECT_EQ(trunk.Largeur2, 26) << "20 + Round(3 × 10 / 5)";
    // The height is the larger of 12 and 8, while the loads add up: 0.5 + 0.25.
    EXPECT_EQ(trunk.hUtile, 12);
    EXPECT_FLOAT_EQ(trunk.Charge, 0.75f);
    // 1 + 2, the sum of the two NBCPH.
    EXPECT_EQ(trunk.NbLiaisons, 3);
    EXPECT_EQ(trunk.NbK, 1) << "50 A > Round(0.7 × 63) = 44 counts, 40 A does not";
    // 63 + 63: IrthMax counts once per circuit, even for C2 with its NBCPH of 2.
    EXPECT_EQ(trunk.SigmaI, 126);
    EXPECT_EQ(r1.Largeur1, 20);
    EXPECT_EQ(r2.Largeur1, 10) << "a circuit laid on no route (\"/\") adds nothing";
}

// A cable at least as wide as the largest small diameter counts its whole
// width in Largeur2, a narrower one three fifths of it to the nearest mm.
TEST_F(RouteCalc, TheReducedWidthOfACableAgainstTheLargestSmallDiameter)
{
    // C2 and C3 are taken off the routes, so the widths below come from C1 alone.
    SampleNetwork();
    Edit("C2", [](TRecCir& c) { c.DataSais.Pose.setText(QStringLiteral("/")); });
    Edit("C3", [](TRecCir& c) { c.DataSais.Pose.setText(QStringLiteral("/")); });
    const struct {
        int width, diamMax, reduced;
    } cases[] = {
        {15, 15, 15}, // as wide as the largest small diameter: whole
        {16, 15, 16}, {14, 15, 8}, // Round(8.4)
        {10, 15, 6},  {12, 15, 7}, // Round(7.2)
        {1, 15, 1},   // Round(0.6)
        {0, 15, 0},   {20, 20, 20}, {19, 20, 11}, // Round(11.4)
    };
    // The list covers widths just below, at and just above the limit, a width of 0, and a second
    // limit, which shows that the option is read and not a fixed 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " mm against " << c.diamMax << " mm");
        TOptCalcul opt = doc->FOptCalc;
        opt.OptChemin.DiamMax = int16_t(c.diamMax);
        doc->SetOptCalc(opt);
        Edit("C1", [&c](TRecCir& r) { r.CtrlX2.LargLiaison = int16_t(c.width); });
        // The check runs again for each case, since the options and a circuit have changed since
        // the last one.
        ASSERT_EQ(calc->VerifReseauChemins(1), 0);
        ASSERT_TRUE(calc->CalculCharges());
        EXPECT_EQ(Section(2).Largeur1, c.width);
        EXPECT_EQ(Section(2).Largeur2, c.reduced);
        EXPECT_EQ(Section(1).Largeur2, c.reduced) << "the trunk carries C1 alone";
    }
}

TEST_F(RouteCalc, TraysAreChosenWithTheirReserveAndLeaveTheirWidth)
{
    // The sections have neither displacement nor circuits: their widths are written directly
    // below, so only the tray choice is tested.
    Add("A", "B");
    Add("B", "C");
    TOptCalcul opt = doc->FOptCalc;
    opt.OptChemin.CoeffReserve = 20;
    // With DispoLarg1 at 1 the width left is taken from Largeur1; Largeur2 is not set here.
    opt.OptChemin.DispoLarg1 = 1;
    doc->SetOptCalc(opt);
    // A single tray type makes the number of trays the only thing left to choose.
    calc->Tbl = {{QStringLiteral("T300"), 300, 60, 100}};
    const int widths[] = {250, 400};
    for (int i = 1; i <= 2; ++i) {
        TRecChem r{};
        ASSERT_TRUE(calc->LitChem(i, r));
        r.ChemData.Largeur1 = int16_t(widths[i - 1]);
        r.ChemData.Charge = 10;
        r.ChemData.hUtile = 20;
        ASSERT_TRUE(calc->EcritChem(i, r));
    }
    ASSERT_TRUE(calc->CalculTablettes());
    // 300 − 250 = 50 < Round(0.2 × 300) = 60: two trays; (600 − 250) / 600.
    EXPECT_EQ(Section(1).NombreTab, 2);
    EXPECT_EQ(Section(1).Tablette.text(), QStringLiteral("T300"));
    // 350 / 600 = 58.3 %, stored as a whole percentage.
    EXPECT_EQ(Section(1).LargDispo, 58);
    // (600 − 400) / 600 = 33 %.
    EXPECT_EQ(Section(2).NombreTab, 2);
    EXPECT_EQ(Section(2).LargDispo, 33);

    // A tray type not in the table, and a section without a tray.
    TRecChem r{};
    ASSERT_TRUE(calc->LitChem(2, r));
    r.ChemData.Tablette.setText(QStringLiteral("AUTRE"));
    ASSERT_TRUE(calc->EcritChem(2, r));
    ASSERT_TRUE(calc->LitChem(1, r));
    r.ChemData.Tablette.clear();
    ASSERT_TRUE(calc->EcritChem(1, r));
    // Only the widths left are calculated again, so the trays just edited are not chosen anew. The
    // two results differ: -32767 for a section without a tray, -100 for a type the table does not
    // hold.
    calc->CalculLargeursDispo();
    EXPECT_EQ(Section(1).LargDispo, -32767);
    EXPECT_EQ(Section(2).LargDispo, -100);
}

TEST(TrayTable, AZeroWidthTypeIsSkippedAndAnOversizedTableRefused)
{
    platform::test_support::app();
    QTemporaryDir dir;
    // Writes a catalogue file with the signature and version set for ".tbl" files, so that the
    // reader judges the records and not the header.
    const auto write = [&dir](const QString& name, const std::vector<TTrayType>& types) {
        QByteArray records;
        for (const TTrayType& t : types) {
            const TypTbl rec = TypTblOf(t);
            records.append(reinterpret_cast<const char*>(&rec), sizeof rec);
        }
        TEnTeteDis h;
        h.Signature = kIdFicBaseSignature;
        h.Version = NumVersionDe(QStringLiteral(".tbl"));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteCatalogueFile(path, h, records));
        return path;
    };
    QString refused;
    QStringList skipped;
    const std::vector<TTrayType> read =
        ReadTrayTable(write("a.tbl", {{"DP50", 50, 30, 15.5}, {"NUL", 0, 30, 10}, {"EC600", 600, 95, 190}}), &refused,
                      &skipped);
    // The type of width 0 is left out and reported in `skipped`; the types after it are still
    // read, and the table as a whole is not refused.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].Name, QStringLiteral("EC600"));
    EXPECT_DOUBLE_EQ(read[0].ChargeUtile, 15.5);
    EXPECT_EQ(skipped.size(), 1);
    EXPECT_TRUE(refused.isEmpty());
    // One type more than the capacity: the whole table is refused with an empty result, not cut to
    // what fits.
    const std::vector<TTrayType> many(kTrayTableCapacity + 1, TTrayType{"T", 100, 50, 20});
    EXPECT_TRUE(ReadTrayTable(write("b.tbl", many), &refused).empty());
    EXPECT_TRUE(refused.contains(QStringLiteral("300"))) << refused.toStdString();
}

TEST_F(RouteCalc, TheSampleNetworkGivesItsTablesAndRouteLengths)
{
    SampleNetwork();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    // The tray table is loaded before the calculations, which choose from it; the last part of
    // this test makes the same choice by hand.
    ASSERT_TRUE(calc->ChargeFicTbl());
    ASSERT_TRUE(calc->CalculsChemins()) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Section(1).LSegment, 5);
    EXPECT_EQ(Section(2).LSegment, 12);
    EXPECT_EQ(Section(3).LSegment, 10);

    // One row per section in list order: number, start, end, length, number of circuits, and their
    // references. C3 counts here because its laying is not "/".
    ASSERT_EQ(calc->Coupes.size(), 3u);
    EXPECT_EQ(calc->Coupes[0], (QStringList{"1", "TGBT", "J", "5", "3", "C1, C2, C3"}));
    EXPECT_EQ(calc->Coupes[1], (QStringList{"2", "J", "R1", "12", "1", "C1"}));
    EXPECT_EQ(calc->Coupes[2], (QStringList{"3", "J", "R2", "10", "2", "C2, C3"}));

    // Finds a row by the circuit's reference, so the test does not depend on the order of the
    // sample's circuits; an absent circuit gives an empty row.
    const auto itinerary = [this](const QString& ref) {
        for (const QStringList& row : calc->Itineraires)
            if (row.value(0) == ref)
                return row;
        return QStringList();
    };
    EXPECT_EQ(itinerary("C1"), (QStringList{"C1", "TGBT, J, R1", "17", ""}));
    EXPECT_EQ(itinerary("C2"), (QStringList{"C2", "TGBT, J, R2", "15", ""}));
    EXPECT_EQ(itinerary("C3").value(2), "15");
    // C4 has no receiver place since SampleNetwork, so it keeps its row but without places or
    // length.
    EXPECT_EQ(itinerary("C4"), (QStringList{"C4", "", "0", ""}));
    EXPECT_EQ(Cir("C1").DataResult.LChemin, 17);
    EXPECT_EQ(Cir("C2").DataResult.LChemin, 15);

    // The trunk carries the three cables; its tray is the narrowest that keeps 20 % free.
    const TChemData trunk = Section(1);
    // Negative widths count as 0 in the sum.
    int widths = 0;
    for (const char* ref : {"C1", "C2", "C3"})
        widths += std::max<int>(0, Cir(QString::fromLatin1(ref)).CtrlX2.LargLiaison);
    EXPECT_EQ(trunk.Largeur1, widths);
    ASSERT_GT(calc->NbTbl(), 0);
    // Works out the expected tray without the calculation's help: the smallest width of which 80 %
    // still holds the cables, whatever the order of the table.
    int narrowest = 0;
    for (const TTrayType& t : calc->Tbl)
        if (trunk.Largeur1 <= 0.8 * t.LargeurUtile && (narrowest == 0 || t.LargeurUtile < narrowest))
            narrowest = t.LargeurUtile;
    EXPECT_EQ(trunk.NombreTab, 1);
    int chosen = 0;
    for (const TTrayType& t : calc->Tbl)
        if (t.Name == trunk.Tablette.text())
            chosen = t.LargeurUtile;
    EXPECT_EQ(chosen, narrowest);

    // A stored route length stays.
    Edit("C1", [](TRecCir& c) { c.DataResult.LChemin = 40; });
    // The tables are marked out of date, or the new run could keep the old row. C1 then shows the
    // stored 40 and not the 17 its route measures.
    calc->InvalideCalculs();
    ASSERT_TRUE(calc->MajItineraires());
    EXPECT_EQ(itinerary("C1").value(2), "40");
}

// The network a new user types from the grid's origin "0", the board given
// no place: its circuits leave from the origin.
TEST_F(RouteCalc, ABoardWithoutAPlaceFeedsItsCircuitsFromTheOrigin)
{
    // The routes measure 20 + 15 = 35 to C and 20 + 60 = 80 to B.
    Add("0", "A", 20, 0, 0);
    Add("A", "B", 0, 60, 0);
    Add("A", "C", 15, 0, 3);
    BoardPlace(QStringLiteral("TGBT"), QString());
    Places({{"C1", "C"}, {"C2", "B"}, {"C3", "B"}});
    for (const char* ref : {"C1", "C2", "C3"})
        Edit(QString::fromLatin1(ref), [](TRecCir& c) {
            c.CtrlX2.LargLiaison = 20;
            c.CtrlX2.hLiaison = 15;
            c.CtrlX2.PoidsLiaison = 0.5f;
            c.DataForc.NBCPH = 1;
            c.DataSais.Pose.setText(QStringLiteral("E"));
        });
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    ASSERT_TRUE(calc->ChargeFicTbl());
    ASSERT_TRUE(calc->CalculsChemins()) << shown.join(QLatin1Char('\n')).toStdString();
    // Success alone is not enough: a board without a place must raise neither a question nor a
    // warning.
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();

    // A→C: √(15² + 3²) = 15.3 m.
    EXPECT_EQ(Section(3).LSegment, 15);
    const std::vector<QStringList> itineraires = {
        {"C1", "0, A, C", "35", ""}, {"C2", "0, A, B", "80", ""}, {"C3", "0, A, B", "80", ""}};
    // Compared by position: the three circuits come first in the table, in this order.
    for (size_t i = 0; i < itineraires.size(); ++i)
        EXPECT_EQ(calc->Itineraires.at(i), itineraires[i]) << i;
    EXPECT_EQ(Cir("C1").DataResult.LChemin, 35);
    EXPECT_EQ(Cir("C2").DataResult.LChemin, 80);
    EXPECT_EQ(calc->Coupes.at(0), (QStringList{"1", "0", "A", "20", "3", "C1, C2, C3"}));

    // Every section carries its cables on trays of the table, with the width left.
    const int widths[] = {60, 40, 20};
    const TOptChem& opt = doc->FOptCalc.OptChemin;
    for (int i = 1; i <= 3; ++i) {
        const TChemData d = Section(i);
        EXPECT_EQ(d.Largeur1, widths[i - 1]) << i;
        // Each cable is 20 mm wide, so a width of 60 means three cables.
        EXPECT_EQ(d.NbLiaisons, widths[i - 1] / 20) << i;
        ASSERT_FALSE(d.Tablette.text().isEmpty()) << i;
        ASSERT_GE(d.NombreTab, 1) << i;
        int w = 0;
        // The width offered is that of all the section's trays side by side; it stays 0 when the
        // chosen type is not in the table.
        for (const TTrayType& t : calc->Tbl)
            if (t.Name == d.Tablette.text())
                w = t.LargeurUtile * d.NombreTab;
        ASSERT_GT(w, 0) << i;
        // The option tells which of the two widths the free share is based on. Trays of 100 mm in
        // all with 60 mm of cables would leave 40 %.
        const int l = opt.DispoLarg1 == 1 ? d.Largeur1 : d.Largeur2;
        EXPECT_EQ(d.LargDispo, int(std::nearbyint(100.0 * (w - l) / w))) << i;
        EXPECT_GT(d.LargDispo, 0) << i;
    }
}

// A circuit whose path cannot be loaded: the question says what is wrong and
// what to change; No ends the loads, Yes goes on.
TEST_F(RouteCalc, AWeightingFaultSaysWhatIsWrongAndWhatToChange)
{
    struct Case {
        const char* boardPlace;
        const char* c1Place;
        QString why;
    };
    // The first case puts the fault in the board's place, with a good receiver place; the second
    // puts it in the circuit's own place, with a board that feeds from the origin.
    const Case cases[] = {
        {"X", "C",
         QStringLiteral("Le lieu 'X' de sa distribution 'TGBT' n'est ni l'origine '0' ni l'aboutissant d'un tronçon : "
                        "ajoutez le tronçon qui y mène ou corrigez le lieu de la distribution.")},
        {"", "Z",
         QStringLiteral("Son lieu 'Z' n'est l'aboutissant d'aucun tronçon : ajoutez le tronçon qui y mène ou corrigez "
                        "le lieu du récepteur.")},
    };
    Add("0", "A", 20, 0, 0);
    Add("A", "B", 0, 60, 0);
    Add("A", "C", 15, 0, 3);
    // One check serves all four runs, since only places change below, not the sections.
    ASSERT_EQ(calc->VerifReseauChemins(1), 0);
    for (const Case& c : cases)
        for (const int reply : {mrNo, mrYes}) {
            BoardPlace(QStringLiteral("TGBT"), QString::fromLatin1(c.boardPlace));
            Places({{"C1", QString::fromLatin1(c.c1Place)}, {"C2", "B"}});
            answer = reply;
            shown.clear();
            // The loads return true after No as well; the difference shows in what the sections
            // carry.
            ASSERT_TRUE(calc->CalculCharges());
            ASSERT_GE(shown.size(), 1) << c.c1Place;
            EXPECT_EQ(shown[0], QStringLiteral("Erreur de pondération du circuit 'C1'.\r") + c.why +
                                    QStringLiteral("\rContinuer ?"));
            // C2's cable, after C1, goes on B's section only when the user goes on.
            EXPECT_EQ(Section(2).NbLiaisons > 0, reply == mrYes) << c.c1Place;
            EXPECT_FALSE(Shown(QStringLiteral("n'est pas défini"))) << "one message per circuit";
        }
}

// In a batch (no one to answer), the question goes to the log with the
// answer taken, Yes, and the loads go on; the tables' loop question too.
TEST_F(RouteCalc, WithoutAWindowTheQuestionsTakeTheirBatchAnswer)
{
    Add("0", "A", 20, 0, 0);
    Add("A", "B", 0, 60, 0);
    BoardPlace(QStringLiteral("TGBT"), QString());
    Places({{"C1", "Z"}, {"C2", "B"}});
    // Without callbacks the texts go through the project's dialogs, which the fixture collects in
    // `boxes`.
    calc->Ask = nullptr;
    calc->Warn = nullptr;
    ASSERT_EQ(calc->VerifReseauChemins(1), 0);
    ASSERT_TRUE(calc->CalculCharges());
    // In the log the message stands on one line, with a space where the question has a carriage
    // return.
    EXPECT_TRUE(Shown(QStringLiteral("Erreur de pondération du circuit 'C1'. Son lieu 'Z'"))) << boxes.join('\n').toStdString();
    EXPECT_TRUE(Shown(QStringLiteral("Continuer ? Oui")));
    // C2 comes after the faulty C1, so its load on A→B shows that the run went on.
    EXPECT_GT(Section(2).NbLiaisons, 0);
}

TEST_F(RouteCalc, APathThroughAJunctionReadsUpThenDown)
{
    // The start P2 and the receiver R are on two branches that part at J. O→P1 leads elsewhere and
    // must stay empty.
    Add("O", "P1", 1);
    Add("O", "J", 1);
    Add("J", "A", 1);
    Add("A", "P2", 1);
    Add("J", "R", 1);
    BoardPlace(QStringLiteral("TGBT"), QStringLiteral("P2"));
    Places({{"C1", "R"}});
    ASSERT_TRUE(calc->CalculsChemins()) << shown.join(QLatin1Char('\n')).toStdString();
    // Three sections of length 1 are crossed, and J is named once.
    EXPECT_EQ(calc->Itineraires.front(), (QStringList{"C1", "P2, A, J, R", "3", ""}));
    // The circuit runs in the sections J→A, A→P2 and J→R only.
    const char* counts[] = {"0", "0", "1", "1", "1"};
    // O→J is crossed by the climb from R and by the climb from P2, so it cancels out and counts 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(calc->Coupes[size_t(i)].value(4), counts[i]) << i + 1;
}

TEST_F(RouteCalc, ALoopIsAskedAboutOnceAndNoEndsTheTable)
{
    Add("O", "A");
    Add("A", "B");
    Add("B", "C");
    BoardPlace(QStringLiteral("TGBT"), QStringLiteral("O"));
    Places({{"C1", "C"}, {"C2", "C"}});
    // The check runs while the links are still good; the loop is then put into the list's entries
    // alone, which is what the walks read.
    ASSERT_EQ(calc->VerifReseauChemins(1), 0);
    // B's upstream turned back onto C: B -> C -> B.
    doc->Chemins().GetIdx(2)->Chem.NumTenant = 3;
    answer = mrNo;
    shown.clear();
    boxes.clear();
    ASSERT_TRUE(calc->CalculCoupes());
    // C1 climbs from B→C to A→B, whose upstream is B→C again, already marked. After No, C2 is not
    // walked, so there is one question.
    EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown(QStringLiteral("Bouclage tronçon")));
    EXPECT_TRUE(boxes.isEmpty()) << "asked through the calculation's callback, in no box of its own";
    // The table is cut to its first row, whose count of -1 marks it as ended by the user.
    ASSERT_EQ(calc->Coupes.size(), 1u);
    EXPECT_EQ(calc->Coupes[0].value(4), "-1");
    // Yes: each walk stops at the loop, asked once for both circuits.
    answer = mrYes;
    shown.clear();
    ASSERT_TRUE(calc->CalculCoupes());
    // C2 meets the loop at the same section as C1, which was already asked about.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(calc->Coupes.size(), 3u);
    // A section that is its own upstream ends the table with the loop error.
    doc->Chemins().GetIdx(2)->Chem.NumTenant = 2;
    // The circuit now ends at Z, whose section has no upstream, so the first climb reaches the top
    // without meeting B. The second climb starts at B, on the section that is its own upstream,
    // and throws.
    BoardPlace(QStringLiteral("TGBT"), QStringLiteral("B"));
    Places({{"C1", "Z"}});
    Add("Q", "Z");
    doc->Chemins().GetIdx(4)->Chem.NumTenant = 0;
    EXPECT_THROW(calc->CalculCoupes(), EChemBouclage);
}

TEST_F(RouteCalc, WhatARunWritesIsInTheWorkingCopyBeforeItAsksAndAtItsEnd)
{
    // C1 at R1 is measured and written first; C2 at Y meets the loop X <-> Y.
    SampleNetwork();
    // These are sections 4 and 5. Section 4 is then linked to 5, so the climb from Y passes 5 and
    // 4 and comes back to 5.
    Add("R2", "X", 1, 0, 0);
    Add("X", "Y", 1, 0, 0);
    Places({{"C1", "R1"}, {"C2", "Y"}});
    ASSERT_EQ(calc->VerifReseauChemins(1), 0);
    doc->Chemins().GetIdx(4)->Chem.NumTenant = 5;
    // The route length as the working copy's file holds it, read past the program.
    const auto inFile = [this](const QString& ref) {
        // Reads the record through a file handle of its own, at the position the list gives, so
        // that only what has really been written is seen. -1 means that it could not be read.
        TRecCir rec{};
        QFile f(doc->TmpFileName());
        const TIdx* idx = doc->Circuits().GetIdx(doc->Circuits().IndexOf(ref));
        if (!idx || !f.open(QIODevice::ReadOnly) || !f.seek(idx->IdxSeek) ||
            f.read(reinterpret_cast<char*>(&rec), sizeof rec) != qint64(sizeof rec))
            return -1;
        return int(rec.DataResult.LChemin);
    };
    int atQuestion = -1;
    // Replaces the fixture's callback to look at the file at the very moment of the question.
    calc->Ask = [&](const QString& question) {
        shown << question;
        atQuestion = inFile("C1");
        return true;
    };
    ASSERT_TRUE(calc->CalculItineraires());
    EXPECT_TRUE(Shown(QStringLiteral("Bouclage tronçon")));
    // 17 is 5 + 12, the route of C1 from TGBT to R1.
    EXPECT_EQ(atQuestion, 17) << "written before the question";
    EXPECT_EQ(inFile("C1"), 17);
    EXPECT_EQ(Cir("C1").DataResult.LChemin, 17);
}

TEST_F(RouteCalc, LongListsAndLargeSideFilesAreKeptWhole)
{
    std::vector<QStringList> rows;
    QString circuits;
    // 600 references with their separators make 7088 characters, in a single cell.
    for (int i = 0; i < 600; ++i)
        circuits += QStringLiteral("%1CIRCUIT%2").arg(i ? ", " : "").arg(i);
    ASSERT_GT(circuits.size(), 4096);
    for (int i = 1; i <= 20; ++i)
        rows.push_back({QString::number(i), "A", "B", "5", "600", circuits});
    ASSERT_TRUE(calc->EcritFichierChem(rows, fcCoupes));
    // Twenty such rows at two bytes a character come to more than 280,000 bytes.
    EXPECT_GT(QFile(calc->GetFileNameChem(fcCoupes)).size(), 64 * 1024);
    std::vector<QStringList> back;
    ASSERT_TRUE(calc->LitFichierChem(back, fcCoupes));
    EXPECT_EQ(back, rows);
    // The file of the other kind holds no such tag.
    QFile::copy(calc->GetFileNameChem(fcCoupes), calc->GetFileNameChem(fcItineraires));
    // A row already there shows that a refused read leaves the caller's rows alone.
    std::vector<QStringList> other{{"kept"}};
    EXPECT_FALSE(calc->LitFichierChem(other, fcItineraires));
    EXPECT_EQ(other, (std::vector<QStringList>{{"kept"}}));
    // A kind without a suffix has no file name.
    EXPECT_EQ(calc->GetFileNameChem(9), QString());
}

} // namespace
} // namespace fer::test
