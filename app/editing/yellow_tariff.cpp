/*
 * Sets how a circuit is calculated from the network that supplies it, then carries the result to
 * the board it feeds. MajOptCalculTarifJaune picks a network type from the supply, the receiver
 * kind and the protection, and applies one of two opposite settings, StandardSetting or
 * UtilitySetting. MajOptCalculTableau derives the board's flags from the type left in the circuit
 * record, so it has to run after it, as ControleTarifJaune does. The circuit record is changed in
 * place and is not saved here; the board is written back only when it was read here.
 */
#include "editing/yellow_tariff.h"

#include "calcrules/distributor_link.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/network_types.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

bool DirectCurrentSupply(const TProjectDocument& doc)
{
    const TSourceData* normal = doc.SourceNormale();
    return normal && normal->FData.NatSource == 8;
}

// Calculated under the installation's standard with the project's checks.
void StandardSetting(TProjectDocument& doc, TRecCir& rec)
{
    const TOptCalc& o = doc.FOptCalc.OptCalc;
    rec.CirCalcule = TTypeCalcul::tc_Complet;
    rec.IsCalcSI = o.IsCalcSI;
    rec.IsCalcDU = o.IsCalcDU;
    rec.IsCalcCI = o.IsCalcCI;
    rec.IsCalcCC = o.IsCalcCC;
    rec.IsVerifIcu = bool(o.IsVerifIcu) && !DirectCurrentSupply(doc);
    // The network check of the whole project leaves the cables as they are.
    if (!doc.FVerificationEnCours) {
        // The default cable and its CPR code replace the circuit's own only under this option,
        // while the forcings below are cleared with or without it.
        if (doc.FRecCan.DefVar.IsC15100France) {
            const TOptDefValues& d = doc.FOptGen.OptDefValues;
            rec.CableCodeConstTKR.setText(
                TFerCables::RelitFerCables(&doc, d.DefaultConstructeurCable.text(), rec.DataSais.RepCir.text())
                    .left(5));
            TCirDataSais s = rec.DataSais;
            s.TypCable = d.DefaultCable;
            rec.DataSais = s;
            rec.CodeCPRCable = d.DefaultCodeCPRCable;
            rec.CodeCPRCableForce = d.CodeCPRCableForce;
        }
        TCirResultForc& f = rec.DataForc;
        f.NBCPHForce = false;
        f.NBCNForce = false;
        f.NBCPEForce = false;
        f.SPHForce = false;
        f.SNForce = false;
        f.SPEForce = false;
    }
    // Removes the reason an earlier utility setting may have left.
    rec.MotifNonCalcul.clear();
    rec.RefCalculIz.setText(doc.FRecCan.DefVar.RefCalculIz.text().left(25));
    rec.RefCalculIk.setText(doc.FRecCan.DefVar.RefCalculIk.text().left(25));
}

// The utility's link: not calculated under the installation's standard.
void UtilitySetting(TProjectDocument& doc, TRecCir& rec, bool converting)
{
    rec.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    rec.MotifNonCalcul.setText(QStringLiteral("Liaison distributeur d'énergie"));
    rec.IsCalcSI = false;
    rec.IsCalcDU = false;
    rec.IsCalcCI = false;
    rec.IsCalcCC = false;
    rec.IsVerifIcu = false;
    InitLiaisonDistributeur(doc, rec, converting);
    // The copy is taken after InitLiaisonDistributeur; taken before, it would write the old
    // entries back over whatever that call changed in them.
    TCirDataSais s = rec.DataSais;
    s.CabContenu = TContenu::tc3PN;
    rec.DataSais = s;
    rec.RefCalculIz.clear();
    rec.RefCalculIk.setText(doc.FRecCan.DefVar.RefCalculIk.text().left(25));
}

} // namespace

bool MajOptCalculTarifJaune(TProjectDocument& doc, TRecCir& rec, bool converting)
{
    const uint8_t c = uint8_t(TypeReseauAlimCir(doc, rec));
    // Read before any branch sets the type, since the result compares against it. Settings
    // rewritten under an unchanged type therefore return false.
    const uint8_t old = uint8_t(rec.TypeReseau);
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const uint8_t prot = rec.DataSais.ProtBase;
    auto setType = [&rec](uint8_t t) { rec.TypeReseau = TTypeReseau(t); };
    if (c == 1) {
        // 1. Under the installation's standard.
        const bool wasUtility = rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
        setType(1);
        // A circuit that was neither under the utility nor without a type keeps its own checks,
        // cable and forcings.
        if (wasUtility || old == 0)
            StandardSetting(doc, rec);
    } else if (kind == 6 || kind == 10) {
        // 2. A board or busbar feeder: its protection decides.
        setType(c);
        switch (prot) {
        case 1:
        case 10:
            // In network 2, protection 1 gives type 1 and protection 10 gives type 4. A supply of
            // network 4 keeps its type with either.
            if (c != 4)
                setType(prot == 1 ? 1 : 4);
            StandardSetting(doc, rec);
            break;
        case 7:
        case 15:
            if (c == 2 || c == 3)
                UtilitySetting(doc, rec, converting);
            else if (c == 4)
                StandardSetting(doc, rec);
            break;
        case 11:
            // In network 4 the circuit takes type 4 and its other settings stay as they were.
            if (c != 4) {
                setType(3);
                UtilitySetting(doc, rec, converting);
            }
            break;
        // Any other protection takes the supply's type and nothing else.
        default: break;
        }
    } else {
        // 3. Another receiver.
        setType(c);
        if (c == 2) {
            UtilitySetting(doc, rec, converting);
        } else if (c == 3) {
            // Network 3 is calculated under the standard here, unlike a feeder with protection 7
            // or 15; protection 10 only moves the type from 3 to 4.
            if (prot == 10)
                setType(4);
            StandardSetting(doc, rec);
        } else if (c == 4) {
            StandardSetting(doc, rec);
        }
    }
    // 4. Changed when the network type did.
    return uint8_t(rec.TypeReseau) != old;
}

void MajOptCalculTableau(TProjectDocument& doc, const TRecCir& rec, TRecTab* sheetBoard)
{
    // A busbar feeder, kind 10, shares the feeder rules above but stops here: no board is touched
    // for it.
    if (rec.DataSais.TypRecepteur != 6)
        return;
    TTRec stored{};
    TRecTab* board = sheetBoard;
    if (!board) {
        if (!doc.LitTabKan(rec.CtrlX2.RepAval.text(), stored) || stored.DebR.tRec == 27)
            return;
        board = &stored.Tab;
    }
    const TOptCalc& o = doc.FOptCalc.OptCalc;
    const uint8_t t = uint8_t(rec.TypeReseau);
    // Types 1 and 4 let the project's checks through; any other value, 0 included, turns these
    // four off.
    const bool standard = t == 1 || t == 4;
    board->IsCalcSI = standard && bool(o.IsCalcSI);
    board->IsCalcDU = standard && bool(o.IsCalcDU);
    board->IsCalcCI = standard && bool(o.IsCalcCI);
    board->IsCalcCC = standard && bool(o.IsCalcCC);
    board->IsVerifIcu = bool(o.IsVerifIcu) && !DirectCurrentSupply(doc);
    // `stored` is the whole record read above with only its board flags changed, so the rest goes
    // back as it was read.
    if (!sheetBoard)
        doc.EcritTabKan(rec.CtrlX2.RepAval.text(), stored);
}

bool ControleTarifJaune(TProjectDocument& doc, TRecCir& rec)
{
    // The circuit comes first because the board's flags are taken from the type this call leaves
    // in `rec`.
    const bool changed = MajOptCalculTarifJaune(doc, rec, false);
    if (changed)
        MajOptCalculTableau(doc, rec, nullptr);
    return changed;
}

} // namespace fer
