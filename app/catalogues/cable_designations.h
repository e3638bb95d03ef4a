#pragma once
// The texts a circuit's link shows once its cables are chosen: the designations
// of the phase cables, the neutral and the PE (3X(1x95) for three single-core
// cables), the number of cables, and the width, height and weight of the link.
#include "catalogues/section_sel.h"
#include "records/shared_enums.h"

#include <QString>

namespace fer {

struct TRecCir;

// What the designation writer reads of the cable choice.
struct TCableChoice {
    TypPol CabPol = MULTIPOL;    // the catalogue's pole type of the choice
    TypPol DocCabPol = MULTIPOL; // the project's pole type of the circuit being calculated
    TContenu Contenu = TContenu::tcNeant;
    uint8_t NbCondSup = 0;
    int16_t NbreCabParal = 0;
    TSectionSel Ph, Ne, Pe;
    bool RemediationSetASectUni = false; // the PE search used cables of several conductors
    bool StandardSectionsOnly = false;   // catalogue of the 5.4 layout or with all standard sections
    bool PESepStd = false;               // the family's single conductor has no commercial designation
    bool Metric = true;
    bool LESnecessaire = false;
    QString RefCalculIk; // short-circuit reference of the standard in use
    QString LabelLES;    // label of the earthing conductor in the current language
};

// Phase conductors a single-core or multi-core link counts for a content.
uint8_t GetNbCondActRequis(TypPol cabPol, TContenu contenu);
uint8_t GetNbPhRequis(TypPol cabPol, TContenu contenu);
// A label cut before "mm²" and trimmed; the label itself when "mm²" is missing or first.
QString SansUniteSection(const QString& label);
// Writes NbCab, the three designations, the link dimensions and the earthing
// label (`earthNetwork`: the circuit uses an earth network).
void NewEcritCable(TRecCir& rec, const TCableChoice& choice, bool earthNetwork = false);
void SetDimensionsLiaison(TRecCir& rec, const TCableChoice& choice);
void AddInituleLES(TRecCir& rec, const TCableChoice& choice, bool earthNetwork);

} // namespace fer
