/*
 * Keeps the list of links bound to a data source and tells them when the dataset is replaced or
 * the source goes away.
 */
#include "platform/dbcontrols/data_source.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/source_data_link.h"

#include <algorithm>

namespace platform {

TDataSource::~TDataSource()
{
    // Loops over a copy, so a link that calls detach meanwhile can't invalidate the iteration.
    const auto links = m_links;
    for (TSourceDataLink* l : links)
        l->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    TDataSet* old = m_dataSet;
    // Stored before the links are told, so one that asks for DataSet() already gets the new
    // dataset.
    m_dataSet = dataSet;
    const auto links = m_links;
    for (TSourceDataLink* l : links)
        l->sourceChanged(old, dataSet);
}

void TDataSource::attach(TSourceDataLink* link)
{
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TDataSource::detach(TSourceDataLink* link) { m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end()); }

} // namespace platform
