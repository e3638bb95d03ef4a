#pragma once
// The link of one bound control to one field of a data source: it tells the
// control when the field's value or presentation changed, puts the dataset in
// the editing state when the control starts an edit, and asks the control for
// its value when the row is stored.
#include "platform/dbcontrols/source_data_link.h"

#include <QString>
#include <functional>

namespace platform {

class TFieldDataLink : public TSourceDataLink {
public:
    TFieldDataLink() = default;

    const QString& FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    // The bound field of the source's dataset (case-insensitive name); none when unbound.
    TField* Field() const;

    bool ReadOnly = false;
    // True when the control may change the field: bound, not read-only, dataset open.
    bool CanModify() const;
    // Puts the dataset in the editing state when it is not (the source's AutoEdit); true when
    // it is editing or inserting afterwards and the field may change.
    bool Edit();
    // The control holds a value not yet written into the field.
    void Modified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    // Shows the field's value again and forgets the control's pending value.
    void Reset();
    // Writes the control's pending value (OnUpdateData) when there is one.
    void UpdateRecord();

    // The field's value (or the field itself) changed: the control shows it.
    std::function<void()> OnDataChange;
    // The editing state changed.
    std::function<void()> OnEditingChange;

    void dataSetChanged(TDataSet&) override;
    void dataSetScrolled(TDataSet&) override;
    void recordChanged(TDataSet&, TField* field) override;
    void layoutChanged(TDataSet&) override;
    void stateChanged(TDataSet&) override;
    void updateData(TDataSet&) override;
    void sourceChanged(TDataSet* oldSet, TDataSet* newSet) override;

private:
    void dataChange();

    QString m_fieldName;
    bool m_modified = false;
    bool m_editing = false;
    bool m_updating = false;
    bool m_starting = false;
};

} // namespace platform
