#include "circuits/quick_entry_changes.h"

#include "circuits/list_circuits.h"
#include "circuits/quick_entry_rules.h"
#include "document/project_document.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/circuit_maker_codes.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

} // namespace

void ClearDeviceChoice(TRecCir& rec)
{
    TCirResultForc f = rec.DataForc;
    f.ProtecForce = false;
    f.RefInterne.clear();
    f.RefInterneDTH.clear();
    f.ProtFamille1.clear();
    f.ProtFamille2.clear();
    f.ProtFamille3.clear();
    f.ProtCalibre = 0;
    f.INSUR = 0;
    f.INCC = 0;
    rec.DataForc = f;
    rec.CtrlX1.ModeChoixProtec = 0;
}

namespace {

// Standards whose motor circuits without their own overload relay carry a
// 2.0 overload factor when they are safety circuits.
bool MotorOverloadStandard(int code)
{
    return In(code, {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233});
}

void ProtectionKindChanged(TProjectDocument& doc, TRecCir& rec, const TRecCir& old)
{
    const int kind = rec.DataSais.ProtBase;
    const int was = old.DataSais.ProtBase;
    if (was != 0) {
        if (!rec.DataHors.KSurCForce) {
            const uint8_t vital = uint8_t(rec.CirVital.VitalRecepteur);
            const bool safetyMotor = MotorOverloadStandard(doc.FRecCan.DefVar.CODE_NORME) &&
                                     rec.DataSais.TypRecepteur == 1 && (In(kind, {10, 11, 12, 13, 14, 15, 16, 18})) &&
                                     rec.PosThermique == 4 && (vital == 1 || vital == 2);
            rec.DataHors.KSurC = safetyMotor ? 2.0f : 1.0f;
        }
        ClearDeviceChoice(rec);
        // Where the overload protection now sits, and where it may.
        AvertProtThermiqueAmontCir(doc, rec, false);
        PositionsThermiquesPossiblesCir(doc, rec);
    }
    // A fuse has no forced calibre of the previous device.
    if (!rec.DataForc.ProtecForce && In(kind, {7, 8, 9, 16, 18, 19, 20})) {
        TCirResultForc f = rec.DataForc;
        f.ProtCalibre = 0;
        rec.DataForc = f;
    }
    // The catalogue files of the new kind, and the makers' codes they give.
    if (!rec.DataForc.ProtecForce && kind != 15 && doc.FCatalogues) {
        QString fic = rec.CtrlX1.FicConst.text();
        QString dth = rec.CtrlX1.FicDTH.text();
        doc.FCatalogues->MajFicConst(doc.FOptCalc.NameCons, uint8_t(kind), fic, true, &dth);
        rec.CtrlX1.FicConst.setText(fic.left(25));
        rec.CtrlX1.FicDTH.setText(dth.left(25));
        MajCodesConstTKRCir(doc, rec, uint8_t(kind), fic, &dth);
    }
    if (kind == 11 || was == 11) {
        TCirResultForc f = rec.DataForc;
        f.ProtecForce = false;
        f.INSUR = 0;
        f.INCC = 0;
        rec.DataForc = f;
    }
    if (kind == 15) {
        // No protection: no catalogue, no second device, no manufacturer codes.
        rec.CtrlX1.FicConst.clear();
        rec.CtrlX1.FicDTH.clear();
        rec.Appareil2Data.Appareil2Present = false;
        rec.DataComplement.ProtCodeConstTKR.clear();
        rec.DataComplement.CdeCodeConstTKR.clear();
        rec.DataComplement.RlsCodeConstTKR.clear();
        if (!In(rec.DataSais.ProtUC, {1, 6, 7}))
            rec.DataSais.ProtUC = 1;
    }
    rec.CtrlX1.Contacteur.clear();
    rec.CtrlX1.RelaisTh.clear();
    if (!In(kind, {6, 7, 16, 18, 19, 20}))
        rec.CtrlX1.FicDTH.clear();
    const int calculated = int(rec.CirCalcule);
    if ((calculated == 0 || calculated == 2) && bool(rec.IsVerifIcu) != (kind != 15)) {
        const TSourceData* normal = doc.SourceNormale();
        rec.IsVerifIcu = kind != 15 && !(normal && normal->FData.NatSource == 8);
    }
}

} // namespace

void ApplyArcFaultDefault(const TProjectDocument& doc, TRecCir& rec)
{
    const int kind = rec.DataSais.TypRecepteur;
    const int prot = rec.DataSais.ProtBase;
    const bool candidate = !In(kind, {1, 8, 9}) && prot >= 2 && prot <= 4;
    if (!candidate) {
        rec.ProtArcFault = false;
        rec.ProtArcFaultType = 0;
        return;
    }
    if (!rec.ProtArcFault && doc.FRecCan.DefVar.AFDDRequis && In(int(rec.DataSais.CabContenu), {5, 6, 10, 11}))
        rec.ProtArcFault = true;
}

void ExchangeBusbarCoefficients(TRecCir& rec)
{
    if (rec.DataSais.TypRecepteur != 10)
        return;
    const float diversity = rec.DataSais.KFoison;
    rec.DataSais.KFoison = rec.DataSais.KSimult;
    rec.DataSais.KSimult = diversity;
}

void ApplyEntryChanges(TProjectDocument& doc, TRecCir& rec, const TRecCir& old)
{
    const TCirDataSais& n = rec.DataSais;
    const TCirDataSais& o = old.DataSais;
    if (n.ProtBase != o.ProtBase) {
        ProtectionKindChanged(doc, rec, old);
        ApplyArcFaultDefault(doc, rec);
        AjusteForcagePENCir(doc, rec);
    }
    if (n.CabContenu != o.CabContenu) {
        // Another content: the forced device no longer fits; the board diagram redraws the circuit.
        AjusteForcagePENCir(doc, rec);
        ClearDeviceChoice(rec);
        rec.DataUnif.WfStPage = uint8_t(rec.DataUnif.WfStPage | 8);
        ApplyArcFaultDefault(doc, rec);
        // The phases it sits on follow from the supply for the new content.
        if (doc.EditServices.AffectPolarite)
            doc.EditServices.AffectPolarite(rec);
    }
    if (rec.DataSais.ProtUC != o.ProtUC)
        rec.CtrlX1.ModeChoixProtec = 0;
    if (n.ModeCir != o.ModeCir && n.ModeCir >= 1 && n.ModeCir <= 3)
        doc.SetaEquilibrer(true);
    if (n.JdbAmont.text() != o.JdbAmont.text()) {
        rec.DataUnif.WfStPage = uint8_t(rec.DataUnif.WfStPage | 8);
        // On a busbar trunking the circuit sits where the feeder of its busbar does.
        const QString trunking = n.TabAmont.text();
        if (!trunking.isEmpty() && !doc.DistribIsTab(trunking))
            if (const int feeder = doc.Circuits().JdeBAval(n.JdbAmont.text(), trunking); feeder > 0) {
                TRecCir source{};
                if (doc.LitCir(feeder, source)) {
                    TCirDataSais s = rec.DataSais;
                    s.DistOrigine = source.DataSais.DistOrigine;
                    rec.DataSais = s;
                }
            }
    }
    // Lengths: the first receiver is no farther than the end of the circuit.
    const bool lengths = n.Longueur != o.Longueur || n.Dist1erRecep != o.Dist1erRecep;
    if (lengths && n.TypRecepteur != 10) {
        TCirDataSais s = rec.DataSais;
        const bool wereEqual = o.Longueur == o.Dist1erRecep;
        if (s.Longueur < s.Dist1erRecep || s.NbRecept == 1 || (s.Longueur != o.Longueur && wereEqual))
            s.Dist1erRecep = s.Longueur;
        rec.DataSais = s;
    }
    // Diversity between the receivers of the circuit needs two of them (a
    // busbar feeder's column holds its simultaneity).
    const bool loads = n.NbRecept != o.NbRecept || n.Consommation.text() != o.Consommation.text() ||
                       n.kUtil != o.kUtil || n.CosPhi != o.CosPhi;
    if (loads && n.TypRecepteur != 10 && n.NbRecept < 2) {
        TCirDataSais s = rec.DataSais;
        s.KFoison = 1.0f;
        rec.DataSais = s;
    }
}

void PropagateBusbarDistance(TProjectDocument& doc, const TRecCir& rec, const TRecCir& old)
{
    const TCirDataSais& n = rec.DataSais;
    if (n.TypRecepteur != 10 || n.DistOrigine == old.DataSais.DistOrigine)
        return;
    doc.Circuits().UpdateCirAvalSJDB_CEP(n.TabAmont.text(), rec.CtrlX2.JdBAval.text(), n.DistOrigine);
}

} // namespace fer
