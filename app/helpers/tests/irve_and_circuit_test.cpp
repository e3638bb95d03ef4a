/*
 * Tests the lookups in charging point catalogues and installation method maps, then the functions
 * that bring a circuit record into a consistent state. The catalogue tests share a fixture that
 * creates Base and Config folders in a temporary directory, points the global Folders() at them
 * and puts the earlier folders back afterwards. They pass file names and references, and the
 * helpers find the databases through those folders. The circuit tests need no files: they fill a
 * zeroed record, call an update function and compare the fields.
 */
#include "cfg_test_support.h"
#include "helpers/circuit_adjustments.h"
#include "catalogues/irve_catalogue.h"
#include "services/folders.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

// Folders() is shared by the whole process, so a test that left its temporary folders there would
// send later tests to a deleted directory.
class IrveCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // The current folders must be saved before the SetFolder calls below replace them.
        savedBase = Folders().GetRepBase();
        savedCfg = Folders().GetRepCFG();
        QDir().mkpath(dir.filePath(QStringLiteral("Base")));
        QDir().mkpath(dir.filePath(QStringLiteral("Config")));
        Folders().SetFolder(QStringLiteral("BASE"), dir.filePath(QStringLiteral("Base")));
        Folders().SetFolder(QStringLiteral("CFG"), dir.filePath(QStringLiteral("Config")));
        // The maker is 'Voltix' in DBInfos but 'VX' in the product rows, so a test can tell which
        // table a name came from. B22 and B7 differ in the Mode4 column, which gives one reference
        // for each answer.
        catalogue = makeDb(dir.filePath(QStringLiteral("Base/Bornes.irv")),
                           QStringLiteral("CREATE TABLE DBInfos (Fabricant TEXT(60), Annee TEXT(10));"
                                          "INSERT INTO DBInfos VALUES ('Voltix', '2024');"
                                          "CREATE TABLE Data_IRVE (RefInterne TEXT(25), NomProduit TEXT(25), "
                                          "NbPointcharge BYTE, TypeDifferentiel BYTE, RDCDD6mA BYTE, "
                                          "CodConstructeur TEXT(60), Mode4 BYTE);"
                                          "INSERT INTO Data_IRVE VALUES ('B22', 'Borne 22', 2, 1, 1, 'VX', 1), "
                                          "('B7', 'Borne 7', 1, 2, 0, 'VX', 0);"));
    }
    // GoogleTest also calls this after a failed assertion in the test body, so the folders are
    // restored in that case too. The temporary directory is a member and is removed only later.
    void TearDown() override
    {
        Folders().SetFolder(QStringLiteral("BASE"), savedBase);
        Folders().SetFolder(QStringLiteral("CFG"), savedCfg);
    }
    // Only the catalogue file name and the internal reference are set; the rest of the record is
    // zero.
    static TRecCir chargingPoint(const QString& file, const QString& ref)
    {
        TRecCir c{};
        c.BorneIRVE.IrveFichierConst.setText(file);
        c.BorneIRVE.IrveReferenceInterne.setText(ref);
        return c;
    }
    QTemporaryDir dir;
    QString catalogue, savedBase, savedCfg;
};

TEST_F(IrveCatalogue, ManufacturerOfAMakersOrAUsersCatalogue)
{
    QString fab = QStringLiteral("?"), year = QStringLiteral("?");
    GetIrveCatalogueInfo(chargingPoint(QStringLiteral("Bornes.irv"), QStringLiteral("B22")), fab, year);
    EXPECT_EQ(fab, QStringLiteral("Voltix"));
    EXPECT_EQ(year, QStringLiteral("2024"));
    platform::SqlConnection c(catalogue);
    c.open();
    // The word 'user' in place of a year marks a user's catalogue. The manufacturer then comes
    // from the product's own row, so the answer changes from "Voltix" to "VX".
    c.execute(QStringLiteral("UPDATE DBInfos SET Annee = 'user'"));
    GetIrveCatalogueInfo(chargingPoint(QStringLiteral("Bornes.irv"), QStringLiteral("B22")), fab, year);
    EXPECT_EQ(fab, QStringLiteral("VX"));
    EXPECT_EQ(year, QStringLiteral("user"));
    // In a user's catalogue an unknown reference clears the manufacturer, so the "VX" of the
    // previous call does not linger.
    GetIrveCatalogueInfo(chargingPoint(QStringLiteral("Bornes.irv"), QStringLiteral("none")), fab, year);
    EXPECT_EQ(fab, QString());
    // Without a row in DBInfos nothing is known about the catalogue, and the caller's value is
    // left as it was.
    c.execute(QStringLiteral("DELETE FROM DBInfos"));
    fab = QStringLiteral("kept");
    GetIrveCatalogueInfo(chargingPoint(QStringLiteral("Bornes.irv"), QStringLiteral("B22")), fab, year);
    EXPECT_EQ(fab, QStringLiteral("kept"));
}

TEST_F(IrveCatalogue, RefreshChangesOnlyWhatDiffers)
{
    TBorneIRVE b = chargingPoint(QStringLiteral("Bornes.irv"), QStringLiteral("b22")).BorneIRVE;
    b.IrveNomSimplifie.setText(QStringLiteral("BORNE 22"));
    b.IrveNbPointsCharge = 2;
    b.IrveTypeDifferentiel = 1;
    b.IrveDifferentielCC = 1;
    TBorneIRVE before = b;
    RefreshIrveRecord(b); // differs only in letter case: unchanged
    // Comparing all the bytes shows that not even the spelling of the texts was touched.
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
    // One real difference, 4 points against 2 in the catalogue, is enough to refresh the whole
    // record: the texts take the catalogue's spelling as well, "b22" becoming "B22".
    b.IrveNbPointsCharge = 4;
    RefreshIrveRecord(b);
    EXPECT_EQ(b.IrveNbPointsCharge, 2);
    EXPECT_EQ(b.IrveReferenceInterne.text(), QStringLiteral("B22"));
    EXPECT_EQ(b.IrveNomSimplifie.text(), QStringLiteral("Borne 22"));
    EXPECT_TRUE(IsIrveMode4(QStringLiteral("Bornes.irv"), QStringLiteral("B22")));
    EXPECT_FALSE(IsIrveMode4(QStringLiteral("Bornes.irv"), QStringLiteral("B7")));
    // A reference that is not in the catalogue gives false, not an error.
    EXPECT_FALSE(IsIrveMode4(QStringLiteral("Bornes.irv"), QStringLiteral("none")));
}

TEST_F(IrveCatalogue, ACatalogueNameOutsideTheFolderIsNeverOpened)
{
    // This is a valid catalogue one level above Base, exactly where "../x" leads. Without it, the
    // exception could come simply from a file that does not exist.
    makeDb(dir.filePath(QStringLiteral("x")), QStringLiteral("CREATE TABLE DBInfos (Fabricant TEXT(60), Annee "
                                                             "TEXT(10)); INSERT INTO DBInfos VALUES ('Out', '1');"));
    for (const char* name : {"../x", "/etc/passwd", "sub/../../x", ""}) {
        QString fab = QStringLiteral("kept"), year = QStringLiteral("kept");
        EXPECT_THROW(GetIrveCatalogueInfo(chargingPoint(QLatin1String(name), QStringLiteral("B22")), fab, year),
                     platform::EDatabaseError)
            << name;
        // The exception comes before the outputs are written, so the caller keeps its values.
        EXPECT_EQ(fab, QStringLiteral("kept"));
        EXPECT_THROW(IsIrveMode4(QLatin1String(name), QStringLiteral("B22")), platform::EDatabaseError);
    }
}

TEST_F(IrveCatalogue, HostileReferencesAndMethodsAreValues)
{
    // The map holds one row for norm 3, the norm used below. If a text acted as a wildcard or as a
    // condition that is true for every row, the answer would be "13" and not the "31" given when
    // nothing matches.
    makeDb(dir.filePath(QStringLiteral("Config/mdp.map")),
           QStringLiteral("CREATE TABLE Mapping_mdp (Num_Normes INTEGER, Num_mdp_old TEXT(10), Num_mdp_New "
                          "TEXT(10), IsAutorise BIT, Uni_Multi TEXT(5));"
                          "INSERT INTO Mapping_mdp VALUES (3, 'E', '13', 1, 'Multi');"));
    // Quotes and a full statement would show up in SQL built by joining strings, % and _ in a LIKE
    // comparison, and the 1000 letters go far beyond the 25 declared for the reference column.
    const QStringList hostile = {QStringLiteral("'"),
                                 QStringLiteral("\""),
                                 QStringLiteral("';DROP TABLE Data_IRVE;--"),
                                 QStringLiteral("%"),
                                 QStringLiteral("_"),
                                 QString(1000, QLatin1Char('r')),
                                 QStringLiteral("充电桩 зарядка"),
                                 QStringLiteral("' OR '1'='1")};
    for (const QString& text : hostile) {
        EXPECT_FALSE(IsIrveMode4(QStringLiteral("Bornes.irv"), text));
        QString fab, year;
        GetIrveCatalogueInfo(chargingPoint(QStringLiteral("Bornes.irv"), text), fab, year);
        QString method;
        MapModePose(3, text, 2, method);
        EXPECT_EQ(method, QStringLiteral("31"));
    }
    // Both tables still have the rows they started with, so no text was run as a statement.
    EXPECT_EQ(rowCount(catalogue, QStringLiteral("Data_IRVE")), 2);
    EXPECT_EQ(rowCount(dir.filePath(QStringLiteral("Config/mdp.map")), QStringLiteral("Mapping_mdp")), 1);
}

TEST_F(IrveCatalogue, InstallationMethodMapping)
{
    // Fixed single-core mappings need no map at all.
    const struct {
        const char* old;
        const char* mapped;
    } fixed[] = {{"3A", "4"},   {"4A", "4"},   {"31A", "6"},  {"32A", "7"},
                 {"34A", "10"}, {"18", "36A"}, {"33A", "50"}, {"5A", "59"}};
    // The map file does not exist yet, so a lookup that turned to it in these modes would throw.
    for (uint8_t mode : {4, 5, 6})
        for (const auto& f : fixed) {
            QString method;
            MapModePose(1, QLatin1String(f.old), mode, method);
            EXPECT_EQ(method, QLatin1String(f.mapped)) << f.old;
        }
    QString method;
    EXPECT_THROW(MapModePose(1, QStringLiteral("18"), 2, method), platform::EDatabaseError); // no mdp.map here
    makeDb(dir.filePath(QStringLiteral("Config/mdp.map")),
           QStringLiteral("CREATE TABLE Mapping_mdp (Num_Normes INTEGER, Num_mdp_old TEXT(10), Num_mdp_New "
                          "TEXT(10), IsAutorise BIT, Uni_Multi TEXT(5));"
                          "INSERT INTO Mapping_mdp VALUES (1, '18', '70', 1, 'Uni'), (1, '18', '71', 1, 'Multi'),"
                          "(1, '12', '72', 0, '-'), (1, '12', '73', 1, '-'), (2, '18', '74', 1, '-');"));
    // For norm 1 and "18", mode 2 takes the 'Multi' row, 71, not the 'Uni' row, 70. For "12" the
    // row 72 is not authorised, so 73 is used, and its '-' fits both mode 2 and mode 5. An unknown
    // method or norm gives "31". In mode 5 the fixed mapping of "18" to "36A" comes before the
    // map.
    const struct {
        int norme;
        const char* old;
        uint8_t mode;
        const char* expected;
    } cases[] = {
        {1, "18", 2, "71"}, {1, "12", 2, "73"}, {1, "12", 5, "73"},  {2, "18", 1, "74"},
        {1, "99", 2, "31"}, {3, "18", 2, "31"}, {1, "18", 5, "36A"},
    };
    for (const auto& c : cases) {
        MapModePose(c.norme, QLatin1String(c.old), c.mode, method);
        EXPECT_EQ(method, QLatin1String(c.expected)) << c.norme << " " << c.old << " " << int(c.mode);
    }
}

// One case: the protection base, the fuse factor and its forced flag before the update, then the
// factor and flag expected after it. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct KCase {
    const char* name;
    uint8_t base;
    float kDeclFus;
    bool forced;
    float expected;
    bool expectedForced;
};

class KCumuleCases : public ::testing::TestWithParam<KCase> {};

TEST_P(KCumuleCases, FuseFactorAndCumulatedFactor)
{
    const KCase& c = GetParam();
    TRecCir cir{};
    cir.DataSais.ProtBase = c.base;
    cir.KDeclFus = c.kDeclFus;
    cir.KDeclFusForc = c.forced;
    cir.DataSais.KT = 0.9f;
    cir.DataSais.KN = 0.8f;
    cir.DataSais.KexP = 1.1f;
    cir.DataHors.KDesequil = 0.95f;
    cir.KNeuCharge = 0.86f;
    UpdateKCumule(cir);
    EXPECT_FLOAT_EQ(cir.KDeclFus, c.expected);
    EXPECT_EQ(bool(cir.KDeclFusForc), c.expectedForced);
    // The product is about 0.647. The brackets fix the order of the float multiplications, because
    // another order can change the last bit and the comparison below is exact. The fuse factor is
    // not part of it.
    const float k = (((0.9f * 0.8f) * 1.1f) * 0.95f) * 0.86f;
    EXPECT_EQ(cir.CirCoefs.KCumule, k);
}

// Bases 18 and 19 keep the factor and its flag, even a factor of 0. Base 3 resets them to 1 and
// not forced. Base 16 keeps 0.9 but turns 0 into 1 and clears the flag, and base 7 keeps 0.7.
INSTANTIATE_TEST_SUITE_P(Bases, KCumuleCases,
                         ::testing::Values(KCase{"FuseBase19KeepsForced", 19, 0.8f, true, 0.8f, true},
                                           KCase{"FuseBase18KeepsZero", 18, 0.0f, true, 0.0f, true},
                                           KCase{"Base3Resets", 3, 0.8f, true, 1.0f, false},
                                           KCase{"Base16ZeroBecomesOne", 16, 0.0f, true, 1.0f, false},
                                           KCase{"Base16Keeps", 16, 0.9f, true, 0.9f, true},
                                           KCase{"Base7Keeps", 7, 0.7f, false, 0.7f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CircuitControlDevice, DerivedFromBaseAndSecondDevice)
{
    TRecCir cir{};
    cir.DataSais.ProtBase = 8;
    cir.Appareil2Data.Appareil2Present = true;
    cir.Appareil2Data.TypeAppareil2 = 24;
    cir.DataComplement.ProtCodeConstTKR.setText(QStringLiteral("ABC"));
    // The result tells whether the record was changed. Here the control device gets its technology
    // and class, and the protection's manufacturer code is copied to it.
    EXPECT_TRUE(UpdateCirCdeData(cir));
    EXPECT_EQ(cir.DataComplement.CdeTechnologie, TCdeTechnologie::cde_TechnoIndus);
    EXPECT_EQ(cir.DataComplement.CdeClasse, TCdeClass::cde_ClassAC3);
    EXPECT_EQ(cir.DataComplement.CdeCodeConstTKR.text(), QStringLiteral("ABC"));
    // A second call on the same input finds nothing to change, so the update can be repeated
    // without marking the circuit as modified.
    EXPECT_FALSE(UpdateCirCdeData(cir)); // consistent now
    cir.DataSais.ProtBase = 9;
    EXPECT_TRUE(UpdateCirCdeData(cir));
    EXPECT_EQ(cir.DataComplement.CdeClasse, TCdeClass::cde_ClassAC1);
    // The second device is still type 24, so the change of technology here comes from the base
    // alone.
    cir.DataSais.ProtBase = 3;
    EXPECT_TRUE(UpdateCirCdeData(cir));
    EXPECT_EQ(cir.DataComplement.CdeClasse, TCdeClass::cde_ClassNone);
    EXPECT_EQ(cir.DataComplement.CdeTechnologie, TCdeTechnologie::cde_TechnoModulaire);
    // The base stays at 3, and now the type of the second device alone brings the industrial
    // technology back.
    cir.Appareil2Data.TypeAppareil2 = 33;
    UpdateCirCdeData(cir);
    EXPECT_EQ(cir.DataComplement.CdeTechnologie, TCdeTechnologie::cde_TechnoIndus);
}

TEST(CircuitControlDevice, NoSecondDeviceClearsTheContactor)
{
    // Appareil2Present stays false from the zeroed record, while the other fields describe a
    // device that is no longer there. The update has to clear these leftovers.
    TRecCir cir{};
    cir.DataSais.ProtBase = 3;
    cir.Appareil2Data.TypeAppareil2 = 24;
    cir.Appareil2Data.CalibreAppareil2 = 16;
    cir.CtrlX1.Contacteur.setText(QStringLiteral("KM1"));
    cir.DataComplement.CdeCodeConstTKR.setText(QStringLiteral("XYZ"));
    cir.DataComplement.CdeDifferentiel = true;
    const int32_t ids[10] = {11, 22, 33, 0, 0, 0, 0, 0, 0, 0};
    // The identifiers are copied as raw bytes, so the field must be at least as large as ten
    // int32_t values, here and in the copy back.
    std::memcpy(&cir.IdArticlesAppareils, ids, sizeof ids);
    EXPECT_TRUE(UpdateCirCdeData(cir));
    EXPECT_TRUE(cir.CtrlX1.Contacteur.isEmpty());
    EXPECT_TRUE(cir.DataComplement.CdeCodeConstTKR.isEmpty());
    EXPECT_FALSE(cir.DataComplement.CdeDifferentiel);
    EXPECT_EQ(cir.Appareil2Data.TypeAppareil2, 0);
    int32_t after[10];
    std::memcpy(after, &cir.IdArticlesAppareils, sizeof after);
    EXPECT_EQ(after[0], 11);
    // Only the second identifier belongs to the removed device: 22 becomes 0, while 11 and 33 on
    // either side stay.
    EXPECT_EQ(after[1], 0);
    EXPECT_EQ(after[2], 33);
}

} // namespace
