// "Exporter la bibliothèque de l'affaire": the project's library copied onto
// the chosen file, its system symbols taken from the program's library.
#include "mainwindow/library_export.h"

#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

void MakeLibrary(const QString& file, const QStringList& project, const QStringList& system)
{
    platform::SqlConnection db(file);
    db.setCreateIfMissing(true);
    db.open();
    db.execute(QStringLiteral("CREATE TABLE BIBLIOT (Nom TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE BIBLIOTSYS (Nom TEXT)"));
    for (const QString& n : project)
        db.execute(QStringLiteral("INSERT INTO BIBLIOT VALUES (?)"), {n});
    for (const QString& n : system)
        db.execute(QStringLiteral("INSERT INTO BIBLIOTSYS VALUES (?)"), {n});
}

QStringList Names(const QString& file, const char* table)
{
    platform::SqlConnection db(file, platform::TConnectMode::cmRead);
    db.open();
    QStringList names;
    platform::SqlRecordset rows = db.select(QStringLiteral("SELECT Nom FROM %1 ORDER BY Nom").arg(QLatin1String(table)));
    for (rows.first(); !rows.eof(); rows.next())
        names << rows.asString(0);
    return names;
}

TEST(LibraryExport, TheCopyKeepsTheProjectsSymbolsAndTakesTheProgramsSystemOnes)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Usine.bib")), program = dir.filePath(QStringLiteral("Pravelo.bib")),
                  target = dir.filePath(QStringLiteral("Export.bib"));
    MakeLibrary(project, {QStringLiteral("Moteur"), QStringLiteral("Prise")}, {QStringLiteral("Ancien")});
    MakeLibrary(program, {}, {QStringLiteral("Disjoncteur"), QStringLiteral("Fusible")});
    // An existing file of that name is replaced.
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a library");
    }
    QString error;
    ASSERT_TRUE(ExportProjectLibrary(project, program, target, &error)) << error.toStdString();
    EXPECT_EQ(Names(target, "BIBLIOT"), QStringList({"Moteur", "Prise"}));
    EXPECT_EQ(Names(target, "BIBLIOTSYS"), QStringList({"Disjoncteur", "Fusible"}));
    // The project's own library is left as it was.
    EXPECT_EQ(Names(project, "BIBLIOTSYS"), QStringList({"Ancien"}));

    // Without the program's library the copy stays as copied.
    const QString second = dir.filePath(QStringLiteral("Second.bib"));
    ASSERT_TRUE(ExportProjectLibrary(project, dir.filePath(QStringLiteral("absent.bib")), second));
    EXPECT_EQ(Names(second, "BIBLIOTSYS"), QStringList({"Ancien"}));
    // A project library that cannot be read exports nothing.
    EXPECT_FALSE(ExportProjectLibrary(dir.filePath(QStringLiteral("none.bib")), program,
                                      dir.filePath(QStringLiteral("Third.bib")), &error));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Third.bib"))));
}

} // namespace

namespace {

// The system symbols that cannot be taken from the program's library: the
// export says so and leaves the file of that name as it was.
TEST(LibraryExport, SystemSymbolsThatCannotBeCopiedAreToldAndTheTargetStays)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Usine.bib")), program = dir.filePath(QStringLiteral("Pravelo.bib")),
                  target = dir.filePath(QStringLiteral("Export.bib"));
    MakeLibrary(project, {QStringLiteral("Moteur")}, {QStringLiteral("Ancien")});
    {
        QFile broken(program);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's older export");
    }
    QString error;
    EXPECT_FALSE(ExportProjectLibrary(project, program, target, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("les symboles système"))) << error.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's older export"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "no temporary file is left";
}

} // namespace
