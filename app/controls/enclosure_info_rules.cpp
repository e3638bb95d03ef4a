/*
 * Turns the coded values of the current row into a set of locks, and empties the fields those
 * locks cover. Locks only reads the row; ClearLocked takes its result and writes, so the locks
 * passed in should come from the same row. Exclusive works apart from both, on the tick boxes that
 * rule one another out. The helpers treat a field the dataset lacks like a null one.
 */
#include "controls/enclosure_info_rules.h"

#include "platform/dataset/dataset.h"
#include "platform/dataset/field.h"

#include <array>

namespace fer {

namespace {

// A missing or null field reads as 0, so an unset code falls on the same side of the tests in
// Locks as code 0.
int IntOf(const platform::TDataSet& ds, const char* name)
{
    platform::TField* f = ds.FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->Value().toInt() : 0;
}

bool BoolOf(const platform::TDataSet& ds, const char* name)
{
    platform::TField* f = ds.FindField(QLatin1String(name));
    return f && !f->IsNull() && f->Value().toBool();
}

bool Editing(const platform::TDataSet& ds)
{
    return ds.State() == platform::TDataSetState::dsEdit || ds.State() == platform::TDataSetState::dsInsert;
}

// A field that is already null is left alone, so no needless change reaches the dataset.
void Empty(platform::TDataSet& ds, const char* name)
{
    if (platform::TField* f = ds.FindField(QLatin1String(name)); f && !f->IsNull())
        f->Clear();
}

// Null is not taken as equal to false: writing false into a null field stores an explicit false
// and sets `changed`. `changed` is never reset here, so one flag can gather several calls.
void SetBool(platform::TDataSet& ds, const char* name, bool value, bool& changed)
{
    platform::TField* f = ds.FindField(QLatin1String(name));
    if (!f || (!f->IsNull() && f->Value().toBool() == value))
        return;
    f->SetValue(value);
    changed = true;
}

// Groups with two choices fill the third place with nullptr, which the loops must skip.
struct TExclusiveGroup {
    std::array<const char*, 3> choices;
    const char* indifferent;
};

constexpr std::array<TExclusiveGroup, 3> kGroups{{
    {{"TerreBorne", "TerreCollBarrette", nullptr}, "TerreBorneIndif"},
    {{"CableToron", "CableGoulotte", nullptr}, "CableIndif"},
    {{"JdbRepartPhasePoly", "JdbRepartPhaseMultic", "JdbRepartPhaseRepart"}, "JdbRepartPhaseIndif"},
}};

} // namespace

TArmoireLocks TInfosArmoireRules::Locks(const platform::TDataSet& ds) const
{
    // With 5 makes, codes 0 to 4 lock the free text and 5 opens it; without a make list it stays
    // locked.
    TArmoireLocks l;
    // The last make of the list ("Autre") opens its free text.
    l.MarqueAppAutre = FMakeItems <= 0 || IntOf(ds, "MarqueApp") < FMakeItems;
    l.Dimensions = IntOf(ds, "Dimensions") < 2;
    l.BorniersPosition = IntOf(ds, "BorniersType") < 2;
    // This test runs the other way from its neighbours: an unset type leaves the three editors
    // open, and codes from 2 up lock them.
    l.Reperages = IntOf(ds, "ReperageType") > 1;
    const bool door = BoolOf(ds, "Porte");
    l.Charniere = !door;
    // Without a door the free text of the lock is closed whatever code Serrure still holds.
    l.SerrureAutre = !door || IntOf(ds, "Serrure") < 2;
    l.Socle = IntOf(ds, "Position") == 1;
    l.CouleurDepart = !BoolOf(ds, "RepDepart");
    l.IndiceAutre = IntOf(ds, "IndiceService") < FServiceItems;
    return l;
}

void TInfosArmoireRules::ClearLocked(platform::TDataSet& ds, const TArmoireLocks& l) const
{
    if (!Editing(ds))
        return;
    if (l.MarqueAppAutre)
        Empty(ds, "MarqueAppAutre");
    if (l.Dimensions)
        for (const char* n : {"DimensionH", "DimensionL", "DimensionP"})
            Empty(ds, n);
    if (l.BorniersPosition)
        Empty(ds, "BorniersPosition");
    if (l.Reperages)
        for (const char* n : {"ReperageFils", "ReperageMateriel", "ReperageDeparts"})
            Empty(ds, n);
    if (l.SerrureAutre)
        Empty(ds, "SerrureAutre");
    // Socle gets a definite false instead of null; the flag is only there because SetBool asks for
    // it.
    if (l.Socle) {
        bool changed = false;
        SetBool(ds, "Socle", false, changed);
    }
    if (l.CouleurDepart)
        Empty(ds, "CouleurDepart");
    if (l.IndiceAutre)
        Empty(ds, "IndiceAutre");
}

// Unticking a box never alters another one. Choices do not exclude each other: CableToron and
// CableGoulotte can both stay ticked, and ticking either only resets CableIndif. A field outside
// the groups gives false.
bool TInfosArmoireRules::Exclusive(platform::TDataSet& ds, const QString& field, bool checked)
{
    bool changed = false;
    for (const TExclusiveGroup& g : kGroups) {
        if (field.compare(QLatin1String(g.indifferent), Qt::CaseInsensitive) == 0) {
            if (checked)
                for (const char* c : g.choices)
                    if (c)
                        SetBool(ds, c, false, changed);
            return changed;
        }
        for (const char* c : g.choices)
            if (c && field.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
                if (checked)
                    SetBool(ds, g.indifferent, false, changed);
                return changed;
            }
    }
    return changed;
}

QString TInfosArmoireRules::IndexText(int value)
{
    // The negative width pads on the right: 5 gives "5" and a space, 55 stays as it is.
    return QStringLiteral("%1").arg(value, -2);
}

} // namespace fer
