#pragma once
// The radio group bound to one field of a data source: its choices and mask
// come from the bound field (its pick list and mask of hidden entries), so a
// setting stored as a small number shows as a labelled choice with the
// choices that do not apply greyed.
#include "controls/button_groups.h"
#include "platform/dbcontrols/bound_interfaces.h"
#include "platform/dbcontrols/field_data_link.h"

#include <QStringList>

namespace fer {

class TDBRadioGroupEx : public TRadioGroupEx, public platform::IcxFieldBound, public platform::IcxReadOnly {
public:
    explicit TDBRadioGroupEx(QWidget* parent = nullptr);
    ~TDBRadioGroupEx() override;

    platform::TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(platform::TDataSource* source) { m_link.SetDataSource(source); }
    const QString& DataField() const { return m_link.FieldName(); }
    void SetDataField(const QString& name) { m_link.SetFieldName(name); }
    platform::TField* Field() const { return m_link.Field(); }
    platform::TFieldDataLink& DataLink() { return m_link; }

    // Stored values per item; empty entries fall back on the item's caption.
    const QStringList& Values() const { return m_values; }
    void SetValues(const QStringList& values);
    // Items set by hand (the bound field's pick list replaces them at the next refresh).
    void SetGroupItems(const QStringList& items);
    // The current value as text.
    const QString& Value() const { return m_value; }
    void SetValue(const QString& v);
    // The value of item i.
    QString ItemValue(int i) const;

    bool CanModify() override;
    std::function<void(TDBRadioGroupEx*)> OnGroupChange;

    // IcxFieldBound, IcxReadOnly
    QString BoundFieldName() const override { return m_link.FieldName(); }
    platform::TField* BoundField() const override { return m_link.Field(); }
    platform::TDataSource* BoundDataSource() const override { return m_link.DataSource(); }
    bool ReadOnly() const override { return m_link.ReadOnly; }
    void SetReadOnly(bool on) override { m_link.ReadOnly = on; }

    // Refreshes the group from the field (also done on every change of the field's row).
    void DataChange();
    // Writes the chosen item into the field.
    void UpdateData();

protected:
    void ButtonClicked(int i) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandledByPosition() const;
    void leaveGroup();

    platform::TFieldDataLink m_link;
    QString m_value;
    QStringList m_values;
    bool m_inSetValue = false;
};

} // namespace fer
