#pragma once
// The breaker choice list ("Choix disjoncteur") without its window: the
// candidates that the breaker choice left in the calculation record, one row
// each; the current candidate's data with its pole and residual-current
// lists; the simulation of candidates on a private copy of the circuit with
// their selectivity against the upstream device; and the choice written back
// into the caller's parameters. While the list lives the document's
// automatic-choice option is on; when it ends the calculation record, the
// options and the upstream data are put back as they were, however it ends.
#include "calculation/c_amont.h"
#include "catalogues/catalogue_header.h"
#include "document/rec_can.h"
#include "document/rec_fer.h"
#include "protection/breaker_list_state.h"
#include "protection/choice_list_session.h"
#include "protection/choice_dialog_params.h"
#include "protection/list_name_value.h"
#include "records/dist_parts.h"
#include "records/don_disj_cir.h"
#include "records/opt_calcul.h"
#include "records/rec_cir.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace fer {

class TProjectDocument;

// The grid's columns (1-based).
enum TBreakerListColumn {
    kColNom = 1,
    kColInCoupure,
    kColCalibre,
    kColIrThMin,
    kColIcu,
    kColBlocLim,
    kColDeclencheur,
    kColSelTh,
    kColSelIk,
    kColModeSel,
    kColTeteGroupe,
    kColTeteDepart,
    kColArcs,
    kBreakerListColumns = kColArcs
};

// The colours of the rows of simulated candidates.
struct TChoiceListColours {
    QColor Conforme = QColor(0xC8, 0xF0, 0xC8);
    QColor NonConforme = QColor(0xF8, 0xC8, 0xC8);
    QColor IcuNonVerifiee = QColor(0xFF, 0xC4, 0xFF); // $FFC4FF
};

class TBreakerChoiceList {
public:
    // `caller` is the caller's parameters: read now, written back by AcceptInto (and the
    // reference of the candidate taken when the caller's is not among them).
    TBreakerChoiceList(TProjectDocument& doc, const TChampPoles& poles, bool isTab, bool isSecours,
                       const TRecCir& cir, TParamDlg& caller);
    // Step 20 (the session's end): the results window shows the caller's circuit, the
    // calculation record, the options and the upstream data are put back, the list's state ends.
    ~TBreakerChoiceList();
    TBreakerChoiceList(const TBreakerChoiceList&) = delete;
    TBreakerChoiceList& operator=(const TBreakerChoiceList&) = delete;

    static QStringList ColumnTitles();
    TProjectDocument& Document() const { return m_doc; }

    // Steps 3 to 17 without the window: false when the list is not to be shown (a locked
    // circuit whose device is not among the candidates).
    bool Open();
    // The opening simulation (step 14) once the view knows its visible rows.
    void OpeningSimulation();

    // ---- Grid ----
    int RowCount() const { return int(m_rows.size()); }
    QString Cell(int row, int column) const;
    QColor RowColour(int row) const;
    bool ColumnShown(int column) const;
    // What the view tells: its top row and how many rows it shows.
    int TopRow = 1;
    int VisibleRows = 20;
    int ActiveRow() const { return m_numSelec; }

    // ---- Current candidate ----
    int NumSelec() const { return m_numSelec; }
    const QString& RefInterneCourante() const { return m_refInterne; }
    const TDonDisjCir& InfosDisj() const { return m_infos; }
    // The pole entries offered (codes and texts) and the one selected.
    const QList<int>& PoleCodes() const { return m_poleCodes; }
    const QStringList& PoleTexts() const { return m_poleTexts; }
    int PoleSelected() const { return m_poleSelected; }
    const QList<int>& DDRCodes() const { return m_ddrCodes; }
    const QStringList& DDRTexts() const { return m_ddrTexts; }
    int DDRSelected() const { return m_ddrSelected; }
    bool Beeped() const { return m_beeped; }
    // The boxes of the "Choix" page: breaking capacities ("%.3g kA") and whether they are marked.
    QString PdcNomText() const;
    QString PdcOnePoleText() const;
    bool CapacitiesMarked() const { return m_capacitiesMarked; }

    // ---- Texts ----
    QString Caption() const;
    QString OriginLabel() const;
    const TEnTeteDis& Entete() const { return m_entete; }
    int TypeFichier() const { return m_typeFichier; }

    // ---- "Fiche" page ----
    // The catalogue record of the current candidate (when the file's format is 1).
    const std::optional<TTypDIS>& Fiche() const { return m_fiche; }
    QString FicheName() const;
    QString FicheTripUnit() const;

    // ---- Selectivity action ("Afficher la sélectivité") ----
    bool SelectivityActionVisible() const { return m_selectivityVisible; }
    bool SelectivityActionEnabled() const { return m_selectivityEnabled; }
    bool SelectivityChecked() const { return m_selectivityChecked; }
    QString SelectivityCaption() const { return m_selectivityCaption; }
    void ExecuteSelectivite();

    // ---- Events of the view ----
    void RowEntered(int row);
    void RowLeft();
    void CellClicked(int column, int row);
    void ArrowKey(int currentRow);
    void PageKey(int currentRow);
    void Scrolled(int newTopRow);
    void PoleClicked(int index);
    void DDRClicked(int index);
    void Previous();
    void Next();
    // The OK button on the active row; false when the dialog must stay (the separate-RCD
    // question answered otherwise).
    bool OkPressed(int activeRow);
    // A double click: true when it closes with OK (false: Cancel, beyond the rows).
    bool DoubleClick(int activeRow);

    // ---- Operations of the list ----
    void SetNumSelec(int value) { m_numSelec = value; }
    void SelectionneCandidat();
    void AfficheCandidat();
    void RetourneChoix(TParamDlg& out);
    void SimuleCandidat(int mode);
    void SimuleLignes(int value, int mode);
    void SetModeChoix(int mode);
    int IndexRefParam() const;
    void RemplitFiche();

    // ---- Closing ----
    // Step 19 after an OK: the caller's parameters take the choice, the pole warning is
    // given; the result of ShowChoixDisjoncteur.
    bool AcceptInto(TParamDlg& caller, bool& selected);
    bool Selected() const { return m_selected; }
    const TParamDlg& Params() const { return m_params; }
    const TRecCir* CircuitCopy() const { return m_recCir.get(); }

    TChoiceListColours Colours;

private:
    QString refOf(int row) const;
    void parseRows();
    bool selectivityDisplayed() const { return m_selectivityChecked; }

    TProjectDocument& m_doc;
    TChoiceListSession m_session;
    TListeDisjoncteurOuverte m_state;
    TChampPoles m_poles;
    bool m_isTab;
    bool m_isSecours;
    const TRecCir& m_callerCir;
    TParamDlg& m_caller;
    TParamDlg m_params;
    std::unique_ptr<TRecCir> m_recCir;
    std::unique_ptr<TListNameValue> m_listPoles;
    TListProtUC m_listDDR;
    TEnTeteDis m_entete;
    TDonDisjCir m_infos{};
    std::optional<TTypDIS> m_fiche;

    QList<QStringList> m_rows;
    QList<QColor> m_colours;
    bool m_shown[kBreakerListColumns + 1]{};

    int m_numSelec = 0;
    QString m_refInterne;
    int m_numAuto = 0;
    int m_memNumSelec = 0;
    int m_typeFichier = 0;
    int m_nbLiVisible = 20;
    bool m_selected = false;
    bool m_shownOnce = false;
    bool m_initSim = false;
    bool m_notChange = false;

    bool m_selectivityVisible = true;
    bool m_selectivityEnabled = true;
    bool m_selectivityChecked = false;
    QString m_selectivityCaption = QStringLiteral("Afficher la sélectivité");

    QList<int> m_poleCodes;
    QStringList m_poleTexts;
    int m_poleSelected = -1;
    QList<int> m_ddrCodes;
    QStringList m_ddrTexts;
    int m_ddrSelected = -1;
    bool m_beeped = false;
    bool m_capacitiesMarked = false;
};

} // namespace fer
