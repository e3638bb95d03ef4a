#pragma once
// The power-balance folios: the rows of the window "Bilan de puissance"
// printed as a table, the boards of the normal supply then those of the
// backup supply, each group headed by its supply's mark. The rows are copied
// once from the window (filled hidden, then freed) into a grid that every
// power-balance printer existing at the same time shares.
#include "folios/print_tabs.h"
#include "records/power_balance_line.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace fer {

class TPrintBP : public TPrintTabs {
    Q_OBJECT
public:
    TPrintBP(QObject* owner, const TModeleDoc& model);
    // Frees the shared grid: a printer made afterwards fills a new one.
    ~TPrintBP() override;

    using TGrille = std::vector<TBilan>;
    // The grid this printer prints (row r of the grid is line r).
    const TGrille& Grille() const;

    // Fills the shared grid when no printer has yet, then one line a row.
    void FillBalanceGrid();
    void BuildLines() override;
    QString LineDistribution(const TIdxLinePrint& line) const override;
    void DoBeforePage(int page) override;
    void DoAfterPage() override;

protected:
    QString revisionOf(const TIdxLinePrint&) const override { return QString(); }

private:
    // A cell's text; the powers carry the balance unit when it is not currents.
    QString CellText(int line, const QString& fieldName);
    std::shared_ptr<TGrille> Spread;
    bool FPuissances = false;
    QStringList FColonnesPuissance; // the columns' names that print powers
};

} // namespace fer
