#pragma once
// The one validation of numbers typed into the bound editors of the editing
// forms (stand-alone editors, vertical-grid rows and their multi-editor
// items, tree-list columns, or a field itself): either decimal separator,
// trailing units dropped, the value forced into the bounds of the bound field
// with the range message; and the key filter that turns a typed point or
// comma into the locale's separator.
//
// (The shared helpers cannot include the field classes, hence these live
// beside them.)
#include <QChar>
#include <QString>
#include <QVariant>

class QObject;

namespace platform {
class TField;
class TcxDBVerticalGrid;
} // namespace platform

namespace fer {

// The shape of the editors' validate event: DisplayValue in and out, ErrorText the range
// message when one is shown, Error whether the editor refuses the entry.
void ValidateNumericInput(QObject* Sender, QVariant& DisplayValue, QString& ErrorText, bool& Error);
// The same with a field as the sender (no parent window for the messages).
void ValidateFieldNumericInput(platform::TField* Sender, QVariant& DisplayValue, QString& ErrorText, bool& Error);

// Key filter of bound text editors bound to a float field: "." or "," becomes the locale's
// decimal separator, or is swallowed (QChar(0)) when the text already holds one outside the
// selection.
void DecimalKeyPress(QObject* Sender, QChar& Key);
// The same filter for the in-place editor open in a vertical grid, when the
// field it edits is a float field.
void InplaceDecimalKeyPress(platform::TcxDBVerticalGrid* Grid, QChar& Key);

// A text read with the program's format settings; raises EConvertError (the run time's
// French message) on a bad text.
long double StrToFloatLocale(const QString& Text);

// The text of the field bound to a bound spin edit holding a value, for the byte, small
// integer, integer and float field classes of the program; empty otherwise.
void GetSpinEditFieldText(QObject* Sender, QString& Text);

} // namespace fer
