#pragma once
// The phase balancing of one distribution as its window shows it, without the
// window: its rows (one per circuit), the grid's cells that the rules read and
// write (the phase cells, the forced flags, the coefficients), the phase
// totals, the automatic assignment and the adjustment of the distribution.
// The balancing engine drives it for every distribution of a run, in
// automatic mode without any window; the window (equil_phase_dialog.h) binds
// to it when the user balances the current distribution.
#include "document/balance_state.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "studies/common/balance_figures.h"
#include "studies/phasebalance/phase_rows.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;

// Columns of the grid.
namespace equilcol {
inline constexpr int Repere = 1, Designation = 2, Recepteur = 3, TypeRec = 4, Jdb = 5, NbRecep = 6,
                     Consommation = 7, KUtil = 8, KFoison = 9, Classe = 10, KSimult = 11, CosPhi = 12, Ib = 13,
                     Force = 14, Phase1 = 15, Phase2 = 16, Phase3 = 17, Contenu = 18, Ordre = 19, Count = 19;
}

// What the grid shows of one row.
struct TEquilGridRow {
    QString Cells[equilcol::Count + 1]; // 1-based
    bool CellLocked[equilcol::Count + 1]{};
    bool Locked = false;  // the row's lock (its header cell)
    bool Hidden = false;  // sub-busbar feeders are not shown
    bool Erreur = false;  // the circuit is in error (row in the error colour)
    bool Marque[equilcol::Count + 1]{}; // an edited value that differs from the circuit's
};

// The adjustment options of the distribution, as its one-row dataset holds them.
struct TEquilAjust {
    bool Adjusted = false;
    float Disponibilite = 0;
    uint8_t ModeCalc = 0;
    bool SJBAdjusted = false;
    bool BilVide = false;
};

// What the engine hands the balancing of one distribution.
struct TEquilEntree {
    QString Nom;                           // the distribution
    bool ModeAuto = true;                  // no window: the phases are assigned directly
    bool EquilibreAFaire = false;          // the phases are the run's to assign
    uint8_t Mode = 1;                      // the supply mode of the rows (1 normal, 3 backup)
    bool IsBTBT = false;                   // a one- or two-phase board behind a three-phase transformer
    float KFoison = 1;                     // the board's diversity factor
    int16_t Us = 0;                        // the board's voltage
    TContenu Contenu = TContenu::tcNeant;  // the board's own conductors
    TTRec DonDis{};                        // the distribution's record
    TRecCir CirDistrib{};                  // its feeding circuit
};

// What the balancing of one distribution gives back to the engine.
struct TEquilSortie {
    bool Resultat = false;         // the phases were assigned, or the window's changes kept
    bool OkClique = false;         // the window closed with OK
    bool Modifie = false;          // something was changed in the window
    bool AdjustModifie = false;    // the adjustment was applied in the window
    bool DejaAjuste = false;       // the totals already hold the adjustment
    bool AjusterALaSortie = false; // the distribution is marked adjusted on leaving
};

// What the window shows of the balancing: the grid, its totals and its states.
struct TEquilVue {
    QString Caption;
    bool AffichIntensite = true; // currents (tab "Phases"), else powers (tab "Consommations")
    int Onglet = 0;
    bool OngletVisible = true;
    QString Titres[equilcol::Count + 1];
    QString Totaux[equilcol::Count + 1]; // the second header row
    std::vector<TEquilGridRow> Grille;   // row r at index r - 1
    int ActiveCol = 1, ActiveRow = 1;
    int HauteurEntete = 34;              // pixels of the totals' header row
    int HautPh[3]{};                     // the phases' bars in that row, in pixels
    QString ToutForcerCaption = QStringLiteral("Forcer les phases");
    bool EquilibrerEnabled = false;
    bool ToutForcerEnabled = false;
    bool AjusterEnabled = true;
    QString ModeTexte = QStringLiteral("Normal");
    // The adjustment panel: the distribution's options; busbar trunking or board set.
    TEquilAjust Ajust;
    bool AjustCEP = false;
    // The pick list of the consumption classes ("0= " first, then "id=name" lines).
    QString ListeClasses;
};

class TEquilPhase {
public:
    explicit TEquilPhase(TProjectDocument& doc);

    TProjectDocument& CurDoc;

    // ---- the entry of the engine (the window shown unless automatic)
    // Balances the rows of one distribution; true when their phases are to be
    // written back (see Sortie()). cumulITab holds the board's fixed part on
    // entry and the totals handed back on exit.
    bool EquilibreDistribution(const TEquilEntree& entree, TRepPhCirList& liste, TCumulLig& cumulITab);
    const TEquilEntree& Entree() const { return FEntree; }
    const TEquilSortie& Sortie() const { return FSortie; }
    // Shows the window modally, answers whether it closed with OK; set by the
    // command that balances the current distribution.
    std::function<bool(TEquilPhase&)> ShowModal;
    // The window repaints what changed in the model.
    std::function<void()> OnChange;

    // What the window shows.
    const TEquilVue& Vue() const { return FVue; }
    // The phase totals of the rows as they stand.
    const TCumulLig& CumulPhases() const { return CumulLig; }

    // ---- what the window does
    // Closing with OK or not: the save question when something changed;
    // false when the window stays open (the question cancelled).
    bool FormClose(bool ok);
    // A click on a cell as the grid reports it: the click, the check box of
    // column 14 toggled, then the release.
    void Clic(int col, int row);
    // A cell typed in the window: its new text, then what follows from it.
    void Saisie(int col, int row, const QString& texte);
    void bToutForceClick();
    void bEquilibreClick();
    void btnAjusterClick();
    void DisponibiliteChange(float value);
    void ModeCalcChange(uint8_t value);
    void SJBAdjustedChange(bool value);
    void BilVideChange(bool value);
    void mAffichIntensiteClick();
    void OngletChange(int index);
    void ChargeClassesConso();
    // The grid as tab-separated text, the caption in its top-left cell.
    QString CopieGrille() const;

    const QString& Cell(int col, int row) const { return FVue.Grille[size_t(row - 1)].Cells[col]; }
    bool EstLigne(int row) const { return row >= 1 && row <= int(FVue.Grille.size()); }

    // The current and the power that grid row `row` shows in column 13 (in
    // the current and in the power display), unrounded.
    TChiffresLigne ChiffresLigne(int row) const;

private:
    // ---- the window's life
    // Fills what the window needs from the project (the options of the
    // current distribution, the classes); run at creation.
    void FormCreate();
    void FormActivate();

    // ---- rows
    void ChargeListeLocale(TRepPhCirList& liste);
    void TransfereLigne(int row, bool versItem);
    void LitGrille();
    void RemplitGrille();
    // The three phases' figures of a distribution's row (currents with
    // `courant`, else powers), read from the distribution's record.
    void LitPhasesDistribAval(TRepPhCir& item, bool courant, float& v1, float& v2, float& v3) const;
    void AfficheValeurPhase(int col, int row, float courant, float puissance);
    bool EstForce(int row) const;
    bool EstVerrouille(int row) const;
    void VerrouilleLigne(int row, bool lock);
    void RenvoieForcages(TRepPhCirList& liste, TCumulLig& cumul);
    TContenu ContenuDistribAmont(const QString& repCir);

    // ---- totals and the phases by hand
    void AjouteVecteur(bool ajout, TCumul& c, const TRepPhCir& item);
    void CumuleLigne(TCumulLig& c, int index, bool ajout);
    void MajTotaux(bool avecDispo, bool recalcul);
    void InitTotaux();
    void CalculeHauteursPhases();
    bool TraiteLigne(bool toModif);
    void AffecteRepPhase(bool garder, int col, int index);
    void EffaceNonForces();
    void EffacePhases();
    void bEffacerClick();

    // ---- automatic assignment
    bool EquilibreAuto();
    void ChoisitPaire(TContenu contenu, bool fixe, int col, int index, float i1, float i2, float i3);
    void TrieCircuits(int col);

    // ---- the grid's interaction
    void fsGrilleClick(int col, int row);
    void fsGrilleMouseUp(int col, int row);
    void fsGrilleEnterCell(int col, int row);
    // A cell typed: its new text is already in the grid.
    void fsGrilleChange(int col, int row);
    void RecalculeLigne(int col, int row);
    void ChangeClasseConso(int row, int oldClass);
    void MajClassesGrille(const TRecCir& rec);
    void AfficheKSimultClasses();
    QString JdbMonoLigneActive();
    bool JdbAlimenteEnTri(const QString& nom) const;
    void TeteChaineJdb(const QString& nom, QString& top, int depth = 0);
    void PropagePhaseJdb(const QString& nom, const QString& phase, bool garderColonne, bool force, int depth = 0);
    void AppliquePhaseJdb(const QString& nom, const QString& phase, bool force);
    void RepercutePhasesJdb();
    void ValideTypeAff();

    TEquilEntree FEntree;
    TEquilSortie FSortie;
    TEquilVue FVue;

    // ---- the state of a run
    bool EquilForce = true;
    TCumulLig CumulLig;
    TCumul CumulMoyen;
    TCumulLig FCumulITab;
    bool bClickmAffich = false;
    int NbreCir = 0;
    std::vector<TRepPhCir*> lstCircLocale;
    int16_t FClasseConso = 0;
    float FKSimult = 0;
    bool SpreadInitialized = true;
    QString FFormatAff = QStringLiteral("%.2fA");
    bool CumulIPourTitre = false;

    QString& Cell(int col, int row) { return FVue.Grille[size_t(row - 1)].Cells[col]; }
    QString Format(float v) const;
    float CalculIbLigne(TRepPhCir& r, const TRecCir& rec, float k) const;
    QString FormatPuissance(const TRepPhCir& item, float v) const;
    void Changed();
    float FacteurDispo(bool avecDispo) const;
    uint8_t NbPhasesDistrib() const;
};

// The capacitor current of the rows (or of the distribution's circuits)
// taken off the reactive part of its totals; see compense_reactif.h.

// The window object of a project's balancing that runs (none outside a run):
// another project's run is not this one's.
TEquilPhase* Equil_Phase(const TProjectDocument& doc);

// Owns the window object of a run and gives the project's reference back, as
// it was before the run, on every path.
class TEquilPhaseScope {
public:
    explicit TEquilPhaseScope(TProjectDocument& doc);
    ~TEquilPhaseScope();
    TEquilPhaseScope(const TEquilPhaseScope&) = delete;
    TEquilPhaseScope& operator=(const TEquilPhaseScope&) = delete;
    TEquilPhase& Window() { return FWindow; }

private:
    TEquilPhase FWindow;
    TEquilPhase* FBefore = nullptr;
};

} // namespace fer
