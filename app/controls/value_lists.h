#pragma once
// The value lists of the program's coded fields (pick list, mask of hidden
// entries, codes counted from 0 or 1, order of the offered codes) copied into
// the bound editors that show them: combo boxes, image combo boxes and the
// combo editors of vertical-grid rows; the form-wide preparation of every
// bound editor of a form; the bounds of bound spin edits.
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class TcxDBComboBox;
class TcxDBEditorRow;
class TcxDBEditorRowItemProperties;
class TcxDBImageComboBox;
class TcxEditorRowProperties;
class TcxImageComboBoxItems;
} // namespace platform

namespace fer {

// ---- One editor from its field ----
void FillComboFromField(platform::TcxDBComboBox& combo);
// Values: when given, line `code` replaces the value of the item of that code.
void FillImageComboFromField(platform::TcxDBImageComboBox& combo, const QStringList* Values = nullptr);
void FillEditorRowFromField(platform::TcxDBEditorRow& row);
// As FillEditorRowFromField, with the order list of a byte or small-integer field applied.
void FillEditorRowPropsFromField(platform::TcxEditorRowProperties& props);
void FillEditorRowItemFromField(platform::TcxDBEditorRowItemProperties& editor);

// ---- A field's value list replaced (mask emptied), then the editor refilled ----
void SetComboList(platform::TcxDBComboBox& combo, const QString& Text);
void ResetImageComboList(platform::TcxDBImageComboBox& combo, const QString& Text);

// ---- Items renamed ----
// Item a (0-based) of the combo takes line a of Text, for every entry a of the field's list
// that is not hidden.
void SetImageComboList(platform::TcxDBImageComboBox& combo, const QString& Text);
void SetEditorRowCaptions(platform::TcxDBEditorRow& row, const QString& Text);
void SetImageComboCaptions(platform::TcxImageComboBoxItems& items, const QString& Text);

// ---- Items without a field ----
void FillImageComboItems(platform::TcxImageComboBoxItems& items, const QString& Descriptions, const QString& Values);
void FillImageComboIndexed(platform::TcxImageComboBoxItems& items, const QString& Text, bool BaseZero);

// ---- Form-wide ----
// Every bound editor of the form bound to FieldName (without case; empty: every one).
void InitFormDBEditors(QWidget* form, const QString& FieldName = QString());
void SetSpinEditBounds(QWidget* form);
void FillFormImageCombos(QWidget* form);

} // namespace fer
