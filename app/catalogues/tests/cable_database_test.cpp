// The shipped cable database and the cable catalogue object read from it; the
// agreement of the catalogue with the engine's admissible-current tables.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/manufacturer_names.h"
#include "catalogues/family_list_scope.h"
#include "helpers/fer_exceptions.h"
#include "projectwindow/mdi_child.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_standard_install_design.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

namespace fer {
namespace {

QString StagedConfig()
{
    return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
}

// The catalogue databases read from copies of the staged ones, free to change.
void UseCopiesOfTheStagedDatabases(const QTemporaryDir& dir)
{
    ASSERT_TRUE(dir.isValid());
    for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
        ASSERT_TRUE(QFile::copy(QDir(StagedConfig()).filePath(QLatin1String(f)), dir.filePath(QLatin1String(f))));
    SetCatalogueDatabasesFolder(dir.path());
}

class CableDatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetCatalogueDatabasesFolder(StagedConfig());
        SetProgramOptDefValues(TOptDefValues{});
        SetCodeFabricantCableDefaut(QStringLiteral("DIZI"));
    }
    void TearDown() override { CloseCatalogueDatabases(); }
};

TEST_F(CableDatabaseTest, MetricSectionTableHoldsTheIec60228Sizes)
{
    TCatalogueRows q = CableDatabase().select(
        QStringLiteral("SELECT SectionTxt, SectionReelle, SectionReduite, IsAutorise, TypeCable FROM CablesNormeTable "
                       "WHERE IDTable='mm2' ORDER BY SectionReelle"));
    ASSERT_EQ(q.rowCount(), 24);
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("0.5 mm²"));
    std::map<QString, std::pair<double, double>> rows;
    int authorised = 0;
    for (; !q.eof(); q.next()) {
        rows[q.value(0).toString()] = {q.value(1).toDouble(), q.value(2).toDouble()};
        authorised += q.value(3).toInt();
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("METRIC"));
    }
    EXPECT_EQ(authorised, 19); // 1.5 to 630 mm²
    // Reduced sections of IEC 60364-5-54 Table 54.2 (50 mm² being 47.5 mm² real).
    const std::pair<const char*, double> reduced[] = {
        {"16 mm²", 16},  {"25 mm²", 16},  {"35 mm²", 16},  {"50 mm²", 25},   {"70 mm²", 35},  {"95 mm²", 47.5},
        {"120 mm²", 70}, {"150 mm²", 95}, {"185 mm²", 95}, {"240 mm²", 120}, {"300 mm²", 150}};
    for (const auto& [label, red] : reduced)
        EXPECT_EQ(rows.at(QString::fromUtf8(label)).second, red) << label;
    EXPECT_EQ(rows.at(QStringLiteral("50 mm²")).first, 47.5);
}

// The section labels a calculation stores in the circuits keep the point
// whatever the interface's language: a French interface's catalogue writes
// and finds "2.5 mm²" as the C one does.
TEST_F(CableDatabaseTest, TheStoredSectionLabelsKeepThePointInAFrenchInterface)
{
    for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        SCOPED_TRACE(qPrintable(locale.name()));
        const platform::ThreadLocaleScope scope(locale);
        TFerCables cables(nullptr, QStringLiteral("DIZI"));
        EXPECT_EQ(cables.Sections().GetSecNorme(2.5), QStringLiteral("2.5 mm²"));
        EXPECT_EQ(cables.Sections().GetSecNorme(1.5), QStringLiteral("1.5 mm²"));
        EXPECT_EQ(cables.Sections().GetSecReelNorme(QStringLiteral("2.5 mm²")), 2.5);
        EXPECT_TRUE(cables.Sections().ListeSectNorme().contains(QStringLiteral("2.5 mm²")));
    }
}

TEST_F(CableDatabaseTest, CatalogueOfTheDefaultManufacturer)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    EXPECT_TRUE(cables.ListeFamilles().contains(QStringLiteral("XLPE-1KV (90°C)")));
    EXPECT_TRUE(cables.ListeFamilles().contains(QStringLiteral("PVC-1KV-AL (70°C)")));
    EXPECT_EQ(cables.ListeFamilles().size(), cables.ListeFamillesEquiv().size());
    EXPECT_EQ(cables.ListeFamilles().size(), 5);
    EXPECT_FALSE(cables.IsCableV54());
    EXPECT_TRUE(cables.Sections().IsMETRIC());
    EXPECT_EQ(cables.Sections().ListNormeCount(), 19);
    EXPECT_EQ(cables.Sections().SMinNormeReel(), 1.5);
    EXPECT_EQ(cables.Sections().SMaxNormeReel(), 630);
    // No default family in the preferences: the label of the first row.
    EXPECT_EQ(cables.DefaultFamille(), QStringLiteral("COND-ISOLE (70°C)"));
    EXPECT_EQ(cables.Constante(TFerCables::cteSPEReductible), 34.0f);
    EXPECT_EQ(cables.Constante(TFerCables::cteSectionMin), 1.5f);
    EXPECT_EQ(cables.GetFamilleMetal(QStringLiteral("XLPE-1KV (90°C)"), 2), QStringLiteral("XLPE-1KV-AL (90°C)"));
    EXPECT_EQ(cables.GetFamilleMetal(QStringLiteral("XLPE-1KV (90°C)"), 3), QStringLiteral("XLPE-1KV (90°C)"));
    EXPECT_EQ(cables.GetFamilleMetal(QStringLiteral("INCONNU (90°C)"), 2), QStringLiteral("INCONNU (90°C)"));
    EXPECT_TRUE(cables.IsCondIsol(QStringLiteral("COND-ISOLE (70°C)")));
    EXPECT_TRUE(cables.IsCondIsol(QStringLiteral("cond-isole (70°c)"))) << "the family found whatever its letter case";
    EXPECT_FALSE(cables.IsCondIsol(QStringLiteral("XLPE-1KV (90°C)")));
    EXPECT_FALSE(cables.IsCondIsol(QStringLiteral("COND-ISOLE (90°C)")));
    EXPECT_TRUE(cables.IsWithCondIsol());
    EXPECT_FALSE(cables.IsFamilleTorsade(QStringLiteral("XLPE-1KV (90°C)")));
    EXPECT_EQ(cables.GetTempMaxAdm(QStringLiteral("PVC-1KV")), 70);
    EXPECT_EQ(cables.TempMaxPose(), 70);
}

TEST_F(CableDatabaseTest, DefaultFamilyTakesItsCatalogueTemperature)
{
    TOptDefValues def{};
    def.DefaultConstructeurCable.setText(QStringLiteral("DIZI"));
    def.DefaultCable.setText(QStringLiteral("pvc-1kv"));
    SetProgramOptDefValues(def);
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    // A fixed "(90°C)" would name no family of this 70 °C default.
    EXPECT_EQ(cables.DefaultFamille(), QStringLiteral("pvc-1kv (70°C)"));
    EXPECT_TRUE(cables.ListeFamilles().contains(cables.DefaultFamille(), Qt::CaseInsensitive));
}

TEST_F(CableDatabaseTest, ClassOperationsOfTheCatalogue)
{
    EXPECT_EQ(TFerCables::GetConstructeurs(nullptr), QStringLiteral("DIZI\r\nINT\r\n"));
    EXPECT_EQ(TFerCables::GetConstructeurs_Version(nullptr), QStringLiteral("DIZI=0\r\nINT=0\r\n"));
    EXPECT_EQ(TFerCables::IDTableForFabricant(nullptr, QStringLiteral("XYZ")), QStringLiteral("XYZ"));
    EXPECT_EQ(TFerCables::GetCodeTabNorme(nullptr, QStringLiteral("dizi")), QStringLiteral("MM2"));
    EXPECT_EQ(TFerCables::GetTypeCable(nullptr, QStringLiteral("DIZI")), QStringLiteral("METRIC"));
    EXPECT_FALSE(TFerCables::IsTypeAWG(nullptr, QStringLiteral("DIZI")));
    EXPECT_EQ(TFerCables::GetSecReelNorme(nullptr, QStringLiteral("DIZI"), QStringLiteral("50 MM²")), 47.5);
    EXPECT_EQ(TFerCables::GetSecReelNorme(nullptr, QStringLiteral("DIZI"), QStringLiteral("51 mm²")), 0.0);
    EXPECT_TRUE(TFerCables::GetListSecNorm(nullptr, QStringLiteral("DIZI"), TAutorisation::sa_NotAutorise)
                    .startsWith(QStringLiteral("0.5 mm²\r\n0.75 mm²\r\n1 mm²\r\n800 mm²")));
    EXPECT_EQ(TFerCables::ListesSectionNormalisees(nullptr, QStringLiteral("MM2")).size(), 19);
    EXPECT_TRUE(TFerCables::IsEnterrable(nullptr, QStringLiteral("DIZI"), QStringLiteral("XLPE-1KV (90°C)")));
    EXPECT_FALSE(TFerCables::IsEnterrable(nullptr, QStringLiteral("DIZI"), QStringLiteral("PVC-1KV (70°C)")));
    EXPECT_EQ(TFerCables::FindFirstClasseOf(nullptr, QStringLiteral("DIZI"), QStringLiteral("XLPE-1KV")), 4);
    EXPECT_TRUE(TFerCables::ClasseExisteDansDB(nullptr, QStringLiteral("DIZI"), QStringLiteral("XLPE-1KV"), 5));
    EXPECT_FALSE(TFerCables::ClasseExisteDansDB(nullptr, QStringLiteral("DIZI"), QStringLiteral("XLPE-1KV"), 6));
    EXPECT_FALSE(TFerCables::GetFRTypeOf(nullptr, QStringLiteral("DIZI"), QStringLiteral("XLPE-1KV")));
    // A value that holds quotes or SQL is only a value.
    EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, QStringLiteral("DIZI' OR '1'='1")), QString());
    const QString families = TFerCables::GetDefaultListeFamille(nullptr, QStringLiteral("INT"));
    EXPECT_EQ(families, QStringLiteral("PR (90°C)\r\nPVC (70°C)\r\n"));
    EXPECT_EQ(TFerCables::GetDefaultListeFamilleSansTemperature(nullptr, QStringLiteral("INT")),
              QStringLiteral("PR\r\nPVC\r\n"));
}

// A cable maker's code is shown under its name where the catalogue lists it.
TEST_F(CableDatabaseTest, AMakersCodeIsShownUnderItsNameWhereTheCatalogueListsIt)
{
    const auto saved = ManufacturerToolAnswer;
    ManufacturerToolAnswer = [](const TProjectDocument*, int family) {
        return family == kCableFamily ? QStringLiteral("DIZI;Dizi Câbles|ZZZ;Zed") : QString();
    };
    EXPECT_EQ(DefaultConstructeurCableGetText(QStringLiteral("DIZI")), QStringLiteral("Dizi Câbles"));
    // Listed without a name of its own, not listed, empty.
    EXPECT_EQ(DefaultConstructeurCableGetText(QStringLiteral("INT")), QStringLiteral("INT"));
    EXPECT_EQ(DefaultConstructeurCableGetText(QStringLiteral("ZZZ")), QStringLiteral("ZZZ"));
    EXPECT_EQ(DefaultConstructeurCableGetText(QString()), QString());
    ManufacturerToolAnswer = saved;
    EXPECT_EQ(DefaultConstructeurCableGetText(QStringLiteral("DIZI")), QStringLiteral("DIZI"));
}

TEST_F(CableDatabaseTest, RowsByIdentifier)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    TCatalogueRows q = CableDatabase().select(
        QStringLiteral("SELECT ID FROM CablesTable WHERE SectionCommerciale='5G10' AND FamilleCable='XLPE-1KV'"));
    ASSERT_EQ(q.rowCount(), 1);
    const TCableDB row = cables.GetData(int32_t(q.value(0).toInt()));
    EXPECT_EQ(row.SectionCommerciale.text(), QStringLiteral("5G10"));
    EXPECT_EQ(row.SectionReelle, 10);
    EXPECT_EQ(row.NbConducteur, 5);
    EXPECT_TRUE(bool(row.VertJaune));
    EXPECT_EQ(row.MetalAme, 1);
    EXPECT_EQ(row.CodeFabricant.text(), QStringLiteral("DIZI"));
    EXPECT_GT(row.Diametre, 0.0);
    EXPECT_EQ(row.Rc, 0.0); // not among the columns the record reads
    const TCableDB none = cables.GetData(-5);
    EXPECT_EQ(none.ID, 0);
}

TEST_F(CableDatabaseTest, FewerConstantRowsKeepTheOtherDefaults)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(UseCopiesOfTheStagedDatabases(dir));
    CableDatabase().execute(QStringLiteral("UPDATE ConstCablesTable SET SectionReelle=SectionReelle+1 WHERE ID<=5"));
    CableDatabase().execute(QStringLiteral("DELETE FROM ConstCablesTable WHERE ID>5"));
    {
        TFerCables cables(nullptr, QStringLiteral("DIZI"));
        EXPECT_EQ(cables.Constante(TFerCables::cteSPEReductible), 35.0f);
        EXPECT_EQ(cables.Constante(TFerCables::cteSpoMinCu), 26.0f);
        EXPECT_EQ(cables.Constante(TFerCables::cteSpoMinAlu), 35.0f);
        EXPECT_EQ(cables.Constante(TFerCables::cteSMaxV54), 800.0f);
    }
    CableDatabase().execute(QStringLiteral("DELETE FROM ConstCablesTable"));
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    EXPECT_EQ(cables.Constante(TFerCables::cteSPEReductible), 34.0f);
    EXPECT_EQ(cables.Constante(TFerCables::cteSMiniCuIsolateur), 10.0f);
}

// The ambient temperatures a cable is used at: the range the correction tables
// of IEC 60364-5-52 give its insulation (B.52.14 in air, B.52.15 in the
// ground: PVC 10-60 °C, XLPE 10-80 °C), on every row, as the sizing reads it.
TEST_F(CableDatabaseTest, EachFamilyTakesTheAmbientRangeOfItsInsulation)
{
    struct Case {
        const char* maker;
        const char* family;
        std::uint8_t metal;
        int min, max;
    } cases[] = {{"DIZI", "XLPE-1KV (90°C)", 1, 10, 80},  {"DIZI", "XLPE-1KV-AL (90°C)", 2, 10, 80},
                 {"DIZI", "PVC-1KV (70°C)", 1, 10, 60},   {"DIZI", "PVC-1KV-AL (70°C)", 2, 10, 60},
                 {"DIZI", "COND-ISOLE (70°C)", 1, 10, 60}, {"INT", "PR (90°C)", 1, 10, 80},
                 {"INT", "PVC (70°C)", 1, 10, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        TFerCables cables(nullptr, QLatin1String(c.maker));
        QString family = QString::fromUtf8(c.family);
        const bool insulated = family.startsWith(QLatin1String("COND"));
        ASSERT_GT(cables.SelectSections(insulated ? TContenu::tc1P : TContenu::tc3PNT, family, c.metal, insulated, 0,
                                        0, false, 400),
                  0);
        EXPECT_EQ(cables.DataDB().TempAmbMin, c.min);
        EXPECT_EQ(cables.DataDB().TempAmbMax, c.max);
    }
    // Every row: its range by its conductor temperature, none left at the 40 °C of a cold room.
    TCatalogueRows q = CableDatabase().select(
        QStringLiteral("SELECT TempMax, TempAmbMin, TempAmbMax, COUNT(*) FROM CablesTable GROUP BY 1, 2, 3"));
    std::map<int, std::pair<int, int>> byInsulation;
    int rows = 0;
    for (; !q.eof(); q.next()) {
        EXPECT_TRUE(byInsulation.emplace(q.value(0).toInt(), std::pair{q.value(1).toInt(), q.value(2).toInt()}).second)
            << "one range per insulation, conductor at " << q.value(0).toInt() << " °C";
        rows += q.value(3).toInt();
    }
    EXPECT_EQ(rows, 571); // 564 cables and the 7 rows kept for projects of 5.4 and older
    EXPECT_EQ(byInsulation, (std::map<int, std::pair<int, int>>{{70, {10, 60}}, {90, {10, 80}}}));
}

TEST_F(CableDatabaseTest, SectionListOfAFamily)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    cables.SetCabPol(MULTIPOL);
    QString family = QStringLiteral("XLPE-1KV (90°C)");
    const int rows = cables.SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
    EXPECT_GT(rows, 0);
    EXPECT_EQ(cables.ListSectionsReel().front(), QStringLiteral("1.5"));
    EXPECT_EQ(cables.ListSectionsReel().back(), QStringLiteral("300"));
    EXPECT_EQ(cables.ListSectionsTxt().at(8), QStringLiteral("50 mm²"));
    EXPECT_EQ(cables.GetSectionIdx(9), 47.5);
    EXPECT_EQ(cables.GetSectionTxt(0), QStringLiteral("???"));
    EXPECT_EQ(cables.GetNumSection(47.5), 9);
    EXPECT_EQ(cables.GetSection(11), 16);
    // The aluminium variant of the family, asked from the copper label.
    family = QStringLiteral("XLPE-1KV (90°C)");
    EXPECT_GT(cables.SelectSections(TContenu::tc3PNT, family, 2, false, 0, 0, false, 400), 0);
    EXPECT_EQ(family, QStringLiteral("XLPE-1KV-AL (90°C)"));
    EXPECT_EQ(cables.ListSectionsReel().front(), QStringLiteral("16"));
    // Section-only families offer the standard list.
    TFerCables intCables(nullptr, QStringLiteral("INT"));
    family = QStringLiteral("PR (90°C)");
    EXPECT_GT(intCables.SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400), 0);
    EXPECT_TRUE(intCables.IsCableAll());
    EXPECT_EQ(intCables.ListSectionsReel().size(), 19);
    // Above every section: nothing.
    family = QStringLiteral("XLPE-1KV (90°C)");
    EXPECT_EQ(cables.SelectSections(TContenu::tc3PNT, family, 1, false, 1000, 0, false, 400), 0);
}

// A selection asked again, right after itself or after another one, gives
// its own lists and leaves its own rows to the questions that read them (a
// bare family's temperature is looked for among the selected rows only).
TEST_F(CableDatabaseTest, ASelectionAskedAgainGivesItsOwnListsAndRows)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    cables.SetCabPol(MULTIPOL);
    const struct {
        const char* asked;
        uint8_t metal;
        const char* taken;
        const char* smallest;
        int xlpe, pvc; // the temperatures the rows give to the bare families
    } cases[] = {
        {"XLPE-1KV (90°C)", 1, "XLPE-1KV (90°C)", "1.5", 90, 0},
        {"XLPE-1KV (90°C)", 1, "XLPE-1KV (90°C)", "1.5", 90, 0},
        {"PVC-1KV (70°C)", 1, "PVC-1KV (70°C)", "1.5", 0, 70},
        {"XLPE-1KV (90°C)", 1, "XLPE-1KV (90°C)", "1.5", 90, 0},
        {"XLPE-1KV (90°C)", 1, "XLPE-1KV (90°C)", "1.5", 90, 0},
        {"XLPE-1KV (90°C)", 2, "XLPE-1KV-AL (90°C)", "16", 0, 0},
        {"PVC-1KV (70°C)", 1, "PVC-1KV (70°C)", "1.5", 0, 70},
        {"XLPE-1KV (90°C)", 1, "XLPE-1KV (90°C)", "1.5", 90, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        QString family = QString::fromUtf8(c.asked);
        ASSERT_GT(cables.SelectSections(TContenu::tc3PNT, family, c.metal, false, 0, 0, false, 400), 0);
        EXPECT_EQ(family, QString::fromUtf8(c.taken));
        EXPECT_EQ(cables.ListSectionsReel().front(), QLatin1String(c.smallest));
        EXPECT_EQ(cables.GetTempMaxAdm(QStringLiteral("XLPE-1KV")), c.xlpe);
        EXPECT_EQ(cables.GetTempMaxAdm(QStringLiteral("PVC-1KV")), c.pvc);
    }
}

// Families asked in turn, in another letter case or not listed at all, each
// give their own answers, whichever family was asked just before.
TEST_F(CableDatabaseTest, FamiliesAskedInTurnGiveTheirOwnAnswers)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    const struct {
        const char* family;
        uint8_t metal;
        const char* variant; // the family of that metal
        bool insulated;      // single insulated conductors
    } cases[] = {
        {"XLPE-1KV (90°C)", 2, "XLPE-1KV-AL (90°C)", false},
        {"XLPE-1KV (90°C)", 2, "XLPE-1KV-AL (90°C)", false},
        {"PVC-1KV (70°C)", 2, "PVC-1KV-AL (70°C)", false},
        {"COND-ISOLE (70°C)", 1, "COND-ISOLE (70°C)", true},
        {"xlpe-1kv (90°c)", 2, "XLPE-1KV-AL (90°C)", false},
        {"INCONNUE (90°C)", 2, "INCONNUE (90°C)", false},
        {"PVC-1KV (70°C)", 1, "PVC-1KV (70°C)", false},
        {"COND-ISOLE (70°C)", 1, "COND-ISOLE (70°C)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        const QString family = QString::fromUtf8(c.family);
        EXPECT_EQ(cables.GetFamilleMetal(family, c.metal), QString::fromUtf8(c.variant));
        EXPECT_EQ(cables.IsCondIsol(family), c.insulated);
        EXPECT_FALSE(cables.IsFamilleTorsade(family));
    }
}

// A selection takes the pole type the document's calculation set for the cable
// being sized, never the one a selection for another cable left: the same
// family gives its single-core sections (up to 630 mm²) or its multi-core
// cables (up to 300 mm²) by the document alone, in any order.
TEST_F(CableDatabaseTest, TheSelectionTakesThePoleTypeOfTheDocument)
{
    platform::test_support::app();
    TMDIChild child;
    TFerCables cables(&child, QStringLiteral("DIZI"));
    const struct {
        TypPol document;
        bool insulated;
        TypPol taken;
        const char* largest;
    } cases[] = {{MULTIPOL, false, MULTIPOL, "300"}, {UNIPOL, false, UNIPOL, "630"},
                 {MULTIPOL, false, MULTIPOL, "300"}, {MULTIPOL, true, UNIPOL, "630"},
                 {MULTIPOL, false, MULTIPOL, "300"}, {UNIPOL, false, UNIPOL, "630"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        child.FRecCan.CabPol = c.document;
        QString family = QStringLiteral("XLPE-1KV (90°C)");
        ASSERT_GT(cables.SelectSections(TContenu::tc3PNT, family, 1, c.insulated, 0, 0, false, 400), 0);
        EXPECT_EQ(cables.CabPol(), c.taken);
        EXPECT_EQ(child.FRecCan.CabPol, c.taken) << "insulated conductors are single-core";
        EXPECT_EQ(cables.ListSectionsReel().back(), QLatin1String(c.largest));
    }
}

TEST_F(CableDatabaseTest, NextSectionOfAFamilyAndTheStandardLabels)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    cables.SetCabPol(MULTIPOL);
    QString family = QStringLiteral("XLPE-1KV (90°C)");
    ASSERT_GT(cables.SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400), 0);
    ASSERT_EQ(cables.ListSectionsReel().front(), QStringLiteral("1.5"));
    const int count = cables.GetCount();
    struct Case {
        double asked, expected;
    };
    const Case cases[] = {
        {16, 25},                                        // listed: the next one
        {47.5, 70},                                      // the stored 50 mm² size
        {11, 1.5},                                       // not listed: the first entry
        {cables.GetSectionIdx(count - 1), cables.GetSectionIdx(count - 1)}, // one before the last: itself
        {cables.GetSectionIdx(count), cables.GetSectionIdx(count)},         // the last: itself
        {1000, 0},                                       // above the family
    };
    for (const Case& c : cases)
        EXPECT_EQ(cables.AugmSection(c.asked), c.expected) << c.asked;
    // No concentric cable in the family.
    EXPECT_EQ(cables.GetSectionCablesConcentriques(16), 0.0);
    const QStringList labels = cables.GetListeSectNorme().split(QStringLiteral("\r\n"));
    // The offered sizes, 1.5 to 630 mm².
    ASSERT_EQ(labels.size(), 20);
    EXPECT_EQ(labels.front(), QStringLiteral("1.5 mm²"));
    EXPECT_EQ(labels.at(18), QStringLiteral("630 mm²"));
    EXPECT_TRUE(labels.back().isEmpty());
    EXPECT_TRUE(cables.GetListeSectNormeCablesNordiques().isEmpty());
}

TEST_F(CableDatabaseTest, NordicReducedSectionsComeFromTheirTable)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(UseCopiesOfTheStagedDatabases(dir));
    CableDatabase().execute(QStringLiteral(
        "INSERT INTO CablesNormeTable VALUES (101, 'NOR', 1, '3x16/16', 16, 16, 16, 'METRIC'), "
        "(102, 'NOR', 1, '3x25/16', 25, 16, 16, 'METRIC'), (103, 'NOR', 1, '3x35/16', 35, 16, 16, 'METRIC'), "
        "(104, 'NOR', 1, '3x50/25', 47.5, 25, 25, 'METRIC'), (105, 'NOR', 0, '3x70/35', 70, 35, 35, 'METRIC'), "
        "(106, 'NOR', 1, '3x95/50', 95, 47.5, 47.5, 'METRIC')"));
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    struct Case {
        double section;
        bool isSource;
        float expected;
    };
    const Case cases[] = {
        {25, false, 16.0f},
        {47.5f, false, 25.0f}, // a single-precision section finds its row
        {70, false, 0.0f},     // not authorised
        {26, false, 0.0f},     // no row of that real section
        {20, true, 25.0f},     // the smallest reduced section not below
        {16, true, 16.0f},
        {30, true, 47.5f},     // the not authorised 35 is skipped
        {60, true, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cables.GetSphToSecNormeCablesNordiques(c.section, c.isSource), c.expected)
            << c.section << (c.isSource ? " source" : "");
    EXPECT_EQ(cables.GetSpeToSphNormeCablesNordiques(95), 47.5f);
    EXPECT_EQ(cables.GetSpeToSphNormeCablesNordiques(70), 0.0f);
    EXPECT_EQ(cables.GetSpeToSphNormeCablesNordiques(10), 0.0f);
}

TEST_F(CableDatabaseTest, EveryRowOfAFamilyAndExactPhaseSections)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    cables.SetCabPol(MULTIPOL);
    const QStringList ids = cables.AllSections(TContenu::tc3PNT, QStringLiteral("XLPE-1KV (90°C)"), 1, false, 0, 400);
    EXPECT_EQ(ids.size(), 26); // the 5-core rows: 5G 1.5 to 300 mm², 4X+1G 25 to 300 mm²
    EXPECT_TRUE(cables.IsPhaseExactExist(TContenu::tc3PNT, QStringLiteral("XLPE-1KV (90°C)"), 1, 47.5, 0, false, 400));
    EXPECT_FALSE(cables.IsPhaseExactExist(TContenu::tc3PNT, QStringLiteral("XLPE-1KV (90°C)"), 1, 50, 0, false, 400));
    EXPECT_FALSE(cables.IsPhaseExactExist(TContenu::tc3PNT, QStringLiteral("XLPE-1KV (90°C)"), 2, 10, 0, false, 400));
    EXPECT_TRUE(cables.IsPhaseExactExist(TContenu::tc3PNT, QStringLiteral("XLPE-1KV (90°C)"), 2, 16, 0, false, 400));
}

// Copies of the shipped databases in a temporary folder, as the catalogue's databases.
struct DatabaseCopies {
    QTemporaryDir dir;
    DatabaseCopies()
    {
        for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
            QFile::copy(QDir(StagedConfig()).filePath(QLatin1String(f)), dir.filePath(QLatin1String(f)));
        SetCatalogueDatabasesFolder(dir.path());
    }
};

TEST_F(CableDatabaseTest, ProjectCopyIsReadAndAnOutdatedCopyRebuilt)
{
    platform::test_support::app();
    DatabaseCopies copies;
    ASSERT_TRUE(QFile::copy(copies.dir.filePath(QStringLiteral("Pravelo.cdb")),
                            copies.dir.filePath(QStringLiteral("project.cfg"))));
    TCatalogueConnection cfg(copies.dir.filePath(QStringLiteral("project.cfg")));
    cfg.open();
    cfg.execute(QStringLiteral("UPDATE CablesTable SET CodeFabricant='PROJ' WHERE CodeFabricant='INT'"));
    TMDIChild child;
    child.DB_CFG = &cfg;
    EXPECT_EQ(TFerCables::GetConstructeurs(&child), QStringLiteral("DIZI\r\nPROJ\r\n"));
    EXPECT_EQ(TFerCables::GetConstructeurs(nullptr), QStringLiteral("DIZI\r\nINT\r\n"));
    EXPECT_EQ(&TFerCables::GetCablesConnection(&child), &cfg);
    // The program's cables for a section choice that requires minimum sections.
    SetAffChoixCables(true);
    child.FRecCan.IsSecMinRequises = true;
    EXPECT_EQ(&TFerCables::GetCablesConnection(&child), &CableDatabase());
    EXPECT_EQ(&TFerCables::GetProjectOrCableConnection(&child), &cfg);
    SetAffChoixCables(false);
    child.FRecCan.IsSecMinRequises = false;

    // An obsolete column: the project's table is dropped and rebuilt by the project window.
    int rebuilt = 0;
    child.CheckInfosTableCables = [&] { ++rebuilt; };
    TFerCables::VerifTableCablesAffaire(&child, cfg);
    EXPECT_EQ(rebuilt, 0);
    cfg.execute(QStringLiteral("ALTER TABLE CablesTable ADD COLUMN TempsPose INTEGER"));
    TFerCables::VerifTableCablesAffaire(&child, cfg);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(cfg.tableExists(QStringLiteral("CablesTable")));
    // The program's database is never rebuilt.
    CableDatabase().execute(QStringLiteral("ALTER TABLE CablesTable ADD COLUMN TempsPose INTEGER"));
    TFerCables::VerifTableCablesAffaire(&child, CableDatabase());
    EXPECT_TRUE(CableDatabase().tableExists(QStringLiteral("CablesTable")));
    EXPECT_EQ(rebuilt, 1);
    child.DB_CFG = nullptr;
}

// A project copy is rebuilt for a column named TempsPose in any letter case,
// Qt's folding of letters outside ASCII included, and for no other name.
TEST_F(CableDatabaseTest, TheObsoleteColumnIsFoundInAnyLetterCase)
{
    DatabaseCopies copies;
    const struct {
        QString column;
        bool obsolete;
    } cases[] = {
        {QStringLiteral("TempsPose"), true},          {QStringLiteral("TEMPSPOSE"), true},
        {QStringLiteral("tempspose"), true},          {QStringLiteral("TempsPo\u017Fe"), true}, // long s
        {QStringLiteral("TempsPose2"), false},        {QStringLiteral("Temps_Pose"), false},
        {QStringLiteral("TempsPos\u00E9"), false},
    };
    for (const auto& c : cases) {
        const QString file = copies.dir.filePath(QStringLiteral("project.cfg"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(copies.dir.filePath(QStringLiteral("Pravelo.cdb")), file));
        TCatalogueConnection cfg(file);
        cfg.open();
        cfg.execute(QStringLiteral("ALTER TABLE CablesTable ADD COLUMN \"%1\" INTEGER").arg(c.column));
        TFerCables::VerifTableCablesAffaire(nullptr, cfg);
        EXPECT_EQ(cfg.tableExists(QStringLiteral("CablesTable")), !c.obsolete) << c.column.toStdString();
    }
}

// Every size that the engine's IEC 60364-5-52 tables answer is a standard
// section of the metric table with exactly the engine's section, and every
// family of that metal holds it from the family's smallest size up.
TEST_F(CableDatabaseTest, EverySizeOfTheEngineTablesIsInTheCatalogue)
{
    using namespace qv::elec;
    QVStandard* base = QVStandard::Create(1001, nullptr);
    ASSERT_NE(base, nullptr);
    auto* iec = dynamic_cast<QVStandardForInstallDesign*>(base);
    ASSERT_NE(iec, nullptr);
    std::map<uint16_t, std::set<eConductorSize>> sizesByMetal;
    for (uint16_t part = 1; part <= 2; ++part)
        for (uint16_t col = 1; col <= 13; ++col)
            for (uint16_t mat : {1, 2})
                if (const QVCableIzData* t = iec->GetIzTable(part, col, mat))
                    for (const QVCableIzData* r = t; r->size != 0; ++r)
                        sizesByMetal[mat].insert(r->size);
    base->Release();
    ASSERT_EQ(sizesByMetal[1].size(), 16u); // copper 1.5 to 300 mm²
    ASSERT_EQ(sizesByMetal[2].size(), 15u); // aluminium 2.5 to 300 mm²

    std::set<double> standard;
    TCatalogueRows n = CableDatabase().select(
        QStringLiteral("SELECT SectionReelle FROM CablesNormeTable WHERE IDTable='MM2' AND IsAutorise<>0"));
    for (; !n.eof(); n.next())
        standard.insert(n.value(0).toDouble());

    for (const auto& [metal, sizes] : sizesByMetal) {
        // Families of the metal: their sections.
        std::map<QString, std::set<double>> families;
        TCatalogueRows q = CableDatabase().select(
            QStringLiteral("SELECT CodeFabricant, FamilleCable, SectionReelle FROM CablesTable WHERE MetalAme=? OR "
                           "MetalAme=0"),
            {int(metal)});
        for (; !q.eof(); q.next())
            families[q.value(0).toString() + QLatin1Char('/') + q.value(1).toString()].insert(q.value(2).toDouble());
        ASSERT_GE(families.size(), 4u);
        for (eConductorSize size : sizes) {
            const double section = QVElecBasicTools::SectionFromSize(size);
            EXPECT_EQ(standard.count(section), 1u) << "metal " << metal << " section " << section;
            for (const auto& [family, held] : families)
                if (section >= *held.begin()) {
                    EXPECT_EQ(held.count(section), 1u) << family.toStdString() << " section " << section;
                }
        }
    }
}

// The family lists follow every row of the manufacturer, not only the first
// of a family: a family at two temperatures in turn gives both labels, a
// family differing only in letter case is the one met first (the family
// column orders without letter case, then by row number), and a row not
// authorised is left out.
TEST_F(CableDatabaseTest, FamiliesOfRowsInTurnAndTheirLetterCase)
{
    DatabaseCopies copies;
    TCatalogueConnection& db = CableDatabase();
    db.execute(QStringLiteral("UPDATE CablesTable SET TempMax=70 WHERE ID IN (528, 531)"));
    db.execute(QStringLiteral("UPDATE CablesTable SET FamilleCable='pvc', FamilleCuAl='pvc-x' WHERE ID=546"));
    db.execute(QStringLiteral("UPDATE CablesTable SET FamilleCable='PVC-R', TempMax=105, IsAutorise=0 WHERE ID=560"));
    EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, QStringLiteral("INT")),
              QStringLiteral("PR (70°C)\r\nPR (90°C)\r\npvc (70°C)\r\n"));
    EXPECT_EQ(TFerCables::GetDefaultListeFamilleSansTemperature(nullptr, QStringLiteral("INT")),
              QStringLiteral("PR\r\npvc\r\n"));
    TFerCables cables(nullptr, QStringLiteral("INT"));
    EXPECT_EQ(cables.ListeFamilles(),
              QStringList({QStringLiteral("PR (90°C)"), QStringLiteral("PR (70°C)"), QStringLiteral("pvc (70°C)")}));
    EXPECT_EQ(cables.ListeFamillesEquiv(),
              QStringList({QStringLiteral("PR"), QStringLiteral("PR"), QStringLiteral("pvc-x")}));
    EXPECT_EQ(cables.GetTempMaxAdm(QStringLiteral("PVC")), 70);
}

// A catalogue table without the temperature column still gives its families
// without temperature; the labels that need it fail as they always did.
TEST_F(CableDatabaseTest, ATableWithoutTemperaturesStillListsItsFamilies)
{
    DatabaseCopies copies;
    CableDatabase().execute(QStringLiteral("ALTER TABLE CablesTable DROP COLUMN TempMax"));
    EXPECT_EQ(TFerCables::GetDefaultListeFamilleSansTemperature(nullptr, QStringLiteral("INT")),
              QStringLiteral("PR\r\nPVC\r\n"));
    EXPECT_THROW(TFerCables::GetDefaultListeFamille(nullptr, QStringLiteral("INT")), EFerAbortLaunch);
}

// A catalogue table that lacks a column read of each authorised row fails on
// creation, naming the column.
TEST_F(CableDatabaseTest, ATableLackingAColumnOfTheFamiliesFailsNamingIt)
{
    for (const char* column : {"TempMax", "FamilleCuAl"}) {
        DatabaseCopies copies;
        CableDatabase().execute(QStringLiteral("ALTER TABLE CablesTable DROP COLUMN %1").arg(QLatin1String(column)));
        try {
            TFerCables cables(nullptr, QStringLiteral("INT"));
            ADD_FAILURE() << column << ": no failure";
        } catch (const ECatalogueDbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Field '%1' not found").arg(QLatin1String(column)));
        }
        CloseCatalogueDatabases();
    }
}

// While a project opens, the family list read once (or with the catalogue
// object's rows) is given again; a write to the catalogue, through the same
// connection or another one, is read again, and so is everything after the
// opening.
TEST_F(CableDatabaseTest, TheFamilyListKeptDuringAnOpeningFollowsTheCatalogue)
{
    DatabaseCopies copies;
    const QString code = QStringLiteral("INT");
    const QString shipped = QStringLiteral("PR (90°C)\r\nPVC (70°C)\r\n");
    const QString renamed = QStringLiteral("PR (90°C)\r\nPVC-U (70°C)\r\n");
    const auto rename = [](TCatalogueConnection& db, const char* to) {
        db.execute(QStringLiteral("UPDATE CablesTable SET FamilleCable=? WHERE CodeFabricant='INT' AND TempMax=70"),
                   {QLatin1String(to)});
    };
    {
        const TFamilyListScope opening;
        TFerCables cables(nullptr, code);
        EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, code), shipped);
        EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, code), shipped);
        rename(CableDatabase(), "PVC-U");
        EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, code), renamed) << "a write through the connection";
        // Another connection on the same file.
        TCatalogueConnection other(CableDatabase().databaseName());
        other.open();
        rename(other, "PVC");
        EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, code), shipped) << "a write by another connection";
        EXPECT_EQ(TFerCables::GetDefaultListeFamilleSansTemperature(nullptr, code), QStringLiteral("PR\r\nPVC\r\n"));
    }
    rename(CableDatabase(), "PVC-U");
    EXPECT_EQ(TFerCables::GetDefaultListeFamille(nullptr, code), renamed);
}

} // namespace
} // namespace fer
