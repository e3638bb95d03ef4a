#pragma once
// The main window's lists of recently used values, by name ("MRUTR" the
// transformer catalogue files, "MRUGE" the generator ones, "MRUCep" the
// busbar trunking ones, "MRUNormes" the calculation standards ...), newest
// first. The main window keeps them with its settings and installs its store;
// until it does, the lists live in memory for the program's run.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

struct TRecentListsStore {
    std::function<QStringList(const QString& name)> get;
    std::function<void(const QString& name, const QStringList& items)> set;
};

QStringList RecentList(const QString& name);
void SetRecentList(const QString& name, const QStringList& items);
// `entry` becomes the newest entry of list `name` (no duplicate in any letter
// case; an empty entry or name changes nothing).
void AddRecentEntry(const QString& name, const QString& entry);

// Installs the main window's store; an empty store puts the lists back in memory.
void SetRecentListsStore(TRecentListsStore store);

// The recent list of a catalogue kind (1 device files, 2 ... 36 EV charging
// points): its name ("MRUDis" ...), empty for a kind without one.
QString MRUOfType(int kind);

} // namespace fer
