#pragma once
// The field chooser without its widgets: the record kinds offered (general
// data, boards, busbar trunking, circuits, UPS and, without a host panel,
// the circuit compliance), the fields of the chosen kind grouped by
// category, and the fields chosen for the labels of the single-line
// diagrams, kept in the preferences' field arrays (a count followed by the
// field numbers; a compliance field of a circuit stored as its number plus
// 1000).
#include "records/preferences_afr.h"

#include <QString>
#include <QVector>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TChooserRecordKind {
    QString code, name;
};

struct TChooserField {
    QString signature;
    int number = 0;
    QString label;
};

struct TChooserCategory {
    int id = 0; // 0 for a "Tous les champs" root; compliance categories above 1000
    QString name;
    QVector<TChooserField> fields;
};

// The label of a field of a record kind in the maker's list (the data
// module's by default); empty when it has none.
extern std::function<QString(const QString& signature, const QString& field, const QString& language)>
    ChooserFieldLabel;

class TFieldChooser {
public:
    // `options` the preferences part the chooser edits in place (none: no
    // field array, the text-insertion use); `offerCompliance` adds "CONF".
    TFieldChooser(TOptEtiqUnif* options, bool offerCompliance);

    std::function<void(const QString& message)> ShowError;

    // The record kinds of the field list in `language`; false when none.
    bool LoadRecordList(platform::SqlConnection& db, const QString& language);
    const QVector<TChooserRecordKind>& Records() const { return m_records; }

    const QString& CurrentTabAssoc() const { return m_tabAssoc; }
    void SetCurrentTabAssoc(const QString& code);
    // The number of fields the current array holds at most (0: no array).
    int MaxItem() const { return m_maxItem; }

    // The categories of the current kind (for "CI" the compliance follows under "Tous les champs (suite)").
    void InitListCatOfRecord(platform::SqlConnection& db, const QString& language);
    const QVector<TChooserCategory>& Categories() const { return m_categories; }
    // The chosen list from the current array; a number without a label is
    // not listed and stays in the array.
    void InitListFieldsForRec(const QString& language);
    const QVector<TChooserField>& Chosen() const { return m_chosen; }

    // Adds fields not chosen yet, before position `before` (-1: at the end),
    // until the capacity is reached; the number added.
    int Add(const QVector<TChooserField>& fields, int before = -1);
    void Remove(QVector<int> positions);
    void RemoveAll();
    void Move(int from, int to);
    bool CanAdd() const { return m_maxItem > 0 && m_chosen.size() < m_maxItem; }
    bool Modified = false;

    // The count and the numbers of the current array.
    QVector<int> CurrentArray() const;

private:
    uint8_t* currentArray() const;
    void setArray(const QVector<int>& numbers);
    void fillKind(platform::SqlConnection& db, const QString& signature, const QString& language, bool continuation);

    TOptEtiqUnif* m_options;
    bool m_offerCompliance;
    QVector<TChooserRecordKind> m_records;
    QString m_tabAssoc;
    int m_maxItem = 0;
    QVector<TChooserCategory> m_categories;
    QVector<TChooserField> m_chosen;
};

} // namespace fer
