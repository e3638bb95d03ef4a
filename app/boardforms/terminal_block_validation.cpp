/*
 * Turns a newly typed terminal-block name into a posted action, after asking whether the item
 * moves or the block is renamed. Both validations follow the same path: an empty name ends it,
 * DemandeActionBornier gets the answer, then the action slot and the list of names are updated
 * together. A cancelled question returns before either is touched, so the caller's data stays as
 * it was.
 */
#include "boardforms/terminal_block_validation.h"

#include "platform/dbcontrols/db_edit.h"
#include "platform/dialogs/task_dialog.h"

#include <QCoreApplication>

namespace fer {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Borniers", text);
}

// The posted actions hold their three slots.
void EnsureSlots(std::vector<TPostedAction>& actions, std::size_t count)
{
    // The vector only grows: actions already posted in lower slots survive, and a vector given one
    // slot by ValideNumBornierCirAsso is extended when a form needs more.
    while (actions.size() < count) {
        actions.emplace_back();
        InitPostedAction(actions.back());
    }
}

} // namespace

int DemandeActionBornier(QWidget* owner, const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty())
        return kBornierAffecter;
    platform::TTaskDialog dialog;
    dialog.ModalParent = owner;
    dialog.Icon = platform::TTaskDialogIcon::tiQuestion;
    dialog.Instruction = tr("Changer le bornier %1").arg(oldName);
    dialog.Content = tr("Veuillez choisir l'opération à effectuer");
    // The button order matters: the first must come back as 100 and the second as 101 to match the
    // constants tested below. The two-argument arg() replaces both markers in one pass, so a block
    // name containing "%2" is not itself substituted.
    dialog.CustomButtons << tr("Affecter le circuit au bornier %1").arg(newName)
                         << tr("Affecter tous les circuits du bornier %1 à %2").arg(oldName, newName);
    dialog.Options = platform::doCommandLinks;
    dialog.CommonButtons = platform::cbCancel;
    const int result = dialog.Execute();
    // Closed without a choice counts as cancelled.
    return result == kBornierAffecter || result == kBornierRenommer ? result : kBornierAnnule;
}

int ValideNumBornier(QWidget* form, std::vector<TPostedAction>& postedActions, QStringList& items,
                     const QString& typed, const QString& initialName, const QString& currentName, int slot)
{
    const QString newName = typed;
    if (newName.isEmpty())
        return kBornierRien;
    const int answer = DemandeActionBornier(form, initialName, newName);
    if (answer == kBornierAnnule)
        return kBornierAnnule;
    EnsureSlots(postedActions, kPostedSlots);
    // A slot out of range is brought to the nearest valid one, so -1 uses slot 0.
    TPostedAction& action = postedActions[std::size_t(std::clamp(slot, 0, kPostedSlots - 1))];
    action.OldBornierName = initialName;
    if (answer == kBornierAffecter) {
        // The last entry of the list stays last: with two blocks and a closing entry, the size is
        // 3 and the name goes in at index 2. The max keeps the index at 0 for an empty list.
        if (!items.contains(newName))
            items.insert(std::max<qsizetype>(0, items.size() - 1), newName);
        action.Action = TPAction::paNewBornier;
    } else {
        // The entry to rename is found by currentName, while the action carries initialName. If it
        // is not found, or the new name is already listed, the list stays unchanged but the rename
        // is still posted.
        const qsizetype current = items.indexOf(currentName);
        if (!items.contains(newName) && current >= 0)
            items[current] = newName;
        action.Action = TPAction::paRenameBornier;
    }
    return answer;
}

int ValideNumBornier(QWidget* form, std::vector<TPostedAction>& postedActions, platform::TcxDBComboBox& combo,
                     const QString& initialName, const QString& currentName, int slot)
{
    // The work is done on a copy, so the combo is refreshed only when the names really differ.
    QStringList items = combo.Properties().Items;
    const int answer =
        ValideNumBornier(form, postedActions, items, combo.Text(), initialName, currentName, slot);
    if (items != combo.Properties().Items) {
        combo.Properties().Items = items;
        combo.PropertiesChanged();
    }
    return answer;
}

int ValideNumBornierCirAsso(QWidget* form, std::vector<TPostedAction>& postedActions, QStringList& names,
                            const QString& newName, const QString& currentName, const QString& initialName)
{
    if (newName.isEmpty())
        return kBornierRien;
    const int answer = DemandeActionBornier(form, initialName, newName);
    if (answer == kBornierAnnule)
        return kBornierAnnule;
    EnsureSlots(postedActions, 1);
    TPostedAction& action = postedActions.front();
    action.OldBornierName = initialName;
    if (answer == kBornierAffecter) {
        if (!names.contains(newName))
            names.insert(std::max<qsizetype>(0, names.size() - 1), newName);
        action.Action = TPAction::paNewBornier;
    } else {
        const qsizetype current = names.indexOf(currentName);
        if (!names.contains(newName) && current >= 0)
            names[current] = newName;
        action.Action = TPAction::paRenameBornier;
    }
    return answer;
}

} // namespace fer
