#pragma once
// Editing a busbar trunking named by its mark: the trunking form opened on
// a private copy of its record, then, when the user confirms, the trunking,
// its feeder circuit and the recalculation marks written, all as one undo
// step "Saisie distribution".
#include "records/rec_kan.h"

#include <QString>
#include <functional>

namespace fer {

class TKanForm;
class TListKanaPrefs;
class TProjectDocument;

struct TKanEditContext {
    TProjectDocument& Doc;
    TListKanaPrefs& Kanas;
    // Shows the form modally; true when the user confirmed it. None: the
    // form's own dialog (which an unattended run cancels).
    std::function<bool(TKanForm& form)> RunForm;
};

// Opens the trunking form on `recKan`; on OK with a change the edited record
// comes back in it. True when confirmed and changed.
bool InfoKan(TKanEditContext& ctx, TRecKan& recKan, const QString& activePage);

// The whole edit of trunking `kanName`; true when it was edited and written.
bool ShowKan(TKanEditContext& ctx, const QString& kanName, const QString& activePage);

} // namespace fer
