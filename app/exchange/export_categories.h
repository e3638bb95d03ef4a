#pragma once
// The field categories a record kind's fields are offered in by the export
// options: the rows of Categories of the kind, named in NameEntity
// (TypeEntity 3) in the label language or its first two letters, listed only
// when the kind has a LISTETABLES label in that language, each with its
// fields (ChampsCat) in their order. Values go to the database bound.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TExportCategory {
    int Id = 0;
    QString Name;
    QStringList Fields;
};

// None when the database has no category tables (an older file).
std::vector<TExportCategory> ExportKindCategories(platform::SqlConnection& db, const QString& code,
                                                  const QString& language);

// Type-ahead: the index of the next label after `from` (−1: from the start)
// that starts with `c`, ignoring case, continuing once from the start; −1
// when none does.
int TypeAheadMatch(const QStringList& labels, int from, QChar c);

} // namespace fer
