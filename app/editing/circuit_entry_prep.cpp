// A circuit's records made ready for editing or calculation.
#include "editing/circuit_entry_prep.h"

#include "calcrules/cable_state.h"
#include "calcrules/earth_presence.h"
#include "calculation/distribution_state.h"
#include "calculation/earth_network.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/network_types.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <cmath>

namespace fer {

namespace {

// Types 1 to 10 are ordinary circuits, 11 and 12 associated ones; all of them are read through the
// record's Cir member.
bool IsCircuitRecord(uint8_t type) { return type >= 1 && type <= 12; }

float FactorInRange(float k) { return std::isfinite(k) && k > 0 && k <= 1 ? k : 1.0f; }

// A new circuit takes its style: its receiver kind (a masked kind gives the
// second style of the list), the columns its style fills, the values of a new
// circuit and the style's values.
void CompleteNewCircuit(TProjectDocument& doc, TRecCir& rec, std::bitset<256>& columns)
{
    TEditStyles styles(doc);
    TStyleDef& def = styles.Def();
    // A style already entered wins; the selector is asked only when the field is empty and the
    // service is set.
    if (rec.DataSais.Style.isEmpty() && doc.EditServices.GetSelectorStyle)
        rec.DataSais.Style.setText(doc.EditServices.GetSelectorStyle().left(25));
    rec.DataSais.TypRecepteur = def.Style2TypRecepteur(rec.DataSais.Style.text());
    // The kind has to be derived again after the switch, since the first one belonged to the
    // masked style. A list with fewer than two names gives an empty style here, not an
    // out-of-range access.
    if (def.GetStyleMasque(false).count(rec.DataSais.TypRecepteur)) {
        rec.DataSais.Style.setText(def.AllStyles().split(QLatin1Char('\t')).value(1).left(25));
        rec.DataSais.TypRecepteur = def.Style2TypRecepteur(rec.DataSais.Style.text());
    }
    rec.DebR.tRec = rec.DataSais.TypRecepteur;
    // An empty set means that no choice of columns was made: all but column 0 are opened to the
    // style, then 5 and 13 are closed again when the user has already filled those fields. A set
    // that is not empty is taken as it stands.
    if (columns.none()) {
        columns.set();
        columns.reset(0);
        if (!rec.DataSais.Consommation.isEmpty())
            columns.reset(5);
        if (!rec.DataSais.zDesiCir.isEmpty())
            columns.reset(13);
    }
    // What every new circuit starts from.
    doc.FRecCan.IErrDon = 0;
    rec.DataResult.EtatCir = 2;
    rec.DataSais.TabAmont.setText(doc.FCurDistrib.FName);
    rec.CtrlX2.Indice = doc.FInfos.IndiceG;
    rec.CtrlX1.zzLongSel = 0;
    rec.IDPuisStd = 0;
    rec.Rendement = 1.0f;
    rec.ContenuRecepteur = TContenu::tcNeant;
    auto st = std::make_unique<TStyle>();
    if (def.GetStyle(rec.DataSais.Style.text(), *st)) {
        // The style writes straight into `rec`, so a copy is kept to put back what must survive
        // it: the mark, the upstream distribution, the fields of closed columns, and the kind when
        // the style leaves it at 0.
        const TRecCir entered = rec;
        def.InitCirWithStylePrim(*st, columns, rec, true, false, false);
        if (rec.DataSais.TypRecepteur == 0)
            rec.DataSais.TypRecepteur = entered.DataSais.TypRecepteur;
        // The record type must equal the receiver kind, so it is set again once the style may have
        // changed that kind.
        rec.DebR.tRec = rec.DataSais.TypRecepteur;
        rec.DataSais.RepCir = entered.DataSais.RepCir;
        rec.DataSais.TabAmont = entered.DataSais.TabAmont;
        if (!columns.test(5))
            rec.DataSais.Consommation = entered.DataSais.Consommation;
        if (!columns.test(13))
            rec.DataSais.zDesiCir = entered.DataSais.zDesiCir;
    }
}

// The calculation state of the prepared circuit: to recalculate when its
// distribution is not calculated for its supply mode; else its item's state,
// else that of the circuit making its busbar when that one is to recalculate
// or erroneous.
void CompleteState(TProjectDocument& doc, TRecCir& rec, int no)
{
    // A reference, so the assignments below change the record itself. Any state other than 0 is
    // kept, which is why a new circuit, set to 16 by PrepSaisCir, leaves at once.
    uint8_t& etat = rec.DataResult.EtatCir;
    if (etat != 0)
        return;
    const uint8_t mode = rec.DataSais.ModeCir == 2 ? 0 : rec.DataSais.ModeCir;
    const uint8_t dist = GetEtatDistribution(doc, mode, doc.FCurDistrib.FName);
    // Distribution states 0, 4 and 8 leave the circuit alone. Any other gives 2, and the two
    // lookups below are then skipped because they run only while the state is still 0.
    if (dist != 0 && dist != 4 && dist != 8)
        etat = 2;
    TListCircuits& circuits = doc.Circuits();
    if (etat == 0 && no > 0)
        if (const TIdx* item = circuits.GetIdx(no); item && item->Etat != 0)
            etat = item->Etat;
    // Looks in the current distribution for the circuit whose downstream busbar is this circuit's
    // upstream one. The first match ends the search, even when its state is neither 2 nor 16 and
    // nothing is taken over.
    if (etat == 0 && !rec.DataSais.JdbAmont.isEmpty())
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* c = circuits.GetIdx(i);
            if (!c || !SameRef(c->Cir.TabAmont.text(), doc.FCurDistrib.FName) ||
                !SameRef(c->Cir.JdBAval.text(), rec.DataSais.JdbAmont.text()))
                continue;
            if (c->Etat == 2 || c->Etat == 16)
                etat = c->Etat;
            break;
        }
}

} // namespace

void CleanStoredCircuit(const TProjectDocument& doc, TRecCir& rec)
{
    if (!rec.KDeclFusForc && rec.DataSais.ProtBase >= 18 && rec.DataSais.ProtBase <= 20)
        rec.KDeclFus = 0;
    rec.DataSais.KFoison = FactorInRange(rec.DataSais.KFoison);
    rec.DataSais.KSimult = FactorInRange(rec.DataSais.KSimult);
    if (rec.PosThermique == 0)
        rec.PosThermique = 1;
    // Only a busbar circuit with cable mode 0 is filled, and its cable, installation method and
    // correction factors are replaced together so that they agree. With another mode, an empty
    // cable type is left for PrepSaisCir to complete.
    if (rec.DataSais.TypRecepteur == 10 && uint8_t(rec.DataSais.CabMode) == 0) {
        const TOptDefValues defaults = doc.FOptGen.OptDefValues;
        rec.DataSais.TypCable.setText(defaults.DefaultCable.text());
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol(3);
        rec.DataSais.Pose.setText(defaults.DefaultMdp.text());
        rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = 1.0f;
    }
}

// The order matters: the record is read and cleaned, its downstream distribution loaded, its board
// made current, and only then are phases, cable and state worked out from them. A failure does not
// return early; it skips the completion, and the record still goes back into the array.
bool PrepSaisCir(TProjectDocument& doc, int no, TCirArray& records, int& kPosCir)
{
    TRecCir rec{};
    kPosCir = 0;
    // An empty array, or a first item that is not a circuit, leaves a blank record to start from.
    if (records.Count() > 0 && records.Items(0).DebR.tRec < 13)
        rec = records.Items(kPosCir).Cir;
    doc.FRecFer.OldAval = TTRec{};
    const bool isNew = no <= 0;
    bool read = true;
    if (!isNew) {
        read = doc.LitCir(no, rec);
        doc.PositionCir = no;
        InitEtatCalculCir(doc, rec);
        CleanStoredCircuit(doc, rec);
    }
    // A local copy, because CompleteNewCircuit opens and closes columns in the set it receives.
    std::bitset<256> columns = doc.ChpsVides;
    if (isNew) {
        // For 0 the circuit is placed after the last one; below 0 the position is left as it is.
        if (no == 0)
            doc.PositionCir = doc.Circuits().Count() + 1;
        CompleteNewCircuit(doc, rec, columns);
        // The distribution a new feeder makes.
        const uint8_t kind = rec.DataSais.TypRecepteur;
        // A failure while the style list is read is ignored, and the protection kind then stays as
        // the style set it.
        if ((doc.FFiltreStyles == fs_CircuitsVitaux || doc.FFiltreStyles == fs_C14100) && (kind == 6 || kind == 10))
            try {
                TEditStyles styles(doc);
                for (const QString& s : styles.Def().StylesFerlan().split(QLatin1Char('\t'), Qt::SkipEmptyParts))
                    if (SameRef(s, rec.DataSais.Style.text()))
                        rec.DataSais.ProtBase = 15;
            } catch (const std::exception&) {
            }
        // Replaces the 2 given by CompleteNewCircuit. Being nonzero, it also keeps CompleteState
        // from changing it.
        rec.DataResult.EtatCir = 16;
        doc.FRecFer.Aval.Tab = TRecTab{};
        // Builds the downstream record in memory only; it is not stored in a list here.
        InitDistAval(doc, rec, rec.DataSais.ModeCir);
    } else {
        doc.FRecCan.IErrDon = 0;
    }
    bool avalMissing = false;
    if (!isNew)
        avalMissing = !doc.ChargeAval(rec.DataSais.TypRecepteur, rec.DataSais.RepCir.text());
    const bool result = read && !avalMissing;
    if (read) {
        doc.FRecCan.NumPRCC = 0;
        if (avalMissing) {
            MessageDlgEx(QStringLiteral("Circuit erroné : '%1'").arg(rec.DataSais.RepCir.text()), mtWarning,
                         mbOK | mbHelp, 0);
        } else {
            // The circuit may belong to another board than the current one. That board has to be
            // current before ChargeCurTab, and the downstream distribution is loaded again because
            // the first load was made under the other board.
            if (!SameRef(doc.FCurDistrib.FName, rec.DataSais.TabAmont.text()) && !rec.DataSais.TabAmont.isEmpty()) {
                SetTabName(doc, rec.DataSais.TabAmont.text());
                if (!isNew)
                    doc.ChargeAval(rec.DataSais.TypRecepteur, rec.DataSais.RepCir.text());
                doc.FRecFer.DonEcranCir = rec;
            }
            if (doc.ChargeCurTab()) {
                const uint8_t kind = rec.DataSais.TypRecepteur;
                const uint8_t c = uint8_t(rec.DataSais.CabContenu);
                // A transformer with three-phase contents and three phase letters already has its
                // phases, so they are not assigned again.
                const bool threePhaseTransfo =
                    kind == 9 && ((c >= 1 && c <= 4) || c == 7) && rec.DataHors.RepPh.text().size() == 3;
                if (!threePhaseTransfo) {
                    TContenu supply = rec.DataSais.CabContenu;
                    // A transformer's contents are those of the distribution it feeds; when that
                    // record cannot be read, the contents of its cable serve instead.
                    if (kind == 9 && !rec.CtrlX2.RepAval.isEmpty()) {
                        TTRec transfo{};
                        if (doc.LitTabKan(rec.CtrlX2.RepAval.text(), transfo))
                            supply = transfo.Tab.HorsData.ContenuTab;
                    }
                    const uint8_t s = uint8_t(supply);
                    // Contents 5, 6 and 8 to 11 keep the phases already in the record; for the
                    // others AffectPolarite works on a local string, which is then written back.
                    if (s != 5 && s != 6 && s != 8 && s != 9 && s != 10 && s != 11) {
                        QString repPh = rec.DataHors.RepPh.text();
                        AffectPolarite(doc, doc.CurTabIdx().TypeDist != kRecKan, rec.DataSais.CabContenu, repPh);
                        rec.DataHors.RepPh.setText(repPh);
                    }
                }
            }
            // The cable catalogue of the circuit's maker; without a catalogue
            // folder the circuit keeps its code and its sizing says what is missing.
            try {
                const QString code =
                    TFerCables::RelitFerCables(&doc, rec.CableCodeConstTKR.text(), rec.DataSais.RepCir.text());
                rec.CableCodeConstTKR.setText(code.left(5));
            } catch (const std::exception&) {
            }
            // The CPR codes are taken along with the default cable type so that they describe the
            // same cable.
            if (rec.DataSais.TypCable.isEmpty()) {
                const TOptDefValues defaults = doc.FOptGen.OptDefValues;
                rec.DataSais.TypCable.setText(defaults.DefaultCable.text());
                rec.CodeCPRCable = defaults.DefaultCodeCPRCable;
                rec.CodeCPRCableForce = defaults.CodeCPRCableForce;
            }
            if (isNew) {
                // For a stored circuit the copy is taken after phases and cable are completed but
                // before the state is, so it holds the former and not the latter. A new circuit
                // has nothing to compare with, and only the mark is emptied.
                doc.FRecFer.OldCur.DataSais.RepCir.setText(QString());
            } else {
                doc.FRecFer.OldCur = rec;
            }
            CompleteState(doc, rec, no);
            // The associated circuits of the array name their base circuit.
            if (!rec.DataSais.RepCir.isEmpty() && records.Count() > 1)
                for (int i = 0; i < records.Count(); ++i) {
                    if (i == kPosCir)
                        continue;
                    // The item is changed as a copy and reaches the array only through SetItems.
                    TTRec item = records.Items(i);
                    if (IsCircuitRecord(item.DebR.tRec) && item.Cir.DataSais.TypRecepteur == 11) {
                        item.Cir.CtrlX2.RepAval = rec.DataSais.RepCir;
                        records.SetItems(i, item);
                    }
                }
            // An LV/LV transformer and its record agree on the transformer kind.
            if (rec.DataSais.TypRecepteur == 9) {
                // The distribution decides first: type 1 sets the circuit's attribute to 3, and a
                // stored circuit is saved at once. Otherwise an attribute of 3 sets type 1 on the
                // distribution, in memory only.
                if (doc.FRecFer.Aval.Tab.TypeTransfo == 1 && rec.CirAttr1 != 3) {
                    rec.CirAttr1 = 3;
                    if (!isNew)
                        doc.EcritCir(no, rec, false, nullptr);
                } else if (doc.FRecFer.Aval.Tab.TypeTransfo != 1 && rec.CirAttr1 == 3) {
                    doc.FRecFer.Aval.Tab.TypeTransfo = 1;
                }
            }
        }
    }
    if (isNew) {
        // A style may leave these factors at 0, which would cancel what they multiply; positive
        // values are kept, even above 1.
        rec.DataSais.KFoison = rec.DataSais.KFoison > 0 ? rec.DataSais.KFoison : 1.0f;
        rec.DataSais.KSimult = rec.DataSais.KSimult > 0 ? rec.DataSais.KSimult : 1.0f;
        rec.DataHors.KDesequil = rec.DataHors.KDesequil > 0 ? rec.DataHors.KDesequil : 1.0f;
        if (ReseauTerrePossible(doc, rec))
            rec.ReseauTerre.TypeResTerre = doc.FOptCalc.OptCalcCab.TypeResTerre;
        // The contents are adapted to the earthing type just chosen, so this step has to follow
        // it.
        TContenu contenu = rec.DataSais.CabContenu;
        if (AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu))
            rec.DataSais.CabContenu = contenu;
        TResTerre res = rec.ReseauTerre;
        InitResTerreDefaut(doc, res);
        rec.ReseauTerre = res;
    }
    // Done on every path, including a failed read or an absent distribution, so the caller finds
    // the record as far as it was prepared.
    TTRec out = TTRec::from(rec);
    records.SetItems(kPosCir, out);
    return result;
}

} // namespace fer
