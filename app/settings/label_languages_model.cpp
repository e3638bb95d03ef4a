/*
 * Keeps the per-language field labels, descriptions and pick lists of a database: it reads them,
 * edits them, compares them with the reference rows, and adds or deletes whole languages. Open
 * connects and sorts the system locales into languages already present and languages that can be
 * added; SelectLanguage then loads the rows of one language. The editing methods work on that
 * selected language, held in m_user, and write to FieldList_Users, while FieldList_Orvo is only
 * read here as the reference. Database exceptions raised while opening, selecting or writing are
 * caught and turned into a message and a false result.
 */
#include "settings/label_languages_model.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "settings/language_table.h"

#include <QFileInfo>
#include <QSet>

namespace fer {

namespace {

// Rows with this TableName describe tables, not fields: FieldName holds the table's code and Label
// its displayed name. They feed the filter list and GetTableCode, and LoadRows leaves them out of
// the grid rows.
const QString kTables = QStringLiteral("LISTETABLES");
// First entry of the filter list; Rows compares against this exact text to return everything, so
// both uses must share the constant.
const QString kAllFields = QStringLiteral("Tous les champs");

// Local time in ISO form, the same format LoadRows parses when it reads CreateDate and UpdateDate
// back.
QString Now() { return QDateTime::currentDateTime().toString(Qt::ISODate); }

// Line breaks CR LF made LF.
QString Unix(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Splits a pick list into its values, dropping one empty piece after a final line break.
// "A\r\nB\n" gives 2 values, and an empty text gives 0 rather than 1, which SetPickList relies on
// to detect a missing list.
QStringList Lines(const QString& text)
{
    QStringList lines = Unix(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Comparison ignoring case, used for codes and table names but also for reference texts, so a
// change of case alone does not count as a difference.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Message(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

TLabelLanguagesModel::TLabelLanguagesModel(const QString& database, const TLangues& locales)
    : m_database(database), m_locales(locales)
{
}

TLabelLanguagesModel::~TLabelLanguagesModel() = default;

// Rebuilds both language lists and m_currentKey from the database, and leaves no language
// selected: the caller must follow with SelectLanguage. On failure it returns false with the
// reason in m_messages.
bool TLabelLanguagesModel::Open(const QString& interfaceLanguage, const QString& labelLanguage)
{
    m_messages.clear();
    m_translated.clear();
    m_system.clear();
    m_currentKey = 0;
    m_interface = interfaceLanguage;
    m_labelLanguage = labelLanguage;
    if (m_database.isEmpty() || !QFileInfo::exists(m_database)) {
        m_messages << QStringLiteral("La base de référence n'existe pas !");
        return false;
    }
    try {
        m_db = std::make_unique<platform::SqlConnection>(m_database);
        m_db->open();
        struct Row {
            int key;
            QString language;
        };
        // One key may come back with several codes, since DISTINCT applies to the pair; the search
        // below keeps the first in language order.
        QVector<Row> rows;
        QStringList languages;
        platform::SqlRecordset rs = m_db->select(
            QStringLiteral("SELECT DISTINCT KeyLanguage, [Language] FROM FieldList_Users ORDER BY [Language]"));
        for (; !rs.eof(); rs.next()) {
            rows.push_back({rs.value(0).toInt(), rs.value(1).toString()});
            languages << rs.value(1).toString();
        }
        // The languages of the users' list that start with a code.
        auto variants = [&languages](const QString& code) {
            if (code.size() == 3)
                return 1;
            QSet<QString> seen;
            for (const QString& l : languages)
                if (l.startsWith(code, Qt::CaseInsensitive))
                    seen.insert(l.toUpper());
            return int(seen.size());
        };
        if (m_locales.GetCount() == 0)
            m_messages << QStringLiteral("Aucune langue système !!!!!");
        for (int i = 0; i < m_locales.GetCount(); ++i) {
            const int id = int(m_locales.GetLCID(i));
            const QString ext = m_locales.GetExt(i);
            const QString name = m_locales.GetName(i);
            const Row* found = nullptr;
            for (const Row& r : rows)
                if (r.key == id) {
                    found = &r;
                    break;
                }
            // A locale with no row in the users' list is offered as a language to add; the others
            // go to the translated list.
            if (!found) {
                m_system.push_back({name, id});
                continue;
            }
            // An exact match with the interface extension wins whatever the locale order, while a
            // match on two letters only fills an empty key. With interface "FRA" and label
            // language "FR", a locale "FRC" met first sets the key, then "FRA" replaces it.
            if (Same(ext, m_interface))
                m_currentKey = id;
            else if (m_currentKey == 0 && Same(ext.left(2), m_labelLanguage))
                m_currentKey = id;
            // The name is shortened when the rows are stored under a code other than the locale's
            // own and no second variant shares that code. For a locale "FRA" stored as "FR", the
            // name is cut if "FR" is the only code starting so, but kept whole if "FRC" is also
            // there.
            const bool cut = !Same(found->language, ext) && variants(found->language) < 2;
            m_translated.push_back({cut ? NameBeforeBlank(name) : name, id});
        }
    } catch (const std::exception& e) {
        m_messages << QStringLiteral("PB : ") + Message(e);
        return false;
    }
    GetLanguageInfos(-1);
    return true;
}

// Fills m_user from the locale list. It clears m_user first, so a negative or unknown key leaves
// KeyLanguage at 0; AddLanguage tests for that, and -1 is the way to deselect.
void TLabelLanguagesModel::GetLanguageInfos(int key)
{
    m_user = TUserLanguage{};
    if (key < 0)
        return;
    const int i = m_locales.IndexOf(uint32_t(key));
    if (i < 0)
        return;
    m_user.KeyLanguage = uint32_t(key);
    m_user.ShortLanguage = m_locales.GetExt(i);
    m_user.LongLanguage = m_locales.GetName(i);
    m_user.ShortLanguageShort = TransposeLanguage(m_user.ShortLanguage);
}

// Finds the code under which a locale's texts are stored: its own three letters if the users' list
// has them, otherwise the first two if those are present. With only "FR" in the table, "FRC"
// becomes "FR"; with neither code present, "FRC" comes back unchanged. A database error also
// returns the code unchanged.
QString TLabelLanguagesModel::TransposeLanguage(const QString& ext)
{
    if (!m_db || ext.size() != 3)
        return ext;
    auto has = [this](const QString& code) {
        platform::SqlRecordset rs =
            m_db->select(QStringLiteral("SELECT 1 FROM FieldList_Users WHERE Language=? LIMIT 1"), {code});
        return !rs.eof();
    };
    try {
        if (has(ext) || !has(ext.left(2)))
            return ext;
        return ext.left(2);
    } catch (const std::exception&) {
        return ext;
    }
}

// Tells whether the reference list has rows for this key. It lets database exceptions through, so
// it has to be called inside a try block, as SelectLanguage and CompareWithReference do.
bool TLabelLanguagesModel::IsReferenceLanguage(int key)
{
    if (!m_db)
        return false;
    platform::SqlRecordset rs =
        m_db->select(QStringLiteral("SELECT 1 FROM FieldList_Orvo WHERE KeyLanguage=? LIMIT 1"), {key});
    return !rs.eof();
}

// False also means that the language was already selected and nothing was reloaded. Callers that
// have already set m_user to the new key, such as AddLanguage, must pass force or the rows would
// stay those of the previous language. Key 0 is never skipped.
bool TLabelLanguagesModel::SelectLanguage(int key, bool force)
{
    if (!m_db || (uint32_t(key) == m_user.KeyLanguage && !force && key != 0))
        return false;
    try {
        GetLanguageInfos(key);
        m_isReference = IsReferenceLanguage(key);
        if (m_filters.isEmpty()) {
            m_filters << kAllFields;
            platform::SqlRecordset rs = m_db->select(QStringLiteral("SELECT FieldName, Label FROM FieldList_Users "
                                                                    "WHERE KeyLanguage=? AND TableName=? ORDER BY Ordre"),
                                                     {key, kTables});
            for (; !rs.eof(); rs.next())
                m_filters << rs.value(1).toString();
        }
        LoadRows();
    } catch (const std::exception& e) {
        m_messages << Message(e);
        return false;
    }
    return true;
}

// Replaces m_rows with the rows of the language in m_user. Every edit ends here, so a pointer or
// reference to an element of m_rows must not be used after a write.
void TLabelLanguagesModel::LoadRows()
{
    m_rows.clear();
    platform::SqlRecordset rs =
        m_db->select(QStringLiteral("SELECT TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, "
                                    "PickList, CreateDate, UpdateDate FROM FieldList_Users WHERE KeyLanguage=? AND "
                                    "TableName<>? ORDER BY FieldName"),
                     {int(m_user.KeyLanguage), kTables});
    for (; !rs.eof(); rs.next()) {
        TFieldLabelRow r;
        r.TableName = rs.value(0).toString();
        r.FieldName = rs.value(1).toString();
        r.Language = rs.value(2).toString();
        r.KeyLanguage = rs.value(3).toInt();
        r.Label = rs.value(4).toString();
        r.Ordre = rs.value(5).toInt();
        r.Description = rs.value(6).toString();
        r.PickList = rs.value(7).toString();
        r.CreateDate = QDateTime::fromString(rs.value(8).toString(), Qt::ISODate);
        r.UpdateDate = QDateTime::fromString(rs.value(9).toString(), Qt::ISODate);
        m_rows.push_back(r);
    }
}

// Turns a table's displayed name back into its code. The query is not limited to one language, so
// a name is found whichever language it was written in. An unknown name gives an empty code.
QString TLabelLanguagesModel::GetTableCode(const QString& label)
{
    QString code;
    if (!m_db)
        return code;
    platform::SqlRecordset rs =
        m_db->select(QStringLiteral("SELECT FieldName FROM FieldList_Users WHERE TableName=? AND Label=?"), {kTables, label});
    for (; !rs.eof(); rs.next())
        code = rs.value(0).toString();
    return code;
}

QVector<TFieldLabelRow> TLabelLanguagesModel::Rows(const QString& filter) const
{
    if (filter.isEmpty() || filter == kAllFields)
        return m_rows;
    // The filter holds a displayed name while the rows hold table codes, hence the translation.
    // The cast is needed only because GetTableCode is not const; it changes no member.
    const QString code = const_cast<TLabelLanguagesModel*>(this)->GetTableCode(filter);
    QVector<TFieldLabelRow> out;
    for (const TFieldLabelRow& r : m_rows)
        if (Same(r.TableName, code))
            out.push_back(r);
    return out;
}

// The last test matters when m_currentKey was chosen on two letters only, because the extension
// test would then not protect it. DeleteLocalLanguage falls back to that language, so it has to
// remain.
bool TLabelLanguagesModel::CanDeleteLanguage() const
{
    // The interface language is never deleted, nor a reference language.
    return m_user.KeyLanguage != 0 && !m_isReference && !Same(m_user.ShortLanguage, m_interface) &&
           int(m_user.KeyLanguage) != m_currentKey;
}

// Writes one column of one field in the selected language, stamps UpdateDate and reloads the rows.
// A column name cannot be bound as a parameter, so it is put into the SQL text: pass only literals
// from this code, never typed text. Callers check m_db first.
bool TLabelLanguagesModel::WriteColumn(const QString& table, const QString& field, const char* column,
                                       const QString& value, QString* error)
{
    try {
        m_db->execute(QStringLiteral("UPDATE FieldList_Users SET %1=?, UpdateDate=? WHERE KeyLanguage=? AND "
                                     "TableName=? AND FieldName=?")
                          .arg(QLatin1String(column)),
                      {value, Now(), int(m_user.KeyLanguage), table, field});
        LoadRows();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    return true;
}

bool TLabelLanguagesModel::SetLabel(const QString& table, const QString& field, const QString& label, QString* error)
{
    return m_db && WriteColumn(table, field, "Label", label, error);
}

bool TLabelLanguagesModel::SetDescription(const QString& table, const QString& field, const QString& text,
                                          QString* error)
{
    return m_db && WriteColumn(table, field, "Description", text, error);
}

// Trims each value and returns the list joined by LF, or an empty text when the number of values
// differs from oldCount. With oldCount 3, "A\r\n B \nC\n" becomes "A\nB\nC", while "A\nB" is
// refused with a message.
QString TLabelLanguagesModel::CheckedPickList(const QString& typed, int oldCount, QString* error)
{
    QStringList lines = Lines(typed);
    for (QString& l : lines)
        l = l.trimmed();
    if (lines.size() != oldCount) {
        if (error)
            *error = QStringLiteral("Cette liste doit contenir %1 valeurs !").arg(oldCount);
        return QString();
    }
    return lines.join(QLatin1Char('\n'));
}

// Changes the wording of an existing pick list but never its number of values. A field that is not
// loaded, or whose list is empty, counts 0 values and is refused, so no list can be created here.
bool TLabelLanguagesModel::SetPickList(const QString& table, const QString& field, const QString& typed, QString* error)
{
    if (!m_db)
        return false;
    const TFieldLabelRow* row = nullptr;
    for (const TFieldLabelRow& r : m_rows)
        if (Same(r.TableName, table) && Same(r.FieldName, field))
            row = &r;
    const int oldCount = row ? int(Lines(row->PickList).size()) : 0;
    if (oldCount == 0) {
        if (error)
            *error = QStringLiteral("Cette liste ne peut pas être créée ici");
        return false;
    }
    const QString text = CheckedPickList(typed, oldCount, error);
    if (text.isEmpty())
        return false;
    return WriteColumn(table, field, "PickList", text, error);
}

// Returns -1 when no comparison is possible, otherwise a sum: 2 for a different label, 4 for a
// different pick list. So 6 means both differ and 0 means neither does. The reference texts are
// left in m_refLabel and m_refPickList, which belong to this row only when the result is not -1.
int TLabelLanguagesModel::CompareWithReference(const TFieldLabelRow& row)
{
    if (!m_db)
        return -1;
    try {
        int key = int(m_user.KeyLanguage);
        // A local language has no reference rows of its own, so it is compared with the reference
        // language of its first two letters: "FRC" against "FR".
        if (!IsReferenceLanguage(key)) {
            key = 0;
            platform::SqlRecordset rs = m_db->select(
                QStringLiteral("SELECT KeyLanguage FROM FieldList_Orvo WHERE Language=? LIMIT 1"),
                {m_user.ShortLanguage.left(2)});
            if (!rs.eof())
                key = rs.value(0).toInt();
        }
        platform::SqlRecordset rs = m_db->select(QStringLiteral("SELECT Label, PickList FROM FieldList_Orvo WHERE "
                                                                "KeyLanguage=? AND FieldName=? AND TableName=?"),
                                                 {key, row.FieldName, row.TableName});
        // No matching row and several matching rows are both treated as not comparable.
        if (rs.rowCount() != 1)
            return -1;
        m_refLabel = rs.value(0).toString();
        m_refPickList = Unix(rs.value(1).toString());
        int result = 0;
        if (!Same(m_refLabel, row.Label))
            result += 2;
        // Both sides are brought to LF first, so that line endings alone are not reported as a
        // difference.
        if (!Same(m_refPickList, Unix(row.PickList)))
            result += 4;
        return result;
    } catch (const std::exception&) {
        return -1;
    }
}

// Puts labels and pick lists back to the reference texts for the selected language; descriptions
// are not touched. It applies only to a reference language, since rows are matched on both key and
// code.
bool TLabelLanguagesModel::UpdateFromReference(const QString& table, const QString& field, QString* error)
{
    if (!m_db || !m_isReference)
        return false;
    try {
        platform::SqlTransaction t(*m_db);
        // ?1 is the language key and is reused throughout. An empty ?2 or ?3 lifts the condition
        // on the table or the field. The EXISTS clause is essential: without it, a row with no
        // reference counterpart would have its label and pick list set to NULL by the subqueries.
        m_db->execute(QStringLiteral("UPDATE FieldList_Users SET Label=(SELECT o.Label FROM FieldList_Orvo o WHERE "
                                     "o.TableName=FieldList_Users.TableName AND o.FieldName=FieldList_Users.FieldName "
                                     "AND o.Language=FieldList_Users.Language AND o.KeyLanguage=?1), "
                                     "PickList=(SELECT o.PickList FROM FieldList_Orvo o WHERE "
                                     "o.TableName=FieldList_Users.TableName AND o.FieldName=FieldList_Users.FieldName "
                                     "AND o.Language=FieldList_Users.Language AND o.KeyLanguage=?1) "
                                     "WHERE KeyLanguage=?1 AND (?2='' OR TableName=?2) AND (?3='' OR FieldName=?3) "
                                     "AND EXISTS (SELECT 1 FROM FieldList_Orvo o WHERE "
                                     "o.TableName=FieldList_Users.TableName AND o.FieldName=FieldList_Users.FieldName "
                                     "AND o.Language=FieldList_Users.Language AND o.KeyLanguage=?1)"),
                      {int(m_user.KeyLanguage), table, field});
        t.commit();
        LoadRows();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    return true;
}

bool TLabelLanguagesModel::UpdateAllFromReference(const QString& table, QString* error)
{
    return UpdateFromReference(table, QString(), error);
}

// LanguagesTable is optional in the database; an error while looking for it counts as its absence,
// so callers simply skip it.
bool TLabelLanguagesModel::LanguagesTableUsed()
{
    try {
        return m_db && m_db->tableExists(QStringLiteral("LanguagesTable"));
    } catch (const std::exception&) {
        return false;
    }
}

// Registers the language in m_user, which must therefore be set first. NOT EXISTS makes a repeated
// call harmless. A failure is only reported through error and does not stop the caller, whose own
// changes are already committed.
void TLabelLanguagesModel::AddLanguagesTableRow(QString* error)
{
    if (!LanguagesTableUsed())
        return;
    try {
        m_db->execute(QStringLiteral("INSERT INTO LanguagesTable (KeyLanguage, Language) SELECT ?1, ?2 WHERE NOT EXISTS "
                                     "(SELECT 1 FROM LanguagesTable WHERE KeyLanguage=?1)"),
                      {int(m_user.KeyLanguage), m_user.ShortLanguage});
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
    }
}

// Moves the language in m_user from the list of languages to add to the translated list, without
// listing it twice.
void TLabelLanguagesModel::Relist()
{
    const int key = int(m_user.KeyLanguage);
    for (int i = 0; i < m_system.size(); ++i)
        if (m_system[i].key == key)
            m_system.remove(i--);
    for (const TLanguageChoice& c : m_translated)
        if (c.key == key)
            return;
    m_translated.push_back({m_user.LongLanguage, key});
}

// Creates a language by copying the reference rows of a source language under the new key. A
// sourceKey of 0 means the language now selected. If the new key is unknown or the copy fails,
// m_user is put back to the previous selection.
bool TLabelLanguagesModel::AddLanguage(int newKey, int sourceKey, QString* error)
{
    if (!m_db)
        return false;
    const TUserLanguage kept = m_user;
    // The stored code is taken, not the locale's extension, because the copy selects reference
    // rows by Language: a source "FRA" stored as "FR" must be searched as "FR".
    QString sourceCode = m_user.ShortLanguageShort;
    if (sourceKey != 0) {
        GetLanguageInfos(sourceKey);
        sourceCode = m_user.ShortLanguageShort;
    }
    m_user = kept;
    GetLanguageInfos(newKey);
    if (m_user.KeyLanguage == 0) {
        m_user = kept;
        return false;
    }
    QString newCode = m_user.ShortLanguage;
    try {
        // When a language is built from itself and has no rows yet, it keeps the source code, for
        // example "FR" rather than "FRA". The codes are then equal and the entity names below are
        // not copied, which would otherwise duplicate them under the same code.
        if (newKey == sourceKey) {
            platform::SqlRecordset rs =
                m_db->select(QStringLiteral("SELECT 1 FROM FieldList_Users WHERE KeyLanguage=? LIMIT 1"), {newKey});
            if (rs.eof())
                newCode = sourceCode;
        }
        platform::SqlTransaction t(*m_db);
        m_db->execute(QStringLiteral("INSERT INTO FieldList_Users (TableName, FieldName, Language, KeyLanguage, Label, "
                                     "Ordre, Description, PickList, CreateDate, UpdateDate) SELECT TableName, FieldName, "
                                     "?, ?, Label, Ordre, Description, PickList, ?, ? FROM FieldList_Orvo WHERE "
                                     "Language=?"),
                      {newCode, newKey, Now(), Now(), sourceCode});
        if (!Same(newCode, sourceCode))
            m_db->execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, TypeEntity, DisplayLabel, Langue) SELECT "
                                         "IDEntity, TypeEntity, DisplayLabel, ? FROM NameEntity WHERE Langue=?"),
                          {newCode, sourceCode});
        t.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        m_user = kept;
        return false;
    }
    AddLanguagesTableRow(error);
    // The stored code was worked out before the insert; now that the new rows exist, the
    // three-letter code may be found where only the two-letter one was.
    m_user.ShortLanguageShort = TransposeLanguage(m_user.ShortLanguage);
    Relist();
    return SelectLanguage(newKey, true);
}

// Gives a single field its own row in a variant language, copied from the given row. The first
// time, when the variant has no entity names yet, it also copies those names and switches to the
// variant; later calls leave the current language selected.
bool TLabelLanguagesModel::CreateLanguageForItem(int variantKey, const TFieldLabelRow& row, QString* error)
{
    if (!m_db || !CanCreateForItem())
        return false;
    const int i = m_locales.IndexOf(uint32_t(variantKey));
    if (i < 0)
        return false;
    const QString ext = m_locales.GetExt(i);
    const QString source = m_user.ShortLanguageShort;
    try {
        platform::SqlTransaction t(*m_db);
        // Earlier rows for this field are removed by key and also by code, since either could
        // already identify the variant, so the insert leaves a single row.
        m_db->execute(QStringLiteral("DELETE FROM FieldList_Users WHERE KeyLanguage=? AND TableName=? AND FieldName=?"),
                      {variantKey, row.TableName, row.FieldName});
        m_db->execute(QStringLiteral("DELETE FROM FieldList_Users WHERE Language=? AND TableName=? AND FieldName=?"),
                      {ext, row.TableName, row.FieldName});
        m_db->execute(QStringLiteral("INSERT INTO FieldList_Users (TableName, FieldName, Language, KeyLanguage, Label, "
                                     "Ordre, Description, PickList, CreateDate, UpdateDate) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                      {row.TableName, row.FieldName, ext, variantKey, row.Label, row.Ordre, row.Description,
                       row.PickList, Now(), Now()});
        platform::SqlRecordset rs =
            m_db->select(QStringLiteral("SELECT 1 FROM NameEntity WHERE Langue=? LIMIT 1"), {ext});
        const bool names = rs.eof();
        if (names)
            m_db->execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, TypeEntity, DisplayLabel, Langue) SELECT "
                                         "IDEntity, TypeEntity, DisplayLabel, ? FROM NameEntity WHERE Langue=?"),
                          {ext, source});
        t.commit();
        // The variant already had its names, so the lists and the selection need no change; the
        // row itself is already committed.
        if (!names)
            return true;
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    GetLanguageInfos(variantKey);
    AddLanguagesTableRow(error);
    Relist();
    return SelectLanguage(variantKey, true);
}

// Removes the selected language from the database, puts its locale back among the languages to
// add, then selects the interface's language again.
bool TLabelLanguagesModel::DeleteLocalLanguage(QString* error)
{
    if (!m_db || !CanDeleteLanguage())
        return false;
    const int key = int(m_user.KeyLanguage);
    try {
        platform::SqlTransaction t(*m_db);
        m_db->execute(QStringLiteral("DELETE FROM FieldList_Users WHERE KeyLanguage=?"), {key});
        // Entity names are deleted only when the language is stored under its own code. If "FRC"
        // resolves to "FR", the names belong to that shared code and other variants still need
        // them.
        if (m_user.ShortLanguage == m_user.ShortLanguageShort)
            m_db->execute(QStringLiteral("DELETE FROM NameEntity WHERE Langue=?"), {m_user.ShortLanguage});
        if (LanguagesTableUsed()) {
            // The LanguagesTable entry stays when the reference list knows the key or the
            // two-letter code: deleting "FRC" keeps its entry if "FR" is a reference language.
            platform::SqlRecordset rs = m_db->select(
                QStringLiteral("SELECT 1 FROM FieldList_Orvo WHERE KeyLanguage=? OR Language=? LIMIT 1"),
                {key, m_user.ShortLanguage.left(2)});
            if (rs.eof())
                m_db->execute(QStringLiteral("DELETE FROM LanguagesTable WHERE KeyLanguage=?"), {key});
        }
        t.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    for (int i = 0; i < m_translated.size(); ++i)
        if (m_translated[i].key == key)
            m_translated.remove(i--);
    for (int i = 0; i < m_locales.GetCount(); ++i)
        if (int(m_locales.GetLCID(i)) == key)
            m_system.push_back({m_locales.GetName(i), key});
    // The deleted language is deselected first, then the reload is forced so that the rows shown
    // are those of m_currentKey.
    GetLanguageInfos(-1);
    return SelectLanguage(m_currentKey, true);
}

} // namespace fer
