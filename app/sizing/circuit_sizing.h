#pragma once
// The per-circuit sizing procedure (the passes run after a feeder is sized
// are in board_feeder_pass.h, trunking_feeder_pass.h and transformer_feeder_pass.h).
#include "calcrules/voltage_drop_sizing.h"
#include "records/don_disj_cir.h"

#include <bitset>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Sizes the circuit record in place against the loaded standard: preparation
// and pre-checks, conductor sizing, final checks; the outcome is the circuit's
// calculation state (0 sized, 2 no conductor, 4 and 8 sized with a finding,
// 16 impossible) and its findings in the calculation log. `mode` is 1 for the
// global calculation, 2 or 3 when a choice list simulates a device;
// `choixSections` passes on to the section choice. What the procedure saves
// of the calculation context comes back on every exit, an exception included.
void DimensionneCircuit(TProjectDocument& doc, TRecCir& rec, uint8_t mode, bool choixSections);

// The breaker choice list is shown without the selectivity of its
// candidates (its state in protection/breaker_list_state.h): a breaker
// candidate it simulates on a circuit that does not ask for the
// breaking-capacity check then only has that capacity checked, nothing sized.
bool ListeChoixSansSelectivite();

// The stages the procedure runs after its preparation. The conductor stage
// chooses the protection and has the link's sections sized by `Sections`
// (true when sized); it answers false when it ended the procedure early,
// and gives the trunking chosen for a trunking feeder.
// Without a section sizing the circuit is left without conductor (state 2),
// so that no circuit passes for sized.
struct TEtapesDimensionnement {
    std::function<bool(TProjectDocument&, TRecCir&, uint8_t mode, bool choixSections, int& idxKana)> Conducteurs;
    std::function<bool(TProjectDocument&, TRecCir&, bool& goOn, bool choixSections, uint8_t polesAvant,
                       bool& sectionsFixees, const std::bitset<256>& codes, const TChampPoles& poles,
                       TErreursSignalees& deja, int& idxKana)>
        Sections;
    // The final checks before (A) and after (B) the inner restoration, with
    // the trunking the conductor stage chose (0 none).
    std::function<void(TProjectDocument&, TRecCir&, uint8_t mode, int idxKana)> ControlesA, ControlesB;
};
TEtapesDimensionnement& EtapesDimensionnement();
// The stages as the sizing runs them by default.
TEtapesDimensionnement EtapesParDefaut();

} // namespace fer
