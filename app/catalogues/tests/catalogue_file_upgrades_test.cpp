// Catalogue files of earlier layouts brought to the current one: the records
// converted, the header brought to the kind's version, and a failure or an
// unknown layout leaving the file byte for byte as it was.
#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_header.h"
#include "records/def_var_si.h"
#include "records/device_records.h"
#include "records/switch_record.h"
#include "records/trunking_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Gives a header to put in front of test records. The version decides which conversion applies;
// another signature makes the file one that is not this program's.
QByteArray header(std::uint8_t version, std::int32_t signature = kIdFicBaseSignature)
{
    TEnTeteDis h;
    h.Fabricant = "ACME";
    h.Signature = signature;
    h.Version = version;
    return WriteEnTeteDis(h);
}

// Writes the values little-endian whatever the machine's own order, as they are expected in the
// files.
QByteArray shorts(std::initializer_list<std::int16_t> values)
{
    QByteArray b;
    for (std::int16_t v : values) {
        char le[2];
        qToLittleEndian(v, le);
        b.append(le, 2);
    }
    return b;
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because the ASSERT macros need a void function; a failed one leaves this helper
// only, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test writes its old files into a temporary folder of its own, upgrades them there and
// compares the bytes afterwards.
class Upgrades : public ::testing::Test {
protected:
    // The extension in the name matters: UpgradeCatalogueFile gets nothing but the path, and the
    // kind of catalogue follows from it.
    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + QString::fromLatin1(name);
        writeFile(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(Upgrades, GeneratorRecordsGetTheSubtransientReactanceOfTheTransientOne)
{
    // Two records of three values and a tail of three bytes, too short to be a record. Each record
    // gains a fourth value copied from its second: 250, 20, 5 becomes 250, 20, 5, 20. The tail is
    // dropped.
    const QString path = file("Gen.zge", header(2) + shorts({250, 20, 5, 400, 15, 4}) + QByteArray(3, '\7'));
    EXPECT_EQ(UpgradeGenFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(after.left(kEnTeteDisSize), h));
    EXPECT_EQ(int(h.Version), int(NumVersionDe(QStringLiteral(".zge"))));
    EXPECT_EQ(h.Fabricant, QByteArray("ACME"));
    // The upgrade also enters a date in MaJ, which the header written above left unset.
    EXPECT_GT(h.MaJ, 0.0);
    EXPECT_EQ(after.mid(kEnTeteDisSize), shorts({250, 20, 5, 20, 400, 15, 4, 15}));
    // The new content passes through a temporary file named after the catalogue, and none may
    // remain after success.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/Gen.~gen")));
    // Current now: a second run changes nothing.
    EXPECT_EQ(UpgradeGenFile(path).Result, TUpgradeResult::Unchanged);
    EXPECT_EQ(readFile(path), after);
}

// Files left as they are: already current, not of this program, unknown size.
TEST_F(Upgrades, FilesThatAreCurrentOrUnknownStayByteIdentical)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        TUpgradeResult result;
    };
    // For kinds with a header the version and signature decide; .nrm and .pse files have none and
    // are judged by size. Two times 367 or 93 bytes is current, while 300 bytes fit no known
    // record and fail.
    const Case cases[] = {
        {"Current.zge", header(3) + shorts({250, 20, 5, 20}), TUpgradeResult::Unchanged},
        {"Foreign.zge", header(2, 1234) + shorts({250, 20, 5, 20}), TUpgradeResult::Unchanged},
        {"Empty.nrm", QByteArray(), TUpgradeResult::Unchanged},
        {"Current.nrm", QByteArray(2 * 367, '\3'), TUpgradeResult::Unchanged},
        {"Odd.nrm", QByteArray(300, '\3'), TUpgradeResult::Failed},
        {"Current.pse", QByteArray(2 * 93, '\4'), TUpgradeResult::Unchanged},
        {"Headed.tbl", header(2) + QByteArray(26, '\5'), TUpgradeResult::Unchanged},
    };
    for (const Case& c : cases) {
        const QString path = file(c.name, c.bytes);
        const TUpgradeOutcome outcome = UpgradeCatalogueFile(path);
        EXPECT_EQ(outcome.Result, c.result) << c.name;
        EXPECT_EQ(readFile(path), c.bytes) << c.name;
    }
    // Uses the file written in the loop above, which the refusal left in place.
    EXPECT_EQ(UpgradeNormeFile(dir.path() + QStringLiteral("/Odd.nrm")).Error,
              QStringLiteral("Fichier \"Normes\" non reconnu ou incompatible"));
    // A missing file is not an error: there is nothing to upgrade.
    EXPECT_EQ(UpgradeCatalogueFile(dir.path() + QStringLiteral("/Missing.zge")).Result, TUpgradeResult::Unchanged);
}

TEST_F(Upgrades, StandardsAndInstallationMethodsGetTheirNewFieldsZero)
{
    // Each record has its own fill letter, so bytes shifted from one record into the other would
    // show. The record grows from 342 to 367 bytes by 25 zeros at its end.
    QByteArray norme;
    for (char c : {'a', 'b'})
        norme += QByteArray(342, c);
    const QString nrm = file("Normes.nrm", norme);
    EXPECT_EQ(UpgradeCatalogueFile(nrm).Result, TUpgradeResult::Upgraded);
    EXPECT_EQ(readFile(nrm), QByteArray(342, 'a') + QByteArray(25, '\0') + QByteArray(342, 'b') + QByteArray(25, '\0'));

    // Here the new field is not at the end: four zeros go in after byte 85, before "DIV", and the
    // record grows from 89 to 93 bytes.
    QByteArray pose;
    for (char c : {'p', 'q'})
        pose += QByteArray(85, c) + QByteArray("DIV") + QByteArray(1, c);
    const QString pse = file("Modes.pse", pose);
    EXPECT_EQ(UpgradeCatalogueFile(pse).Result, TUpgradeResult::Upgraded);
    EXPECT_EQ(readFile(pse), QByteArray(85, 'p') + QByteArray(4, '\0') + QByteArray("DIVp") + QByteArray(85, 'q') +
                                 QByteArray(4, '\0') + QByteArray("DIVq"));
}

TEST_F(Upgrades, AFileWithoutHeaderGetsOneAndKeepsItsContent)
{
    // Three records of 26 bytes and five bytes over. Unlike a conversion of records, adding a
    // header must keep the incomplete tail too.
    const QByteArray body(3 * 26 + 5, '\6');
    const QString path = file("Tablettes.tbl", body);
    EXPECT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(after.left(kEnTeteDisSize), h));
    EXPECT_EQ(h.Signature, kIdFicBaseSignature);
    EXPECT_EQ(int(h.Version), int(NumVersionDe(QStringLiteral(".tbl"))));
    // Without an earlier header to take it from, the title is the file's own name.
    EXPECT_EQ(h.Titre, QByteArray("Tablettes.tbl"));
    EXPECT_GT(h.DateCreation, 0.0);
    EXPECT_EQ(after.mid(kEnTeteDisSize), body);
}

TEST_F(Upgrades, AFailedWriteLeavesTheOriginalAndNoTemporaryFile)
{
    // Version 2 makes a conversion necessary, so the upgrade really gets as far as writing.
    const QByteArray old = header(2) + shorts({250, 20, 5});
    const QString path = file("Gen.zge", old);
    // The temporary name is taken by a folder: the new content cannot be written.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Gen.~gen")));
    const TUpgradeOutcome outcome = UpgradeCatalogueFile(path);
    EXPECT_EQ(outcome.Result, TUpgradeResult::Failed);
    EXPECT_TRUE(outcome.Error.contains(QStringLiteral("Gen.~gen"))) << outcome.Error.toStdString();
    EXPECT_EQ(readFile(path), old);
    // Only plain files are listed, which leaves out the folder made above; nothing but the
    // original may be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Gen.zge")});
}

// A counted text of 15 characters as the old records held them.
QByteArray short15(const char* text)
{
    // One byte for the length, then 15 for the characters, zero where unused. The text must not be
    // longer than 15, since it is copied without a check.
    QByteArray b(16, '\0');
    b[0] = char(std::strlen(text));
    std::memcpy(b.data() + 1, text, std::strlen(text));
    return b;
}

// Copies the eight bytes of each value as the machine holds them, unlike shorts, which fixes the
// byte order.
QByteArray doubles(std::initializer_list<double> values)
{
    QByteArray b;
    for (double v : values)
        b.append(reinterpret_cast<const char*>(&v), 8);
    return b;
}

template <typename R>
R recordAt(const QByteArray& bytes, int index)
{
    // Copied out with memcpy, because a record behind the header need not lie at an address
    // aligned for its type.
    R r{};
    EXPECT_GE(bytes.size(), kEnTeteDisSize + qsizetype(sizeof(R)) * (index + 1));
    std::memcpy(&r, bytes.constData() + kEnTeteDisSize + sizeof(R) * size_t(index), sizeof(R));
    return r;
}

TEST_F(Upgrades, FuseRecordsOfBothOlderLayoutsKeepEveryField)
{
    // The two layouts differ only in 16 bytes before the last fields: 153 bytes, then 0 or 16,
    // then 4 + 1 + 19 make 177 or 193.
    for (const int oldSize : {177, 193}) {
        // gG: references, rating, I2, curve name, prices, curve blocks, parallel flag, capacities, I/In, size.
        QByteArray old = short15("GG16") + short15("Fusible 16") + doubles({16, 25.6}) + short15("gG") +
                         shorts({12, 34}) + QByteArray(36, '\x11') + QByteArray(1, '\1') +
                         doubles({100, 100, 80, 50, 50, 50});
        // Filled with a byte of its own, so a conversion that failed to skip this part would spoil
        // the fields after it.
        old += QByteArray(oldSize - 177 + 0, '\x55'); // dropped
        const float isurIn = 1.6f;
        old.append(reinterpret_cast<const char*>(&isurIn), 4);
        old += QByteArray(1, '\x09') + QByteArray(19, '\0');
        // Guards the test data itself: a wrong length would make the file an unknown layout.
        ASSERT_EQ(old.size(), oldSize);
        const int version = oldSize == 177 ? 2 : 3;
        // The record is written twice and the second one is read below, which also checks the
        // distance between converted records.
        const QString path = file(oldSize == 177 ? "Vieux177.fsb" : "Vieux193.fsb", header(std::uint8_t(version)) + old + old);
        ASSERT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded) << oldSize;
        const QByteArray after = readFile(path);
        ASSERT_EQ(after.size(), kEnTeteDisSize + 2 * 207) << oldSize;
        TEnTeteDis h;
        ASSERT_TRUE(ReadEnTeteDis(after.left(kEnTeteDisSize), h));
        EXPECT_EQ(h.Version, 4);
        const TTypgG g = recordAt<TTypgG>(after, 1);
        EXPECT_EQ(g.RefInterne.text(), QStringLiteral("GG16"));
        EXPECT_EQ(g.Nom.text(), QStringLiteral("Fusible 16"));
        EXPECT_EQ(g.Calibre, 16.0);
        EXPECT_EQ(g.I2, 25.6);
        EXPECT_EQ(g.Crbe.text(), QStringLiteral("gG"));
        EXPECT_EQ(g.PUpole, 12);
        EXPECT_EQ(g.TUpole, 34);
        EXPECT_TRUE(g.IsInParal);
        // The capacities are counted from 1, so the six old values land in places 1 to 6.
        EXPECT_EQ(g.Icu.at(1), 100.0);
        EXPECT_EQ(g.Icu.at(6), 50.0);
        EXPECT_EQ(g.IsurIn, 1.6f);
        EXPECT_EQ(g.Taille, 9);
    }

    // aM of 133 bytes: eight capacities; of 117: six, the last two columns empty.
    for (const int oldSize : {117, 133}) {
        // These parts take 45 bytes. With six or eight capacities of 8 bytes and the last 24 bytes
        // the record comes to 117 or 133.
        QByteArray old = short15("AM32") + short15("aM 32") + doubles({32}) + shorts({5, 6}) + QByteArray(1, '\0');
        old += oldSize == 133 ? doubles({1, 2, 3, 4, 5, 6, 7, 8}) : doubles({1, 2, 3, 4, 5, 6});
        const float isurIn = 6.3f;
        old.append(reinterpret_cast<const char*>(&isurIn), 4);
        old += QByteArray(1, '\x02') + QByteArray(19, '\0');
        ASSERT_EQ(old.size(), oldSize);
        const QString path = file(oldSize == 117 ? "Vieux117.fsa" : "Vieux133.fsa", header(oldSize == 117 ? 1 : 2) + old);
        ASSERT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded) << oldSize;
        const TTypaM a = recordAt<TTypaM>(readFile(path), 0);
        EXPECT_EQ(a.Nom.text(), QStringLiteral("aM 32"));
        EXPECT_EQ(a.Calibre, 32.0);
        EXPECT_EQ(a.TUpole, 6);
        EXPECT_EQ(a.Icu.at(6), 6.0);
        // The shorter layout has no eighth capacity, and its place must be zero rather than hold
        // bytes of the next field.
        EXPECT_EQ(a.Icu.at(8), oldSize == 133 ? 8.0 : 0.0);
        EXPECT_EQ(a.IsurIn, 6.3f);
        EXPECT_EQ(a.Taille, 2);
    }
}

TEST_F(Upgrades, BreakersOneVersionBackGetTheirNewFieldsZeroAndKeepTheirClosingText)
{
    // The old record is cut out of a current one, so the fields before the cut have the same
    // offsets in both layouts.
    TTypDIS d{};
    d.RefInterne.setText(QStringLiteral("DZCX13"));
    d.Calibre = 13;
    d.PdcNom.set(4, 6);
    d.Icn = 4.5f;
    const QByteArray current(reinterpret_cast<const char*>(&d), sizeof d);
    // The closing text takes 47 bytes: its length, five letters and 41 zeros.
    const QByteArray text = QByteArray(1, '\x05') + QByteArray("Notes") + QByteArray(41, '\0');
    // The old layout is the first 628 bytes followed directly by the text, 675 in all. The current
    // one has 94 new bytes between them, so the text moves to 722 and the record ends at 769.
    const QByteArray old = current.left(628) + text;
    ASSERT_EQ(old.size(), 675);
    // 300 bytes of a second record follow the whole one.
    const QString path = file("Vieux.dmi", header(4) + old + old.left(300));
    ASSERT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    // The short tail is no record.
    ASSERT_EQ(after.size(), kEnTeteDisSize + 769);
    const TTypDIS n = recordAt<TTypDIS>(after, 0);
    EXPECT_EQ(n.RefInterne.text(), QStringLiteral("DZCX13"));
    EXPECT_EQ(n.PdcNom.at(4), 6.0);
    EXPECT_EQ(n.Icn, 4.5f);
    // Both fields lie in the inserted part and must read as zero, not as bytes of the text that
    // stood there.
    EXPECT_EQ(n.Icu1TN.at(1), 0.0);
    EXPECT_EQ(n.NoCoordTN, 0);
    EXPECT_EQ(after.mid(kEnTeteDisSize + 722, 47), text);

    // Two versions back the layout is not known here: refused, the file kept.
    const QByteArray older = header(3) + QByteArray(561, '\x01');
    const QString oldPath = file("Ancien.dmi", older);
    const TUpgradeOutcome refused = UpgradeCatalogueFile(oldPath);
    EXPECT_EQ(refused.Result, TUpgradeResult::Failed);
    EXPECT_TRUE(refused.Error.contains(QStringLiteral("Ancien.dmi")));
    EXPECT_EQ(readFile(oldPath), older);
}

TEST_F(Upgrades, TrunkingRecordsGetTheDefaultWithstandPointsAndEveryEarthingSystem)
{
    // Both old layouts must end in the same current record, although the longer one has ten bytes
    // more before the closing text.
    for (const int oldSize : {188, 198}) {
        QByteArray old(oldSize, '\0');
        old[57] = 1; // aluminium
        const double calibre = 630;
        std::memcpy(old.data() + 58, &calibre, 8);
        // The text fills the last seven bytes, a length and six characters, so it starts at 188 -
        // 7 = 181 or 198 - 7 = 191.
        const int text = oldSize == 188 ? 181 : 191;
        old[text] = 3;
        std::memcpy(old.data() + text + 1, "ABC", 3);
        // Four is the current version: 188 bytes two versions back or more.
        const QString path = file(oldSize == 188 ? "Vieux188.kan" : "Vieux198.kan", header(oldSize == 188 ? 2 : 3) + old + old);
        ASSERT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded) << oldSize;
        for (int i = 0; i < 2; ++i) {
            const TTypKan k = recordAt<TTypKan>(readFile(path), i);
            EXPECT_EQ(k.met_con, 1);
            EXPECT_EQ(k.Calibre, 630.0);
            // The old bytes behind these fields are all zero, so the values and the four flags
            // below can only come from the conversion.
            EXPECT_EQ(k.T1, 1.0f);
            EXPECT_EQ(k.ICW1, 255.0f);
            EXPECT_EQ(k.T2, 0.1f);
            EXPECT_EQ(k.ICW2, 255.0f);
            EXPECT_TRUE(k.TNC && k.TNS && k.TT && k.IT);
            EXPECT_EQ(k.Reserve.text(), QStringLiteral("ABC"));
        }
    }
}

TEST_F(Upgrades, StandardsOf277BytesGetTheLoadedNeutralFactorAndTheOverloadRule)
{
    TDefVarSi n{};
    n.NORME.setText(QStringLiteral("NF C 15-100"));
    n.NrmFrequence = 50;
    n.NrmActive = true;
    // The first 277 bytes of a current record serve as the old one; the 90 bytes up to 367 are
    // what the upgrade has to supply.
    const QByteArray old = QByteArray(reinterpret_cast<const char*>(&n), sizeof n).left(277);
    const QString path = file("Normes.nrm", old + old);
    ASSERT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    ASSERT_EQ(after.size(), 2 * 367);
    TDefVarSi u{};
    // Standards files have no header, so the second record starts at byte 367 and recordAt, which
    // skips a header, cannot be used.
    std::memcpy(&u, after.constData() + 367, sizeof u);
    EXPECT_EQ(u.NORME.text(), QStringLiteral("NF C 15-100"));
    EXPECT_EQ(u.NrmFrequence, 50);
    EXPECT_TRUE(u.NrmActive);
    EXPECT_FALSE(u.IsDemiNeAutorSansDecl);
    EXPECT_FALSE(u.IsHarmoCEI);
    // This factor and IsSurchC15100 are the added fields checked here that do not start at zero;
    // the others stay false, empty or 0.
    EXPECT_EQ(u.KNeutre, 0.84f);
    EXPECT_TRUE(u.IsSurchC15100);
    EXPECT_FALSE(u.IsTypeMarine || u.IsNormeUK || u.IsC15100France || u.AFDDRequis);
    EXPECT_TRUE(u.RefCalculIz.text().isEmpty());
    EXPECT_EQ(u.AFDDCalMax, 0.0f);
}

TEST_F(Upgrades, SwitchesOfVersionThreeAreWidenedAndOfVersionFourNeverConverted)
{
    // Four names of 16 bytes take the first 64 of the 383. The remaining fields start there, with
    // Techno at 64 and the rating at 66.
    QByteArray old = short15("INS40") + short15("C") + short15("D") + short15("R");
    QByteArray rest(383 - 64, '\0');
    rest[0] = 2;                    // Techno
    const double calibre = 40;
    std::memcpy(rest.data() + 2, &calibre, 8);
    old += rest;
    const QString path = file("Vieux.itr", header(3) + old);
    ASSERT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    // The record grows by 40 bytes, so the fields after the names move; Techno and Calibre below
    // show that they were moved with it.
    ASSERT_EQ(after.size(), kEnTeteDisSize + 423);
    const TTypInter s = recordAt<TTypInter>(after, 0);
    EXPECT_EQ(s.RefInterne.text(), QStringLiteral("INS40"));
    EXPECT_EQ(s.RefDR.text(), QStringLiteral("R"));
    EXPECT_EQ(s.Techno, 2);
    EXPECT_EQ(s.Calibre, 40.0);

    // The records have the old length of 383 bytes, yet the files stay as they are: the version in
    // the header rules out a conversion, not the size.
    for (const std::uint8_t version : {4, 5}) {
        const QByteArray bytes = header(version) + QByteArray(383, '\x07');
        const QString p = file(version == 4 ? "Quatre.itr" : "Cinq.itr", bytes);
        EXPECT_EQ(UpgradeCatalogueFile(p).Result, TUpgradeResult::Unchanged);
        EXPECT_EQ(readFile(p), bytes);
    }
    // Whole 327-byte records: only the header goes to version 4.
    const QByteArray whole = header(2) + QByteArray(327, '\x03');
    const QString wp = file("Entete.itr", whole);
    EXPECT_EQ(UpgradeCatalogueFile(wp).Result, TUpgradeResult::Upgraded);
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(readFile(wp).left(kEnTeteDisSize), h));
    EXPECT_EQ(h.Version, 4);
    EXPECT_EQ(readFile(wp).mid(kEnTeteDisSize), whole.mid(kEnTeteDisSize));
}

TEST_F(Upgrades, RelayRecordsGetTheirNamesWidened)
{
    // 6 + 1 + 16 + 16 + 12 = 51 bytes. The parts have different fill bytes, so a field read from
    // the wrong place is noticed.
    QByteArray dth = QByteArray(6, '\x01') + QByteArray(1, '\x07') + short15("LC1D09") + short15("LRD08") +
                     QByteArray(12, '\x02');
    ASSERT_EQ(dth.size(), 51);
    const QString dp = file("Relais.dth", header(4) + dth);
    ASSERT_EQ(UpgradeCatalogueFile(dp).Result, TUpgradeResult::Upgraded);
    const TypDth r = recordAt<TypDth>(readFile(dp), 0);
    EXPECT_EQ(r.noCoord, 7);
    EXPECT_EQ(r.CONTACT.text(), QStringLiteral("LC1D09"));
    EXPECT_EQ(r.THERM.text(), QStringLiteral("LRD08"));
    // The bytes after the two names must follow them to their new place; their first six are
    // compared as raw bytes.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.TU.bytes), 6), QByteArray(6, '\x02'));

    // This kind has a third name and no coordination number: 6 + 3 * 16 + 12 = 66 bytes.
    QByteArray amt = QByteArray(6, '\x01') + short15("14x51") + short15("LC1D18") + short15("LRD16") +
                     QByteArray(12, '\x03');
    ASSERT_EQ(amt.size(), 66);
    const QString ap = file("Fusibles.amt", header(3) + amt);
    ASSERT_EQ(UpgradeCatalogueFile(ap).Result, TUpgradeResult::Upgraded);
    const TypaMTh f = recordAt<TypaMTh>(readFile(ap), 0);
    EXPECT_EQ(f.sectFus.text(), QStringLiteral("14x51"));
    EXPECT_EQ(f.THERM.text(), QStringLiteral("LRD16"));
}

} // namespace

// Three conditions must hold together: the kind, a version low enough and a header that may be
// edited. Kind 19 is offered at version 0, refused at version 1 when not editable, and refused at
// version 2 even when editable.
TEST(ConvertCommand, OfferedForOldFuseAndSwitchFilesWhoseHeaderMayBeEdited)
{
    struct Case {
        int kind, version;
        bool editable, offered;
    };
    for (const Case& c : {Case{12, 1, true, true}, Case{19, 0, true, true}, Case{19, 1, false, false},
                          Case{19, 2, true, false}, Case{17, 1, true, false}, Case{7, 1, true, false}})
        EXPECT_EQ(ConvertOffered(c.kind, c.version, c.editable), c.offered) << c.kind << " v" << c.version;
}

TEST_F(Upgrades, ConvertLeavesAFileOfTheUnknownOldestLayoutByteIdentical)
{
    // A version 1 header with 380 bytes behind it, for which no conversion exists. The command
    // must fail with the file's name in the message and write nothing.
    const QByteArray old = header(1) + QByteArray(190 * 2, '\x03');
    const QString path = file("Premier.itr", old);
    const TUpgradeOutcome outcome = ConvertOldFile(path);
    EXPECT_EQ(outcome.Result, TUpgradeResult::Failed);
    EXPECT_TRUE(outcome.Error.contains(QStringLiteral("Premier.itr"))) << outcome.Error.toStdString();
    EXPECT_EQ(readFile(path), old);
    // Version 4 already: nothing to convert.
    EXPECT_EQ(ConvertOldFile(file("Courant.itr", header(4) + QByteArray(423, '\0'))).Result, TUpgradeResult::Unchanged);
}
