#pragma once
// How a bound editor moves a field's value: the value it shows for the field,
// the text it displays, and the validation and writing of a value the user
// typed (the same for stand-alone editors and the in-place editors of grids).
#include "platform/dbcontrols/edit_properties.h"

#include <QString>
#include <QVariant>

class QObject;
class QWidget;

namespace platform {

class TDataSource;
class TField;

// The value an editor of these properties shows for the field's current value: the edit
// text for the text kinds, the value for an image combo box (invalid when null), a Boolean
// for a check box, the date number for a date editor.
QVariant FieldToEditValue(const TcxCustomEditProperties& props, const TField* field);
// Writes an editor's value into the field (the dataset is editing); raises the field's
// conversion and range errors.
void EditValueToField(const TcxCustomEditProperties& props, TField& field, const QVariant& value);
// The text shown for the field's value: an image combo box shows its item's description.
QString EditDisplayText(const TcxCustomEditProperties& props, const TField* field);

// Validates a typed value (the properties' OnValidate, with `sender` as the event's sender),
// then puts the dataset of `source` in the editing state and writes the value into the field.
// True when the field took the value; false when the validation refused it, the field is
// read-only or refused the value (its message is shown, the field keeps its value).
bool CommitEditValue(QObject* sender, TcxCustomEditProperties& props, TDataSource* source, TField* field,
                     QVariant value, QWidget* messageParent);

// Shows an editor's error (a task dialog with OK, answered by the test hook when it is set).
void ShowEditError(const QString& text, QWidget* parent);

} // namespace platform
