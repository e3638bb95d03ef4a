// Version 5.5 to 5.6: the transformer catalogue of a supply, the country of
// the addresses, how a circuit is calculated, the cable-arrangement
// correction of locked circuits, the settings file.
#include "ansi_file_builder.h"
#include "converters/v55/conv55to56.h"
#include "converters/v55/layout55.h"
#include "converters/v56/layout56.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::ansi;
using namespace fer::testing;

// A name beginning with Huile or UTE gets " NFC 52 112", one beginning with Dry or Sec gets " NFC
// 52 115", and Maison, which is none of these, just loses its extension. Lower-case huile95 is
// recognised too and keeps its spelling.
TEST(Step55, TheTransformerCatalogueIsNamedAfterTheOldCatalogueFile)
{
    const struct {
        const char* file;
        const char* catalogue;
    } cases[] = {{"Huile95.ztr", "Huile95 NFC 52 112"}, {"huile95", "huile95 NFC 52 112"},
                 {"Dry95.ztr", "Dry95 NFC 52 115"},     {"Sec95.tr", "Sec95 NFC 52 115"},
                 {"UTE95.ztr", "UTE95 NFC 52 112"},     {"Maison.ztr", "Maison"}};
    for (const auto& k : cases)
        EXPECT_EQ(TransformerCatalogueOf(QString::fromUtf8(k.file)), QString::fromUtf8(k.catalogue)) << k.file;
    TStep55To56 step;
    // The record starts as zeros in the old size of 4100 bytes, so whatever the test leaves unset
    // and finds filled after the step was put there by the step.
    QByteArray s(4100, '\0');
    SetU8(s, 41, 1); // NatSource: a transformer
    SetText(s, 43, 13, QStringLiteral("Huile95.ztr"));
    Set<std::int16_t>(s, 19, 410); // UaVide
    QByteArray n = step.Source(s);
    ASSERT_EQ(n.size(), 4313);
    // The same catalogue name goes into two neighbouring texts of 61 bytes: 4120 + 61 = 4181.
    EXPECT_EQ(Text(n, 4120, 61), QStringLiteral("Huile95 NFC 52 112"));
    EXPECT_EQ(Text(n, 4181, 61), QStringLiteral("Huile95 NFC 52 112"));
    // For a transformer the file name itself is replaced by a fixed one, so the old name survives
    // through the two catalogue texts above.
    EXPECT_EQ(Text(n, 43, 13), QStringLiteral("Tra14.ztr"));
    EXPECT_EQ(I16(n, 4299), 410);
    // Nothing in the input holds 20000; the step supplies it.
    EXPECT_EQ(Get<std::int32_t>(n, 4086), 20000);
    // A generator keeps its file and gets no transformer texts.
    SetU8(s, 41, 2);
    // The record differs from the first run in the nature byte alone, so the kept file name and
    // the empty catalogue text follow from that byte.
    n = step.Source(s);
    EXPECT_EQ(Text(n, 43, 13), QStringLiteral("Huile95.ztr"));
    EXPECT_EQ(Text(n, 4120, 61), QString());
}

// The country is the text in brackets of the language name; a name without brackets, such as
// Deutsch, is returned whole.
TEST(Step55, AddressesGetTheCountryOfTheInterfaceLanguage)
{
    EXPECT_EQ(CountryOfLanguageName(QStringLiteral("Français (France)")), QStringLiteral("France"));
    EXPECT_EQ(CountryOfLanguageName(QStringLiteral("Deutsch")), QStringLiteral("Deutsch"));
    TStep55To56 step;
    QByteArray old(4636, '\0');
    SetText(old, 242, 41, QStringLiteral("Client SA")); // Client.Nom
    SetText(old, 242 + 216, 26, QStringLiteral("0102030405")); // Client.Tel
    SetZText(old, 242 + 319, 488, QStringLiteral("Notes"));
    SetText(old, 4277, 41, QStringLiteral("Affaire"));
    const QByteArray n = step.Infos(old);
    ASSERT_EQ(n.size(), 5689);
    const QString country = CountryOfLanguageName(InterfaceLanguageName());
    // This pins the language the test runs under. With another interface language the comparison
    // fails here and not in the offsets below.
    EXPECT_EQ(InterfaceLanguageName(), QStringLiteral("Français (France)"));
    EXPECT_EQ(country, QStringLiteral("France"));
    // The client block moves from 242 to 1090. Inside it a country of 41 bytes is inserted at 216,
    // so the telephone goes from 216 to 257 and the notes from 319 to 360.
    EXPECT_EQ(Text(n, 1090, 41), QStringLiteral("Client SA"));
    EXPECT_EQ(Text(n, 1090 + 216, 41), country);
    EXPECT_EQ(Text(n, 1090 + 257, 26), QStringLiteral("0102030405"));
    EXPECT_EQ(ZText(n, 1090 + 360, 488), QStringLiteral("Notes"));
    // Offset 242 held the client in the old layout and holds another address now, with its country
    // at the same inner place, 216.
    EXPECT_EQ(Text(n, 242 + 216, 41), country) << "the project's location";
    // 4277 + 1053 = 5330, and 1053 is also the growth of the whole block (5689 - 4636), so
    // everything inserted lies before this text.
    EXPECT_EQ(Text(n, 5330, 41), QStringLiteral("Affaire"));
}

TEST(Step55, ACircuitIsCalculatedCompletelyOnlyWithEveryCheck)
{
    TStep55To56 step;
    QByteArray c = AnsiRecord(2530, 1);
    // All five checks are on, which gives calculation mode 0 at 2807. Clearing 2079 alone further
    // down is enough to turn it into 1.
    for (int at : {2077, 2078, 2079, 2080, 2158})
        SetFlag(c, at, true);
    // The text sits 10 bytes into a block that starts at 1293 in the old circuit and at 1599 in
    // the new one, so the inner offset stays the same.
    SetText(c, 1293 + 10, 11, QStringLiteral("x"));
    QByteArray n = step.Cir(c, {});
    ASSERT_EQ(n.size(), 3034);
    EXPECT_EQ(U8(n, 2807), 0);
    EXPECT_TRUE(Flag(n, 3006)); // UsePStd
    EXPECT_EQ(Text(n, 1599 + 10, 11), QStringLiteral("x")) << "the compliance block moves behind the auxiliaries";
    SetFlag(c, 2079, false);
    EXPECT_EQ(U8(step.Cir(c, {}), 2807), 1);
    QByteArray t = AnsiRecord(2495, 26);
    SetU8(t, 554, 2); // ASI_Nbre
    n = step.Tab(t);
    EXPECT_EQ(U8(n, 3076), 1);
    EXPECT_EQ(U8(n, 3079), 2);
    // With 2464 left at zero, byte 3076 came out as 1; a value of 3 is carried over, so the 1
    // stands in for a missing value.
    SetU8(t, 2464, 3);
    EXPECT_EQ(U8(step.Tab(t), 3076), 3);
}

// A MULTI cable of type tc3PNT becomes MULTI_et_T at 35 but not at 16, and not without the T.
// MIXTE becomes UNI_Trefle or MULTI depending on the section, and UNI_Separe becomes UNI_Trefle.
TEST(Step55, LockedCircuitsOfTheEuropeanStandardsGetTheirArrangementCorrected)
{
    const struct {
        TModePol mode;
        TContenu contenu;
        float sph;
        TModePol expected;
    } cases[] = {{TModePol::MULTI, TContenu::tc3PNT, 35.0f, TModePol::MULTI_et_T},
                 {TModePol::MULTI, TContenu::tc3PN, 35.0f, TModePol::MULTI},
                 {TModePol::MULTI, TContenu::tc3PNT, 16.0f, TModePol::MULTI},
                 {TModePol::MIXTE, TContenu::tc3PNT, 300.0f, TModePol::UNI_Trefle},
                 {TModePol::MIXTE, TContenu::tc3PNT, 100.0f, TModePol::MULTI},
                 {TModePol::UNI_Separe, TContenu::tc3PNT, 100.0f, TModePol::UNI_Trefle}};
    for (const auto& k : cases) {
        TAnsiFile f(5, v55::Sizes55());
        // This limit separates the two MIXTE rows: 300 is above 240 and ends as single-core, 100
        // is below and ends as multi-core.
        Set(f.options, 70, 240.0f); // OptCalcCab.SMaxMulti
        QByteArray c = AnsiRecord(2530, 1);
        SetU8(c, 511, 4);
        SetU8(c, 194, 1); // AmeCable
        SetU8(c, 195, std::uint8_t(k.mode));
        SetU8(c, 57, std::uint8_t(k.contenu));
        Set<std::int16_t>(c, 239, 1); // NBCPH
        Set<std::int16_t>(c, 255, 1); // NBCPE
        Set<std::int16_t>(c, 247, 2); // NBCN
        Set(c, 242, k.sph);
        f.Add(c);
        TConverterContext ctx;
        // The answer is type 0 whatever standard is asked for, so the table holds for that type
        // and needs no catalogue of standards.
        ctx.typeNorme = [](const QString&) { return std::uint8_t(0); };
        const QByteArray out = ConvertAnsi(MakeFerFile55(ctx), f.Bytes(), true);
        // The file has one record, so the converted circuit starts right behind the fixed part of
        // the new layout.
        const QByteArray n = out.mid(v56::Sizes56().FixedPart(), 3034);
        EXPECT_EQ(U8(n, 195), std::uint8_t(k.expected)) << int(k.mode) << " " << k.sph;
        EXPECT_EQ(I16(n, 361), 2) << "the cable count of a circuit without one";
    }
}

TEST(Step55, ASettingsFileOf7966BytesBecomesOneOf9016)
{
    TAnsiFile f(5, v55::Sizes55());
    SetText(f.prefs, 0, 16, QStringLiteral("lire"));
    SetFlag(f.prefs, 912, true); // OptGrids.UnifShowSymbText
    Set<std::int32_t>(f.prefs, 670, 150); // OptGrids.UGZoom
    Set(f.options, 26 + 4, 0.8f);         // OptCalcProt.kDeclasstTh
    // A settings file is the beginning of a project image, cut before the supplies: header,
    // project information, preferences and options.
    QByteArray image = f.Bytes().left(7966);
    ASSERT_EQ(image.size(), 7966);
    TCertify h{};
    // The image is rewritten in place and grows; the new header is also handed back in h.
    ASSERT_TRUE(ConvertCfg55(image, h, {}));
    EXPECT_EQ(image.size(), 9016);
    EXPECT_EQ(h.Revision, 6);
    // 5730 is the header of 41 bytes plus 5689 of project information. Adding 2815 of preferences
    // gives 8545, and 471 of options ends at 9016.
    const QByteArray p = image.mid(5730, 2815);
    EXPECT_EQ(Text(p, 0, 16), QStringLiteral("lire"));
    // One old flag, at 912, feeds two new ones, at 645 and 646.
    EXPECT_TRUE(Flag(p, 645));
    EXPECT_TRUE(Flag(p, 646));
    EXPECT_EQ(Get<std::int32_t>(p, 672), 150);
    EXPECT_FALSE(Text(p, 1354 + 216, 41).isEmpty()) << "the default study's country";
    const QByteArray o = image.mid(8545, 471);
    // The field was 4 bytes into a block at 26; that block now opens the options, so it is read at
    // 4.
    EXPECT_EQ(F32(o, 4), 0.8f);
    EXPECT_TRUE(Flag(o, 92));
}
