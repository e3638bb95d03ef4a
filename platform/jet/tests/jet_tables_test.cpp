// The copy of Jet tables into SQLite, on a table source standing in for a
// database file (none can be authored here), and the refusal of files that
// are not Access-format databases.
#include "platform/jet/jet_tables.h"
#include "platform/sql/sql_connection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class FakeSource : public TJetTableSource {
public:
    std::vector<TJetTable> tables;
    QStringList tableNames() override
    {
        QStringList out;
        for (const TJetTable& t : tables)
            out << t.name;
        return out;
    }
    bool readTable(const QString& name, TJetTable& out, QString*) override
    {
        for (const TJetTable& t : tables)
            if (t.name == name) {
                out = t;
                return true;
            }
        return false;
    }
};

} // namespace

TEST(JetTables, ChosenTablesAreCopiedWithTheirColumnsAndNulls)
{
    FakeSource src;
    src.tables.push_back(
        {QStringLiteral("Tableau"),
         {{QStringLiteral("Distribution"), TJetColumnKind::Text},
          {QStringLiteral("TypeDistribution"), TJetColumnKind::Integer},
          {QStringLiteral("PTransfo"), TJetColumnKind::Real}},
         {{QStringLiteral("TGBT"), qint64(1), 36.5}, {QStringLiteral("TD'2\""), QVariant(), QVariant()}}});
    src.tables.push_back(
        {QStringLiteral("Ignored"), {{QStringLiteral("x"), TJetColumnKind::Text}}, {{QStringLiteral("a")}}});
    QTemporaryDir dir;
    SqlConnection db(dir.filePath(QStringLiteral("copy.db")));
    db.setCreateIfMissing(true);
    db.open();
    EXPECT_EQ(CopyJetTables(src, db, {QStringLiteral("tableau")}), QStringList{QStringLiteral("Tableau")});
    EXPECT_FALSE(db.tableExists(QStringLiteral("Ignored")));
    // A name read from the file goes in as a bound value.
    SqlRecordset rs =
        db.select(QStringLiteral("SELECT * FROM Tableau WHERE Distribution = ?"), {QStringLiteral("TD'2\"")});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_TRUE(rs.isNull(QStringLiteral("TypeDistribution")));
    rs = db.select(QStringLiteral("SELECT PTransfo, TypeDistribution FROM Tableau WHERE Distribution = 'TGBT'"));
    EXPECT_DOUBLE_EQ(rs.asFloat(QStringLiteral("PTransfo")), 36.5);
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeDistribution")), 1);
    // A second copy replaces the table rather than doubling its rows.
    CopyJetTables(src, db, {});
    EXPECT_EQ(db.select(QStringLiteral("SELECT * FROM Tableau")).rowCount(), 2);
    EXPECT_TRUE(db.tableExists(QStringLiteral("Ignored")));
}

TEST(JetTables, AFileThatIsNoDatabaseIsRefusedWithItsName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Plan.mdb"));
    QString error;
    EXPECT_EQ(OpenJetFile(file, &error), nullptr);
    EXPECT_TRUE(error.contains(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(OpenJetFile(file, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("non reconnu")));
}
