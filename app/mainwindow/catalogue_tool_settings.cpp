// The settings of the outside catalogue tool that the main window offers.
#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"

#include "platform/registry/registry.h"

namespace fer {

QString TMainFerlan5::CatalogueToolPassword() const
{
    // Read only: the value stays where the user put it and is never written back.
    platform::TRegistry reg(CfgRoot);
    const QString name = QStringLiteral("TKRDatabasePassword");
    if (reg.OpenKeyReadOnly(OptionsRegKey()) && reg.ValueExists(name))
        return reg.ReadString(name);
    return QString();
}

QString TMainFerlan5::CatalogueMaintenanceCode() const
{
    platform::TRegistry reg(CfgRoot);
    const QString name = QStringLiteral("CatalogueMaintenanceCode");
    if (reg.OpenKeyReadOnly(OptionsRegKey()) && reg.ValueExists(name))
        return reg.ReadString(name);
    return QStringLiteral("qorpte");
}

} // namespace fer
