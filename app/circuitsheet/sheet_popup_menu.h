#pragma once
// The circuit sheet's pop-up menu ("PopupMenu1", a right click on the sheet):
// "Verrouiller" locks or unlocks the circuit as the lock button does and is
// checked as it is; the page items show that page of the sheet, "Complément"
// validates the page shown and draws it again; "Tableaux de données" lays
// the data grids on one column or two; "Onglets" shows or hides pages;
// "Courbes de sélectivité" shows the curves window. The edit items of the
// menu are not offered there.
#include <QObject>

class QAction;
class QMenu;

namespace fer {

class TCirForm;

class TSheetPopupMenu : public QObject {
public:
    // Made as a child of the sheet, which shows it on a right click.
    explicit TSheetPopupMenu(TCirForm& form);

    // The checks and the pages offered, as the sheet stands.
    void PopupMenu1Popup();
    void Amont1Click();
    void Circuits1Click();
    void Complement1Click();
    void Conformite1Click();
    void Textes1Click();
    void Aval1Click();

    QMenu* PopupMenu1 = nullptr;
    QAction* Verrouiller1 = nullptr;
    QAction* Couper1 = nullptr;
    QAction* Copier1 = nullptr;
    QAction* Coller1 = nullptr;
    QAction* Amont1 = nullptr;
    QAction* Circuits1 = nullptr;
    QAction* Complement1 = nullptr;
    QAction* Conformite1 = nullptr;
    QAction* Textes1 = nullptr;
    QAction* Aval1 = nullptr;
    QMenu* Tableaux1 = nullptr; // the layouts of the data grids
    // "Courbes de sélectivité": the curves window shown or hidden, checked
    // while it shows; offered only with the selectivity curves.
    QAction* CourbesSelectivite1 = nullptr;

private:
    // Whether the sheet offers its page `name` (it is in the navigation list, not hidden).
    bool PageOffered(const char* name) const;
    TCirForm& FForm;
};

} // namespace fer
