#pragma once
// What the folders below the upstream walk (the circuit rules, the protection
// choice) ask of it: the walk (app/upstream) installs these when the program
// starts. Uninstalled, each call writes an error to the project's log and
// answers the value that stops the calculation, never a pass.
#include "records/dist_parts.h"
#include "records/rec_cir.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The overload protection found upstream of a circuit by the tree scan.
struct TUpstreamOverload {
    uint8_t Prot = 15;
    float Calibre = 0, CalibreDeclasse = 0, InCC = 0, InTherm = 0;
    double InSur = 0;
    TTabOptions Options{};
};

class TUpstreamServices {
public:
    virtual ~TUpstreamServices() = default;
    virtual int16_t GetUnAmontCir(TProjectDocument& doc, const QString& repCir, TContenu contenu) = 0;
    virtual void InitDonAmontCir(TProjectDocument& doc, TRecCir& rec) = 0;
    virtual bool IsSourceAmontSpecifique(TProjectDocument& doc, const QString& dist, int mode, TContenu contenu) = 0;
    virtual bool ScanDDRAmontSecours(TProjectDocument& doc, TRecCir& rec) = 0;
    virtual bool ScanSansProtAmont(TProjectDocument& doc, const TRecCir& rec) = 0;
    virtual int ScanProtAmont(TProjectDocument& doc, TRecCir& rec, int side) = 0;
    virtual int ScanProtAmontASI(TProjectDocument& doc, TRecCir& rec) = 0;
    virtual bool ScanProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, TUpstreamOverload& out) = 0;
};

TUpstreamServices* UpstreamServices();
void SetUpstreamServices(TUpstreamServices* services);

// Voltage (V) at the origin of circuit `repCir` for contents `contenu`; 1000
// with "Erreur dans la structure du réseau" when the circuit or its upstream
// distribution is missing (the circuit's error code is then set).
int16_t GetUnAmontCir(TProjectDocument& doc, const QString& repCir, TContenu contenu);
// The upstream short-circuit blocks of both sides the protection choice
// checks against (FRecCan.GIkIcuIcmN/S) and the circuit's IccMonoIT and
// IkMaxChoixProt; false when the walk is not installed.
bool InitDonAmontCir(TProjectDocument& doc, TRecCir& rec);
// The supply reached on side `mode` (1, 2 both, 3) is single- or two-phase.
bool IsSourceAmontSpecifique(TProjectDocument& doc, const QString& dist, int mode, TContenu contenu);
// An RCD upstream on the backup path of a circuit fed by both supplies (the
// largest delay met goes to the upstream data's TpDiffA).
bool ScanDDRAmontSecours(TProjectDocument& doc, TRecCir& rec);
// No protective device up to a main board fed by the supply on both sides.
bool ScanSansProtAmont(TProjectDocument& doc, const TRecCir& rec);
// 1 when a board with a protective device lies upstream on side `side` (1
// normal, other backup), 0 when none, -1 when the walk stopped.
int ScanProtAmont(TProjectDocument& doc, TRecCir& rec, int side);
// 2 for a circuit with its own protection, or none between the UPS and it on
// the backup path; 255 for a circuit of length 0 without one; else the scan.
int ScanProtAmontASI(TProjectDocument& doc, TRecCir& rec);
// The first overload protection upstream of a circuit (its settings in `out`).
bool ScanProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, TUpstreamOverload& out);

} // namespace fer
