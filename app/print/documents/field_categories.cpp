/*
 * Builds the field tree of a table document from two sources: the names and labels of the record
 * kind's dataset, and the categories held in the dictionary tables. TableFieldCategories runs
 * fillKind for the requested kind, and again for "CONF" when that kind is "CI"; a run appends a
 * root with the dataset's fields, then the dictionary's categories. Names and labels are reached
 * through the replaceable functions RecordFieldNames and RecordFieldLabel, so the tree code does
 * not call the data modules for them directly. Nothing is cached here: a new call queries the
 * database again.
 */
#include "print/documents/field_categories.h"

#include "catalogues/field_numbers.h"
#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "helpers/record_field_lists.h"
#include "platform/sql/sql_connection.h"

namespace fer {

namespace {

// The first dataset whose signature matches, letter case ignored, decides. A dataset without
// fields gives an empty list, which is not the same answer as nullopt for no match.
std::optional<QStringList> datasetFieldNames(const QString& signature)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets()) {
        if (ds->Signature.compare(signature, Qt::CaseInsensitive) != 0)
            continue;
        QStringList names;
        // A dataset that satisfies IsTRecInclu loses its first three fields: with 8 fields the
        // names at 3 to 7 are returned, with three or fewer the list stays empty.
        for (int i = IsTRecInclu(*ds) ? 3 : 0; i < ds->FieldCount(); ++i)
            names << ds->Field(i).FieldName;
        return names;
    }
    return std::nullopt;
}

QString usersLabel(const QString& signature, const QString& field, const QString& language)
{
    TPrintModule1* module = PrintModule1();
    return module ? module->LabelOfField(true, signature, true, language, field) : QString();
}

TCategoryField fieldOf(const QString& signature, const QString& name, const QString& language)
{
    const QString label = RecordFieldLabel(signature, name, language);
    return {name, label.isEmpty() ? name : label};
}

// The root and the dictionary's categories of one record kind.
void fillKind(platform::SqlConnection& db, const QString& signature, const QString& language,
              const QStringList& technical, const QString& rootName, QVector<TFieldCategory>& tree)
{
    TFieldCategory root{0, rootName, {}};
    if (const auto names = RecordFieldNames(signature))
        for (const QString& name : *names)
            if (!technical.contains(name, Qt::CaseInsensitive))
                root.fields.append(fieldOf(signature, name, language));
    // Appended even when no dataset matched or the technical filter left nothing, so the root is
    // there with an empty field list.
    tree.append(root);

    platform::SqlRecordset cats = SelectKindCategories(db, signature, language);
    for (; !cats.eof(); cats.next()) {
        TFieldCategory cat{int(cats.asInteger(QStringLiteral("IdCat"))), cats.asString(QStringLiteral("DisplayLabel")),
                           {}};
        // This query runs once per category, while `cats` is still being read. A category whose
        // fields are all technical is still added, without fields.
        platform::SqlRecordset fields =
            db.select(QStringLiteral("SELECT GlobalFieldName FROM ChampsCat WHERE IdCat = ? ORDER BY rowid"), {cat.id});
        for (; !fields.eof(); fields.next()) {
            const QString name = fields.asString(QStringLiteral("GlobalFieldName"));
            if (!technical.contains(name, Qt::CaseInsensitive))
                cat.fields.append(fieldOf(signature, name, language));
        }
        tree.append(cat);
    }
}

} // namespace

std::function<std::optional<QStringList>(const QString&)> RecordFieldNames = datasetFieldNames;
std::function<QString(const QString&, const QString&, const QString&)> RecordFieldLabel = usersLabel;

// Both joins are inner, so a category without a name in this language is left out, and a kind
// without a LISTETABLES row in it gives no categories. The bound values follow the question marks:
// language first, then signature.
platform::SqlRecordset SelectKindCategories(platform::SqlConnection& db, const QString& signature,
                                            const QString& language)
{
    return db.select(
        QStringLiteral("SELECT c.IdCat, n.DisplayLabel FROM Categories c "
                       "JOIN FieldList_Orvo f ON c.CodeTabAssoc = f.FieldName AND f.TableName = 'LISTETABLES' "
                       "AND f.Language = ? "
                       "JOIN NameEntity n ON n.IDEntity = c.IdCat AND n.Langue = f.Language AND n.TypeEntity = 3 "
                       "WHERE c.CodeTabAssoc = ? ORDER BY c.IdCat"),
        {language, signature});
}

// In the LISTETABLES rows FieldName holds a record kind's signature, which is why the signature is
// bound there.
QString RecordKindCaption(platform::SqlConnection& db, const QString& signature, const QString& language)
{
    platform::SqlRecordset rs = db.select(QStringLiteral("SELECT Label FROM FieldList_Users WHERE TableName = "
                                                         "'LISTETABLES' AND FieldName = ? AND Language = ?"),
                                          {signature, language});
    if (rs.isEmpty())
        return QString();
    rs.last();
    return rs.asString(QStringLiteral("Label"));
}

QVector<TFieldCategory> TableFieldCategories(platform::SqlConnection& db, const QString& signature,
                                             const QString& language)
{
    static const QString all = QStringLiteral("Tous les champs");
    QVector<TFieldCategory> tree;
    const QStringList technical = GetHiddenFieldsList(signature);
    // With "CI" having two categories and "CONF" one, the tree is root, two categories, second
    // root, one category. Both roots have id 0, so an id alone does not identify an entry.
    fillKind(db, signature, language, technical, all, tree);
    if (signature.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0)
        fillKind(db, QStringLiteral("CONF"), language, technical, all + QStringLiteral(" (suite)"), tree);
    return tree;
}

} // namespace fer
