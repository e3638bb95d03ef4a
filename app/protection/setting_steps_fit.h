#pragma once
// The settings of a chosen breaker fitted to the steps its trip unit offers,
// with the step numbers recorded beside them.
#include "records/cir_parts.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace fer {

class TCrans;
struct TProtFiles;
struct TRecCir;
struct TRecTab;
struct TTypDIS;

// The theoretical settings of one protection, fitted in place.
struct TSettingsToFit {
    double Calibre = 0;      // reference rating
    float INSUR = 0;         // long-time current
    float INCC = 0;          // short-time current
    std::int16_t Tempo = 0;  // short-time delay, ms
    float IInstant = 0;      // instantaneous current
    double IrDiff = 0;       // residual current
    std::int16_t TempoDiff = 0; // residual delay, ms
    float TLongRetard = 0;   // long-time delay
    std::uint8_t ProtUC = 0; // residual-current protection code
};

// Fits every setting to the steps: a board side passes `board` (its long-time
// delay takes one step field) and whether its short-time current goes to the
// lower step.
void AjusteReglages(TCrans& crans, bool board, bool lowerShortTime, std::uint8_t reglInIr, TSettingsToFit& s,
                    TReglagesCrans& steps);

// Loads the steps of a circuit's protection; false when its settings were
// set by the console or the device has no steps.
bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecCir& rec);
// The same for the circuit holding the device `ref` of the file `file` (as its
// fields would hold them), without changing the circuit.
bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, const TRecCir& rec, const QString& file,
                       const QString& ref);
// Fits a circuit's settings and step numbers in place; nothing when
// CransProtModifies gives false.
void AjusteReglagesCrans(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecCir& rec, const TTypDIS& dis);
// The same once CransProtModifies has given `loaded` for the record's device
// as the record holds it now (`crans` as it left it): the steps are not
// loaded again.
void AjusteReglagesCransCharges(const std::unique_ptr<TCrans>& crans, TRecCir& rec, const TTypDIS& dis, bool loaded);

// The same for one side of a board's incoming protection; its short-time
// current goes to the lower step when `lowerShortTime` (a main board fed by a
// generator under the guide editions that ask for it).
bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecTab& tab, bool normal);
bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, const TRecTab& tab, bool normal,
                       const QString& ref);
void AjusteReglagesCrans(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecTab& tab, bool normal,
                         const TTypDIS& dis, bool lowerShortTime);
// Whether the guide edition of the short-circuit calculation fits a board fed
// directly by a generator to the lower short-time step.
bool IsGuideCransInf(const QString& refCalculIk);

} // namespace fer
