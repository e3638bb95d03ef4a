// Version 5.8 to 5.9: single-byte texts read into UTF-16 fields, the earth
// network of options and circuits, the arrangement of supply links, and the
// side files of that version.
#include "converters/conversion_chain.h"
#include "converters/side_file_steps.h"
#include "converters/v58/conv58to59.h"
#include "converters/v58/layout58.h"
#include "converters/v59/layout59.h"
#include "converters/v510/layout510.h"
#include "records/fixed_part.h"
#include "records/style_record.h"
#include "old_file_builder.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace fer::testing;

namespace {

// A short string of capacity n at `at`: its length byte, then the bytes.
void PutShort(QByteArray& rec, int at, const QByteArray& bytes, int lengthByte = -1)
{
    // The length byte and the copied bytes are independent: with lengthByte given, the byte can
    // claim 200 while bytes.size() bytes are still written. Nothing checks the field's capacity
    // here, so a text that is too long overwrites the next field of the record.
    rec[at] = char(lengthByte < 0 ? bytes.size() : lengthByte);
    std::memcpy(rec.data() + at + 1, bytes.constData(), std::size_t(bytes.size()));
}

// Copies the raw units of the field, the terminator and whatever stands behind it included, where
// text() gives just the string. Tests use it to look at single units, such as the zero at index 19
// behind a text of 19 characters.
template <std::size_t N>
std::u16string Units(const WideText<N>& t)
{
    std::u16string u(N, u'\0');
    std::memcpy(u.data(), &t, 2 * N);
    return u;
}

} // namespace

TEST(Step58, TheLayoutsHaveTheSizesOfBothVersions)
{
    const TVersionLayout& l = v58::Layout();
    // For each layout, size is the length of the record in a 5.8 file and current is the length of
    // the struct in memory. Expand and Pack translate between these two, so a field added to a
    // struct shows up here as a changed current size.
    const struct {
        const TLayout* layout;
        int size;
        int current;
    } cases[] = {{&l.infos, 5691, int(sizeof(TInfoAfr))},  {&l.prefs, 2758, int(sizeof(TPreferencesAfr))},
                 {&l.optCalc, 956, int(sizeof(TOptCalcul))}, {&l.source, 4439, int(sizeof(TRecSource))},
                 {&l.hv, 864, int(sizeof(TRecSelectiviteHT))}, {&l.cir, 3128, int(sizeof(TRecCir))},
                 {&l.tab, 3682, int(sizeof(TRecTab))},        {&l.kan, 1731, int(sizeof(TRecKan))},
                 {&l.chem, 169, int(sizeof(TRecChem))},       {&l.indice, 109, int(sizeof(TRecIndice))},
                 {&l.asi, 372, int(sizeof(TRecASI))},          {&l.print, 381, int(sizeof(TOptPrintAfr))},
                 {&v58::StyleLayout10(), 7602, kStyleRecordSize}};
    for (const auto& k : cases) {
        EXPECT_EQ(k.layout->size(), k.size);
        EXPECT_EQ(k.layout->currentSize(), k.current);
    }
    EXPECT_EQ(l.SizeRec(31), 6220);
}

TEST(Step58, TextsAreReadInCodePage1252)
{
    // "Élévation œuvre 5 €" as stored by 5.8: C9 ... 9C ... 80.
    const QByteArray stored("\xC9l\xE9vation \x9C\x75vre 5 \x80", 19);
    // Starting from zeros makes each field that is not set an empty text, because its length byte
    // is 0.
    QByteArray infos(v58::kInfosSize, '\0');
    PutShort(infos, 0, stored);                        // Affaire, 40 characters
    PutShort(infos, 5637, QByteArray("NF C 15-100")); // NameNorme
    // Poste starts at 41 because Affaire takes a length byte and 40 characters, 0 to 40. The five
    // bytes without a character in the code page must come through as units of the same value,
    // 0x81 as U+0081, and not as a replacement character.
    PutShort(infos, 41, QByteArray("\x81\x8D\x8F\x90\x9D\xB0", 6)); // Poste: undefined bytes and "°"
    TInfoAfr i;
    v58::Layout().infos.Expand(infos, &i);
    EXPECT_EQ(i.Affaire.text(), QStringLiteral("Élévation œuvre 5 €"));
    const std::u16string u = Units(i.Affaire);
    EXPECT_EQ(u[0], u'\u00C9');
    EXPECT_EQ(u[10], u'\u0153');
    EXPECT_EQ(u[18], u'\u20AC');
    EXPECT_EQ(u[19], u'\0');
    // The explicit length 7 keeps the final zero in the expected string, so the terminator behind
    // the sixth character is compared too.
    EXPECT_EQ(Units(i.Poste).substr(0, 7), std::u16string(u"\u0081\u008D\u008F\u0090\u009D\u00B0\0", 7));
    EXPECT_EQ(i.NameNorme.text(), QStringLiteral("NF C 15-100"));
    // And back: the same bytes.
    EXPECT_EQ(v58::Layout().infos.Pack(&i).mid(0, 20), QByteArray(1, char(19)) + stored);
}

TEST(Step58, ALengthByteAboveTheCapacityTakesTheCapacityAndNothingBehindTheField)
{
    QByteArray rec(v58::kCirSize, '\0');
    rec[8] = 1;
    // The field holds 1 + 15 bytes, 9 to 24, and RepCir follows at 25. A reader that trusted the
    // length byte of 200 would run through RepCir and far beyond it. The literal is longer than
    // 15, and the second argument cuts it to "TGBT-ATELIER-NO".
    PutShort(rec, 9, QByteArray("TGBT-ATELIER-NORD", 15), 200); // TabAmont, 15 characters; the length byte damaged
    PutShort(rec, 25, QByteArray("C1"));                        // RepCir
    TRecCir c;
    v58::Layout().cir.Expand(rec, &c);
    EXPECT_EQ(c.DataSais.TabAmont.text(), QStringLiteral("TGBT-ATELIER-NO"));
    // Unit 15 comes right behind the 15 characters, so the field in memory has room for the
    // terminator even when the text is at full capacity.
    EXPECT_EQ(Units(c.DataSais.TabAmont)[15], u'\0');
    EXPECT_EQ(c.DataSais.RepCir.text(), QStringLiteral("C1"));
}

TEST(Step58, CharacterArraysFillTheirFieldOrEndWithAZero)
{
    // An address memo of 488 characters without a zero: 488 units and a terminator.
    QByteArray infos(v58::kInfosSize, '\0');
    // The memo covers 602 to 1089, since 602 + 488 = 1090 = 242 + 848, where Societe has its
    // length byte. No zero separates the two, so the reader has to stop at the field's own length.
    const int memo = 242 + 360; // LocAffaire.Memo
    std::memset(infos.data() + memo, 'm', 488);
    PutShort(infos, 242 + 848, QByteArray("Client")); // Client.Societe, right behind the memo
    TInfoAfr i;
    v58::Layout().infos.Expand(infos, &i);
    const std::u16string m = Units(i.LocAffaire.Memo);
    // The zero at index 488 cannot come from the file, whose 488 bytes are all 'm'. Expand has to
    // leave it there, or the text would run on.
    EXPECT_EQ(m.find(u'\0'), 488u);
    EXPECT_EQ(i.LocAffaire.Memo.text().size(), 488);
    EXPECT_EQ(i.Client.Societe.text(), QStringLiteral("Client"));

    // A graphic text of 161 characters fills its 161 units, and the symbols behind it keep their bytes.
    QByteArray rec(v58::kCirSize, '\0');
    rec[8] = 1;
    // The text ends exactly where the symbols begin, 1070 + 161 = 1231. Here there is no unit left
    // for a terminator, so text() has to end at the field's capacity; a zero written behind it
    // would destroy the first symbol.
    std::memset(rec.data() + 1070, 'g', 161); // DataUnif.TxtGraph
    rec[1231] = 7;                            // DataUnif.Symboles
    TRecCir c;
    v58::Layout().cir.Expand(rec, &c);
    EXPECT_EQ(c.DataUnif.TxtGraph.text(), QString(161, QLatin1Char('g')));
    EXPECT_EQ(std::uint8_t(c.DataUnif.Symboles[0]), 7);
}

TEST(Step58, TheOptionsTakeTheNewEarthNetworkAndUnits)
{
    // The codes 1, 2 and 3 are converted silently. The values 0 and 7 are outside that range and
    // fall back to no earth network, with one line in the log for each.
    const struct {
        std::uint8_t stored;
        TTypeReseauTerre type;
        bool presence;
        int logLines;
    } cases[] = {{1, TTypeReseauTerre::rt_SansResTe, false, 0},
                 {2, TTypeReseauTerre::rt_MesureTe, true, 0},
                 {3, TTypeReseauTerre::rt_CuNuTe, true, 0},
                 {0, TTypeReseauTerre::rt_SansResTe, false, 1},
                 {7, TTypeReseauTerre::rt_SansResTe, false, 1}};
    for (const auto& k : cases) {
        QByteArray opt(v58::kOptCalcSize, '\0');
        opt[59] = char(k.stored);
        // The reactance 0.08 must come out as 80, a factor of 1000 between the units of the two
        // versions. The 0.7 is there to be lost: the step sets DefaultkFoist to 1.0 whatever the
        // file holds.
        const float x = 0.08f, kfoist = 0.7f;
        std::memcpy(opt.data() + 65, &x, 4);      // OptCalcCab.XTeParM
        std::memcpy(opt.data() + 936, &kfoist, 4); // OptBilanPuis.DefaultkFoist
        TOptCalcul o;
        v58::Layout().optCalc.Expand(opt, &o);
        QStringList log;
        TConverterContext ctx;
        ctx.warn = [&log](const QString& m) { log << m; };
        // The rules work on the expanded record in place, so Expand has to come first. Expand
        // alone only moves the fields; the change of meaning happens here.
        TRules58To59(ctx, TOptCalcul{}).OptCalc(o);
        EXPECT_EQ(o.OptCalcCab.TypeResTerre, k.type) << int(k.stored);
        EXPECT_EQ(bool(o.OptCalcCab.PresenceReseauTerre), k.presence) << int(k.stored);
        EXPECT_EQ(log.size(), k.logLines) << int(k.stored);
        // The scaled value is compared with a tolerance because 0.08f times 1000 is rounded;
        // DefaultkFoist is assigned, not computed, and can be compared exactly.
        EXPECT_FLOAT_EQ(o.OptCalcCab.XTeParM, 80.0f);
        EXPECT_FLOAT_EQ(o.OptCalcCab.KRho2Te, 1.6f);
        EXPECT_EQ(o.OptBilanPuis.DefaultkFoist, 1.0f);
    }
}

TEST(Step58, CircuitsTakeTheirEarthNetworkFromTheSettings)
{
    QByteArray rec(v58::kCirSize, '\0');
    rec[8] = 1;
    PutShort(rec, 25, QByteArray("C12"));
    rec[3031] = 3; // bare-copper earth
    const float rte = 0.25f, ste1 = 25.0f, ste3 = 35.0f;
    std::memcpy(rec.data() + 3032, &rte, 4);
    // A conductor is stored without padding in 7 bytes: length in 2, number in 1, section in 4.
    // The first begins at 3052 and the last at 3066; the 7 bytes from 3059 stay zero, and CPP2
    // comes out with length 0. The odd offsets are the reason for memcpy.
    const std::int16_t lte1 = 40, lte3 = 12;
    std::memcpy(rec.data() + 3052, &lte1, 2);
    rec[3054] = 2;
    std::memcpy(rec.data() + 3055, &ste1, 4);
    std::memcpy(rec.data() + 3066, &lte3, 2);
    rec[3068] = 1;
    std::memcpy(rec.data() + 3069, &ste3, 4);
    // The same stored circuit is converted under both settings. With a network in the options its
    // type 3 is kept; without one the circuit contradicts the options, so its type is reset, its
    // state goes from 4 to 16 and a line is logged.
    for (bool presence : {true, false}) {
        TOptCalcul settings{};
        settings.OptCalcCab.PresenceReseauTerre = presence;
        settings.OptCalcCab.XTeParM = 0.13f;
        QStringList log;
        TConverterContext ctx;
        ctx.warn = [&log](const QString& m) { log << m; };
        TRecCir c;
        v58::Layout().cir.Expand(rec, &c);
        c.DataResult.EtatCir = 4;
        TRules58To59(ctx, settings).Cir(c);
        const TResTerre& r = c.ReseauTerre;
        EXPECT_EQ(r.TypeResTerre, presence ? TTypeReseauTerre::rt_CuNuTe : TTypeReseauTerre::rt_SansResTe);
        // The conductors are expected in both passes: resetting the type to no network does not
        // erase the lengths, numbers and sections that were entered.
        EXPECT_EQ(r.CPP1.Long, 40);
        EXPECT_EQ(r.CPP1.Nbre, 2);
        EXPECT_EQ(r.CPP1.SectionCu, 25.0f);
        EXPECT_EQ(r.CP.Long, 12);
        EXPECT_EQ(r.CP.Nbre, 1);
        EXPECT_EQ(r.CP.SectionCu, 35.0f);
        EXPECT_EQ(r.CPP2.Long, 0);
        // The reactance comes from the project's options, not from the circuit record, and goes to
        // each of the three conductors, the empty CPP2 included.
        for (const TElementResTerre* e : {&r.CPP1, &r.CPP2, &r.CP})
            EXPECT_EQ(e->XTeParM, 0.13f);
        EXPECT_EQ(r.Rte, 0.25f);
        EXPECT_EQ(c.DataResult.EtatCir, presence ? 4 : 16);
        // This has to be an ASSERT, because log[0] below must not be read from an empty list.
        ASSERT_EQ(log.size(), presence ? 0 : 1);
        if (!presence) {
            EXPECT_TRUE(log[0].startsWith(QStringLiteral("C12 : Erreur de définition du réseau de terre")));
        }
    }
    // No earth network in 5.8: never reported.
    rec[3031] = 1;
    TRecCir c;
    v58::Layout().cir.Expand(rec, &c);
    int lines = 0;
    TConverterContext ctx;
    ctx.warn = [&lines](const QString&) { ++lines; };
    TRules58To59(ctx, TOptCalcul{}).Cir(c);
    EXPECT_EQ(lines, 0);
}

TEST(Step58, SuppliesTakeTheDefaultArrangementOfTheirLink)
{
    // A multi-core cable looks at the PE text: blanks count as no separate PE and give MULTI, "16"
    // gives MULTI_et_T. For tlCable the same "16" changes nothing, and the arrangement follows
    // from the link alone.
    const struct {
        TLiaison link;
        const char* pe;
        TModePol mode;
    } cases[] = {{TLiaison::tlCableMulti, "  ", TModePol::MULTI},
                 {TLiaison::tlCableMulti, "16", TModePol::MULTI_et_T},
                 {TLiaison::tlCEP, "", TModePol::mCEP},
                 {TLiaison::tlCable, "16", TModePol::UNI_Trefle},
                 {TLiaison::tlNeant, "", TModePol::UNI_Trefle}};
    for (const auto& k : cases) {
        TRecSource s{};
        s.LiaisonTrTGBT = k.link;
        s.PE.setText(QString::fromLatin1(k.pe));
        // MIXTE is not among the expected results, so a rule that left the field untouched would
        // fail in each row.
        s.CabMode = TModePol::MIXTE;
        TRules58To59(TConverterContext{}, TOptCalcul{}).Source(s);
        EXPECT_EQ(s.CabMode, k.mode) << k.pe;
    }
}

TEST(Step58, TheHighVoltageCableTakesItsProductOfFactors)
{
    QByteArray hv(v58::kHvSize, '\0');
    // Six floats fill 559 to 582, so Coeff_MdP follows at 583. The first value and f3 are 1.0 and
    // do not alter the product.
    const float f[] = {1.0f, 0.9f, 0.8f, 1.0f, 0.5f, 0.95f}; // TempAmbHT, f1 .. f5 at 559
    std::memcpy(hv.data() + 559, f, sizeof f);
    // The stored global factor 99 must be replaced by the product of the single factors: 0.7 × 1.1
    // × 0.9 × 0.8 × 1.0 × 0.5 × 0.95, about 0.263.
    const float mdp = 0.7f, user = 1.1f, gbl = 99.0f;
    std::memcpy(hv.data() + 583, &mdp, 4); // Coeff_MdP
    std::memcpy(hv.data() + 587, &user, 4);
    std::memcpy(hv.data() + 591, &gbl, 4);
    hv[544] = 0x40; // USpecifHT, a number in 5.8
    TRecSelectiviteHT h;
    v58::Layout().hv.Expand(hv, &h);
    TRules58To59(TConverterContext{}, TOptCalcul{}).SelectiviteHT(h, true);
    EXPECT_EQ(h.CableHT.Coeff_fs, 0.7f);
    // The comparison is exact, so the order of the factors matters: another order in the rule can
    // round differently in the last bit and fail here.
    EXPECT_EQ(h.CableHT.Coeff_Gbl, 0.7f * 1.1f * 0.9f * 0.8f * 1.0f * 0.5f * 0.95f);
    EXPECT_TRUE(h.CableHT.USpecifHT.text().isEmpty());
}

TEST(Step58, ASettingsFileGrowsTo18417BytesOfVersion59)
{
    // The file is the header of 41 bytes followed by the project data, preferences and options: 41
    // + 5691 + 2758 + 956 = 9446.
    QByteArray image(9446, '\0');
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 8;
    h.Produit.setText(QStringLiteral("Pravelo"));
    std::memcpy(image.data(), &h, sizeof h);
    PutShort(image, 41 + 5691, QByteArray("lecture")); // ReadPW of the preferences
    // The copy is taken before the conversion because ConvertCfgStep replaces image in place. With
    // byte 5 of its header changed, ConvertCfg58 has to refuse it.
    QByteArray other = image;
    other[5] = 9;
    TCertify out{};
    EXPECT_FALSE(ConvertCfg58(other, out, TConverterContext{}));
    ASSERT_TRUE(ConvertCfgStep(8, image, out, TConverterContext{}));
    EXPECT_EQ(image.size(), 18417);
    EXPECT_EQ(out.Revision, 9);
    EXPECT_EQ(out.Indice, 0);
    EXPECT_TRUE(out.Produit.text().isEmpty());
    TPreferencesAfr p;
    // The preferences are the second block from the end: 12023 + 4665 = 16688, and the 1729 bytes
    // of the options complete the 18417.
    v59::Layout().prefs.Expand(image.mid(12023, 4665), &p);
    EXPECT_EQ(p.OptEnregAfr.ReadPW.text(), QStringLiteral("lecture"));
}

TEST(Step58, TypicalBlocksOfVersion0900)
{
    QByteArray file(v58::kBlockHead, '\0');
    PutShort(file, 0, QByteArray("D\xE9part", 6));
    file[16] = 3;
    PutShort(file, 17, QByteArray("Circuits types"));
    // Slots of 5.8 records: packed from records of today by the 5.8 layout.
    auto slot = [](const QByteArray& rec) { return rec + QByteArray(v58::kBlockSlot - rec.size(), '\0'); };
    // The two circuits differ only in ProtBase. With 3 the step changes WfStPage from 1 to 9, with
    // 1 it leaves it alone.
    TRecCir block = Circuit(QStringLiteral("C1"));
    block.DataSais.ProtBase = 3;
    block.DataUnif.WfStPage = 1;
    TRecCir plain = block;
    plain.DataSais.ProtBase = 1;
    TRecASI ups{};
    ups.DebR = Head(76);
    file += slot(v58::Layout().cir.Pack(&block)) + slot(v58::Layout().cir.Pack(&plain)) +
            slot(v58::Layout().asi.Pack(&ups));
    QBuffer in(&file);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV10(in, dest));
    ASSERT_EQ(out.size(), 437 + 3 * 7794);
    // The count moves from byte 16 to byte 32: the name before it took 1 + 15 bytes and now takes
    // 16 units of two bytes.
    EXPECT_EQ(std::uint8_t(out.at(32)), 3);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(out.constData()), 6), QStringLiteral("Départ"));
    TRecCir c;
    v59::Layout().cir.Expand(out.mid(437, 5302), &c);
    EXPECT_EQ(c.DataUnif.WfStPage, 9);
    EXPECT_EQ(c.DataSais.RepCir.text(), QStringLiteral("C1"));
    v59::Layout().cir.Expand(out.mid(437 + 7794, 5302), &c);
    EXPECT_EQ(c.DataUnif.WfStPage, 1);
    // The third slot holds a record of another kind. The 76 given to Head stands at byte 8 of the
    // record, behind the new head of 437 bytes and two slots of 7794.
    EXPECT_EQ(std::uint8_t(out.at(437 + 2 * 7794 + 8)), 76);
    // A slot cut short ends the conversion with false.
    QByteArray cutShort = file.left(file.size() - 10);
    QBuffer in2(&cutShort);
    in2.open(QIODevice::ReadOnly);
    QByteArray out2;
    QBuffer dest2(&out2);
    dest2.open(QIODevice::WriteOnly);
    EXPECT_FALSE(ConvertSchmTypV10(in2, dest2));
}

TEST(Step58, StyleFilesOfVersion10)
{
    auto style = [](std::uint8_t base, const QString& name, const QString& ident, int items) {
        TStyle s;
        std::memset(&s, 0, sizeof s);
        s.BaseStd = base;
        s.StyleName.setText(name);
        s.StyleIdent.setText(ident);
        s.ExSchema.m_NbCir = std::uint8_t(items);
        // The names go into every place of the diagram, also behind the count, so the file holds
        // leftovers that the conversion must not carry over.
        for (int i = 0; i < kStyleDiagramCircuits; ++i)
            s.ExSchema.Data[i].RepCir.setText(QStringLiteral("D%1").arg(i + 1));
        return v58::StyleLayout10().Pack(&s);
    };
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Styles.sty"));
    // The length 4 is needed to keep the zero behind the letters; the version number follows, and
    // the records start at byte 8.
    QByteArray file("STY\0", 4);
    const std::int32_t version = 10;
    file.append(reinterpret_cast<const char*>(&version), 4);
    // Of the three complete styles, the one without an identifier is dropped, which leaves 2 ×
    // 14523 bytes behind the header.
    file += style(3, QStringLiteral("Éclairage œuvre"), QStringLiteral("ECL"), 12) +
            style(4, QStringLiteral("Sans identifiant"), QString(), 1) + style(4, QStringLiteral("Prises"),
                                                                            QStringLiteral("PC"), 2);
    file += QByteArray(100, 'x'); // a record cut short: dropped
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    // The conversion opens the file by its name, so the contents have to be written out and the
    // handle released first.
    f.close();
    QStringList notes;
    ASSERT_TRUE(ConvertStyV10(10, name, nullptr, &notes));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray out = f.readAll();
    ASSERT_EQ(out.size(), 8 + 2 * 14523);
    EXPECT_EQ(out.mid(4, 4), QByteArray("\x0B\0\0\0", 4));
    TStyle a, b;
    v510::StyleLayout11().Expand(out.mid(8, 14523), &a);
    v510::StyleLayout11().Expand(out.mid(8 + 14523, 14523), &b);
    EXPECT_EQ(a.StyleName.text(), QStringLiteral("Éclairage œuvre"));
    EXPECT_EQ(a.ExSchema.Data[8].RepCir.text(), QStringLiteral("D9"));
    EXPECT_EQ(b.StyleIdent.text(), QStringLiteral("PC"));
    EXPECT_EQ(b.ExSchema.Data[1].RepCir.text(), QStringLiteral("D2"));
    EXPECT_TRUE(b.ExSchema.Data[2].RepCir.text().isEmpty()); // the items behind the count stay zero
    // Only the style with 12 items leaves a note. The style without an identifier and the record
    // cut short disappear without one.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("12")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Styles_bak.sty"))));
}

TEST(Step58, TwoSuppliesOfOneReferenceGiveAZeroBackupWithItsDefaultArrangement)
{
    const TVersionLayout& l = v58::Layout();
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 8;
    TInfoAfr infos{};
    TPreferencesAfr prefs{};
    TOptCalcul options{};
    // The enum carries the raw 5.8 code 1 here, since Pack writes it as it stands into an old
    // image.
    options.OptCalcCab.TypeResTerre = TTypeReseauTerre(1);
    TRecSource normal{}, backup{};
    normal.Repere.setText(QStringLiteral("TR1"));
    normal.LiaisonTrTGBT = TLiaison::tlCEP;
    // The two references differ only in case and still count as the same, so the backup is emptied
    // and its NatSource goes from 3 to 0.
    backup.Repere.setText(QStringLiteral("tr1"));
    backup.NatSource = 3;
    TRecSelectiviteHT hv{};
    hv.TypeGen = 2;
    QByteArray image(reinterpret_cast<const char*>(&h), int(sizeof h));
    // The order is fixed: each supply is followed directly by its high-voltage record. With 9446
    // bytes before them and 2 × (4439 + 864) for the pairs, the first circuit starts at 20052.
    image += l.infos.Pack(&infos) + l.prefs.Pack(&prefs) + l.optCalc.Pack(&options) + l.source.Pack(&normal) +
             l.hv.Pack(&hv) + l.source.Pack(&backup) + l.hv.Pack(&hv);
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.ReseauTerre.TypeResTerre = TTypeReseauTerre(1); // 5.8: no earth network
    image += l.cir.Pack(&c);
    auto file = std::make_unique<TOldProjectFile>(TStepDef{"TFerFile58", 8, 9, 0, &l, &v59::Layout()},
                                                  std::make_shared<TRules58To59>(TConverterContext{}, TOptCalcul{}),
                                                  TConverterContext{});
    ASSERT_TRUE(file->LoadFromBytes(image));
    EXPECT_EQ(file->FirstRecordOffset(), 20052);
    ASSERT_EQ(file->Count(1), 1);
    const QByteArray out = file->ConvertedBytes(false, false);
    const TVersionLayout& n = v59::Layout();
    const int sourceN = 41 + n.infos.size() + n.prefs.size() + n.optCalc.size();
    ASSERT_EQ(out.size(), sourceN + 2 * (n.source.size() + n.hv.size()) + n.cir.size() + 8 + 737);
    TRecSource a, b;
    n.source.Expand(out.mid(sourceN, n.source.size()), &a);
    // The second supply is one pair further on, a source and a high-voltage record. It keeps its
    // place in the file although it is now empty, so the circuit behind it does not move.
    n.source.Expand(out.mid(sourceN + n.source.size() + n.hv.size(), n.source.size()), &b);
    EXPECT_EQ(a.CabMode, TModePol::mCEP);
    EXPECT_TRUE(b.Repere.text().isEmpty());
    EXPECT_EQ(b.NatSource, 0);
    EXPECT_EQ(b.CabMode, TModePol::UNI_Trefle);
    TRecCir x;
    n.cir.Expand(out.mid(sourceN + 2 * (n.source.size() + n.hv.size()), n.cir.size()), &x);
    EXPECT_EQ(x.DataSais.RepCir.text(), QStringLiteral("C1"));
}
