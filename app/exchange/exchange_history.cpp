#include "exchange/exchange_history.h"

namespace fer {

void TGestionExchangeHistory::AddEntry(TExchangeHistory entry)
{
    if (entry.IONum > 0)
        for (TExchangeHistory& e : m_entries)
            if (e.IONum == entry.IONum) {
                e = entry;
                return;
            }
    if (entry.IONum <= 0) {
        int32_t last = 0;
        for (const TExchangeHistory& e : m_entries)
            last = std::max(last, e.IONum);
        entry.IONum = last + 1;
    }
    m_entries.push_back(entry);
}

int TGestionExchangeHistory::NbEntryOf(TIOType type) const
{
    int n = 0;
    for (const TExchangeHistory& e : m_entries)
        n += e.IOType == type;
    return n;
}

TGestionExchangeHistory& TGestionExchangeHistory::Of(QObject* document)
{
    static TGestionExchangeHistory orphan;
    if (!document)
        return orphan;
    if (auto* j = document->findChild<TGestionExchangeHistory*>(QString(), Qt::FindDirectChildrenOnly))
        return *j;
    return *new TGestionExchangeHistory(document);
}

} // namespace fer
