#pragma once
// The labels of the general diagram: beside a circuit, a distribution or a
// supply, a few lines of "label:value" (or values alone) of the fields the
// user chose in the preferences, read from the object's project record.
#include "controls/record_dataset.h"
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SqlConnection;
class TField;
} // namespace platform

namespace fer {

class TProjectDocument;
struct TCir;

// The field of a chosen field number (its 0-based order `index` in the field
// list of the dataset's table): the field at that position (after the record
// header's three fields when the dataset has them), unless the list names
// another field, which is then taken by name. -1 when there is none.
int FieldOfOrdre(int index, const TJvKprFerDataset& dataset, platform::SqlConnection* fieldLists);

// A coded value shown as its pick-list item: items counted from 0, or from 1
// (0 showing nothing) for a field whose codes start at 1; a Boolean shows
// item 0 or 1; "VitalTab" counts one further. The value stays when it is not
// all digits or there is no list.
QString LabelPickValue(const QString& value, const QStringList& pickList, const platform::TField& field);

// A board fed by its normal side only (mode 1) never shows its backup side's
// fields, nor one fed by its backup side only (mode 3) its normal side's.
bool BoardFieldHidden(const QString& fieldName, uint8_t mode);

// The fields a label lists (dataset field positions, compliance fields of
// circuits as position + 1000): with `fixedFirst`, the fields of `table`'s
// kind that tell the object's state first (those the dataset has; for a
// circuit also its cable's poles and count when `Cable` is chosen, and the
// other of `KSimult`/`KFoison` when only one is), then the chosen ones not
// among them; otherwise the chosen ones alone.
std::vector<int> LabelFieldList(const TJvKprFerDataset& ds, const QString& table, const std::vector<int>& chosen,
                                bool fixedFirst);

// The fields of the labels, by kind of object: dataset field positions
// (compliance fields of circuits as position + 1000), in the order chosen.
struct TLabelFieldLists {
    std::vector<int> cir, src, tab, kan, asi;
};

class TGeneralLabels {
public:
    explicit TGeneralLabels(TProjectDocument& doc);
    ~TGeneralLabels();

    // The chosen field numbers of the preferences translated into fields.
    void ComposeChpsEtiq(const TOptEtiqUnif& options, platform::SqlConnection* fieldLists);
    const TLabelFieldLists& Fields() const { return m_fields; }

    // The label of a node: kind 2 or 8 a circuit, 6 the distribution it
    // feeds, 7 a supply (the normal one when `normalSupply`), 9 the UPS of
    // the board it feeds. Empty when the options show no such label or no
    // value is there.
    QString ComposeEtiq(const TCir& node, int kind, bool normalSupply);

    // The main window's option: each kind's state fields lead its labels and
    // every value is first asked of the folios' field filters (`FolioFilter`).
    bool ControlLabels = false;
    // True when `value` is the field's text (`table` holds the record, `table2` its companion).
    std::function<bool(TJvKprFerDataset& table, platform::TField& field, TJvKprFerDataset* table2, QString& value)>
        FolioFilter;
    // The last label composed, field by field (empty values included): the
    // field names, their labels and their values, which the DXF export writes
    // as the label's attributes.
    QStringList FieldNames, FieldLabels, FieldValues;

private:
    QString labelText(TJvKprFerDataset& ds, TJvKprFerDataset* compliance, const std::vector<int>& chosen,
                      const QString& table, uint8_t boardMode, bool generator);

    TProjectDocument& m_doc;
    TOptEtiqUnif m_options{};
    TLabelFieldLists m_fields;
    std::unique_ptr<TJvKprFerDataset> m_cirs, m_conf, m_tabs, m_kans, m_gen, m_asi;
};

} // namespace fer
