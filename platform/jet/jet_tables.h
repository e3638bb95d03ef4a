#pragma once
// Read-only access to the tables of an Access-format (Jet) database. The
// tables are read whole through a table source and copied into a SQLite
// database, where the caller's queries run with bound values: nothing ever
// writes the Jet file.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace platform {

class SqlConnection;

enum class TJetColumnKind { Text, Integer, Real };

struct TJetColumn {
    QString name;
    TJetColumnKind kind = TJetColumnKind::Text;
};

// One table as read: its columns in their order and its rows (a null value
// is an invalid QVariant, others are QString, qint64 or double).
struct TJetTable {
    QString name;
    std::vector<TJetColumn> columns;
    std::vector<QVariantList> rows;
};

class TJetTableSource {
public:
    virtual ~TJetTableSource() = default;
    // The user tables, in the file's order.
    virtual QStringList tableNames() = 0;
    // Reads table `name` (its exact name as tableNames gives it); false with
    // `error` when it cannot be read.
    virtual bool readTable(const QString& name, TJetTable& out, QString* error) = 0;
};

// The file opened read-only through libmdb; none (with `error`) when the file
// is missing or not an Access-format database.
std::unique_ptr<TJetTableSource> OpenJetFile(const QString& fileName, QString* error = nullptr);

// Copies the tables named in `tables` (letter case ignored; all when empty)
// into `db`, each as a new table of the same name and columns (an existing
// one is replaced), inside one transaction. Returns the names of the tables
// copied; a table that cannot be read is left out.
QStringList CopyJetTables(TJetTableSource& source, SqlConnection& db, const QStringList& tables = {});

} // namespace platform
