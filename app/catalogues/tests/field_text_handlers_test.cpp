// The text handlers of the data module's fields: energies by magnitude,
// values shown only where they apply, article lists, folio dates.
#include "catalogues/field_text_handlers.h"
#include "catalogues/record_dataset_module.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Counts the digits before the decimal point. Up to three keep the plain format; from four on an
// exponent format is chosen so that one to three digits stand before the point: 1234.5 has four
// and gets "#.###e-", 12345 has five and gets "##.###e-", 1.5e6 has seven and starts again at
// "#.###e-". The range ends below 1e15, where the format becomes empty, as it does for zero and
// negative values, while 0.4 still gets the plain one.
TEST(EnergyTexts, TheFormatFollowsTheIntegerDigits)
{
    const struct {
        double value;
        const char* format;
    } cases[] = {{123.4, "###.### A²s"}, {1234.5, "#.###e- A²s"}, {12345, "##.###e- A²s"},
                 {123456, "###.###e- A²s"}, {1.5e6, "#.###e- A²s"}, {9.9e14, "###.###e- A²s"},
                 {1e15, ""}, {0, ""}, {-3, ""}, {0.4, "###.### A²s"}};
    for (const auto& c : cases)
        EXPECT_EQ(EnergyFormat(c.value), QString::fromUtf8(c.format)) << c.value;
    EXPECT_TRUE(EnergyText(0).isEmpty());
    // Only the unit at the end is compared, as this test sets no format settings that would fix
    // how the digits are written.
    EXPECT_TRUE(EnergyText(1234.5).endsWith(QStringLiteral(" A²s")));
}

TEST(ArticleLists, TenNumbersSeparatedBySemicolons)
{
    // Forty bytes are ten 32-bit numbers, and a zero entry is still written out, so the text keeps
    // ten places.
    EXPECT_EQ(ArticleListText(QByteArray(40, '\0')), QStringLiteral("0;0;0;0;0;0;0;0;0;0"));
    QByteArray bytes(40, '\0');
    qToLittleEndian<qint32>(12345, bytes.data());
    // Byte 36 is 9 × 4, the start of the tenth and last number. The -1 shows that the numbers are
    // read as signed, and the explicit little-endian writes keep the test independent of the
    // host's byte order.
    qToLittleEndian<qint32>(-1, bytes.data() + 36);
    EXPECT_EQ(ArticleListText(bytes), QStringLiteral("12345;0;0;0;0;0;0;0;0;-1"));
}

// The last argument is the text already formatted for the value. It comes back unchanged ("v")
// where the current applies and is replaced by an empty string where it does not, so the table
// only tells shown from hidden.
TEST(ShortCircuitTexts, ACurrentShowsOnlyWhereTheConductorsCarryIt)
{
    using F = TShortCircuitField;
    // contents: 1 3PT, 3 3P, 4 3PN, 5 PNT, 6 PN, 8 2P, 9 2PT.
    const struct {
        F field;
        double value;
        // Nature 8 lifts some of the conditions: Icc1 of 0 with contents 3, Icc2Min of -1 and Id
        // of 0 without earth all show, though under nature 1 a zero Icc3 and a negative Id are
        // hidden. It does not lift them for Icc1Max, which stays hidden with contents 3.
        int contents, nature;
        // Matters here for Id: with contents 4, which has no T, 5.2 is hidden when this is false
        // and shown when it is true, while contents 5 shows it even when false.
        bool earth;
        const char* shown;
    } cases[] = {
        {F::Icc3, 5.2, 6, 1, true, ""},      {F::Icc3, 5.2, 4, 1, true, "v"},     {F::Icc3, 0, 4, 1, true, ""},
        {F::Icc1, 5.2, 3, 1, true, ""},      {F::Icc1Max, 5.2, 3, 1, true, ""},   {F::Icc1, 5.2, 5, 1, true, "v"},
        {F::Icc1, 0, 3, 8, true, "v"},       {F::Icc1Max, 5.2, 3, 8, true, ""},   {F::Icc2Min, 5.2, 5, 1, true, ""},
        {F::Icc2Min, -1, 5, 8, true, "v"},   {F::Id, 5.2, 4, 1, false, ""},       {F::Id, 5.2, 5, 1, false, "v"},
        {F::Id, 5.2, 4, 1, true, "v"},       {F::Id, 0, 4, 8, false, "v"},        {F::Id, -2, 5, 1, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortCircuitText(c.field, c.value, c.contents, c.nature, c.earth, QStringLiteral("v")),
                  QString::fromLatin1(c.shown))
            << int(c.field) << " " << c.value << " contents " << c.contents << " nature " << c.nature;
}

// A leading digit is a zero-based index into the list and the rest of the text is kept: "2 amont"
// becomes entry 2 followed by " amont". A digit past the last entry, as in "7 hors liste", leaves
// the text as stored.
TEST(SelectivityTexts, ADigitNamesItsEntryAndTheProgramsWordsAreTranslated)
{
    const QStringList list{QStringLiteral("None"), QStringLiteral("Total"), QStringLiteral("Partial"),
                           QStringLiteral("By curves")};
    const struct {
        const char* stored;
        // When true, the stored French words are replaced by list entries: "Totale" by entry 1 and
        // "Fonct." by entry 2, with what follows them kept. The match is case-sensitive, so
        // "totale" stays. Digits are decoded with either value.
        bool other;
        const char* shown;
    } cases[] = {
        {"", true, ""},
        {"2 amont", false, "Partial amont"},
        {"1", true, "Total"},
        {"Totale jusqu'à 6 kA", true, "Total jusqu'à 6 kA"},
        {"Totale jusqu'à 6 kA", false, "Totale jusqu'à 6 kA"},
        {"Fonct. Par courbes", true, "Partial Par courbes"},
        {"7 hors liste", true, "7 hors liste"},
        {"totale", true, "totale"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeSelectiviteWith(QString::fromUtf8(c.stored), list, c.other), QString::fromUtf8(c.shown))
            << c.stored;
}

// Finds a dataset of the data module by its exact, case-sensitive name. The result is null when
// there is none, so callers assert on it before use, and the dataset stays the property of the
// module.
TJvKprFerDataset* dataset(const char* name)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Name == QLatin1String(name))
            return ds;
    return nullptr;
}

TEST(FieldTexts, TheDataModulesFieldsShowNothingWhereTheValueDoesNotApply)
{
    platform::test_support::app();
    // The scope must be a named local: an unnamed temporary would be destroyed at the end of this
    // statement, before any text is formatted.
    const platform::FormatSettingsScope keep(platform::TFormatSettings::invariant());
    TJvKprFerDataset* cirs = dataset("FerCirs");
    TJvKprFerDataset* conf = dataset("CirConf");
    ASSERT_NE(cirs, nullptr);
    ASSERT_NE(conf, nullptr);
    platform::TField* ir = cirs->FindField(QStringLiteral("zzIrDiff"));
    platform::TField* pdc = conf->FindField(QStringLiteral("PdCMonoDJ"));
    platform::TField* ks2 = conf->FindField(QStringLiteral("KS2PH"));
    ASSERT_TRUE(ir && pdc && ks2);
    // All three fields must have a handler bound, but only those of zzIrDiff and KS2PH are called
    // below; for PdCMonoDJ the binding itself is the whole check.
    ASSERT_TRUE(ir->OnGetText && pdc->OnGetText && ks2->OnGetText);
    // The handlers read the field's value; without a row it reads 0: nothing shown.
    QString t = QStringLiteral("x");
    // The text starts as "x" so that an empty result proves the handler cleared it, and it is set
    // again before the second call because the first one emptied it.
    ir->OnGetText(*ir, t, true);
    EXPECT_TRUE(t.isEmpty());
    t = QStringLiteral("x");
    ks2->OnGetText(*ks2, t, true);
    EXPECT_TRUE(t.isEmpty());
}

} // namespace

namespace {

// The order is significant, since the state code picks the entry by its bit: 0 gives the first, 2
// the second, 4 the third, 8 the fourth and 16 the fifth. The sixth is used for code 0 when no
// calculation was made. The "%s" in the third is filled from kNatures.
const QStringList kStates{QStringLiteral("Conforme"),
                          QStringLiteral("A recalculer"),
                          QStringLiteral("Non conforme : %s"),
                          QStringLiteral("Protection non conforme"),
                          QStringLiteral("En erreur"),
                          QStringLiteral("Non vérifié")};
// Entry 0 is a heading that is not printed in a state; entries 1 to 4 pair with the four
// calculation flags in their order, so flags {true, true, false, false} print as "SI DU".
const QStringList kCriteria{QStringLiteral("Critères"), QStringLiteral("SI"), QStringLiteral("DU"),
                            QStringLiteral("CI"), QStringLiteral("CC")};
// Entry 0 is again a heading. Receiver 1 takes entry 1; receiver 7 takes entry 2, or entry 3 when
// its length is 0.
const QStringList kNatures{QStringLiteral("Nature"), QStringLiteral("liaison"), QStringLiteral("canalisation"),
                           QStringLiteral("canalisation sans longueur")};

// For code 0 the flags decide the wording: none set gives "Non vérifié", all set gives plain
// "Conforme", and a part of them adds the names of those made in brackets. Other codes must be a
// single known bit: 6, which combines 2 and 4, and 32 both give an empty text.
TEST(CircuitStates, TheCodeAndTheCalculationsMadeNameTheState)
{
    const TCalcFlags none{}, all{true, true, true, true}, siDu{true, true, false, false}, cc{false, false, false, true};
    const struct {
        int code;
        TCalcFlags flags;
        bool drive;
        int receiver;
        double length;
        const char* shown;
    } cases[] = {
        {0, none, false, 1, 10, "Non vérifié"},
        {0, all, false, 1, 10, "Conforme"},
        {0, siDu, false, 1, 10, "Conforme (SI DU)"},
        // Behind a variable-speed drive only overcurrents and voltage drop count.
        {0, siDu, true, 1, 10, "Conforme"},
        {0, cc, false, 1, 10, "Conforme (CC)"},
        {0, cc, true, 1, 10, "Conforme ()"},
        {2, all, false, 1, 10, "A recalculer"},
        {8, all, false, 1, 10, "Protection non conforme"},
        {16, all, false, 1, 10, "En erreur"},
        {4, all, false, 1, 10, "Non conforme : liaison"},
        {4, all, false, 7, 10, "Non conforme : canalisation"},
        {4, all, false, 7, 0, "Non conforme : canalisation sans longueur"},
        {6, all, false, 1, 10, ""},
        {32, all, false, 1, 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CircuitStateText(c.code, c.flags, c.drive, c.receiver, c.length, kStates, kCriteria, kNatures),
                  QString::fromUtf8(c.shown))
            << "code " << c.code << " receiver " << c.receiver;
}

TEST(CircuitStates, ShortListsAndEntriesThatAreNoFormatPrintWhatTheyHave)
{
    // A list without the sixth entry: nothing rather than a wrong state.
    EXPECT_TRUE(CircuitStateText(0, {}, false, 1, 1, kStates.mid(0, 5), kCriteria, kNatures).isEmpty());
    // Without the dictionary lines the brackets hold nothing but stay closed.
    EXPECT_EQ(CircuitStateText(0, {true, false, false, false}, false, 1, 1, kStates, {}, {}),
              QStringLiteral("Conforme ()"));
    // Works on a copy because kStates is shared by the tests. An entry holding "%d" instead of
    // "%s" must come out literally, with no nature put into it.
    QStringList odd = kStates;
    odd[2] = QStringLiteral("Non conforme %d");
    EXPECT_EQ(CircuitStateText(4, {}, false, 1, 1, odd, kCriteria, kNatures), QStringLiteral("Non conforme %d"));
}

// The name is translated only if it equals the program's own name for that receiver type. Receiver
// types count from 1, so "Eclairage" with receiver 3 matches entry 2 of the program's list and
// prints entry 2 of the printing list, "Lighting". "Pompes bassin" differs from entry 0 and is
// kept.
TEST(StyleNames, ABuiltInStyleNamedAfterAReceiverTypePrintsInThePrintingLanguage)
{
    const QStringList program{QStringLiteral("Moteur"), QStringLiteral("PC"), QStringLiteral("Eclairage")};
    const QStringList english{QStringLiteral("Motor"), QStringLiteral("Socket"), QStringLiteral("Lighting")};
    const struct {
        const char* stored;
        int receiver;
        // A reference to one of the two lists above, which therefore have to outlive the table of
        // cases.
        const QStringList& print;
        const char* shown;
    } cases[] = {
        {"Eclairage", 3, english, "Lighting"},
        {"Moteur", 1, english, "Motor"},
        // A user's style keeps its name, and so does one already in the printing language.
        {"Pompes bassin", 1, english, "Pompes bassin"},
        {"Lighting", 3, english, "Lighting"},
        {"Moteur", 1, program, "Moteur"},
        // No receiver type, or one past the list: the name as stored.
        {"Moteur", 0, english, "Moteur"},
        {"Moteur", 9, english, "Moteur"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleNameText(QString::fromUtf8(c.stored), c.receiver, c.print, program), QString::fromUtf8(c.shown))
            << c.stored;
}

// Codes from 1 count through the list, so 1 gives entry 0 and 3 gives entry 2. Code 0 stands for
// entry 1, "Jointifs", but only when there is a length: with length 0 it gives an empty text.
// Codes outside the list, such as 4 or -1, give an empty text too.
TEST(Spacings, TheEntryFollowsTheCodeAndTheMethodsBuriedKind)
{
    const QStringList list{QStringLiteral("Non Jointifs"), QStringLiteral("Jointifs"), QStringLiteral("1 diamètre")};
    const struct {
        int value;
        double length;
        const char* shown;
    } cases[] = {{1, 5, "Non Jointifs"}, {3, 5, "1 diamètre"}, {0, 5, "Jointifs"},
                 {0, 0, ""},             {4, 5, ""},           {-1, 5, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SpacingText(c.value, c.length, list), QString::fromUtf8(c.shown)) << c.value << " " << c.length;
    // The two lists vary independently: the circuits' list changes for kinds 1 and 3, the
    // conductors' list only for kind 2.
    const struct {
        int buried;
        const char* circuits;
        const char* conductors;
    } lists[] = {{0, "EspacemtCir", "EspacemtCir"},
                 {1, "EspCabEnter", "EspacemtCir"},
                 {2, "EspacemtCir", "EspacemtCond"},
                 {3, "EspCabEnter", "EspacemtCir"}};
    for (const auto& l : lists) {
        // The names are C strings, so EXPECT_STREQ is needed to compare their characters;
        // EXPECT_EQ would compare the addresses.
        EXPECT_STREQ(CircuitSpacingList(l.buried).field, l.circuits) << l.buried;
        EXPECT_STREQ(ConductorSpacingList(l.buried).field, l.conductors) << l.buried;
        // The table has to change together with the field: "EspCabEnter" is looked up in "WRK",
        // "EspacemtCir" in "CI".
        EXPECT_STREQ(CircuitSpacingList(l.buried).table, l.buried == 1 || l.buried == 3 ? "WRK" : "CI");
    }
}

TEST(CircuitPrices, APriceShowsRoundedWithTheCurrencyWhereThePricesAreShown)
{
    const platform::FormatSettingsScope keep(platform::TFormatSettings::invariant());
    const QString eur = QStringLiteral("EUR");
    // The format given sets the rounding, so four decimals turn 1234.56789 into 1234.5679. With an
    // empty format the price falls back to two decimals, and 12.5 prints as 12.50. Both flags must
    // be true, otherwise neither price nor currency appears.
    EXPECT_EQ(CircuitPriceText(true, true, 1234.56789, QStringLiteral("0.0000"), eur), QStringLiteral("1234.5679 EUR"));
    EXPECT_EQ(CircuitPriceText(true, true, 12.5, QString(), eur), QStringLiteral("12.50 EUR"));
    EXPECT_TRUE(CircuitPriceText(false, true, 12.5, QString(), eur).isEmpty());
    EXPECT_TRUE(CircuitPriceText(true, false, 12.5, QString(), eur).isEmpty());
    EXPECT_EQ(CatalogueLabelField(7), QStringLiteral("FicInter"));
    EXPECT_EQ(CatalogueLabelField(20), QStringLiteral("FicInter"));
    EXPECT_EQ(CatalogueLabelField(6), QStringLiteral("FicDTH"));
}

TEST(TerminalSections, ZeroStandsForAllSectionsOnScreenAndPrintsAsANumber)
{
    // The pick list gets the "all sections" entry in front of the given sections, so two sections
    // make three entries and the first one stands for the value 0.
    const QStringList list = AllSectionsPickList({QStringLiteral("1.5"), QStringLiteral("2.5")});
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.first(), QStringLiteral("Toutes sections"));
    // The second argument tells printing from the screen: the same 0 gives the first entry on
    // screen and the number when printed. A value other than 0 returns the text passed in even if,
    // like 35, it is not in the list, and an empty list still yields the built-in words.
    EXPECT_EQ(TerminalSectionText(0, false, list, QStringLiteral("0")), QStringLiteral("Toutes sections"));
    EXPECT_EQ(TerminalSectionText(0, true, list, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(TerminalSectionText(35, false, list, QStringLiteral("35")), QStringLiteral("35"));
    EXPECT_EQ(TerminalSectionText(0, false, {}, QStringLiteral("0")), QStringLiteral("Toutes sections"));
    EXPECT_TRUE(IsAllSectionsText(QStringLiteral("Toutes sections"), list));
    EXPECT_FALSE(IsAllSectionsText(QStringLiteral("35"), list));
}

TEST(TerminalSections, TheBoundFieldStoresZeroForTheFirstEntryAndTypedSectionsAsTheyAre)
{
    platform::test_support::app();
    const platform::FormatSettingsScope keep(platform::TFormatSettings::invariant());
    TJvKprFerDataset* params = dataset("FerParams");
    ASSERT_NE(params, nullptr);
    platform::TField* bornes = params->FindField(QStringLiteral("BornesSectionMax"));
    ASSERT_NE(bornes, nullptr);
    ASSERT_TRUE(bornes->OnGetText && bornes->OnSetText);
    // The dataset belongs to the data module and may already be open from earlier use, so it is
    // opened only when needed.
    if (!params->Active())
        params->Open();
    // A field can be set only in a record being edited, so an empty table gets a new record and
    // otherwise the current one is edited.
    if (params->RecordCount() == 0)
        params->Append();
    else
        params->Edit();
    bornes->SetText(QStringLiteral("35"));
    EXPECT_DOUBLE_EQ(bornes->AsFloat(), 35);
    // A section set shows with the field's format.
    EXPECT_EQ(bornes->DisplayText(), QStringLiteral("35 mm²"));
    // The setter turns the first entry's words back into 0, and reading the display text then
    // gives the same words, which checks both directions through the handlers bound to the field.
    bornes->SetText(QStringLiteral("Toutes sections"));
    EXPECT_DOUBLE_EQ(bornes->AsFloat(), 0);
    EXPECT_EQ(bornes->DisplayText(), QStringLiteral("Toutes sections"));
    // Drops the pending record so that the shared dataset keeps its data. The checks made while
    // editing are EXPECTs, which do not leave the test on failure, so this call is still reached.
    params->Cancel();
}

} // namespace
