#pragma once
// The rules of the "Catégories de champs" editor without its widgets: the
// record kinds that carry categories, the categories of each (named per
// language in NameEntity, kind 3), their fields in order, and the creation,
// change, renaming and deletion of a category. A category the maker supplies
// (VerouOrvo) is never changed. Every value written is bound.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace fer {

struct TCategoryFieldItem {
    QString name;
    QString label; // its name when it has no label
};

struct TCategoryNode {
    int id = 0;
    QString name, kind;
    bool locked = false;
};

struct TCategoryKind {
    QString code, label;
    QVector<TCategoryNode> categories; // by name
};

class TCategoryEditorModel {
public:
    // The record kinds that can carry categories.
    static const QStringList& KindCodes();

    struct Sources {
        // The fields of a kind's record dataset in record order, the header left
        // out; none when the kind has no dataset.
        std::function<std::optional<QStringList>(const QString& kind)> fieldNames;
        // A field's label in a language; empty when it has none.
        std::function<QString(const QString& kind, const QString& field, const QString& language)> fieldLabel;
        // The internal fields of a kind, never offered.
        std::function<QStringList(const QString& kind)> hiddenFields;
    };

    TCategoryEditorModel(const QString& database, const QString& language, Sources sources);

    // Reads the kinds and the categories; false with the message.
    bool Load(QString* error = nullptr);
    const QVector<TCategoryKind>& Kinds() const { return m_kinds; }
    const TCategoryNode* Category(int id) const;

    // The fields of a category in their order.
    QVector<TCategoryFieldItem> FieldsOf(int id) const;
    // Every field a kind offers, in record order.
    QVector<TCategoryFieldItem> CandidateFields(const QString& kind) const;
    // The candidates not in `taken` (names without case) and with a label.
    QVector<TCategoryFieldItem> FreeFields(const QString& kind, const QStringList& taken) const;
    // The position in record order where a field moved back to the available
    // list goes among `available`.
    int RecordInsertPosition(const QString& kind, const QVector<TCategoryFieldItem>& available,
                             const QString& field) const;

    bool CanEdit(int id) const;
    // Whether `fields` differ from the category's stored ones.
    bool Changed(int id, const QStringList& fields) const;
    // A new category named in every language of the field labels; its id, 0 on failure.
    int Create(const QString& kind, const QString& name, const QStringList& fields, QString* error = nullptr);
    // The fields of a category written again in that order (nothing when unchanged).
    bool Modify(int id, const QStringList& fields, QString* error = nullptr);
    bool Rename(int id, const QString& name, QString* error = nullptr);
    bool Remove(int id, QString* error = nullptr);

    const QString& Database() const { return m_database; }
    const QString& Language() const { return m_language; }

private:
    QString label(const QString& kind, const QString& field) const;

    QString m_database, m_language;
    Sources m_sources;
    QVector<TCategoryKind> m_kinds;
};

} // namespace fer
