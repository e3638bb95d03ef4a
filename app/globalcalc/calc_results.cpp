// What the global calculation reports: the lines of each circuit, the power
// balance of every distribution, the summary of the circuits left
// uncalculated, the lists by state and the go-to command.
#include "globalcalc/calc_global.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calcrules/displayed_powers.h"
#include "circuits/feeder_index.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/name_index.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "globalcalc/result_lines.h"
#include "platform/rtl/format_settings.h"
#include "globalcalc/result_page.h"
#include "helpers/message_dialogs.h"
#include "sources/source.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace fer {

namespace {

// Judged on the normal supply alone: a project without one counts as not on battery. The result
// lines use it to leave out the neutral and the cos φ wording.
bool Batterie(TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n && n->FData.NatSource == 8;
}

// The negative availability of a board; for a supply's main board whose load
// no power of the supply's catalogue carries, the text says so.
QString DisponibleNegatifTexte(const TSource* source, float sigma)
{
    // This short text is the whole answer when no supply is given, when the catalogue yields no
    // power, or when the load is within the strongest entry's current. With a strongest entry of
    // 1000 A, a sum of 900 A stops here and a sum of 1200 A gets the second sentence.
    QString text = QStringLiteral("Attention: Disponible négatif ! (C89)");
    if (!source)
        return text;
    const TSource::TPlusGrande plus = source->PlusGrandePuissanceCatalogue();
    if (plus.kva <= 0 || !(double(sigma) > plus.courant))
        return text;
    const bool transfo = source->FData.NatSource == 1;
    // QString::arg fills the lowest numbered marker left, so the calls must follow the order %1,
    // then %2 to %4 together, then %5 and %6.
    return text + QStringLiteral("\rLa charge du tableau (%1 A) dépasse le courant de %2 du %3 %4 : le plus "
                                 "puissant (%5 kVA) donne %6 A.")
                      .arg(double(sigma), 0, 'f', 0)
                      .arg(transfo ? QStringLiteral("tous les transformateurs")
                                   : QStringLiteral("tous les groupes électrogènes"),
                           transfo ? QStringLiteral("catalogue") : QStringLiteral("fichier"),
                           transfo ? source->FData.CatalogueTransfo.text().trimmed()
                                   : source->FData.FichierSource.text().trimmed())
                      .arg(plus.kva)
                      .arg(plus.courant, 0, 'f', 0);
}

} // namespace

void TFCalcGlobal::AddResult(const QString& line)
{
    // FIsShowed decides where a line lives: the pending list of a shown dialog, or the silent list
    // that ResultsText reads directly. AddError follows the same split.
    if (FIsShowed) {
        FPendingResults << line;
        ScheduleFlush();
    } else {
        FSilentResults << line;
    }
}

void TFCalcGlobal::AddError(const QString& line)
{
    if (FIsShowed) {
        FPendingErrors << line;
        ScheduleFlush();
    } else {
        FSilentErrors << line;
    }
}

void TFCalcGlobal::ScheduleFlush()
{
    // The timer is made at the first need and belongs to the dialog, which deletes it.
    if (!FFlushTimer) {
        FFlushTimer = new QTimer(this);
        FFlushTimer->setSingleShot(true);
        connect(FFlushTimer, &QTimer::timeout, this, [this] { FlushResults(); });
    }
    // A timer already running is not restarted: lines arriving every few milliseconds would
    // otherwise push the flush back for as long as they kept coming. It fires only when events are
    // processed, which AttendreSuite does during a run.
    if (!FFlushTimer->isActive())
        FFlushTimer->start(int(kPassageMs));
}

void TFCalcGlobal::FlushResults()
{
    // A direct call (a wait, the end of a run, a list by state) makes the timeout still to come
    // needless, so it is stopped before the lists are emptied.
    if (FFlushTimer)
        FFlushTimer->stop();
    meResults->AppendLines(FPendingResults);
    meErreurs->AppendLines(FPendingErrors);
    FPendingResults.clear();
    FPendingErrors.clear();
    // The captions change only when a circuit has set them since the last flush; several circuits
    // within one interval show just the last one's.
    if (FPendingCaptions) {
        lbRepCir->setText(FPendingRepCir);
        lbTabAmont->setText(FPendingTabAmont);
        lbDetail->setText(FPendingDetail);
        FPendingCaptions = false;
    }
}

QString TFCalcGlobal::ResultsText() const
{
    if (!FIsShowed)
        return FSilentResults.join(QLatin1Char('\n'));
    // The lines still pending are joined after those of the page, so the text is complete without
    // forcing a flush.
    return (meResults->Lines() + FPendingResults).join(QLatin1Char('\n'));
}

QString TFCalcGlobal::ErrorsText() const
{
    if (!FIsShowed)
        return FSilentErrors.join(QLatin1Char('\n'));
    return (meErreurs->Lines() + FPendingErrors).join(QLatin1Char('\n'));
}

void TFCalcGlobal::ClearResults()
{
    meResults->clear();
    meErreurs->clear();
    FSilentResults.clear();
    FSilentErrors.clear();
    // The pending lines go too: left there, the next flush would write lines from before the
    // clearing into the emptied pages.
    FPendingResults.clear();
    FPendingErrors.clear();
}

void TFCalcGlobal::AfficheEnTeteCir()
{
    // A silent run keeps no lines per circuit, neither header nor figures; its results hold the
    // balance and the closing summary.
    if (!FIsShowed)
        return;
    const QString style = DonCir.DataSais.Style.text(), rep = DonCir.DataSais.RepCir.text();
    FPendingRepCir = style + QLatin1Char(' ') + rep;
    FPendingTabAmont = DonCir.DataSais.TabAmont.text();
    FPendingCaptions = true;
    AddResult(QString());
    AddResult(CircuitHeaderLine(style, rep, int(DonCir.DataSais.CabContenu)));
    AddResult(ProtectionBasesLine(DonCir.DataSais.ProtBase, DonCir.DataSais.ProtUC));
}

void TFCalcGlobal::AfficheResultatsCir()
{
    if (!FIsShowed)
        return;
    const TCirResultForc& f = DonCir.DataForc;
    const TCirResultats& r = DonCir.DataResult;
    // The figures with the window's decimal separator, as the dossier writes them.
    const QChar decimal = platform::FormatSettings().DecimalSeparator;
    AddResult(ProtectionLine(f.ProtFamille1.text(), f.ProtFamille2.text(), f.ProtFamille3.text(), f.ProtCalibre,
                             decimal));
    AddResult(CurrentsLine(r.IBC, f.INSUR, f.INCC, decimal));
    const bool battery = Batterie(CurDoc);
    AddResult(DropLine(r.DUTotal, r.Cable.text(), battery ? QString() : r.Neutre.text(), r.PE.text(),
                       r.Critere.text(), battery, decimal));
    // Of the state texts only that of state 4 holds a %s, so 4 gives "Câble non conforme" while 0
    // stays "Circuit conforme".
    FPendingDetail = EtatCirTexte(r.EtatCir).replace(QLatin1String("%s"), QStringLiteral("Câble"));
    FPendingCaptions = true;
    ScheduleFlush();
}

void TFCalcGlobal::AfficheAmontDistrib(uint8_t kind)
{
    AddResult(QString());
    // A kRecTransfo record is read through the same Tab part of Distrib as a board; any other kind
    // is taken as a trunking. Distrib must already hold the distribution being reported.
    if (kind == kRecTab || kind == kRecTransfo)
        AddResult(QStringLiteral("Circuit amont: %1 Distribution: %2")
                      .arg(Distrib.Tab.TabData.CircAmontN.text(), Distrib.Tab.TabData.RepTab.text()));
    else
        AddResult(QStringLiteral("Circuit amont: %1 Distribution: %2")
                      .arg(Distrib.Kan.KanData.CircAmontKan.text(), Distrib.Kan.KanData.RepKan.text()));
}

void TFCalcGlobal::AfficheBilanDistrib(uint8_t kind)
{
    // Allowed, available, summed currents and mean cos φ of the supply the balance is made for.
    struct {
        // The zeros are what the line shows for a kind that is neither a board, a kRecTransfo
        // record nor a trunking.
        float autorise = 0, dispo = 0, sigma = 0, cosPhi = 0;
    } b;
    if (kind == kRecTab || kind == kRecTransfo) {
        const TRecTab& t = Distrib.Tab;
        // Modes 1 and 2 take the figures of BilanData, every other mode those of BilanSecours. The
        // trunkings below make the same choice on ModeKan.
        if (t.HorsData.ModeTab == 1 || t.HorsData.ModeTab == 2)
            b = {t.BilanData.IAutoriseTab, t.BilanData.IDispoTab, t.BilanData.SigmaITab, t.BilanData.CosPhiTab};
        else
            b = {t.BilanSecours.IAutoriseTabS, t.BilanSecours.IDispoTabS, t.BilanSecours.SigmaITabS,
                 t.BilanSecours.CosPhiTabS};
    } else if (kind == kRecKan) {
        const TRecKan& k = Distrib.Kan;
        if (k.HorsData.ModeKan == 1 || k.HorsData.ModeKan == 2)
            b = {k.ResultKan.IAutoriseKan, k.ResultKan.IDispoKan, k.ResultKan.SigmaIKan, k.ResultKan.CosPhiKan};
        else
            b = {k.BilanSecours.IAutoriseKanS, k.BilanSecours.IDispoKanS, k.BilanSecours.SigmaIKanS,
                 k.BilanSecours.CosPhiKanS};
    }
    const float autorise = b.autorise, dispo = b.dispo, sigma = b.sigma, cosPhi = b.cosPhi;
    // The line is written by one format: each figure as printf writes it alone,
    // with the window's decimal separator (the format's texts hold no point).
    const char* format = Batterie(CurDoc)
                             ? "I autorisé: %.5gA I disponible: %.5gA Σ I circuits: %.5gA - %.2g"
                             : "I autorisé: %.5gA I disponible: %.5gA Σ I circuits: %.5gA Cos φ moyen: %.2g";
    // Five significant digits: 1234.56 is written 1234.6, then 1234,6 with a comma as separator,
    // and 123456 becomes 1.2346e+05. Both formats must keep four figures in this order, as they
    // share the one argument list.
    QString line = QString::asprintf(format, double(autorise), double(dispo), double(sigma), double(cosPhi));
    const QChar decimal = platform::FormatSettings().DecimalSeparator;
    if (decimal != QLatin1Char('.'))
        line.replace(QLatin1Char('.'), decimal);
    AddResult(line);
}

// Redoes the current sums of each board, reports them and saves them. LancerCalcul goes on to
// BilanKanas only on false, so true is kept for an abandoned run.
bool TFCalcGlobal::BilanTableaux()
{
    const QPointer<TFCalcGlobal> self(this);
    TListTableaux& boards = CurDoc.Tableaux();
    TListCircuits& circuits = CurDoc.Circuits();
    const TSourceData* sn = CurDoc.SourceNormale();
    const TSourceData* ss = CurDoc.SourceSecours();
    // With caa_Toujours and the dialog shown, AttendreSuite below is told the run is not running
    // and waits for the user after each board; otherwise the loop goes straight on.
    const bool mode0 = Options().ArretCirc == TCalcAutoArret::caa_Toujours;
    for (int i = 1; i <= boards.Count(); ++i) {
        const TIdx* e = boards.GetIdx(i);
        // The record is read into the shared member Distrib, from which AfficheAmontDistrib and
        // AfficheBilanDistrib take their figures. An entry that cannot be read is passed over.
        if (!e || !CurDoc.LitTabKan(e->Repere.text(), Distrib))
            continue;
        TRecTab& t = Distrib.Tab;
        const QString amontN = t.TabData.CircAmontN.text(), amontS = t.TabData.CircAmontS.text();
        const bool cirN = !amontN.isEmpty() && circuits.IndexOf(amontN) > 0;
        const bool cirS = !amontS.isEmpty() && circuits.IndexOf(amontS) > 0;
        const bool srcN = sn && SameRef(amontN, sn->FData.Repere.text());
        const bool srcS = ss && !amontS.isEmpty() && SameRef(amontS, ss->FData.Repere.text());
        // A board needs at least one upstream name that is a listed circuit (the numbers start at
        // 1) or the supply itself, on the normal or the backup side.
        if (!cirN && !cirS && !srcN && !srcS) {
            CurDoc.Warning(t.TabData.RepTab.text(),
                           QStringLiteral("%1 : %2").arg(t.TabData.RepTab.text(),
                                                         QStringLiteral("Tableau erroné à supprimer (T1)")),
                           501, mtError);
            // The first board fed by nothing ends the boards' balance. The false lets the
            // trunkings be balanced all the same.
            return false;
        }
        const uint8_t kind = Distrib.DebR.tRec == kRecTransfo ? uint8_t(kRecTransfo) : uint8_t(kRecTab);
        AddResult(t.TabData.RepTab.text());
        AfficheAmontDistrib(kind);
        if (circuits.CirExiste()) {
            // t refers to Distrib.Tab, so the sums worked out here are the ones shown and written
            // back below; the calculation must stay ahead of both.
            boards.SigmaIT(t);
            // The powers beside the sums (per phase, the mean installed power)
            // follow this run's power factor, as the phase balancing writes them.
            TensionReseauTab(CurDoc, t);
        }
        AfficheBilanDistrib(kind);
        CurDoc.EcritTabKan(t.TabData.RepTab.text(), Distrib);
        // Only a board fed directly by the normal supply passes that supply on, so the comparison
        // with its catalogue is added for such a board alone.
        if (t.BilanData.IDispoTab < 0)
            CurDoc.Warning(t.TabData.RepTab.text(),
                           DisponibleNegatifTexte(srcN ? CurDoc.Source(true) : nullptr, t.BilanData.SigmaITab), 289,
                           mtError);
        if (!AttendreSuite(!mode0 || !FIsShowed) || !self) {
            FinSigmaI = true;
            return true;
        }
    }
    return false;
}

void TFCalcGlobal::BilanKanas()
{
    const QPointer<TFCalcGlobal> self(this);
    TListKanaPrefs& kans = CurDoc.KanaPrefs();
    TListCircuits& circuits = CurDoc.Circuits();
    const bool mode0 = Options().ArretCirc == TCalcAutoArret::caa_Toujours;
    for (int i = 1; i <= kans.Count(); ++i) {
        const TIdx* e = kans.GetIdx(i);
        if (!e || !CurDoc.LitTabKan(e->Repere.text(), Distrib))
            continue;
        TRecKan& k = Distrib.Kan;
        const QString amont = k.KanData.CircAmontKan.text();
        // Unlike a board, a trunking must hang from a listed circuit: a supply's name does not
        // count. The first one that fails ends the balance of the trunkings.
        if (amont.isEmpty() || circuits.IndexOf(amont) <= 0) {
            CurDoc.Warning(
                k.KanData.RepKan.text(),
                QStringLiteral("%1 : %2").arg(k.KanData.RepKan.text(),
                                              QStringLiteral("Canalisation préfabriquée erronée à supprimer (K2)")),
                402, mtError);
            return;
        }
        AddResult(k.KanData.RepKan.text());
        AfficheAmontDistrib(kRecKan);
        if (circuits.CirExiste()) {
            kans.SigmaIK(k);
            TensionReseauKan(CurDoc, k);
        }
        AfficheBilanDistrib(kRecKan);
        // Written back by its number in the list, where the boards are written by name: i must
        // still be the number the record was read from.
        CurDoc.EcritKan(i, k);
        if (k.ResultKan.IDispoKan < 0)
            CurDoc.Warning(k.KanData.RepKan.text(), QStringLiteral("Attention: Disponible négatif ! (C89)"), 289,
                           mtError);
        // The wait lets events through, and the dialog may be deleted by one of them; self tells,
        // and the loop is left without touching a member.
        if (!AttendreSuite(!mode0 || !FIsShowed) || !self)
            return;
    }
}

// Called as each run finishes, even after an exception. States 2 and 16 count as not calculated; a
// non-compliant circuit (4 or 8) was calculated and is not counted.
void TFCalcGlobal::BilanNonCalcules()
{
    TListCircuits& circuits = CurDoc.Circuits();
    int count = 0;
    QString last, lastDist;
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (e && (e->Etat == 2 || e->Etat == 16)) {
            ++count;
            // Only the last name is kept, as it is used when the count is 1. One circuit is named
            // with its board; three out of forty give "3 circuits sur 40".
            last = e->Repere.text();
            lastDist = e->Cir.TabAmont.text();
        }
    }
    if (count > 0) {
        AddResult(QString());
        AddResult(QString());
        if (count == 1)
            AddResult(QStringLiteral("Bilan du calcul: Le circuit %1 issu de %2 n'a pas pu être calculé.")
                          .arg(last, lastDist));
        else
            AddResult(QStringLiteral("Bilan du calcul: %1 circuits sur %2 n'ont pas pu être calculés.")
                          .arg(count)
                          .arg(circuits.Count()));
    }
    acNotCalcEnabled = count > 0;
}

void TFCalcGlobal::acNotCalcExecute(int item)
{
    if (item == 0) {
        ClearResults();
        return;
    }
    static const char* captions[] = {"", "Lister circuits conformes", "Lister circuits non conformes",
                                     "Lister circuits erroné ou non calculés"};
    // Guards the index into captions as well: a number outside 1 to 3 adds no line at all.
    if (item < 1 || item > 3)
        return;
    AddResult(QString());
    AddResult(QString::fromUtf8(captions[item]));
    TListCircuits& circuits = CurDoc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e)
            continue;
        QString text;
        if (item == 1 && e->Etat == 0)
            text = EtatCirTexte(0);
        else if (item == 3 && (e->Etat == 2 || e->Etat == 16))
            text = EtatCirTexte(e->Etat);
        else if (item == 2 && e->Etat == 8)
            text = EtatCirTexte(8);
        else if (item == 2 && e->Etat == 4) {
            // The index entry is enough for every other case; only a non-compliant circuit with
            // Recept 7 has its record read, for its length. Above 0 it is called "Liaison"; at 0,
            // or when the read fails, "Cana. Préf.".
            const bool kan = e->Recept == 7;
            TRecCir rec{};
            const bool longueur = kan && CurDoc.LitCir(i, rec) && rec.DataSais.Longueur > 0;
            text = EtatCirTexte(4).replace(
                QLatin1String("%s"),
                kan ? (longueur ? QStringLiteral("Liaison") : QStringLiteral("Cana. Préf.")) : QStringLiteral("Câble"));
        } else
            continue;
        // SelectionneCircuit relies on this shape: the back-quotes delimit the name, and the full
        // stop after them ends its backward search.
        AddResult(QStringLiteral("Circuit: `%1`.  (%2).").arg(e->Repere.text(), text));
    }
    if (FIsShowed)
        FlushResults();
}

// Leaves NumCirAtteindre at 0 when no name is found, at -1 when the name is no circuit of the
// project, and otherwise at the circuit's number, which alone enables the button.
void TFCalcGlobal::SelectionneCircuit(int position)
{
    NumCirAtteindre = 0;
    // A circuit's name stands on one line of the results: only that line is read,
    // so that following the cursor while the run writes costs nothing per line.
    const int line = meResults->LineAt(position);
    const QString text = line >= 0 ? meResults->Lines()[line] : QString();
    // LineAt counts from the start of the whole text; from here the position is relative to the
    // line. A negative line leaves the text empty, so the search below does not run.
    if (line >= 0)
        position -= int(meResults->LineStart(line));
    // Walks back from the character before the cursor. In "Circuit: `C12`.  (...)" the back-quotes
    // are at 9 and 13: position 12 meets the one at 9 and reads three characters, C12. Position 14
    // meets the closing one at 13, finds no other after it and reads from 9. Further right, the
    // full stop stops the search first.
    for (int i = std::min<int>(position, int(text.size())) - 1; i >= 0; --i) {
        if (text[i] == QLatin1Char('.'))
            break;
        if (text[i] == QLatin1Char('`')) {
            const int end = int(text.indexOf(QLatin1Char('`'), i + 1));
            int start = i;
            // The back-quote found may close the name: its opening one comes before.
            const int open = int(text.lastIndexOf(QLatin1Char('`'), i - 1));
            QString name;
            if (end > i)
                name = text.mid(start + 1, end - start - 1);
            else if (open >= 0)
                name = text.mid(open + 1, i - open - 1);
            const int n = CurDoc.Circuits().IndexOf(name.trimmed());
            NumCirAtteindre = n > 0 ? n : -1;
            break;
        }
    }
    Button2->setEnabled(NumCirAtteindre > 0);
}

void TFCalcGlobal::acAtteindreExecute()
{
    if (NumCirAtteindre <= 0)
        return;
    const bool calAval = CurDoc.FRecFer.CalAval;
    CurDoc.FRecFer.CalAval = false;
    // The destructor runs on every way out from here on, including the return for a missing entry
    // and an exception, so the button offers to continue in each case.
    struct Back {
        TFCalcGlobal& d;
        ~Back()
        {
            d.CurDoc.FRecFer.CalAval = true;
            d.Button1->setText(QStringLiteral("C&ontinuer"));
        }
    } back{*this};
    (void)calAval;
    const TIdx* e = CurDoc.Circuits().GetIdx(NumCirAtteindre);
    if (!e)
        return;
    // Both hooks are optional: each is tested before it is called.
    if (CurDoc.Views.SetCurrentDistribution)
        CurDoc.Views.SetCurrentDistribution(e->Cir.TabAmont.text());
    // Without a circuit sheet, the go-to selects the circuit.
    bool opened = false;
    if (CurDoc.SaisCir)
        opened = CurDoc.SaisCir(NumCirAtteindre);
    // The circuit sheet may have moved circuits between boards, and renamed distributions.
    CurDoc.Circuits().InvalidateBoardIndex();
    feederindex::FedNameWritten(CurDoc.Circuits());
    nameindex::NameWritten(CurDoc.TableauxItems());
    nameindex::NameWritten(CurDoc.KanaPrefsItems());
    // The record is read again because the sheet may have changed it. When no sheet opened, DonCir
    // and the results stay as they were.
    if (opened && CurDoc.LitCir(NumCirAtteindre, DonCir)) {
        AfficheResultatsCir();
        AfficheEnTeteCir();
        if (FIsShowed)
            FlushResults();
        // Tells RepriseApresAtteindre that a go-to took place; it clears the flag once it has
        // dealt with it.
        AtteindreExecute = true;
        // With FBilanFait cleared, CalculNiveaux runs BalanceStep again as it ends, so changes
        // made in the sheet are balanced too.
        if (CurDoc.FaEquilibrer)
            FBilanFait = false;
    }
}

void TFCalcGlobal::RepriseApresAtteindre(int& position)
{
    TListCircuits& circuits = CurDoc.Circuits();
    // The number is checked against the present count, since the list may be shorter than when the
    // target was chosen.
    if (!AtteindreExecute || NumCirAtteindre < 1 || NumCirAtteindre > circuits.Count())
        return;
    const TIdx* e = circuits.GetIdx(NumCirAtteindre);
    // Moves the caller's position back by one when the visited circuit is still not compliant:
    // with state 2, position 5 becomes 4, while state 0 leaves it at 5. Position 0 is never
    // lowered.
    if (e && e->Etat != 0 && position > 0)
        --position;
    TRecCir rec{};
    if (CurDoc.LitCir(NumCirAtteindre, rec))
        CurDoc.AfficherEtatCir(rec);
    AtteindreExecute = false;
}

} // namespace fer
