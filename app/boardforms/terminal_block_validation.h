#pragma once
// A terminal-block name typed in a distribution's or a circuit's form: the
// user says whether the item moves to that terminal block or the terminal
// block takes the new name; the answer is posted to the project window,
// which applies it when the edit is accepted.
#include "document/posted_actions.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace platform {
class TcxDBComboBox;
}

namespace fer {

// Results of the validation.
inline constexpr int kBornierRien = 0;      // no name typed: nothing done
inline constexpr int kBornierAnnule = 2;    // the user cancelled
inline constexpr int kBornierAffecter = 100; // the item moves to the new block
inline constexpr int kBornierRenommer = 101; // the old block takes the new name

// Asks what to do; 100 without asking when the item had no terminal block.
int DemandeActionBornier(QWidget* owner, const QString& oldName, const QString& newName);

// The combo's text as the new name; `items` are the combo's names. The
// action of `slot` (0 circuit, 1 normal side, 2 backup side) is set; the
// three slots are made once and reused by later validations.
int ValideNumBornier(QWidget* form, std::vector<TPostedAction>& postedActions, QStringList& items,
                     const QString& typed, const QString& initialName, const QString& currentName, int slot);
int ValideNumBornier(QWidget* form, std::vector<TPostedAction>& postedActions, platform::TcxDBComboBox& combo,
                     const QString& initialName, const QString& currentName, int slot);

// The terminal-block column of the associated-circuit grid: always the
// first action; `names` are the grid's terminal blocks.
int ValideNumBornierCirAsso(QWidget* form, std::vector<TPostedAction>& postedActions, QStringList& names,
                            const QString& newName, const QString& currentName, const QString& initialName);

} // namespace fer
