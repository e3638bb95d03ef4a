// The cable list of the circuit sheet against the shipped catalogue: the rows
// offered for a circuit, a row taken as the circuit's cable, rows written back.
#include "catalogues/fer_cables.h"
#include "catalogues/tests/staged_catalogue_fixture.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace fer {
namespace {

// Runs TFerCables for the manufacturer DIZI on the staged catalogue. FindAllCablesDispo turns a
// circuit record into a list of rows, SetDatasSelect carries one row into the circuit, and GetData
// and SetData read and write a row by its ID. Besides the record, the tests look at state shared
// through the base fixture: messages gathered in shown, and the pole type and error number in
// child->FRecCan. The base fixture must be set up before the cables object, which is built on
// child, and torn down after it.
class CableOffer : public StagedCatalogueTest {
protected:
    void SetUp() override
    {
        StagedCatalogueTest::SetUp();
        cables = std::make_unique<TFerCables>(child.get(), QStringLiteral("DIZI"));
    }
    void TearDown() override
    {
        // The cables object was built on child, so it goes before the base fixture is taken down.
        cables.reset();
        StagedCatalogueTest::TearDown();
    }

    // One section serves phase, neutral and PE, each with one conductor. Fields not set here are
    // zero, among them SectionMin and EtatCir, which single tests then fill to reach another path.
    static TRecCir Circuit(TContenu contenu, double section, const char* family = "XLPE-1KV (90°C)")
    {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C1"));
        rec.DataSais.TypCable.setText(QString::fromUtf8(family));
        rec.DataSais.CabContenu = contenu;
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.Longueur = 20;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = float(section);
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        return rec;
    }
    // The rows of a result as (conductors, green-yellow, real section).
    struct Row {
        int conductors;
        bool greenYellow;
        double section;
        QString family;
    };
    // Walks the result from its first row to the end, so the cursor no longer stands where the
    // search placed it. Tests of the placed row read q directly instead.
    static std::vector<Row> Rows(TCatalogueRows& q)
    {
        std::vector<Row> out;
        for (q.first(); !q.eof(); q.next())
            out.push_back({int(q.asInteger("NbConducteur")), q.asBoolean("VertJaune"), q.asFloat("SectionReelle"),
                           q.asString("FamilleCable")});
        return out;
    }

    std::unique_ptr<TFerCables> cables;
};

TEST_F(CableOffer, PhaseListStartsAtAQuarterOfThePhaseSectionAboveTheMinimum)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 50);
    // The minimum of 6 lies below a quarter of the phase section, 50 / 4 = 12.5, so the quarter
    // sets the lower bound.
    rec.DataHors.SectionMin = 6;
    TCatalogueRows q;
    const int n = cables->FindAllCablesDispo(rec, q, 0, 0, false);
    ASSERT_GT(n, 0);
    EXPECT_EQ(n, q.rowCount());
    double smallest = 1e9;
    for (const Row& r : Rows(q)) {
        EXPECT_GE(r.section, 12.5);
        EXPECT_LE(r.section, 1600);
        // Five conductors, not limited, or single-core (the alternative).
        EXPECT_TRUE(r.conductors == 5 || r.conductors == 0 || r.conductors == 1) << r.conductors;
        smallest = std::min(smallest, r.section);
    }
    // The smallest section offered from 12.5 upwards is 16. This also shows that the list starts
    // right at the bound and not somewhere higher.
    EXPECT_EQ(smallest, 16.0);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec.DataSais.TypCable.text(), QStringLiteral("XLPE-1KV (90°C)")); // put back
}

TEST_F(CableOffer, FourRequiredConductorsWithOnePePerPhase)
{
    // Three phases and a PE: five-conductor cables, single-core ones and four
    // conductors without a green-yellow core; never a 4G cable.
    TRecCir rec = Circuit(TContenu::tc3PT, 16);
    TCatalogueRows q;
    ASSERT_GT(cables->FindAllCablesDispo(rec, q, 0, 0, false), 0);
    // The check in the loop only rules out wrong rows and would also pass if one kind were absent.
    // These flags prove that both kinds are really offered.
    bool fiveCore = false, fourWithoutPe = false;
    for (const Row& r : Rows(q)) {
        EXPECT_TRUE(r.conductors == 5 || r.conductors == 0 || r.conductors == 1 ||
                    (r.conductors == 4 && !r.greenYellow))
            << r.conductors << " " << r.greenYellow;
        fiveCore = fiveCore || r.conductors == 5;
        fourWithoutPe = fourWithoutPe || (r.conductors == 4 && !r.greenYellow);
    }
    EXPECT_TRUE(fiveCore);
    EXPECT_TRUE(fourWithoutPe);
}

TEST_F(CableOffer, UnknownFamilyLeavesTheListOnTheManufacturersCables)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 16, "NO-SUCH (90°C)");
    TCatalogueRows q;
    const int n = cables->FindAllCablesDispo(rec, q, 0, 0, false);
    // The expected number is counted in the catalogue itself, so the test does not depend on how
    // many cables the manufacturer has there.
    const int all = CableDatabase()
                        .select(QStringLiteral("SELECT COUNT(*) FROM CablesTable WHERE CodeFabricant='DIZI'"))
                        .value(0)
                        .toInt();
    EXPECT_EQ(n, all);
    ASSERT_EQ(shown.size(), 1);
    // The message names the family without its temperature: "NO-SUCH (90°C)" is reported as
    // NO-SUCH.
    EXPECT_EQ(shown.front(), QStringLiteral("Type NO-SUCH inconnu."));
    EXPECT_EQ(child->FRecCan.IErrDon, 43);
}

TEST_F(CableOffer, UnknownManufacturerOffersNothingInAMessageBox)
{
    TFerCables other(child.get(), QStringLiteral("NONE"));
    // Messages from building the object are dropped, so that what is checked below comes from the
    // search.
    shown.clear();
    TRecCir rec = Circuit(TContenu::tc3PNT, 16);
    TCatalogueRows q;
    EXPECT_EQ(other.FindAllCablesDispo(rec, q, 0, 0, false), 0);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.back(), QStringLiteral("Fabricant NONE inconnu."));
}

TEST_F(CableOffer, ErroneousCircuitGetsTheWholeFamilyFromAQuarterOfItsSection)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 100);
    // With this state the circuit takes the path for erroneous circuits. The section bound stays,
    // 100 / 4 = 25, but the number of conductors no longer narrows the list.
    rec.DataResult.EtatCir = 16;
    TCatalogueRows q;
    ASSERT_GT(cables->FindAllCablesDispo(rec, q, 0, 0, false), 0);
    bool otherCounts = false;
    for (const Row& r : Rows(q)) {
        EXPECT_GE(r.section, 25.0);
        EXPECT_EQ(r.family, QStringLiteral("XLPE-1KV"));
        // Collects rows that the normal search for these contents would not offer, that is, with a
        // conductor count other than 5, 1 or 0.
        otherCounts = otherCounts || (r.conductors != 5 && r.conductors != 1 && r.conductors != 0);
    }
    EXPECT_TRUE(otherCounts); // no conductor step
}

TEST_F(CableOffer, ListIsPlacedOnTheCircuitsCurrentCable)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 16);
    // The reference is in small letters and the catalogue row in capitals, so the match must
    // ignore case. The last argument, true in this test, asks for the list to be placed on a row.
    rec.IDCablePh.setText(QStringLiteral("diz-xc-5g25"));
    TCatalogueRows q;
    ASSERT_GT(cables->FindAllCablesDispo(rec, q, 0, 0, true), 1);
    EXPECT_EQ(q.asString("IDFabricant"), QStringLiteral("DIZ-XC-5G25"));
    // Without that reference: the row of the circuit's section label.
    rec.IDCablePh.clear();
    // The label says 35 while the forced phase section is still 16, so landing on 35 shows that
    // the label is what is searched for.
    rec.SPhNorme.setText(QStringLiteral("35 mm²"));
    cables->FindAllCablesDispo(rec, q, 0, 0, true);
    EXPECT_EQ(q.asString("SectionTxt"), QStringLiteral("35 mm²"));
}

TEST_F(CableOffer, SingleCoreRowMakesTheCircuitSingleCoreAndForcesEverything)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 95);
    // The select uses the class's own column list, so that the row has the columns SetDatasSelect
    // expects.
    TCatalogueRows q = CableDatabase().select(
        QStringLiteral("SELECT %1 FROM CablesTable WHERE IDFabricant='DIZ-XC-1X95'").arg(TFerCables::kCableColumns));
    ASSERT_FALSE(q.isEmpty());
    cables->SetDatasSelect(rec, q);
    EXPECT_EQ(child->FRecCan.CabPol, UNIPOL);
    // The circuit started as MULTI, so the single-core row has replaced its laying mode as well as
    // the pole type.
    EXPECT_EQ(rec.DataSais.CabMode, TModePol::UNI_Trefle);
    EXPECT_EQ(rec.DataForc.SPH, 95.0f);
    EXPECT_EQ(rec.SPhNorme.text(), QStringLiteral("95 mm²"));
    EXPECT_EQ(rec.DataSais.TypCable.text(), QStringLiteral("XLPE-1KV (90°C)"));
    // The flags are converted to bool so that the braced list has a single element type for the
    // loop.
    for (bool forced : {bool(rec.DataForc.NBCPHForce), bool(rec.DataForc.NBCNForce), bool(rec.DataForc.NBCPEForce),
                        bool(rec.DataForc.SPHForce), bool(rec.DataForc.SNForce), bool(rec.DataForc.SPEForce)})
        EXPECT_TRUE(forced);
}

// The identifier picks the catalogue row and contenu sets the circuit's contents; the other values
// are expected after the row is taken: pole type, mode, then the sections of phase, neutral and
// PE.
struct PickCase {
    const char* name;
    const char* idFabricant;
    TContenu contenu;
    TypPol pol;
    TModePol mode;
    float sph, sn, spe;
};

// CableOffer already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class CablePicked : public CableOffer, public testing::WithParamInterface<PickCase> {};

TEST_P(CablePicked, SectionsAndPoleTypeOfTheChosenRow)
{
    const PickCase& c = GetParam();
    // None of the cases expects 10, so a phase or neutral section that was not written shows up at
    // once.
    TRecCir rec = Circuit(c.contenu, 10);
    rec.DataForc.SPE = 6; // the PE beside the cable keeps the circuit's own
    TCatalogueRows q = CableDatabase().select(
        QStringLiteral("SELECT %1 FROM CablesTable WHERE IDFabricant=?").arg(TFerCables::kCableColumns),
        {QString::fromUtf8(c.idFabricant)});
    ASSERT_FALSE(q.isEmpty());
    cables->SetDatasSelect(rec, q);
    EXPECT_EQ(child->FRecCan.CabPol, c.pol);
    EXPECT_EQ(rec.DataSais.CabMode, c.mode);
    EXPECT_EQ(rec.DataForc.SPH, c.sph);
    EXPECT_EQ(rec.DataForc.SN, c.sn);
    EXPECT_EQ(rec.DataForc.SPE, c.spe);
}

// In the second case the four cores of 4X25 go to three phases and neutral, so the PE stays
// outside, the mode becomes MULTI_et_T and the circuit's 6 is kept. In the last case the contents
// have no neutral, yet SN still receives the phase section of 25.
INSTANTIATE_TEST_SUITE_P(Rows, CablePicked,
                         testing::Values(PickCase{"FiveCoreHoldsEverything", "DIZ-XC-5G25", TContenu::tc3PNT, MULTIPOL,
                                                  TModePol::MULTI, 25, 25, 25},
                                         PickCase{"FourCoreLeavesThePeOutside", "DIZ-XC-4X25", TContenu::tc3PNT,
                                                  TSEPAREE, TModePol::MULTI_et_T, 25, 25, 6},
                                         // The reduced core is the PE unless the neutral is to be reduced.
                                         PickCase{"ReducedCoreIsThePe", "DIZ-XC-4X25+1G16", TContenu::tc3PNT, MULTIPOL,
                                                  TModePol::MULTI, 25, 25, 16},
                                         PickCase{"ReducedCoreOfAPeCableOfThreePhases", "DIZ-XC-3X25+1G16",
                                                  TContenu::tc3PT, MULTIPOL, TModePol::MULTI, 25, 25, 16}),
                         [](const testing::TestParamInfo<PickCase>& i) { return std::string(i.param.name); });

TEST_F(CableOffer, RowWrittenBackByIdentifier)
{
    // A private copy of the catalogue as the project's configuration database.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("cfg.cdb"));
    ASSERT_TRUE(QFile::copy(QDir(StagedConfig()).filePath(QStringLiteral("Pravelo.cdb")), copy));
    // QFile::copy carries the permissions of the source over, so a read-only catalogue would give
    // a copy that SetData could not write to.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TCatalogueConnection cfg(copy);
    cfg.open();
    // DB_CFG is set before the project object is built and points to a local connection, which has
    // to outlive its use.
    child->DB_CFG = &cfg;
    TFerCables project(child.get(), QStringLiteral("DIZI"));
    TCableDB row = project.GetData(25);
    // A row that is not found comes back with ID 0, so this stops the test before it works on an
    // empty record.
    ASSERT_EQ(row.ID, 25);
    // Read by plain SQL, so the reference value does not depend on GetData.
    const uint8_t type =
        uint8_t(cfg.select(QStringLiteral("SELECT TypeConduct FROM CablesTable WHERE ID=25")).value(0).toInt());
    row.IsAutorise = false;
    // The quotation marks show that such characters survive the way into the database and back.
    row.SectionCommerciale.setText(QStringLiteral("5G10 \"x\""));
    row.Diametre = 16.6;
    row.TypeConduct = uint8_t(type + 1); // not written: the row keeps its conductor type
    project.SetData(25, row);
    const TCableDB back = project.GetData(25);
    EXPECT_FALSE(bool(back.IsAutorise));
    EXPECT_EQ(back.SectionCommerciale.text(), QStringLiteral("5G10 \"x\""));
    // The diameter is kept as a whole number and rounded: 16.6 returns as 17, where cutting off
    // would give 16.
    EXPECT_EQ(back.Diametre, 17.0);
    EXPECT_EQ(back.TypeConduct, type);
    // No such row: nothing written, an all-zero record read.
    project.SetData(99999, row);
    EXPECT_EQ(project.GetData(99999).ID, 0);
    // The connection ends with this function while child lives on until TearDown, so the pointer
    // must not stay behind.
    child->DB_CFG = nullptr;
}

} // namespace
} // namespace fer
