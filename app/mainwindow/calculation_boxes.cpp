/*
 * Works out which calculation boxes are installed and with what arguments they start. The table
 * gives the fixed data of each box, and the lookup supplies everything that depends on the
 * machine. The overload without parameters fills that lookup from the registry and the program's
 * helpers, then hands over to the other one.
 */
#include "mainwindow/calculation_boxes.h"

#include "catalogues/tkr_link.h"
#include "circuitsheet/gradimo_launch.h"
#include "platform/registry/registry.h"

namespace fer {

namespace {

const QString kAppPaths = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

struct TBoxRow {
    int code;
    const char* action;
    const char* caption;
    const char* modName;  // empty: no Mod edition
    const char* plainName;
    const char* page;
};

// The row order is the order of the result. The switch in FindCalcBoxes picks special cases by
// code, so a new row gets the Mod-then-plain search unless it is given a case of its own.
const TBoxRow kBoxes[] = {
    {1000, "ActBoiteLiaisonBT", "Calcul de liaison de puissance BT", "CableBTMod.exe", "CableBT.exe",
     "Box Liaison Puissance"},
    {1001, "ActBoiteConversions", "Conversions d'unités", "ConversionsMod.exe", "Conversions.exe", "Box Conversion"},
    {1002, "ActBoiteMoteur", "Consommation d'un moteur", "MoteursMod.exe", "Moteurs.exe", "Box Consommation Moteur"},
    {1003, "ActBoiteLuminaire", "Consommation d'un luminaire", "LuminairesMod.exe", "Luminaires.exe",
     "Box Consommation Luminaire"},
    {1004, "ActBoiteCondensateur", "Compensation de puissance réactive", "CondensateursMod.exe", "Condensateurs.exe",
     "Box Condensateur"},
    {1005, "ActBoiteSelectivite", "Association, Sélectivité", "", "Gradimo.exe", "Box Selectivite"},
    {1006, "ActBoiteTKR", "T.K.R.", "", "", "Box TKR"},
    {1007, "ActBoiteLiaisonHT", "Calcul câble HT", "CableHTMod.exe", "CableHT.exe", "Box Liaison HT"},
    {1008, "ActBoiteEP", "Calcul réseau EP", "BoxEPMod.exe", "BoxEP.exe", "Box Reseau EP"},
    {1009, "ActBoxHT", "FerlanBoxHT", "", "FerlanBoxHT.exe", ""},
};

} // namespace

std::vector<TCalcBox> FindCalcBoxes(const TCalcBoxLookup& lookup)
{
    // Without a readPath function every name counts as not registered.
    const auto read = [&](const char* name) { return lookup.readPath ? lookup.readPath(kAppPaths + QLatin1String(name)) : QString(); };
    std::vector<TCalcBox> boxes;
    for (const TBoxRow& row : kBoxes) {
        TCalcBox box;
        box.code = row.code;
        box.action = QLatin1String(row.action);
        box.caption = QString::fromUtf8(row.caption);
        box.page = QLatin1String(row.page);
        switch (row.code) {
        case 1005:
            box.program = lookup.gradimo ? lookup.gradimo() : QString();
            box.visible = !box.program.isEmpty();
            break;
        case 1006:
            // Only with the costing tool, and only in French.
            box.visible = lookup.tkrPresent && lookup.languageCode.contains(QLatin1String("FR"), Qt::CaseInsensitive);
            // Stored whether or not the box shows.
            box.program = lookup.tkrProgram;
            break;
        case 1009:
            // The HV box is recorded, never shown.
            box.program = read(row.plainName);
            box.visible = false;
            break;
        default:
            // The Mod edition wins when both are registered. With CableBTMod.exe found, modVariant
            // is set and CableBT.exe isn't looked up; otherwise the plain program is tried, and
            // the box is hidden when that is missing too.
            box.program = read(row.modName);
            if (!box.program.isEmpty()) {
                box.modVariant = true;
            } else {
                box.program = read(row.plainName);
            }
            box.visible = !box.program.isEmpty();
        }
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<TCalcBox> FindCalcBoxes()
{
    TCalcBoxLookup lookup;
    // A missing key, a missing value and an exception all give an empty path, so one unreadable
    // key hides its own box and the search goes on.
    lookup.readPath = [](const QString& key) -> QString {
        try {
            platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
            if (!reg.OpenKeyReadOnly(key))
                return {};
            return reg.ValueExists(QString()) ? reg.ReadString(QString()) : QString();
        } catch (const std::exception&) {
            return {};
        }
    };
    lookup.gradimo = [] { return GradimoProgram(); };
    uint8_t version = 0;
    // GetTKRVersion fills version before the second test reads it; a version of 0 counts as not
    // present.
    lookup.tkrPresent = GetTKRVersion(version) && version > 0;
    lookup.tkrProgram = TkrProgramName();
    return FindCalcBoxes(lookup);
}

int CountVisibleBoxes(const std::vector<TCalcBox>& boxes)
{
    int n = 0;
    for (const TCalcBox& b : boxes)
        n += b.visible ? 1 : 0;
    return n;
}

// Only a Mod edition is told who calls it: a main program named X.exe gives "/A=X.exe".
QStringList CalcBoxArguments(const TCalcBox& box, const QString& mainProgramFileName)
{
    if (!box.modVariant)
        return {};
    return {QStringLiteral("/A=") + mainProgramFileName};
}

// QChar(2) is the control character of code 2, not the digit "2", so the second argument ends in
// an unprintable character.
QStringList TkrBoxArguments()
{
    return {QStringLiteral("/A=Ferlan5.exe"), QStringLiteral("/M=") + QChar(2)};
}

} // namespace fer
