/*
 * Runs SQL on one SQLite file through Qt and reports failures as ECatalogueDbError. Queries,
 * statements and beginTransaction open the file on demand, while commit and rollback do nothing on
 * a closed connection. A select copies its whole result into a TCatalogueRows, so the rows can
 * still be read after the statement, or even the connection, is gone.
 */
#include "catalogues/catalogue_connection.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace fer {

namespace {
// Qt identifies connections by name, and adding one under a name in use replaces the earlier one.
// The counter gives each opening its own name, ferlan_catalogue_0, then ferlan_catalogue_1; being
// atomic, it also does so across threads.
QString NextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("ferlan_catalogue_%1").arg(counter.fetchAndAddRelaxed(1));
}
} // namespace

// Letter case is ignored, the first matching column wins, and -1 means there is none.
int TCatalogueRows::indexOf(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TCatalogueRows::value(int column) const
{
    if (eof())
        throw ECatalogueDbError(QStringLiteral("No current row"));
    if (column < 0 || column >= fieldCount())
        throw ECatalogueDbError(QStringLiteral("Field index %1 out of range").arg(column));
    return m_rows[size_t(m_row)][column];
}

QVariant TCatalogueRows::value(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw ECatalogueDbError(QStringLiteral("Field '%1' not found").arg(name));
    return value(i);
}

struct TCatalogueConnection::Impl {
    QString name;
    QSqlDatabase db;
};

TCatalogueConnection::TCatalogueConnection(const QString& fileName) : m_fileName(fileName) {}

TCatalogueConnection::~TCatalogueConnection() { close(); }

void TCatalogueConnection::open()
{
    if (isOpen())
        return;
    // SQLite creates a missing file when it opens it, so without this test a wrong path would
    // yield an empty database instead of an error.
    if (!QFileInfo::exists(m_fileName))
        throw ECatalogueDbError(QStringLiteral("Could not find file '%1'.").arg(m_fileName));
    auto impl = std::make_unique<Impl>();
    impl->name = NextConnectionName();
    impl->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), impl->name);
    impl->db.setDatabaseName(m_fileName);
    if (!impl->db.open()) {
        const QString text = impl->db.lastError().text();
        // The handle must be let go before removeDatabase, which otherwise finds the connection
        // still in use. m_impl is set only on success, so a failed opening leaves nothing half
        // open.
        impl->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(impl->name);
        throw ECatalogueDbError(QStringLiteral("%1 [%2]").arg(text, m_fileName));
    }
    m_impl = std::move(impl);
}

void TCatalogueConnection::close()
{
    if (!m_impl)
        return;
    // The name is copied because the reset destroys it along with the last handle held here, and
    // that handle has to go before removeDatabase.
    const QString name = m_impl->name;
    m_impl->db.close();
    m_impl.reset();
    QSqlDatabase::removeDatabase(name);
}

bool TCatalogueConnection::isOpen() const { return m_impl && m_impl->db.isOpen(); }

namespace {
// Values are bound by position, the first to the first "?". The returned query has been executed
// and stands before its first row; forward-only means it can be walked just once.
QSqlQuery Run(QSqlDatabase& db, const QString& sql, const QVariantList& values, const QString& file)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw ECatalogueDbError(QStringLiteral("%1 [%2]").arg(q.lastError().text(), file));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw ECatalogueDbError(QStringLiteral("%1 [%2]").arg(q.lastError().text(), file));
    return q;
}
} // namespace

TCatalogueRows TCatalogueConnection::select(const QString& sql, const QVariantList& values)
{
    open();
    QSqlQuery q = Run(m_impl->db, sql, values, m_fileName);
    // Column names come from the statement, so they are known even when no row follows.
    const QSqlRecord rec = q.record();
    QStringList columns;
    for (int i = 0; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    std::vector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        rows.push_back(std::move(row));
    }
    return TCatalogueRows(columns, std::move(rows));
}

int TCatalogueConnection::execute(const QString& sql, const QVariantList& values)
{
    open();
    QSqlQuery q = Run(m_impl->db, sql, values, m_fileName);
    return q.numRowsAffected();
}

bool TCatalogueConnection::tableExists(const QString& table)
{
    // The name is matched without letter case, and a view does not count as a table.
    return !select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                   {table})
                .isEmpty();
}

QStringList TCatalogueConnection::tableColumns(const QString& table)
{
    TCatalogueRows rows = select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList out;
    for (rows.first(); !rows.eof(); rows.next())
        out << rows.value(0).toString();
    return out;
}

void TCatalogueConnection::beginTransaction()
{
    open();
    if (!m_impl->db.transaction())
        throw ECatalogueDbError(QStringLiteral("%1 [%2]").arg(m_impl->db.lastError().text(), m_fileName));
}

void TCatalogueConnection::commit()
{
    if (isOpen() && !m_impl->db.commit())
        throw ECatalogueDbError(QStringLiteral("%1 [%2]").arg(m_impl->db.lastError().text(), m_fileName));
}

void TCatalogueConnection::rollback()
{
    // The result is not checked, so a failed rollback raises no error, unlike a failed commit.
    if (isOpen())
        m_impl->db.rollback();
}

} // namespace fer
