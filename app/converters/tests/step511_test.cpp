// Version 5.11 to 5.12: names of 16 characters widened to 26, the new
// circuit and option fields, and the side files of that version.
#include "converters/side_file_steps.h"
#include "converters/v511/conv511to512.h"
#include "converters/v511/layout511.h"
#include "converters/v512/layout512.h"
#include "old_file_builder.h"
#include "records/style_record.h"
#include "records/typical_block_header.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

// Sixteen characters written at `at` of an old record, with no terminator.
void PutName16(QByteArray& rec, int at, const QString& name)
{
    // The call also cuts, so n has exactly 16 UTF-16 units and the copy of 32 bytes never reads
    // behind the string. Shorter names are filled with underscores, so the field holds no zero
    // that could pass for a terminator.
    const QString n = name.leftJustified(16, QLatin1Char('_'), true);
    std::memcpy(rec.data() + at, n.utf16(), 32);
}

// Index 16 is the first unit behind an old name, so a zero there proves that the wider field
// closes it; N must therefore be above 16. The old offset in at only labels a failure.
template <std::size_t N>
void ExpectWidened(const WideText<N>& field, const QString& name, int at)
{
    EXPECT_EQ(field.text(), name) << at;
    EXPECT_EQ(field.chars[16], 0) << at;
}

} // namespace

// The old records are built byte by byte at literal offsets, not with Pack, so a wrong offset in
// the layout can't cancel itself out between packing and expanding.
TEST(Layout511, SixteenCharacterNamesEndUpTerminatedInTheirWiderFields)
{
    const TVersionLayout& l = v511::Layout();
    ASSERT_EQ(l.cir.size(), 5339);
    ASSERT_EQ(l.tab.size(), 6231);
    EXPECT_EQ(l.kan.size(), 2576);
    EXPECT_EQ(l.asi.size(), 681);
    EXPECT_EQ(l.chem.size(), 272);
    EXPECT_EQ(l.source.size(), 7802);
    EXPECT_EQ(l.prefs.size(), 4665);
    EXPECT_EQ(l.optCalc.size(), 1791);
    QByteArray old(5339, '\0');
    old[8] = 1;
    // The first two names touch: 9 + 16 * 2 = 41. A read that runs one unit past the first would
    // bring in the C of the second.
    const struct {
        int at;
        const char* name;
    } names[] = {{9, "TABLEAU_AMONT_01"}, {41, "CIRCUIT_NUMERO01"}, {138, "JEU_DE_BARRES_01"},
                 {1179, "REPERE_AVAL_0001"}, {3208, "REPERE_PROT_0001"}, {3272, "RELAIS_THERMIQUE"}};
    for (const auto& n : names)
        PutName16(old, n.at, QString::fromLatin1(n.name));
    old[418] = 7;          // DataSais.TypeHarmoniq
    // 5293 + 45 = 5338, the last index of a record of 5339 bytes. Packing is compared only over
    // the first 5293 bytes, so this mark need not come back.
    old[5293 + 45] = 0x5A; // the last spare byte
    TRecCir c;
    l.cir.Expand(old, &c);
    ExpectWidened(c.DataSais.TabAmont, "TABLEAU_AMONT_01", 9);
    ExpectWidened(c.DataSais.RepCir, "CIRCUIT_NUMERO01", 41);
    ExpectWidened(c.DataSais.JdbAmont, "JEU_DE_BARRES_01", 138);
    ExpectWidened(c.CtrlX2.RepAval, "REPERE_AVAL_0001", 1179);
    ExpectWidened(c.ReperesApp.RepereProt, "REPERE_PROT_0001", 3208);
    ExpectWidened(c.ReperesApp.RepereRelaisTh, "RELAIS_THERMIQUE", 3272);
    EXPECT_EQ(c.DataSais.TypeHarmoniq, 7);
    // Packing must narrow each name to its 16 characters again and write no terminator, or the
    // zero would land in the field that follows, as at 41.
    EXPECT_EQ(l.cir.Pack(&c).left(5293), old.left(5293));
    QByteArray board(6231, '\0');
    PutName16(board, 14, QStringLiteral("TABLEAU_GENERAL1"));
    PutName16(board, 586, QStringLiteral("REFERENCE_SECOUR"));
    PutName16(board, 3479, QStringLiteral("RELAIS_SECOURS01"));
    TRecTab t;
    l.tab.Expand(board, &t);
    ExpectWidened(t.TabData.RepTab, "TABLEAU_GENERAL1", 14);
    ExpectWidened(t.NSData.RefInterneS, "REFERENCE_SECOUR", 586);
    ExpectWidened(t.RepereAppS.RepereRelaisTh, "RELAIS_SECOURS01", 3479);
}

TEST(Rules511, TheNewFieldsStartAtTheirDefaults)
{
    TOptCalcul o{};
    o.OptCalcCab.SMaxMulti = 240;
    TOptCalcul converted;
    // Packing with the 5.11 layout drops what that version has no place for, so the rules get the
    // record as an old file would give it.
    v511::Layout().optCalc.Expand(v511::Layout().optCalc.Pack(&o), &converted);
    TRules511To512(TConverterContext{}).OptCalc(converted);
    EXPECT_EQ(converted.OptCalcCab.SMaxMulti, 240);
    EXPECT_TRUE(converted.NameCons.IrveFichier.text().isEmpty());
    const TOptPertesJoule& j = converted.OptPertesJoule;
    EXPECT_FALSE(j.IsPJActiver);
    EXPECT_EQ(j.AugmenterSph, 2);
    EXPECT_EQ(j.FacteurPerte, 10.0f);
    EXPECT_EQ(j.PrixElectriciteTauxAugmAnnuel, 2.0f);
    EXPECT_EQ(j.AnneeMax, 10);
    const bool kinds[] = {j.IsCalculerCirDist, j.IsCalculerCirTerm, j.IsCalculerCirEcl, j.IsCalculerCirChauf,
                          j.IsCalculerCirMot,  j.IsCalculerCirPC,   j.IsCalculerCirDiv, j.IsCalculerCirCond};
    const bool expected[] = {true, true, false, true, true, false, true, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(kinds[i], expected[i]) << i;
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.IsSelLogic = true;
    c.T3Logic = 5;
    TRecCir cc;
    v511::Layout().cir.Expand(v511::Layout().cir.Pack(&c), &cc);
    TRules511To512(TConverterContext{}).Cir(cc);
    EXPECT_FALSE(cc.IsSelLogic);
    EXPECT_EQ(cc.T3Logic, 5);
}

TEST(StyleFiles511, RecordsOfVersion12AreWidenedAndTheirItemsCarriedUpToNine)
{
    const TLayout& l = v511::StyleLayout12();
    ASSERT_EQ(l.size(), 14525);
    // Every item is filled whatever nbCir says, so an empty item in the result shows that the
    // conversion cut it by the count. VitalRecepteur and CodeCPR are non-zero for a like reason:
    // the result must hold 0.
    auto record = [&](std::uint8_t base, const QString& ident, std::uint8_t nbCir) {
        TStyle s{};
        s.BaseStd = base;
        s.StyleName.setText(QStringLiteral("Eclairage"));
        s.StyleIdent.setText(ident);
        s.Protection.NomApp2.setText(QStringLiteral("DISJ"));
        s.Recepteur.VitalRecepteur = 2;
        s.ExSchema.m_NbCir = nbCir;
        for (TDataExt& d : s.ExSchema.Data) {
            d.RepCir.setText(QStringLiteral("C1"));
            d.Designation.setText(QStringLiteral("Bureaux"));
            d.RelaisTh.setText(QStringLiteral("RT"));
            d.CodeCPR = 3;
        }
        return l.Pack(&s);
    };
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Styles.sty"));
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::int32_t v = 12;
        // Length 4 takes the literal's closing zero too, which makes a head of 4 + 4 = 8 bytes
        // with the version at byte 4.
        f.write(QByteArray("STY", 4) + QByteArray(reinterpret_cast<const char*>(&v), 4));
        f.write(record(3, QStringLiteral("IDENTIFIANT_0016"), 3));
        f.write(record(16, QStringLiteral("X"), 1)); // no such base kind: dropped
        f.write(record(4, QStringLiteral("CH"), 12));
        f.write(QByteArray(100, '\1'));              // a short tail: dropped
    }
    // The wrong version is tried first, while the file still says 12; the successful call below
    // then also shows that the refusal left the file usable.
    EXPECT_FALSE(ConvertStyV12(13, name));
    ASSERT_TRUE(ConvertStyV12(12, name));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // Three whole records and a tail went in, two records come out. The assertion also guards the
    // copies below, which read up to that length.
    ASSERT_EQ(b.size(), 8 + 2 * kStyleRecordSize);
    EXPECT_EQ(b.at(4), 13);
    TStyle a, c;
    std::memcpy(&a, b.constData() + 8, sizeof a);
    std::memcpy(&c, b.constData() + 8 + kStyleRecordSize, sizeof c);
    EXPECT_EQ(a.StyleIdent.text(), "IDENTIFIANT_0016");
    EXPECT_EQ(a.StyleIdent.chars[16], 0);
    EXPECT_EQ(a.Protection.NomApp2.text(), "DISJ");
    EXPECT_EQ(a.Recepteur.VitalRecepteur, 0);
    EXPECT_EQ(a.ExSchema.Data[2].Designation.text(), "Bureaux");
    EXPECT_EQ(a.ExSchema.Data[2].RelaisTh.text(), "RT");
    EXPECT_EQ(a.ExSchema.Data[2].CodeCPR, 0);
    // A count of 3 carries items 0 to 2; item 3 is emptied although the old record had C1 there.
    EXPECT_TRUE(a.ExSchema.Data[3].RepCir.text().isEmpty());
    EXPECT_EQ(c.StyleIdent.text(), "CH");
    EXPECT_EQ(c.ExSchema.Data[8].Designation.text(), "Bureaux"); // more than nine: the nine are carried
}

// Head and slot both grow by 20 bytes, ten more UTF-16 units for a name: 437 to 457 and 7802 to
// 7822.
TEST(TypicalBlocks511, BlockHeadsOfSixteenCharacterNamesAreWidened)
{
    const TVersionLayout& l = v511::Layout();
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.DataSais.ProtBase = 3;
    c.DataUnif.WfStPage = 1;
    QByteArray head(437, '\0');
    const QString blockName = QStringLiteral("BLOC_SEIZE_CARAC");
    // The name fills bytes 0 to 31 completely, so the count at 32 follows without a terminator
    // between them, and the designation starts at 33.
    std::memcpy(head.data(), blockName.utf16(), 32);
    head[32] = 1;
    const QString designat = QStringLiteral("Départs moteurs");
    std::memcpy(head.data() + 33, designat.utf16(), std::size_t(designat.size()) * 2);
    QByteArray rec = l.cir.Pack(&c);
    // Each record of a block sits in a slot as long as a supply record: 5339 bytes of circuit and
    // 2463 zeros make 7802.
    QByteArray body = head + rec + QByteArray(7802 - rec.size(), '\0');
    QBuffer in(&body);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV13(in, dest));
    ASSERT_EQ(out.size(), 457 + 7822);
    TItemSType item{};
    std::memcpy(&item, out.constData(), 457);
    EXPECT_EQ(item.Name.text(), blockName);
    EXPECT_EQ(item.Nbre, 1);
    EXPECT_EQ(item.Designat.text(), designat);
    TRecCir x;
    v512::Layout().cir.Expand(out.mid(457, 6188), &x);
    EXPECT_EQ(x.DataSais.RepCir.text(), "C1");
    EXPECT_EQ(x.DataUnif.WfStPage, 9);
}

TEST(SideFiles511, SettingsHeadAndPreRead)
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 11;
    h.Produit.setText(QStringLiteral("Pravelo"));
    // 41 bytes of head, 11982, the preferences' 4665 and the options' 1791 make 18479. In 5.12 the
    // last two take 4705 and 1918, 40 and 127 more, hence the 18646 after the step.
    QByteArray image = Raw(h) + QByteArray(11982 + 4665 + 1791, '\0');
    ASSERT_EQ(image.size(), 18479);
    TCertify out{};
    ASSERT_TRUE(ConvertCfgStep(11, image, out, TConverterContext{}));
    EXPECT_EQ(image.size(), 18646);
    EXPECT_EQ(out.Revision, 12);
    TRecSource s{};
    s.NameNorme.setText(QStringLiteral("NF C 15-100"));
    s.NatSource = 3;
    QByteArray file = QByteArray(v511::kSourceNAt, '\0') + v511::Layout().source.Pack(&s);
    EXPECT_EQ(std::uint8_t(file.at(v511::kSourceNAt + 57)), 3);
    QBuffer b(&file);
    b.open(QIODevice::ReadOnly);
    TNormeInfos n;
    ASSERT_TRUE(ReadNormeInfosOf(11, 0, b, n));
    EXPECT_EQ(n.nameNorme, "NF C 15-100");
    EXPECT_EQ(n.natSource, 3);
    // 41 + 11982 = 12023: the file ends where the preferences would begin, so there is no supply
    // record to read.
    QByteArray shortFile(12023, '\0');
    QBuffer c(&shortFile);
    c.open(QIODevice::ReadOnly);
    EXPECT_FALSE(ReadNormeInfosOf(11, 0, c, n));
    // The structure still holds the standard of the good read, so a failed read has to empty it,
    // or the caller would see another file's name.
    EXPECT_TRUE(n.nameNorme.isEmpty());
}
