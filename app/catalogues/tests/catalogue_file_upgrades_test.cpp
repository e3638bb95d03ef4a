// Catalogue files of earlier layouts brought to the current one: the records
// converted, the header brought to the kind's version, and a failure or an
// unknown layout leaving the file byte for byte as it was.
#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_header.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace fer;

namespace {

QByteArray header(std::uint8_t version, std::int32_t signature = kIdFicBaseSignature)
{
    TEnTeteDis h;
    h.Fabricant = "ACME";
    h.Signature = signature;
    h.Version = version;
    return WriteEnTeteDis(h);
}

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

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Upgrades : public ::testing::Test {
protected:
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
    const QString path = file("Gen.zge", header(2) + shorts({250, 20, 5, 400, 15, 4}) + QByteArray(3, '\7'));
    EXPECT_EQ(UpgradeGenFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(after.left(kEnTeteDisSize), h));
    EXPECT_EQ(int(h.Version), int(NumVersionDe(QStringLiteral(".zge"))));
    EXPECT_EQ(h.Fabricant, QByteArray("ACME"));
    EXPECT_GT(h.MaJ, 0.0);
    EXPECT_EQ(after.mid(kEnTeteDisSize), shorts({250, 20, 5, 20, 400, 15, 4, 15}));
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
    EXPECT_EQ(UpgradeNormeFile(dir.path() + QStringLiteral("/Odd.nrm")).Error,
              QStringLiteral("Fichier \"Normes\" non reconnu ou incompatible"));
    EXPECT_EQ(UpgradeCatalogueFile(dir.path() + QStringLiteral("/Missing.zge")).Result, TUpgradeResult::Unchanged);
}

TEST_F(Upgrades, StandardsAndInstallationMethodsGetTheirNewFieldsZero)
{
    QByteArray norme;
    for (char c : {'a', 'b'})
        norme += QByteArray(342, c);
    const QString nrm = file("Normes.nrm", norme);
    EXPECT_EQ(UpgradeCatalogueFile(nrm).Result, TUpgradeResult::Upgraded);
    EXPECT_EQ(readFile(nrm), QByteArray(342, 'a') + QByteArray(25, '\0') + QByteArray(342, 'b') + QByteArray(25, '\0'));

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
    const QByteArray body(3 * 26 + 5, '\6');
    const QString path = file("Tablettes.tbl", body);
    EXPECT_EQ(UpgradeCatalogueFile(path).Result, TUpgradeResult::Upgraded);
    const QByteArray after = readFile(path);
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(after.left(kEnTeteDisSize), h));
    EXPECT_EQ(h.Signature, kIdFicBaseSignature);
    EXPECT_EQ(int(h.Version), int(NumVersionDe(QStringLiteral(".tbl"))));
    EXPECT_EQ(h.Titre, QByteArray("Tablettes.tbl"));
    EXPECT_GT(h.DateCreation, 0.0);
    EXPECT_EQ(after.mid(kEnTeteDisSize), body);
}

TEST_F(Upgrades, AFailedWriteLeavesTheOriginalAndNoTemporaryFile)
{
    const QByteArray old = header(2) + shorts({250, 20, 5});
    const QString path = file("Gen.zge", old);
    // The temporary name is taken by a folder: the new content cannot be written.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Gen.~gen")));
    const TUpgradeOutcome outcome = UpgradeCatalogueFile(path);
    EXPECT_EQ(outcome.Result, TUpgradeResult::Failed);
    EXPECT_TRUE(outcome.Error.contains(QStringLiteral("Gen.~gen"))) << outcome.Error.toStdString();
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Gen.zge")});
}

} // namespace
