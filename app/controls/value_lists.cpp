/*
 * Copies a field's value list into the editors bound to it, without the entries its mask hides.
 * ListOf reads the field's interfaces into a TFieldList, the fill functions build the editor's
 * items from it, then signal the changed properties. Functions that replace a list write it to the
 * field first and refill from there, while the caption functions only rename items that already
 * exist. The form-wide functions walk a form's children and choose the filler by the type of
 * editor.
 */
#include "controls/value_lists.h"

#include "controls/field_classes_ex.h"
#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <cmath>
#include <typeinfo>

namespace fer {

using namespace platform;

namespace {

// Bit p hides position p: mask 5 hides 0 and 2. The range test comes first because a shift by a
// negative count or by 64 or more is undefined; such positions count as visible.
bool Hidden(TLstMask mask, int position) { return position >= 0 && position < 64 && ((mask >> position) & 1); }

QStringList LinesOf(const QString& text)
{
    QString t = text;
    // The pairs go first; replacing lone carriage returns before them would turn each pair into
    // two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Only one empty line at the end is dropped, so a final line break adds no entry while blank
    // lines inside the text keep their place. An empty text gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The value list of a field: its entries, mask, code base and order; false when the field has
// none of the kinds asked.
struct TFieldList {
    // Both pointers refer to lists held by the field, not copies, so a TFieldList must not be kept
    // across a change of the field's list.
    const QStringList* pick = nullptr;
    TLstMask mask = 0;
    bool baseZero = true;
    // Stays null for a field without IBaseZeroField; callers test it before use.
    const QStringList* ordre = nullptr;
    bool coded = false; // byte or small integer
};

bool ListOf(TField* field, TFieldList& out)
{
    // A cast of a null pointer gives null, so an unbound editor's missing field ends here with
    // false.
    auto* pl = dynamic_cast<IPickListField*>(field);
    if (!pl)
        return false;
    out.pick = &pl->PickList();
    out.mask = pl->LstMask();
    if (auto* bz = dynamic_cast<IBaseZeroField*>(field)) {
        out.baseZero = bz->BaseZero();
        out.ordre = &bz->OrdreList();
        out.coded = true;
    }
    return true;
}

bool IsCodedKind(TField* f) { return dynamic_cast<TByteFieldEx*>(f) || dynamic_cast<TSmallintFieldEx*>(f); }
bool IsTextKind(TField* f) { return dynamic_cast<TStringFieldEx*>(f) || dynamic_cast<TWideStringFieldEx*>(f); }

// The items of a coded list: code r - 1 or r for entry r - 1, hidden codes left out.
void AddCodedItems(TcxImageComboBoxItems& items, const TFieldList& l, const QStringList* Values)
{
    for (int r = 1; r <= l.pick->size(); ++r) {
        const int code = l.baseZero ? r - 1 : r;
        if (Hidden(l.mask, code))
            continue;
        // A code past the end of Values gets an empty string, and its item is still added.
        const QVariant value = Values ? QVariant(code < Values->size() ? Values->at(code) : QString()) : QVariant(code);
        items.Add(value, l.pick->at(r - 1));
    }
}

// The items rebuilt in the order list's order; items it does not name are dropped.
void ApplyOrder(TcxImageComboBoxItems& items, const QStringList& ordre)
{
    // No order list means the items keep their order; without this test every item would be
    // dropped.
    if (ordre.isEmpty())
        return;
    // Built apart because the items are still being searched. Items 0, 1, 2 with the order "2",
    // "0" become 2, 0; a code that matches no item is skipped.
    QList<TcxImageComboBoxItem> ordered;
    for (const QString& code : ordre)
        for (const TcxImageComboBoxItem& item : items.items())
            if (EditValuesEqual(item.Value, code.trimmed())) {
                ordered.append(item);
                break;
            }
    items.setItems(ordered);
}

// Also accepts text that reads as a number, and rounds it to the nearest integer. When it returns
// false, out is left as it was.
bool IsNumeric(const QVariant& v, qint64& out)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return false;
    out = qint64(std::nearbyint(d));
    return true;
}

// A hidden code never stays selected: the field takes the first item's value.
void SwitchToFirstItem(TField* field, const TcxImageComboBoxItems& items)
{
    if (items.Count() == 0 || !field || !field->DataSet())
        return;
    // The dataset enters edit state before the value is written; nothing is posted here, so the
    // change stays pending in the record.
    field->DataSet()->Edit();
    field->SetText(items.Item(0).Value.toString());
}

// The row editor's fill, shared by single rows and multi-editor items.
void FillRowEditor(TcxEditorRowProperties& props, bool withOrder)
{
    TField* field = props.BoundField();
    if (!field)
        return;
    if (!IsCodedKind(field) && !IsTextKind(field) && !dynamic_cast<TFloatFieldEx*>(field))
        return;
    TFieldList l;
    // An empty list returns before the items are touched, so the editor keeps those it had.
    if (!ListOf(field, l) || l.pick->isEmpty())
        return;
    // Text and float fields have no codes of their own, so their entries are numbered from 0.
    if (!IsCodedKind(field))
        l.baseZero = true;
    try {
        TcxCustomEditProperties& ep = props.EditProperties();
        if (ep.Kind() == TcxEditKind::Combo) {
            auto& cp = static_cast<TcxComboBoxProperties&>(ep);
            cp.Items.clear();
            for (int i = 0; i < l.pick->size(); ++i)
                if (!Hidden(l.mask, i))
                    cp.Items << l.pick->at(i);
        } else if (ep.Kind() == TcxEditKind::ImageCombo) {
            auto& ip = static_cast<TcxImageComboBoxProperties&>(ep);
            // Read before the items are cleared, so that the refill cannot influence the value
            // being checked.
            const QVariant value = props.Value();
            qint64 C = 0;
            const bool numeric = IsNumeric(value, C);
            ip.Items.Clear();
            AddCodedItems(ip.Items, l, nullptr);
            // This runs before the ordering below, so the replacement value is that of the first
            // visible entry in list order, not the first one in the order list.
            if (numeric && l.mask != 0 && Hidden(l.mask, int(C)))
                SwitchToFirstItem(field, ip.Items);
            if (withOrder && numeric && IsCodedKind(field) && l.ordre)
                ApplyOrder(ip.Items, *l.ordre);
        }
    } catch (...) {
        // The filling stops where it failed.
    }
    // Reached after a failure too, so the editor is told about whatever items it received.
    props.Changed();
}

template <class T>
bool IsExactly(QObject* o)
{
    // The dynamic type must be T itself, so classes derived from T do not match. The null test
    // comes first because typeid on a dereferenced null pointer throws.
    return o && typeid(*o) == typeid(T);
}

bool NameMatches(const QString& bound, const QString& wanted)
{
    return wanted.isEmpty() || bound.compare(wanted, Qt::CaseInsensitive) == 0;
}

void SetSpinBounds(TcxDBSpinEdit& spin, bool floatBounds)
{
    TField* f = spin.BoundField();
    if (!f)
        return;
    // A float field hands over its bounds with their fractions and switches the editor to float
    // values. An unbound editor returned above keeps the bounds it had.
    if (auto* ff = dynamic_cast<TFloatField*>(f); ff && floatBounds) {
        spin.Properties().MinValue = ff->MinValue;
        spin.Properties().MaxValue = ff->MaxValue;
        spin.Properties().FloatValue = true;
    } else if (auto* fi = dynamic_cast<TIntegerField*>(f)) {
        spin.Properties().MinValue = double(fi->MinValue);
        spin.Properties().MaxValue = double(fi->MaxValue);
    } else if (auto* ff2 = dynamic_cast<TFloatField*>(f)) {
        spin.Properties().MinValue = std::trunc(ff2->MinValue);
        spin.Properties().MaxValue = std::trunc(ff2->MaxValue);
    }
    spin.PropertiesChanged();
}

} // namespace

void FillComboFromField(TcxDBComboBox& combo)
{
    TField* field = combo.BoundField();
    // Integer fields are accepted here, unlike in the row editors' filler. A null field fails
    // every cast and returns.
    if (!dynamic_cast<TIntegerFieldEx*>(field) && !dynamic_cast<TByteFieldEx*>(field) &&
        !dynamic_cast<TSmallintFieldEx*>(field) && !IsTextKind(field) && !dynamic_cast<TFloatFieldEx*>(field))
        return;
    TFieldList l;
    if (!ListOf(field, l) || l.pick->isEmpty())
        return;
    try {
        // The list is collected apart and assigned in one step, so a failure on the way leaves the
        // combo with its former items.
        QStringList items;
        for (int i = 0; i < l.pick->size(); ++i)
            if (!Hidden(l.mask, i))
                items << l.pick->at(i);
        combo.Properties().Items = items;
    } catch (...) {
    }
    combo.PropertiesChanged();
}

void FillImageComboFromField(TcxDBImageComboBox& combo, const QStringList* Values)
{
    TField* field = combo.BoundField();
    const bool coded = IsCodedKind(field);
    const bool text = IsTextKind(field);
    const bool boolean = dynamic_cast<TBooleanFieldEx*>(field) != nullptr;
    if (!coded && !text && !boolean)
        return;
    TFieldList l;
    if (!ListOf(field, l) || l.pick->isEmpty())
        return;
    // 1. The value selected before the refill.
    const QVariant V = combo.EditValue();
    TcxImageComboBoxItems& items = combo.Properties().Items;
    try {
        items.Clear();
        if (coded) {
            // 2.
            AddCodedItems(items, l, Values);
            if (l.ordre)
                ApplyOrder(items, *l.ordre);
        } else if (text) {
            // 3.
            for (int i = 0; i < l.pick->size(); ++i)
                if (!Hidden(l.mask, i))
                    items.Add(Values ? QVariant(i < Values->size() ? Values->at(i) : QString()) : QVariant(l.pick->at(i)),
                              l.pick->at(i));
        } else {
            // 4.
            for (int i = 0; i < l.pick->size(); ++i)
                if (!Hidden(l.mask, i))
                    items.Add(Values ? QVariant(i < Values->size() ? Values->at(i) : QString()) : QVariant(i != 0),
                              l.pick->at(i));
        }
        // 5.
        qint64 v = 0;
        // V is compared as a code, so the mask bit is the one tested when the items were built.
        // With mask 2 a boolean field holding true has its entry 1 hidden and moves to the first
        // item, false.
        if (l.mask != 0 && IsNumeric(V, v) && Hidden(l.mask, int(v)))
            SwitchToFirstItem(field, items);
    } catch (...) {
    }
    combo.PropertiesChanged();
}

void FillEditorRowFromField(TcxDBEditorRow& row) { FillRowEditor(row.Properties(), false); }

void FillEditorRowPropsFromField(TcxEditorRowProperties& props) { FillRowEditor(props, true); }

void FillEditorRowItemFromField(TcxDBEditorRowItemProperties& editor) { FillRowEditor(editor, false); }

void SetComboList(TcxDBComboBox& combo, const QString& Text)
{
    TField* field = combo.BoundField();
    auto* pl = dynamic_cast<IPickListField*>(field);
    if (!pl || !(IsCodedKind(field) || IsTextKind(field) || dynamic_cast<TFloatFieldEx*>(field)))
        return;
    // The mask's bits refer to positions in the former list and would hide unrelated entries of
    // the new one, so it is emptied before the refill.
    pl->SetLstMask(0);
    pl->SetPickList(LinesOf(Text));
    FillComboFromField(combo);
}

void ResetImageComboList(TcxDBImageComboBox& combo, const QString& Text)
{
    TField* field = combo.BoundField();
    auto* pl = dynamic_cast<IPickListField*>(field);
    // Narrower than SetComboList: float fields are refused, as the image combo filler does not
    // handle them.
    if (!pl || !(IsCodedKind(field) || IsTextKind(field)))
        return;
    pl->SetLstMask(0);
    pl->SetPickList(LinesOf(Text));
    FillImageComboFromField(combo);
}

void SetImageComboList(TcxDBImageComboBox& combo, const QString& Text)
{
    TField* field = combo.BoundField();
    if (!IsCodedKind(field) && !IsTextKind(field))
        return;
    TFieldList l;
    if (!ListOf(field, l))
        return;
    // Only the captions shown change. The field keeps its own list, so the next refill from it
    // brings the former captions back.
    const QStringList lines = LinesOf(Text);
    TcxImageComboBoxItems& items = combo.Properties().Items;
    for (int a = 0; a < l.pick->size(); ++a)
        if (!Hidden(l.mask, a) && a < lines.size() && a < items.Count())
            items.Item(a).Description = lines.at(a);
    combo.PropertiesChanged();
}

void SetImageComboCaptions(TcxImageComboBoxItems& items, const QString& Text)
{
    // Extra lines are ignored and items without a line keep their caption. No change is signalled
    // here, because the items do not know their editor; the caller has to do it.
    const QStringList lines = LinesOf(Text);
    for (int i = 0; i < items.Count() && i < lines.size(); ++i)
        items.Item(i).Description = lines.at(i);
}

void SetEditorRowCaptions(TcxDBEditorRow& row, const QString& Text)
{
    TcxCustomEditProperties& ep = row.Properties().EditProperties();
    // The kind must be checked before the cast below, which is not verified at run time.
    if (ep.Kind() != TcxEditKind::ImageCombo)
        return;
    SetImageComboCaptions(static_cast<TcxImageComboBoxProperties&>(ep).Items, Text);
    row.Properties().Changed();
}

void FillImageComboItems(TcxImageComboBoxItems& items, const QString& Descriptions, const QString& Values)
{
    items.Clear();
    const QStringList descriptions = LinesOf(Descriptions);
    const QStringList values = LinesOf(Values);
    // With no Values each description is its own value. Otherwise the lines are paired:
    // descriptions "A", "B" with the single value "1" give "1" for A and an empty value for B.
    for (int i = 0; i < descriptions.size(); ++i)
        items.Add(values.isEmpty() ? descriptions.at(i) : (i < values.size() ? values.at(i) : QString()),
                  descriptions.at(i));
}

void FillImageComboIndexed(TcxImageComboBoxItems& items, const QString& Text, bool BaseZero)
{
    items.Clear();
    const QStringList lines = LinesOf(Text);
    // Three lines get the values 0, 1, 2 with BaseZero and 1, 2, 3 without.
    for (int i = 0; i < lines.size(); ++i)
        items.Add(BaseZero ? i : i + 1, lines.at(i));
}

void InitFormDBEditors(QWidget* form, const QString& FieldName)
{
    if (!form)
        return;
    // The search covers nested children at every depth, and works on a list made beforehand.
    for (QObject* o : form->findChildren<QObject*>()) {
        if (auto* edit = dynamic_cast<TcxCustomEdit*>(o)) {
            if (!NameMatches(edit->BoundFieldName(), FieldName))
                continue;
            // Exact types only: an editor of a derived class is passed over and keeps its own
            // setup. The match also makes the downcasts valid.
            if (IsExactly<TcxDBSpinEdit>(o))
                SetSpinBounds(static_cast<TcxDBSpinEdit&>(*edit), true);
            else if (IsExactly<TcxDBComboBox>(o))
                FillComboFromField(static_cast<TcxDBComboBox&>(*edit));
            else if (IsExactly<TcxDBImageComboBox>(o))
                FillImageComboFromField(static_cast<TcxDBImageComboBox&>(*edit));
        } else if (auto* row = dynamic_cast<TcxDBEditorRow*>(o)) {
            const TcxEditKind k = row->Properties().EditProperties().Kind();
            if ((k == TcxEditKind::Combo || k == TcxEditKind::ImageCombo) &&
                NameMatches(row->BoundFieldName(), FieldName))
                FillEditorRowFromField(*row);
        } else if (auto* multi = dynamic_cast<TcxDBMultiEditorRow*>(o)) {
            // The items of a multi-editor row each have their own field, so kind and name are
            // checked one by one.
            for (TcxDBEditorRowItemProperties* e : multi->Properties.Editors.Items) {
                const TcxEditKind k = e->EditProperties().Kind();
                if ((k == TcxEditKind::Combo || k == TcxEditKind::ImageCombo) &&
                    NameMatches(e->BoundFieldName(), FieldName))
                    FillEditorRowItemFromField(*e);
            }
        }
    }
}

// Unlike InitFormDBEditors, this also reaches classes derived from TcxDBSpinEdit and does not
// filter by field name.
void SetSpinEditBounds(QWidget* form)
{
    if (!form)
        return;
    // The editors carry no meta-object of their own: found among the widgets by their type.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (auto* spin = dynamic_cast<TcxDBSpinEdit*>(w))
            SetSpinBounds(*spin, true);
}

void FillFormImageCombos(QWidget* form)
{
    if (!form)
        return;
    for (QObject* o : form->findChildren<QObject*>()) {
        // These casts accept derived editors as well, which InitFormDBEditors leaves out.
        if (auto* combo = dynamic_cast<TcxDBComboBox*>(o))
            FillComboFromField(*combo);
        else if (auto* icombo = dynamic_cast<TcxDBImageComboBox*>(o))
            FillImageComboFromField(*icombo);
        else if (auto* row = dynamic_cast<TcxDBEditorRow*>(o)) {
            // Rows with a plain combo are skipped here. A single row goes through the variant that
            // applies the order list, while the items of a multi-editor row below are filled
            // without it.
            if (row->Properties().EditProperties().Kind() == TcxEditKind::ImageCombo)
                FillEditorRowPropsFromField(row->Properties());
        } else if (auto* multi = dynamic_cast<TcxDBMultiEditorRow*>(o)) {
            for (TcxDBEditorRowItemProperties* e : multi->Properties.Editors.Items)
                if (e->EditProperties().Kind() == TcxEditKind::ImageCombo)
                    FillEditorRowItemFromField(*e);
        }
    }
}

} // namespace fer
