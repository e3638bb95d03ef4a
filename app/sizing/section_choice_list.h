#pragma once
// After a link is sized: the check of its number of conductors in parallel
// against the project's limit and the list of (count, section) solutions of
// the governing criterion offered to the user, or taken without a dialog.

namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the neutral is sized by itself and a solution was taken from the
// list, and true when the count exceeds the limit; false otherwise.
bool ListeChoixSections(TProjectDocument& doc, TRecCir& rec, bool choix, int ligne, int nbPhInitial,
                        bool avecDialogue);
// Applies the solution of NBCPHX conductors of row `ligne`.
void AppliqueChoixSection(TProjectDocument& doc, bool choix, int ligne, bool neutreSepare);

} // namespace fer
