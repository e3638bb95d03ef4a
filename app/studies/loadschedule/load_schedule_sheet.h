#pragma once
// The load-schedule sheet of a board: a template workbook whose cells hold
// markers is filled with the project and with the board's circuits, one
// sheet of the workbook per page of circuits.
//
// Markers of the template:
// - "@…": an expression of template field references ("@CI 5", "@@CI 5" for
//   the field's label, "@TAB 7", …; "@CI{RepCir}" names the field instead of
//   numbering it). An expression naming the circuits ("@CI", "@CONF") takes
//   the next circuit on each new row; the others are the project's.
// - "|N" after an expression: the circuit's receiver count when its class is
//   class N of the project's consumption classes, else nothing.
// - "|FL" after an expression: equal texts of that column one below the
//   other are merged into one cell.
// - "#…|N": the short name of class N ("#…|0": "Autres"); "@DIC1000": the
//   list of the classes' short and long names.
// A page is full when its rows are exhausted; the next circuits go on the
// template's next sheet (its last one again when it has no more).
#include "studies/common/balance_figures.h"
#include "studies/loadschedule/load_schedule_numbers.h"

#include "platform/spread/spread_types.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace platform::spread {
class SpreadSheet;
}

namespace fer {

class TProjectDocument;

// The first row a formula sums: the trailing digits of its parenthesised
// part cut before its ":" ("=SUM(F12:F40)" gives 12); 0 when it has none.
int LigneDeFormule(const QString& formula);

// Writes sheets as one workbook, each under its name (through a temporary
// file in the target's folder); false with the reason.
bool EnregistreClasseur(const std::vector<const platform::spread::SpreadSheet*>& sheets, const QStringList& names,
                        const QString& fileName, QString* error);

class TFeuilleBilan {
public:
    // `circuits`: the references of the board's circuits, in the order of the
    // phase-balancing grid.
    TFeuilleBilan(TProjectDocument& doc, QString fileName, QStringList circuits);
    ~TFeuilleBilan();

    // What the phase-balancing window shows of each circuit (by reference,
    // upper case): a circuit's current ("IBC") and power ("PuisCir") in the
    // sheet are those figures, with the window's decimals. Empty: the
    // circuits' own, with their fields' decimals.
    TChiffresLignes Chiffres;
    // Reads the template and fills the pages; false with the reason.
    bool Construit(QString* error);
    // The filled pages, in order.
    std::vector<std::unique_ptr<platform::spread::SpreadSheet>> Pages;
    QStringList PageNames;
    int MaxRows = 0, MaxCols = 0;
    // "0=Autres" then "id=short name" per consumption class.
    QStringList ShortNamesList;
    // The text of an expression for circuit record `record` (0-based); with
    // `nombre`, the number it is when the expression is one number field
    // (or a class column's receiver count) and nothing else.
    QString EvalueExpression(const QString& expression, int record, std::optional<TNombreCellule>* nombre = nullptr);
    // Writes every page as a sheet of one workbook (through a temporary file).
    bool Enregistre(const QString& fileName, QString* error) const;
    // The sheet count of the template read.
    int TemplateSheets() const { return int(FTemplates.size()); }
    // The first formula of the template (by columns, then rows): its column,
    // the first row it sums, and the type the cells of that column below
    // that row take (numbers of 2 decimals, 0 to 100000, the formula cell's
    // style); column 0 without a formula.
    int FColFormule = 0, FLigFormule = 0;
    platform::spread::TSS_CellType FTypeFlottant;

private:
    bool chargeModele(QString* error);
    void chargeDonneesProjet();
    void remplaceMarqueurs(platform::spread::SpreadSheet& sheet);
    void remplitFeuille();
    void fusionneCellules(platform::spread::SpreadSheet& sheet);
    void chercheFormule(const platform::spread::SpreadSheet& sheet);
    void ajusteHauteurs(platform::spread::SpreadSheet& sheet);
    void calculeTotaux(platform::spread::SpreadSheet& sheet);
    platform::spread::SpreadSheet& nouvellePage();
    TProjectDocument& FDoc;
    QString FFileName;
    QStringList FCircuits;
    int FCircuitCount = 0;
    std::vector<std::unique_ptr<platform::spread::SpreadSheet>> FTemplates;
    QStringList FTemplateNames;
    // Marked columns: first row and count of their "|FL" cells.
    struct TMarque {
        int Col = 0, FirstRow = 0, Count = 0;
    };
    std::vector<TMarque> FMarques;
};

} // namespace fer
