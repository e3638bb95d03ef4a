// The enclosure composition tab: this system has no composition engine, so
// its drawing and price commands do nothing (their rules keep them off
// outside the enclosure view, which no project opens), and the composition
// button shows whether a board's composition is to be calculated again.
#include "mainwindow/main_window.h"

#include "controls/theme_icon.h"
#include "mainwindow/command_rules.h"

#include <QAction>

namespace fer {

void TMainFerlan5::setUpEnclosureCommands()
{
    QStringList idle = EnclosureDrawingCommands();
    idle << QStringLiteral("ActTarifMEA") << QStringLiteral("ActBaseOuvrageMEA") << QStringLiteral("ActCommanderRexel")
         << QStringLiteral("ActChangerTarif");
    for (const QString& name : std::as_const(idle))
        m_commandHandlers.insert(name, [](TMDIChild*) {});
}

void TMainFerlan5::SetMeAIcon(bool toRecalculate)
{
    // Only while the composition button is shown; its image loaded once a change.
    QAction* action = Command(QStringLiteral("ActMiseEnArmoire"));
    if (!action || !action->isVisible() || m_meaToRecalculate == int(toRecalculate))
        return;
    m_meaToRecalculate = int(toRecalculate);
    const QIcon icon = ThemeIcon(toRecalculate ? QStringLiteral("ferlan-enclosure-recalc")
                                               : QStringLiteral("ferlan-enclosure"));
    if (!icon.isNull())
        action->setIcon(icon);
}

} // namespace fer
