#pragma once
// Small operations the record forms share over their bound editors: greying
// and locking vertical-grid rows, the field behind a row or control, combo
// items looked up by value or text, combo items from a "code=label" list, a
// hidden coded value kept out of an image combo box, either decimal separator
// typed in float spin editors, and the look-up of items-panel items and tree
// nodes.
#include "controls/field_classes_ex.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QObject;
class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class TcxCustomRow;
class TcxDBVerticalGrid;
class TcxImageComboBoxItems;
class TcxImageComboBoxProperties;
class TcxStyle;
} // namespace platform

namespace fer {

class TKprItemsPanel;

// Greys (tag 1) or restores (tag 0) a row; a category passes it on to its rows. The
// disabled style defaults to the program's shared one.
void ApplyRowStyles(platform::TcxCustomRow* Row, bool Enabled, platform::TcxStyle* EnabledStyle,
                    platform::TcxStyle* DisabledStyle);
// The name of the field bound to a row or control; empty when unbound.
QString GetRowFieldName(QObject* RowOrControl);
// True when the row is unbound or its field is not in the list (compared without case).
bool RowFieldNotInList(QObject* RowOrControl, const QStringList& FieldNames);
// Sets the read-only switch of a control or of its properties; false when it has none.
bool SetControlReadOnly(QObject* Control, bool ReadOnly);

int IndexOfComboValue(const platform::TcxImageComboBoxItems& Items, const QVariant& Value);
int ComboIndexOfValue(const platform::TcxImageComboBoxProperties& Properties, const QVariant& Value);
int IndexOfComboText(const platform::TcxImageComboBoxItems& Items, const QVariant& Text);
// One item per "code=label" line (lines 0..63 in Excluded skipped): the code padded or cut to
// 4 characters before the label as description, the whole code as value.
void AddComboItemsFromList(platform::TcxImageComboBoxItems& Items, const QString& ListText, std::uint64_t Excluded);

// The drop-down handler of the bound image combo boxes, stand-alone or a grid row's (the
// row, or one editor of a multi-editor row, as the sender): a read-only combo stays closed;
// a current value hidden by the field's mask is replaced by the first item's value.
void ImageComboDropDown(QObject* Control);
// Every image combo row of the grid runs the drop-down handler above when its list drops
// down, after the row's own handler. Rows hooked already are left as they are.
void HookImageComboDropDowns(platform::TcxDBVerticalGrid* Grid);
// The same for every vertical grid of a form.
void HookFormImageComboDropDowns(QWidget* Form);
// A comma or point typed into a float spin editor of the grid becomes the user's separator.
void SetSpinEditSeparator(platform::TcxDBVerticalGrid* Grid, QChar& Key);

int IndexOfPanelItem(const TKprItemsPanel& Panel, const QString& Name);
// The first node (depth first) whose data (Qt::UserRole) is the object.
QTreeWidgetItem* FindNodeByData(QTreeWidget* Tree, QObject* Data);
// The nodes' data are the pages of a form (their window title is the caption): from the node
// of the page named "TSCircuit" on, the first whose page has that caption.
QTreeWidgetItem* FindPageNodeByCaption(QTreeWidget* Tree, const QString& Caption);

} // namespace fer
