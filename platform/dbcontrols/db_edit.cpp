/*
 * Connects an inplace editor with a field through callbacks in both directions. Field changes
 * refresh the editor, and typing marks it modified and puts the row into editing. The value is
 * validated and written when the editor commits or the link asks for pending data. EditModified
 * decides whether there is anything to write, and m_validating keeps the callbacks from
 * interfering during that write.
 */
#include "platform/dbcontrols/db_edit.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/edit_value.h"
#include "platform/dbcontrols/inplace_editor.h"

#include <QHBoxLayout>

namespace platform {

TcxCustomEdit::TcxCustomEdit(TcxEditKind kind, QWidget* parent) : QWidget(parent), m_props(CreateEditProperties(kind))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editor = TcxInplaceEditor::Create(*m_props, this, this);
    layout->addWidget(m_editor);
    setFocusProxy(m_editor);
    m_editor->OnUserChange = [this]() { userChanged(); };
    m_editor->OnCommit = [this]() {
        if (EditModified)
            ValidateEdit();
    };
    TFieldDataLink& link = m_binding.DataLink();
    link.OnDataChange = [this]() { showField(); };
    link.OnUpdateData = [this]() { updateData(); };
    link.OnLayoutChange = [this]() { m_editor->PropertiesChanged(); };
    showField();
}

TcxCustomEdit::~TcxCustomEdit()
{
    // The callbacks capture this, so they are cleared while the object is still whole; the link is
    // destroyed only after this body.
    TFieldDataLink& link = m_binding.DataLink();
    link.OnDataChange = nullptr;
    link.OnUpdateData = nullptr;
    link.OnLayoutChange = nullptr;
}

QVariant TcxCustomEdit::EditValue() const { return m_editor->Value(); }

void TcxCustomEdit::SetEditValue(const QVariant& value)
{
    m_editor->SetValue(value);
    userChanged();
}

QString TcxCustomEdit::Text() const { return m_editor->Text(); }
int TcxCustomEdit::SelStart() const { return m_editor->SelStart(); }
int TcxCustomEdit::SelLength() const { return m_editor->SelLength(); }
void TcxCustomEdit::SetSelection(int start, int length) { m_editor->SetSelection(start, length); }

void TcxCustomEdit::SetReadOnly(bool on)
{
    m_props->ReadOnly = on;
    m_editor->PropertiesChanged();
}

void TcxCustomEdit::PropertiesChanged()
{
    m_editor->PropertiesChanged();
    // A value typed but not yet written is kept; only an unmodified editor is refreshed from the
    // field.
    if (!EditModified)
        showField();
}

void TcxCustomEdit::DropDown() { m_editor->DropDown(); }

void TcxCustomEdit::showField()
{
    // Writing the field can report a data change, which must not overwrite the editor halfway
    // through validation.
    if (m_validating)
        return;
    m_editor->SetValue(FieldToEditValue(*m_props, m_binding.Field()));
    EditModified = false;
}

void TcxCustomEdit::userChanged()
{
    if (m_validating)
        return;
    EditModified = true;
    TFieldDataLink& link = m_binding.DataLink();
    // Typing starts the edit of the row, so that storing the row asks for the value.
    try {
        if (link.CanModify() && link.Edit())
            link.Modified();
    } catch (const ERtlError& e) {
        ShowEditError(e.message(), window());
    }
    // OnChange is raised only for an editor without a field.
    if (m_props->OnChange && !m_binding.Field())
        m_props->OnChange(this);
}

void TcxCustomEdit::updateData()
{
    if (EditModified)
        ValidateEdit();
}

bool TcxCustomEdit::ValidateEdit()
{
    // A nested call, such as a commit raised from within OnValidate, reports success without
    // validating twice.
    if (m_validating)
        return true;
    m_validating = true;
    if (!m_binding.Field()) {
        // Unbound: the validation's corrected value stays in the editor.
        QVariant value = m_editor->Value();
        QString errorText;
        bool error = false;
        if (m_props->OnValidate)
            m_props->OnValidate(this, value, errorText, error);
        if (!error)
            m_editor->SetValue(value);
        m_validating = false;
        EditModified = false;
        return !error;
    }
    const bool ok = CommitEditValue(this, *m_props, m_binding.DataSource(), m_binding.Field(), m_editor->Value(),
                                    window());
    // Must be cleared before showField, which otherwise returns without refreshing the editor.
    m_validating = false;
    EditModified = false;
    // Shows what the field holds now: the corrected value, or the previous one when refused.
    showField();
    return ok;
}

} // namespace platform
