#pragma once
// The HV/LV selectivity chart of a supply that is a transformer fed from an
// HV network: on one log-log curve graph, in amperes on the LV side against
// seconds, the HV protection (relay or fuse), the transformer's inrush, the
// withstand of the HV cable and of the LV link, the curves of the main
// board's protection and the short-circuit currents on the X axis. It also
// answers the arc-flash study the clearing time of the HV protection at an
// LV-side current. The chart's layout is kept per supply in the table
// SelectiviteHT of the project's database.
#include "curves/graph_ht.h"
#include "records/curve_record.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "records/selectivite_ht.h"

#include <QByteArray>
#include <memory>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

// What the chart needs from outside the curves: the circuit that stands for
// the supply at its main board (its upstream device is the board's
// protection), and the conductor factors k of the LV link's phase and
// neutral (0: no LV cable curve).
struct THVLVInputs {
    bool HasLVCircuit = false;
    TRecCir LVCircuit{};
    double KPhase = 0, KNeutre = 0;
};

class TInterfaceFerlanBT {
public:
    // The chart of a supply on a graph of `size` pixels, its layout in `stream` (not owned).
    TInterfaceFerlanBT(TProjectDocument* doc, const TRecSource& source, const TRecSelectiviteHT& sht,
                       const TRecTab& tab, QSize size, QByteArray* stream, const THVLVInputs& inputs = {});
    // The clearing times only (no graph).
    TInterfaceFerlanBT(const TRecSource& source, const TRecSelectiviteHT& sht);
    ~TInterfaceFerlanBT();

    TGraphHT* GraphHT() const { return FGraph.get(); }
    // The chart's scale (its graph's; without a graph, the defaults).
    THVLVScale& Scale() { return FGraph ? FGraph->Scale : FScale; }
    const THVLVScale& Scale() const { return FGraph ? FGraph->Scale : FScale; }
    const TRecSelectiviteHT& RecSelectiviteHT() const { return FRecSelectiviteHT; }
    double scaleMaxXBase = 0;
    double RapportTranfo = 0, IbHTsousTensionBT = 0, Ik2MinHT = 0, Ik3MaxHT = 0;

    // Clearing time (s) of the HV relay or fuse at the LV-side current (A); 0 when none.
    double TraitementAFSDisjHT(double ia);
    double TraitementAFSFusHT(double ia);
    // The LV cable curves carried down to the scale's MinY.
    void AddNewPointContraintesThCableBT();
    // The inverse-time relay's time at an LV-side current, with the type's coefficients set.
    double InverseTimeTripTime(double x) const;
    void SetCoefficients(int type);

    // The fuse table folder (the base folder's "Crb"); tests may set it.
    static QString& FuseFolder();

private:
    void Derived();
    void BuildCurves();
    void AddInrushCurve();
    void AddRelayCurve();
    void AddFuseCurve();
    void AddHVCableCurve();
    void AddLVProtectionCurves();
    void AddLVCableCurves();
    void AddCurve(TCurve* c, const char* name, const QString& text, double x, double y, bool left, int arrow);
    // The fuse record of the rating asked (false: none).
    bool FindFuse(TDataCourbe& out);

    TProjectDocument* FDoc = nullptr;
    TRecSource FRecSource{};
    TRecSelectiviteHT FRecSelectiviteHT{};
    TRecTab FRecTab{};
    THVLVInputs FInputs;
    std::unique_ptr<TGraphHT> FGraph;
    THVLVScale FScale;
    QByteArray FTabCourbes;
    QString FNomFichierCrbes;
    double Coef_k = 0, Coef_alpha = 0, Coef_beta = 1;
    std::vector<std::unique_ptr<TCurve>> FCurves;
    TCurvePoints* FCableBTPhase = nullptr;
    TCurvePoints* FCableBTNeutre = nullptr;
};

// The layout document of a supply's chart in the project database (TypeGen 1 normal, 2 backup).
bool ChargeSelParamHT(platform::SqlConnection* db, int typeGen, QByteArray* stream);
void SaveSelParamHT(platform::SqlConnection* db, int typeGen, const QByteArray* stream);
void SetGraphValideHT(platform::SqlConnection* db, int typeGen, bool value);
bool IsGraphValideHT(platform::SqlConnection* db, int typeGen);

} // namespace fer
