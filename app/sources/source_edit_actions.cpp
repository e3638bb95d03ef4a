/*
 * Gives line edits a context menu whose entries follow the editor's state. InstalleMenusEdition
 * hooks each editor once; every request then has MenuEdition build a new menu, with ActionsEdition
 * deciding from the selection, the read-only state and the lock what is enabled. The state is read
 * when the menu is built and is not refreshed while it is open.
 */
#include "sources/source_edit_actions.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace fer::genform {

TActionsEdition ActionsEdition(bool selection, bool lectureSeule, bool verrouille)
{
    TActionsEdition a;
    const bool modifiable = !lectureSeule && !verrouille;
    a.annuler = modifiable;
    a.couper = selection && modifiable;
    a.copier = selection;
    a.coller = modifiable;
    a.toutSelectionner = true;
    return a;
}

QMenu* MenuEdition(QLineEdit& editeur, bool verrouille, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenuEdit"));
    const TActionsEdition etat = ActionsEdition(editeur.hasSelectedText(), editeur.isReadOnly(), verrouille);
    // The menu's parent may be another widget than the editor, so the actions hold a guarded
    // pointer and do nothing once the editor is gone.
    QPointer<QLineEdit> e(&editeur);
    const auto action = [&](const char* nom, const QString& texte, bool enabled,
                            const std::function<void(QLineEdit&)>& faire) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QLatin1String(nom));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, menu, [e, faire] {
            if (e)
                faire(*e);
        });
    };
    action("ActionEditUndo", QStringLiteral("Annuler"), etat.annuler, [](QLineEdit& l) { l.undo(); });
    menu->addSeparator();
    action("ActionEditCut", QStringLiteral("Couper"), etat.couper, [](QLineEdit& l) { l.cut(); });
    action("ActionEditCopy", QStringLiteral("Copier"), etat.copier, [](QLineEdit& l) { l.copy(); });
    action("ActionEditPast", QStringLiteral("Coller"), etat.coller, [](QLineEdit& l) { l.paste(); });
    menu->addSeparator();
    action("ActionEditSelectAll", QStringLiteral("Tout sélectionner"), etat.toutSelectionner,
           [](QLineEdit& l) { l.selectAll(); });
    return menu;
}

void InstalleMenusEdition(QWidget& racine, const std::function<bool()>& verrouille)
{
    // Takes the editors that exist now, at any depth; one created later needs another call.
    for (QLineEdit* e : racine.findChildren<QLineEdit*>()) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(e, &QWidget::customContextMenuRequested, e, [e, verrouille](const QPoint& pos) {
            // An empty function counts as not locked.
            QMenu* menu = MenuEdition(*e, verrouille && verrouille(), e);
            // Without this, each opening would leave one more menu under the editor.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(e->mapToGlobal(pos));
        });
    }
}

} // namespace fer::genform
