#pragma once
// The connection to one of the catalogue databases (cables, standard receivers,
// consumption classes, or a project's configuration database holding copies of
// their tables), with the few operations the catalogue code needs. Values
// always go in as bound values ("?" in the SQL text); texts compare without
// letter case through the columns' NOCASE collation.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fer {

// A failure of the catalogue database: the engine's text and the file.
class ECatalogueDbError : public std::runtime_error {
public:
    explicit ECatalogueDbError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message)
    {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The rows of one query, read in full, with a cursor starting on the first row.
class TCatalogueRows {
public:
    TCatalogueRows() = default;
    TCatalogueRows(QStringList columns, std::vector<QVariantList> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows))
    {}
    int fieldCount() const { return int(m_columns.size()); }
    const QStringList& columns() const { return m_columns; }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    bool eof() const { return m_row >= rowCount(); }
    void first() { m_row = 0; }
    void last() { m_row = rowCount() > 0 ? rowCount() - 1 : 0; }
    void next()
    {
        if (m_row < rowCount())
            ++m_row;
    }
    int recNo() const { return m_row; }
    void moveTo(int row) { m_row = row; }
    // Position of a column (letter case ignored), -1 when absent.
    int indexOf(const QString& name) const;
    // Values of the current row (a null QVariant for NULL); reading a missing
    // column or past the last row raises ECatalogueDbError.
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    QString asString(const QString& name) const { return value(name).toString(); }
    qint64 asInteger(const QString& name) const { return value(name).toLongLong(); }
    double asFloat(const QString& name) const { return value(name).toDouble(); }
    bool asBoolean(const QString& name) const { return value(name).toLongLong() != 0; }

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    int m_row = 0;
};

class TCatalogueConnection {
public:
    explicit TCatalogueConnection(const QString& fileName);
    ~TCatalogueConnection();
    TCatalogueConnection(const TCatalogueConnection&) = delete;
    TCatalogueConnection& operator=(const TCatalogueConnection&) = delete;

    const QString& databaseName() const { return m_fileName; }
    // Opens the file (nothing when open); a missing file fails.
    void open();
    void close();
    bool isOpen() const;

    TCatalogueRows select(const QString& sql, const QVariantList& values = {});
    int execute(const QString& sql, const QVariantList& values = {});
    bool tableExists(const QString& table);
    QStringList tableColumns(const QString& table);

    void beginTransaction();
    void commit();
    void rollback();

private:
    struct Impl;
    QString m_fileName;
    std::unique_ptr<Impl> m_impl;
};

} // namespace fer
