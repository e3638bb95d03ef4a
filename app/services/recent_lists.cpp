/*
 * Reads and writes named lists through one path: the installed callbacks when there are some,
 * otherwise a hash held in memory. Adding an entry is a read, a change and a write back through
 * RecentList and SetRecentList, so it behaves the same with either storage.
 */
#include "services/recent_lists.h"

#include <QHash>

#include <utility>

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

void AddRecentEntry(const QString& name, const QString& entry)
{
    if (name.isEmpty() || entry.trimmed().isEmpty())
        return;
    QStringList items = RecentList(name);
    // Earlier spellings go out before the new one goes in front: adding "b.cat" to "A.cat",
    // "B.cat" gives "b.cat", "A.cat".
    items.removeIf([&entry](const QString& s) { return s.compare(entry, Qt::CaseInsensitive) == 0; });
    items.prepend(entry);
    SetRecentList(name, items);
}

void SetRecentListsStore(TRecentListsStore store)
{
    // A store with just one callback is dropped whole; otherwise reads and writes would go to
    // different places.
    if (!store.get || !store.set)
        store = {};
    Store() = std::move(store);
}

QString MRUOfType(int kind)
{
    static const std::pair<int, const char*> lists[] = {
        {1, "MRUDis"},  {2, "MRUPdj"},  {3, "MRUDjm"},  {4, "MRUDma"},    {6, "MRUDth"},    {7, "MRUAmt"},
        {8, "MRUG1T"},  {10, "MRUFus"}, {11, "MRUFaM"}, {12, "MRUFaR"},   {13, "MRUFgR"},   {14, "MRUFgS"},
        {16, "MRUCbl"}, {17, "MRUCab"}, {18, "MRUPri"}, {20, "MRUCep"},   {22, "MRUTbl"},   {24, "MRUInt"},
        {26, "MRUStd"}, {28, "MRUTR"},  {30, "MRUGE"},  {32, "MRUCatTr"}, {35, "MRUCepKas"}, {36, "MRUIRVE"},
    };
    for (const auto& [k, name] : lists)
        if (k == kind)
            return QLatin1String(name);
    return {};
}

} // namespace fer
