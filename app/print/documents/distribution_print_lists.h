#pragma once
// The distributions a print takes from the page-setup dialog's check tree:
// the nodes in tree order (the supplies at the top, their distributions
// below), split into the list of every distribution to print, those fed by
// the normal supply and those of the backup supply.
#include <QString>
#include <QStringList>
#include <QVector>

namespace fer {

struct TDistPrintNode {
    QString text;
    int depth = 0; // 0: a supply at the top
    bool checked = false;
};

struct TDistPrintLists {
    QStringList all, normale, secours;
    // Every distribution: nothing was checked.
    bool toutes = false;
};

// `backupMark`: the backup supply's mark when the project has a backup
// supply named apart from the normal one, else empty. A distribution goes to
// `all` when checked or with `toutes`, and to `normale` as well before the
// backup supply's node; after that node only checked ones go to `secours`.
// Nothing listed means all.
TDistPrintLists GetDistToPrint(const QVector<TDistPrintNode>& nodes, bool toutes, const QString& backupMark);

// The first node from `start` on whose text is `caption` (any case); -1 when none.
int LookForItem(const QVector<TDistPrintNode>& nodes, int start, const QString& caption);

// The nodes to check when the tree opens: those named in the lists (any case).
void CheckNodesToPrint(QVector<TDistPrintNode>& nodes, const QStringList& toPrint, const QStringList& secours,
                       const QString& backupMark);

// The checks of a tree carried to the same tree built again in another
// order: a distribution checked under a supply is checked again under it
// (one that is gone is passed over); the supplies take `suppliesChecked`.
void KeepDistributionChecks(const QVector<TDistPrintNode>& before, QVector<TDistPrintNode>& after,
                            const QString& backupMark, bool suppliesChecked);

} // namespace fer
