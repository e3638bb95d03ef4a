#pragma once
// The rows of the catalogue files dialog without its grid: one row per
// catalogue kind with the manufacturer it shows and the file it names, which
// rows the standard in force and the files present leave hidden, the commit
// into the catalogue names of the calculation options, and the check of the
// chosen catalogues against the project's country.
#include "records/opt_calcul.h"
#include "records/preferences_afr.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

namespace platform {
class TIniFile;
}

namespace fer {

struct TEnTeteDis;

struct TFicConstRow {
    QString Name;     // "VGdug" ...
    QString Category; // "Disjoncteurs" ...
    QString Caption;  // "Usage général" ...
    int Kind = -1;    // the catalogue kind (-1: none)
    QString Manufacturer; // editor 0
    QString FileName;     // editor 1
    bool Hidden = false;
    QString RecentList;   // the main window's recent list the row keeps ("MRUDis" ...; empty: none)
    QStringList Recent;   // the row's recent items, the latest first
};

// What decides which rows are shown.
struct TFicConstScope {
    bool isDC = false;        // the standard in force has frequency 0
    int codeNorme = 0;
    std::set<int> absentProtections; // protection kinds without any catalogue file
    bool workLibraries = false;      // the work-library databases are offered
    // The transformer file and catalogue and the generator file of the
    // project's supplies, shown in place of the record's (empty: none).
    QString transformerFile, transformerCatalogue, generatorFile;
};

// A cable manufacturer of the cable database: its code and the name shown.
struct TCableMaker {
    QString code;
    QString name;
};

// What the rows other than the catalogue files choose from.
struct TFicConstLists {
    std::vector<TCableMaker> cableMakers;
    // The cable families of a manufacturer code.
    std::function<QStringList(const QString& code)> cableFamilies;
    // The catalogues inside a transformer file of the catalogue base folder.
    std::function<QStringList(const QString& file)> transformerCatalogues;
    QStringList upsCatalogues;        // the UPS catalogues of Pravelo.ups
    QStringList consumptionClassSets; // the consumption-class sets of Pravelo.clc
    // The main window's recent lists by name ("MRUCbl" holds cable
    // manufacturer codes, the others what their rows show).
    QMap<QString, QStringList> recent;
};

class TFicConstModel {
public:
    // The rows in display order, from the record's names; `manufacturerOf`
    // (kind, file) gives the manufacturer shown for a file (empty: unknown).
    TFicConstModel(const TNameCons& names, const TFicConstScope& scope,
                   const std::function<QString(int kind, const QString& file)>& manufacturerOf = {});

    const std::vector<TFicConstRow>& Rows() const { return FRows; }
    TFicConstRow* Row(const QString& name);
    const TFicConstRow* RowOfKind(int kind) const;
    // The user's choice for a row: the manufacturer and its file. A catalogue
    // of "ERDF" changes nothing (false). A new transformer family refreshes
    // the catalogues offered beside it.
    bool Choose(const QString& rowName, const QString& manufacturer, const QString& fileName);

    // The cable rows and the lists of the cable, transformer-catalogue, UPS
    // and consumption-class rows, from the preferences' default values.
    void FillLists(const TOptDefValues& defaults, const TFicConstLists& lists);
    const TFicConstLists& Lists() const { return FLists; }
    const QStringList& CableFamilies() const { return FCableFamilies; }
    const QStringList& TransformerCatalogues() const { return FTransformerCatalogues; }
    // The name of a cable manufacturer code (the code itself with `fallback`
    // when unknown, else empty) and the code of a name (empty when unknown).
    QString NomFabricantDeCode(const QString& code, bool fallback) const;
    QString CodeFabricantDeNom(const QString& name) const;
    // A cable manufacturer chosen by its name: its families are offered and
    // the family moves to the first of them when it is not one. An unknown
    // name or "ERDF" changes nothing (false).
    bool ChooseCableMaker(const QString& name);
    void ChooseCableFamily(const QString& family);
    // The cable manufacturer code chosen last in the dialog (empty: none).
    const QString& FabricantCableCourant() const { return FFabricantCableCourant; }
    // The transformer catalogues of `file`, sorted, one of each; the
    // catalogue row shows `catalogue`, or the first one when it is not there.
    void RemplirCataloguesTransfo(const QString& file, const QString& catalogue);
    // The warning due for a curve B/C/D file of domestic breaking capacities
    // (".dmd"), once per dialog; empty when none is due.
    QString AvertirFichierDomestique(const QString& file, const QString& manufacturer);

    // The default cable manufacturer and family into the preferences'
    // defaults; a new family takes its first CPR class (`cprOf`, given the
    // manufacturer code and the family without its temperature) unforced.
    // A manufacturer name the list does not know leaves the code as it is.
    void CommitPreferences(TOptDefValues& defaults,
                           const std::function<uint8_t(const QString& code, const QString& family)>& cprOf);
    // The main window's recent lists as the dialog leaves them: an old cable
    // list of names turned into codes, the lists cleared by ViderMRU, and at
    // the commit each row's latest item (MemoriserMRU).
    const QMap<QString, QStringList>& MainRecentLists() const { return FLists.recent; }
    // Each row's latest item goes to the end of its main-window list when it
    // is not there yet; the cable manufacturer's code to the top of "MRUCbl".
    void MemoriserMRU();
    // Clears a row's history: the row keeps its current value alone, and
    // the main window's list of its kind is emptied (kinds 31, 33 and 34
    // have none there).
    void ViderMRU(const QString& rowName);
    // The work-library databases chosen in their list form, in consultation
    // order: the row's recent list, its first line shown.
    void SetWorkLibraries(const QStringList& lines);
    bool DefautConstructeurCableChanged() const { return FConstructeurCableChanged; }
    bool DefautCableChanged() const { return FCableChanged; }

    // Writes the rows into the names: a shown row's file (25 characters at
    // most; empty clears it), the catalogue names of kinds 32-34 (60 at most).
    // A hidden row keeps the record's name: hiding a row does not take away
    // the choice it held.
    void Commit(TNameCons& names) const;
    const TNameCons& Original() const { return FOriginal; }

    // The rows whose catalogue was not made for the project's country:
    // "Fabricant Annee\t (file)=country" lines; true when all conform.
    // `headerOf` (kind, file) gives the file's header (none: not checked as a
    // country-less file, which conforms).
    bool ControlePaysCatalogue(const QString& affairePays, const platform::TIniFile* countries,
                               const std::function<const TEnTeteDis*(int kind, const QString& file)>& headerOf,
                               QStringList& unconformityList) const;

private:
    void FillRecent();
    void AddRecent(TFicConstRow& row, const QString& item);
    std::vector<TFicConstRow> FRows;
    TNameCons FOriginal{};
    TFicConstLists FLists;
    QStringList FCableFamilies;
    QStringList FTransformerCatalogues;
    QString FFabricantCableCourant;
    bool FAverti = false;
    bool FConstructeurCableChanged = false;
    bool FCableChanged = false;
};

// The name field of a catalogue kind; none for kinds without one.
WideText<26>* NameConsFileField(TNameCons& names, int kind);

} // namespace fer
