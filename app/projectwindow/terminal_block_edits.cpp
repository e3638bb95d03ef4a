/*
 * Applies a rename, a merge or a deletion of a terminal block to the document and to the caller's
 * name list together. Both public edits open an undo step, record its text as a change line, then
 * go through ApplyToDistribution, where an empty new name stands for a deletion.
 */
#include "projectwindow/terminal_block_edits.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/posted_terminal_actions.h"

namespace fer {

namespace {

// Every list of the current distribution: `from` becomes `to` (none: deleted).
void ApplyToDistribution(TMDIChild& doc, const QString& from, bool keepTerminals, const QString& to)
{
    const QString distribution = doc.FCurDistrib.FName;
    RenameBornierOnCircuits(doc.Circuits(), distribution, from, keepTerminals, to);
    RenameBornierOnCircuits(doc.CircuitsAsso(), distribution, from, keepTerminals, to);
    if (to.isEmpty()) {
        doc.Tableaux().DeleteBornier(distribution, from);
        doc.KanaPrefs().DeleteBornier(distribution, from);
    } else {
        doc.Tableaux().RenameBornier(distribution, from, keepTerminals, to);
        doc.KanaPrefs().RenameBornier(distribution, from, keepTerminals, to);
    }
}

} // namespace

QString RenameBornierInstruction(const QString& name)
{
    return QStringLiteral("Affecter tous les circuits du bornier %1 à :").arg(name);
}

QString DeleteBornierQuestion(const QString& name) { return QStringLiteral("Supprimer le bornier %1").arg(name); }

bool RenommerBornier(TMDIChild& doc, QStringList& names, const QString& from, const QString& to,
                     TBornierChanges& changes)
{
    if (to.isEmpty() || to.compare(from, Qt::CaseInsensitive) == 0)
        return false;
    const QString instruction = RenameBornierInstruction(from);
    // The step object lives until the function returns, so every change below falls inside it.
    TEditStep step(doc, instruction);
    changes.ListeModifs << instruction;
    // Decided before names is altered. With X1 and X2 listed, X1 to X2 is a merge: terminal
    // numbers are dropped and the line X1 goes. X1 to X3 keeps the numbers and overwrites the line
    // in place, without sorting the list again.
    const bool merge = names.contains(to, Qt::CaseSensitive);
    ApplyToDistribution(doc, from, !merge, to);
    const qsizetype line = names.indexOf(from);
    if (line >= 0) {
        if (merge)
            names.removeAt(line);
        else
            names[line] = to;
    }
    changes.Modified = true;
    return true;
}

void SupprimerBornier(TMDIChild& doc, QStringList& names, const QString& name, TBornierChanges& changes)
{
    const QString question = DeleteBornierQuestion(name);
    TEditStep step(doc, question);
    changes.ListeModifs << question;
    // The empty target selects the delete branch for boards and trunkings.
    ApplyToDistribution(doc, name, false, QString());
    names.removeOne(name);
    changes.Modified = true;
}

} // namespace fer
