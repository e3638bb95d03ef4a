/*
 * Applies the UPS page's rules to plain records and strings, with no access to the grid or the
 * dataset. The record functions change the record they are given and keep its related fields
 * consistent, while the checks return their answer: an error text, a catalogue's spelling, a
 * duration or a flag. UpsChangeRecalculates relies on the list of UpsFieldsNoRecalc only after a
 * reference choice. No state is kept between calls, so the caller has to write the changed record
 * back itself.
 */
#include "boardforms/ups_page_rules.h"

#include "helpers/misc_helpers.h"

#include <QCoreApplication>

namespace fer {

// Lowers the bounds that exceed the new number, never below 1. With Min 2 and Max 3, typing 2
// gives Min 2, Max 2; typing 0 gives Min 1, Max 1 and Nbre 0.
void NbreChange(TDataAsi& asi, int value)
{
    const uint8_t bound = value > 0 ? uint8_t(value) : 1;
    if (asi.ASI_NbreMin > value)
        asi.ASI_NbreMin = bound;
    if (asi.ASI_NbreMax > value)
        asi.ASI_NbreMax = bound;
    asi.ASI_Nbre = uint8_t(std::max(0, value));
}

// A higher minimum pushes the other two up: with Nbre 2 and Max 1, typing 4 sets all three to 4. A
// lower one changes only Min.
void NbreMinChange(TDataAsi& asi, int value)
{
    const uint8_t v = uint8_t(std::max(0, value));
    if (v > asi.ASI_Nbre)
        asi.ASI_Nbre = v;
    if (asi.ASI_NbreMax < v)
        asi.ASI_NbreMax = v;
    asi.ASI_NbreMin = v;
}

// Raises Nbre or lowers Min as needed: with Min 2 and Nbre 4, typing 6 makes Nbre 6, and typing 1
// makes Min 1 while Nbre stays 4.
void NbreMaxChange(TDataAsi& asi, int value)
{
    const uint8_t v = uint8_t(std::max(0, value));
    if (v > asi.ASI_Nbre)
        asi.ASI_Nbre = v;
    if (v < asi.ASI_NbreMin)
        asi.ASI_NbreMin = v;
    asi.ASI_NbreMax = v;
}

QString ValideRepereASI(const QString& typed, const QString& ownStoredMark,
                        const std::function<bool(const QString&)>& usedByUps)
{
    // The mark the edited UPS is stored under is its own, not another's.
    if (!ownStoredMark.isEmpty() && typed.compare(ownStoredMark, Qt::CaseInsensitive) == 0)
        return QString();
    if (usedByUps(typed))
        return QCoreApplication::translate("ASIForm", "Le repère %1 est déjà utilisé").arg(typed);
    return QString();
}

void SetHorsCatalogue(TRecASI& rec, bool horsCatalogue, const QString& projectCatalogue)
{
    TDataAsi& a = rec.AsiData;
    if (horsCatalogue) {
        a.HorsCataLogue = true;
        a.ASI_Catalogue.clear();
        a.IDFabricant.clear();
        a.ASI_Reference.clear();
        a.CodeTKR.clear();
        return;
    }
    // The copy is needed because the next line wipes the record from which the kept fields are
    // taken.
    const TDataAsi before = a;
    rec = TRecASI{};
    TDataAsi& n = rec.AsiData;
    n.HorsCataLogue = false;
    n.ASI_Catalogue.setText(projectCatalogue.left(60));
    n.ASI_Repere = before.ASI_Repere;
    n.GUIDTab = before.GUIDTab;
    n.RepTab = before.RepTab;
    n.ASI_Un = before.ASI_Un;
    n.ContenuEntree = before.ContenuEntree;
    n.ContenuSortie = before.ContenuSortie;
    n.RegNeSortie = before.RegNeSortie;
    n.VitalAlimSecours = before.VitalAlimSecours;
    n.VitalDureeFonct = before.VitalDureeFonct;
    n.ASI_Nbre = n.ASI_NbreMin = n.ASI_NbreMax = 1;
}

bool VitalCategoryShown(int standardCode)
{
    switch (standardCode) {
    case 104:
    case 107:
    case 110:
    case 119:
    case 120:
    case 121:
        return true;
    default:
        return standardCode >= 228 && standardCode <= 233;
    }
}

// Type 0 or a hidden category always gives 0. With a type set, 30 stays 30 and 0 becomes 60.
uint8_t VitalDurationFor(bool categoryShown, uint8_t type, uint8_t duration)
{
    const bool durationShown = categoryShown && type != 0;
    if (!durationShown)
        return 0;
    return duration == 0 ? 60 : duration;
}

QStringList UpsFieldsNoRecalc()
{
    return {QStringLiteral("RepTab"),        QStringLiteral("GUIDTab"),       QStringLiteral("ErroneTab"),
            QStringLiteral("HorsCataLogue"), QStringLiteral("ASI_Catalogue"), QStringLiteral("IDFabricant"),
            QStringLiteral("ASI_Reference"), QStringLiteral("CodeTKR"),       QStringLiteral("ASI_Repere")};
}

bool UpsChangeRecalculates(const QString& field, bool afterReferenceChoice)
{
    // The same field can differ by case: "ASI_Reference" edited in the grid asks for a
    // recalculation, but not after a reference choice.
    if (afterReferenceChoice)
        return !UpsFieldsNoRecalc().contains(field, Qt::CaseInsensitive);
    return field.compare(QLatin1String("ASI_Repere"), Qt::CaseInsensitive) != 0;
}

QStringList UpsRecentCatalogues(const QStringList& recent, const QString& recordCatalogue)
{
    QStringList items = recent;
    // Qt compares null and empty strings as equal, so this drops every empty entry.
    items.removeAll(QString());
    if (!recordCatalogue.isEmpty() && !items.contains(recordCatalogue, Qt::CaseInsensitive))
        items.append(recordCatalogue);
    return items;
}

QString ValideCatalogueASI(const QString& typed, const QStringList& names, QStringList& recent)
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return QString();
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            if (!recent.contains(name, Qt::CaseInsensitive))
                recent.append(name);
            return name;
        }
    return QString();
}

void NewCatalogueRecord(TRecASI& rec, const QString& catalogue, bool isTrBTBT)
{
    const TDataAsi old = rec.AsiData;
    InitRecASI(old.GUIDTab.text(), old.RepTab.text(), old.ASI_Un, old.ContenuSortie, old.RegNeSortie, isTrBTBT,
               catalogue.left(60), old.VitalAlimSecours, old.VitalDureeFonct, rec);
    // InitRecASI is not given the mark, so it is put back after the record has been rebuilt.
    rec.AsiData.ASI_Repere = old.ASI_Repere;
}

} // namespace fer
