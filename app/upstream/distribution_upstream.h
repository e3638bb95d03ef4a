#pragma once
// Questions about what lies upstream of a distribution or circuit: the
// voltage at a circuit's origin, whether the supply reached is single- or
// two-phase, and the scans for an RCD or a protective device upstream.
#include "calculation/upstream_services.h"

namespace fer {

class TUpstreamServicesImpl : public TUpstreamServices {
public:
    int16_t GetUnAmontCir(TProjectDocument& doc, const QString& repCir, TContenu contenu) override;
    void InitDonAmontCir(TProjectDocument& doc, TRecCir& rec) override;
    bool IsSourceAmontSpecifique(TProjectDocument& doc, const QString& dist, int mode, TContenu contenu) override;
    bool ScanDDRAmontSecours(TProjectDocument& doc, TRecCir& rec) override;
    bool ScanSansProtAmont(TProjectDocument& doc, const TRecCir& rec) override;
    int ScanProtAmont(TProjectDocument& doc, TRecCir& rec, int side) override;
    int ScanProtAmontASI(TProjectDocument& doc, TRecCir& rec) override;
    bool ScanProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, TUpstreamOverload& out) override;
};

void InstallUpstreamServices();

} // namespace fer
