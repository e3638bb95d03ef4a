#pragma once
// The texts of the circuit on the circuit sheet: the designation, the texts
// of the "Textes" page and the complementary texts (the justification
// without PE and its three texts). No widget.
#include <QString>

#include <optional>

namespace fer {

class TCirFormModel;
struct TRecCir;

// The record text an editor of the texts writes, and how many characters it keeps.
struct TChampTexte {
    QString Champ;    // the record's field: "Texte36", "Texte1".."Texte8", "zDesiCir"
    int Longueur = 0; // characters kept
};

// The field the editor `editeur` writes ("dxTexte36", "dxTexte1".."dxTexte8",
// "dxzDesiCir", compared without case); none for another editor.
std::optional<TChampTexte> ChampTexteDeEditeur(const QString& editeur);

// The text the record holds in field `champ` (as ChampTexteDeEditeur names it).
QString TexteDuChamp(const TRecCir& rec, const QString& champ);

// A text editor changed by the user: the sheet is modified.
void dxTexte36Change(TCirFormModel& model);

// A text editor left: its text, cut to its field's length, goes into the
// record. False when the editor writes no text or the sheet takes no edit.
bool dxTextExit(TCirFormModel& model, const QString& editeur, const QString& texte);

// The justification without PE typed (on the circuit page or on the texts
// page): cut to 36 characters into the record; both editors then show what
// the record holds, which is returned.
QString cxJustificationSansPEExit(TCirFormModel& model, const QString& texte);

// Complementary text `numero` (1 to 3) typed: cut to 20 characters into the record.
void cxTextesCompExit(TCirFormModel& model, int numero, const QString& texte);

} // namespace fer
