#pragma once
// Terminal-block actions posted by the distribution and circuit forms: the
// project window carries them out when the edit is accepted and drops them
// when it is cancelled.
#include "records/tt_rec.h"

#include <QString>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;

enum class TPAction : int {
    paNone = 0,          // nothing to do
    paNewBornier = 1,    // the item moves to the typed terminal block
    paRenameBornier = 2, // the old terminal block takes the typed name
};

struct TPostedAction {
    TTRec Rec{};            // the edited record as the form stored it after the validation
    QString OldBornierName; // the item's terminal block when its form was opened
    TPAction Action = TPAction::paNone;
};

// Slots of the posted actions by position.
inline constexpr int kPostedSlotCircuit = 0;
inline constexpr int kPostedSlotNormal = 1; // a board's normal side, a trunking, a transformer
inline constexpr int kPostedSlotBackup = 2; // a board's backup side
inline constexpr int kPostedSlots = 3;

inline void InitPostedAction(TPostedAction& action)
{
    action = TPostedAction{};
}

// The document's posted actions (empty: none posted); they live as long as
// the document.
std::vector<TPostedAction>& PostedActions(TProjectDocument& doc);

// How the project window carries the posted actions out (renaming and
// registering the terminal blocks); none installed: they are only dropped.
using TPostEditHandler = std::function<void(TProjectDocument& doc, const std::vector<TPostedAction>& actions)>;
void SetPostEditHandler(TProjectDocument& doc, TPostEditHandler handler);
// The handler of the documents that installed none (the project window's).
void SetDefaultPostEditHandler(TPostEditHandler handler);

// Carries out the posted actions in order, then empties the list, also when
// carrying one out fails.
void PostEditAction(TProjectDocument& doc);
// Drops the posted actions without carrying them out.
void FreePostEditAction(TProjectDocument& doc);

} // namespace fer
