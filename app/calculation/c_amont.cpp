#include "calculation/c_amont.h"

#include "calculation/ups_fault_current.h"
#include "document/project_document.h"

namespace fer {

bool TCAmont::GetAllData(TProjectDocument& window, TRecCir*, bool)
{
    // Nothing is gathered: the answer says so, so that no caller takes empty
    // upstream data for gathered data.
    window.InDebug(QStringLiteral("Données amont : aucun parcours du réseau installé"));
    return false;
}

void TCAmont::Clear()
{
    FTempoA = 0;
    FCurMode = 0;
    FLastProtBase = 0;
    FKUIntercal = 0;
    FCurDist.clear(), FCurJdB.clear(), FNameCirBase.clear(), FFicConstCoord.clear();
    FDDRTrouve = FBaseTrouvee = FCoordTrouvee = FAsiTrouveN = FAsiTrouveS = false;
    FPETrouve = FProtThTrouvee = FRetourBiSurASI = FIsProtIntercalASIN = false;
    FIsASIValideN = FIsASIValideS = true;
    FDataDisjA = TTypDIS{};
    // The curves of the devices the previous gathering found go with them: a
    // distribution without a device of its own limits nothing downstream.
    DonCrbeTCMaxA = DonCrbeTCMinA = DonCrbeRthMaxA = DonCrbeRthMinA = TDataCourbe{};
    DonCrbeIpA = DonCrbeI2tA = DonCrbeIpCoorA = TDataCourbe{};
    FDonAsiN = TASI{}, FDonAsiS = TASI{};
    // The base device's marks stay until a base protection is found again.
    const QString repereProt = FData.RepereProtA, refInterne = FData.RefInterneA, pgo = FData.ProtReferencePGOA;
    FData = TDonAmont{};
    FData.RepereProtA = repereProt, FData.RefInterneA = refInterne, FData.ProtReferencePGOA = pgo;
}

uint8_t TCAmont::GetModeFncASI(int, int) const { return 0; }

bool TCAmont::IsASI15500(bool passer) const { return FCurDoc ? fer::IsASI15500(*FCurDoc, passer) : passer; }

void TCAmont::SetReseauASI(int, int, bool, bool, double& x, double& r) const { x = r = 0; }

TSrce TCAmont::GetZHTBTSrce(TProjectDocument& doc, const TSourceData&, bool, TContenu, bool)
{
    doc.InDebug(QStringLiteral("Impédances de source : aucun parcours du réseau installé"));
    return TSrce{};
}

double TCAmont::GetTFonctProtAmont(int, double ik) { return ik == 0 ? 0.0 : kTempsProtInconnu; }

bool TCAmont::AvecASI(const TTRec& donDist)
{
    const uint8_t t = donDist.recordType();
    return (t == 26 || t == 28) && donDist.Tab.HorsData.ASI_Oui;
}

TCAmontFactory& CAmontFactory()
{
    static TCAmontFactory factory = [] { return std::make_unique<TCAmont>(); };
    return factory;
}

} // namespace fer
