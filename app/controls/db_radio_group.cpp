/*
 * Keeps a group of radio buttons and one dataset field in step. The field link calls DataChange to
 * load the field into the group and UpdateData to write the choice back; a click only records the
 * choice and marks the link modified, and the record update is asked for when the focus leaves the
 * group. The choice is held twice, as the item index and as text in m_value. m_inSetValue marks
 * index changes made by code, so that ButtonClicked does not take them for the user's.
 */
#include "controls/db_radio_group.h"

#include "helpers/message_dialogs.h"
#include "platform/dataset/dataset.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace fer {

using platform::TFieldType;

namespace {

// One refresh at a time for every data-aware radio group.
bool g_refreshingSettings = false;

} // namespace

TDBRadioGroupEx::TDBRadioGroupEx(QWidget* parent) : TRadioGroupEx(parent)
{
    m_link.OnDataChange = [this]() { DataChange(); };
    m_link.OnUpdateData = [this]() { UpdateData(); };
    SetShowMaskedItems(true);
    setFocusPolicy(Qt::StrongFocus);
}

TDBRadioGroupEx::~TDBRadioGroupEx()
{
    // The link is a member and outlives this body, so its callbacks into the object are cut first.
    m_link.OnDataChange = nullptr;
    m_link.OnUpdateData = nullptr;
}

void TDBRadioGroupEx::SetValues(const QStringList& values)
{
    m_values = values;
    DataChange();
}

void TDBRadioGroupEx::SetGroupItems(const QStringList& items)
{
    SetItems(items);
    DataChange();
}

// Values {"A", ""} over items {"X", "Y"} give "A" for 0 and "Y" for 1; an index outside both lists
// gives an empty text.
QString TDBRadioGroupEx::ItemValue(int i) const
{
    if (i >= 0 && i < m_values.size() && !m_values.at(i).isEmpty())
        return m_values.at(i);
    if (i >= 0 && i < Items().size())
        return Items().at(i);
    return QString();
}

// Fields of these types hold the item's index itself: a stored 2 selects the third button,
// whatever Values says.
bool TDBRadioGroupEx::HandledByPosition() const
{
    const platform::TField* f = m_link.Field();
    if (!f)
        return false;
    switch (f->DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftAutoInc:
    case TFieldType::ftFixedChar:
    case TFieldType::ftLargeint:
    case TFieldType::ftByte: return true;
    default: return false;
    }
}

void TDBRadioGroupEx::DataChange()
{
    if (!isEnabled())
        return;
    platform::TField* field = m_link.Field();
    // 1. The field's own value list and mask.
    if (field && !g_refreshingSettings) {
        // Keeps a refresh set off by the new items from replacing them again.
        g_refreshingSettings = true;
        if (auto* pl = dynamic_cast<IPickListField*>(field)) {
            if (pl->PickList() != Items())
                SetItems(pl->PickList());
            SetLstMask(pl->LstMask());
        }
        g_refreshingSettings = false;
    }
    m_inSetValue = true;
    if (!field || field->IsNull()) {
        // 2.
        m_value.clear();
        SetItemIndex(-1);
    } else if (HandledByPosition()) {
        // 3.
        SetItemIndex(int(field->AsLargeInt()));
        m_value = ItemValue(ItemIndex());
    } else if (field->DataType() == TFieldType::ftBoolean) {
        SetItemIndex(field->AsBoolean() ? 1 : 0);
        m_value = ItemValue(ItemIndex());
    } else {
        // 4.
        m_inSetValue = false;
        // SetValue raises and lowers the guard itself. It also calls OnGroupChange when the text
        // differs, which the branches above do not.
        SetValue(field->DisplayText());
        m_inSetValue = true;
    }
    m_inSetValue = false;
    // 5.
    UpdateButtons();
}

// A text that matches no item leaves no button chosen but stays in m_value, so UpdateData writes
// it back unchanged. Among equal values the first item wins.
void TDBRadioGroupEx::SetValue(const QString& v)
{
    if (v == m_value)
        return;
    int found = -1;
    for (int i = 0; i < Items().size() && found < 0; ++i)
        if (ItemValue(i) == v)
            found = i;
    m_inSetValue = true;
    SetItemIndex(found);
    m_inSetValue = false;
    m_value = v;
    if (OnGroupChange)
        OnGroupChange(this);
}

bool TDBRadioGroupEx::CanModify() { return m_link.Edit(); }

void TDBRadioGroupEx::ButtonClicked(int i)
{
    if (m_inSetValue)
        return;
    TRadioGroupEx::ButtonClicked(i);
    if (ItemIndex() >= 0)
        m_value = ItemValue(ItemIndex());
    if (m_link.Editing())
        m_link.Modified();
    if (OnGroupChange)
        OnGroupChange(this);
}

void TDBRadioGroupEx::UpdateData()
{
    platform::TField* field = m_link.Field();
    if (!field)
        return;
    if (HandledByPosition()) {
        if (ItemIndex() < 0)
            field->Clear();
        else
            field->SetAsInteger(ItemIndex());
    } else if (field->DataType() == TFieldType::ftBoolean) {
        if (ItemIndex() < 0)
            field->Clear();
        else
            field->SetAsBoolean(ItemIndex() != 0);
    } else {
        field->SetText(m_value);
    }
}

void TDBRadioGroupEx::leaveGroup()
{
    try {
        m_link.UpdateRecord();
    } catch (const platform::ERtlError& e) {
        // The focus stays in the group, on the chosen button.
        const int i = ItemIndex() >= 0 ? ItemIndex() : 0;
        if (i < ButtonCount())
            Button(i)->setFocus();
        ShowMessageEx(e.message(), window());
    }
}

void TDBRadioGroupEx::focusOutEvent(QFocusEvent* e)
{
    TRadioGroupEx::focusOutEvent(e);
    QWidget* next = QApplication::focusWidget();
    if (!next || !isAncestorOf(next))
        leaveGroup();
}

bool TDBRadioGroupEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Escape) {
            m_link.Reset();
            return true;
        }
        // Editing has to start before the base class handles the key, because ButtonClicked marks
        // the link modified only while it is editing.
        if (ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Space)
            m_link.Edit();
    } else if (event->type() == QEvent::FocusOut) {
        QWidget* next = QApplication::focusWidget();
        // isAncestorOf is false for the widget itself, hence the extra test. Moving between the
        // group's own buttons updates nothing.
        if (!next || (next != this && !isAncestorOf(next)))
            leaveGroup();
    }
    return TRadioGroupEx::eventFilter(watched, event);
}

} // namespace fer
