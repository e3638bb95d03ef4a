// The table source over libmdb (mdbtools): the file is opened without the
// writable flag, so the library never writes it.
#include "platform/files/open_file.h"
#include "platform/jet/jet_tables.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <mdbtools.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {

// Sorts the library's column types into the three kinds the copy knows. Yes/no columns count as
// integers, money and numeric become doubles, and a type not listed here is carried as the text
// the library prints for it.
TJetColumnKind KindOf(int type)
{
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return TJetColumnKind::Integer;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC: return TJetColumnKind::Real;
    default: return TJetColumnKind::Text;
    }
}

// Owns the handle it is given and closes it when destroyed, so no one else may close it.
class TMdbSource : public TJetTableSource {
public:
    explicit TMdbSource(MdbHandle* mdb) : m_mdb(mdb) {}
    ~TMdbSource() override { mdb_close(m_mdb); }

    QStringList tableNames() override
    {
        QStringList out;
        if (!mdb_read_catalog(m_mdb, MDB_TABLE))
            return out;
        for (unsigned i = 0; i < m_mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
            if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
                continue;
            out << QString::fromUtf8(entry->object_name);
        }
        return out;
    }

    // A missing table leaves `out` untouched and returns false; a table that is found replaces
    // whatever `out` held.
    bool readTable(const QString& name, TJetTable& out, QString* error) override
    {
        const QByteArray key = name.toUtf8();
        MdbTableDef* table = mdb_read_table_by_name(m_mdb, const_cast<gchar*>(key.constData()), MDB_TABLE);
        if (!table) {
            if (error)
                *error = QStringLiteral("Table '%1' introuvable").arg(name);
            return false;
        }
        // The columns have to be read before they can be counted and bound, and the table rewound
        // before the first fetch.
        mdb_read_columns(table);
        mdb_rewind_table(table);
        out = TJetTable{};
        out.name = name;
        const int count = int(table->num_cols);
        // The library keeps the raw addresses bound below and writes into them at each fetch, so
        // both vectors get their full size here and must not grow or move until the last row is
        // read.
        std::vector<std::vector<char>> buffers(size_t(count), std::vector<char>(MDB_BIND_SIZE + 1));
        std::vector<int> lengths(size_t(count), 0);
        for (int c = 0; c < count; ++c) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            out.columns.push_back({QString::fromUtf8(col->name), KindOf(col->col_type)});
            // Bound columns are numbered from 1, while the column array starts at 0.
            mdb_bind_column(table, c + 1, buffers[size_t(c)].data(), &lengths[size_t(c)]);
        }
        while (mdb_fetch_row(table)) {
            QVariantList row;
            row.reserve(count);
            for (int c = 0; c < count; ++c) {
                const int len = lengths[size_t(c)];
                // An empty number becomes null; converted as text it would turn into 0. Empty text
                // ends up null as well, further down.
                if (len <= 0 && out.columns[size_t(c)].kind != TJetColumnKind::Text) {
                    row << QVariant();
                    continue;
                }
                const QString text = QString::fromUtf8(buffers[size_t(c)].data(), std::max(len, 0));
                switch (out.columns[size_t(c)].kind) {
                case TJetColumnKind::Integer: row << QVariant(text.toLongLong()); break;
                case TJetColumnKind::Real:
                    row << QVariant(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
                    break;
                default: row << (len <= 0 ? QVariant() : QVariant(text)); break;
                }
            }
            out.rows.push_back(std::move(row));
        }
        mdb_free_tabledef(table);
        return true;
    }

private:
    MdbHandle* m_mdb;
};

} // namespace

std::unique_ptr<TJetTableSource> OpenJetFile(const QString& fileName, QString* error)
{
    // exists() follows links, so a link whose target is gone would count as missing; it is let
    // through and the open below decides.
    if (!QFileInfo::exists(fileName) && !QFileInfo(fileName).isSymLink()) {
        if (error)
            *error = QStringLiteral("Fichier %1 non trouvé").arg(fileName);
        return nullptr;
    }
    // Opened through the path rule, then handed to the library by the name
    // of that descriptor: it reads the regular file that was looked at.
    QString why;
    const int fd = OpenRegularForReading(fileName, &why);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Fichier %1 illisible (%2)").arg(fileName, why);
        return nullptr;
    }
    // Descriptor 7, for instance, gives "/proc/self/fd/7". It has to stay open until mdb_open
    // returns, as the name is gone once it is closed; the library then reads through its own
    // opening.
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(fd);
    MdbHandle* mdb = mdb_open(opened.constData(), MDB_NOFLAGS); // file-open: the descriptor opened just above
    ::close(fd);
    if (!mdb) {
        if (error)
            *error = QStringLiteral("Fichier %1 non reconnu").arg(fileName);
        return nullptr;
    }
    return std::make_unique<TMdbSource>(mdb);
}

} // namespace platform
