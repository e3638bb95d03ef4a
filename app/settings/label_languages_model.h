#pragma once
// The rules of the "Localisation" form without its widgets: the languages of
// the field labels (translated: the users' list FieldList_Users has rows of
// their key; reference: the maker's list FieldList_Orvo has), the rows of the
// language being edited, their edits, the reset to the reference texts, the
// addition of a language copied from another and the deletion of a local
// one. Every value written is bound; every operation's statements run in one
// transaction of the field-label database.
#include "settings/language_choice.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace platform {
class SqlConnection;
}

namespace fer {

class TLangues;

// The language being edited: its key, the locale's extension and name, and
// the code its labels are stored under (the extension, or its two letters
// when only those are in the users' list).
struct TUserLanguage {
    uint32_t KeyLanguage = 0;
    QString ShortLanguage, LongLanguage, ShortLanguageShort;
};

struct TFieldLabelRow {
    QString TableName, FieldName, Language;
    int KeyLanguage = 0;
    QString Label;
    int Ordre = 0;
    QString Description, PickList;
    QDateTime CreateDate, UpdateDate;
};

class TLabelLanguagesModel {
public:
    // Database: the field-label database file; locales: the installed locales.
    TLabelLanguagesModel(const QString& database, const TLangues& locales);
    ~TLabelLanguagesModel();

    // Reads the language lists; the messages of what failed are in Messages().
    // interfaceLanguage: the interface's extension; labelLanguage: the code
    // of the labels shown (two letters or three).
    bool Open(const QString& interfaceLanguage, const QString& labelLanguage);
    const QStringList& Messages() const { return m_messages; }
    const QString& Database() const { return m_database; }

    const QVector<TLanguageChoice>& Translated() const { return m_translated; }
    const QVector<TLanguageChoice>& SystemLanguages() const { return m_system; }
    int CurrentLanguageKey() const { return m_currentKey; }
    const TUserLanguage& UserLanguage() const { return m_user; }

    // The language of that key made the edited one; false when the key is
    // already edited (and force is off) or the rows cannot be read.
    bool SelectLanguage(int key, bool force = false);
    bool IsReferenceLanguage(int key);
    // "Tous les champs" then the table labels of the first language shown.
    const QStringList& Filters() const { return m_filters; }
    // The rows of the edited language, every table or those of a filter label.
    QVector<TFieldLabelRow> Rows(const QString& filter = QString()) const;
    // The table code whose label is `label` (the last such row); empty when none.
    QString GetTableCode(const QString& label);

    // The commands' rules.
    bool CanDeleteLanguage() const;
    bool CanResetToReference() const { return m_isReference; }
    bool CanCreateForItem() const { return m_user.ShortLanguage != m_user.ShortLanguageShort; }

    // Edits of one row (by table and field of the edited language); the row's
    // UpdateDate becomes now. False with the message when not written.
    bool SetLabel(const QString& table, const QString& field, const QString& label, QString* error = nullptr);
    bool SetDescription(const QString& table, const QString& field, const QString& text, QString* error = nullptr);
    // A pick list: its lines trimmed, no final line break, and as many lines as
    // the stored one; an empty stored list cannot be edited.
    bool SetPickList(const QString& table, const QString& field, const QString& typed, QString* error = nullptr);
    // The text to store for a typed pick list of `oldCount` lines; an empty
    // result and the message when the count differs.
    static QString CheckedPickList(const QString& typed, int oldCount, QString* error);

    // 0 when the row agrees with its reference row, 2 a label differs, 4 a
    // pick list differs (ignoring case); -1 when there is not exactly one
    // reference row. The reference texts stay in ReferenceLabel/PickList.
    int CompareWithReference(const TFieldLabelRow& row);
    const QString& ReferenceLabel() const { return m_refLabel; }
    const QString& ReferencePickList() const { return m_refPickList; }

    // The reference texts given back to one row, or to every row of the
    // edited language (of one table when `table` is not empty).
    bool UpdateFromReference(const QString& table, const QString& field, QString* error = nullptr);
    bool UpdateAllFromReference(const QString& table, QString* error = nullptr);

    // A new language (locale `newKey`) copied from the reference rows of
    // `sourceKey`, or of the edited language when sourceKey is 0. On success it
    // is translated, left out of the system list and edited.
    bool AddLanguage(int newKey, int sourceKey, QString* error = nullptr);
    // The current row's texts written for a regional variant (`variantKey`),
    // whose entity names are copied when it has none yet.
    bool CreateLanguageForItem(int variantKey, const TFieldLabelRow& row, QString* error = nullptr);
    // Deletes the users' rows of the edited language (a local one, never the
    // interface language) and selects the interface language again.
    bool DeleteLocalLanguage(QString* error = nullptr);

private:
    void GetLanguageInfos(int key);
    QString TransposeLanguage(const QString& ext);
    void LoadRows();
    void Relist();
    bool WriteColumn(const QString& table, const QString& field, const char* column, const QString& value,
                     QString* error);
    bool LanguagesTableUsed();
    void AddLanguagesTableRow(QString* error);

    QString m_database;
    const TLangues& m_locales;
    std::unique_ptr<platform::SqlConnection> m_db;
    QStringList m_messages;
    QString m_interface, m_labelLanguage;
    QVector<TLanguageChoice> m_translated, m_system;
    int m_currentKey = 0;
    TUserLanguage m_user;
    bool m_isReference = false;
    QStringList m_filters;
    QVector<TFieldLabelRow> m_rows;
    QString m_refLabel, m_refPickList;
};

} // namespace fer
