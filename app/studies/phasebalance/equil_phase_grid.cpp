// What the user does in the phase-balancing grid: forcing and phase clicks,
// the coefficients typed, the consumption classes, the adjustment of the
// distribution, and the rule that keeps a single- or two-phase sub-busbar's
// circuits on the phases of its feeder.
#include "studies/phasebalance/equil_phase.h"

#include "calculation/power_rules.h"
#include "catalogues/classe_conso.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "studies/phasebalance/distrib_currents.h"
#include "studies/common/phase_vectors.h"

#include "platform/rtl/format.h"

#include <QApplication>
#include <cmath>

namespace fer {

namespace {

using namespace equilcol;

// Reads a typed number with either decimal sign: "0,85" and "0.85" both give 0.85. Blank or
// unreadable text gives 0, so callers can't tell it from a typed zero.
float Nombre(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float v = t.toFloat(&ok);
    return ok ? v : 0.0f;
}

// Stops the balancing when a busbar turns out to feed itself. The exception text starts with the
// row's Repere and a '|', ahead of the message for the user. Being noreturn, it also ends the
// recursions that call it.
[[noreturn]] void Bouclage(const TRepPhCir& it)
{
    throw EJdbBouclage(it.Repere + QLatin1Char('|') +
                       QStringLiteral("Le repère du jeu de barres %1 ne peut pas être identique au repère du "
                                      "récepteur %2\rRenommez un des deux repères afin de pouvoir effectuer "
                                      "l'équilibrage des phases")
                           .arg(it.JdbAmont, it.RepereAval));
}

// Two empty names count as equal here, so callers that must not match rows without a busbar have
// to test for emptiness themselves.
bool Meme(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

// Plays a whole mouse click on the model: active cell, click handler, check box text, then
// mouse-up handler. The check box state is read before fsGrilleClick, because that handler can
// change the row's forcing.
void TEquilPhase::Clic(int col, int row)
{
    ActiveCol = col;
    ActiveRow = row;
    const bool caseACocher = col == Force && EstLigne(row) && !Grille[size_t(row - 1)].CellLocked[Force];
    const bool force = EstForce(row);
    fsGrilleClick(col, row);
    // On the ordinary path fsGrilleClick changes the row's Force field but not the clicked cell's
    // text, so the text is flipped here from the state read earlier.
    if (caseACocher)
        Cell(Force, row) = force ? QStringLiteral("0") : QStringLiteral("1");
    // fsGrilleMouseUp works on ActiveRow and ActiveCol rather than on its arguments, so the
    // clicked cell is made active again after the click handler.
    ActiveCol = col;
    ActiveRow = row;
    fsGrilleMouseUp(col, row);
    Changed();
}

// Handles the press: a click on row 0 rereads the grid, a click on a circuit row toggles its
// forcing. Columns outside Force to Phase3 are ignored, as is the Force column of a three-phase
// circuit.
void TEquilPhase::fsGrilleClick(int col, int row)
{
    if (!EquilibreAFaire || col < Force || col > Phase3)
        return;
    if (row == 0) {
        LitGrille();
        return;
    }
    if (!EstLigne(row))
        return;
    TRepPhCir& it = *lstCircLocale[size_t(row - 1)];
    if (col == Force && EstTriphase(it.Contenu))
        return;
    bModifie = true;
    const bool f = EstForce(row);
    // In this mode the rows share one forcing state, so the others follow the clicked one. The
    // clicked row's own cell is left to Clic, which writes it after this returns.
    if (FIsBTBTTriBiMono) {
        it.Force = !f;
        for (int r = 1; r <= int(Grille.size()); ++r)
            if (r != row) {
                lstCircLocale[size_t(r - 1)]->Force = !f;
                Cell(Force, r) = !f ? QStringLiteral("1") : QStringLiteral("0");
            }
        return;
    }
    ActiveCol = col;
    ActiveRow = row;
    const QString jdb = JdbMonoLigneActive();
    if (!jdb.isEmpty())
        AppliquePhaseJdb(jdb, QString(), !f);
    else
        it.Force = !f;
    ActiveRow = row;
}

// Gives the active row the phase of the active column. The arguments just filter the click; the
// work follows one of three routes: an ordinary row through TraiteLigne, a single- or two-phase
// sub-busbar through its whole chain, or every row of the grid when FIsBTBTTriBiMono is set.
void TEquilPhase::fsGrilleMouseUp(int col, int row)
{
    if (!EquilibreAFaire || !EstLigne(row) || col < Force || col > Phase3)
        return;
    if (!EstLigne(ActiveRow) || EstTriphase(lstCircLocale[size_t(ActiveRow - 1)]->Contenu))
        return;
    // A locked row keeps its phase. The beep is for a user's click and stays silent in automatic
    // mode.
    if (EstVerrouille(ActiveRow)) {
        if (!ModeAuto)
            QApplication::beep();
        return;
    }
    if (ActiveCol >= Force && ActiveCol <= Phase3)
        bModifie = true;
    const QString jdb = JdbMonoLigneActive();
    if (jdb.isEmpty() && !FIsBTBTTriBiMono) {
        TraiteLigne(true);
    } else if (!jdb.isEmpty()) {
        // The RepPhase passed here matters only by being empty or not: AppliquePhaseJdb propagates
        // the phase of the chain's head feeder, read after that feeder has been moved.
        AppliquePhaseJdb(jdb, lstCircLocale[size_t(ActiveRow - 1)]->RepPhase, true);
    } else {
        // The clicked column is kept aside and restored for each row, so that every row is treated
        // for the same phase whatever TraiteLigne leaves in the active cell.
        const int c = ActiveCol;
        for (int r = 1; r <= int(Grille.size()); ++r) {
            ActiveRow = r;
            ActiveCol = c;
            Cell(Force, r) = QStringLiteral("1");
            TraiteLigne(true);
        }
    }
}

// Keeps the class and simultaneity factor a cell holds before it is edited. fsGrilleChange needs
// them afterwards, when the cell already contains the new text.
void TEquilPhase::fsGrilleEnterCell(int col, int row)
{
    if (!EstLigne(row))
        return;
    if (col == Classe)
        FClasseConso = int16_t(Cell(Classe, row).toInt());
    else if (col == KSimult)
        FKSimult = Nombre(Cell(KSimult, row));
}

// Called once the cell holds the new text, while the row's item still has the old coefficients;
// comparing the two tells a real change from a retyped value. Differences up to 1e-5 count as
// none, and then the row is not recalculated and the cell's mark is cleared.
void TEquilPhase::fsGrilleChange(int col, int row)
{
    if (!SpreadInitialized || !EstLigne(row))
        return;
    bModifie = true;
    TRepPhCir& it = *lstCircLocale[size_t(row - 1)];
    bool change = false;
    switch (col) {
    case KUtil:
        change = std::fabs(Nombre(Cell(KUtil, row)) - it.kUtil) > 1e-5f;
        break;
    case KFoison:
        change = std::fabs(Nombre(Cell(KFoison, row)) - it.KFoisonTerm) > 1e-5f;
        break;
    case Classe: {
        // The class change is carried through first with the remembered old class; the typed class
        // is then compared with the one stored in the document to decide on the recalculation.
        ChangeClasseConso(row, FClasseConso);
        TRecCir rec{};
        CurDoc.LitCir(Cell(Ordre, row).toInt(), rec);
        change = rec.DataSais.ClasseConso != Cell(Classe, row).toInt();
        break;
    }
    case KSimult: {
        if (std::fabs(Nombre(Cell(KSimult, row)) - FKSimult) <= 1e-5f)
            return;
        change = true;
        const int classe = Cell(Classe, row).toInt();
        // A factor typed by hand takes the circuit out of its consumption class: the class cell
        // becomes 0 and the former class is passed on so that it is reworked without this circuit.
        // SpreadInitialized is lowered around the write because fsGrilleChange returns at once
        // while it is false.
        if (classe != 0) {
            SpreadInitialized = false;
            Cell(Classe, row) = QStringLiteral("0");
            SpreadInitialized = true;
            ChangeClasseConso(row, classe);
        }
        break;
    }
    default:
        break;
    }
    if (change)
        RecalculeLigne(col, row);
    Grille[size_t(row - 1)].Marque[col] = change;
    Changed();
}

float TEquilPhase::CalculIbLigne(TRepPhCir& r, const TRecCir& rec, float k) const
{
    // A missing or zero factor counts as 1, and the correction is written into the row itself, so
    // code that runs after this call sees 1 as well.
    if (r.KFoisonTerm <= 0.001f)
        r.KFoisonTerm = 1;
    float kf = rec.DataSais.KFoison;
    if (kf <= 0.001f)
        kf = 1;
    return rec.DataResult.IBC / kf * r.KSimult * r.kUtil * r.KFoisonTerm * k * FKFoisonTab;
}

// Takes the row's coefficients from its cells and derives its currents, powers and the totals
// again. The order matters: CumuleLigne runs while the row still has its old coefficients, then
// the cells are read, then Ib is computed, and MajTotaux comes after that because it works from
// the rows as they stand.
void TEquilPhase::RecalculeLigne(int col, int row)
{
    if (!EstLigne(row))
        return;
    const int index = row - 1;
    TRepPhCir& r = *lstCircLocale[size_t(index)];
    // Runs on every way out from here on, including the early return when the circuit can't be
    // read. After an edit of KFoison it derives IbInst from IbAff, for example 50 / 0.5 = 100, and
    // then transfers the row; a zero factor skips the division.
    struct TFin {
        TEquilPhase& w;
        TRepPhCir& r;
        int col, row;
        ~TFin()
        {
            if (col == KFoison && r.KFoisonTerm != 0)
                r.IbInst = r.IbAff / r.KFoisonTerm;
            if (col == KFoison)
                w.TransfereLigne(row, false);
        }
    } fin{*this, r, col, row};
    TRecCir rec{};
    if (!CurDoc.LitCir(r.Repere, rec))
        return;
    // A row with no upstream busbar takes no upstream simultaneity, hence the factor 1.
    const float k = r.JdbAmont.isEmpty() ? 1.0f : KSimultCirAmont(CurDoc, FNomDistrib, r.JdbAmont);
    r.IbInst = rec.DataResult.IBC;
    // Rows that feed a distribution or a sub-busbar keep the Ib they already have for the
    // CumuleLigne call; the other rows get theirs worked out again at the old coefficients.
    const bool feeder = EstCirDistrib(r.TypeRec) || r.TypeRec == 10;
    if (!feeder)
        r.Ib = CalculIbLigne(r, rec, k);
    CumuleLigne(CumulLig, index, false);
    r.kUtil = Nombre(Cell(KUtil, row));
    r.KSimult = Nombre(Cell(KSimult, row));
    r.KFoisonTerm = Nombre(Cell(KFoison, row));
    r.Ib = CalculIbLigne(r, rec, k);
    // The totals from the fixed part and the rows as they now stand.
    MajTotaux(false, true);
    float kf = rec.DataSais.KFoison;
    if (kf <= 0.001f)
        kf = 1;
    // The displayed current leaves out KSimult, kUtil and the upstream factor. A KFoisonTerm typed
    // as 0 has already become 1 in CalculIbLigne, so it doesn't bring this current down to zero.
    r.IbAff = rec.DataResult.IBC / kf * r.KFoisonTerm;
    r.PuiSim = float(CalculIPhaseEquil(CurDoc, FUs, r.Contenu, false, r.Ib, r.CosPhic));
    r.PuiAff = float(CalculIPhaseEquil(CurDoc, FUs, r.Contenu, false, r.IbAff, r.CosPhic));
    r.PuiInst = float(CalculIPhaseEquil(CurDoc, FUs, r.Contenu, false, r.IbInst, r.CosPhic));
}

// Works in up to two passes: first the class the circuit leaves, then the one it enters. Going
// from class 3 to 5 does both; an old class of 0, or one equal to the new, does the second alone.
// The record is a local copy, and this method does not itself write it to the document.
void TEquilPhase::ChangeClasseConso(int row, int oldClass)
{
    if (!EstLigne(row))
        return;
    TListeCirClasseConso* liste = CurDoc.ListeCirClasseConso;
    TRecCir rec{};
    if (!CurDoc.LitCir(Cell(Ordre, row).toInt(), rec))
        return;
    const int nouvelle = Cell(Classe, row).toInt();
    if (liste && oldClass > 0 && oldClass != nouvelle) {
        // The list is prepared for the old class, then the circuit is entered again under its new
        // class, so that the old class's factor is assigned with the circuit already moved.
        rec.DataSais.ClasseConso = int16_t(oldClass);
        liste->PrepareListe(rec, true);
        rec.DataSais.ClasseConso = int16_t(nouvelle);
        liste->AddReplaceCirListe(rec, true);
        MajClassesGrille(rec);
        float ks = 0;
        TClasseConso().AffecterCoef2Cirs(&CurDoc, *liste, int16_t(oldClass), rec.DataSais.RepCir.text(), ks);
        AfficheKSimultClasses();
    }
    rec.DataSais.ClasseConso = int16_t(nouvelle);
    if (!liste)
        return;
    liste->PrepareListe(rec, true);
    MajClassesGrille(rec);
    // When the class management reports success, the edited row shows the factor it found, to two
    // decimals.
    if (liste->GestionClasseConso(CurDoc.ShowGrid(), rec, false))
        Cell(KSimult, row) = platform::Format(QStringLiteral("%.2f"), {liste->KSimultOfEdited()});
    AfficheKSimultClasses();
}

// Brings into the list the classes typed in other rows that the stored circuits don't have yet;
// otherwise a class would be worked out from stale members. The circuit being edited is recognised
// by its GUID and skipped, since the caller handles it.
void TEquilPhase::MajClassesGrille(const TRecCir& rec)
{
    TListeCirClasseConso* liste = CurDoc.ListeCirClasseConso;
    if (!liste)
        return;
    for (int r = 1; r <= int(Grille.size()); ++r) {
        TRecCir other{};
        if (!CurDoc.LitCir(Cell(Ordre, r).toInt(), other) || other.CirEx.GUID.equals(rec.CirEx.GUID, Qt::CaseInsensitive))
            continue;
        const int classe = Cell(Classe, r).toInt();
        if (classe == other.DataSais.ClasseConso)
            continue;
        other.DataSais.ClasseConso = int16_t(classe);
        other.DataSais.KSimult = Nombre(Cell(KSimult, r));
        liste->AddReplaceCirListe(other, false);
    }
}

// Shows the factors held by the class list in the matching grid rows. A row is matched by its
// Ordre cell, which holds the circuit's position in the project.
void TEquilPhase::AfficheKSimultClasses()
{
    TListeCirClasseConso* liste = CurDoc.ListeCirClasseConso;
    if (!liste)
        return;
    for (int i = 0; i < liste->Count(); ++i) {
        const TRecCir copy = liste->Items(i).Cir;
        const int no = CurDoc.Circuits().NoItem(copy.DataSais.RepCir.text());
        for (int r = 1; r <= int(Grille.size()); ++r) {
            if (Cell(Ordre, r).toInt() != no)
                continue;
            Cell(KSimult, r) = platform::Format(QStringLiteral("%.2f"), {float(copy.DataSais.KSimult)});
            TRecCir stored{};
            CurDoc.LitCir(no, stored);
            // The mark compares the unrounded factors, so a cell can be marked although its two
            // decimals look the same as the stored value.
            Grille[size_t(r - 1)].Marque[KSimult] = std::fabs(stored.DataSais.KSimult - copy.DataSais.KSimult) > 1e-5f;
            break;
        }
    }
}

void TEquilPhase::btnAjusterClick()
{
    // Set before the question is asked, so it stays set even when the user cancels.
    FAjusterAlaSortie = true;
    const int r = MessageDlgEx(QStringLiteral("Ajuster la distribution %1\ravec la disponibilité de %2 et les options "
                                              "saisies ?")
                                   .arg(FNomDistrib, platform::Format(QStringLiteral("%.1f"), {Ajust.Disponibilite})),
                               mtConfirmation, mbYes | mbCancel, 0);
    if (r == mrYes) {
        bModifie = true;
        // Adjusted has to be true before the totals are recomputed, and FAlreadyAdjusted is raised
        // only after that, so MajTotaux still sees its former value.
        Ajust.Adjusted = true;
        AjusterEnabled = false;
        MajTotaux(true, true);
        FAlreadyAdjusted = true;
    } else {
        Ajust.Adjusted = false;
    }
    Changed();
}

// The first new value after an adjustment cancels that adjustment and enables the button again.
// While the button is already enabled, the value is simply stored.
void TEquilPhase::DisponibiliteChange(float value)
{
    Ajust.Disponibilite = value;
    if (!AjusterEnabled) {
        AjusterEnabled = true;
        Ajust.Adjusted = false;
        bModifie = true;
    }
    Changed();
}

void TEquilPhase::ModeCalcChange(uint8_t value)
{
    Ajust.ModeCalc = value;
    FAjusterAlaSortie = true;
    bModifie = true;
    // The first argument is true only as long as no adjustment has been applied from this window.
    MajTotaux(!FAlreadyAdjusted, true);
    Changed();
}

void TEquilPhase::SJBAdjustedChange(bool value)
{
    Ajust.SJBAdjusted = value;
    bModifie = true;
}

void TEquilPhase::BilVideChange(bool value)
{
    Ajust.BilVide = value;
    bModifie = true;
}

// ---------------------------------------------------------------- single- and two-phase sub-busbars

QString TEquilPhase::JdbMonoLigneActive()
{
    // Names the single- or two-phase sub-busbar that the active row belongs to. A feeder row
    // (TypeRec 10) gives the busbar it supplies; another row gives its own busbar if a single- or
    // two-phase feeder for it is in the grid. Three-phase rows and rows outside such a busbar give
    // an empty name.
    if (!EstLigne(ActiveRow))
        return {};
    const TRepPhCir& it = *lstCircLocale[size_t(ActiveRow - 1)];
    if (!EstMonoOuBi(it.Contenu))
        return {};
    if (it.TypeRec == 10)
        return it.RepereAval;
    for (const TRepPhCir* o : lstCircLocale)
        if (!it.Jdb.isEmpty() && Meme(o->RepereAval, it.Jdb) && o->TypeRec == 10 && EstMonoOuBi(o->Contenu))
            return it.Jdb;
    return {};
}

// Tells whether a three-phase feeder in the grid supplies this busbar. A single- or two-phase
// chain starts just below such a busbar, since its phases can be chosen freely there.
bool TEquilPhase::JdbAlimenteEnTri(const QString& nom) const
{
    for (const TRepPhCir* o : lstCircLocale)
        if (Meme(o->RepereAval, nom) && EstTriphase(o->Contenu) && o->TypeRec == 10)
            return true;
    return false;
}

// Climbs from a busbar to the feeder at the head of its chain, forces that feeder and treats it
// for the active column. If JB2 hangs on JB1 and JB1's feeder has no upstream busbar, a call for
// JB2 returns JB1's feeder in top. ActiveRow is left on the head's row, and top stays empty when
// the grid has no feeder for the name.
void TEquilPhase::TeteChaineJdb(const QString& nom, QString& top, int depth)
{
    for (int i = 0; i < int(lstCircLocale.size()); ++i) {
        const TRepPhCir& it = *lstCircLocale[size_t(i)];
        if (!Meme(it.RepereAval, nom) || it.TypeRec != 10)
            continue;
        if (it.JdbAmont.isEmpty() || JdbAlimenteEnTri(it.JdbAmont)) {
            top = it.Repere;
            if (EstMonoOuBi(it.Contenu)) {
                Cell(Force, i + 1) = QStringLiteral("1");
                ActiveRow = i + 1;
                TraiteLigne(true);
            }
            return;
        }
        // A chain without a loop can't be deeper than the number of rows, so a greater depth
        // proves one. The second test catches a busbar that feeds itself directly.
        if (depth > int(lstCircLocale.size()) || Meme(it.JdbAmont, it.RepereAval))
            Bouclage(it);
        TeteChaineJdb(it.JdbAmont, top, depth + 1);
    }
}

// Walks down from a busbar, giving its circuits the feeder's phase and forcing, then does the same
// for whatever each circuit feeds. An empty phase leaves both as they are. With garderColonne the
// active column is used; otherwise it comes from the phase text.
void TEquilPhase::PropagePhaseJdb(const QString& nom, const QString& phase, bool garderColonne, bool force, int depth)
{
    // Ends the descent at circuits that feed nothing named. Without it, an empty name would match
    // every row that has no upstream busbar.
    if (nom.isEmpty())
        return;
    for (int i = 0; i < int(lstCircLocale.size()); ++i) {
        TRepPhCir& it = *lstCircLocale[size_t(i)];
        if (!Meme(it.JdbAmont, nom))
            continue;
        if (!phase.isEmpty())
            it.RepPhase = phase.left(3);
        if (EstMonoOuBi(it.Contenu)) {
            bool active = true;
            if (!garderColonne) {
                int p = -1;
                // The first digit from 1 to 3 decides the column: "23" gives Force + 2. A text
                // without such a digit leaves the row untreated.
                for (const QChar ch : it.RepPhase)
                    if (ch.digitValue() >= 1 && ch.digitValue() <= 3) {
                        p = ch.digitValue();
                        break;
                    }
                active = p > 0;
                if (active)
                    ActiveCol = Force + p;
            }
            if (active) {
                ActiveRow = i + 1;
                if (!phase.isEmpty()) {
                    TraiteLigne(false);
                    // Written after TraiteLigne so that the caller's forcing is the one that
                    // remains.
                    it.Force = force;
                    Cell(Force, i + 1) = force ? QStringLiteral("1") : QStringLiteral("0");
                }
            }
        }
        if (Meme(it.JdbAmont, it.RepereAval))
            Bouclage(it);
        if (depth > int(lstCircLocale.size()))
            Bouclage(it);
        PropagePhaseJdb(it.RepereAval, phase, garderColonne, force, depth + 1);
    }
}

// Applies a phase or forcing change to a whole sub-busbar chain: the head feeder is found and
// treated first, then everything below it follows. Starting at the head keeps the intermediate
// feeders and their circuits on the same phases.
void TEquilPhase::AppliquePhaseJdb(const QString& nom, const QString& phase, bool force)
{
    const int row = ActiveRow, col = ActiveCol;
    // Puts the active cell back on the user's row on every exit, including when a loop in the
    // busbars throws.
    struct TFin {
        TEquilPhase& w;
        int row, col;
        ~TFin()
        {
            w.ActiveRow = row;
            w.ActiveCol = col;
        }
    } fin{*this, row, col};
    QString top;
    TeteChaineJdb(nom, top);
    if (top.isEmpty())
        top = nom;
    // Iterates over a copy of the pointer list, so a change to lstCircLocale during the treatment
    // can't disturb the loop.
    for (TRepPhCir* it : std::vector<TRepPhCir*>(lstCircLocale)) {
        if (!Meme(it->Repere, top))
            continue;
        // A phase given by a click follows the feeder at the head of the
        // chain, which the click has just moved.
        const QString texte = phase.isEmpty() ? phase : it->RepPhase;
        // TeteChaineJdb has moved ActiveRow to the head, and the propagation uses the active
        // column as it stands, so both are reset first.
        ActiveRow = row;
        ActiveCol = col;
        PropagePhaseJdb(it->RepereAval, texte, true, force);
    }
}

// Realigns the whole grid: each head feeder passes its phase and forcing down its chain. Feeders
// deeper in a chain are skipped here because the descent from their head reaches them. The column
// is reset for each row, as the propagation moves it.
void TEquilPhase::RepercutePhasesJdb()
{
    const int col = ActiveCol;
    for (int i = 0; i < int(lstCircLocale.size()); ++i) {
        const TRepPhCir& it = *lstCircLocale[size_t(i)];
        ActiveRow = i + 1;
        ActiveCol = col;
        if (it.TypeRec != 10 || !EstMonoOuBi(it.Contenu))
            continue;
        if (it.JdbAmont.isEmpty() || JdbAlimenteEnTri(it.JdbAmont))
            PropagePhaseJdb(it.RepereAval, it.RepPhase, false, it.Force);
    }
    ActiveRow = 1;
    ActiveCol = col;
}

} // namespace fer
