/*
 * Drives TSelectivityModel over small catalogue and table files written into temporary folders,
 * then compares its lists and French result texts with fixed expectations. A device record carries
 * link numbers, a table row joins an upstream and a downstream number to one or two values, and
 * the model turns the row found into the result text. Most tests go through pair and openModel:
 * folder first, then stored choices, function and voltage. The reader functions are also called
 * directly for size limits and missing files, and the last test runs on the staged catalogue
 * folder instead of a temporary one.
 */
#include "catalogue_fixture.h"
#include "selectivity_model.h"

#include "platform/testing/path_kinds.h"
#include "platform/testing/state_wait.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace gradimo;
using namespace gradimo::testing;

namespace {

// A modular catalogue of curves B and C, a table folder around it.
struct Base {
    // QTemporaryDir deletes the folder when Base is destroyed, so a Base has to stay alive as long
    // as a model may still read files from it.
    QTemporaryDir tmp;
    // Ends in a slash because file names are appended to it directly.
    QString path() const { return tmp.path() + "/"; }
    Base()
    {
        // After the reference come the device kind (2 for curve C, 3 for B) and the rating. The
        // fifth, sixth and seventh values are the numbers that selectivity, association and
        // reinforced tables refer to; the eighth serves coordination. MC63 is thus 9 in a .sel
        // file, 5 in a .cor and 7 in a .csr.
        WriteCatalogue(path() + "Modul.dmi", Header(10, "ORVO", "2026"),
                       Breakers({{"MC16", 2, 16, 0, 7, 3, 5, 0},
                                 {"MC40", 2, 40, 0, 8, 4, 6, 0},
                                 {"MC63", 2, 63, 0, 9, 5, 7, 0},
                                 {"MB63", 3, 63, 0, 10, 6, 8, 0},
                                 {"MB63", 3, 63, 0, 10, 6, 8, 0}})); // the same reference twice
    }
};

// Both sides share the single maker field, preset to the catalogue Base writes. A test with its
// own catalogue must overwrite constructeur before ApplyStored, or the stored maker will not be
// the one it wrote.
TStoredChoices pair(int typeUp, double up, int typeDown, double down)
{
    TStoredChoices c;
    c.typeAmont = typeUp;
    c.typeAval = typeDown;
    c.cal1 = up;
    c.cal2 = down;
    c.constructeur = "ORVO 2026";
    return c;
}

// The stored choices are looked up in the catalogues, so the folder must be set before
// ApplyStored.
std::unique_ptr<TSelectivityModel> openModel(const Base& base, const TStoredChoices& choices, int function, int voltage = 0)
{
    auto m = std::make_unique<TSelectivityModel>();
    m->SetBaseFolder(base.path());
    m->ApplyStored(choices);
    m->FunctionClicked(function);
    // Clicked after the function because the index is read per function: 0 leads to Modul220.sel
    // for selectivity but to Modul380.csr for reinforced selectivity.
    m->VoltageClicked(voltage);
    return m;
}

} // namespace

TEST(GradimoModel, ListsTheCatalogueByMakerAndTheDevicesByRating)
{
    Base base;
    const auto m = openModel(base, pair(kModularC, 40, kModularC, 16), kAssociation);
    // The reference stays bound to the model's own state, so m has to outlive it.
    const TSideState& up = m->Side(true);
    ASSERT_EQ(up.makers.size(), 1);
    // The listed text ends in a space that the stored "ORVO 2026" lacks, yet the stored maker is
    // still found.
    EXPECT_EQ(up.makers[0].text, QString("ORVO 2026 "));
    EXPECT_EQ(up.ratings, QStringList({"16", "40", "63"}));
    // rating is an index into ratings, not amperes; value() yields an empty string for an index
    // out of range, so a lost selection fails the comparison instead of asserting inside Qt.
    EXPECT_EQ(up.ratings.value(up.rating), QString("40"));
    ASSERT_EQ(up.refs.size(), 1);
    EXPECT_EQ(up.refs[0].text, QString("MC40  2P1D, 3P3D"));
    // Two records of one reference and rating make one entry.
    const auto b = openModel(base, pair(kModularB, 63, kModularC, 16), kAssociation);
    EXPECT_EQ(b->Side(true).refs.size(), 1);
    EXPECT_EQ(b->Side(true).ratings, QStringList({"63"}));
}

TEST(GradimoModel, SelectivityWithoutTableGivesTheIndicativeLimit)
{
    Base base;
    // C 63 over C 40: 63 / 40 >= 1.5, limit 5 x 63.
    EXPECT_EQ(openModel(base, pair(kModularC, 63, kModularC, 40), kSelectivity)->Result(),
              QString("Table de sélectivité inexistante\nPour information, limite calculée: 315 A"));
    // C 40 over C 40: no indicative limit.
    EXPECT_EQ(openModel(base, pair(kModularC, 40, kModularC, 40), kSelectivity)->Result(),
              QString("Table de sélectivité inexistante"));
    // B 63 over C 16 with a table that does not hold the pair: 3 x 63.
    WriteTable(base.path() + "Modul380.sel", 12, {{1, 2, 500}});
    // Voltage 1 is what leads to the Modul380.sel just written; its only row joins 1 and 2, while
    // MB63 is 10 and MC16 is 7. A table that exists without the pair gets a different first line
    // from a table that is absent.
    EXPECT_EQ(openModel(base, pair(kModularB, 63, kModularC, 16), kSelectivity, 1)->Result(),
              QString("Non étudié dans les tables\nPour information, limite calculée: 189 A"));
    // The same ratings gave 315 A under selectivity; the indicative limit is left out for
    // association.
    EXPECT_EQ(openModel(base, pair(kModularC, 63, kModularC, 40), kAssociation)->Result(),
              QString("Table d'association inexistante"));
}

// One upstream reference made in several ratings: the indicative limit is
// the curve's multiple of the rating chosen, 5 x 40 = 200 A and 5 x 63 =
// 315 A for curve C, 3 x 63 = 189 A for curve B over a C 16.
TEST(GradimoModel, EachRatingOfOneReferenceGivesItsOwnIndicativeLimit)
{
    // The 25 A case sits just above the ratio of 1.5: 25 / 16 = 1.56, so 5 x 25 = 125 A is still
    // given. The last one is 3 x 40 = 120 A.
    const struct {
        int type;
        double up;
        const char* limit;
    } cases[] = {{kModularC, 40, "200"}, {kModularC, 63, "315"}, {kModularC, 25, "125"}, {kModularB, 63, "189"},
                 {kModularB, 40, "120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        Base base;
        WriteCatalogue(base.path() + "Modul.dmi", Header(10, "ORVO", "2026"),
                       Breakers({{"MX", 2, 25}, {"MX", 2, 40}, {"MX", 2, 63}, {"MBX", 3, 40}, {"MBX", 3, 63},
                                 {"MD", 2, 16}}));
        EXPECT_EQ(openModel(base, pair(c.type, c.up, kModularC, 16), kSelectivity)->Result(),
                  QString("Table de sélectivité inexistante\nPour information, limite calculée: %1 A").arg(c.limit));
    }
}

TEST(GradimoModel, TableValuesGiveTheResultTexts)
{
    // In a .sel value 1 and 2 both mean total and -2 means none; other values here are a limit in
    // amperes, with a decimal comma. A .csr row holds two values: the association in kA, then the
    // limit, where 6000 A reads as 6 kA and a 2 replaces the whole text by "Sélectivité totale".
    const struct {
        int function, voltage;
        const char* table;
        int itemSize;
        double value, value2;
        const char* result;
    } cases[] = {
        {kSelectivity, 1, "Modul380.sel", 12, 2, 0, "Sélectivité totale"},
        {kSelectivity, 1, "Modul380.sel", 12, 1, 0, "Sélectivité totale"},
        {kSelectivity, 1, "Modul380.sel", 12, -2, 0, "Sélectivité nulle"},
        {kSelectivity, 1, "Modul380.sel", 12, 1250, 0, "Limite de sélectivité :1250 A"},
        {kSelectivity, 0, "Modul220.sel", 12, 630.5, 0, "Limite de sélectivité :630,5 A"},
        {kAssociation, 1, "Modul380.cor", 12, 25, 0, "Association :25 kA"},
        {kReinforced, 0, "Modul380.csr", 20, 25, 6000, "Association : 25 kA\nLimite de sélectivité :6 kA"},
        {kReinforced, 0, "Modul380.csr", 20, 25, 2, "Sélectivité totale"},
    };
    for (const auto& c : cases) {
        Base base;
        // The upstream C 63 has numbers 9 (selectivity), 5 (association), 7 (reinforced); the downstream C 16 7, 3, 5.
        const int up = c.function == kSelectivity ? 9 : c.function == kAssociation ? 5 : 7;
        const int down = c.function == kSelectivity ? 7 : c.function == kAssociation ? 3 : 5;
        // The first row is a decoy: a lookup that ignored the numbers would return 99. For
        // selectivity the row wanted is the one joining 9 and 7.
        WriteTable(base.path() + c.table, c.itemSize, {{1, 1, 99, 99}, {up, down, c.value, c.value2}});
        EXPECT_EQ(openModel(base, pair(kModularC, 63, kModularC, 16), c.function, c.voltage)->Result(), QString(c.result))
            << c.table << " " << c.value;
    }
}

TEST(GradimoModel, CoordinationOfABreakerAndASwitch)
{
    Base base;
    WriteCatalogue(base.path() + "M12.dug", Header(3, "MAKER", "2026"),
                   Breakers({{"DM250", 1, 250, 0, 0, 0, 0, 42}}));
    fer::TTypInter sw;
    // The record is written to disk byte for byte, so the fields not set below must be zero. The
    // cast to void* keeps compilers from warning about memset on a class type.
    std::memset(static_cast<void*>(&sw), 0, sizeof sw);
    sw.RefInterne.setText("I100-1");
    sw.RefCoupure.setText("I100");
    sw.Fonction = 2;
    sw.Calibre = 100;
    sw.NbPole = 10;
    sw.NoAsIcwDisj = 11;
    sw.NoAsIcmDisj = 12;
    WriteCatalogue(base.path() + "M12.itr", Header(3, "MAKER", "2026"),
                   QByteArray(reinterpret_cast<const char*>(&sw), sizeof sw));
    // 42 is the breaker's last number and 11 the switch's NoAsIcwDisj. The 30 comes out as icm
    // with two decimals, while the -1 leaves nothing after "icw = ".
    WriteTable(base.path() + "M12500.cdi", 20, {{42, 11, -1, 30}});
    // The C 16 downstream is not used by coordination, which puts a switch there; it is the choice
    // expected back once the function changes.
    TStoredChoices c = pair(kMoulded, 250, kModularC, 16);
    c.constructeur = "MAKER 2026";
    const auto m = openModel(base, c, kCoordination, 3);
    EXPECT_EQ(m->Table(kCoordination).name, QString("M12500.cdi"));
    EXPECT_EQ(m->Side(false).types.last(), QString("Interrupteur"));
    // Under coordination the downstream side can only be a switch, so its type list is locked.
    EXPECT_FALSE(m->Side(false).typesEnabled);
    EXPECT_EQ(m->Side(false).refs.value(0).text, QString("I100  4P"));
    EXPECT_EQ(m->Side(false).refExterne, QString("12"));
    EXPECT_EQ(m->Result(), QString("Coordination : icm = 30,00 kA; icw = "));
    // Back to association: the switch type goes and the breaker type comes back.
    m->FunctionClicked(kAssociation);
    EXPECT_EQ(m->Side(false).types.size(), 7);
    EXPECT_EQ(m->Side(false).type, kModularC);
    EXPECT_TRUE(m->Side(false).typesEnabled);
}

TEST(GradimoModel, RatingLimitEmptiesTheLists)
{
    Base base;
    auto m = std::make_unique<TSelectivityModel>();
    // Set before the folder and the choices, so the lists are already filled under the limit. The
    // smallest rating in the catalogue is 16, above 10, and nothing remains.
    m->SetRatingLimit(10);
    m->SetBaseFolder(base.path());
    m->ApplyStored(pair(kModularC, 63, kModularC, 16));
    m->FunctionClicked(kSelectivity);
    EXPECT_TRUE(m->Side(true).ratings.isEmpty());
    EXPECT_TRUE(m->Side(true).refs.isEmpty());
    // 63 over 16 would otherwise add an indicative limit of 315 A; with no device selected, only
    // the first line is left.
    EXPECT_EQ(m->Result(), QString("Table de sélectivité inexistante"));
}

TEST(GradimoModel, SubscriberCatalogueSendsTheDownstreamSideToTheOrdinaryOne)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/";
    WriteCatalogue(base + "Xa.dug", Header(10, "ABO", "2026"), Breakers({{"XA400", 1, 400, 0, 0, 21}}));
    WriteCatalogue(base + "X.dug", Header(10, "ORD", "2026"), Breakers({{"X100", 1, 100, 0, 0, 22}}));
    // The table takes its name from X, not from the subscriber's Xa, and its row joins the sixth
    // values of the two records, 21 and 22.
    WriteTable(base + "X380.cor", 12, {{21, 22, 36}});
    TSelectivityModel m;
    m.SetBaseFolder(base);
    TStoredChoices c = pair(kMoulded, 400, kMoulded, 100);
    c.constructeur = "ABO 2026";
    m.ApplyStored(c);
    // No function is clicked: the model is on association at this point, so the voltage alone
    // leads to X380.cor.
    m.VoltageClicked(1);
    EXPECT_EQ(m.Side(true).MakerFile(), QString("Xa.dug"));
    EXPECT_EQ(m.Side(false).MakerFile(), QString("X.dug"));
    EXPECT_EQ(m.Table(kAssociation).name, QString("X380.cor"));
    EXPECT_EQ(m.Result(), QString("Association :36 kA"));
}

TEST(GradimoModel, StoredReferenceOfTheMainProgramIsFoundByItsParts)
{
    Base base;
    // Written under the name of the catalogue Base made. The two records share reference and
    // rating but differ by "DR30", which makes them two entries, where identical records would
    // merge into one.
    WriteCatalogue(base.path() + "Modul.dmi", Header(10, "ORVO", "2026"),
                   Breakers({{"MC63", 2, 63, 0, 1}, {"MC63", 2, 63, 0, 2, 0, 0, 0, "DR30"}}));
    TStoredChoices c = pair(kModularC, 63, kModularC, 63);
    c.refAmontValue = "MC63  DR30  ;3P3D"; // as the circuit sheet writes it
    c.refAvalValue = "NONE  ;1P1D";
    TSelectivityModel m;
    m.SetBaseFolder(base.path());
    m.ApplyStored(c);
    EXPECT_EQ(m.Side(true).ref, 1);
    // Stored() gives back the text of the entry found, with its full pole list, not the string
    // that was passed in.
    EXPECT_EQ(m.Stored().refAmontValue, QString("MC63  DR30  2P1D, 3P3D"));
    EXPECT_EQ(m.Side(false).ref, 0); // nothing matches: the first
}

TEST(GradimoModel, OversizedOrMissingFilesCountAsEmpty)
{
    QTemporaryDir tmp;
    QByteArray header;
    std::vector<fer::TTypInter> switches;
    std::vector<fer::TTypDIS> breakers;
    const QString itr = tmp.path() + "/big.itr";
    // One record over the limit of 2000 refuses the whole file; it is not cut down to the first
    // 2000.
    WriteCatalogue(itr, Header(1, "M", "2026"), QByteArray(2001 * int(sizeof(fer::TTypInter)), '\0'));
    EXPECT_EQ(ReadDeviceFile(itr, header, switches, kMaxSwitchRecords), 0);
    WriteCatalogue(itr, Header(1, "M", "2026"), QByteArray(2000 * int(sizeof(fer::TTypInter)) + 10, '\0'));
    EXPECT_EQ(ReadDeviceFile(itr, header, switches, kMaxSwitchRecords), 2000); // the partial record left out
    const QString dug = tmp.path() + "/big.dug";
    WriteCatalogue(dug, Header(1, "M", "2026"), QByteArray(20001 * int(sizeof(fer::TTypDIS)), '\0'));
    EXPECT_EQ(ReadDeviceFile(dug, header, breakers, kMaxBreakerRecords), 0);
    // A refused file also leaves a zeroed header of full size, so nothing from the previous read
    // survives in it.
    EXPECT_EQ(header, QByteArray(kHeaderSize, '\0'));
    EXPECT_EQ(ReadDeviceFile(tmp.path() + "/missing.dug", header, breakers, kMaxBreakerRecords), 0);
    // Filled beforehand to show that a failed read clears the caller's buffer.
    QByteArray stream("x");
    EXPECT_EQ(ReadTableFile(tmp.path() + "/missing.sel", 12, stream), 0);
    EXPECT_TRUE(stream.isEmpty());
}

// Whatever stands at a table's or a catalogue's name that is no regular file
// this user may read (a named pipe, a socket, a device, a folder, a link
// leading nowhere, round in a loop or to a device), the model never waits on
// it nor reads it without end: the table counts as empty ("Table ...
// inexistante"), the catalogue as absent, and the file is named with what
// it is, once.
TEST(GradimoModel, AnUnreadableTableOrCatalogueCountsAsEmptyAndIsNamedOnce)
{
    using namespace platform::test_support;
    for (const TPlacedKind kind : {TPlacedKind::Pipe, TPlacedKind::Socket, TPlacedKind::Device, TPlacedKind::Folder,
                                   TPlacedKind::Dangling, TPlacedKind::Loop, TPlacedKind::Unreadable}) {
        SCOPED_TRACE(PlacedKindName(kind));
        // The first name is the association table the model looks up for this pair at voltage 1;
        // the second is met when the folder's catalogues are listed.
        for (const char* name : {"Modul380.cor", "Other.dmi"}) {
            SCOPED_TRACE(name);
            Base base;
            const QString path = base.path() + name;
            bool made = true;
            if (kind == TPlacedKind::Folder)
                made = QDir().mkpath(path);
            else if (kind == TPlacedKind::Unreadable)
                WriteTable(path, 12, {{5, 3, 25}});
            else if (kind == TPlacedKind::Device)
                made = MakeDevice(base.path() + "zero") && MakeLink(base.path() + "zero", path);
            else
                made = MakeLinkOrNode(kind, path, {{}, {}, base.path() + "nowhere", {}});
            if (!made)
                GTEST_SKIP() << "this kind cannot be made here";
            // Declared outside the callback because the model is still questioned after
            // RunWithKind has returned.
            std::unique_ptr<TSelectivityModel> m;
            QStringList told;
            const TKindRun ran = RunWithKind(kind, path, false, [&] {
                const HangGuard guard("a model over a table or catalogue that is no regular file");
                m = openModel(base, pair(kModularC, 63, kModularC, 16), kAssociation, 1);
                // Leaving association and coming back makes the model need the table again, which
                // must not add a second message. Modul380.sel is simply absent meanwhile, and an
                // absent file is not reported.
                m->FunctionClicked(kSelectivity);
                m->FunctionClicked(kAssociation);
                told = m->TakeUnreadFiles();
            });
            if (ran != TKindRun::Ran)
                GTEST_SKIP() << "the permissions cannot be made to hold here";
            ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
            EXPECT_TRUE(told.first().contains(QStringLiteral("« %1 »").arg(path))) << told.first().toStdString();
            EXPECT_TRUE(told.first().contains(QStringLiteral("il compte pour vide"))) << told.first().toStdString();
            // WordsForKind returns its first argument unchanged for a kind without a wording of
            // its own; the wording is then not checked.
            const QString words = WordsForKind("<W>", kind);
            if (words != QStringLiteral("<W>")) {
                EXPECT_TRUE(told.first().contains(words)) << told.first().toStdString();
            }
            if (QString(name).endsWith(".cor")) {
                EXPECT_EQ(m->Result(), QString("Table d'association inexistante"));
            } else {
                EXPECT_EQ(m->Side(true).makers.size(), 1) << "the unreadable catalogue is no maker";
            }
            // Taking the list empties it.
            EXPECT_TRUE(m->TakeUnreadFiles().isEmpty()) << "told once";
        }
    }
}

TEST(GradimoModel, BaseFolderNeedsAMarkerFile)
{
    QTemporaryDir tmp;
    EXPECT_FALSE(TSelectivityModel::IsValidBaseFolder(tmp.path()));
    // A table without rows is enough: the folder is accepted for the file's presence, whatever it
    // holds.
    WriteTable(tmp.path() + "/praveloDB.inf", 12, {});
    EXPECT_TRUE(TSelectivityModel::IsValidBaseFolder(tmp.path()));
}

TEST(GradimoModel, CatalogueOfTheStoredDeviceAmongCataloguesOfOneMaker)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/";
    // Two catalogues of one maker and year, and a catalogue's second file.
    WriteCatalogue(base + "Alpha.dug", Header(1, "DIZI", "2026", 1), Breakers({{"DZM100", 1, 100}}));
    WriteCatalogue(base + "Alpha.dmi", Header(1, "DIZI", "2026", 1), Breakers({{"DZC10", 2, 10}}));
    // Only this catalogue holds the DZCX references. The stored maker name fits Alpha as well as
    // Beta, so the device reference has to decide between them.
    WriteCatalogue(base + "Beta.dmi", Header(1, "DIZI", "2026", 1),
                   Breakers({{"DZCX40", 2, 40, 0, 1}, {"DZCX63", 2, 63, 0, 2}}));
    TStoredChoices c = pair(kModularC, 63, kModularC, 40);
    c.constructeur = "DIZI 2026/IEC (Tarnel)"; // as the circuit sheet writes it
    c.refAmontValue = "DZCX63    ;3P3D";
    c.refAvalValue = "DZCX40    ;3P3D";
    TSelectivityModel m;
    m.SetBaseFolder(base);
    m.ApplyStored(c);
    QStringList texts;
    for (const TMakerEntry& e : m.Side(true).makers)
        texts << e.text;
    // Alpha.dug and Alpha.dmi share a base name and make one entry; Beta has the same maker text
    // and gets its file name in brackets to stay distinguishable.
    EXPECT_EQ(texts, QStringList({"DIZI 2026 (Tarnel)", "DIZI 2026 (Tarnel) [Beta]"}));
    EXPECT_EQ(m.Side(true).MakerFile(), QString("Beta.dmi"));
    EXPECT_EQ(m.Side(true).refs.value(m.Side(true).ref).refCoupure, QString("DZCX63"));
    EXPECT_EQ(m.Side(false).refs.value(m.Side(false).ref).refCoupure, QString("DZCX40"));
    m.FunctionClicked(kSelectivity);
    EXPECT_EQ(m.Result(), QString("Table de sélectivité inexistante\nPour information, limite calculée: 315 A"));
    // The key ignores the standard after the slash, doubled spaces and a bracketed suffix, so
    // names written by the circuit sheet and names listed here compare equal.
    EXPECT_EQ(MakerNameKey("DIZI 2026/EN 60898 (Tarnel)"), MakerNameKey("DIZI  2026 (Tarnel) [Beta]"));
    EXPECT_EQ(MakerNameKey("DIZI 2026/IEC (Tarnel)[1]"), MakerNameKey("DIZI 2026 (Tarnel)"));
}

// The shipped catalogue folder: the modular breakers list their ratings on
// both sides, and a C10 under a C63 of the modular catalogue gives the
// indicative limit of the upstream's magnetic threshold (5 x 63 A).
TEST(GradimoModel, TheShippedModularBreakersListTheirRatingsAndGiveTheIndicativeLimit)
{
    TSelectivityModel m;
    // FERLAN_STAGE_DIR must be a string literal set by the build, as it is joined to the path at
    // compile time; the staged folder has to exist before this test runs.
    m.SetBaseFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base"));
    m.ApplyStored(TStoredChoices{});
    // The first catalogue listed is the maker's moulded-case one: choosing a
    // modular kind takes the maker's modular catalogue.
    ASSERT_GE(m.Side(true).maker, 0);
    EXPECT_FALSE(m.Side(true).MakerFile().contains(QStringLiteral("Modulaires")));
    for (const int type : {kModularC, kModularB}) {
        for (const int norme : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " norme " << norme);
            m.TypeChanged(true, type);
            m.NormeChanged(true, norme);
            EXPECT_TRUE(m.Side(true).MakerFile().contains(QStringLiteral("Modulaires")))
                << m.Side(true).MakerFile().toStdString();
            EXPECT_TRUE(m.Side(true).ratings.contains(QStringLiteral("63"))) << m.Side(true).ratings.join(' ').toStdString();
            m.TypeChanged(false, type);
            m.NormeChanged(false, norme);
            EXPECT_TRUE(m.Side(false).ratings.contains(QStringLiteral("10"))) << m.Side(false).ratings.join(' ').toStdString();
        }
    }
    // The loops end on curve B with norme 1, so both sides are brought back to curve C and norme
    // 0.
    m.TypeChanged(true, kModularC);
    m.NormeChanged(true, 0);
    m.TypeChanged(false, kModularC);
    m.NormeChanged(false, 0);
    // RatingChanged takes a position in the current list. The lists depend on type and norme, so
    // the position is looked up only after those are set.
    m.RatingChanged(true, int(m.Side(true).ratings.indexOf(QStringLiteral("63"))));
    m.RatingChanged(false, int(m.Side(false).ratings.indexOf(QStringLiteral("10"))));
    for (const int voltage : {0, 1}) {
        m.FunctionClicked(kSelectivity);
        m.VoltageClicked(voltage);
        // Only the second line is compared, since the first depends on whether a table exists for
        // the voltage. 63 / 10 = 6.3 is well over 1.5.
        EXPECT_TRUE(m.Result().contains(QStringLiteral("Pour information, limite calculée: 315 A")))
            << voltage << ": " << m.Result().toStdString();
    }
}
