/*
 * Adapts the Jet reader to the gateway's table interface: opening a file yields a source that owns
 * the reader, and each Rows call reads the whole table and turns it into maps.
 */
#include "sources/hv_jet_source.h"

#include "platform/jet/jet_tables.h"

namespace fer {

namespace {

// The tables of a Jet file as rows keyed by column name, each table read once.
class THVJetSource : public THVTableSource {
public:
    explicit THVJetSource(std::unique_ptr<platform::TJetTableSource> source) : m_source(std::move(source)) {}

    QVector<QVariantMap> Rows(const QString& table) const override
    {
        QVector<QVariantMap> rows;
        if (!m_source)
            return rows;
        QString name;
        // Names match without regard to case, but the table is then read under the file's own
        // spelling.
        for (const QString& t : m_source->tableNames())
            if (t.compare(table, Qt::CaseInsensitive) == 0)
                name = t;
        platform::TJetTable read;
        // A table that cannot be read gives no rows, just like a missing one.
        if (name.isEmpty() || !m_source->readTable(name, read, nullptr))
            return rows;
        rows.reserve(qsizetype(read.rows.size()));
        for (const QVariantList& values : read.rows) {
            QVariantMap row;
            // A row shorter than the column list simply lacks the last keys: 3 values for 5
            // columns give 3 entries.
            for (size_t c = 0; c < read.columns.size() && qsizetype(c) < values.size(); ++c)
                row.insert(read.columns[c].name, values[qsizetype(c)]);
            rows << row;
        }
        return rows;
    }

private:
    std::unique_ptr<platform::TJetTableSource> m_source;
};

} // namespace

std::unique_ptr<THVTableSource> OpenHVJetProject(const QString& fichier, QString& erreur)
{
    std::unique_ptr<platform::TJetTableSource> source = platform::OpenJetFile(fichier, &erreur);
    if (!source)
        return nullptr;
    return std::make_unique<THVJetSource>(std::move(source));
}

} // namespace fer
