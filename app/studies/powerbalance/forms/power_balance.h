#pragma once
// The power balance of a project in its window "Bilan de puissance": the
// entries that open it (the tool command, the global calculation) and the
// filling and freeing that the folio printer uses too.
#include "records/shared_enums.h"

#include <cstdint>
#include <functional>

namespace fer {

class TFBilan;
class TProjectDocument;

// Runs the balance and shows its window; true when it was closed with OK.
bool BilanPuissances(TProjectDocument& doc, bool equilAFaire);

// Creates and fills the window (hidden); the window of the run, none without a document.
TFBilan* RemplitBilanPuissances(TProjectDocument* doc, bool avecMessage, bool pourImpression, bool equilAFaire);
// Frees the window and gives the document its current distribution back.
void LibereBilanPuissances(TProjectDocument* doc);
// The window of the run, none outside one.
TFBilan* FenetreBilan();

// The power of one supply (kVA) from its consumed current, rounded half to
// even; 0 without a supply count.
int16_t PSourceDepuisI(TContenu natureAlim, int nbSourceMax, int uTransfo, float inConso);

// Shows the window modally; true when closed with OK. Tests answer in its place.
std::function<bool(TFBilan&)>& BilanShowHook();

} // namespace fer
