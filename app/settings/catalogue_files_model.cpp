/*
 * Builds the dialog's rows from a fixed table and a record of names, changes them as choices come
 * in, and writes the shown ones back into a record. A row's kind number links everything: it
 * selects the record field through NameConsFileField or CatalogueNameField, and the special cases
 * in Choose. The constructor decides once which rows are hidden; Commit later skips those, so
 * their fields keep their values. The record received is kept unchanged in FOriginal, and edits
 * live in FRows until Commit is called.
 */
#include "settings/catalogue_files_model.h"

#include "catalogues/catalogue_header.h"
#include "helpers/country_names.h"
#include "platform/rtl/cp1252.h"

namespace fer {

namespace {

// One line of the table below. Accented text is allowed in category and caption, which are read as
// UTF-8, but not in name, which is read as Latin-1.
struct TRowDef {
    const char* name;
    const char* category;
    const char* caption;
    // The value -1 matches no record field, so such a row is display only, and more than one row
    // may carry it.
    int kind;
};

// Display order of the dialog.
const TRowDef kRows[] = {
    {"VGdug", "Disjoncteurs", "Usage général", 1},
    {"VGdmi", "Disjoncteurs", "Courbes B/C/D", 2},
    {"VGdmt", "Disjoncteurs", "Moteur", 3},
    {"VGdst", "Disjoncteurs", "Sans thermique", 4},
    {"VGdth", "Association de protection", "Disj. + thermique", 6},
    {"VGamt", "Association de protection", "aM + thermique", 7},
    {"VGg1t", "Association de protection", "gG + thermique", 8},
    {"VGfsb", "Fusibles", "gG", 10},
    {"VGfsa", "Fusibles", "aM", 11},
    {"VGfar", "Fusibles", "aR", 12},
    {"VGfgr", "Fusibles", "gR", 13},
    {"VGfgs", "Fusibles", "gS", 14},
    {"VGitr", "Interrupteurs", "Catalogue", 24},
    {"VGcdb", "Câbles", "Base câbles", -1},
    {"VGFabCable", "Câbles", "Fabricant", 16},
    {"VGFamCable", "Câbles", "Famille", 17},
    {"VGkan", "Canalisations préfabriquées", "Canalisation préfabriquée", 20},
    {"VGkas", "Canalisations préfabriquées", "Liaison spécifique IRVE", 35},
    {"VGtbl", "Cheminements", "Tablettes", 22},
    {"VGztr", "Transformateurs", "Famille", 28},
    {"VGCatztr", "Transformateurs", "Catalogue", 32},
    {"VGzge", "Groupes électrogènes", "Catalogue", 30},
    {"VGups", "A.S.I.", "Catalogue", 34},
    {"VGpui", "Puissances standards", "Catalogue", -1},
    {"VGirve", "Bornes IRVE", "Catalogue", 36},
    {"VGclc", "Classes de consommation", "Catalogue", 33},
    {"VGbbo", "Bases d'ouvrage", "Bases d'ouvrage", 31},
};

// The main window's recent list each row keeps.
QString RecentListOf(const QString& row)
{
    // VGcdb and VGpui are not listed and get an empty name, which the recent-item methods take as
    // having no recent list.
    static const QMap<QString, QString> lists = {
        {"VGdug", "MRUDis"},     {"VGdmi", "MRUPdj"},    {"VGdmt", "MRUDjm"},   {"VGdst", "MRUDma"},
        {"VGdth", "MRUDth"},     {"VGamt", "MRUAmt"},    {"VGg1t", "MRUG1T"},   {"VGfsb", "MRUFus"},
        {"VGfsa", "MRUFaM"},     {"VGfar", "MRUFaR"},    {"VGfgr", "MRUFgR"},   {"VGfgs", "MRUFgS"},
        {"VGitr", "MRUInt"},     {"VGFabCable", "MRUCbl"}, {"VGFamCable", "MRUCab"}, {"VGkan", "MRUCep"},
        {"VGkas", "MRUCepKas"},  {"VGtbl", "MRUTbl"},    {"VGztr", "MRUTR"},    {"VGCatztr", "MRUCatTr"},
        {"VGzge", "MRUGE"},      {"VGups", "MRUUPS"},    {"VGirve", "MRUIRVE"}, {"VGclc", "MRUClConso"},
        {"VGbbo", "MRUBO"}};
    return lists.value(row);
}

// Tests the category rules first, as they hide a row whatever its own rule says. A row without a
// rule of its own, such as VGitr or the cable rows, depends on its category alone.
bool HiddenRow(const QString& name, const QString& category, const TFicConstScope& s)
{
    // True only if every kind given is absent. VGdmi covers 2, 3 and 4: with just 2 and 3 absent,
    // the row stays visible.
    auto absent = [&s](std::initializer_list<int> kinds) {
        for (int k : kinds)
            if (!s.absentProtections.count(k))
                return false;
        return true;
    };
    // Categories.
    if (category == QLatin1String("Fusibles") && absent({7, 16, 18, 19, 20}))
        return true;
    if (category == QLatin1String("Interrupteurs") && absent({11}))
        return true;
    // Names with accents are compared through QStringLiteral, because QLatin1String would read
    // their UTF-8 bytes as separate characters and never match.
    if (s.isDC && (category == QStringLiteral("Canalisations préfabriquées") ||
                   category == QLatin1String("Transformateurs") || category == QStringLiteral("Groupes électrogènes") ||
                   category == QLatin1String("A.S.I.") || category == QLatin1String("Bornes IRVE")))
        return true;
    if (category == QLatin1String("Bases d'ouvrage") && !s.workLibraries)
        return true;
    // Rows.
    if (name == QLatin1String("VGdug"))
        return absent({1});
    if (name == QLatin1String("VGdmi"))
        return absent({2, 3, 4});
    if (name == QLatin1String("VGdmt"))
        return s.isDC || absent({5});
    if (name == QLatin1String("VGdst"))
        return absent({10});
    if (name == QLatin1String("VGdth"))
        return absent({6});
    if (name == QLatin1String("VGamt"))
        return s.isDC || absent({8});
    if (name == QLatin1String("VGg1t"))
        return s.isDC || absent({9});
    if (name == QLatin1String("VGfsb"))
        return absent({7});
    if (name == QLatin1String("VGfsa"))
        return s.isDC || absent({16});
    if (name == QLatin1String("VGfar"))
        return s.isDC || absent({18});
    if (name == QLatin1String("VGfgr"))
        return s.isDC || absent({19});
    if (name == QLatin1String("VGfgs"))
        return s.isDC || absent({20});
    // Besides direct current, the listed values of codeNorme hide this row; any other value leaves
    // it shown.
    if (name == QLatin1String("VGkas"))
        return s.isDC || QList<int>{18, 25, 32, 35, 91, 92, 93, 95}.contains(s.codeNorme);
    return false;
}

// The kinds whose row names a catalogue file with a header.
bool IsHeaderFileKind(int kind)
{
    return (kind >= 1 && kind <= 4) || (kind >= 6 && kind <= 8) || (kind >= 10 && kind <= 14) || kind == 20 ||
           kind == 22 || kind == 24 || kind == 28 || kind == 30 || kind == 35 || kind == 36;
}

// For these kinds the record keeps the name of a catalogue, which the row holds in Manufacturer,
// and not a file name. The pointer leads into n, so one mapping serves both reading and writing.
WideText<61>* CatalogueNameField(TNameCons& n, int kind)
{
    switch (kind) {
    case 32: return &n.CatalogueTransfo;
    case 33: return &n.ClConsoFichier;
    case 34: return &n.CatalogueASI;
    default: return nullptr;
    }
}

// The header's text fields are Windows-1252 bytes and must be converted before they are compared
// or shown.
QString ShortText(const QByteArray& bytes) { return platform::fromCp1252(bytes); }

} // namespace

// Returns a pointer into n, valid as long as n is, or null for a kind without a file field. Choose
// also uses it simply to ask whether a kind has such a field. Kind 26 has no row; Commit fills its
// field directly.
WideText<26>* NameConsFileField(TNameCons& n, int kind)
{
    switch (kind) {
    case 1: return &n.DisFichier;
    case 2: return &n.PdjFichier;
    case 3: return &n.PdmFichier;
    case 4: return &n.dMAFichier;
    case 6: return &n.dThFichier;
    case 7: return &n.aMtFichier;
    case 8: return &n.g1TFichier;
    case 10: return &n.FusFichier;
    case 11: return &n.FaMFichier;
    case 12: return &n.FaRFichier;
    case 13: return &n.FgRFichier;
    case 14: return &n.FgSFichier;
    case 20: return &n.KanFichier;
    case 22: return &n.TblFichier;
    case 24: return &n.IntFichier;
    case 26: return &n.StdFichier;
    case 28: return &n.TrFichier;
    case 30: return &n.GeFichier;
    case 35: return &n.KasFichier;
    case 36: return &n.IrveFichier;
    default: return nullptr;
    }
}

TFicConstModel::TFicConstModel(const TNameCons& names, const TFicConstScope& scope,
                               const std::function<QString(int, const QString&)>& manufacturerOf)
    : FOriginal(names)
{
    // The field lookups take a non-const record, so they are given a copy that is only read.
    TNameCons copy = names;
    for (const TRowDef& def : kRows) {
        TFicConstRow row;
        row.Name = QString::fromLatin1(def.name);
        row.Category = QString::fromUtf8(def.category);
        row.Caption = QString::fromUtf8(def.caption);
        row.Kind = def.kind;
        row.Hidden = HiddenRow(row.Name, row.Category, scope);
        row.RecentList = RecentListOf(row.Name);
        if (WideText<26>* field = NameConsFileField(copy, def.kind)) {
            row.FileName = field->text();
            // The supplies' own transformer and generator files come first.
            if (def.kind == 28 && !scope.transformerFile.isEmpty())
                row.FileName = scope.transformerFile;
            if (def.kind == 30 && !scope.generatorFile.isEmpty())
                row.FileName = scope.generatorFile;
            // This follows the replacements above, so that the manufacturer belongs to the file
            // finally kept.
            if (manufacturerOf && !row.FileName.isEmpty())
                row.Manufacturer = manufacturerOf(def.kind, row.FileName);
        } else if (WideText<61>* catalogue = CatalogueNameField(copy, def.kind)) {
            row.Manufacturer = catalogue->text();
            // The catalogue must come from the same source as the transformer file, so the scope's
            // value replaces the record's even when it is empty.
            if (def.kind == 32 && !scope.transformerFile.isEmpty())
                row.Manufacturer = scope.transformerCatalogue;
        }
        if (row.Name == QLatin1String("VGcdb"))
            row.Manufacturer = row.FileName = QStringLiteral("Pravelo.cdb");
        if (row.Name == QLatin1String("VGpui"))
            row.Manufacturer = row.FileName = QStringLiteral("Pravelo.pui");
        // For kinds 34 and 33 the file is fixed and only displayed; the choice is the catalogue
        // name in Manufacturer.
        if (def.kind == 34)
            row.FileName = QStringLiteral("Pravelo.ups");
        if (def.kind == 33)
            row.FileName = QStringLiteral("Pravelo.clc");
        FRows.push_back(row);
    }
}

// The pointer leads into FRows and holds only as long as no row is added or removed.
TFicConstRow* TFicConstModel::Row(const QString& name)
{
    for (TFicConstRow& row : FRows)
        if (row.Name == name)
            return &row;
    return nullptr;
}

// Returns the first row of the kind; for -1, which two rows share, that is VGcdb.
const TFicConstRow* TFicConstModel::RowOfKind(int kind) const
{
    for (const TFicConstRow& row : FRows)
        if (row.Kind == kind)
            return &row;
    return nullptr;
}

bool TFicConstModel::Choose(const QString& rowName, const QString& manufacturer, const QString& fileName)
{
    TFicConstRow* row = Row(rowName);
    if (!row || manufacturer == QLatin1String("ERDF"))
        return false;
    row->Manufacturer = manufacturer;
    AddRecent(*row, manufacturer);
    // FOriginal is used only to learn whether the kind has a file field; nothing is written to it.
    // For the other kinds the file name passed in is ignored.
    if (NameConsFileField(FOriginal, row->Kind) || rowName == QLatin1String("VGztr"))
        row->FileName = fileName;
    // A new transformer family has other catalogues, so the catalogue row is refilled and its
    // value may change along with this one.
    if (row->Kind == 28)
        RemplirCataloguesTransfo(fileName, manufacturer);
    return true;
}

void TFicConstModel::Commit(TNameCons& names) const
{
    // The standard powers' database is always the program's own.
    names.StdFichier.setText(QStringLiteral("Pravelo.pui"));
    // Cable maker, cable family and work libraries match neither field lookup and are not written
    // here; the two cable values go through CommitPreferences.
    for (const TFicConstRow& row : FRows) {
        if (row.Hidden)
            continue;
        // The cuts at 25 and 60 characters are one below the sizes of the field types, 26 and 61.
        if (WideText<26>* field = NameConsFileField(names, row.Kind))
            field->setText(row.FileName.left(25));
        else if (WideText<61>* catalogue = CatalogueNameField(names, row.Kind))
            catalogue->setText(row.Manufacturer.left(60));
    }
}

// Compares the project's country with the one in each catalogue file's header and adds a line to
// unconformityList for each mismatch. The list is not cleared first, and the result is true when
// this call added nothing. Hidden rows are checked as well.
bool TFicConstModel::ControlePaysCatalogue(const QString& affairePays, const platform::TIniFile* countries,
                                           const std::function<const TEnTeteDis*(int, const QString&)>& headerOf,
                                           QStringList& unconformityList) const
{
    QString pays = affairePays;
    // Three characters are taken as an ISO code and turned into a country name; a code that gives
    // no name is compared as it stands.
    if (pays.size() == 3) {
        QString name;
        ISO3ToCountry(pays, name);
        if (!name.isEmpty())
            pays = name;
    }
    bool ok = true;
    for (const TFicConstRow& row : FRows) {
        if (!IsHeaderFileKind(row.Kind) || row.FileName.isEmpty())
            continue;
        const TEnTeteDis* header = headerOf ? headerOf(row.Kind, row.FileName) : nullptr;
        const QString filePays = header ? ShortText(header->Pays) : QString();
        if (SamePays(pays, filePays, countries))
            continue;
        QString line = (ShortText(header->Fabricant) + QLatin1Char(' ')).left(21);
        line = (line + ShortText(header->Annee)).left(36);
        line = (line + QLatin1Char('\t')).left(37);
        line = (line + QStringLiteral(" (")).left(39);
        // Maker "ABC", year "2010", file "x.dug" and country "France" give "ABC 2010", a tab, then
        // " (x.dug)=France". The part before the file name is limited to 39 characters; the file
        // name and the country are not cut.
        line += row.FileName + QStringLiteral(")=") + filePays;
        unconformityList << line;
        ok = false;
    }
    return ok;
}

} // namespace fer
