// The coordination table readers over small table files, the table names a
// breaker file and a voltage give, and the association a table gives a
// breaker that cannot break the prospective current alone.
#include "calcrules/tests/calc_fixture.h"
#include "calculation/c_amont.h"
#include "association_fixture.h"
#include "device_file_fixture.h"
#include "document/coordination_tables.h"
#include "protection/coordination_choice.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "records/device_records.h"
#include "services/folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace fer;

namespace {

#pragma pack(push, 1)
// Packing gives 2 + 2 + 8 = 12 bytes for each item. Without it the double would move to offset 8
// and the item would take 16 bytes, so the files written below would no longer match what the
// table readers expect.
struct [[gnu::packed]] Item12 {
    std::uint16_t a, b;
    double v;
};
#pragma pack(pop)

// Writes the items back to back, in the order given and with no header, so the caller has to pass
// them sorted. It returns the full path so that a call can stand directly inside LoadFromFile; the
// file is flushed and closed when f goes out of scope, before the caller reads it.
QString WriteTable(const QTemporaryDir& dir, const QString& name, const std::vector<Item12>& items)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(items.data()), qint64(items.size() * sizeof(Item12)));
    return f.fileName();
}

} // namespace

// Items are ordered by the first key, then by the second, which is the order the lookup relies on.
TEST(CoordinationTables, LookUpsOverASortedTable)
{
    QTemporaryDir dir;
    const QString path = WriteTable(dir, "t380.cor", {{1, 4, 10}, {1, 9, 11}, {5, 2, 20}, {5, 3, 21}, {5, 7, 22},
                                                     {8, 1, 30}});
    TListAsso t;
    EXPECT_EQ(t.LoadFromFile(path), 6);
    EXPECT_TRUE(t.Trouvee());
    // The zero answers cover each way to miss: 5/4 falls in a gap between 5/3 and 5/7, 2/4 between
    // two first keys, 9/1 after the last item, 0/4 before the first, and 5/0 before the first item
    // of its group.
    const struct {
        int amont, aval;
        double v;
    } cases[] = {{1, 4, 10}, {1, 9, 11}, {5, 2, 20}, {5, 7, 22}, {8, 1, 30}, // first and last items
                 {5, 4, 0}, {2, 4, 0}, {9, 1, 0}, {0, 4, 0}, {5, 0, 0}, {5, 3, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(t.IcuAss(c.amont, c.aval), c.v) << c.amont << "/" << c.aval;
    // The same name in another letter case keeps the table; a missing one answers 0.
    EXPECT_EQ(t.LoadFromFile(path.toUpper().left(path.size() - 8) + path.right(8).toUpper()), 6);
    // A failed load must drop the items read before: 5/3 gave 21 a moment ago and now answers 0.
    t.LoadFromFile(dir.filePath("missing.cor"));
    EXPECT_FALSE(t.Trouvee());
    EXPECT_EQ(t.IcuAss(5, 3), 0);
    // Loading the first path again must really bring its items back, so the failed load in between
    // may not leave that name marked as current.
    t.LoadFromFile(path);
    EXPECT_EQ(t.IcuAss(5, 3), 21);
    // The flag masks the loaded table without a reload: the same pair goes from 21 to 0.
    t.SetTablesDiscordantes(true);
    EXPECT_EQ(t.IcuAss(5, 3), 0);
}

TEST(CoordinationTables, EmptyAndSingleItemTables)
{
    QTemporaryDir dir;
    TListSelec empty;
    // A file of zero bytes is a table with no items, and a lookup in it has to answer 0 without
    // touching an item.
    EXPECT_EQ(empty.LoadFromFile(WriteTable(dir, "e.sel", {})), 0);
    EXPECT_EQ(empty.LimSel(1, 1), 0);
    // With one item the first and last positions of the search coincide.
    TListSelec one;
    EXPECT_EQ(one.LoadFromFile(WriteTable(dir, "o.sel", {{3, 3, 4.5}})), 1);
    EXPECT_EQ(one.LimSel(3, 3), 4.5);
}

// The sign of the setting picks the kind of match. A negative one must match exactly: -400 finds
// the 400 item, while -200 finds nothing although 250 lies above it. A positive one takes the
// first setting at or above it: 500 gives the 630 item. Above the largest setting, as with 700,
// the answer is 0 and the search must not run on into the items of key 6. A setting of 0 also
// gives 0.
TEST(CoordinationTables, SubSelectivityBySetting)
{
    QTemporaryDir dir;
    TListSubSelec t;
    t.LoadFromFile(WriteTable(dir, "s.sbs", {{2, 100, 1}, {4, 250, 2}, {4, 400, 3}, {4, 630, 4}, {6, 10, 5}}));
    EXPECT_EQ(t.Value(4, -400).NoSel, 3);
    EXPECT_EQ(t.Value(4, 500).NoSel, 4);
    EXPECT_EQ(t.Value(4, 700).NoSel, 0);
    EXPECT_EQ(t.Value(4, -200).NoSel, 0);
    EXPECT_EQ(t.Value(4, 0).NoSel, 0);
}

TEST(CoordinationTables, LargeTablesAreReadFromDisk)
{
    QTemporaryDir dir;
    // Ten items more than fit in kInMemoryLimit bytes, so the table is just over the limit
    // whatever the constant's value.
    const int n = int(TListeCS::kInMemoryLimit / 12) + 10;
    std::vector<Item12> items(static_cast<size_t>(n));
    // The second key wraps at 60000 to stay within 16 bits, and the first key then goes up by one:
    // i = 59999 gives 1/60000 and i = 60000 gives 2/1. The items therefore come out sorted, and
    // each value is its own index.
    for (int i = 0; i < n; ++i)
        items[size_t(i)] = {std::uint16_t(1 + i / 60000), std::uint16_t(1 + i % 60000), double(i)};
    TListAsso t;
    EXPECT_EQ(t.LoadFromFile(WriteTable(dir, "big.cor", items)), n);
    EXPECT_EQ(t.IcuAss(1, 1), 0);
    EXPECT_EQ(t.IcuAss(1, 2), 1);
    // The last item has first key 14 only while n - 1 lies between 780000 and 839999, since 1 +
    // 780000 / 60000 = 14. Changing kInMemoryLimit beyond that range means changing this key too.
    EXPECT_EQ(t.IcuAss(14, 1 + (n - 1) % 60000), n - 1);
}

TEST(CoordinationTables, ATableMissingAtFirstIsReadOnceItIsThere)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("DIZI400.sel");
    // A folder left alone for an hour: its misses are remembered.
    timespec times[2]{};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    // utimensat takes the access time first and the modification time second, so the folder's
    // modification time is set back by copying the first entry.
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), times, 0), 0);
    TListSelec list;
    // Repeated on the same list, so that the later rounds go through a miss that was already met.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.LoadFromFile(name), 0);
        EXPECT_FALSE(list.Trouvee());
    }
    // Creating a file renews the folder's modification time, so a miss remembered against the old
    // time no longer holds. The name also differs in letter case from the one asked for.
    WriteTable(dir, "dizi400.SEL", {{1, 2, 6.5}});
    EXPECT_EQ(list.LoadFromFile(name), 1) << "found in another letter case";
    EXPECT_TRUE(list.Trouvee());
    EXPECT_DOUBLE_EQ(list.LimSel(1, 2), 6.5);
    // The reverse direction: a table found and loaded earlier must not be served once its file has
    // gone.
    QFile::remove(dir.filePath("dizi400.SEL"));
    list.LoadFromFile(name);
    EXPECT_FALSE(list.Trouvee()) << "a table removed since is not there";
}

// Two manufacturer files are the same maker's when their names agree once the
// first "a." is made "." and the extension dropped, letter case ignored: as
// comparing the names so rewritten tells, for any pair of names.
TEST(CoordinationTables, SameManufacturerFileAsTheRewrittenNamesCompare)
{
    // Plain reference version of the rule. Only the first "a." is rewritten: "Xa.a.b" becomes
    // "X.a.b" and then "x.a", whereas "X.a.b" becomes "X..b" and then "x.", so these two names
    // differ.
    const auto rewritten = [](QString s) {
        const int at = s.indexOf(QLatin1String("a."), 0, Qt::CaseInsensitive);
        if (at >= 0)
            s.replace(at, 2, QStringLiteral("."));
        const int dot = s.lastIndexOf(QLatin1Char('.'));
        return (dot < 0 ? s : s.left(dot)).toLower();
    };
    // Besides the usual spellings, the list holds names with no dot, several dots or nothing
    // before the dot, and letters whose lower case is unusual: by Unicode rules U+212A lowers to a
    // plain k, and U+0130 to an i followed by U+0307, so equal names may differ in length.
    const QStringList names{QString(),
                            QStringLiteral("DiziModulaires.dmi"),
                            QStringLiteral("DiziModulairesA.dmi"),
                            QStringLiteral("dizimodulairesa.DIS"),
                            QStringLiteral("DIZIMODULAIRES"),
                            QStringLiteral("DiziModulairesA"),
                            QStringLiteral("a.dmi"),
                            QStringLiteral(".dmi"),
                            QStringLiteral("A."),
                            QStringLiteral("."),
                            QStringLiteral("Xa.a.b"),
                            QStringLiteral("X.a.b"),
                            QStringLiteral("Xa.b"),
                            QStringLiteral("X.b"),
                            QStringLiteral("Xa..b"),
                            QStringLiteral("X..b"),
                            QStringLiteral("XA.Yb.c"),
                            QStringLiteral("Qa.Ra.S"),
                            QStringLiteral("Q.Raa.T"),
                            QStringLiteral("x.yb"),
                            QStringLiteral("dir/ListeA.DIS"),
                            QStringLiteral("dir/Liste.dis"),
                            QStringLiteral("Ab"),
                            QStringLiteral("ab"),
                            QStringLiteral("Étudea.DIS"),
                            QStringLiteral("étude.dis"),
                            QStringLiteral("\u0130stanbul.dis"),
                            QStringLiteral("i\u0307stanbul.dmi"),
                            QStringLiteral("Ka.dis"),
                            QStringLiteral("\u212Aa.dis"),
                            QStringLiteral("k.dis")};
    int same = 0;
    for (const QString& a : names)
        for (const QString& b : names) {
            const bool expected = rewritten(a) == rewritten(b);
            EXPECT_EQ(SameManufacturerFile(a, b), expected) << a.toStdString() << " / " << b.toStdString();
            // Counts only pairs spelled differently, each once in either order, so that the final
            // check fails if the list no longer exercises real matches.
            same += expected && a != b;
        }
    EXPECT_GT(same, 20) << "the table holds names of the same maker";
}

TEST(CoordinationTables, TableNames)
{
    EXPECT_EQ(ChangeExtFicBase("DiziModulaires.dmi"), "dizimodulaires.dmi");
    EXPECT_EQ(ChangeExtFicBase("DiziModulairesA.dmi"), "dizimodulaires.dmi"); // a utility-connection file
    // The same cut as the file information's, paths and odd names included.
    for (const QString& f : {QString(), QStringLiteral("A"), QStringLiteral("a.b.Dmi"), QStringLiteral("dir/ListeA.DIS"),
                             QStringLiteral("/x.y/NomA"), QStringLiteral("dir/"), QStringLiteral(".dmi"),
                             QStringLiteral("Fa."), QStringLiteral("a\\bA.cor"), QStringLiteral(".."),
                             QStringLiteral("Étude\u00C0.DIS"), QStringLiteral("\u0130stanbulA.Cor"),
                             QStringLiteral("ZÜRICHa.DMI")}) {
        // QFileInfo drops the folder and cuts at the last dot; then a single trailing a goes, in
        // either case. "dir/ListeA.DIS" gives "ListeA", then "Liste", and finally "liste.dis".
        const QFileInfo info(f);
        QString base = info.completeBaseName();
        if (base.endsWith(QLatin1Char('a'), Qt::CaseInsensitive))
            base.chop(1);
        const QString expected = (info.suffix().isEmpty() ? base : base + QLatin1Char('.') + info.suffix()).toLower();
        EXPECT_EQ(ChangeExtFicBase(f), expected) << f.toStdString();
    }
    // At most the first two digits are kept, wherever they stand in the name; the 3 is dropped.
    EXPECT_EQ(ExtraitChiffres("a1b2c3"), "12");
    EXPECT_EQ(ExtraitChiffres("x7"), "7");
    // Nearby voltages share a table: 398 and 400 read the 380 one, 218 and 230 the 220 one. The
    // extension matters as well, since 218 has a .cor name but no .csr name. An empty name means
    // there is no table for that voltage.
    const struct {
        int u;
        const char* ext;
        const char* name;
    } cases[] = {{400, ".cor", "dizimodulaires380.cor"}, {230, ".csr", "dizimodulaires220.csr"},
                 {218, ".cor", "dizimodulaires220.cor"}, {218, ".csr", ""},
                 {398, ".cor", "dizimodulaires380.cor"}, {440, ".sel", "dizimodulaires440.sel"},
                 {690, ".cor", "dizimodulaires690.cor"}, {1000, ".cor", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(NomTableParTension("dizimodulaires", c.u, c.ext), QString::fromLatin1(c.name)) << c.u << c.ext;
    EXPECT_EQ(NomTableParTension("diziinter", 400, ".CDI"), "diziinter380.CDI");
}

namespace {

// A board feeder behind an upstream breaker of the same maker whose
// association table raises a 6 kA modular breaker to 25 kA.
class Association : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // The base folder is a setting shared beyond this fixture, so the former value is kept for
        // TearDown to put back.
        saved = Folders().RepBase();
        Folders().SetRepBase(folder.Path());
        TTypDIS d = fer::testing::ModularBreaker("DZT50", "DZT", 50, 6, 6); // 4P4D, 6 kA
        // The downstream key of the .cor table: it matches the 3 of the item 7/3 written below,
        // while 7 is the number handed to the upstream breaker. The next line sets the separate
        // key used with the .csr table.
        d.NoAsso = 3;
        d.NoAssoSelRenf = 4;
        ASSERT_TRUE(folder.Write<TTypDIS>("Dizi.dmi", {d}));
        QFile table(folder.Path() + "dizi380.cor");
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        const Item12 item{7, 3, 25.0};
        table.write(reinterpret_cast<const char*>(&item), sizeof item);
        table.close();
        fer::testing::UpstreamBreakerOfTheSameMaker(*window, "Dizi.dmi", 7);
    }
    void TearDown() override
    {
        // Both resets come before the base class's TearDown, while the window is still there to be
        // used.
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    // Runs the whole choice for a 50 A circuit with four-pole breakers and returns the reference
    // found, or an empty string when nothing fits. The prospective current is in amperes, unlike
    // the breaking capacities, which are in kA; the results are left in rec and in the calculation
    // state.
    QString Choose(double ikA, TRecCir& rec, const QString& file = QStringLiteral("Dizi.dmi"))
    {
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 2;
        rec.CtrlX1.FicConst.setText(file);
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = rec.CirConformite.ColPdCIT = 4;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        rec.IsVerifIcu = true;
        TChoixProtArgs a;
        a.PolesPossibles.set(1, pc4P4D);
        a.ProtBase = 2;
        a.IkMax = ikA;
        TRecTab noBoard{};
        double tol = 0;
        return ChoixProtection(*window, a, rec, noBoard, tol);
    }
    // The fixture's breaker as written in Dizi.dmi.
    static int GetTypDisByIndex(TMDIChild& doc, TTypDIS& d)
    {
        // Reads the first record straight after the header and returns 1, or 0 when the file
        // cannot be opened or is too short to hold one.
        QFile f(Folders().RepBase() + "Dizi.dmi");
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray bytes = f.readAll();
        if (bytes.size() < kEnTeteDisSize + int(sizeof d))
            return 0;
        std::memcpy(&d, bytes.constData() + kEnTeteDisSize, sizeof d);
        (void)doc;
        return 1;
    }
    fer::testing::DeviceFolder folder;
    QString saved;
};

} // namespace

TEST_F(Association, TheTableCoversWhatTheBreakerAloneCannot)
{
    TRecCir rec{};
    // 20100 A is 20.1 kA: above the breaker's own 6 kA, below the 25 kA of the table.
    EXPECT_EQ(Choose(20100, rec), "DZT50");
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_DOUBLE_EQ(rec.CtrlX1.PCAssocie, 25);
    EXPECT_TRUE(can().WithCoordN);
    // Beyond the associated capacity nothing fits.
    EXPECT_TRUE(Choose(26000, rec).isEmpty());
    EXPECT_EQ(can().IErrDon, 11);
}

TEST_F(Association, UpstreamFileOfAnotherMakerMarksTheTablesDiscordant)
{
    // Only the upstream file name changes; the table dizi380.cor is still there. With the tables
    // marked discordant its 25 kA no longer counts, and 6 kA alone cannot cover 20.1 kA.
    window->FAmont->FData.FicProtA = "Other.dmi";
    TRecCir rec{};
    EXPECT_TRUE(Choose(20100, rec).isEmpty());
    EXPECT_TRUE(CoordLists(can()).ListAsso.TablesDiscordantes());
}

TEST_F(Association, ReinforcedSelectivityWhenTheSelectivityTablesAreAskedFor)
{
    window->FOptCalc.OptCalcProt.AvecSel = 1;
    // Together with the downstream key 4 from SetUp this points to the item 5/4 below. Its 30 kA
    // differs from the 25 kA of the .cor table, so PCAssocie shows which table was used.
    window->FAmont->FDataDisjA.NoAssoSelRenf = 5;
    QFile table(folder.Path() + "dizi380.csr");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    const TAssoSelec item{5, 4, 30.0, 12.0};
    table.write(reinterpret_cast<const char*>(&item), sizeof item);
    // The file object stays in scope during the choice, so it has to be closed here for its
    // buffered bytes to reach the disk first.
    table.close();
    TRecCir rec{};
    EXPECT_EQ(Choose(20100, rec), "DZT50");
    EXPECT_DOUBLE_EQ(rec.CtrlX1.PCAssocie, 30);
    EXPECT_DOUBLE_EQ(can().LimFilSelRenfCir, 12);
    EXPECT_EQ(rec.CirConformite.TypeProtCC, 1);
    // The selectivity step asks again for the chosen breaker of 6 kA against 20.1 kA.
    can().GIkIcuIcmN.IkMax = 20.1f;
    TTypDIS dis{};
    dis.NoAsso = 3;
    dis.NoAssoSelRenf = 4;
    ChercheAssociation(*window, 1, dis, 6);
    EXPECT_TRUE(can().WithCoordSelRenf);
    EXPECT_DOUBLE_EQ(can().LimFilSelRenfCir, 12);
    // Since 25 kA exceeds 20.1 kA, the flag and the limit of 12 left by the previous call must be
    // cleared, not merely left unset.
    ChercheAssociation(*window, 1, dis, 25); // its own capacity suffices: no association
    EXPECT_FALSE(can().WithCoordSelRenf);
    EXPECT_EQ(can().LimFilSelRenfCir, 0);
}

namespace {

// Writes the fixture's breaker into a file whose header carries a maker code.
void WriteWithCode(const fer::testing::DeviceFolder& folder, const QString& name, const QByteArray& code,
                   const TTypDIS& d)
{
    // The maker code lives in the header, so two files with identical records can still belong to
    // different makers.
    TEnTeteDis h = fer::testing::DeviceHeader(".dmi");
    h.CodeConstrTKR = code;
    ASSERT_TRUE(WriteCatalogueFile(folder.Path() + name, h, fer::testing::RecordBytes<TTypDIS>({d})));
}

} // namespace

TEST_F(Association, SisterMakersShareTheDownstreamMakersTables)
{
    TTypDIS d{};
    ASSERT_GT(GetTypDisByIndex(*window, d), 0);
    WriteWithCode(folder, "Sch12.dmi", "SCH", d);
    WriteWithCode(folder, "Tee12.dmi", "TEE", d);
    // The table exists only under the downstream maker's name. No tee12380.cor is written, so the
    // 25 kA found below can only come from the downstream side.
    QFile::copy(folder.Path() + "dizi380.cor", folder.Path() + "sch12380.cor");
    window->FAmont->FData.FicProtA = "Tee12.dmi";
    TRecCir rec{};
    EXPECT_EQ(Choose(20100, rec, "Sch12.dmi"), "DZT50");
    EXPECT_DOUBLE_EQ(rec.CtrlX1.PCAssocie, 25);
    // Two makers that are no sisters keep their tables apart.
    WriteWithCode(folder, "Abc12.dmi", "ABC", d);
    window->FAmont->FData.FicProtA = "Abc12.dmi";
    EXPECT_TRUE(Choose(20100, rec, "Sch12.dmi").isEmpty());
    // Sisters by the first two digits of their names and by their codes,
    // trimmed of any space (a no-break one included), letter case kept.
    const struct {
        // "Te1e2" and "Tee123" both yield the digits 12 and match Sch12; "Tee13" yields 13 and
        // "Tee1" just 1. A space inside the code is not trimmed, so "TE E" fails, and \xa0 is the
        // Latin-1 no-break space. An upstream file with the downstream's own code SCH is no sister
        // either.
        const char* upstream;
        QByteArray code;
        bool shared;
    } cases[] = {
        {"Tee12x.dmi", QByteArray(" TEE\xa0"), true}, {"Tee12y.dmi", QByteArray("\tTEE\r\n"), true},
        {"Te1e2.dmi", QByteArray("TEE"), true},      {"Tee123.dmi", QByteArray("TEE"), true},
        {"Tee13.dmi", QByteArray("TEE"), false},     {"Tee1.dmi", QByteArray("TEE"), false},
        {"Tee12z.dmi", QByteArray("tee"), false},    {"Tee12w.dmi", QByteArray("TE E"), false},
        {"Tee12v.dmi", QByteArray("SCH"), false},
    };
    for (const auto& c : cases) {
        WriteWithCode(folder, c.upstream, c.code, d);
        window->FAmont->FData.FicProtA = c.upstream;
        EXPECT_EQ(Choose(20100, rec, "Sch12.dmi").isEmpty(), !c.shared) << c.upstream;
    }
}

TEST_F(Association, AUtilityConnectionCatalogueOfTheLegMakerIsWarnedAbout)
{
    TTypDIS d{};
    ASSERT_GT(GetTypDisByIndex(*window, d), 0);
    // Both file names end in an a before the extension, the mark of a utility-connection file, so
    // that mark alone must not bring up the warning.
    WriteWithCode(folder, "Legranda.dmi", "LEG", d);
    WriteWithCode(folder, "Otha.dmi", "OTH", d);
    TRecCir rec{};
    shown.clear();
    // 4 kA is within the breaker's own 6 kA, so the choice succeeds without any association table
    // and only the message is under test.
    EXPECT_EQ(Choose(4000, rec, "Legranda.dmi"), "DZT50");
    EXPECT_TRUE(shown.join("\n").contains("BRANCHEMENT")) << shown.join("\n").toStdString();
    // Messages accumulate, so without this the warning of the first choice would still be in the
    // list for the second.
    shown.clear();
    EXPECT_EQ(Choose(4000, rec, "Otha.dmi"), "DZT50");
    EXPECT_FALSE(shown.join("\n").contains("BRANCHEMENT"));
}
