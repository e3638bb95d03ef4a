#pragma once
// The earth network segments of a circuit edited on the circuit sheet
// ("CPP1", "CPP2", "CP"): a typed section label turned into its real section,
// the reactance per metre defaulted, and the coherence of the segments
// reported as one warning. No widget.
#include <QString>

#include <cstdint>
#include <functional>

namespace fer {

class TCirFormModel;
struct TResTerre;

// 1 "CPP1", 2 "CPP2", 3 "CP", any other an empty text.
QString NomTroncon(int segment);

// The flags of the coherence check of segment `segment` (1 to 3): bit 0 its
// length null with a section, bit 7 its count null with a length, bits 1 to
// 6 the sections out of order.
uint8_t FlagsCompositionResTerre(const TResTerre& res, int segment);
// The warning's text for those flags; empty when none is set.
QString TexteCompositionResTerre(uint8_t flags, int segment);
// The check, its warning given to the project for circuit `repere`.
void VerifCompositionResTerre(TCirFormModel& model, int segment);

// The label of a typed section text: an AWG text "label (section)" is
// looked up by its label, the text before " (".
QString LabelSection(const QString& text);

// The section of segment `segment` typed as `text`; `sectionOf` the real
// section of a label (0 unknown), `awg` the catalogue works in AWG (the label
// is then shown with its section in mm²). The text shown.
QString SetSectionTroncon(TCirFormModel& model, int segment, const QString& text,
                          const std::function<double(const QString& label)>& sectionOf, bool awg);

// What a length or conductor count typed for a segment became.
struct TSaisieTroncon {
    bool Error = false; // not a number: refused, the record unchanged
    QString ErrorText;  // the message then shown
    int Value = 0;      // the number stored
};
// The length ("Longueur") or the count of conductors in parallel ("Nbre") of
// segment `segment` typed as `text`: units and a remark after "(" are
// dropped, a negative number is 0; then the segments' coherence is checked.
TSaisieTroncon SetLongTroncon(TCirFormModel& model, int segment, const QString& text);
TSaisieTroncon SetNbreTroncon(TCirFormModel& model, int segment, const QString& text);

// "Impédance  mesurée" of a measured network.
void SetZteMesure(TCirFormModel& model, float value);

// A circuit that can no longer carry an earth network loses its network
// type; true when it did.
bool UpdateReseauTerre(TCirFormModel& model);

// The reactance per metre of segment `segment`; one not above 0 is the
// project's default.
void SetXTeParMTroncon(TCirFormModel& model, int segment, float value);

} // namespace fer
