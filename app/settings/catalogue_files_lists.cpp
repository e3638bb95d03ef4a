// The rows of the catalogue files dialog that choose from lists rather than
// from catalogue files: the default cable manufacturer and family, the
// transformer catalogues of the chosen family file, the UPS catalogues and
// the consumption-class sets; and the warning on domestic curve files.
#include "catalogues/cable_labels.h"
#include "settings/catalogue_files_model.h"

#include <QFileInfo>

namespace fer {

// The order matters: FLists is stored first because the lookups below read it, and FillRecent
// comes last because it puts each row's current value at the head of its recent list.
void TFicConstModel::FillLists(const TOptDefValues& defaults, const TFicConstLists& lists)
{
    FLists = lists;
    const QString code = defaults.DefaultConstructeurCable.text();
    FCableFamilies = FLists.cableFamilies ? FLists.cableFamilies(code) : QStringList();
    if (TFicConstRow* maker = Row(QStringLiteral("VGFabCable"))) {
        // A code unknown to the cable database is shown as the code itself, a case that
        // CommitPreferences relies on.
        maker->Manufacturer = NomFabricantDeCode(code, true);
        maker->FileName.clear();
    }
    if (TFicConstRow* family = Row(QStringLiteral("VGFamCable"))) {
        family->Manufacturer = defaults.DefaultCable.text();
        family->FileName.clear();
    }
    const TFicConstRow* transformers = Row(QStringLiteral("VGztr"));
    const TFicConstRow* catalogue = Row(QStringLiteral("VGCatztr"));
    // The catalogue now on the row is kept if the family file still contains it, otherwise the
    // first one replaces it. A hidden catalogue row is left alone.
    if (transformers && catalogue && !catalogue->Hidden)
        RemplirCataloguesTransfo(transformers->FileName, catalogue->Manufacturer);
    FillRecent();
}

// Moves the item to the front without duplicating it: {A, B, C} with C becomes {C, A, B}. Rows
// with no recent list, and empty items, are ignored.
void TFicConstModel::AddRecent(TFicConstRow& row, const QString& item)
{
    if (item.isEmpty() || row.RecentList.isEmpty())
        return;
    row.Recent.removeAll(item);
    row.Recent.prepend(item);
}

void TFicConstModel::FillRecent()
{
    for (TFicConstRow& row : FRows) {
        if (row.RecentList.isEmpty() || row.Hidden)
            continue;
        // The copy keeps the loops below independent of FLists.recent, which may be rewritten for
        // the cable makers.
        const QStringList stored = FLists.recent.value(row.RecentList);
        row.Recent.clear();
        if (row.Name == QLatin1String("VGFabCable")) {
            // The list holds codes; an older one holds names, turned into
            // codes once.
            bool names = false;
            for (const QString& line : stored) {
                // A line that matches no code is tried as a maker's name, and dropped if that
                // fails too. With makers C1 = A and C2 = B, the stored {C1, B} gives the row {A,
                // B}.
                QString name = NomFabricantDeCode(line, false);
                if (name.isEmpty()) {
                    names = true;
                    name = CodeFabricantDeNom(line).isEmpty() ? QString() : line;
                }
                if (!name.isEmpty() && !row.Recent.contains(name))
                    row.Recent << name;
            }
            // One line that was not a code is enough to rewrite the whole stored list; {C1, B}
            // becomes {C1, C2}.
            if (names) {
                QStringList codes;
                for (const QString& name : row.Recent)
                    codes << CodeFabricantDeNom(name);
                FLists.recent[row.RecentList] = codes;
            }
        } else {
            for (const QString& line : stored)
                if (!line.isEmpty() && !row.Recent.contains(line))
                    row.Recent << line;
        }
        // Here the dependency runs the other way: the first library of the list becomes the value
        // shown, and the order of the libraries stays as stored.
        if (row.Name == QLatin1String("VGbbo")) {
            row.Manufacturer = row.Recent.value(0);
            continue;
        }
        AddRecent(row, row.Manufacturer);
    }
}

// Carries only the head of each row's recent list, its latest value, into the stored lists. A
// value already stored keeps its place.
void TFicConstModel::MemoriserMRU()
{
    for (const TFicConstRow& row : FRows) {
        if (row.RecentList.isEmpty() || row.Recent.isEmpty())
            continue;
        QStringList& main = FLists.recent[row.RecentList];
        if (row.Name == QLatin1String("VGFabCable")) {
            // The row shows names but the stored list holds codes. A maker shown as its bare code
            // finds no code here and is not stored.
            const QString code = CodeFabricantDeNom(row.Recent.first());
            if (!code.isEmpty() && !main.contains(code))
                main.prepend(code);
        } else if (!main.contains(row.Recent.first())) {
            main << row.Recent.first();
        }
    }
}

void TFicConstModel::ViderMRU(const QString& rowName)
{
    TFicConstRow* row = Row(rowName);
    if (!row || row->RecentList.isEmpty())
        return;
    // The current value stays as the only recent item, so clearing the history does not change the
    // choice.
    row->Recent.clear();
    if (!row->Manufacturer.isEmpty())
        row->Recent << row->Manufacturer;
    // The work libraries, UPS catalogues and consumption-class sets have no
    // list of the main window to clear.
    if (row->Kind != 31 && row->Kind != 33 && row->Kind != 34)
        FLists.recent[row->RecentList].clear();
}

void TFicConstModel::SetWorkLibraries(const QStringList& lines)
{
    for (TFicConstRow& row : FRows)
        if (row.Kind == 31) {
            row.Recent = lines;
            // An empty list of lines leaves the row with an empty value.
            row.Manufacturer = lines.value(0);
        }
}

QString TFicConstModel::NomFabricantDeCode(const QString& code, bool fallback) const
{
    for (const TCableMaker& m : FLists.cableMakers)
        if (m.code == code)
            return m.name;
    return fallback ? code : QString();
}

// The comparison is exact, case included. An empty result means an unknown maker, and the callers
// test for it.
QString TFicConstModel::CodeFabricantDeNom(const QString& name) const
{
    for (const TCableMaker& m : FLists.cableMakers)
        if (m.name == name)
            return m.code;
    return {};
}

// Returns false before changing anything when the maker is unknown or excluded, so the caller can
// redraw the row from the old value.
bool TFicConstModel::ChooseCableMaker(const QString& name)
{
    const QString code = CodeFabricantDeNom(name);
    TFicConstRow* row = Row(QStringLiteral("VGFabCable"));
    if (!row || code.isEmpty() || code == QLatin1String("ERDF"))
        return false;
    row->Manufacturer = name;
    AddRecent(*row, name);
    FFabricantCableCourant = code;
    FCableFamilies = FLists.cableFamilies ? FLists.cableFamilies(code) : QStringList();
    TFicConstRow* family = Row(QStringLiteral("VGFamCable"));
    // The family is kept if the new maker also offers it; otherwise the first family replaces it.
    // With family Z and a new list {X, Y}, the row takes X. An empty list leaves the family alone.
    if (family && !FCableFamilies.isEmpty() && !FCableFamilies.contains(family->Manufacturer))
        family->Manufacturer = FCableFamilies.first();
    return true;
}

void TFicConstModel::ChooseCableFamily(const QString& family)
{
    if (TFicConstRow* row = Row(QStringLiteral("VGFamCable"))) {
        row->Manufacturer = family;
        AddRecent(*row, family);
    }
}

// Rebuilds the list of catalogues read from a transformer family file, then makes the catalogue
// row agree with it. An empty file name gives an empty list and so an empty catalogue.
void TFicConstModel::RemplirCataloguesTransfo(const QString& file, const QString& catalogue)
{
    FTransformerCatalogues.clear();
    const QStringList read = FLists.transformerCatalogues && !file.isEmpty() ? FLists.transformerCatalogues(file)
                                                                              : QStringList();
    for (const QString& name : read) {
        // Names are trimmed before the comparison, so " Sec " and "sec" count as one and the first
        // spelling is kept.
        const QString trimmed = name.trimmed();
        if (!FTransformerCatalogues.contains(trimmed, Qt::CaseInsensitive))
            FTransformerCatalogues << trimmed;
    }
    FTransformerCatalogues.sort(Qt::CaseInsensitive);
    TFicConstRow* row = Row(QStringLiteral("VGCatztr"));
    if (!row)
        return;
    // A match ignores case but keeps the spelling passed in.
    if (FTransformerCatalogues.contains(catalogue, Qt::CaseInsensitive))
        row->Manufacturer = catalogue;
    else
        row->Manufacturer = FTransformerCatalogues.isEmpty() ? QString() : FTransformerCatalogues.first();
}

QString TFicConstModel::AvertirFichierDomestique(const QString& file, const QString& manufacturer)
{
    // The warning is given once in the life of the model, for a file with the suffix "dmd" in
    // either case; later calls return an empty text.
    if (FAverti || QFileInfo(file).suffix().compare(QLatin1String("dmd"), Qt::CaseInsensitive) != 0)
        return {};
    FAverti = true;
    return QStringLiteral("Le fichier \"%1\" décrit les pouvoirs de coupure Icn selon l'EN 60898, et ne doit être "
                          "utilisé que pour des installations domestiques")
        .arg(manufacturer);
}

// Writes the cable maker and family to the preferences, raising a change flag only for a value
// that differs, case aside. The maker goes first because the CPR code of the family is looked up
// with the maker's code just stored.
void TFicConstModel::CommitPreferences(TOptDefValues& defaults,
                                       const std::function<uint8_t(const QString&, const QString&)>& cprOf)
{
    if (const TFicConstRow* maker = Row(QStringLiteral("VGFabCable")); maker && !maker->Manufacturer.isEmpty()) {
        // A name no longer in the cable database (shown as its code) keeps
        // the stored code rather than emptying it.
        const QString code = CodeFabricantDeNom(maker->Manufacturer);
        if (!code.isEmpty() &&
            code.compare(defaults.DefaultConstructeurCable.text(), Qt::CaseInsensitive) != 0) {
            defaults.DefaultConstructeurCable.setText(code.left(5));
            FConstructeurCableChanged = true;
        }
    }
    if (const TFicConstRow* family = Row(QStringLiteral("VGFamCable")); family && !family->Manufacturer.isEmpty()) {
        if (family->Manufacturer.compare(defaults.DefaultCable.text(), Qt::CaseInsensitive) != 0) {
            defaults.DefaultCable.setText(family->Manufacturer.left(30));
            defaults.DefaultCodeCPRCable =
                cprOf ? cprOf(defaults.DefaultConstructeurCable.text(), FamilleCableSansTemperature(family->Manufacturer))
                      : 0;
            // The CPR code has just been derived from the new family, so it no longer counts as
            // forced.
            defaults.CodeCPRCableForce = false;
            FCableChanged = true;
        }
    }
}

} // namespace fer
