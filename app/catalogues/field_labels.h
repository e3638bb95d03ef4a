#pragma once
// The labels, pick lists and order lists of the record fields, read from the
// two field lists of the program database: the maker's list (FieldList_Orvo,
// shown on screen) and the users' list (FieldList_Users, used for printing and
// exchanges). A row is keyed by table signature, field name and language; the
// rows of one list and one language are read once by an indexed query and kept
// until Clear.
#include "platform/sql/sql_connection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace fer {

enum class TFieldList { flOrvo, flUsers };

// "FieldList_Orvo" or "FieldList_Users".
QString FieldListTableName(TFieldList list);

// The column of a field-list row that a look-up answers.
enum class TFieldColumn { fcLabel, fcPickList, fcDescription };

class TFieldLabels {
public:
    // Database: the open program database; it must outlive the object.
    explicit TFieldLabels(platform::SqlConnection& database) : m_db(database) {}
    TFieldLabels(const TFieldLabels&) = delete;
    TFieldLabels& operator=(const TFieldLabels&) = delete;

    // Whether the languages table has rows; without it no transposition runs.
    bool LanguagesTable() const { return m_languagesTable; }
    void SetLanguagesTable(bool on);
    // The code the field lists use for the program's language (three letters,
    // or two for older lists); it is never transposed.
    const QString& CurrentLanguageShort() const { return m_currentShort; }
    void SetCurrentLanguageShort(const QString& code) { m_currentShort = code; }

    // The column of (Table, FieldName) in Language: LangueFixe takes Language
    // as it stands, else through TransposeLanguage. Without a row in that
    // language, a three-letter Language is tried on its first two letters. A
    // missing row gives an empty text; a list that cannot be read raises.
    QString Lookup(TFieldList list, TFieldColumn column, const QString& table, const QString& fieldName,
                   bool langueFixe, const QString& language);

    // Whether the list holds any row in exactly that language.
    bool HasRows(TFieldList list, const QString& language) { return !rowsOf(list, language).isEmpty(); }

    // The code the users' list keys Language by: Language itself without a
    // languages table, for the program's own list code or a code that is not
    // three letters long; else Language when the users' list has rows of it,
    // otherwise its first two letters.
    QString TransposeLanguage(const QString& language);

    // Every label of the field in every language, in the list's order; none
    // when the list has no row of the field. A query failure raises.
    std::optional<QStringList> LabelsOfField(TFieldList list, const QString& table, const QString& fieldName);

    // Forgets the rows read so far (after the lists were changed).
    void Clear();

private:
    struct Row {
        QString label, pickList, description;
    };
    using Rows = QHash<QString, Row>;
    const Rows& rowsOf(TFieldList list, QStringView language);
    void remember(TFieldList list, QStringView language, const Rows* rows);

    platform::SqlConnection& m_db;
    bool m_languagesTable = false;
    QString m_currentShort;
    QHash<QString, Rows> m_rows;          // key: list number + language, upper case
    QHash<QString, QString> m_transposed; // key: language as given
    // The rows asked for last, by list and language as given: a run of look-ups
    // (a code, then its two letters) finds them without building the key. Any
    // change of m_rows forgets them.
    struct Recent {
        TFieldList list = TFieldList::flOrvo;
        QString language;
        const Rows* rows = nullptr;
    };
    std::array<Recent, 2> m_recent;
    int m_nextRecent = 0;
};

// The entries of a pick-list text: one per line (CR LF or LF), a final empty
// line dropped.
QStringList PickListLines(const QString& text);

} // namespace fer
