#pragma once
// The breaker choice list ("Choix disjoncteur"): its grid of candidates, the
// current candidate's capacities, poles and residual-current device, the
// selectivity action, the manufacturer file's information and the "Fiche"
// page of the candidate's catalogue record, over TBreakerChoiceList.
#include "protection/breaker_list.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace fer {

class TFDisjoncteur : public QDialog {
public:
    TFDisjoncteur(TBreakerChoiceList& list, int firstPage, QWidget* parent = nullptr);

    // A candidate grid: single-row selection, row headers hidden, as many rows as the
    // document's candidate text has.
    static void InitGridListProt(TProjectDocument& doc, QTableWidget& grid);

    TBreakerChoiceList& List() { return m_list; }
    QTableWidget* Grid() const { return m_grid; }
    QPushButton* SelectivityButton() const { return m_selectivity; }
    QTabWidget* Pages() const { return m_pages; }
    // The grid and the boxes show the list's state.
    void Refresh();
    void accept() override;

private:
    void refreshCandidate();

    TBreakerChoiceList& m_list;
    QTableWidget* m_grid = nullptr;
    QTabWidget* m_pages = nullptr;
    QListWidget* m_poles = nullptr;
    QListWidget* m_ddr = nullptr;
    QLabel* m_origin = nullptr;
    QLabel* m_pdc = nullptr;
    QLabel* m_pdc1 = nullptr;
    QLabel* m_info = nullptr;
    QLabel* m_fiche = nullptr;
    QPushButton* m_selectivity = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    bool m_refreshing = false;
};

// Shows the list: true when the user closed it with OK after a choice (`selected` then
// tells that a candidate was selected and `params` holds it); false without showing it when
// a locked circuit's device is not among the candidates. `firstPage` 0 "Choix", 2 "Fiche",
// negative none.
bool ShowChoixDisjoncteur(TProjectDocument& doc, const TChampPoles& poles, bool isTab, int firstPage,
                          const TRecCir& cir, bool& selected, bool isSecours, TParamDlg& params);

} // namespace fer
