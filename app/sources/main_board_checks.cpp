// The checks of a supply against its main board and the other supply
// (earthing system, voltage, contents, frequency), the earth-electrode check
// of a TT supply, and the admissible short-circuit times of the link.
#include "sources/source.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "helpers/voltage_equality.h"
#include "records/tt_rec.h"

#include <cmath>

namespace fer {

namespace {

// What the supply is compared with. It starts as the supply's own values, so where no other source
// of values is found the comparisons pass.
struct TReference {
    uint8_t schema = 0;
    int16_t u = 0;
    TContenu contenu = TContenu::tcNeant;
};

} // namespace

// Compares the supply's earthing system, voltage and contents with those its main board already
// has from elsewhere. A mismatch always sets IErrDon and gives false; `messages` only decides
// whether the text is reported too. The early returns leave CtrlSchemUTransfo as it was.
bool TSource::ControleTableauAval(bool messages)
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    TReference ref{FData.Schema, FData.UTransfo, FData.NatureAlim};
    const bool secoursExiste = doc.SecoursExiste();
    if (!secoursExiste && !IsSecours())
        return true;
    const int num = GetNumTableau();
    TAfrListItems& boards = doc.TableauxItems();
    const TIdx* idx = num > 0 ? boards.GetIdx(num) : nullptr;
    const QString amontN = idx ? idx->Distrib.AmontN.text() : QString();
    const QString amontS = idx ? idx->Distrib.AmontS.text() : QString();
    const bool deuxAmonts = !amontN.isEmpty() && !amontS.isEmpty() && amontN != amontS;
    // A supply already recorded is compared only when its board has two different feeders; with
    // one there is nothing to disagree with.
    if (!FIsNewRec && !deuxAmonts)
        return true;
    const QString repTab = FTabAval.TabData.RepTab.text();
    if (IsSecours() || FIsNewRec) {
        TTRec stored{};
        if (!repTab.isEmpty() && doc.LitTabKan(repTab, stored) && !stored.Tab.TabData.CircAmontN.isEmpty()) {
            ref = {stored.Tab.TabData.TabNeutre, stored.Tab.TabData.UsTab, stored.Tab.HorsData.ContenuTab};
        } else if (!repTab.isEmpty()) {
            const QString n = FTabAval.TabData.CircAmontN.text(), s = FTabAval.TabData.CircAmontS.text();
            // A board in memory fed by this backup supply alone has its values from that supply,
            // so the reference stays the supply's own.
            const bool propreValeurs = n != s && (n.isEmpty() || s.isEmpty()) && IsSecours() &&
                                       s.compare(FData.Repere.text(), Qt::CaseInsensitive) == 0;
            if (!propreValeurs)
                ref = {FTabAval.TabData.TabNeutre, FTabAval.TabData.UsTab, FTabAval.HorsData.ContenuTab};
        }
    } else {
        // A recorded normal supply is compared with the other feeder. A name that cannot be read
        // as a circuit is taken for the backup supply itself.
        TRecCir feeder{};
        if (amontS.isEmpty() || !doc.LitCir(amontS, feeder)) {
            if (const TSource* s = doc.Source(false))
                ref = {s->FData.Schema, s->FData.UTransfo, s->FData.NatureAlim};
        } else {
            // When a circuit feeds the backup side, earthing system and voltage come from the
            // board found for that circuit, the contents from the circuit itself.
            TTRec dist{};
            if (doc.LitTabKan(doc.TabSuivCir(amontS), dist))
                ref.schema = dist.Tab.TabData.TabNeutre, ref.u = dist.Tab.TabData.UsTab;
            ref.contenu = feeder.DataSais.CabContenu;
        }
    }
    bool ok = true;
    // Each call replaces the code in IErrDon, so the last mismatch found is the one that stays
    // there.
    auto erreur = [&](int32_t code, const QString& text, int help) {
        ok = false;
        can.IErrDon = code;
        if (messages)
            doc.Warning(FData.Repere.text(), text, help, mtError);
    };
    if (ref.schema != FData.Schema)
        erreur(21, QStringLiteral("Tableau aval erroné car alimenté par deux schémas de liaisons à la terre différents (T2)"),
               502);
    if (!TensionsEgales(ref.u, FData.UTransfo))
        erreur(22, QStringLiteral("Tableau aval erroné car alimenté par deux niveaux de tension différentes (T7)"), 507);
    // Contents are compared only while no error stands, including one set before this method was
    // called.
    if (!ContenusCompatibles(ref.contenu, FData.NatureAlim) && can.IErrDon == 0)
        erreur(22, QStringLiteral("%1 erroné car alimenté par deux polarités différentes.").arg(repTab), 511);
    if (secoursExiste) {
        const TSource* n = doc.Source(true);
        const TSource* s = doc.Source(false);
        if (n && s && n->FData.Frequence != s->FData.Frequence)
            erreur(22, QStringLiteral("Tableau aval erroné car alimenté par deux fréquences (T7)"), 0);
    }
    CtrlSchemUTransfo = ok;
    return ok;
}

// Compares RA with the touch voltage divided by the residual current setting. Without both values,
// or with ProtUC 1, 6 or 7, it only warns that nothing was checked and leaves IsRaOk alone.
void TSource::VerifRA()
{
    const QString ref = FData.Repere.text();
    const bool s = IsSecours();
    const double ir = s ? FTabAval.NSData.IrDiffTS : FTabAval.NSData.IrDiffTN;
    const uint8_t uc = s ? FTabAval.TabData.ProtUCS : FTabAval.TabData.ProtUCN;
    const double ra = FData.ResTerre;
    if (ra != 0 && ir != 0 && uc != 1 && uc != 6 && uc != 7) {
        double ul = 0;
        switch (FData.ULMaxi) {
        case 1: ul = 50; break;
        case 2: ul = 25; break;
        case 3: ul = 120; break;
        case 4: ul = 60; break;
        default: break;
        }
        // The setting is in mA, hence the division: 50 V and 30 mA give 1666.7 Ω. An RA of 2000 Ω
        // then warns and proposes 25 mA. An ULMaxi outside 1 to 4 gives a limit of 1000000 Ω.
        const double limite = ul > 0 ? ul / (ir / 1000) : 1000000.0;
        FData.IsRaOk = ra < limite;
        if (ra >= limite)
            FAffaire->Warning(ref,
                              QStringLiteral("La sensibilité de %1 mA du DDR est trop importante en regard de RA (%2 Ω)\r"
                                             "La sensibilité du DDR doit être ≤ à %3 mA, ou RA doit être ≤ %4 Ω")
                                  .arg(std::lround(ir))
                                  .arg(ra, 0, 'f', 1)
                                  .arg(std::lround(1000 * ul / ra))
                                  .arg(limite, 0, 'f', 1),
                              0, mtWarning);
        return;
    }
    FAffaire->Warning(ref, QStringLiteral("Aucune vérification n'a été faite sur RA (RA = 0 ou Ir DDR = 0)"), 0,
                      mtWarning);
}

} // namespace fer
