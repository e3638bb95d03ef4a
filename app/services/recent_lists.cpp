#include "services/recent_lists.h"

#include <QHash>

namespace fer {

namespace {

TRecentListsStore& Store()
{
    static TRecentListsStore store;
    return store;
}

QHash<QString, QStringList>& Memory()
{
    static QHash<QString, QStringList> lists;
    return lists;
}

} // namespace

QStringList RecentList(const QString& name)
{
    const TRecentListsStore& s = Store();
    return s.get ? s.get(name) : Memory().value(name);
}

void SetRecentList(const QString& name, const QStringList& items)
{
    const TRecentListsStore& s = Store();
    if (s.set)
        s.set(name, items);
    else
        Memory().insert(name, items);
}

void SetRecentListsStore(TRecentListsStore store)
{
    if (!store.get || !store.set)
        store = {};
    Store() = std::move(store);
}

} // namespace fer
