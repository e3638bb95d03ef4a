/*
 * Walks the nodes once in tree order, and that order decides the result: GetDistToPrint and
 * CheckNodesToPrint both switch to the backup side at the first node whose text matches the mark
 * and never switch back. KeepDistributionChecks chains them, reading the old tree into lists and
 * applying these to the new one.
 */
#include "print/documents/distribution_print_lists.h"

#include <algorithm>

namespace fer {

namespace {

void addOnce(QStringList& list, const QString& name)
{
    // The first spelling met is kept: "TD1" then "td1" leaves "TD1".
    if (!list.contains(name, Qt::CaseInsensitive))
        list << name;
}

} // namespace

TDistPrintLists GetDistToPrint(const QVector<TDistPrintNode>& nodes, bool toutes, const QString& backupMark)
{
    TDistPrintLists lists;
    lists.toutes = toutes;
    bool backup = false;
    for (const TDistPrintNode& node : nodes) {
        // 1. The backup supply's node starts its side.
        if (!backup && !backupMark.isEmpty() && node.text.compare(backupMark, Qt::CaseInsensitive) == 0)
            backup = true;
        if (node.depth <= 0)
            continue;
        // With N (depth 0), A checked, S (depth 0, the mark), A unchecked and B checked, toutes
        // being false: normale is A, secours is B and all is A, B.
        const bool taken = node.checked || toutes;
        // 2. The normal supply's side.
        if (!backup && taken)
            addOnce(lists.normale, node.text);
        // 3. Every side.
        if (taken)
            addOnce(lists.all, node.text);
        // 4. The backup side: checked nodes only.
        if (backup && node.checked)
            addOnce(lists.secours, node.text);
    }
    // 5. Nothing listed: every distribution.
    if (lists.all.isEmpty() && lists.secours.isEmpty())
        lists.toutes = true;
    return lists;
}

int LookForItem(const QVector<TDistPrintNode>& nodes, int start, const QString& caption)
{
    // A negative start counts as 0; one past the end gives -1.
    for (int i = std::max(0, start); i < nodes.size(); ++i)
        if (nodes[i].text.compare(caption, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void KeepDistributionChecks(const QVector<TDistPrintNode>& before, QVector<TDistPrintNode>& after,
                            const QString& backupMark, bool suppliesChecked)
{
    // toutes is passed as false, so only real checks are carried over.
    const TDistPrintLists kept = GetDistToPrint(before, false, backupMark);
    CheckNodesToPrint(after, kept.normale, kept.secours, backupMark);
    for (TDistPrintNode& node : after)
        if (node.depth <= 0)
            node.checked = suppliesChecked;
}

void CheckNodesToPrint(QVector<TDistPrintNode>& nodes, const QStringList& toPrint, const QStringList& secours,
                       const QString& backupMark)
{
    bool backup = false;
    for (TDistPrintNode& node : nodes) {
        if (!backup && !backupMark.isEmpty() && node.text.compare(backupMark, Qt::CaseInsensitive) == 0)
            backup = true;
        if (node.depth <= 0)
            continue;
        node.checked = (backup ? secours : toPrint).contains(node.text, Qt::CaseInsensitive);
    }
}

} // namespace fer
