// Models copied between two configuration files: placed last, named in every
// language of the target (the source's name where it has one), with their
// settings and fields, the target's own columns kept at their defaults when
// the source lacks them; the same file refused on both sides, also through a
// link; renaming to the same name changes nothing.
#include "exchange/impexp_models.h"
#include "exchange/model_organiser.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const char* const kColumns =
    "ID INTEGER PRIMARY KEY, Position INTEGER, tTypFic SMALLINT DEFAULT 1, "
    "tExport INTEGER DEFAULT 0, Info BOOLEAN DEFAULT 0, NameInfo TEXT, Source BOOLEAN DEFAULT 0, NameSource TEXT, "
    "Tableau BOOLEAN DEFAULT 0, NameTableau TEXT, Kana BOOLEAN DEFAULT 0, "
    "NameKana TEXT, Circuit BOOLEAN DEFAULT 0, NameCircuit TEXT, Chemin BOOLEAN DEFAULT 0, NameChemin TEXT, "
    "Param BOOLEAN DEFAULT 0, NameParam TEXT, CircAsso BOOLEAN DEFAULT 0, Creation BOOLEAN DEFAULT 0, "
    "Suppression BOOLEAN DEFAULT 0, ExpFichier INTEGER DEFAULT 0, ExpListes INTEGER DEFAULT 2, "
    "ExpLangue INTEGER DEFAULT 0, ExpTitre BOOLEAN DEFAULT 1, Guillemets BOOLEAN DEFAULT 0, "
    "Separateur INTEGER DEFAULT 0, SChar TEXT DEFAULT '', VerouOrvo BOOLEAN DEFAULT 0, ParDefaut BOOLEAN DEFAULT 0, "
    "P99 BOOLEAN DEFAULT 0";

// A configuration file; `current` adds the columns of the UPS and losses kinds.
QString MakeFile(const QTemporaryDir& dir, const char* name, bool current, const char* extra = "")
{
    const QString file = dir.filePath(QString::fromLatin1(name));
    platform::SqlConnection db(file);
    db.setCreateIfMissing(true);
    db.open();
    QString columns = QString::fromLatin1(kColumns);
    if (current)
        columns += QStringLiteral(", ASI BOOLEAN DEFAULT 0, NameASI TEXT, Efficacite BOOLEAN DEFAULT 0, "
                                  "NameEfficacite TEXT, Recepteur BOOLEAN DEFAULT 0, NameRecepteur TEXT");
    db.executeScript(QStringLiteral("CREATE TABLE ModeleImportExport (%1);"
                                    "CREATE TABLE NameEntity (IDEntity INTEGER, DisplayLabel TEXT, Langue TEXT "
                                    "COLLATE NOCASE, TypeEntity SMALLINT);"
                                    "CREATE TABLE ElemImportExport (ID INTEGER, GlobalFieldName TEXT, Position INTEGER, "
                                    "TableName TEXT);%2")
                         .arg(columns, QString::fromUtf8(extra)));
    return file;
}

} // namespace

TEST(ModelOrganiser, ACopyGoesLastNamedInEveryLanguageWithItsFields)
{
    QTemporaryDir dir;
    // The source is of an older version: no UPS, losses or receivers columns.
    const QString from = MakeFile(dir, "Ancien.fbt", false,
                                  "INSERT INTO ModeleImportExport (ID, Position, tTypFic, Separateur, Circuit, NameCircuit) "
                                  "VALUES (4, 1, 0, 3, 1, 'Circ');"
                                  "INSERT INTO NameEntity VALUES (4, 'Liste ''spéciale''', 'FRA', 4), "
                                  "(4, 'Special list', 'ENG', 4);"
                                  "INSERT INTO ElemImportExport VALUES (4, 'RepCir', 1, 'CI'), (4, 'Longueur', 2, 'CI');");
    QString models;
    for (int i = 1; i <= 7; ++i)
        models += QStringLiteral("INSERT INTO ModeleImportExport (ID, Position) VALUES (%1, %1);"
                                 "INSERT INTO NameEntity VALUES (%1, 'M%1', 'FRA', 4), (%1, 'M%1', 'DEU', 4);")
                      .arg(i);
    const QString to = MakeFile(dir, "Pravelo.fbt", true, models.toUtf8().constData());
    TModelOrganiser org(QStringLiteral("FRA"));
    QStringList reports;
    org.Report = [&](const QString& m) { reports << m; };
    ASSERT_TRUE(org.Open(TModelOrganiser::sDe, from).isEmpty());
    ASSERT_TRUE(org.Open(TModelOrganiser::sVers, to).isEmpty());
    const std::optional<int> id = org.Copy(TModelOrganiser::sDe, 4);
    ASSERT_TRUE(id);
    EXPECT_TRUE(org.Modified(TModelOrganiser::sVers));
    EXPECT_FALSE(org.Modified(TModelOrganiser::sDe));
    const std::optional<TImpExpModel> copy = org.Models(TModelOrganiser::sVers)->Model(*id);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Position, 8);
    EXPECT_EQ(copy->tTypFic, 0);
    EXPECT_EQ(copy->Separateur, 3);
    EXPECT_TRUE(copy->Kinds[4]);
    EXPECT_EQ(copy->FileNames[4], "Circ");
    EXPECT_EQ(org.Models(TModelOrganiser::sVers)->Fields(*id, QStringLiteral("CI")), (QStringList{"RepCir", "Longueur"}));
    // Every language of the target: the source's name, else its name in the organiser's language.
    platform::SqlConnection db(to);
    db.open();
    platform::SqlRecordset names = db.select(
        QStringLiteral("SELECT Langue, DisplayLabel FROM NameEntity WHERE IDEntity = ? AND TypeEntity = 4 ORDER BY Langue"),
        {*id});
    QStringList got;
    for (; !names.eof(); names.next())
        got << names.value(0).toString() + QLatin1Char('=') + names.value(1).toString();
    EXPECT_EQ(got, (QStringList{"DEU=Liste 'spéciale'", "FRA=Liste 'spéciale'"}));
    // The columns the source lacks keep the target's defaults.
    platform::SqlRecordset asi = db.select(QStringLiteral("SELECT ASI, NameASI FROM ModeleImportExport WHERE ID = ?"), {*id});
    EXPECT_EQ(asi.value(0).toInt(), 0);
    EXPECT_FALSE(asi.value(1).isValid() && !asi.value(1).toString().isEmpty());
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();

    // Into a file with no model: first place.
    const QString empty = MakeFile(dir, "Vide.fbt", true);
    org.Close(TModelOrganiser::sVers);
    ASSERT_TRUE(org.Open(TModelOrganiser::sVers, empty).isEmpty());
    const std::optional<int> first = org.Copy(TModelOrganiser::sDe, 4);
    ASSERT_TRUE(first);
    EXPECT_EQ(org.Models(TModelOrganiser::sVers)->Model(*first)->Position, 1);
}

TEST(ModelOrganiser, TheSameFileIsNeverOpenOnBothSides)
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "Pravelo.fbt", true);
    const QString link = dir.filePath(QStringLiteral("Lien.fbt"));
    ASSERT_TRUE(QFile::link(file, link));
    TModelOrganiser org(QStringLiteral("FRA"));
    ASSERT_TRUE(org.Open(TModelOrganiser::sDe, file).isEmpty());
    // The same file by another case of its name (a link where the file system tells cases apart).
    const QString upper = dir.filePath(QStringLiteral("PRAVELO.FBT"));
    if (!QFile::exists(upper)) {
        ASSERT_TRUE(QFile::link(file, upper));
    }
    for (const QString& other : {file, link, upper}) {
        EXPECT_EQ(org.Open(TModelOrganiser::sVers, other), QStringLiteral("Le fichier est déjà ouvert. (S17)"))
            << other.toStdString();
        EXPECT_FALSE(org.IsOpen(TModelOrganiser::sVers));
    }
    // A file that is not a configuration file is passed over.
    EXPECT_TRUE(org.Open(TModelOrganiser::sVers, dir.filePath(QStringLiteral("notes.txt"))).isEmpty());
    EXPECT_FALSE(org.IsOpen(TModelOrganiser::sVers));
}

TEST(ModelOrganiser, RenamingToTheSameNameChangesNothing)
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "Pravelo.fbt", true,
                                  "INSERT INTO ModeleImportExport (ID, Position) VALUES (1, 1);"
                                  "INSERT INTO NameEntity VALUES (1, 'Circuits CSV', 'FRA', 4);");
    TModelOrganiser org(QStringLiteral("FRA"));
    ASSERT_TRUE(org.Open(TModelOrganiser::sDe, file).isEmpty());
    EXPECT_FALSE(org.Rename(TModelOrganiser::sDe, 1, QStringLiteral("Circuits CSV")));
    EXPECT_FALSE(org.Rename(TModelOrganiser::sDe, 1, QString()));
    EXPECT_FALSE(org.Modified(TModelOrganiser::sDe));
    EXPECT_TRUE(org.Rename(TModelOrganiser::sDe, 1, QString(60, QLatin1Char('x'))));
    EXPECT_EQ(org.Models(TModelOrganiser::sDe)->Model(1)->Name, QString(50, QLatin1Char('x')));
    EXPECT_TRUE(org.Modified(TModelOrganiser::sDe));
    org.Close(TModelOrganiser::sDe);
    EXPECT_FALSE(org.IsOpen(TModelOrganiser::sDe));
}
