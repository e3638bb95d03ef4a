#pragma once
// The notice shown when calculation criteria are switched off in a form: the
// element then lies outside the technical approval ("Hors Avis Technique").
#include <QString>

class QWidget;

namespace fer {

// Kind 32: a circuit (no subject); 29: the main board's incoming link
// ("de la liaison TGBT"); any other kind (boards, transformers, busbar
// trunkings, the calculation options): "Circuits en aval". Forms without an
// Icu/Icm switch pass verifIcu true. Empty when every criterion is on.
QString HorsAvisTechnique(int kind, bool si, bool verifIcu, bool cc, bool ci, bool du);

// Shows the notice above as a warning with an OK button; shows nothing when
// every criterion is on.
void ShowHorsAvisTechnique(QWidget* sender, int kind, bool si, bool verifIcu, bool cc, bool ci, bool du);

} // namespace fer
