// The supply dialog's ways to its pages: the navigator's active item, its
// line above the main board's page, and the pages' context menu.
#include "sources/source_dialog.h"

#include "boardforms/board_form.h"
#include "controls/items_panel.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>

namespace fer {

int TGenForm::IndexItemActif() const
{
    QWidget* page = FPCGen->currentWidget();
    // "Tableau aval" stands in the navigator by the board's page shown.
    if (page == FTSTabAval && FPCTableau)
        page = FPCTableau->currentWidget();
    // Items and pages are matched by pointer. A page without an item gives -1, which AllerPage
    // hands to the navigator as it is.
    for (int i = 0; i < FItemsPanel->Count(); ++i)
        if (FItemsPanel->Objects(i) == page)
            return i;
    return -1;
}

void TGenForm::AllerPage(QWidget* page)
{
    if (!page)
        return;
    // A page of the board's own tabs needs two switches, the outer tab and then the inner one; a
    // page of the dialog itself needs one.
    if (FPCTableau && FPCTableau->indexOf(page) >= 0) {
        FPCGen->setCurrentWidget(FTSTabAval);
        FPCTableau->setCurrentWidget(page);
    } else if (FPCGen->indexOf(page) >= 0) {
        FPCGen->setCurrentWidget(page);
    }
    // The index is read back from the tabs, not taken from the page asked for: a page found in
    // neither set leaves the tabs alone and the navigator on the page really shown.
    FItemsPanel->SetItemIndex(IndexItemActif());
}

void TGenForm::DessineItem(QPainter& canvas, int itemIndex, const QRect& r)
{
    if (!FTabForm || !FTabForm->TSTableau || FItemsPanel->Objects(itemIndex) != FTabForm->TSTableau)
        return;
    // Five pixels at 96 dpi, scaled in whole numbers: at 144 dpi, 720 / 96 gives 7.
    const int marge = 5 * logicalDpiX() / 96;
    const QRect item = FItemsPanel->GetItemRect(itemIndex);
    // An empty item rectangle falls back on the one the caller gives.
    const QRect zone = item.isEmpty() ? r : item;
    canvas.save();
    canvas.setPen(Qt::black);
    canvas.drawLine(zone.left() + marge, zone.top(), zone.right() - marge, zone.top());
    canvas.restore();
}

QMenu* TGenForm::PopupMenu1()
{
    // Built at the first call and kept, so the actions are connected once.
    if (FPopupMenu1)
        return FPopupMenu1;
    FPopupMenu1 = new QMenu(this);
    FPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char* name, const QString& caption) {
        QAction* a = FPopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    connect(item("Calculer1", QStringLiteral("Calculer")), &QAction::triggered, this, [this] { BtnCalculClick(); });
    FPopupMenu1->addSeparator();
    const auto page = [this, &item](const char* name, const char* pageName) {
        QAction* a = item(name, QString());
        a->setCheckable(true);
        // The page is looked up by name at the click; if there is none, AllerPage returns at its
        // null test. The captions stay empty until PopupMenu1Popup copies those of the tabs.
        connect(a, &QAction::triggered, this,
                [this, pageName] { AllerPage(FPCGen->findChild<QWidget*>(QLatin1String(pageName))); });
    };
    page("RseauHT1", "TSReseauHT");
    page("Src", "TSSource");
    page("Impdances1", "TSImpedances");
    QAction* tableau = item("TableauAval1", QString());
    tableau->setCheckable(true);
    connect(tableau, &QAction::triggered, this, [this] {
        if (FTabForm && FTabForm->TSTableau)
            AllerPage(FTabForm->TSTableau);
        else
            AllerPage(FTSTabAval);
    });
    connect(FPopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    return FPopupMenu1;
}

void TGenForm::PopupMenu1Popup()
{
    QMenu* menu = PopupMenu1();
    const auto action = [menu](const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); };
    action("Calculer1")->setEnabled(!FModel.Verrouille());
    const QStringList visibles = FModel.PagesVisibles();
    QWidget* actif = FPCGen->currentWidget();
    for (const auto& [name, pageName] : {std::pair{"RseauHT1", "TSReseauHT"}, std::pair{"Src", "TSSource"},
                                         std::pair{"Impdances1", "TSImpedances"}}) {
        QWidget* page = FPCGen->findChild<QWidget*>(QLatin1String(pageName));
        QAction* a = action(name);
        a->setText(FPCGen->tabText(FPCGen->indexOf(page)));
        // A click toggles a checkable action by itself, so the mark is set again at each opening.
        // setChecked does not emit triggered, hence no page change from here.
        a->setChecked(page == actif);
        // Of the three names only "RseauHT1" begins with R: the other two entries are not hidden
        // here.
        if (name[0] == 'R')
            a->setVisible(visibles.contains(QLatin1String(pageName)));
    }
    QAction* tableau = action("TableauAval1");
    QWidget* principale = FTabForm ? FTabForm->TSTableau : nullptr;
    // The main board's place in the inner tabs, or -1 without a board form, inner tabs or such a
    // page; the entry then takes the caption of the outer tab.
    const int i = principale && FPCTableau ? FPCTableau->indexOf(principale) : -1;
    tableau->setText(i >= 0 ? FPCTableau->tabText(i) : FPCGen->tabText(FPCGen->indexOf(FTSTabAval)));
    tableau->setVisible(FPCGen->indexOf(FTSTabAval) >= 0 && (i >= 0 || visibles.contains(QStringLiteral("TSTabAval"))));
    // With the main board's page present, the entry is checked only while that page is in front;
    // another inner page leaves it unchecked.
    tableau->setChecked(actif == FTSTabAval && (i < 0 || FPCTableau->currentWidget() == principale));
}

} // namespace fer
