/*
 * Lets a test play the project: it sets plain fields, hands the document to a helper, then reads
 * the messages and counters the helper left. The database functions open a connection of their own
 * for each call, so they look at the file from outside the document's connection. The catalogue
 * script gives 3 rows in CablesTable and CablesNormeTable and 1 in the other three, numbers the
 * tests rely on, and declares no keys.
 */
#pragma once
// A project stand-in for the configuration-database helpers, and small
// database builders for their tests.
#include "helpers/cfg_document.h"
#include "platform/sql/sql_connection.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace fer::testing {

// The getters return the fields as they are, so a test can change an answer between two calls.
// `warnings`, `puisChecks` and `classeChecks` go the other way and record what the helpers did.
class FakeCfgDocument : public TCfgDocument {
public:
    // Owned here and null until a test sets it. CfgConnection() lends the raw pointer, which is no
    // longer valid once SetCfgConnection() has put another connection in place.
    std::unique_ptr<platform::SqlConnection> connection;
    QString name;
    bool newFile = false;
    bool updated = false;
    bool compare = false;
    TTypeDoc typDoc = Doc_Afr;
    TCertify origin{};
    TOptPertesJoule options{};
    QStringList warnings;
    int puisChecks = 0;
    int classeChecks = 0;

    FakeCfgDocument()
    {
        origin.Version = 5;
        origin.Revision = 16;
    }
    platform::SqlConnection* CfgConnection() override { return connection.get(); }
    void SetCfgConnection(std::unique_ptr<platform::SqlConnection> c) override { connection = std::move(c); }
    QString GetDBNameCFG() override { return name; }
    bool GetIsNewFile() const override { return newFile; }
    bool GetFileUpdated() const override { return updated; }
    void SetFileUpdated(bool value) override { updated = value; }
    bool GetIsModeCompare() const override { return compare; }
    TTypeDoc GetTypDoc() const override { return typDoc; }
    TCertify GetOrigineVersion() const override { return origin; }
    TOptPertesJoule GetOptPertesJoule() const override { return options; }
    // Keeps the message text alone and answers true at once, so no dialog appears and the order of
    // the messages can be compared.
    bool Warning(const QString&, const QString& msg, int, TMsgDlgType) override
    {
        warnings << msg;
        return true;
    }
    // Counts the call and returns true, since the counter is at least 1 after the increment.
    bool CheckTablePuissanceStd(bool) override { return ++puisChecks > 0; }
    bool CheckTableClasseConso(bool) override { return ++classeChecks > 0; }
};

// A database file made by a script.
inline QString makeDb(const QString& path, const QString& script)
{
    platform::SqlConnection c(path);
    // Needed because the file usually does not exist yet when a test asks for it.
    c.setCreateIfMissing(true);
    c.open();
    c.executeScript(script);
    return path;
}

inline int rowCount(const QString& path, const QString& table)
{
    // Opened for reading, so counting rows leaves the file as the helper left it.
    platform::SqlConnection c(path, platform::TConnectMode::cmRead);
    c.open();
    return c.select(QStringLiteral("SELECT * FROM \"%1\"").arg(table)).rowCount();
}

inline bool hasTable(const QString& path, const QString& table)
{
    platform::SqlConnection c(path, platform::TConnectMode::cmRead);
    c.open();
    return c.tableExists(table);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The program's cable catalogue: the five cable tables with a few rows.
inline const char* kCableCatalogue =
    "CREATE TABLE CablesTable (ID INTEGER, CodeFabricant TEXT(10), Nom TEXT(50));"
    "INSERT INTO CablesTable VALUES (1, 'GEN', 'U1000 R2V'), (2, 'GEN', 'H07RN-F'), (3, 'GEN', 'FR-N1X1G1');"
    "CREATE TABLE CablesNormeTable (IDSection INTEGER, Section SINGLE);"
    "INSERT INTO CablesNormeTable VALUES (1, 1.5), (2, 2.5), (3, 4);"
    "CREATE TABLE ConstCablesTable (ID INTEGER, Fabricant TEXT(30));"
    "INSERT INTO ConstCablesTable VALUES (1, 'Générique');"
    "CREATE TABLE CPRCables (Fabricant TEXT(30), FamilleCable TEXT(30), ClasseCPR TEXT(10));"
    "INSERT INTO CPRCables VALUES ('GEN', 'U1000', 'Cca');"
    "CREATE TABLE FRType (Fabricant TEXT(30), FamilleCable TEXT(30));"
    "INSERT INTO FRType VALUES ('GEN', 'FR');";

} // namespace fer::testing
