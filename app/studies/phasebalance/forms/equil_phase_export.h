#pragma once
// The print and export menu ("Impression/Export") of the phase-balancing
// window: "Imprimer..." prints the grid, "Exporter..." writes it as a
// workbook with its two header rows, then one entry per template workbook of
// the configuration folder: a load-schedule sheet filled from the template,
// or, for a name holding "MEA", the load schedule written by the model
// "ZED IVE" as CSV and sent to the load-schedule service, whose answer is
// saved where the user chose. The service's host is a setting that ships
// empty: the entry then says so and writes nothing.
#include "studies/common/balance_figures.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform::spread {
class SpreadSheet;
}

namespace fer {

class TEquilPhase;

enum class TEntreeExport { Imprimer, Exporter, Feuille, EnvoiBilan };

struct TEntreeMenu {
    QString Caption;
    TEntreeExport Kind = TEntreeExport::Imprimer;
    QString File; // the template workbook
    int Tag = 0;  // position in the menu
};

class TEquilPhaseExport {
public:
    explicit TEquilPhaseExport(TEquilPhase& model);

    TEquilPhase& Model;
    std::vector<TEntreeMenu> Entrees;
    // The entry the button repeats.
    int FbtExportIndex = 0;

    // The two fixed entries, then one per workbook (".xlsx", and ".xls",
    // which is refused when chosen) of `folder`, in name order.
    void ChargeModelesExport(const QString& folder);
    // The button's caption: its entry's, without "&".
    QString BoutonCaption() const;
    // Entry `index` becomes the button's and runs; errors are shown.
    void Execute(int index);

    // The window's grid as a sheet: the column titles, the totals row, then
    // the rows (the window's grid itself is not touched).
    void Feuille(platform::spread::SpreadSheet& sheet) const;
    // The window's grid as it prints: its two header rows (the titles, then
    // the totals), its rows with their numbers, the rows and columns it hides
    // left out, the column widths of the window's grid when there is one; the
    // phase totals and the row numbers print as plain texts. The window's
    // grid itself is not touched.
    void FeuilleImpression(platform::spread::SpreadSheet& sheet) const;
    // The window's grid (none without a window).
    const platform::spread::SpreadSheet* FsGrille = nullptr;
    // Writes that sheet to a workbook (through a temporary file in its folder).
    bool ExporteClasseur(const QString& fileName, QString* error) const;

    void Imprimer1Click();
    void Exporter1Click();
    void OuvreFeuilleModele(const TEntreeMenu& entry);
    void ExporterLSD_MEAClick();
    // The load schedule of the window's distribution as CSV by the model
    // "ZED IVE" in `folder` (the program's temporary folder when empty); its path.
    QString ExporteCSVMEA(const QString& folder = QString());
    // Posts the CSV (made first when `csv` is empty) to the service and
    // writes its answer into `target`; a status other than 200 raises
    // "Erreur HTTP : %d - %s", and a service silent for `TimeoutMs` raises
    // its own error, both leaving the target as it was.
    void EnvoieBilanCSV(QString csv, const QString& target);
    int TimeoutMs = 60000;

    // The service chosen by the "LoadScheduleSiteProd" value of the
    // program's options (written "TRUE" when missing).
    static bool IsSiteProduction();
    // The base address of the service ("LoadScheduleHost", or
    // "LoadScheduleHostDev" for the development one); empty: none.
    static QString ServiceHost();
    static QString OptionsKey();
    // The circuits of the window's grid, in its order.
    QStringList Circuits() const;
    // What column 13 of each row shows, by circuit reference (upper case).
    TChiffresLignes Chiffres() const;

    // What the window asks of the user (the program's dialogs by default).
    std::function<QString(const QString& filter, const QString& name)> AskSaveName;
    std::function<void(const QString&)> ShowMessage;
    // Shows the load-schedule sheet of a template workbook.
    std::function<void(const QString& file)> ShowSheet;

private:
    void message(const QString& text) const;
};

// The message of the upload when no service is set.
QString NoLoadScheduleServiceText();

} // namespace fer
