#pragma once
// The data of one breaker as one circuit uses it (TDonDisjCir), built from
// its catalogue record for a voltage column, a temperature column and the
// earthing situation of the circuit.
#include "records/device_records.h"
#include "records/dist_parts.h"
#include "records/don_disj_cir.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

struct TProtFiles;
struct TOlDonLimDj;
class TCrans;
class TListNameConst;

// What the conversion reads of the project besides the catalogue record.
struct TBreakerDataEnv {
    TProtFiles* Files = nullptr;          // the loaded device files
    const TListNameConst* Names = nullptr; // manufacturer codes of the file headers
    bool HasNormalSupply = false;         // the project has its normal supply object
    std::uint8_t NatSourceNormal = 1;     // nature of the normal supply (8 a DC battery)
    bool Marine = false;                  // the project's standard is of marine type
    bool HasUpstream = false;             // the upstream data of the circuit exist
    std::uint8_t SchemaAmont = 0;         // the upstream earthing system
    bool ResMonoBi = false;               // the network upstream is single- or two-phase
    TCrans* Crans = nullptr;              // the setting steps of the device, when loaded
    TOlDonLimDj* OlDonLimDjAmont = nullptr; // takes the curve coefficients of the record
    std::function<void(const QString& text)> LogError;
};

// The first value above zero from the 1-based column `start` (0 counts as 1)
// to the 0-based position `last`, in single precision; 0 when none.
float FirstPositiveValue(const double* values, int last, int start);

// One-pole breaking capacity in IT (kA) of a record: 0 without upstream data
// or for a column outside 1 to 8, 255 outside IT.
double GetPdcIT(const TBreakerDataEnv& env, int colNom, int colIT, const TTypDIS& dis, TContenu contenu);

// Maps the record into `out` (zeroed first). False, with `out` all zero,
// when the record cannot be mapped (a zero rating where it divides, a column
// out of range).
bool TypDis2DonDisjCir(const TBreakerDataEnv& env, const QString& codeConstr, const TTypDIS& dis, TDonDisjCir& out,
                       int colNom, int colIT, int colTemp, TContenu contenu, bool fitSteps, int col1TN);

// The breaker of a manufacturer file by its 1-based number, or by its
// internal reference when the number is 0. All zero for a kind that is no
// breaker kind, a file that cannot be loaded, a reference not found, a
// number beyond the file or a record that cannot be mapped (logged).
void GetDonDisjCir(const TBreakerDataEnv& env, const QString& fileName, int recordNo, int kind, int colNom, int colIT,
                   TDonDisjCir& out, const TTabOptions& options, TContenu contenu, const QString& ref, bool fitSteps,
                   int col1TN);

// While one lives on a thread, the conversions GetDonDisjCir makes there are
// kept with the record and every input they were made from, and converting
// the same record with the same inputs again copies the kept result: a
// calculation run converts the breakers of the same files for circuit after
// circuit. A record changed in memory meanwhile, or other inputs, are
// converted afresh. Scopes nest; what is kept goes as the outermost ends.
class TBreakerDataScope {
public:
    TBreakerDataScope();
    ~TBreakerDataScope();
    TBreakerDataScope(const TBreakerDataScope&) = delete;
    TBreakerDataScope& operator=(const TBreakerDataScope&) = delete;
};

// Whether a TBreakerDataScope is open on the thread.
bool BreakerDataScopeOpen();
// Has `forget` called on the thread when its outermost TBreakerDataScope
// ends, for what another part of the choice keeps for the run with the
// scope (asked again, the same function is called once).
void ForgetWithBreakerDataScope(void (*forget)());

// The text of a reference field of a breaker (RefInterne, RefCoupure ...) and
// the same trimmed, as the field's text() gives them. While a
// TBreakerDataScope is open on the thread the texts are kept by the field's
// bytes: the candidate rows of a run read the same references choice after
// choice. Valid while the scope is open; without one, until the next call.
struct TRefTexts {
    QString Text, Trimmed;
};
const TRefTexts& BreakerRefTexts(const ShortString<25>& field);

// The protection base code a device of an older file should bear: the kind,
// except 17 for a kind-1 device of technology 17.
std::uint8_t GetDisjDoc(const TBreakerDataEnv& env, const QString& fileName, int kind, int colNom, int colIT,
                        TContenu contenu, const QString& ref, std::uint8_t tempDis, std::uint8_t tempPdj);

} // namespace fer
