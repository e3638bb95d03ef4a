/*
 * Keeps one control in step with one field by turning dataset notifications into callbacks.
 * Changes to the data, row or layout reach the control through dataChange, while UpdateRecord goes
 * the other way and asks it for its pending value. The control calls Edit before a change and
 * Modified after it; without Modified, UpdateRecord does nothing. Two flags, m_starting and
 * m_updating, hold back the notifications that the link's own actions cause.
 */
#include "platform/dbcontrols/field_data_link.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/data_source.h"

namespace platform {

void TFieldDataLink::sourceChanged(TDataSet* oldSet, TDataSet* newSet)
{
    if (oldSet && oldSet != newSet)
        oldSet->removeDataLink(this);
    if (newSet && newSet != oldSet)
        newSet->addDataLink(this);
    m_modified = false;
    // Recorded here so that stateChanged reports only later changes of the editing state.
    m_editing = Editing();
    dataChange();
}

void TFieldDataLink::SetFieldName(const QString& name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    m_modified = false;
    dataChange();
}

TField* TFieldDataLink::Field() const
{
    TDataSet* ds = DataSet();
    if (!ds || m_fieldName.isEmpty())
        return nullptr;
    return ds->FindField(m_fieldName);
}

bool TFieldDataLink::CanModify() const
{
    const TField* f = Field();
    return f && !ReadOnly && !f->ReadOnly && Active();
}

bool TFieldDataLink::Edit()
{
    if (!CanModify())
        return false;
    if (!Editing() && DataSource()->AutoEdit) {
        // Starting the edit may append the first row; the control keeps what it holds.
        m_starting = true;
        try {
            DataSet()->Edit();
        } catch (...) {
            // Left set after a failure, the flag would silence every later dataChange.
            m_starting = false;
            throw;
        }
        m_starting = false;
    }
    return Editing();
}

void TFieldDataLink::Reset()
{
    m_modified = false;
    dataChange();
}

void TFieldDataLink::UpdateRecord()
{
    if (!m_modified || m_updating)
        return;
    // Stops a nested UpdateRecord, and keeps dataChange from overwriting the control while it
    // hands over its value.
    m_updating = true;
    try {
        if (OnUpdateData)
            OnUpdateData();
    } catch (...) {
        // m_modified stays true on this path, so the pending value can be written by a later
        // attempt.
        m_updating = false;
        throw;
    }
    m_updating = false;
    m_modified = false;
}

void TFieldDataLink::dataChange()
{
    if (m_updating || m_starting)
        return;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::dataSetChanged(TDataSet&)
{
    if (m_starting)
        return;
    m_modified = false;
    dataChange();
}

void TFieldDataLink::dataSetScrolled(TDataSet&)
{
    if (m_starting)
        return;
    m_modified = false;
    dataChange();
}

void TFieldDataLink::recordChanged(TDataSet&, TField* field)
{
    // A null field stands for the whole record and passes; a change to another field is ignored.
    if (m_starting || (field && field != Field()))
        return;
    if (!m_updating)
        m_modified = false;
    dataChange();
}

void TFieldDataLink::layoutChanged(TDataSet&)
{
    if (OnLayoutChange)
        OnLayoutChange();
    dataChange();
}

void TFieldDataLink::stateChanged(TDataSet&)
{
    const bool now = Editing();
    // Going from edit to insert leaves Editing() unchanged, so the control is not told.
    if (now == m_editing)
        return;
    m_editing = now;
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::updateData(TDataSet&) { UpdateRecord(); }

} // namespace platform
