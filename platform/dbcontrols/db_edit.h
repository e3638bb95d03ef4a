#pragma once
// Stand-alone bound editors: a text, button, combo, image combo, spin,
// currency, check-box, memo or date editor bound to one field of a data
// source. The editor shows the field's value of the current row; a value the
// user enters is validated (the properties' OnValidate) and written into the
// field when the user leaves the editor or presses Enter, or when the row is
// stored.
#include "platform/dbcontrols/bound_interfaces.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/field_data_link.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace platform {

class TcxInplaceEditor;

// The binding of a stand-alone editor: its data source and field.
class TcxDBEditDataBinding {
public:
    TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* source) { m_link.SetDataSource(source); }
    const QString& DataField() const { return m_link.FieldName(); }
    void SetDataField(const QString& name) { m_link.SetFieldName(name); }
    TField* Field() const { return m_link.Field(); }
    TFieldDataLink& DataLink() { return m_link; }
    const TFieldDataLink& DataLink() const { return m_link; }

private:
    TFieldDataLink m_link;
};

class TcxCustomEdit : public QWidget, public IcxFieldBound, public IcxReadOnly {
public:
    TcxCustomEdit(TcxEditKind kind, QWidget* parent = nullptr);
    ~TcxCustomEdit() override;

    TcxCustomEditProperties& Properties() { return *m_props; }
    const TcxCustomEditProperties& Properties() const { return *m_props; }
    TcxDBEditDataBinding& DataBinding() { return m_binding; }
    const TcxDBEditDataBinding& DataBinding() const { return m_binding; }

    // The value the editor holds (typed or shown).
    QVariant EditValue() const;
    // Puts a value in the editor as if the user had entered it (written at the next
    // validation).
    void SetEditValue(const QVariant& value);
    QString Text() const;
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);
    // The user changed the value since it was last shown or written.
    bool EditModified = false;
    // Validates the value held and writes it into the field; false when it was refused
    // (the editor shows the field's value again).
    bool ValidateEdit();
    // The same, named as the editors' own operation.
    void PostEditValue() { ValidateEdit(); }
    // The properties changed (items of a list, bounds, read-only state): the editor reads them
    // again and shows the field's value.
    void PropertiesChanged();
    // Opens the list of a list editor.
    void DropDown();
    TcxInplaceEditor* InnerEditor() const { return m_editor; }

    // IcxFieldBound
    QString BoundFieldName() const override { return m_binding.DataField(); }
    TField* BoundField() const override { return m_binding.Field(); }
    TDataSource* BoundDataSource() const override { return m_binding.DataSource(); }
    bool HasEditDataBinding() const override { return true; }
    // IcxReadOnly: the properties' read-only switch.
    bool ReadOnly() const override { return m_props->ReadOnly; }
    void SetReadOnly(bool on) override;

private:
    void showField();
    void userChanged();
    void updateData();

    std::unique_ptr<TcxCustomEditProperties> m_props;
    TcxDBEditDataBinding m_binding;
    TcxInplaceEditor* m_editor = nullptr;
    bool m_validating = false;
};

template <TcxEditKind K, class P>
class TcxDBEdit : public TcxCustomEdit {
public:
    explicit TcxDBEdit(QWidget* parent = nullptr) : TcxCustomEdit(K, parent) {}
    P& Properties() { return static_cast<P&>(TcxCustomEdit::Properties()); }
    const P& Properties() const { return static_cast<const P&>(TcxCustomEdit::Properties()); }
};

class TcxDBTextEdit : public TcxDBEdit<TcxEditKind::Text, TcxTextEditProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBButtonEdit : public TcxDBEdit<TcxEditKind::Button, TcxButtonEditProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBComboBox : public TcxDBEdit<TcxEditKind::Combo, TcxComboBoxProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBImageComboBox : public TcxDBEdit<TcxEditKind::ImageCombo, TcxImageComboBoxProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBSpinEdit : public TcxDBEdit<TcxEditKind::Spin, TcxSpinEditProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBCurrencyEdit : public TcxDBEdit<TcxEditKind::Currency, TcxCurrencyEditProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBCheckBox : public TcxDBEdit<TcxEditKind::Check, TcxCheckBoxProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBMemo : public TcxDBEdit<TcxEditKind::Memo, TcxMemoProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};
class TcxDBDateEdit : public TcxDBEdit<TcxEditKind::Date, TcxDateEditProperties> {
public:
    using TcxDBEdit::TcxDBEdit;
};

} // namespace platform
