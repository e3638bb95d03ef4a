#include "calculation/upstream_impedances.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/rec_can.h"

namespace fer {

void CalculZSourceTab(TProjectDocument& document, TRecTab& rec) { (void)document, (void)rec; }

void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec) { (void)document, (void)rec; }

void CalculZAmontCir(TProjectDocument& document, const QString&, bool, TContenu)
{
    TRecCan& c = document.FRecCan;
    const TTRec& a = c.Amont;
    if (a.recordType() == 27) {
        const TKanInfoData& i = a.Kan.InfoData;
        c.R0PhPhRefAMN = i.R0PhPhAmNK, c.R1PhPhRefAMN = i.R1PhPhAmN, c.XPhRefAMN = i.XPhAmKN;
        c.XPhPhRefAMN = i.XPhPhAmN, c.R0PhNeRefAMN = i.R0PhNAmN, c.R1PhNRefAMN = i.R1PhNAmN;
        c.XPhNRefAMN = i.XPhNAmN, c.R0PhPeRefAMN = i.R0PhPeAmN, c.R1PhPERefAMN = i.R1PhPEAmN;
        c.XPhPERefAMN = i.XPhPEAmN, c.R0PhTeRefAmN = i.R0PhTeAmN, c.R1PhTeRefAmN = i.R1PhTeAmN;
        c.XPhTeRefAmN = i.XPhTeAmN;
        c.R0PhPhRefAMS = i.R0PhPhAmS, c.R1PhPhRefAMS = i.R1PhPhAmS, c.XPhRefAMS = i.XPhAmKS;
        c.XPhPhRefAMS = i.XPhPhAmS, c.R0PhNeRefAMS = i.R0PhNAmS, c.R1PhNRefAMS = i.R1PhNAmS;
        c.XPhNRefAMS = i.XPhNAmS, c.R0PhPeRefAMS = i.R0PhPeAmS, c.R1PhPERefAMS = i.R1PhPEAmS;
        c.XPhPERefAMS = i.XPhPEAmS, c.R0PhTeRefAmS = i.R0PhTeAmS, c.R1PhTeRefAmS = i.R1PhTeAmS;
        c.XPhTeRefAmS = i.XPhTeAmS;
        const TCalculASI& u = a.Kan.CalculASI;
        c.Ru0PhPh2AmN = u.R0Ph2_N, c.Xu0PhPh2AmN = u.X0Ph2_N, c.Ru1PhPh3AmN = u.R1Ph3_N, c.Xu1PhPh3AmN = u.X1Ph3_N;
        c.Ru0PhPh2AmS = u.R0Ph2_S, c.Xu0PhPh2AmS = u.X0Ph2_S, c.Ru1PhPh3AmS = u.R1Ph3_S, c.Xu1PhPh3AmS = u.X1Ph3_S;
        c.RPEAmontN = a.Kan.RPECumuleN, c.RPEAmontS = a.Kan.RPECumuleS;
        c.DUamontN = a.Kan.ResultKan.DUamontK, c.DUamontS = a.Kan.KanEx.DUamontKS;
        return;
    }
    const TTabInfoData& i = a.Tab.InfoData;
    c.R0PhPhRefAMN = i.R0PhPhAmN, c.R1PhPhRefAMN = i.R1PhPhAmN, c.XPhRefAMN = i.XPhAmN, c.XPhPhRefAMN = i.XPhPhAmN;
    c.R0PhNeRefAMN = i.R0PhNeAmN, c.R1PhNRefAMN = i.R1PhNeAmN, c.XPhNRefAMN = i.XPhNAmN;
    c.R0PhPeRefAMN = i.R0PhPeAmN, c.R1PhPERefAMN = i.R1PhPEAmN, c.XPhPERefAMN = i.XPhPEAmN;
    c.R0PhTeRefAmN = i.R0PhTeAmN, c.R1PhTeRefAmN = i.R1PhTeAmN, c.XPhTeRefAmN = i.XPhTeAmN;
    c.R0PhPhRefAMS = i.R0PhPhAmS, c.R1PhPhRefAMS = i.R1PhPhAmS, c.XPhRefAMS = i.XPhAmS, c.XPhPhRefAMS = i.XPhPhAmS;
    c.R0PhNeRefAMS = i.R0PhNeAmS, c.R1PhNRefAMS = i.R1PhNeAmS, c.XPhNRefAMS = i.XPhNAmS;
    c.R0PhPeRefAMS = i.R0PhPeAmS, c.R1PhPERefAMS = i.R1PhPEAmS, c.XPhPERefAMS = i.XPhPEAmS;
    c.R0PhTeRefAmS = i.R0PhTeAmS, c.R1PhTeRefAmS = i.R1PhTeAmS, c.XPhTeRefAmS = i.XPhTeAmS;
    // The UPS block of the board holds the loops seen through a UPS; without a
    // UPS upstream on a side, that side takes the board's own upstream values.
    // The two-phase pair is a loop value (the two-phase current counts half of
    // it with each conductor), so the board's phase reactance counts twice.
    const TCalculASI& u = a.Tab.CalculASI;
    const TCAmont* amont = document.Amont();
    const TCAmont* amontS = document.AmontS() ? document.AmontS() : amont;
    if (amont && amont->FAsiTrouveN) {
        c.Ru0PhPh2AmN = u.R0Ph2_N, c.Xu0PhPh2AmN = u.X0Ph2_N, c.Ru1PhPh3AmN = u.R1Ph3_N, c.Xu1PhPh3AmN = u.X1Ph3_N;
    } else {
        c.Ru0PhPh2AmN = i.R0PhPhAmN, c.Xu0PhPh2AmN = 2 * i.XPhAmN;
        c.Ru1PhPh3AmN = i.R1PhPhAmN, c.Xu1PhPh3AmN = i.XPhPhAmN;
    }
    if (amontS && amontS->FAsiTrouveS) {
        c.Ru0PhPh2AmS = u.R0Ph2_S, c.Xu0PhPh2AmS = u.X0Ph2_S, c.Ru1PhPh3AmS = u.R1Ph3_S, c.Xu1PhPh3AmS = u.X1Ph3_S;
    } else {
        c.Ru0PhPh2AmS = i.R0PhPhAmS, c.Xu0PhPh2AmS = 2 * i.XPhAmS;
        c.Ru1PhPh3AmS = i.R1PhPhAmS, c.Xu1PhPh3AmS = i.XPhPhAmS;
    }
    c.RPEAmontN = a.Tab.RPECumuleN, c.RPEAmontS = a.Tab.RPECumuleS;
    c.DUamontN = a.Tab.NSData.DUamontTabN, c.DUamontS = a.Tab.NSData.DUamontTabS;
}

} // namespace fer
