#pragma once
// The automatic choice of a breaker that the designer has not forced: the
// walk of the manufacturer file that keeps the devices of the right kind,
// rating, poles and breaking capacity, the candidate pass that settles on
// one of them with its settings, and the wrapper the protection choice calls.
#include "protection/breaker_capacity.h"
#include "protection/choice_dialog_params.h"
#include "protection/param_prot.h"
#include "protection/reject_report.h"
#include "records/don_disj_cir.h"

#include <QString>
#include <functional>
#include <vector>

namespace fer {

class TChoiceContext;
class TFileFormatAsked;
class TProjectDocument;
struct TRecCir;
struct TRecTab;
struct TRefTexts;

// One device kept by the walk: its 1-based number in the file and its
// association results.
struct TArrayDisj {
    int Index = 0;
    TDonDisjCir Don{}; // the device as the walk converted it (with its steps)
    bool IsCoordDisPossible = false;
    double IcuAssDis = 0, LimFilSelRenforcee = 0, IcuAssSqrt3Dis = 0;
    bool IsCoordSelRenf = false;
    // The texts of Don's RefInterne as BreakerRefTexts gives them, when the
    // walk kept them (valid while its scope is open); none: asked for.
    const TRefTexts* Ref = nullptr;
};

// The devices a choice works through: kept by the walk, then retained by
// the candidate pass (positions into Base, 1-based), at most 800 each.
struct TBreakerLists {
    std::vector<TArrayDisj> Base;
    std::vector<int> Retained;
};
inline constexpr int kMaxBreakerCandidates = 800;

// What the protection choice hands to the automatic choice.
struct TAutoChoiceInput {
    TChampPoles Poles{};
    std::int32_t U = 0;    // device voltage, V
    double IkMaxkA = 0;
    double IccMonoIT = 0;  // kA
    bool IsTab = false;
    bool Normal = false;
    double IpAmont = 0;    // kA
    bool Automatic = true; // the calculation's automatic choice (not a sheet)
    bool NewChoice = true;
    std::uint8_t SourceN = 0, SourceS = 0;
    double IDTabMaxkA = 0; // a board side: the larger of the board's two earth-fault currents, kA
};

// The walk: fills lists.Base; 0 when a device was kept, else the reject
// report's answer made 50.
std::int32_t ChoixDisjParAssociation(TChoiceContext& ctx, TParamProt& p, const TAutoChoiceInput& in,
                                     const TRecCir& cir, TBreakerLists& lists);

// The candidate pass over lists.Base; 0 when a device fits, 50 when none.
// Without a device retained the parameters keep what they were given.
// `formats`, when given, answers for the file's format (see TFileFormatAsked).
std::int32_t ChoixCandidatDisjAuto(TChoiceContext& ctx, TParamProt& p, const TAutoChoiceInput& in, int& position,
                                   double& tolCCDisj, bool forcedSections, TDonDisjCir& chosen,
                                   TBreakerLists& lists, TFileFormatAsked* formats = nullptr);

// The entry: parameters from the record, the walk, the candidate pass, the
// parameters written back. 0 when a device was chosen, 50 when none.
std::int32_t VerifAssociationDisj(TChoiceContext& ctx, const TAutoChoiceInput& in, TRecCir& cir, TRecTab& tab,
                                  TParamProt& p, int& position, double& tolCCDisj, TBreakerLists& lists);

// What the automatic choice gives back besides the parameters.
struct TAutoChoiceOutput {
    int Entry = 0;          // number of the chosen device in its file, 0 none
    double PCAssocie = 0;   // associated breaking capacity, kA
    double IcuAsso400V = 0; // the same at 400 V between phases
    std::uint8_t Filiation = 0;
    double InSurchFound = 0;
    double TolCCDisj = 1;
};

// The breaker choice list offered to a user when the document's automatic
// choice is off: the list's parameters (the candidate proposed in
// NumChoisDis, 1-based), answered with true and `selected` when the user took
// a candidate (the parameters then hold it). The program's window installs
// it; unset, in batch or in the comparison mode, the proposed row is taken.
struct TBreakerListRequest {
    TChampPoles Poles{};
    bool IsTab = false;
    bool IsSecours = false;
    int FirstPage = 0;
    const TRecCir* Cir = nullptr;
    TParamDlg Params;
};
using TBreakerListService = std::function<bool(TProjectDocument&, TBreakerListRequest&, bool& selected)>;
TBreakerListService& BreakerChoiceListService();

// The list's parameters from the choice's (`row` the candidate proposed, at least 1).
TParamDlg ParamDlgDepuisParamProt(const TChoiceContext& ctx, const TParamProt& p, bool isTab, int row);

// The automatic choice of a non-forced breaker: the possible breakers go into
// the calculation record's candidate tables; with the automatic option off the
// list is offered (BreakerChoiceListService). Without a choice the row of the
// previous device is kept for a device chosen by model (mode 1), else the row
// the candidate pass settled on. `p` takes the device, its capacities and its
// settings. On failure IErrDon is 11 and bit 11 of `rejects` is set.
TAutoChoiceOutput ChoixDisjoncteurAvecListe(TChoiceContext& ctx, TParamProt& p, const TAutoChoiceInput& in, TRecCir& cir,
                                       TRecTab& tab, std::uint32_t& rejects);

} // namespace fer
