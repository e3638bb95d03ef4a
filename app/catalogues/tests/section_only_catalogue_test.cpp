// Section choice in catalogues that carry only sections ("INT"), and the cable
// data of projects of version 5.4 (their generic cable types and 5.4-layout rows).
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

// Puts a circuit through section choice on the staged catalogue databases and checks the sections,
// designations, error code and dialogs that result. A test builds a record with Circuit, adjusts
// it, then hands it to Choose, which makes the catalogue calls; results are read back from the
// record, from child->FRecCan and from the inherited `shown` list. OlderProject adds a writable
// copy of a database to the same setup and lends it to the project window. The two parameterized
// suites share one case struct and check the conversion of 5.4 cable types, first on hand-written
// rows, then on the staged ones.
class SectionOnly : public StagedCatalogueTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it creates the child that the next line writes to.
        StagedCatalogueTest::SetUp();
        child->FRecCan.CabPol = MULTIPOL;
    }
    // The sections come in the order phase, neutral, PE, with one conductor for each role. Flags
    // such as SNForce, Verrou or IsImportV54 are set by the test on the returned record, before
    // Choose.
    TRecCir Circuit(TContenu contenu, float sph, float sn, float spe)
    {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C7"));
        rec.DataSais.TypCable.setText(QStringLiteral("PR (90°C)"));
        rec.DataSais.CabContenu = contenu;
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.Longueur = 40;
        rec.DataForc.SPH = sph, rec.DataForc.SN = sn, rec.DataForc.SPE = spe;
        rec.DataForc.NBCPH = 1, rec.DataForc.NBCN = 1, rec.DataForc.NBCPE = 1;
        rec.CableCodeConstTKR.setText(QStringLiteral("INT"));
        return rec;
    }
    // Order matters: the counts go into FRecCan, the catalogue of INT is read, the sections are
    // selected, and only then are they written to the circuit. Expectations on the record
    // therefore hold only after the whole sequence.
    void Choose(TRecCir& rec)
    {
        // The calculation's conductor counts, which the choice copies into the circuit.
        child->FRecCan.NBCPHX = rec.DataForc.NBCPH, child->FRecCan.NBCNX = rec.DataForc.NBCN;
        child->FRecCan.NBCPEX = rec.DataForc.NBCPE;
        TFerCables::RelitFerCables(child.get(), QStringLiteral("INT"), QStringLiteral("C7"));
        // The label travels through a local and is put back below, so that SetSections sees
        // whatever SelectSections left in it.
        QString label = rec.DataSais.TypCable.text();
        child->FerCables->SelectSections(rec.DataSais.CabContenu, label, 1, false, 0, 0, false, 400);
        rec.DataSais.TypCable.setText(label);
        child->FerCables->SetSections(rec, false, false, true, false);
    }
};

TEST_F(SectionOnly, MultiCoreLinkTakesTheStandardSections)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 16, 16, 16);
    Choose(rec);
    ASSERT_TRUE(child->FerCables->IsCableAll());
    EXPECT_EQ(rec.DataForc.SPH, 16.0f);
    EXPECT_EQ(rec.SPhNorme.text(), QStringLiteral("16 mm²"));
    EXPECT_EQ(rec.SPeNorme.text(), QStringLiteral("16 mm²"));
    // Three phases, neutral and PE all at 16 make five equal cores, hence 5G16.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("5G16"));
    // The identifier does not follow the chosen size: the circuit is at 16 mm² while the row named
    // is the 1.5 one.
    EXPECT_EQ(rec.IDCablePh.text(), QStringLiteral("INT-PR-1.5")); // the family's first row
    EXPECT_EQ(child->FRecCan.IErrDon, 0);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(SectionOnly, ReducedNeutralFromTheStandardTable)
{
    // 35 mm² phases: the reduced section of the table is 16 mm².
    TRecCir rec = Circuit(TContenu::tc3PNT, 35, 10, 35);
    Choose(rec);
    // The circuit came in with a neutral of 10 that is not forced, so the choice is free to raise
    // it to 16.
    EXPECT_EQ(rec.DataForc.SN, 16.0f);
    // A neutral of another size is written apart: three phases and the PE give 4G35, then +N16.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("4G35+N16"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(SectionOnly, ForcedNeutralBelowTheReducedSectionIsOutOfCatalogue)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 35, 10, 35);
    // The one difference from the test before: a forced neutral stays at 10, below the reduced 16,
    // and the choice ends in error 43 instead of raising it.
    rec.DataForc.SNForce = true;
    Choose(rec);
    EXPECT_EQ(child->FRecCan.IErrDon, 43);
    // Fatal on purpose, since front() on an empty list is undefined.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(),
              QStringLiteral("La liaison comprend un câble hors catalogue. Modifiez les paramètres du câble (C66)"));
}

TEST_F(SectionOnly, NeutralLargerThanThePhasesBlanksTheDesignations)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 16, 25, 16);
    Choose(rec);
    EXPECT_EQ(child->FRecCan.IErrDon, 43);
    // A blanked designation is a single space, not an empty string, so isEmpty() would not
    // recognise it.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral(" "));
    EXPECT_EQ(rec.DataResult.PE.text(), QStringLiteral(" "));
}

TEST_F(SectionOnly, ProjectsOfVersion54ThatCarryTheCircuitAreNotWarned)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 35, 10, 35);
    rec.DataForc.SNForce = true;
    // The sections are those that raise the out-of-catalogue dialog above; this flag alone keeps
    // it from showing. Only the dialogs are checked here, not the error code.
    rec.IsImportV54 = true;
    Choose(rec);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(SectionOnly, SingleCoreLinkIsWrittenInTheSingleCoreForm)
{
    // Replaces the MULTIPOL of SetUp and must precede Choose. The circuit carries its own laying
    // mode, so both are changed together.
    child->FRecCan.CabPol = UNIPOL;
    // 47.5 mm²: the real section of the 50 mm² size.
    TRecCir rec = Circuit(TContenu::tc3PNT, 95, 95, 47.5f);
    rec.DataSais.CabMode = TModePol::UNI_Trefle;
    Choose(rec);
    // Only the three phases are counted in this text, although the neutral is also 95.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3X(1x95)"));
    // The designation carries the nominal size: 47.5 in, 1x50 out.
    EXPECT_EQ(rec.DataResult.PE.text(), QStringLiteral("1x50"));
}

TEST_F(SectionOnly, LockedCircuitIsNotChosenAgain)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 35, 35, 35);
    // Choose does not look at the lock itself, so it is the catalogue calls that must leave the
    // circuit alone. The text "kept" and the empty identifier would both change if a choice were
    // written.
    rec.DataSais.Verrou = true;
    rec.DataResult.EtatCir = 0;
    rec.DataResult.Cable.setText(QStringLiteral("kept"));
    Choose(rec);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("kept"));
    EXPECT_TRUE(rec.IDCablePh.isEmpty());
}

// A project configuration database holding the program's catalogue and rows of
// the 5.4 layout of two older manufacturers.
class OlderProject : public SectionOnly {
protected:
    void SetUp() override
    {
        SectionOnly::SetUp();
        copy = dir.filePath(QStringLiteral("afrcfg.cfg"));
        // The DELETE and INSERT below work on this copy, leaving the staged database as it is for
        // other tests. If the copy fails, SetUp stops here, the test body is skipped, and TearDown
        // still runs with a null cfg.
        ASSERT_TRUE(QFile::copy(QDir(StagedConfig()).filePath(QStringLiteral("Pravelo.cdb")), copy));
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // refuses the statements below.
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        cfg = std::make_unique<TCatalogueConnection>(copy);
        cfg->open();
        // The program's own rows kept for such projects left out: these are the only ones.
        cfg->execute(QStringLiteral("DELETE FROM CablesTable WHERE Version='54'"));
        // Values follow the column list of the INSERT. Each family appears at 70 and at 90 under a
        // different maker, so the maker returned tells which temperature was matched. The last two
        // rows serve the section limit: 240 with 5 conductors, and a larger 400 with 1 that must
        // not win.
        const char* rows[] = {
            "(9001, 1, 'PR', 70, 'PR', 'OLDA', 'IT', '54', 16, 0, 0)",
            "(9002, 1, 'PR', 90, 'PR', 'OLDB', 'BE', '54', 16, 0, 0)",
            "(9003, 1, 'H07RN-F', 70, 'H07RN-F', 'OLDC', 'DE', '54', 25, 0, 0)",
            "(9004, 1, 'H07RN-F', 90, 'H07RN-F', 'OLDD', 'AT', '54', 25, 0, 0)",
            "(9005, 1, 'PR', 90, 'PR', 'OLDB', 'BE', '54', 240, 5, 0)",
            "(9006, 1, 'PR', 90, 'PR', 'OLDB', 'BE', '54', 400, 1, 0)",
        };
        for (const char* r : rows)
            cfg->execute(QStringLiteral("INSERT INTO CablesTable (ID, IsAutorise, FamilleCable, TempMax, FamilleCuAl, "
                                        "CodeFabricant, CodePays, Version, SectionReelle, NbConducteur, MetalAme) "
                                        "VALUES %1")
                             .arg(QLatin1String(r)));
        // The window only borrows the connection; cfg keeps ownership.
        child->DB_CFG = cfg.get();
    }
    void TearDown() override
    {
        // Cleared while the connection still exists, so the window never holds a dangling pointer
        // between here and its destruction in the base TearDown.
        child->DB_CFG = nullptr;
        cfg.reset();
        SectionOnly::TearDown();
    }
    // Declared before cfg, so it is destroyed after it: the folder is removed once the connection
    // is gone.
    QTemporaryDir dir;
    QString copy;
    std::unique_ptr<TCatalogueConnection> cfg;
};

// The type and maker are inputs; found and the last three fields are what the call must leave. In
// a refused case those three repeat the inputs. The name becomes part of the test name, so it must
// be unique and hold only letters and digits.
struct ConvertCase {
    const char* name;
    const char* type;
    const char* fabricant;
    bool found;
    const char* label;
    const char* code;
    const char* pays;
};

class CableTypeOfVersion54 : public OlderProject, public testing::WithParamInterface<ConvertCase> {};

TEST_P(CableTypeOfVersion54, MapsToAFamilyOfTheCatalogue)
{
    const ConvertCase& c = GetParam();
    // These three are both input and output. For example "prc", DIZI, FR matches row 9002 and
    // comes back as "PR (90°C)", OLDB, BE.
    QString type = QString::fromUtf8(c.type), code = QString::fromUtf8(c.fabricant), pays = QStringLiteral("FR");
    EXPECT_EQ(TFerCables::ConvertV54ToV55(child.get(), type, code, pays), c.found);
    EXPECT_EQ(type, QString::fromUtf8(c.label));
    EXPECT_EQ(code, QString::fromUtf8(c.code));
    EXPECT_EQ(pays, QString::fromUtf8(c.pays));
}

// A family the given maker offers keeps that maker. Otherwise the 5.4 rows decide: "PR" finds the
// row at 70 of OLDA, while "prc" asks for 90 and finds OLDB. The lower-case inputs show that case
// is ignored.
INSTANTIATE_TEST_SUITE_P(
    Types, CableTypeOfVersion54,
    testing::Values(ConvertCase{"FamilyOfTheManufacturer", "XLPE-1KV", "DIZI", true, "XLPE-1KV (90°C)", "DIZI", "FR"},
                    ConvertCase{"CrossLinkedMapsToPrAt90", "prc", "DIZI", true, "PR (90°C)", "OLDB", "BE"},
                    ConvertCase{"RubberAt70", "H07RN-F", "DIZI", true, "H07RN-F (70°C)", "OLDC", "DE"},
                    ConvertCase{"RubberWithCrossLinkedAt90", "h07rn-f/pr", "DIZI", true, "H07RN-F (90°C)", "OLDD",
                                "AT"},
                    ConvertCase{"OtherTypesTheirOwn54Family", "PR", "DIZI", true, "PR (70°C)", "OLDA", "IT"},
                    ConvertCase{"UnknownTypeLeavesEverything", "XYZ", "DIZI", false, "XYZ", "DIZI", "FR"}),
    [](const testing::TestParamInfo<ConvertCase>& i) { return std::string(i.param.name); });

// The shipped catalogue keeps rows for such projects: each generic name of
// 5.4 and older, and each family name of today with its maker emptied, gives
// the family it means today with that family's temperature.
class ShippedRowsOfVersion54 : public SectionOnly, public testing::WithParamInterface<ConvertCase> {};

TEST_P(ShippedRowsOfVersion54, GiveTheFamilyOfToday)
{
    const ConvertCase& c = GetParam();
    // The country starts empty, so one found afterwards was filled in by the conversion; the
    // refused case must leave it empty.
    QString type = QString::fromUtf8(c.type), code = QString::fromUtf8(c.fabricant), pays;
    EXPECT_EQ(TFerCables::ConvertV54ToV55(child.get(), type, code, pays), c.found);
    EXPECT_EQ(type, QString::fromUtf8(c.label));
    EXPECT_EQ(code, QString::fromUtf8(c.code));
    EXPECT_EQ(pays, QString::fromUtf8(c.pays));
    if (!c.found)
        return;
    // The family named is one the maker offers, at that temperature.
    TFerCables cables(child.get(), code);
    EXPECT_TRUE(cables.ListeFamilles().contains(type)) << qPrintable(cables.ListeFamilles().join(u'|'));
}

// The maker can change the answer for one name: "PR" with no maker, or with the unknown OLDX,
// becomes XLPE-1KV of DIZI, while "PR" with INT stays a family of INT.
INSTANTIATE_TEST_SUITE_P(
    Types, ShippedRowsOfVersion54,
    testing::Values(ConvertCase{"CrossLinked", "PR", "", true, "XLPE-1KV (90°C)", "DIZI", "FR"},
                    ConvertCase{"CrossLinkedOfAMakerGone", "PR", "OLDX", true, "XLPE-1KV (90°C)", "DIZI", "FR"},
                    ConvertCase{"CrossLinkedInLowerCase", "prc", "", true, "XLPE-1KV (90°C)", "DIZI", "FR"},
                    ConvertCase{"Thermoplastic", "PVC", "", true, "PVC-1KV (70°C)", "DIZI", "FR"},
                    ConvertCase{"RubberAt70", "H07RN-F", "", true, "PVC-1KV (70°C)", "DIZI", "FR"},
                    ConvertCase{"RubberAt90", "H07RN-F/PR", "", true, "XLPE-1KV (90°C)", "DIZI", "FR"},
                    ConvertCase{"FamilyOfTodayWithoutItsMaker", "XLPE-1KV", "", true, "XLPE-1KV (90°C)", "DIZI", "FR"},
                    ConvertCase{"ThermoplasticOfToday", "pvc-1kv", "", true, "PVC-1KV (70°C)", "DIZI", "FR"},
                    ConvertCase{"SingleConductors", "COND-ISOLE", "", true, "COND-ISOLE (70°C)", "DIZI", "FR"},
                    ConvertCase{"SectionOnlyFamilyOfItsMaker", "PR", "INT", true, "PR (90°C)", "INT", "FR"},
                    ConvertCase{"UnknownEvenToTheKeptRows", "XYZ-1KV", "", false, "XYZ-1KV", "", ""}),
    [](const testing::TestParamInfo<ConvertCase>& i) { return std::string(i.param.name); });

// The kept rows are no cables to choose: the maker's families, their sections
// and its catalogue layout are those of today.
TEST_F(SectionOnly, RowsKeptForOlderProjectsLeaveTheMakersCatalogueAsItIs)
{
    TFerCables cables(child.get(), QStringLiteral("DIZI"));
    EXPECT_FALSE(cables.IsCableV54());
    EXPECT_EQ(cables.ListeFamilles().size(), 5);
    EXPECT_FALSE(cables.ListeFamillesEquiv().contains(QStringLiteral("PR"), Qt::CaseInsensitive));
    // One "maker=version" entry per line, each ended by CR LF, the last included.
    EXPECT_EQ(TFerCables::GetConstructeurs_Version(child.get()), QStringLiteral("DIZI=0\r\nINT=0\r\n"));
}

TEST_F(OlderProject, ConversionWithoutADatabaseIsRefusedQuietly)
{
    // Both the project's connection and the shared databases are taken away. With them in place,
    // this same input converts to "PR (70°C)" of OLDA.
    child->DB_CFG = nullptr;
    CloseCatalogueDatabases();
    QString type = QStringLiteral("PR"), code = QStringLiteral("DIZI"), pays = QStringLiteral("FR");
    EXPECT_FALSE(TFerCables::ConvertV54ToV55(child.get(), type, code, pays));
    EXPECT_EQ(type, QStringLiteral("PR"));
}

TEST_F(OlderProject, SectionLimitOfFiveCoreCables)
{
    TRecCir rec{};
    rec.DataSais.TypCable.setText(QStringLiteral("PR (90°C)"));
    rec.CableCodeConstTKR.setText(QStringLiteral("OLDB"));
    EXPECT_EQ(TFerCables::GetLimitSansPEV54(child.get(), rec), 240.0); // the single-core row does not count
    // A family without 5-core rows: the temperature of the label.
    rec.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
    rec.DataSais.TypCable.setText(QStringLiteral("XLPE-1KV (90°C)"));
    // The returned number changes meaning here: without a 5-core row it is the 90 read from the
    // label, not a section.
    EXPECT_EQ(TFerCables::GetLimitSansPEV54(child.get(), rec), 90.0);
    rec.DataSais.TypCable.setText(QStringLiteral("PVC"));
    // A label with no temperature in brackets falls back to 60.
    EXPECT_EQ(TFerCables::GetLimitSansPEV54(child.get(), rec), 60.0);
}

} // namespace
} // namespace fer
