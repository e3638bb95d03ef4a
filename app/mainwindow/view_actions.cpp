/*
 * Translates between work views and action names through one table, so that both directions and
 * the group's list stay in agreement when a row is added.
 */
#include "mainwindow/view_actions.h"

namespace fer {

namespace {

struct TViewAction {
    const char* name;
    TShowVision view;
};

constexpr TViewAction kViewActions[] = {
    {"ActDispTableur", TShowVision::tvTableur},     {"ActDispUnifTab", TShowVision::tvUnifTab},
    {"ActDispUnifGen", TShowVision::tvUnifGen},     {"ActDispChemins", TShowVision::tvChemins},
    {"ActMiseEnArmoire", TShowVision::tvArmoire},   {"ActNomenclature", TShowVision::tvNomenclature},
};

} // namespace

QString ViewActionName(TShowVision view)
{
    for (const TViewAction& a : kViewActions)
        if (a.view == view)
            return QString::fromLatin1(a.name);
    return {};
}

std::optional<TShowVision> ViewOfAction(const QString& name)
{
    for (const TViewAction& a : kViewActions)
        if (name == QLatin1String(a.name))
            return a.view;
    return std::nullopt;
}

// The list is built at the first call and then shared. The synoptic is appended by hand because it
// has no row in the table, so ViewOfAction returns nothing for its name.
const QStringList& ViewGroupActionNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const TViewAction& a : kViewActions)
            list << QString::fromLatin1(a.name);
        list << QStringLiteral("ActDispSynoptique");
        return list;
    }();
    return names;
}

} // namespace fer
