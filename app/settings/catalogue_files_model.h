#pragma once
// The rows of the catalogue files dialog without its grid: one row per
// catalogue kind with the manufacturer it shows and the file it names, which
// rows the standard in force and the files present leave hidden, the commit
// into the catalogue names of the calculation options, and the check of the
// chosen catalogues against the project's country.
#include "records/opt_calcul.h"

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

class TFicConstModel {
public:
    // The rows in display order, from the record's names; `manufacturerOf`
    // (kind, file) gives the manufacturer shown for a file (empty: unknown).
    TFicConstModel(const TNameCons& names, const TFicConstScope& scope,
                   const std::function<QString(int kind, const QString& file)>& manufacturerOf = {});

    const std::vector<TFicConstRow>& Rows() const { return FRows; }
    TFicConstRow* Row(const QString& name);
    const TFicConstRow* RowOfKind(int kind) const;
    // The user's choice for a row: the manufacturer and its file.
    void Choose(const QString& rowName, const QString& manufacturer, const QString& fileName);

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
    std::vector<TFicConstRow> FRows;
    TNameCons FOriginal{};
};

// The name field of a catalogue kind; none for kinds without one.
WideText<26>* NameConsFileField(TNameCons& names, int kind);

} // namespace fer
