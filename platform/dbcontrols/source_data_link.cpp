/*
 * Joins a link to a data source and, through it, to that source's dataset, and passes the
 * dataset's notifications on to optional callbacks. The link is registered twice, with the source
 * and with the dataset; SetDataSource and sourceChanged keep both in step.
 */
#include "platform/dbcontrols/source_data_link.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/data_source.h"

namespace platform {

TSourceDataLink::~TSourceDataLink()
{
    // Source and dataset were each handed this pointer, so both registrations end here.
    if (m_source) {
        if (TDataSet* ds = m_source->DataSet())
            ds->removeDataLink(this);
        m_source->detach(this);
    }
}

void TSourceDataLink::SetDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    // Read before m_source changes: DataSet() goes through m_source and would afterwards give the
    // new dataset, leaving the link registered with the old one.
    TDataSet* old = DataSet();
    if (m_source)
        m_source->detach(this);
    m_source = source;
    if (m_source)
        m_source->attach(this);
    sourceChanged(old, DataSet());
}

void TSourceDataLink::sourceChanged(TDataSet* oldSet, TDataSet* newSet)
{
    // Two sources may show the same dataset; the link then stays registered once, and only the
    // callback runs.
    if (oldSet && oldSet != newSet)
        oldSet->removeDataLink(this);
    if (newSet && newSet != oldSet)
        newSet->addDataLink(this);
    if (OnDataSetChange)
        OnDataSetChange();
}

TDataSet* TSourceDataLink::DataSet() const { return m_source ? m_source->DataSet() : nullptr; }

bool TSourceDataLink::Active() const
{
    TDataSet* ds = DataSet();
    return ds && ds->Active();
}

bool TSourceDataLink::Editing() const
{
    // No source or no dataset counts as not editing.
    TDataSet* ds = DataSet();
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

void TSourceDataLink::dataSetChanged(TDataSet&)
{
    if (OnDataSetChange)
        OnDataSetChange();
}

void TSourceDataLink::dataSetScrolled(TDataSet&)
{
    if (OnScroll)
        OnScroll();
}

void TSourceDataLink::recordChanged(TDataSet&, TField* field)
{
    if (OnRecordChange)
        OnRecordChange(field);
}

void TSourceDataLink::layoutChanged(TDataSet&)
{
    if (OnLayoutChange)
        OnLayoutChange();
}

void TSourceDataLink::stateChanged(TDataSet&)
{
    if (OnStateChange)
        OnStateChange();
}

void TSourceDataLink::dataSetDestroying(TDataSet& ds)
{
    // The source shows nothing afterwards; every link bound to it follows.
    if (m_source && m_source->DataSet() == &ds)
        m_source->SetDataSet(nullptr);
    else
        ds.removeDataLink(this);
}

void TSourceDataLink::updateData(TDataSet&)
{
    if (OnUpdateData)
        OnUpdateData();
}

} // namespace platform
