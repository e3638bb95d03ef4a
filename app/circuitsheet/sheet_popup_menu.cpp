/*
 * Builds the sheet's pop-up menu and forwards its items to the form. Page items go through
 * SetActivePage, the lock item clicks the form's own button, and the curves item works on the
 * form's curve pages. The menu holds no lasting state of its own: a context menu request first
 * runs PopupMenu1Popup, which copies the lock, page and curve states from the form into the items,
 * and only then opens the menu.
 */
#include "circuitsheet/sheet_popup_menu.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_curve_pages.h"
#include "circuitsheet/sheet_page_actions.h"

#include <QAction>
#include <QTreeWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

namespace fer {

namespace {

const char* const kCircuit = "TSCircuit";
const char* const kConformite = "TSConformite";
const char* const kAmont = "TSTabAmont";
const char* const kAval = "TSTabAval";
const char* const kTextes = "TSTextes";

} // namespace

// The form's Table1Col, Table2Col and page actions must exist already, since they are put into the
// menu here. The other parts of the form are reached only when an item is used or the menu opens.
TSheetPopupMenu::TSheetPopupMenu(TCirForm& form) : QObject(&form), FForm(form)
{
    setObjectName(QStringLiteral("PopupMenu1Handlers"));
    PopupMenu1 = new QMenu(&form);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char* name, const QString& caption) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Verrouiller1 = item("Verrouiller1", QStringLiteral("Verrouiller"));
    Verrouiller1->setCheckable(true);
    // The sheet's edit items: not offered in this menu.
    Couper1 = item("Couper1", QStringLiteral("Couper"));
    Copier1 = item("Copier1", QStringLiteral("Copier"));
    Coller1 = item("Coller1", QStringLiteral("Coller"));
    // This separator is hidden together with the edit items, or two separators would be left in
    // the menu for one group.
    QAction* separator = PopupMenu1->addSeparator();
    for (QAction* a : {Couper1, Copier1, Coller1, separator})
        a->setVisible(false);
    PopupMenu1->addSeparator();
    Amont1 = item("Amont1", QStringLiteral("Amont"));
    Circuits1 = item("Circuits1", QStringLiteral("Circuits"));
    Complement1 = item("Complement1", QStringLiteral("Complément"));
    Conformite1 = item("Conformite1", QStringLiteral("Conformité"));
    Textes1 = item("Textes1", QStringLiteral("Textes"));
    Aval1 = item("Aval1", QStringLiteral("Aval"));
    PopupMenu1->addSeparator();
    Tableaux1 = PopupMenu1->addMenu(QStringLiteral("Tableaux de données"));
    Tableaux1->setObjectName(QStringLiteral("Tableaux1"));
    // The form's own actions are added, not copies, so their checks and enabled states are the
    // same here as wherever else the form shows them.
    Tableaux1->addAction(form.Table1Col);
    Tableaux1->addAction(form.Table2Col);
    // The pages the user shows or hides.
    PopupMenu1->addMenu(form.PageActions().Onglets);
    CourbesSelectivite1 = item("CourbesSelectivite1", QStringLiteral("Courbes de sélectivité"));
    CourbesSelectivite1->setCheckable(true);
    // Toggles from what is really shown, not from the item's check, which Qt has already flipped
    // when triggered arrives.
    connect(CourbesSelectivite1, &QAction::triggered, this,
            [this] { FForm.CurvePages().ShowCurves(!FForm.CurvePages().CurvesShown()); });
    // Going through the button's click runs whatever is connected to it, so locking from the menu
    // and from the button take the same path. A disabled button ignores the click.
    connect(Verrouiller1, &QAction::triggered, this, [this] { FForm.BtnVerrou->click(); });
    connect(Amont1, &QAction::triggered, this, [this] { Amont1Click(); });
    connect(Circuits1, &QAction::triggered, this, [this] { Circuits1Click(); });
    connect(Complement1, &QAction::triggered, this, [this] { Complement1Click(); });
    connect(Conformite1, &QAction::triggered, this, [this] { Conformite1Click(); });
    connect(Textes1, &QAction::triggered, this, [this] { Textes1Click(); });
    connect(Aval1, &QAction::triggered, this, [this] { Aval1Click(); });
    // With this policy Qt emits customContextMenuRequested instead of handling the request itself;
    // without it the menu would not open.
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&form, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1Popup();
        // The position comes in the form's coordinates, while popup expects global ones.
        PopupMenu1->popup(FForm.mapToGlobal(at));
    });
}

// A page counts as offered when its widget exists and its node in the navigation tree is not
// hidden. The widget's index in PCCircuit is used as the node's index, so this relies on the tree
// and the pages having the same order. A missing page or node gives false.
bool TSheetPopupMenu::PageOffered(const char* name) const
{
    // Only direct children are searched, so a widget of the same name inside a page cannot match.
    const QWidget* page = FForm.PCCircuit->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    const int index = page ? FForm.PCCircuit->indexOf(const_cast<QWidget*>(page)) : -1;
    const QTreeWidgetItem* entry = index >= 0 ? FForm.ItemsPanel->topLevelItem(index) : nullptr;
    return entry && !entry->isHidden();
}

void TSheetPopupMenu::PopupMenu1Popup()
{
    // The lock item mirrors the button each time the menu opens, which also corrects the check Qt
    // flipped on the last click.
    Verrouiller1->setChecked(FForm.BtnVerrou->isChecked());
    Verrouiller1->setEnabled(FForm.BtnVerrou->isEnabled());
    Amont1->setEnabled(PageOffered(kAmont));
    Aval1->setEnabled(PageOffered(kAval));
    // When the main window does not offer selectivity curves, the item is hidden, disabled and
    // unchecked, and CurvesShown is not asked.
    const bool curves = FForm.PageActions().FAutoriseSelectiviteVisible;
    CourbesSelectivite1->setVisible(curves);
    CourbesSelectivite1->setEnabled(curves);
    CourbesSelectivite1->setChecked(curves && FForm.CurvePages().CurvesShown());
}

void TSheetPopupMenu::Amont1Click() { FForm.SetActivePage(QLatin1String(kAmont)); }
void TSheetPopupMenu::Circuits1Click() { FForm.SetActivePage(QLatin1String(kCircuit)); }
void TSheetPopupMenu::Conformite1Click() { FForm.SetActivePage(QLatin1String(kConformite)); }
void TSheetPopupMenu::Textes1Click() { FForm.SetActivePage(QLatin1String(kTextes)); }
void TSheetPopupMenu::Aval1Click() { FForm.SetActivePage(QLatin1String(kAval)); }

// Unlike the other page items this one selects no page: it runs both halves of a page change on
// the page already shown.
void TSheetPopupMenu::Complement1Click()
{
    // The page shown is validated as when it is left, then drawn again.
    FForm.PCCircuitPageChanging();
    FForm.PCCircuitChange();
}

} // namespace fer
