/*
 * Helps record forms drive their bound grid rows, combo boxes and trees, mostly through free
 * functions that find out by dynamic cast what they were given and do nothing, or return an empty
 * result or -1, when it does not fit. The largest part concerns image combos:
 * HookFormImageComboDropDowns goes through a form's grids and chains ImageComboDropDown behind
 * each image combo's popup handler, and that replaces a value the field's mask hides. The tree
 * look-ups share one depth-first walk that stops at the first match. No state is kept here except
 * a marker property on each hooked editor.
 */
#include "controls/editor_helpers.h"

#include "controls/items_panel.h"
#include "controls/record_dataset.h"
#include "helpers/text_helpers.h"
#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/bound_interfaces.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/edit_value.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format_settings.h"
#include "services/disabled_style.h"

#include <QTreeWidget>
#include <functional>

namespace fer {

using namespace platform;

namespace {

void SetEditorEnabled(TcxEditorRowProperties& e, bool enabled)
{
    e.EditProperties().ReadOnly = !enabled;
    e.Options.Editing = enabled;
    e.Changed();
}

} // namespace

// A category is styled and passes the call on whether or not it is visible, but any other row that
// is hidden is skipped and keeps its former style, tag and lock. Rows shown later therefore need
// another call.
void ApplyRowStyles(TcxCustomRow* Row, bool Enabled, TcxStyle* EnabledStyle, TcxStyle* DisabledStyle)
{
    if (!Row)
        return;
    TcxStyle* disabled = DisabledStyle ? DisabledStyle : &SharedDisabledStyle();
    if (Row->Kind() == TcxRowKind::Category) {
        Row->SetHeaderStyle(Enabled ? EnabledStyle : disabled);
        Row->Tag = Enabled ? 0 : 1;
        for (int i = 0; i < Row->Count(); ++i)
            ApplyRowStyles(Row->Rows(i), Enabled, EnabledStyle, DisabledStyle);
        return;
    }
    if (!Row->Visible())
        return;
    Row->SetContentStyle(Enabled ? EnabledStyle : disabled);
    Row->Tag = Enabled ? 0 : 1;
    try {
        if (Row->Kind() == TcxRowKind::MultiEditor) {
            for (TcxDBEditorRowItemProperties* e : static_cast<TcxDBMultiEditorRow*>(Row)->Properties.Editors.Items)
                SetEditorEnabled(*e, Enabled);
        } else if (Row->Kind() == TcxRowKind::Editor) {
            TcxEditorRowProperties& p = static_cast<TcxDBEditorRow*>(Row)->Properties();
            // The read-only switch is set only where the row has edit properties; Options.Editing
            // locks or unlocks the row in either case.
            if (p.HasEditProperties())
                p.EditProperties().ReadOnly = !Enabled;
            p.Options.Editing = Enabled;
            p.Changed();
        }
    } catch (...) {
        // The editors keep what could not be changed.
    }
}

QString GetRowFieldName(QObject* RowOrControl)
{
    if (auto* bound = dynamic_cast<IcxFieldBound*>(RowOrControl))
        return bound->BoundFieldName();
    return QString();
}

// An unbound row counts as not in the list, so callers cannot tell it from a bound row whose field
// is missing there.
bool RowFieldNotInList(QObject* RowOrControl, const QStringList& FieldNames)
{
    const QString name = GetRowFieldName(RowOrControl);
    return name.isEmpty() || !FieldNames.contains(name, Qt::CaseInsensitive);
}

bool SetControlReadOnly(QObject* Control, bool ReadOnly)
{
    if (auto* ro = dynamic_cast<IcxReadOnly*>(Control)) {
        ro->SetReadOnly(ReadOnly);
        return true;
    }
    return false;
}

// An invalid or null value matches nothing, not even an item with an empty value. The first item
// whose value cannot be compared with it ends the search with -1, even if a later item would
// match.
int IndexOfComboValue(const TcxImageComboBoxItems& Items, const QVariant& Value)
{
    if (!Value.isValid() || Value.isNull())
        return -1;
    for (int i = 0; i < Items.Count(); ++i) {
        bool comparable = true;
        const bool equal = EditValuesEqual(Items.Item(i).Value, Value, &comparable);
        if (!comparable)
            return -1;
        if (equal)
            return i;
    }
    return -1;
}

int ComboIndexOfValue(const TcxImageComboBoxProperties& Properties, const QVariant& Value)
{
    return Properties.FindItemByValue(Value);
}

int IndexOfComboText(const TcxImageComboBoxItems& Items, const QVariant& Text)
{
    const QString t = Text.toString();
    for (int i = 0; i < Items.Count(); ++i)
        if (Items.Item(i).Description == t)
            return i;
    return -1;
}

// The line "AB=Pump" gives the value "AB" and the description "AB  Pump"; "ABCDE=Pump" keeps the
// value "ABCDE" but shows "ABCDPump". A line without "=" is all code and has no label. The bits of
// Excluded count lines of the text, not items added: 5 (bits 0 and 2) leaves out the first and
// third lines, and the second becomes item 0.
void AddComboItemsFromList(TcxImageComboBoxItems& Items, const QString& ListText, std::uint64_t Excluded)
{
    QString text = ListText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A closing line break yields one empty piece that is no line. Blank lines before it are kept
    // and use up a bit of the mask.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        // Shifting a 64-bit value by 64 or more is undefined, so the index is tested first; lines
        // from 64 on cannot be excluded.
        if (i <= 63 && ((Excluded >> i) & 1))
            continue;
        const QString& line = lines.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString code = eq < 0 ? line : line.left(eq);
        const QString label = eq < 0 ? QString() : line.mid(eq + 1);
        Items.Add(code, PadRightChar(code, 4, QLatin1Char(' ')).left(4) + label);
    }
}

namespace {

// Steps 2 and 3 of the drop-down rule: a current value the field's mask hides
// is replaced by the first item's value. True when the field was set.
bool ReplaceHiddenValue(const TcxImageComboBoxItems& items, TField* field, const QVariant& value)
{
    const bool integerKind = dynamic_cast<TSmallintFieldEx*>(field) || dynamic_cast<TIntegerFieldEx*>(field);
    const bool textKind = dynamic_cast<TStringFieldEx*>(field) || dynamic_cast<TWideStringFieldEx*>(field);
    const bool floatKind = dynamic_cast<TFloatFieldEx*>(field) != nullptr;
    if (!integerKind && !textKind && !floatKind)
        return false;
    // The cast is not tested because the kind checks above let through only the extended field
    // classes, which must all implement IPickListField.
    const TLstMask mask = dynamic_cast<IPickListField*>(field)->LstMask();
    if (mask == 0)
        return false;
    // An integer field holds the position itself, while text and float fields hold a value that is
    // looked up among the items. With mask 4 (bit 2), an integer field holding 2 is hidden and
    // gets the first item's value; one holding 1 is left alone.
    const int position = integerKind ? (value.isValid() && !value.isNull() ? value.toInt() : -1)
                                     : IndexOfComboValue(items, value);
    if (position < 0 || position > 63 || !((mask >> position) & 1) || items.Count() == 0)
        return false;
    auto* ds = dynamic_cast<TJvKprFerDataset*>(field->DataSet());
    const QVariant first = items.Item(0).Value;
    if (ds) {
        // The value is converted to the field's own kind before it is handed to the record
        // dataset.
        if (integerKind)
            ds->SetFieldValue(field->FieldName, std::int32_t(first.toInt()));
        else if (textKind)
            ds->SetFieldValue(field->FieldName, first.toString());
        else
            ds->SetFieldValue(field->FieldName, first.toDouble());
    } else if (field->DataSet()) {
        // The other datasets are put in edit mode and left there; posting is up to the caller or
        // the user.
        field->DataSet()->Edit();
        field->SetValue(first);
    } else {
        return false;
    }
    return true;
}

// The editor properties behind a grid row's image combo: a plain editor row
// or one editor of a multi-editor row.
TcxEditorRowProperties* GridRowEditor(QObject* Control)
{
    if (auto* row = dynamic_cast<TcxDBEditorRow*>(Control))
        return &row->Properties();
    return dynamic_cast<TcxEditorRowProperties*>(Control);
}

} // namespace

// The sender decides the path: a stand-alone combo is judged by the value in its editor, a grid
// row by the value in its field.
void ImageComboDropDown(QObject* Control)
{
    if (auto* combo = dynamic_cast<TcxDBImageComboBox*>(Control)) {
        // 1. A read-only combo keeps its list closed (its editor does not open it).
        if (combo->Properties().ReadOnly)
            return;
        // 2-3.
        TField* field = combo->BoundField();
        if (field)
            ReplaceHiddenValue(combo->Properties().Items, field, combo->EditValue());
        return;
    }
    TcxEditorRowProperties* editor = GridRowEditor(Control);
    auto* properties = editor ? dynamic_cast<TcxImageComboBoxProperties*>(&editor->EditProperties()) : nullptr;
    if (!properties || properties->ReadOnly)
        return;
    TField* field = editor->BoundField();
    if (!field || !ReplaceHiddenValue(properties->Items, field, field->Value()))
        return;
    // The row's open editor shows the value put in place.
    TcxDBVerticalGrid* grid = editor->Row() ? editor->Row()->VerticalGrid() : nullptr;
    // The editor was filled before the field changed, so it is given the new value, but only if it
    // belongs to this very row or item.
    if (TcxInplaceEditor* open = grid ? grid->InplaceEditor() : nullptr; open && open->Sender() == Control)
        open->SetValue(FieldToEditValue(*properties, field));
}

void HookImageComboDropDowns(TcxDBVerticalGrid* Grid)
{
    if (!Grid)
        return;
    // Each editor is hooked once; an editor whose properties were replaced is hooked again.
    const auto hook = [](TcxEditorRowProperties& editor) {
        TcxCustomEditProperties& properties = editor.EditProperties();
        // The marker is the address of the properties object, not a plain flag: new properties
        // have another address and none of the chained handler, so they get hooked, while a second
        // call on the same ones does not chain the rule twice.
        const QVariant hooked = QVariant::fromValue(quintptr(&properties));
        if (properties.Kind() != TcxEditKind::ImageCombo || editor.property("fer_dropDownRule") == hooked)
            return;
        editor.setProperty("fer_dropDownRule", hooked);
        // The former handler is copied into the lambda before the assignment replaces it. It runs
        // first, so the rule sees the items and value that it leaves.
        properties.OnInitPopup = [own = properties.OnInitPopup](QObject* sender) {
            if (own)
                own(sender);
            ImageComboDropDown(sender);
        };
    };
    for (TcxCustomRow* row : Grid->AllRows()) {
        if (row->Kind() == TcxRowKind::Editor)
            hook(static_cast<TcxDBEditorRow*>(row)->Properties());
        else if (row->Kind() == TcxRowKind::MultiEditor)
            for (TcxDBEditorRowItemProperties* item : static_cast<TcxDBMultiEditorRow*>(row)->Properties.Editors.Items)
                hook(*item);
    }
}

void HookFormImageComboDropDowns(QWidget* Form)
{
    if (Form)
        for (TcxDBVerticalGrid* grid : Form->findChildren<TcxDBVerticalGrid*>())
            HookImageComboDropDowns(grid);
}

// With a comma as the user's separator, a typed point becomes a comma. Key is changed in place,
// and only while a spin editor is open on a float field; in other editors the character stays as
// typed.
void SetSpinEditSeparator(TcxDBVerticalGrid* Grid, QChar& Key)
{
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    if (!Grid || (Key != QLatin1Char(',') && Key != QLatin1Char('.')) || Key == sep)
        return;
    TcxInplaceEditor* ed = Grid->InplaceEditor();
    if (!ed || ed->Properties().Kind() != TcxEditKind::Spin)
        return;
    if (dynamic_cast<TFloatField*>(Grid->InplaceEditorField()))
        Key = sep;
}

int IndexOfPanelItem(const TKprItemsPanel& Panel, const QString& Name)
{
    for (int i = 0; i < Panel.Count(); ++i)
        if (QObject* o = Panel.Objects(i); o && o->objectName().compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// Visits a node before its children. The shared stop flag ends the loops at every level of the
// recursion once f has accepted a node.
void Walk(QTreeWidgetItem* item, const std::function<bool(QTreeWidgetItem*)>& f, bool& stop)
{
    if (stop)
        return;
    if (f(item)) {
        stop = true;
        return;
    }
    for (int i = 0; i < item->childCount() && !stop; ++i)
        Walk(item->child(i), f, stop);
}

QTreeWidgetItem* FindNode(QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& f)
{
    if (!tree)
        return nullptr;
    QTreeWidgetItem* found = nullptr;
    bool stop = false;
    for (int i = 0; i < tree->topLevelItemCount() && !stop; ++i)
        Walk(tree->topLevelItem(i),
             [&](QTreeWidgetItem* it) {
                 if (f(it)) {
                     found = it;
                     return true;
                 }
                 return false;
             },
             stop);
    return found;
}

// Gives null when the node holds no object, so FindNodeByData called with null finds the first
// such node.
QObject* DataOf(QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).value<QObject*>(); }

} // namespace

QTreeWidgetItem* FindNodeByData(QTreeWidget* Tree, QObject* Data)
{
    return FindNode(Tree, [Data](QTreeWidgetItem* it) { return DataOf(it) == Data; });
}

QTreeWidgetItem* FindPageNodeByCaption(QTreeWidget* Tree, const QString& Caption)
{
    // The flag lives across the calls of the lambda, so the result depends on the depth-first
    // order of the visits. The "TSCircuit" page can itself be the match, as its caption is tested
    // in the same call that sets the flag.
    bool started = false;
    return FindNode(Tree, [&](QTreeWidgetItem* it) {
        auto* page = qobject_cast<QWidget*>(DataOf(it));
        if (!started && page && page->objectName() == QStringLiteral("TSCircuit"))
            started = true;
        return started && page && page->windowTitle() == Caption;
    });
}

} // namespace fer
