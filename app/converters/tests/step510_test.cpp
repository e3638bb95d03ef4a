// Versions 5.10 and 5.10.1: the vital block of circuits built from the four
// fields 5.10 held, the options reset or taken from the program, and the side
// files of 5.10.
#include "converters/side_file_steps.h"
#include "converters/v510/conv510to5101.h"
#include "converters/v510/layout510.h"
#include "converters/v5101/conv5101to511.h"
#include "converters/v5101/layout5101.h"
#include "converters/v511/layout511.h"
#include "old_file_builder.h"
#include "records/style_record.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

TEST(Step510, TheVitalBlockComesFromTheFourFieldsOf510)
{
    const TVersionLayout& l = v510::Layout();
    ASSERT_EQ(l.cir.size(), 5319);
    EXPECT_EQ(l.tab.size(), 6220);
    EXPECT_EQ(l.kan.size(), 2545);
    EXPECT_EQ(l.asi.size(), 629);
    EXPECT_EQ(l.source.size(), 7794);
    EXPECT_EQ(l.optCalc.size(), 1739);
    for (const bool vital : {true, false}) {
        v510::TRecCir510 old{};
        old.DebRToVitalCableFR[8] = 1;
        old.IsVital = vital;
        old.DureeIncendie = 2;
        old.TempIncendie = 90;
        old.LongVital = 120;
        // Byte 0 of this run of bytes must turn up as IsDesequilibre in the current record.
        old.IsDesequilibreToIkMaxChoixProt[0] = 1; // IsDesequilibre
        TRecCir c;
        l.cir.Expand(QByteArray(reinterpret_cast<const char*>(&old), int(sizeof old)), &c);
        // Set after Expand, so the false expected below can only come from the rules.
        c.IsSelLogic = true;
        TRules510To5101().Cir(c);
        EXPECT_EQ(bool(c.CirVital.IsVital), vital);
        EXPECT_EQ(c.CirVital.DureeIncendie, 2);
        EXPECT_EQ(c.CirVital.TempIncendie, 90);
        EXPECT_EQ(c.CirVital.LongVital, 120);
        // The forced mark of the voltage drop follows IsVital, in both passes. Duration,
        // temperature and length are carried over even when the circuit is not vital.
        EXPECT_EQ(bool(c.CirVital.VitalDUForce), vital);
        EXPECT_TRUE(c.IsDesequilibre);
        EXPECT_FALSE(c.IsSelLogic);
        EXPECT_EQ(c.CirVital.VitalDU, 0.0f);
    }
    // A board's first spare byte of 5.10 is its kind of vital board in 5.10.1.
    QByteArray board(6220, '\0');
    // Byte 6180 of the 6220-byte board is read as VitalTab with no rule applied: the layout alone
    // puts it there.
    board[6180] = 2;
    TRecTab t;
    l.tab.Expand(board, &t);
    EXPECT_EQ(std::uint8_t(t.VitalTab), 2);
}

TEST(Step510, OptionsOfArcFlashAndOperatingTimeStartAgain)
{
    TOptCalcul o{};
    o.OptArcFlash.EnergyUnit = 1;
    o.OptArcFlash.DistanceUnit = 1;
    o.OptArcFlash.EnergyLimit = 8.0;
    // The contrast to the arc flash options: 300 must pass unchanged while the units return to 0
    // and the energy limit goes from 8.0 to 1.2.
    o.OptCalcCab.SMaxMulti = 300;
    TOptCalcul c;
    // Packing and expanding sends the options through their 5.10 form first, as if they had been
    // read from such a file.
    v510::Layout().optCalc.Expand(v510::Layout().optCalc.Pack(&o), &c);
    TRules510To5101().OptCalc(c);
    EXPECT_EQ(c.OptArcFlash.EnergyUnit, 0);
    EXPECT_EQ(c.OptArcFlash.DistanceUnit, 0);
    EXPECT_EQ(c.OptArcFlash.EnergyLimit, 1.2);
    EXPECT_EQ(c.OptCalcCab.SMaxMulti, 300);
    // 5.10.1 to 5.11: the cable-route file of the active project only.
    c.NameCons.KasFichier.setText(QStringLiteral("ancien.kas"));
    // With no active project to ask, the old file name is emptied and not kept.
    TRules5101To511(TConverterContext{}).OptCalc(c);
    EXPECT_TRUE(c.NameCons.KasFichier.text().isEmpty());
    TConverterContext active;
    // Stands for the running program's options: it fills in the name and returns true to say that
    // there is an active project.
    active.activeOptions = [](TOptCalcul& p) {
        p.NameCons.KasFichier.setText(QStringLiteral("Chemins.kas"));
        return true;
    };
    TRules5101To511(active).OptCalc(c);
    EXPECT_EQ(c.NameCons.KasFichier.text(), "Chemins.kas");
    EXPECT_EQ(v5101::Layout().optCalc.size(), 1739);
    EXPECT_EQ(v5101::Layout().kan.size(), 2556);
}

TEST(Step510, StyleFilesOfVersion11KeepTheirFirstItems)
{
    const TLayout& l = v510::StyleLayout11();
    ASSERT_EQ(l.size(), 14523);
    TStyle s{};
    s.BaseStd = 2;
    s.StyleName.setText(QStringLiteral("Prises"));
    s.StyleIdent.setText(QStringLiteral("PC"));
    s.Recepteur.CosPhiD = 0.8f;
    // All circuits of the diagram get a text but the count is 3, so entries 0 to 2 must survive
    // and the rest come out empty.
    s.ExSchema.m_NbCir = 3;
    for (TDataExt& d : s.ExSchema.Data)
        d.RepCir.setText(QStringLiteral("C"));
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Styles.sty"));
    {
        // The inner block closes the file, so the whole content is written before ConvertStyStep
        // opens it by name.
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::int32_t v = 11;
        f.write(QByteArray("STY", 4) + QByteArray(reinterpret_cast<const char*>(&v), 4) + l.Pack(&s));
    }
    ASSERT_TRUE(ConvertStyStep(11, name, nullptr));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // One record of 14525 bytes behind the 8-byte head, two more than the 14523 of version 11.
    ASSERT_EQ(b.size(), 8 + 14525);
    // The low byte of the version number, now 12; it must agree with the layout used to expand the
    // record below.
    EXPECT_EQ(b.at(4), 12);
    TStyle c;
    v511::StyleLayout12().Expand(b.mid(8), &c);
    EXPECT_EQ(c.StyleIdent.text(), "PC");
    EXPECT_EQ(c.Recepteur.CosPhiD, 0.8f);
    EXPECT_EQ(c.ExSchema.m_NbCir, 3);
    EXPECT_EQ(c.ExSchema.Data[2].RepCir.text(), "C");
    for (int i = 3; i < kStyleDiagramCircuits; ++i)
        EXPECT_TRUE(c.ExSchema.Data[i].RepCir.text().isEmpty()) << i;
}

TEST(Step510, TypicalBlocksKeepTheirShortHeadsAndMarkTheProtectionPage)
{
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.DataSais.ProtBase = 2;
    c.DataUnif.WfStPage = 0;
    // Heads are shorter here, 437 bytes with the item count in byte 32, and they must come out
    // byte for byte the same.
    QByteArray head(437, '\0');
    head[0] = 'B';
    head[32] = 1;
    const QByteArray rec = v510::Layout().cir.Pack(&c);
    // The circuit of 5319 bytes is padded to the slot of 7794, the size of a 5.10 source; the
    // output slot is 7802.
    QByteArray body = head + rec + QByteArray(7794 - rec.size(), '\0');
    QBuffer in(&body);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV12(in, dest));
    ASSERT_EQ(out.size(), 437 + 7802);
    EXPECT_EQ(out.left(437), head);
    TRecCir x;
    // 5339 is the length cut out for a 5.10.1 circuit, 20 bytes more than in 5.10; the rest of the
    // slot is padding. The page mark goes from 0 to 8 for ProtBase 2.
    v5101::Layout().cir.Expand(out.mid(437, 5339), &x);
    EXPECT_EQ(x.DataSais.RepCir.text(), "C1");
    EXPECT_EQ(x.DataUnif.WfStPage, 8);
}

TEST(Step510, PreReadOfBothVersionsOf510)
{
    TRecSource s{};
    s.NameNorme.setText(QStringLiteral("IEC 60364"));
    s.NatSource = 1;
    for (const int indice : {0, 1}) {
        // indice 0 stands for 5.10 and 1 for 5.10.1. The source begins at the same offset in both,
        // so one constant serves, but each is packed with its own layout.
        const TLayout& layout = indice == 0 ? v510::Layout().source : v5101::Layout().source;
        QByteArray file = QByteArray(v5101::kSourceNAt, '\0') + layout.Pack(&s);
        QBuffer b(&file);
        b.open(QIODevice::ReadOnly);
        TNormeInfos n;
        ASSERT_TRUE(ReadNormeInfosOf(10, indice, b, n)) << indice;
        EXPECT_EQ(n.nameNorme, "IEC 60364");
        EXPECT_EQ(n.natSource, 1);
    }
}
