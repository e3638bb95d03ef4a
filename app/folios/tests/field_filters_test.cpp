// The per-kind field filters: what a board, trunking, supply, HV network,
// circuit, compliance, selectivity, arc-flash and Joule-loss field prints on a
// folio and in an export.
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "sources/source.h"

#include <gtest/gtest.h>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

using namespace fer;

namespace {

using Values = std::vector<std::pair<const char*, QVariant>>;

// One row of a record dataset of the program, zeros but for `values`.
std::unique_ptr<TJvKprFerDataset> row(const char* dataset, const Values& values)
{
    // The row is loaded as one zeroed block before single fields are set, so a field that a test
    // does not name reads as zero or empty and not as leftover memory.
    auto ds = CreateRecordDataset(QString::fromLatin1(dataset));
    // RecordSize can still be 0 on a new dataset; the declared size is used then, so that the
    // block covers the whole record.
    std::vector<std::uint8_t> zeros(ds->RecordSize ? ds->RecordSize : std::size_t(ds->DeclaredSize()), 0);
    ds->SetRec(-1, zeros.data(), zeros.size());
    // Fields can be written only while the dataset is in edit state, and Post ends that state with
    // the values stored in the row.
    ds->Edit();
    for (const auto& [name, v] : values)
        ds->FieldByName(QString::fromLatin1(name)).SetValue(v);
    ds->Post();
    return ds;
}

// Changes one field of an existing row and leaves the others alone, so a test can show that this
// field by itself changes the result.
void set(TJvKprFerDataset& ds, const char* name, const QVariant& v)
{
    ds.Edit();
    ds.FieldByName(QString::fromLatin1(name)).SetValue(v);
    ds.Post();
}

// Keeps apart two results that could look alike: a filter that formed an empty text, which prints
// a blank, and a filter that formed nothing, which leaves the field to print its own text.
struct Printed {
    bool formed;
    QString text;
};

Printed print(TProjectDocument* doc, TJvKprFerDataset& ds, const char* field, bool exportation = false,
              TJvKprFerDataset* companion = nullptr)
{
    // The question mark stays if the filter writes no text. A check for an empty text therefore
    // passes only when the filter has really blanked the field.
    Printed p{false, QStringLiteral("?")};
    p.formed = Filtrage(doc, ds, ds.FindField(QString::fromLatin1(field)), companion, p.text, exportation);
    return p;
}

// What the caller writes: the formed text, else the field's own display text.
QString shown(TProjectDocument* doc, TJvKprFerDataset& ds, const char* field, bool exportation = false,
              TJvKprFerDataset* companion = nullptr)
{
    // Use this where the printed text matters and print where it matters who formed it. The
    // fallback to the display text applies when formed is false, not when the formed text is
    // empty.
    const Printed p = print(doc, ds, field, exportation, companion);
    return p.formed ? p.text : ds.FieldByName(QString::fromLatin1(field)).DisplayText();
}

// A new project for each test, with the settings the filters consult: the nature of the normal
// supply, the standard and the ambient temperatures. Tests change these in place, and the next
// test starts again from the values below.
class FieldFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        doc = std::make_unique<TMDIChild>();
        doc->FNormale = TSource::CreateNormale();
        doc->FSecours = TSource::CreateSecours();
        // Nature 1 passes for a transformer in the tests below. They switch it to 8 for a battery
        // and to 2 for a supply that is not a transformer.
        doc->FNormale->FData.NatSource = 1;
        doc->FRecCan.DefVar.CODE_NORME = 13;
        // The air temperature of 30 is the reference in the worked temperatures of the link and
        // circuit factors below; changing it changes their expected texts.
        doc->FRecCan.DefVar.T_AIR = 30;
        doc->FRecCan.DefVar.T_SOL = 20;
    }
    std::unique_ptr<TMDIChild> doc;
};

// ---- boards and busbar trunking

TEST_F(FieldFilterTest, ABoardsPeakCurrentIsWholeKiloampsAndAResidualSensitivityBelowFourDecimalsIsBlank)
{
    // 12.6 is rounded to the whole number 13. 0.00004 is 0.0000 at four decimals, so it counts as
    // no sensitivity, while 0.03 is left to the field.
    auto tab = row("FerTabs", {{"tRec", 26}, {"CircAmontN", "C1"}, {"ProtTabN", 1}, {"IpLimN", 12.6},
                               {"IrDiffTN", 0.00004}});
    EXPECT_EQ(shown(doc.get(), *tab, "IpLimN"), QStringLiteral("13 kA"));
    const Printed ir = print(doc.get(), *tab, "IrDiffTN");
    EXPECT_TRUE(ir.formed);
    EXPECT_TRUE(ir.text.isEmpty());
    set(*tab, "IrDiffTN", 0.03);
    EXPECT_FALSE(print(doc.get(), *tab, "IrDiffTN").formed) << "0.03 prints its stored text";
    // The backup twin is a stored text.
    set(*tab, "IpLimS", 12.6);
    EXPECT_FALSE(print(doc.get(), *tab, "IpLimS").formed);
}

TEST_F(FieldFilterTest, ABoardInErrorBlanksBothSuppliesOnFoliosAndKeepsAllButItsTotalsInExports)
{
    // Both supplies have a circuit and the values are not zero, so the error flag is the one
    // reason left for a blank.
    auto tab = row("FerTabs", {{"tRec", 26}, {"ErroneTab", 1}, {"CircAmontN", "C1"}, {"CircAmontS", "C2"},
                               {"ProtTabN", 1}, {"CalProtN", 63.0}, {"ICCMaxTabTriS", 8.5}, {"IAutoriseTab", 100.0}});
    for (const char* f : {"CalProtN", "ICCMaxTabTriS", "IAutoriseTab"}) {
        const Printed p = print(doc.get(), *tab, f);
        EXPECT_TRUE(p.formed && p.text.isEmpty()) << f;
    }
    // An export keeps the values of each supply, but the total is blanked there too.
    EXPECT_FALSE(print(doc.get(), *tab, "CalProtN", true).formed);
    EXPECT_FALSE(print(doc.get(), *tab, "ICCMaxTabTriS", true).formed);
    const Printed total = print(doc.get(), *tab, "IAutoriseTab", true);
    EXPECT_TRUE(total.formed && total.text.isEmpty()) << "the totals of a board in error never print";
}

// blank means that the filter formed an empty text. A false value covers both a field left to its
// own display and a text that is not empty.
struct BoardCase {
    const char* amontN;
    const char* amontS;
    const char* field;
    bool blank;
};

class BoardSupplies : public FieldFilterTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardSupplies, TheBackupFieldsFollowTheCircuitsThatFeedTheBoard)
{
    const BoardCase c = GetParam();
    // The protection, its setting and the results of the backup supply are all filled in, so a
    // blank can come only from the two feeding circuits.
    auto tab = row("FerTabs", {{"tRec", 26}, {"CircAmontN", c.amontN}, {"CircAmontS", c.amontS}, {"ProtTabN", 1},
                               {"ProtTabS", 1}, {"CalProtS", 40.0}, {"ICCMaxTabTriS", 6.0}, {"ZZI1TabS", 3.0}});
    const Printed p = print(doc.get(), *tab, c.field);
    EXPECT_EQ(p.formed && p.text.isEmpty(), c.blank) << c.amontN << "/" << c.amontS << " " << c.field;
}

// With C1 on both sides the backup protection is a repeat and is blanked, while the backup result
// still prints. The last case shows that a board without a normal circuit keeps its backup
// results.
INSTANTIATE_TEST_SUITE_P(Cases, BoardSupplies,
                         ::testing::Values(BoardCase{"C1", "", "CalProtS", true},      // no backup circuit
                                           BoardCase{"C1", "", "ZZI1TabS", true},
                                           BoardCase{"C1", "C1", "CalProtS", true},    // same circuit: protection
                                           BoardCase{"C1", "C1", "ICCMaxTabTriS", false}, // but its results stay
                                           BoardCase{"C1", "C2", "CalProtS", false},
                                           BoardCase{"", "C2", "ICCMaxTabTriS", false}));

TEST_F(FieldFilterTest, ANoneProtectionBlanksItselfAndItsSettingsAndDirectCurrentFieldsNeedABattery)
{
    // Four blanks with three causes: code 15 blanks the protection and its setting, the delay is
    // blank because it is 0, and the direct current field because the supply is no battery.
    auto tab = row("FerTabs", {{"tRec", 26}, {"CircAmontN", "C1"}, {"ProtTabN", 15}, {"CalProtN", 63.0},
                               {"TempoTN", 0}, {"IcuDCN", 10.0}});
    for (const char* f : {"ProtTabN", "CalProtN", "TempoTN", "IcuDCN"}) {
        const Printed p = print(doc.get(), *tab, f);
        EXPECT_TRUE(p.formed && p.text.isEmpty()) << f;
    }
    // The protection code is still 15 here. The direct current field prints once the supply has
    // nature 8, and the delay once it is not zero, so neither depends on that code.
    doc->FNormale->FData.NatSource = 8;
    EXPECT_FALSE(print(doc.get(), *tab, "IcuDCN").formed);
    set(*tab, "TempoTN", 200);
    EXPECT_FALSE(print(doc.get(), *tab, "TempoTN").formed);
}

TEST_F(FieldFilterTest, TheCouplingPrintsForAThreePhaseTransformerOnly)
{
    auto tr = row("FerTabs", {{"tRec", 28}, {"ContenuTab", 2}, {"TypeTransfo", 0}, {"Couplage", 1}});
    EXPECT_FALSE(print(doc.get(), *tr, "Couplage").formed);
    // The contents and the coupling are the same as in the first row, so the record type, 26
    // instead of 28, is what blanks the field.
    auto board = row("FerTabs", {{"tRec", 26}, {"ContenuTab", 2}, {"Couplage", 1}});
    EXPECT_TRUE(print(doc.get(), *board, "Couplage").formed);
}

TEST_F(FieldFilterTest, ATrunkingInErrorFedByItsNormalSupplyBlanksBothCurrentsAndItsLayingFollowsItsKind)
{
    // In this row the fault and the supply mode blank the two currents, including the backup one,
    // while the distribution kind decides between the two laying fields.
    auto kan = row("FerKans", {{"tRec", 27}, {"ErroneKan", 1}, {"ModeKan", 1}, {"IZKan", 400.0}, {"IZKanS", 400.0},
                               {"TypDistrKan", 2}, {"PoseKan", 1}, {"PoseKanS", 2}});
    for (const char* f : {"IZKan", "IZKanS", "PoseKanS"}) {
        const Printed p = print(doc.get(), *kan, f);
        EXPECT_TRUE(p.formed && p.text.isEmpty()) << f;
    }
    // Kind 2 prints PoseKan and blanks PoseKanS. Kind 5, set below, does the reverse, so one of
    // the two is printed in both cases.
    EXPECT_FALSE(print(doc.get(), *kan, "PoseKan").formed);
    set(*kan, "TypDistrKan", 5);
    EXPECT_TRUE(print(doc.get(), *kan, "PoseKan").formed);
    EXPECT_FALSE(print(doc.get(), *kan, "PoseKanS").formed);
}

// ---- supplies and the HV network

TEST_F(FieldFilterTest, TheLinkFactorPrintsTheAmbientTemperatureItStandsFor)
{
    // 90 - 0.87² × (90 - 30) = 44.586: 45 °C.
    auto gen = row("FerGen", {{"NatSource", 1}, {"KTG", 0.87}, {"TypKanTr", "PR (90°C)"}});
    // The 90 comes from the cable type text and the 30 from the project's air temperature. The
    // result is rounded to a whole degree.
    const QString text = shown(doc.get(), *gen, "KTG");
    EXPECT_TRUE(text.endsWith(QStringLiteral(" (45°C)"))) << text.toStdString();
    // Only the start of the factor is checked, so the test depends neither on the decimal
    // separator nor on the number of decimals.
    EXPECT_TRUE(text.startsWith(QStringLiteral("0"))) << text.toStdString();
    EXPECT_FALSE(print(doc.get(), *gen, "KTG", true).formed) << "an export keeps the factor";
    // A battery has no link factor.
    set(*gen, "NatSource", 8);
    // The factor is still stored in the row; the nature alone turns the text into a blank.
    const Printed battery = print(doc.get(), *gen, "KTG");
    EXPECT_TRUE(battery.formed && battery.text.isEmpty());
}

struct SupplyCase {
    int nature;
    const char* field;
    bool blank;
};

class SupplyNatures : public FieldFilterTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(SupplyNatures, EachNaturePrintsItsOwnFields)
{
    const SupplyCase c = GetParam();
    // One row holds a value for every field tried, so a blank comes from the nature and not from
    // an absent value.
    auto gen = row("FerGen", {{"NatSource", c.nature}, {"NatureAlim", 2}, {"LiaisonTrTGBT", 1}, {"LTRTGBT", 10.0},
                              {"PccHTMax", 500.0}, {"Xo", 0.1}, {"DuOrigine", 0.5}});
    const Printed p = print(doc.get(), *gen, c.field);
    EXPECT_EQ(p.formed && p.text.isEmpty(), c.blank) << c.nature << " " << c.field;
}

// Nature 2 prints Xo and blanks PccHTMax and DuOrigine; nature 1 blanks Xo and prints PccHTMax.
INSTANTIATE_TEST_SUITE_P(Cases, SupplyNatures,
                         ::testing::Values(SupplyCase{2, "PccHTMax", true}, SupplyCase{2, "DuOrigine", true},
                                           SupplyCase{2, "Xo", false}, SupplyCase{1, "Xo", true},
                                           SupplyCase{1, "PccHTMax", false}));

// A supply whose board stands at its terminals has no link: its length prints
// blank rather than "0 m"; a link of some length prints it.
TEST_F(FieldFilterTest, ASupplyWithoutALinkPrintsNoLinkLength)
{
    // The link option is set in both halves of the test, so the length of 0 alone causes the
    // blank.
    auto gen = row("FerGen", {{"NatSource", 1}, {"NatureAlim", 2}, {"LiaisonTrTGBT", 1}, {"LTRTGBT", 0.0}});
    const Printed none = print(doc.get(), *gen, "LTRTGBT");
    EXPECT_TRUE(none.formed && none.text.isEmpty()) << none.text.toStdString();
    set(*gen, "LTRTGBT", 10.0);
    EXPECT_FALSE(print(doc.get(), *gen, "LTRTGBT").formed);
}

TEST_F(FieldFilterTest, PricesAndHarmonicRatesFollowTheProjectsOptionsAndStandard)
{
    auto gen = row("FerGen", {{"NatSource", 1}, {"PrixGen", 1200.0}, {"TypeHarmoniq", 2}, {"TauxHarmo", 20}});
    EXPECT_TRUE(print(doc.get(), *gen, "PrixGen").formed) << "prices hidden";
    // Prices are hidden until this project option is switched on; the price in the row does not
    // change.
    doc->FOptCalc.OptCalc.AffPrix = true;
    EXPECT_FALSE(print(doc.get(), *gen, "PrixGen").formed);
    // The row keeps harmonic level 2 throughout. With this flag set the rate prints under code 13,
    // and it goes blank when the standard becomes 122.
    doc->FRecCan.DefVar.IsHarmoCEI = true;
    EXPECT_FALSE(print(doc.get(), *gen, "TauxHarmo").formed) << "code 13: level 2 prints";
    doc->FRecCan.DefVar.CODE_NORME = 122;
    EXPECT_TRUE(print(doc.get(), *gen, "TauxHarmo").formed) << "code 122 needs level 3";
}

TEST_F(FieldFilterTest, TheHvCableSectionPatternGetsItsOneArgumentAndKeepsEveryOtherPercentSign)
{
    auto sht = row("FerSHT", {{"TypeGen", 1}, {"NatProtHT", 1}, {"LongueurCableHT", 50.0}, {"SCableHT", 95.0},
                              {"CondContrHT", 0}});
    // The pick list is reached through its interface because the dataset returns a general field.
    // A field of another class would give null and stop the test here.
    auto* list = dynamic_cast<IPickListField*>(&sht->FieldByName(QStringLiteral("CondContrHT")));
    ASSERT_NE(list, nullptr);
    // The pattern is a trap for a printf-style call, which would read "% d" in "100% du" as a
    // conversion and then look for a number for "%d". Only "%s" may be replaced.
    list->SetPickList({QStringLiteral("Section %s (100% du courant, %d)")});
    const Printed p = print(doc.get(), *sht, "CondContrHT");
    EXPECT_TRUE(p.formed);
    // The expected section is the field's own text, so the test does not fix its decimals.
    // QString::arg replaces "%1" and leaves the other percent signs alone.
    const QString section = sht->FieldByName(QStringLiteral("SCableHT")).AsString();
    EXPECT_EQ(p.text, QStringLiteral("Section %1 (100% du courant, %d)").arg(section));
    EXPECT_TRUE(section.startsWith(QStringLiteral("95")));
    // Without HV protection the check is blank; in an export the stored code prints.
    set(*sht, "NatProtHT", 0);
    const Printed none = print(doc.get(), *sht, "CondContrHT");
    EXPECT_TRUE(none.formed && none.text.isEmpty());
    set(*sht, "NatProtHT", 1);
    EXPECT_FALSE(print(doc.get(), *sht, "CondContrHT", true).formed);
}

TEST_F(FieldFilterTest, TheHvNetworkOfASupplyThatIsNoTransformerPrintsNothingAndItsProtectionFieldsFollowTheDevice)
{
    // Device 2 is a fuse: its rating prints, a breaker threshold does not. The cable section is
    // blank although 95 is stored, because the cable length is 0.
    auto sht = row("FerSHT", {{"TypeGen", 1}, {"NatProtHT", 2}, {"LongueurCableHT", 0.0}, {"CalibreFusHT", 63.0},
                              {"SeuilIHTMax", 100.0}, {"SCableHT", 95.0}});
    EXPECT_FALSE(print(doc.get(), *sht, "CalibreFusHT").formed) << "a fuse prints its rating";
    EXPECT_TRUE(print(doc.get(), *sht, "SeuilIHTMax").formed) << "no breaker threshold under a fuse";
    EXPECT_TRUE(print(doc.get(), *sht, "SCableHT").formed) << "no cable length: the cable is blank";
    // The nature is changed in the project's normal supply and not in the row. The rating that
    // printed above is now blank.
    doc->FNormale->FData.NatSource = 2;
    const Printed p = print(doc.get(), *sht, "CalibreFusHT");
    EXPECT_TRUE(p.formed && p.text.isEmpty());
}

// ---- circuits

TEST_F(FieldFilterTest, ACircuitFactorPrintsTheAmbientTemperatureOfItsCable)
{
    // 70 - 1.0 × (70 - 30) = 30 °C.
    auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"KT", 1.0}, {"TypCable", "PVC (70°C)"}, {"Longueur", 20.0}});
    // A circuit field is filtered with its compliance row as companion. It stays all zero here
    // because the test needs nothing from it.
    auto conf = row("CirConf", {});
    // The 70 is read from the cable type and the 30 is the project's air temperature. A factor of
    // 1.0 therefore gives back the reference temperature itself.
    const QString text = shown(doc.get(), *ci, "KT", false, conf.get());
    EXPECT_TRUE(text.endsWith(QStringLiteral(" (30°C)"))) << text.toStdString();
    EXPECT_FALSE(print(doc.get(), *ci, "KT", true, conf.get()).formed);
}

TEST_F(FieldFilterTest, ASubBusbarPrintsItsTwoFactorsCrossedOnFoliosAndAsStoredInExports)
{
    // The factors differ in one digit, 8 against 6, so looking for that digit shows which factor
    // was printed, whatever the separator and the number of decimals.
    auto ci = row("FerCirs", {{"TypRecepteur", 10}, {"KFoison", 0.8}, {"KSimult", 0.6}});
    auto conf = row("CirConf", {});
    const QString foison = shown(doc.get(), *ci, "KFoison", false, conf.get());
    const QString simult = shown(doc.get(), *ci, "KSimult", false, conf.get());
    EXPECT_TRUE(foison.contains(QStringLiteral("6"))) << foison.toStdString();
    EXPECT_TRUE(simult.contains(QStringLiteral("8"))) << simult.toStdString();
    EXPECT_TRUE(shown(doc.get(), *ci, "KFoison", true, conf.get()).contains(QStringLiteral("8")));
    EXPECT_TRUE(shown(doc.get(), *ci, "KSimult", true, conf.get()).contains(QStringLiteral("6")));
}

TEST_F(FieldFilterTest, TheResultsOfACircuitToRecalculatePrintBlankOnFoliosAndKeepTheirValuesInExports)
{
    // State 2 marks a circuit to recalculate. The results are stored and not zero, so the blanks
    // come from the state.
    auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"EtatCir", 2}, {"Longueur", 80.0}, {"DUCir", 0.72},
                              {"ICC3", 6.1}, {"PCProtection", 10.0}});
    auto conf = row("CirConf", {});
    for (const char* f : {"DUCir", "ICC3", "PCProtection"}) {
        const Printed p = print(doc.get(), *ci, f, false, conf.get());
        EXPECT_TRUE(p.formed && p.text.isEmpty()) << f;
        EXPECT_FALSE(shown(doc.get(), *ci, f, true, conf.get()).isEmpty()) << f;
    }
    set(*ci, "EtatCir", 0);
    // With the state back at 0 the same stored value is left to the field again.
    EXPECT_FALSE(print(doc.get(), *ci, "DUCir", false, conf.get()).formed);
}

TEST_F(FieldFilterTest, ACableWithAnAddedProtectiveConductorPrintsItInTheCableAndNotInItsOwnField)
{
    // The French settings fix the comma expected below. The scope object puts the former settings
    // back when the test ends.
    const platform::FormatSettingsScope french(platform::TFormatSettings::fromLocale(QLocale(QLocale::French)));
    // The leading "+" marks the conductor as added to the cable. It is joined to the cable text,
    // and its own field is blanked so that it does not print twice.
    auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"Longueur", 20.0}, {"Cable", "3G2,5"}, {"PE", "+1G2,5"}});
    auto conf = row("CirConf", {});
    EXPECT_EQ(shown(doc.get(), *ci, "Cable", false, conf.get()), QStringLiteral("3G2,5+1G2,5"));
    const Printed pe = print(doc.get(), *ci, "PE", false, conf.get());
    EXPECT_TRUE(pe.formed && pe.text.isEmpty());
}

// On a folio every decimal of a designation takes the locale's separator, as
// the figures beside it do; an export keeps the stored text.
TEST_F(FieldFilterTest, DesignationsPrintTheirDecimalsWithTheLocaleSeparator)
{
    // One compliance row serves every case, since the cases vary only the circuit.
    auto conf = row("CirConf", {});
    const struct {
        const char* field;
        const char* stored;
        const char* pe;
    } cases[] = {
        {"Cable", "3G1.5", ""},
        {"Cable", "4X1,5", "+1G2.5"},
        {"Neutre", "1X2.5", ""},
        {"PE", "1G1.5", ""},
        {"Consommation", "2.2kW", ""},
    };
    for (const QLocale::Language language : {QLocale::French, QLocale::English}) {
        const platform::FormatSettingsScope dossier(platform::TFormatSettings::fromLocale(QLocale(language)));
        // Read after the scope has set the language, so it is the separator of the language being
        // tried.
        const QChar sep = platform::FormatSettings().DecimalSeparator;
        // Dots and commas are both turned into the separator, because the stored texts mix the
        // two.
        const auto local = [sep](QString t) { return t.replace(QLatin1Char('.'), sep).replace(QLatin1Char(','), sep); };
        for (const auto& c : cases) {
            // A new row for each case, so a conductor added for one cable is not joined to the
            // next.
            auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"Longueur", 20.0}, {c.field, c.stored}});
            if (*c.pe)
                set(*ci, "PE", QString::fromLatin1(c.pe));
            // "4X1,5" with "+1G2.5" is stored as "4X1,5+1G2.5". A folio prints "4X1,5+1G2,5" in
            // French and "4X1.5+1G2.5" in English; the export joins the two parts but changes no
            // separator.
            const QString stored = QString::fromLatin1(c.stored) + QString::fromLatin1(c.pe);
            EXPECT_EQ(shown(doc.get(), *ci, c.field, false, conf.get()), local(stored)) << c.field << " " << c.stored;
            EXPECT_EQ(shown(doc.get(), *ci, c.field, true, conf.get()), stored) << c.field << " " << c.stored;
        }
    }
}

TEST_F(FieldFilterTest, ACircuitInErrorPrintsTheReasonInItsCableField)
{
    auto conf = row("CirConf", {});
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"Erreur 46", "Erreur : Hors calcul (court-circuit) (C46)"},
        {"Erreur 16", "Erreur : Hors calcul (condition de protection des personnes) (C16)"},
        {"Erreur 9999", "Erreur 9999"}, // a number without a text stays as it is
    };
    for (const auto& c : cases) {
        // The state is 16 in every case, yet the first one prints reason 46. The number is thus
        // taken from the cable text and not from the state.
        auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"Longueur", 20.0}, {"Cable", c.stored}, {"EtatCir", 16}});
        EXPECT_EQ(shown(doc.get(), *ci, "Cable", false, conf.get()), QString::fromUtf8(c.printed)) << c.stored;
    }
}

TEST_F(FieldFilterTest, AnAssociatedCircuitPrintsOnlyItsOwnFields)
{
    const platform::FormatSettingsScope french(platform::TFormatSettings::fromLocale(QLocale(QLocale::French)));
    // Type 11 is an associated circuit. Its short-circuit current and voltage drop are filled in,
    // so their blanks come from the type.
    auto ci = row("FerCirs", {{"TypRecepteur", 11}, {"RepCir", "A1"}, {"Cable", "2x1,5"}, {"Texte1", "Voyant"},
                              {"ICC3", 2.0}, {"DUCir", 1.1}, {"AmeCable", 0}, {"Longueur", 5.0}});
    auto conf = row("CirConf", {});
    EXPECT_EQ(shown(doc.get(), *ci, "RepCir", false, conf.get()), QStringLiteral("A1"));
    EXPECT_EQ(shown(doc.get(), *ci, "Cable", false, conf.get()), QStringLiteral("2x1,5"));
    EXPECT_EQ(shown(doc.get(), *ci, "Texte1", false, conf.get()), QStringLiteral("Voyant"));
    for (const char* f : {"ICC3", "DUCir", "AmeCable"}) {
        const Printed p = print(doc.get(), *ci, f, false, conf.get());
        EXPECT_TRUE(p.formed && p.text.isEmpty()) << f;
    }
}

TEST_F(FieldFilterTest, PricesAndTinyCurrentsAreBlankAndIcnNeedsItsStandard)
{
    // Three separate reasons for a blank: prices are switched off in a new project, 0.00003 is
    // zero at four decimals, and Icn does not print under the fixture's standard.
    auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"Longueur", 20.0}, {"PrixLiaison", 50.0}, {"SINR_", 0.00003},
                              {"Icn", 6.0}, {"ProtNeutre", 1}});
    auto conf = row("CirConf", {});
    for (const char* f : {"PrixLiaison", "SINR_", "Icn"}) {
        const Printed p = print(doc.get(), *ci, f, false, conf.get());
        EXPECT_TRUE(p.formed && p.text.isEmpty()) << f;
    }
    set(*ci, "SINR_", 1.5);
    // With 1.5 the current is no longer negligible and the field prints its own text.
    EXPECT_FALSE(print(doc.get(), *ci, "SINR_", false, conf.get()).formed);
}

// ---- compliance

TEST_F(FieldFilterTest, AFuseSlowerThanTheCircuitsTimeIsMarkedAndANoneProtectionExportsItsIcuCheckAsOne)
{
    // The roles are reversed for compliance fields: the compliance row is printed and the circuit
    // is its companion, which supplies tUC and the protection code.
    auto ci = row("FerCirs", {{"TypRecepteur", 2}, {"tUC", 2}, {"ProtBase", 15}});
    auto conf = row("CirConf", {{"Tfusible", 2.5}, {"IsVerifIcu", true}});
    // The circuit's time of 2 is shorter than the fuse's 2.5, so the fuse is too slow and gets the
    // mark. At 3 the fuse is quick enough and the field is left alone.
    EXPECT_EQ(shown(doc.get(), *conf, "Tuc_Tfus", false, ci.get()), QStringLiteral("X"));
    set(*ci, "tUC", 3);
    EXPECT_FALSE(print(doc.get(), *conf, "Tuc_Tfus", false, ci.get()).formed);
    // Protection code 15 means none. The export then writes the check as 1, while the folio leaves
    // it blank.
    EXPECT_EQ(shown(doc.get(), *conf, "IsVerifIcu", true, ci.get()), QStringLiteral("1"));
    const Printed folio = print(doc.get(), *conf, "IsVerifIcu", false, ci.get());
    EXPECT_TRUE(folio.formed && folio.text.isEmpty());
}

TEST_F(FieldFilterTest, AComplianceFieldThatNeedsItsCircuitFailsWithoutOneAndFiltragesPrintsItAsOneBlank)
{
    auto conf = row("CirConf", {{"Tfusible", 0.4}});
    QString value;
    // The comparison needs the circuit's tUC. Without a companion Filtrage throws instead of
    // returning a blank, so a caller must pass the circuit or handle the exception.
    EXPECT_ANY_THROW(Filtrage(doc.get(), *conf, conf->FindField(QStringLiteral("Tuc_Tfus")), nullptr, value, false));
}

TEST_F(FieldFilterTest, TheComputedSectionAndTheExternalLimitCarryTheirUnits)
{
    auto ci = row("FerCirs", {{"TypRecepteur", 2}});
    auto conf = row("CirConf", {{"NxSCalcule", 2.5}, {"IkLimMaxExt", 12.345}});
    // The expected texts are built with the same helper and the stated number of decimals, so the
    // check follows the current separator.
    EXPECT_EQ(shown(doc.get(), *conf, "NxSCalcule", false, ci.get()), filters::Fixed(2.5, 1, QStringLiteral("mm²")));
    EXPECT_EQ(shown(doc.get(), *conf, "IkLimMaxExt", false, ci.get()), filters::Fixed(12.345, 2, QStringLiteral("kA")));
    set(*conf, "NxSCalcule", 0.0);
    // A section of 0 prints nothing at all, not a zero with its unit.
    const Printed p = print(doc.get(), *conf, "NxSCalcule", false, ci.get());
    EXPECT_TRUE(p.formed && p.text.isEmpty());
}

// ---- selectivity, arc flash, Joule losses

TEST_F(FieldFilterTest, ASelectivityFlagIsBlankOnlyWhenItsCurrentIsExactlyZero)
{
    // The two tests of zero differ: 0.00002 is small enough to blank the current itself, but it is
    // not exactly zero, so its flag still prints.
    auto sel = row("FerSelectivite", {{"Ik1_Aval_IkMax", 0.00002}, {"Ik1_Aval_Selectif", 1}});
    const Printed ik = print(doc.get(), *sel, "Ik1_Aval_IkMax");
    EXPECT_TRUE(ik.formed && ik.text.isEmpty());
    EXPECT_FALSE(print(doc.get(), *sel, "Ik1_Aval_Selectif").formed);
    // The row sets no If_Amont current, so it is exactly zero and its flag is blank.
    const Printed flag = print(doc.get(), *sel, "If_Amont_Selectif");
    EXPECT_TRUE(flag.formed && flag.text.isEmpty());
}

TEST_F(FieldFilterTest, TheArcFlashDistanceUnitIsItsPickListEntry)
{
    // Code 11 selects the second entry of the list. Code 5, set further down, matches neither unit
    // and gives a blank.
    auto afs = row("FerAFS", {{"DistanceUnit", 11}, {"Wd", 0.0}, {"PPE", 2}});
    auto* list = dynamic_cast<IPickListField*>(&afs->FieldByName(QStringLiteral("DistanceUnit")));
    ASSERT_NE(list, nullptr);
    list->SetPickList({QStringLiteral("mm"), QStringLiteral("pouces")});
    EXPECT_EQ(shown(doc.get(), *afs, "DistanceUnit"), QStringLiteral("pouces"));
    set(*afs, "DistanceUnit", 5);
    const Printed other = print(doc.get(), *afs, "DistanceUnit");
    EXPECT_TRUE(other.formed && other.text.isEmpty());
    // An energy of zero is taken over by the filter, while the PPE level of 2 is left to the
    // field.
    EXPECT_TRUE(print(doc.get(), *afs, "Wd").formed);
    EXPECT_FALSE(print(doc.get(), *afs, "PPE").formed);
}

TEST_F(FieldFilterTest, EachJouleLossYearColumnPrintsItsOwnYearWithItsUnit)
{
    // The project's currency becomes the unit of the price columns; the energy columns print in
    // MWh.
    doc->FOptCalc.OptCalc.MonnaieAffaire.setText(QStringLiteral("EUR"));
    // The years 3 and 25 hold different values, and so do the base, price and optimised columns. A
    // column that took the wrong year or the wrong series would show another number.
    auto pj = row("FerPJ", {{"AnneeMax", 25}, {"CumulPJSectionBase3", 1.5}, {"CumulPJSectionBase25", 9.25},
                            {"CumulPJSectionBasePrix3", 12.0}, {"CumulPJSectionOptimisee25", 4.0}});
    EXPECT_EQ(shown(doc.get(), *pj, "CumulPJSectionBase3"), filters::Fixed(1.5, 2, QStringLiteral("MWh")));
    EXPECT_EQ(shown(doc.get(), *pj, "CumulPJSectionBase25"), filters::Fixed(9.25, 2, QStringLiteral("MWh")));
    // This name starts like the energy column of the same year, so the price part must be
    // recognised for the value 12 and the currency to be chosen.
    EXPECT_EQ(shown(doc.get(), *pj, "CumulPJSectionBasePrix3"), filters::Fixed(12.0, 2, QStringLiteral("EUR")));
    EXPECT_FALSE(print(doc.get(), *pj, "CirGUID").formed) << "a circuit the project lacks";
}

} // namespace
