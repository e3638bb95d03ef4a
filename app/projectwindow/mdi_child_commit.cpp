// Project window: committing a circuit edited in the quick-entry sheet or the
// circuit sheet, with its rename, move and the marks that follow.
#include "projectwindow/mdi_child.h"
#include "document/upstream_polarity.h"
#include "projectwindow/project_lists.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <QSet>
#include <cstdlib>

namespace fer {

namespace {

bool SameText(const QString& a, const QString& b) { return SameRef(a, b); }

} // namespace

void TMDIChild::RazLCheminAval(const TRecCir& rec)
{
    const TRecCir& old = FRecFer.OldCur;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (old.DataSais.RepCir.isEmpty() || (kind != 7 && kind != 9) ||
        rec.DataSais.PtRecepteur.text() == old.DataSais.PtRecepteur.text())
        return;
    const QString aval = rec.CtrlX2.RepAval.text();
    for (int i = 1; i <= FCircuits->Count(); ++i) {
        if (!SameText(FCircuits->GetIdx(i)->Cir.TabAmont.text(), aval))
            continue;
        TRecCir c{};
        if (!LitCir(i, c))
            continue;
        const TRecCir previous = c;
        c.DataResult.LChemin = 0;
        EcritCir(i, c, true, &previous);
    }
}

void TMDIChild::MarqueSymbolesModifies(TRecCir& rec)
{
    const TRecCir& old = FRecFer.OldCur;
    const TCirDataSais s = rec.DataSais, o = old.DataSais;
    const uint8_t kind = s.TypRecepteur;
    const bool changed = !SameText(s.JdbAmont.text(), o.JdbAmont.text()) || kind != o.TypRecepteur ||
                         s.CabContenu != o.CabContenu || s.ProtBase != o.ProtBase || s.ProtUC != o.ProtUC ||
                         bool(rec.CirVariateur) != bool(old.CirVariateur) || rec.PosThermique != old.PosThermique ||
                         (kind == 1 && (rec.CirAttr1 != old.CirAttr1 || rec.CirAttr2 != old.CirAttr2)) ||
                         (kind == 5 && (rec.CirAttr1 == 10) != (old.CirAttr1 == 10));
    if (!changed)
        return;
    rec.DataUnif.WfStPage = 8;
    const QString board = FCurDistrib.FName;
    auto markAssociated = [&](const QString& repAval) {
        for (int i = 1; i <= FCircuitsAsso->Count(); ++i) {
            const TIdx* item = FCircuitsAsso->GetIdx(i);
            if (!SameText(item->Cir.TabAmont.text(), board) || !SameText(item->Cir.RepAval.text(), repAval))
                continue;
            TRecCir a{};
            if (LitCirAss(i, a) && a.DataUnif.WfStPage != 8) {
                a.DataUnif.WfStPage = 8;
                EcritCirAss(i, a);
            }
        }
    };
    markAssociated(s.RepCir.text());
    if (kind != 10 || FCircuits->Count() == 0)
        return;
    // The circuits below the busbar, level by level (at most 10 levels).
    FCompteurBoucle = 0;
    std::vector<QString> level{rec.CtrlX2.JdBAval.text()};
    QSet<QString> seen;
    while (!level.empty() && FCompteurBoucle < 10) {
        ++FCompteurBoucle;
        std::vector<QString> next;
        for (const QString& jdb : level) {
            if (jdb.isEmpty() || seen.contains(jdb.toUpper()))
                continue;
            seen.insert(jdb.toUpper());
            for (int i = 1; i <= FCircuits->Count(); ++i) {
                const TIdx* item = FCircuits->GetIdx(i);
                if (!SameText(item->Cir.TabAmont.text(), board) || !SameText(item->Cir.JdbAmont.text(), jdb))
                    continue;
                TRecCir c{};
                if (!LitCir(i, c))
                    continue;
                const TRecCir previous = c;
                c.DataUnif.WfStPage = 8;
                EcritCir(i, c, true, &previous);
                if (c.DataSais.TypRecepteur == 10)
                    next.push_back(c.CtrlX2.JdBAval.text());
            }
            markAssociated(jdb);
        }
        level = std::move(next);
    }
}

void TMDIChild::EcritCirSais(TRecCir rec, int row, bool veriferTabKan, bool controleIB)
{
    const TRecCir old = FRecFer.OldCur;
    try {
        // 1-3. Rename, kind, board.
        FaTrier = false;
        const bool renamed = !SameText(rec.DataSais.RepCir.text(), old.DataSais.RepCir.text());
        if (rec.DebR.tRec == 0)
            rec.DebR.tRec = rec.DataSais.TypRecepteur;
        if (rec.DebR.tRec == 0 && EditServices.Style2TypRecepteur)
            rec.DebR.tRec = EditServices.Style2TypRecepteur(rec.DataSais.Style.text());
        if (rec.DataSais.TypRecepteur == 0)
            rec.DataSais.TypRecepteur = rec.DebR.tRec;
        if (rec.DataSais.TabAmont.isEmpty())
            rec.DataSais.TabAmont.setText(FCurDistrib.FName);

        // 4. The circuit's number.
        int q = 0;
        if (!old.DataSais.RepCir.isEmpty()) {
            q = FCircuits->NoItem(old.DataSais.RepCir.text());
            if (q <= 0)
                q = FCircuits->Count() + 1;
        } else {
            const int local = NoCirLoc2Gbl(std::abs(row));
            if (row != 0 && local > 0)
                q = local;
            else {
                q = FCircuits->NoItem(rec.DataSais.RepCir.text());
                if (q <= 0)
                    q = FCircuits->Count() + 1;
            }
        }
        q = std::abs(q);

        // 5. Move, the circuit still under its old reference when renamed.
        if (renamed) {
            TRecCir moving = rec;
            moving.DataSais.RepCir = old.DataSais.RepCir;
            DeplaceCircuitEtJdb(moving);
            // The edited record keeps what the move gave it: its busbar, and the
            // marks that have a moved circuit recalculated and redrawn.
            rec.DataSais.TabAmont = moving.DataSais.TabAmont;
            rec.DataSais.JdbAmont = moving.DataSais.JdbAmont;
            // A moved busbar may have been renamed to stay unique on its new
            // board: its circuits and busbar item already carry that name.
            rec.CtrlX2.JdBAval = moving.CtrlX2.JdBAval;
            rec.DataResult.EtatCir = moving.DataResult.EtatCir;
            rec.DataUnif.WfStPage = moving.DataUnif.WfStPage;
            RazLCheminAval(rec);
        } else {
            RazLCheminAval(rec);
            DeplaceCircuitEtJdb(rec);
        }

        // 6. Index item and slot. The slot holds prices in the base currency,
        // also when a later step fails before the full write of step 11.
        TRecordStore store(*this);
        TRecCir slot = rec;
        slot.DataResult.PrixLiaison = PrixLiaisonStocke(slot.DataResult.PrixLiaison);
        if (q <= FCircuits->Count())
            store.WriteRecord(*FCircuits, q, &slot);
        else
            q = store.AddRecord(*FCircuits, &slot);
        // The index upkeep settled the record's marks, names and GUID: the
        // commit goes on with them (the full write checks the mark).
        if (q > 0) {
            const float prix = rec.DataResult.PrixLiaison;
            rec = slot;
            rec.DataResult.PrixLiaison = prix;
        }

        // 7. Symbols to rebuild.
        MarqueSymbolesModifies(rec);

        // 8. Design current, unless the consumption, receiver count, content
        // and current are those of the circuit before the edit. (The slot holds
        // the edited record by now: compared with it, a changed consumption
        // would never give a new current. A new content changes the voltage of
        // the current's formula.)
        if (controleIB) {
            TRecCir before = old;
            if (before.DataSais.RepCir.isEmpty() && q > 0)
                LitCir(q, before);
            const bool same = before.DataSais.Consommation.text() == rec.DataSais.Consommation.text() &&
                              before.DataSais.NbRecept == rec.DataSais.NbRecept &&
                              before.DataSais.CabContenu == rec.DataSais.CabContenu &&
                              before.DataResult.IBC == rec.DataResult.IBC && rec.DataResult.IBC != 0;
            if (!same && EditServices.SetIB)
                EditServices.SetIB(rec);
        }
        // 9. Polarity from the upstream.
        if (EditServices.AffectPolNwCir) {
            const TPolAmont up = PolAmontDe(FRecFer.Amont, rec.DataSais.JdbAmont.isEmpty());
            if (up.Connu)
                EditServices.AffectPolNwCir(rec, up.PhAm, up.RegNe, up.TrBTBTAm, up.PENAm);
        }
        // 10. The distribution fed by the circuit.
        if (veriferTabKan && EditServices.ControleDistribAval)
            EditServices.ControleDistribAval(rec, FRecFer.OldAval, FRecFer.Aval);

        // 11. The full write with its consequences.
        if (q > 0)
            EcritCir(q, rec, true, &old);

        // 12. Cable content of the distribution fed.
        const bool contentChanged =
            rec.DataSais.TypRecepteur == 9
                ? (FRecFer.Aval.Tab.HorsData.ContenuTab != FRecFer.OldAval.Tab.HorsData.ContenuTab ||
                   FRecFer.Aval.Tab.TabData.UsTab != FRecFer.OldAval.Tab.TabData.UsTab)
                : rec.DataSais.CabContenu != old.DataSais.CabContenu;
        if (contentChanged && EditServices.AffectCabContenu)
            EditServices.AffectCabContenu();
    } catch (const EFerError& e) {
        ShowMessageEx(e.message());
    }

    // 13. Recalculation marks below.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (EditServices.DistribARecalc) {
        const QString warning =
            kind == 10 ? EditServices.DistribARecalc(rec.DataSais.TabAmont.text(), rec.CtrlX2.JdBAval.text(), false,
                                                     rec.DataSais.ModeCir)
                       : EditServices.DistribARecalc(rec.CtrlX2.RepAval.text(), QString(), false, rec.DataSais.ModeCir);
        if (!warning.isEmpty())
            MessageDlgEx(warning, mtWarning, btn(mbOK), 0, HostWidget());
    }

    // 14-15. Tree modes; the mode of the associated circuits follows the circuit.
    bSetCurTab = false;
    const bool modesChanged = rec.DataSais.ModeCir != old.DataSais.ModeCir ||
                              !SameText(rec.DataSais.TabAmont.text(), old.DataSais.TabAmont.text()) ||
                              !SameText(rec.DataSais.JdbAmont.text(), old.DataSais.JdbAmont.text());
    if (modesChanged && EditServices.MaJModeArbo) {
        if (kind == 6 || kind == 7 || kind == 9)
            EditServices.MaJModeArbo(rec.CtrlX2.RepAval.text(), rec.DataSais.JdbAmont.text(),
                                     rec.DataSais.RepCir.text(), rec.DataSais.ModeCir, QString());
        else if (kind == 10)
            EditServices.MaJModeArbo(rec.DataSais.TabAmont.text(), rec.DataSais.JdbAmont.text(),
                                     rec.DataSais.RepCir.text(), rec.DataSais.ModeCir, rec.CtrlX2.JdBAval.text());
    }
    if (modesChanged && kind != 6 && kind != 7 && kind != 9 && kind != 10) {
        const QString board = rec.DataSais.TabAmont.text();
        for (int i = 1; i <= FCircuitsAsso->Count(); ++i) {
            TIdx* item = FCircuitsAsso->GetIdx(i);
            if (!SameText(item->Cir.TabAmont.text(), board) ||
                !SameText(item->Cir.RepAval.text(), rec.DataSais.RepCir.text()) ||
                item->Cir.ModeCir == rec.DataSais.ModeCir)
                continue;
            item->Cir.ModeCir = rec.DataSais.ModeCir;
            TRecCir a{};
            if (LitCirAss(i, a)) {
                a.DataSais.ModeCir = rec.DataSais.ModeCir;
                EcritCirAss(i, a);
            }
        }
    }
    if (modesChanged) {
        bSetCurTab = true;
        FaTrier = true;
    }
}

} // namespace fer
