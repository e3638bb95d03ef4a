// The section choice of a circuit against the shipped catalogue, and its
// agreement with the engine's admissible-current sizing.
#include "catalogues/fer_cables.h"
#include "catalogues/tests/staged_catalogue_fixture.h"
#include "records/rec_cir.h"

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_iz_sizing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <cstring>

namespace fer {
namespace {

class SectionChoice : public StagedCatalogueTest {
protected:
    void SetUp() override
    {
        StagedCatalogueTest::SetUp();
        child->FRecCan.CabPol = MULTIPOL;
    }

    // A three-phase circuit with neutral and PE of the phase section, multi-core.
    TRecCir Circuit(const char* family, uint8_t metal, double section)
    {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C1"));
        rec.DataSais.TypCable.setText(QString::fromUtf8(family));
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.AmeCable = metal;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.Longueur = 50;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = float(section);
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
        return rec;
    }
    // The catalogue choice of a circuit of `section`, as the calculation makes it.
    TRecCir Choose(const char* family, uint8_t metal, double section)
    {
        TRecCir rec = Circuit(family, metal, section);
        TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
        QString label = rec.DataSais.TypCable.text();
        child->FerCables->SelectSections(rec.DataSais.CabContenu, label, metal, false, 0, 0, false, 400);
        rec.DataSais.TypCable.setText(label);
        child->FerCables->SetSections(rec, false, false, true, false);
        return rec;
    }
};

// Before a family is selected the query's armour and conductor filters are
// not set: the smallest single-core section is looked up all the same, never
// an SQL error thrown out of the sizing.
TEST_F(SectionChoice, TheSmallestSingleCoreSectionBeforeAnyFamilyIsSelected)
{
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    ASSERT_TRUE(child->FerCables);
    EXPECT_NO_THROW(child->FerCables->SetASectUni(0, QStringLiteral("XLPE-1KV (90°C)"), 1, false, false, false, true));
}

// The catalogue read for a manufacturer is kept for its code whatever its
// letter case, and read again for another manufacturer.
TEST_F(SectionChoice, TheCatalogueIsKeptForTheSameManufacturer)
{
    EXPECT_EQ(TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1")), "DIZI");
    const TFerCables* first = child->FerCables.get();
    ASSERT_NE(first, nullptr);
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C2"));
    EXPECT_EQ(child->FerCables.get(), first);
    TFerCables::RelitFerCables(child.get(), QStringLiteral("dizi"), QStringLiteral("C3"));
    EXPECT_EQ(child->FerCables.get(), first) << "the same code but for the letter case";
    TFerCables::RelitFerCables(child.get(), QStringLiteral("AUTRE"), QStringLiteral("C4"));
    ASSERT_NE(child->FerCables, nullptr);
    EXPECT_EQ(child->FerCables->CodeFabricant(), "AUTRE");
}

TEST_F(SectionChoice, FiveCoreGreenYellowCableOfThePhaseSection)
{
    const TRecCir rec = Choose("XLPE-1KV (90°C)", 1, 10);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("5G10"));
    EXPECT_EQ(rec.IDCablePh.text(), QStringLiteral("DIZ-XC-5G10"));
    EXPECT_EQ(rec.IDCablePe.text(), QStringLiteral("DIZ-XC-5G10"));
    EXPECT_EQ(rec.DataForc.SPH, 10.0f);
    EXPECT_EQ(rec.SPhNorme.text(), QStringLiteral("10 mm²"));
    EXPECT_EQ(child->FRecCan.IErrDon, 0);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// The chosen cables' references replace whatever the fields held (a longer
// text, units left after a terminator) as storing their texts would.
TEST_F(SectionChoice, TheCableReferencesAreStoredWhole)
{
    for (const bool multiCore : {true, false}) {
        SCOPED_TRACE(multiCore);
        TRecCir rec = Circuit("XLPE-1KV (90°C)", multiCore ? 1 : 2, multiCore ? 10 : 2.5);
        for (auto* f : {&rec.IDCablePh, &rec.IDCableNe, &rec.IDCablePe}) {
            f->setText(QString(50, QLatin1Char('x')));
            f->chars[50] = u'y'; // no terminator left
        }
        TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
        QString label = rec.DataSais.TypCable.text();
        child->FerCables->SelectSections(rec.DataSais.CabContenu, label, rec.DataSais.AmeCable, false, 0, 0, false,
                                         400);
        rec.DataSais.TypCable.setText(label);
        child->FerCables->SetSections(rec, false, false, true, false);
        const auto bytes = [](const WideText<51>& f) { return QByteArray(reinterpret_cast<const char*>(&f), sizeof f); };
        for (const auto* f : {&rec.IDCablePh, &rec.IDCableNe, &rec.IDCablePe}) {
            WideText<51> expected;
            std::memset(&expected, 0x55, sizeof expected);
            expected.setText(f->text());
            EXPECT_EQ(bytes(*f), bytes(expected));
            EXPECT_TRUE(f->text().startsWith(QStringLiteral("DIZ-X"))) << f->text().toStdString();
        }
    }
}

TEST_F(SectionChoice, SmallestSectionOfTheFamilyWhenTheCircuitNeedsLess)
{
    // The aluminium family starts at 16 mm²: 2.5 mm² takes 16 mm², more than
    // twice as large. No candidate has the asked section, so the smallest copper
    // area wins: the four-core cable with the PE beside it.
    const TRecCir rec = Choose("XLPE-1KV (90°C)", 2, 2.5);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("4X16"));
    EXPECT_EQ(rec.DataForc.SPH, 16.0f);
    EXPECT_EQ(rec.DataSais.CabMode, TModePol::MULTI_et_T);
    EXPECT_EQ(rec.IDCablePe.text(), QStringLiteral("DIZ-XA-1X16"));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), QStringLiteral("La section de phase est surdimensionnée."));
}

TEST_F(SectionChoice, NoCableAboveTheFamilysLargestSection)
{
    const TRecCir rec = Choose("XLPE-1KV (90°C)", 1, 400);
    EXPECT_EQ(child->FRecCan.IErrDon, 43);
    EXPECT_EQ(rec.DataResult.EtatCir, 4);
    EXPECT_EQ(rec.DataForc.SPH, 400.0f); // the theoretical section is kept
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("Aucun câble correspondant aux critères")));
}

// An Iz sizing of the engine, IEC 60364-5-52, one conductor per phase.
struct EngineSizing {
    qv::elec::QVStandard* standard = qv::elec::QVStandard::Create(1001, nullptr);
    std::unique_ptr<qv::elec::QVIzSizing> sizing{qv::elec::CreateNewIzSizingObject(standard, nullptr)};
    ~EngineSizing()
    {
        sizing.reset();
        standard->Release();
    }
    // Section in mm² for a design current, a method item, copper/aluminium, PVC (16) or XLPE (17).
    double Size(double ib, const char* item, uint16_t material, uint16_t insulation, double k = 1.0)
    {
        auto* design = dynamic_cast<qv::elec::QVStandardForInstallDesign*>(standard);
        qv::elec::QVIzSizingData& d = *sizing->GetSizingData();
        d = qv::elec::QVIzSizingData{};
        d.voltage = 400;
        d.designCurrent = ib;
        d.correctionFactor = k;
        d.supplyType = 3;
        d.wiringSystemType = 2;
        d.material = material;
        d.insulation = insulation;
        d.methodId = design->GetInstallationMethodIDFromShortName(item);
        d.layout = 1;
        if (sizing->DoIzSizing() != qv::elec::QVE_S_OK)
            return 0;
        return sizing->GetResults()->section;
    }
};

struct ChainCase {
    const char* name;
    double ib;
    const char* item;
    uint16_t material, insulation;
    double k;
    const char* family;
    double section;
    const char* cable;
};

class EngineAndCatalogue : public SectionChoice, public testing::WithParamInterface<ChainCase> {};

// 50.94 A on three loaded conductors: the engine's section, then the catalogue cable of exactly that section.
TEST_P(EngineAndCatalogue, CatalogueTakesTheEnginesSection)
{
    const ChainCase& c = GetParam();
    EngineSizing engine;
    const double section = engine.Size(c.ib, c.item, c.material, c.insulation, c.k);
    EXPECT_EQ(section, c.section);
    const TRecCir rec = Choose(c.family, uint8_t(c.material), section);
    EXPECT_EQ(rec.DataForc.SPH, float(c.section));
    EXPECT_EQ(rec.DataResult.Cable.text(), QString::fromUtf8(c.cable));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, EngineAndCatalogue,
    testing::Values(
        // Method C (item 20), PVC, 30 °C: B.52.4 gives 41 A at 6 mm², 57 A at 10 mm².
        ChainCase{"CopperMethodC", 50.94, "20", 1, 16, 1.0, "PVC-1KV (70°C)", 10, "5G10"},
        // B1 (item 4), XLPE, 40 °C (0.91) and two circuits bunched (0.80): Iz 69.98 A; 66 A at 10, 88 A at 16.
        ChainCase{"CopperB1Corrected", 50.94, "4", 1, 17, 0.91 * 0.80, "XLPE-1KV (90°C)", 16, "5G16"},
        // Aluminium, method C, PVC: 44 A at 10 mm², 59 A at 16 mm².
        ChainCase{"AluminiumMethodC", 50.94, "20", 2, 16, 1.0, "PVC-1KV (70°C)", 16, "5G16"},
        // 47.5 mm², the engine's section of the 50 mm² size, is the catalogue's.
        ChainCase{"FiftySquareMillimetres", 130, "20", 1, 16, 1.0, "PVC-1KV (70°C)", 47.5, "5G50"}),
    [](const testing::TestParamInfo<ChainCase>& i) { return std::string(i.param.name); });

TEST_F(SectionChoice, PeOfAnyFamilyOfTheSameTemperature)
{
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& cables = *child->FerCables;
    // The smallest single-core row from the section up, whatever its family, at the family's temperature.
    const TSectionSel hot = cables.FindPESansFamille(14, QStringLiteral("XLPE-1KV (90°C)"), 1, true, true);
    ASSERT_TRUE(hot.HasCable());
    EXPECT_EQ(hot.CableDB.SectionReelle, 16.0);
    EXPECT_EQ(hot.CableDB.TempMax, 90);
    EXPECT_EQ(hot.CableDB.NbConducteur, 1);
    EXPECT_NE(hot.CableDB.TypeConduct, 1);
    const TSectionSel cool = cables.FindPESansFamille(14, QStringLiteral("PVC-1KV (70°C)"), 1, true, true);
    ASSERT_TRUE(cool.HasCable());
    EXPECT_EQ(cool.CableDB.TempMax, 70);
    EXPECT_TRUE(shown.isEmpty());
    // Above every section: no cable, and the message when asked.
    EXPECT_FALSE(cables.FindPESansFamille(5000, QStringLiteral("XLPE-1KV (90°C)"), 1, false, true).HasCable());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(cables.FindPESansFamille(5000, QStringLiteral("XLPE-1KV (90°C)"), 1, true, true).HasCable());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("Aucun câble correspondant aux critères")));
}

TEST_F(SectionChoice, SingleConductorWithoutDesignationIsTheStandardSeparatePe)
{
    for (const auto& [code, family, expected] :
         {std::tuple{"DIZI", "XLPE-1KV (90°C)", false}, std::tuple{"INT", "PR (90°C)", true}}) {
        TFerCables::RelitFerCables(child.get(), QString::fromLatin1(code), QStringLiteral("C1"));
        QString label = QString::fromUtf8(family);
        child->FerCables->SelectSections(TContenu::tc3PT, label, 1, false, 0, 0, false, 400);
        child->FerCables->SetPESepStd();
        EXPECT_EQ(child->FerCables->IsPESepStd(), expected) << code;
    }
}

// A selection asked again gives the same lists without another query, also
// after another family was selected in between.
TEST_F(SectionChoice, ASelectionAskedAgainGivesTheSameLists)
{
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& c = *child->FerCables;
    QString xlpe = QStringLiteral("XLPE-1KV (90°C)"), pvc = QStringLiteral("PVC-1KV (70°C)");
    const int n = c.SelectSections(TContenu::tc3PT, xlpe, 1, false, 0, 0, false, 400);
    ASSERT_GT(n, 0);
    const QStringList reels = c.ListSectionsReel();
    const double smax = c.SMaxFileReel();
    const uint8_t pose = c.TempMaxPose();
    QString other = pvc;
    c.SelectSections(TContenu::tc3PT, other, 1, false, 0, 0, false, 400);
    EXPECT_EQ(c.TempMaxPose(), 70);
    QString again = QStringLiteral("XLPE-1KV (90°C)");
    EXPECT_EQ(c.SelectSections(TContenu::tc3PT, again, 1, false, 0, 0, false, 400), n);
    EXPECT_EQ(again, xlpe);
    EXPECT_EQ(c.ListSectionsReel(), reels);
    EXPECT_EQ(c.SMaxFileReel(), smax);
    EXPECT_EQ(c.TempMaxPose(), pose);
    QString none = QStringLiteral("NO-SUCH-FAMILY (90°C)");
    child->FRecCan.IErrDon = 0;
    EXPECT_EQ(c.SelectSections(TContenu::tc3PT, none, 1, false, 0, 0, false, 400), 0);
    EXPECT_EQ(child->FRecCan.IErrDon, 46);
    child->FRecCan.IErrDon = 0;
    none = QStringLiteral("NO-SUCH-FAMILY (90°C)");
    EXPECT_EQ(c.SelectSections(TContenu::tc3PT, none, 1, false, 0, 0, false, 400), 0);
    EXPECT_EQ(child->FRecCan.IErrDon, 46) << "replayed with its effect on the document";
}

// The cable found for a section is the one the catalogue gives for that very
// query: asked again among other families, metals, contents, conductor
// counts, filters and sections, each answer stays the one an object that had
// kept nothing found.
TEST_F(SectionChoice, ACableFoundForASectionIsTheOneFoundWithNothingKept)
{
    struct Case {
        const char* family;
        uint8_t metal;
        TContenu contenu;
        bool paired; // two conductors a pole: the cable holds every conductor
        const char* filter;
        double section, reduced;
        bool multi;
    } cases[] = {
        {"XLPE-1KV (90°C)", 1, TContenu::tc3PNT, true, "VertJaune<>0", 10, 0, false},
        {"XLPE-1KV (90°C)", 1, TContenu::tc3PNT, true, "VertJaune=0", 10, 0, false},
        {"XLPE-1KV (90°C)", 1, TContenu::tc3PNT, false, "VertJaune=0", 10, 0, false},
        {"XLPE-1KV (90°C)", 1, TContenu::tc3PNT, false, "VertJaune=0", 16, 0, false},
        {"XLPE-1KV (90°C)", 1, TContenu::tc3PNT, false, "VertJaune=0", 16, 0, true},
        {"XLPE-1KV (90°C)", 1, TContenu::tc3PNT, true, "VertJaune=0", 16, 0, true},
        {"XLPE-1KV (90°C)", 2, TContenu::tc3PNT, false, "VertJaune=0", 16, 0, false},
        {"PVC-1KV (70°C)", 1, TContenu::tc3PNT, true, "VertJaune<>0", 25, 16, false},
        {"PVC-1KV (70°C)", 1, TContenu::tc3PNT, true, "VertJaune<>0", 25, 0, false},
        {"PVC-1KV (70°C)", 1, TContenu::tc3PNT, true, "VertJaune<>0", 25, -1, false},
        {"PVC-1KV (70°C)", 1, TContenu::tc3PN, true, "VertJaune=0", 25, 16, false},
        {"PVC-1KV (70°C)", 1, TContenu::tc3PN, true, "VertJaune=0", 25, 0, false},
        {"PVC-1KV (70°C)", 2, TContenu::tc3PN, true, "VertJaune=0", 25, 0, false},
        {"PVC-1KV (70°C)", 1, TContenu::tc3PNT, false, "VertJaune=0", 400, 0, false},
    };
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& c = *child->FerCables;
    const auto find = [&](const Case& k) {
        QString family = QString::fromUtf8(k.family);
        c.SelectSections(k.contenu, family, k.metal, false, 0, 0, false, 400);
        TRecCir rec = Circuit(k.family, k.metal, k.section);
        rec.IsDeuxConParPole = k.paired;
        rec.DataForc.NBCPH = k.paired ? 2 : 1;
        c.SetNbreCondPolesEnParalDC(rec);
        const TCableDB row = c.FindCableSection(k.metal, QString::fromLatin1(k.filter), k.section, k.reduced, k.multi);
        return std::to_string(row.ID) + " " + row.IDFabricant.text().toStdString();
    };
    std::vector<std::string> fresh;
    for (const Case& k : cases) {
        c.ReInitDAOQuery(child.get()); // nothing kept
        fresh.push_back(find(k));
    }
    ASSERT_GE(std::set<std::string>(fresh.begin(), fresh.end()).size(), 10u) << "the cases ask for different cables";
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(find(cases[i]), fresh[i]) << "case " << i << ", pass " << pass;
}

// The section at a position of the family's list is the number its text
// reads, for a selection made and one replayed after another family's.
TEST_F(SectionChoice, TheSectionAtAPositionIsTheNumberOfItsText)
{
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& c = *child->FerCables;
    const auto check = [&](const char* family, uint8_t metal) {
        QString f = QString::fromUtf8(family);
        ASSERT_GT(c.SelectSections(TContenu::tc3PNT, f, metal, false, 0, 0, false, 400), 0) << family;
        const QStringList& reels = c.ListSectionsReel();
        ASSERT_GT(reels.size(), 3) << family;
        EXPECT_EQ(c.GetSectionIdx(0), 0.0);
        EXPECT_EQ(c.GetSectionIdx(int(reels.size()) + 1), 0.0);
        for (int i = 1; i <= reels.size(); ++i)
            EXPECT_EQ(c.GetSectionIdx(i), c.Sections().NumberOf(reels[i - 1])) << family << " " << i;
        EXPECT_EQ(c.GetNumSectionSupEgale((c.GetSectionIdx(2) + c.GetSectionIdx(3)) / 2), 3) << family;
    };
    for (int pass = 0; pass < 2; ++pass) {
        check("XLPE-1KV (90°C)", 1);
        check("XLPE-1KV (90°C)", 2);
        check("PVC-1KV (70°C)", 1);
    }
}

// A selection replayed among others that differ from it in one of what it is
// asked with gives what an object that had kept nothing selects.
TEST_F(SectionChoice, ASelectionReplayedIsTheOneMadeWithNothingKept)
{
    struct Case {
        const char* family;
        TContenu contenu;
        uint8_t metal;
        bool condIsol;
        double sec;
        uint8_t nbCondSup;
        bool forced;
        int16_t un;
    } cases[] = {
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 1, false, 0, 0, false, 400},
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 2, false, 0, 0, false, 400},
        {"XLPE-1KV (90°C)", TContenu::tc3PN, 1, false, 0, 0, false, 400},
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 1, false, 16, 0, false, 400},
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 1, false, 0, 1, false, 400},
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 1, false, 0, 0, true, 400},
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 1, false, 0, 0, false, 30000},
        {"XLPE-1KV (90°C)", TContenu::tc3PNT, 1, true, 0, 0, false, 400},
        {"PVC-1KV (70°C)", TContenu::tc3PNT, 1, false, 0, 0, false, 400},
        {"PVC-1KV (70°C)", TContenu::tcPNT, 1, false, 25, 0, false, 400},
    };
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& c = *child->FerCables;
    const auto select = [&](const Case& k) {
        child->FRecCan.CabPol = MULTIPOL;
        c.SetCabPol(MULTIPOL);
        QString family = QString::fromUtf8(k.family);
        const int n = c.SelectSections(k.contenu, family, k.metal, k.condIsol, k.sec, k.nbCondSup, k.forced, k.un);
        return std::to_string(n) + " " + family.toStdString() + " " + c.ListSectionsReel().join('/').toStdString() +
               " " + std::to_string(c.SMinFileReel()) + " " + std::to_string(c.SMaxFileReel()) + " " +
               std::to_string(int(c.TempMaxPose())) + " " + std::to_string(int(child->FRecCan.IErrDon));
    };
    std::vector<std::string> fresh;
    for (const Case& k : cases) {
        c.ReInitDAOQuery(child.get()); // nothing kept
        child->FRecCan.IErrDon = 0;
        fresh.push_back(select(k));
    }
    ASSERT_GE(std::set<std::string>(fresh.begin(), fresh.end()).size(), 5u) << "the cases select differently";
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < std::size(cases); ++i) {
            child->FRecCan.IErrDon = 0;
            EXPECT_EQ(select(cases[i]), fresh[i]) << "case " << i << ", pass " << pass;
        }
}

} // namespace
} // namespace fer
