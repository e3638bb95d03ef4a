#pragma once
// The receiver of a circuit taken from the project's standard receivers or,
// for an EV charging point, from its charging-point catalogue, and the
// standard-power box of the receiver panel. No widget.
#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;
struct TRecCir;

// The columns of the standard-receiver list of a circuit and the kind of
// list asked of the standard receivers (`typeTransfoAval` the kind of the
// LV/LV transformer a feeder feeds). No titles: no list for that receiver.
struct TColonnesRecepteurs {
    QString Titres;
    uint8_t Mode = 0;
};
TColonnesRecepteurs ColonnesRecepteurs(const TRecCir& rec, uint8_t typeTransfoAval);

// A list of more than this many lines opens as a window titled with the
// circuit's mark; a shorter one as a list under the receiver's name.
constexpr int kLignesListePopup = 100;

// The standard receivers offered to the sheet's circuit, one line each with
// tab-separated columns; `ligne` becomes the line of the circuit's current
// receiver (0 none). Empty without standard receivers in the project.
QString ListeRecepteursStd(TCirFormModel& model, const TColonnesRecepteurs& colonnes, int& ligne);

// The list confirmed: line `ligne` (from 1) of `liste` gives the receiver,
// its consumption and poles; no line keeps the consumption typed meanwhile
// (`consoTapee`). The consumption and design current follow.
void AppliqueRecepteurStd(TCirFormModel& model, const QString& liste, int ligne, const QString& consoTapee);

// No standard receiver suits the circuit: it keeps no receiver name.
void RecepteurNonStandard(TCirFormModel& model);

// The charging point chosen in the catalogue (`choisi`, the chooser's copy
// of the circuit): it replaces the circuit when the product differs, or
// whatever it is when the catalogue file had to be replaced. True then.
bool AppliqueBorneIrve(TCirFormModel& model, const TRecCir& choisi, bool fichierRemplace);

// "Utiliser le fichier des puissances standard" checked or cleared: cleared,
// the circuit keeps no standard receiver (a charging point no product, its
// catalogue kept) and no consumption of a unit its receiver does not take.
void SetUsePStd(TCirFormModel& model, bool checked);

// The receiver's name can be chosen from a list for these circuits.
bool NomRecepteurVisible(const TCirFormModel& model);

} // namespace fer
