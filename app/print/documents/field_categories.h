#pragma once
// The fields a document can show, grouped as the field lists offer them: a
// root "Tous les champs" with every field of the record kind's dataset that
// is not technical, then the categories of the field dictionary (Categories,
// ChampsCat, named in NameEntity with TypeEntity 3) with their fields. For a
// circuit table the compliance fields follow under a second root, "Tous les
// champs (suite)", and the compliance categories after it.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace platform {
class SqlConnection;
class SqlRecordset;
} // namespace platform

namespace fer {

struct TCategoryField {
    QString name;
    QString label; // the field's label, its name when it has none
};

struct TFieldCategory {
    int id = 0; // 0 for a "Tous les champs" root
    QString name;
    QVector<TCategoryField> fields;
};

// The field names of a record kind's dataset, in dataset order, the record
// header left out; none when no dataset has that signature. The data
// module's record datasets by default.
extern std::function<std::optional<QStringList>(const QString& signature)> RecordFieldNames;
// The label of a field of a record kind in a language (the users' list of the
// data module by default); empty when it has none.
extern std::function<QString(const QString& signature, const QString& field, const QString& language)>
    RecordFieldLabel;

// The dictionary's categories of a record kind named in `language`: IdCat and
// DisplayLabel, by IdCat.
platform::SqlRecordset SelectKindCategories(platform::SqlConnection& db, const QString& signature,
                                            const QString& language);

// The caption of a record kind: the label of its LISTETABLES row in the
// users' list in `language` (the last such row); empty when none.
QString RecordKindCaption(platform::SqlConnection& db, const QString& signature, const QString& language);

// The field tree of a table document of record kind `signature`: the fields
// of "Tous les champs" in dataset order, the technical fields of the kind left
// out everywhere (for "CI", those of "CI" also under the compliance root).
// Raises the database's error.
QVector<TFieldCategory> TableFieldCategories(platform::SqlConnection& db, const QString& signature,
                                             const QString& language);

} // namespace fer
