// The project's copies of the standard receivers and consumption classes: a
// table that is there gets the columns it lacks and nothing is said; one the
// project lacks is copied from the program's database, said, and its
// translated names follow the program's; a new or old project gets them
// outright.
#include "catalogues/catalogue_databases.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "projectwindow/cfg_reference_checks.h"
#include "projectwindow/mdi_child.h"
#include "records/file_version.h"
#include "sample_project_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct CfgReferenceChecks : ProjectFolderTest {
    std::unique_ptr<TMDIChild> doc;
    platform::SqlConnection* cfg = nullptr;
    QString program; // the program's databases, a copy the tests may change
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        program = dir.filePath("program");
        ASSERT_TRUE(QDir().mkpath(program));
        for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/") + QLatin1String(f),
                                    QDir(program).filePath(QLatin1String(f))));
        SetCatalogueDatabasesFolder(program);
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(CopySample(dir));
        doc->FOrigineVersion.Version = kFileVersion;
        doc->FOrigineVersion.Revision = kFileRevision;
        cfg = doc->CfgConnection();
        ASSERT_TRUE(cfg);
        cfg->open();
        ASSERT_TRUE(cfg->tableExists("PuisStandard"));
        shown.clear();
    }
    void TearDown() override
    {
        doc->SetAffModified(false);
        doc.reset();
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
    int Count(const QString& sql) { return cfg->select(sql).value(0).toInt(); }
    bool HasColumn(const QString& table, const QString& column)
    {
        for (const platform::SqlColumn& c : cfg->tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    bool Said(const QString& text)
    {
        return std::any_of(shown.cbegin(), shown.cend(), [&](const QString& s) { return s.contains(text); });
    }
    static QString Recreated(const char* table)
    {
        return QStringLiteral("La table \"%1\" n'a pas été trouvée").arg(QLatin1String(table));
    }
};

} // namespace

TEST_F(CfgReferenceChecks, ATableThatIsThereGetsTheColumnsItLacksAndNothingIsSaid)
{
    cfg->execute("ALTER TABLE PuisStandard DROP COLUMN CosPhiDem");
    cfg->execute("ALTER TABLE ClasseConso DROP COLUMN Coef2");
    const int rows = Count("SELECT count(*) FROM PuisStandard");
    EXPECT_TRUE(CheckStandardReceiverTables(*doc, rfsAucune));
    EXPECT_TRUE(CheckConsumptionClassTables(*doc, rfsAucune));
    EXPECT_TRUE(HasColumn("PuisStandard", "CosPhiDem"));
    EXPECT_TRUE(HasColumn("ClasseConso", "Coef2"));
    EXPECT_EQ(Count("SELECT count(*) FROM PuisStandard"), rows) << "the rows stay";
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}

// A table whose rows cannot be read (here a column computed from a text that
// is no JSON: every row fails when it is read) counts as unreadable, as a
// missing one does.
TEST_F(CfgReferenceChecks, ATableWhoseRowsCannotBeReadIsNotTakenAsSound)
{
    ASSERT_GT(Count("SELECT count(*) FROM ClasseConso"), 0);
    EXPECT_TRUE(CheckConsumptionClassTables(*doc, rfsAucune));
    cfg->execute("ALTER TABLE ClasseConso ADD COLUMN Illisible AS (json('{')) VIRTUAL");
    EXPECT_FALSE(CheckConsumptionClassTables(*doc, rfsAucune));
}

TEST_F(CfgReferenceChecks, AMissingTableIsCopiedSaidAndItsTranslatedNamesFollowTheProgram)
{
    struct Case {
        const char* table;
        const char* trad;
        bool (*check)(TMDIChild&, uint8_t);
    };
    for (const Case& k : {Case{"PuisStandard", "PuisStandardTrad", &CheckStandardReceiverTables},
                          Case{"ClasseConso", "ClasseConsoTrad", &CheckConsumptionClassTables}}) {
        const QString table = QLatin1String(k.table), trad = QLatin1String(k.trad);
        const int names = Count(QStringLiteral("SELECT count(*) FROM %1 WHERE IDEntity > 0").arg(trad));
        ASSERT_GT(names, 0) << k.trad;
        cfg->execute(QStringLiteral("DROP TABLE %1").arg(table));
        // A stale name of the project: the program's names replace it.
        cfg->execute(QStringLiteral("UPDATE %1 SET LongName = 'ancien' WHERE IDEntity > 0").arg(trad));
        shown.clear();
        EXPECT_FALSE(k.check(*doc, rfsAucune)) << k.table << ": a table copied after a failed read";
        EXPECT_TRUE(cfg->tableExists(table)) << k.table;
        EXPECT_GT(Count(QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0) << k.table;
        EXPECT_TRUE(Said(Recreated(k.table))) << k.table;
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM %1 WHERE LongName = 'ancien'").arg(trad)), 0) << k.trad;
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM %1 WHERE IDEntity > 0").arg(trad)), names) << k.trad;
    }
    // An opening that already repaired the project says nothing more.
    cfg->execute("DROP TABLE UserPuisStandard");
    doc->FileUpdated = true;
    shown.clear();
    EXPECT_FALSE(CheckStandardReceiverTables(*doc, rfsAucune));
    EXPECT_TRUE(cfg->tableExists("UserPuisStandard"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}

TEST_F(CfgReferenceChecks, AnOldFileGetsTheTablesItLacksOutrightAndWithoutAWordOfItsEntries)
{
    doc->FOrigineVersion.Version = 5;
    doc->FOrigineVersion.Revision = 4;
    cfg->execute("DROP TABLE PuisStandard");
    cfg->execute("DROP TABLE ClasseConso");
    EXPECT_TRUE(CheckStandardReceiverTables(*doc, rfsAucune));
    EXPECT_TRUE(CheckConsumptionClassTables(*doc, rfsAucune));
    EXPECT_TRUE(cfg->tableExists("PuisStandard"));
    EXPECT_TRUE(cfg->tableExists("ClasseConso"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}

TEST_F(CfgReferenceChecks, AResetTakesTheUsersTranslatedNamesAgainOnceEach)
{
    {
        platform::SqlConnection prog(QDir(program).filePath("Pravelo.pui"));
        prog.open();
        prog.execute("INSERT INTO PuisStandardTrad VALUES (-3, 'FRA', 'Ma pompe', 'Pompe')");
    }
    cfg->execute("DELETE FROM PuisStandardTrad WHERE IDEntity < 0");
    EXPECT_TRUE(CheckStandardReceiverTables(*doc, rfsUtilisateur));
    EXPECT_EQ(Count("SELECT count(*) FROM PuisStandardTrad WHERE IDEntity = -3 AND LongName = 'Ma pompe'"), 1);
    // Asked again, the name is not doubled.
    EXPECT_TRUE(CheckStandardReceiverTables(*doc, rfsUtilisateur));
    EXPECT_EQ(Count("SELECT count(*) FROM PuisStandardTrad WHERE IDEntity = -3"), 1);
    // Without a reset the check takes nothing again.
    cfg->execute("DELETE FROM PuisStandardTrad WHERE IDEntity < 0");
    EXPECT_TRUE(CheckStandardReceiverTables(*doc, rfsAucune));
    EXPECT_EQ(Count("SELECT count(*) FROM PuisStandardTrad WHERE IDEntity = -3"), 0);
}
