// Version 5.12 to 5.13: the board and circuit layouts, the circuit rules and
// the charging point read again from its catalogue.
#include "converters/conversion_chain.h"
#include "converters/side_file_steps.h"
#include "converters/v512/conv512to513.h"
#include "converters/v512/layout512.h"
#include "converters/v513/conv513to514.h"
#include "converters/v513/layout513.h"
#include "old_file_builder.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"
#include "services/folders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fer;
using namespace fer::testing;

namespace {

constexpr int kBorne = int(offsetof(TRecCir, BorneIRVE));
constexpr int kConformite = int(offsetof(TRecCir, CirConformite));

// A byte's place in the packed old record, as a literal, and in the current structure, computed
// with offsetof so that it moves with the structure.
struct TMapped {
    int old, current;
};

// A byte set at `old` in a record of the older layout lands at `current` and packs back to `old`.
void ExpectMapped(const TLayout& layout, int currentSize, const TMapped& m)
{
    // The whole record is zero but for one byte, so a count of 1 shows that it is neither lost nor
    // copied twice, and packing must give back the zeros around it too. currentSize has to be the
    // size of the structure, as Expand writes into that raw buffer.
    QByteArray old(layout.size(), '\0');
    old[m.old] = char(0x5A);
    QByteArray current(currentSize, '\0');
    layout.Expand(old, current.data());
    EXPECT_EQ(current.count(char(0x5A)), 1) << m.old;
    EXPECT_EQ(current.at(m.current), char(0x5A)) << m.old;
    EXPECT_EQ(layout.Pack(current.constData()), old) << m.old;
}

} // namespace

TEST(Layout512, BoardAndCircuitFieldsSitAtTheirOldOffsets)
{
    const TVersionLayout& l = v512::Layout();
    EXPECT_EQ(l.cir.size(), 6188);
    EXPECT_EQ(l.tab.size(), 6631);
    EXPECT_EQ(l.SizeRec(1), 6188);
    EXPECT_EQ(l.SizeRec(26), 6631);
    EXPECT_EQ(l.SizeRec(31), 6657);
    EXPECT_EQ(l.SizeRec(27), 2656);
    EXPECT_EQ(l.SizeRec(76), 721);
    // 3754 and 3857 are the bytes on either side of the spare stretch probed at 3755 and 3856
    // below; a field one byte too long or too short there would show at once.
    const TMapped circuit[] = {
        {0, 0},
        {3754, kBorne + int(offsetof(TBorneIRVE, IrveDescription)) + 201},       // last byte of the description
        {3857, kConformite},                                                      // CirConformite.SeuilDuD
        {3996, kConformite + int(offsetof(TCirConformite, UL_UC))},
        {6082, int(offsetof(TRecCir, IsDesequilibre))},
        {6145, int(offsetof(TRecCir, PCProtectionVerifIcu)) + 3},
    };
    for (const TMapped& m : circuit)
        ExpectMapped(l.cir, int(sizeof(TRecCir)), m);
    // 1283 and 1284 straddle the edge between two members of HorsData. RegCransN, RegCransS and
    // UVideTransfo start 88 bytes apart: 5927 + 88 = 6015 and 6015 + 88 = 6103. 6630 is the last
    // byte of the record.
    const TMapped board[] = {
        {1283, int(offsetof(TRecTab, HorsData)) + 80},
        {1284, int(offsetof(TRecTab, HorsData)) + int(offsetof(TTabHorsData, FlagImporte))},
        {5927, int(offsetof(TRecTab, RegCransN))},
        {6015, int(offsetof(TRecTab, RegCransS))},
        {6103, int(offsetof(TRecTab, UVideTransfo))},
        {6630, int(sizeof(TRecTab)) - 1},
    };
    for (const TMapped& m : board)
        ExpectMapped(l.tab, int(sizeof(TRecTab)), m);
    // The 5.12 spare bytes are carried nowhere.
    for (int at : {3755, 3856, 6183, 6187}) {
        QByteArray old(6188, '\0');
        old[at] = char(0x5A);
        TRecCir c;
        l.cir.Expand(old, &c);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&c), int(sizeof c)).count(char(0x5A)), 0) << at;
    }
}

// Fields to be cleared start with a value, or the test would pass without the rules; T2Logic,
// UL_UC and NoCranPasInst are there to show that their neighbours stay.
TEST(Rules512, CircuitChecksOfLaterVersionsStartCleared)
{
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.DataSais.IsDUDemarrage = true;
    c.DataResult.DUDTotal = 2.5f;
    c.IsSelLogic = true;
    c.T2Logic = 7;
    c.CirConformite.UL_UC = true;
    c.RegCrans.NoCranPasInst = 4.0;
    c.BorneIRVE.IrveNomSimplifie.setText(QStringLiteral("Borne double"));
    // A reference of blanks counts as none. Otherwise the missing catalogue named in the next
    // field would stop the conversion, as in AMissingCatalogueStopsAndIsNamed.
    c.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral(" \t "));
    c.BorneIRVE.IrveFichierConst.setText(QStringLiteral("absent.irv")); // never opened without a reference
    c.ReseauTerre.CP.SectionCu = 0.05f;
    c.ReseauTerre.CPP1.SectionCu = 16.0f;
    c.ReseauTerre.CPP2.SectionCu = 16.0f;
    c.ReseauTerre.Rte = 1.5f;
    // Through the old layout, as a file gives it.
    TRecCir converted;
    v512::Layout().cir.Expand(v512::Layout().cir.Pack(&c), &converted);
    TRules512To513(TConverterContext{}).Cir(converted);
    EXPECT_FALSE(converted.DataSais.IsDUDemarrage);
    EXPECT_EQ(converted.DataResult.DUDTotal, 0.0f);
    EXPECT_FALSE(converted.IsSelLogic);
    EXPECT_EQ(converted.T2Logic, 7);
    EXPECT_TRUE(converted.CirConformite.UL_UC);
    EXPECT_EQ(converted.CirConformite.ColPdC1TN, 0);
    EXPECT_EQ(converted.RegCrans.NoCranPasInst, 4.0);
    EXPECT_EQ(converted.RegCrans.NoCranPasLRtFin, 0.0);
    // The old simplified name moves to IrveCodProduit even when no catalogue is read, and its own
    // field is left empty.
    EXPECT_EQ(converted.BorneIRVE.IrveCodProduit.text(), "Borne double");
    EXPECT_TRUE(converted.BorneIRVE.IrveNomSimplifie.text().isEmpty());
    EXPECT_EQ(converted.ReseauTerre.CP.SectionCu, 0.0f);
    EXPECT_EQ(converted.ReseauTerre.Rte, 0.0f);
    EXPECT_EQ(converted.ReseauTerre.CPP1.SectionCu, 16.0f);
}

TEST(Rules512, OptionsTakeTheChargingPointFileOfTheActiveProjectOnly)
{
    TOptCalcul o{};
    o.NameCons.IrveFichier.setText(QStringLiteral("ancien.irv"));
    o.NameCons.DisFichier.setText(QStringLiteral("dis.mdb"));
    // Without an active project the file name is emptied. The options go on to the second call in
    // that state, so the Bornes.irv found afterwards can only come from the callback.
    TRules512To513(TConverterContext{}).OptCalc(o);
    EXPECT_TRUE(o.NameCons.IrveFichier.text().isEmpty());
    EXPECT_EQ(o.NameCons.DisFichier.text(), "dis.mdb");
    TConverterContext active;
    active.activeOptions = [](TOptCalcul& p) {
        p.NameCons.IrveFichier.setText(QStringLiteral("Bornes.irv"));
        return true;
    };
    TRules512To513(active).OptCalc(o);
    EXPECT_EQ(o.NameCons.IrveFichier.text(), "Bornes.irv");
}

namespace {

// Gives each test its own BASE folder with a small catalogue in it. The folder setting is global,
// so it is put back afterwards.
class ChargingPoints512 : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = Folders().GetRepBase();
        Folders().SetFolder(QStringLiteral("BASE"), base.path());
        platform::SqlConnection c(QDir(base.path()).filePath(QStringLiteral("Bornes.irv")));
        c.setCreateIfMissing(true);
        c.open();
        // The doubled quote is stored as B'7, next to a B7 that would be found if the quote got
        // lost. L1 has a name longer than the field, N1 has none at all.
        c.executeScript(QStringLiteral("CREATE TABLE Data_IRVE (RefInterne TEXT(25), NomProduit TEXT(60));"
                                       "INSERT INTO Data_IRVE VALUES ('B22', 'Borne 22');"
                                       "INSERT INTO Data_IRVE VALUES ('B''7', 'Borne sept');"
                                       "INSERT INTO Data_IRVE VALUES ('B7', 'Autre borne');"
                                       "INSERT INTO Data_IRVE VALUES ('L1', 'Borne au nom bien trop long pour le champ');"
                                       "INSERT INTO Data_IRVE VALUES ('N1', NULL);"));
    }
    // The temporary folder goes with the fixture; without this line, later tests would look for
    // their files in a folder that no longer exists.
    void TearDown() override { Folders().SetFolder(QStringLiteral("BASE"), saved); }
    static TBorneIRVE Point(const QString& file, const QString& ref)
    {
        TBorneIRVE b{};
        b.IrveFichierConst.setText(file);
        b.IrveReferenceInterne.setText(ref);
        b.IrveNomSimplifie.setText(QStringLiteral("ancien nom"));
        b.IrveDescription.setText(QStringLiteral("description"));
        return b;
    }
    QTemporaryDir base;
    QString saved;
};

} // namespace

TEST_F(ChargingPoints512, TheSimplifiedNameIsReadAgainByTheReference)
{
    // A reference is compared as a whole text, quotes included. The third one thus matches no row;
    // if its quotes ended the text of the query, some row's name would appear. A reference without
    // a row and a NULL name both give an empty name, not the old one.
    const struct {
        const char* reference;
        const char* name;
    } cases[] = {
        {"B22", "Borne 22"},
        {"B'7", "Borne sept"},                 // the quote is part of the reference
        {"B' OR '1'='1", ""},                  // no row
        {"ZZ9", ""},
        {"L1", "Borne au nom bien trop lon"}, // 26 characters
        {"N1", ""},
    };
    for (const auto& k : cases) {
        TBorneIRVE b = Point(QStringLiteral("Bornes.irv"), QString::fromUtf8(k.reference));
        ConvertIrve512(b);
        EXPECT_EQ(b.IrveNomSimplifie.text(), QString::fromUtf8(k.name)) << k.reference;
        // The old name is kept here in each case, whether the catalogue has the reference or not,
        // so overwriting IrveNomSimplifie does not lose it.
        EXPECT_EQ(b.IrveCodProduit.text(), "ancien nom") << k.reference;
        EXPECT_EQ(b.IrveDescription.text(), "description") << k.reference;
    }
}

TEST_F(ChargingPoints512, AMissingCatalogueStopsAndIsNamed)
{
    for (const char* file : {"absent.irv", "../Bornes.irv"}) {
        TBorneIRVE b = Point(QString::fromLatin1(file), QStringLiteral("B22"));
        try {
            ConvertIrve512(b);
            ADD_FAILURE() << file;
        } catch (const platform::EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(file))) << e.message().toStdString();
        }
    }
}

TEST_F(ChargingPoints512, AProjectWhoseCatalogueCannotBeReadStaysAt512)
{
    const TVersionLayout& l = v512::Layout();
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 12;
    TRecSource normal{}, backup{};
    normal.Repere.setText(QStringLiteral("TR1"));
    backup.Repere.setText(QStringLiteral("GE1"));
    const QByteArray hv(1550, '\0');
    const TInfoAfr infos{};
    const TPreferencesAfr prefs{};
    const TOptCalcul options{};
    // The pieces stand in the order of the file. Head, infos, preferences and options make 18646
    // bytes, as in a settings file, and each supply with its zeros 7822 + 1550 = 9372, twice:
    // 37390 in all.
    const QByteArray fixed = Raw(h) + l.infos.Pack(&infos) + l.prefs.Pack(&prefs) + l.optCalc.Pack(&options) +
                             l.source.Pack(&normal) + hv + l.source.Pack(&backup) + hv;
    ASSERT_EQ(fixed.size(), 37390);
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.BorneIRVE.IrveFichierConst.setText(QStringLiteral("Bornes.irv"));
    c.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("B22"));
    const QString work = QDir(base.path()).filePath(QStringLiteral("work.afr"));
    // The readable round has to come first, since the other one renames the catalogue and does not
    // bring it back.
    for (const bool readable : {true, false}) {
        QFile f(work);
        // Truncate matters in the second round: the first leaves the longer converted file behind
        // under the same name.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = fixed + l.cir.Pack(&c);
        f.write(bytes);
        f.close();
        if (!readable)
            QFile::rename(QDir(base.path()).filePath(QStringLiteral("Bornes.irv")),
                          QDir(base.path()).filePath(QStringLiteral("Bornes.old")));
        QStringList log;
        TConverterContext ctx;
        ctx.warn = [&log](const QString& m) { log << m; };
        auto step = MakeFerFile512(ctx);
        ASSERT_TRUE(step->LoadFromFile(work));
        ASSERT_EQ(step->Count(1), 1);
        EXPECT_EQ(step->Convert(work, false, false), readable);
        QFile g(work);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        const QByteArray after = g.readAll();
        if (readable) {
            // The fixed part keeps its 37390 bytes in 5.13 and the circuit grows from 6188 to
            // 6402. Only a lower bound is asserted, which is enough for the read below.
            ASSERT_GE(after.size(), 37390 + 6402);
            TRecCir out;
            v513::Layout().cir.Expand(after.mid(37390), &out);
            EXPECT_EQ(out.BorneIRVE.IrveNomSimplifie.text(), "Borne 22");
            EXPECT_EQ(out.DataSais.RepCir.text(), "C1");
        } else {
            EXPECT_EQ(after, bytes); // never half converted
            EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Bornes.irv"))) << log.join('\n').toStdString();
        }
    }
}

TEST(TypicalBlocks512, CircuitsOfABlockMarkTheirProtectionPage)
{
    const TVersionLayout& l = v512::Layout();
    TRecCir a = Circuit(QStringLiteral("C1")), b = Circuit(QStringLiteral("C2"));
    a.DataSais.ProtBase = 3;
    a.DataUnif.WfStPage = 1;
    b.DataSais.ProtBase = 6;
    b.DataUnif.WfStPage = 1;
    TRecTab t = Board(QStringLiteral("TD1"));
    t.RegCransS.NoCranPasDDRt = 3.0;
    QByteArray head(457, '\0');
    // The count stands behind a name of 26 characters: 26 * 2 = 52. Behind the 16 characters of a
    // 5.11 head it stood at 32.
    head[52] = 3;
    // Records have a fixed slot of 7822 bytes whatever their own length, so a converted circuit of
    // 6402 bytes or board of 6657 still fits and the block keeps its size.
    auto slot = [](QByteArray rec) { return rec + QByteArray(7822 - rec.size(), '\0'); };
    QByteArray body = head + slot(l.cir.Pack(&a)) + slot(l.cir.Pack(&b)) + slot(l.tab.Pack(&t));
    QBuffer in(&body);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV14(in, dest));
    ASSERT_EQ(out.size(), 457 + 3 * 7822);
    TRecCir x, y;
    TRecTab z;
    v513::Layout().cir.Expand(out.mid(457, 6402), &x);
    v513::Layout().cir.Expand(out.mid(457 + 7822, 6402), &y);
    v513::Layout().tab.Expand(out.mid(457 + 2 * 7822, 6657), &z);
    // The two circuits differ in ProtBase: with 3 a WfStPage of 1 becomes 9, with 6 it stays 1.
    EXPECT_EQ(x.DataUnif.WfStPage, 9);
    EXPECT_EQ(y.DataUnif.WfStPage, 1);
    EXPECT_EQ(z.TabData.RepTab.text(), "TD1");
    EXPECT_EQ(z.RegCransS.NoCranPasDDRt, 3.0);
}

TEST(SettingsHead512, KeepsItsSizeAndLosesTheProduct)
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 12;
    h.Produit.setText(QStringLiteral("Pravelo"));
    h.OrgRevision = 9;
    QByteArray image = Raw(h) + QByteArray(11982 + 4705 + 1918, '\0');
    ASSERT_EQ(image.size(), 18646);
    const QByteArray before = image;
    TCertify out{};
    // The later step must refuse the 5.12 image and leave each byte alone, as the same image then
    // goes through the right step.
    EXPECT_FALSE(ConvertCfg513(image, out, TConverterContext{}));
    EXPECT_EQ(image, before);
    ASSERT_TRUE(ConvertCfg512(image, out, TConverterContext{}));
    EXPECT_EQ(image.size(), 18646);
    EXPECT_EQ(out.Revision, 13);
    EXPECT_TRUE(out.Produit.text().isEmpty());
    EXPECT_EQ(out.OrgRevision, 0);
}

TEST(SideFileSteps, EachStyleAndSettingsVersionGoesThroughItsOwnStep)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Styles.sty"));
    // Only the 8-byte head is written, so the steps also have to accept a style file without
    // styles. Truncate drops what an earlier step left. An ASSERT in a lambda ends only the
    // lambda, and is allowed here because it returns nothing.
    auto write = [&](std::int32_t version) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("STY", 4) + QByteArray(reinterpret_cast<const char*>(&version), 4));
    };
    auto versionOf = [&] {
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        std::int32_t v = 0;
        std::memcpy(&v, b.constData() + 4, 4);
        return v;
    };
    // The file is written anew in each round so that every step meets its own version and not the
    // result of the previous one.
    for (int v = 11; v <= 15; ++v) {
        write(v);
        ASSERT_TRUE(ConvertStyStep(v, name, nullptr)) << v;
        EXPECT_EQ(versionOf(), v + 1);
    }
    write(1); // the style files of the oldest versions go to version 3 first
    EXPECT_TRUE(ConvertStyStep(1, name, nullptr));
    EXPECT_EQ(versionOf(), 3);
    write(16); // the current version: nothing to do
    EXPECT_FALSE(ConvertStyStep(16, name, nullptr));
    EXPECT_EQ(versionOf(), 16);
    EXPECT_FALSE(HasNormeInfos(15)); // its settings and standard read as the current ones
    EXPECT_TRUE(HasNormeInfos(12));
    QByteArray image(18646, '\0');
    image[4] = 5;
    image[5] = 15;
    const QByteArray before = image;
    TCertify h{};
    // A false answer alone is not enough: the image is passed to be changed in place, so it must
    // also stay the same byte for byte.
    EXPECT_FALSE(ConvertCfgStep(15, image, h, TConverterContext{}));
    EXPECT_EQ(image, before);
}
