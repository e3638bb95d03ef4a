#pragma once
// The calculation results tool window: the name of the object shown and its
// compliance in colour above a grid of labels and values (the spreadsheet
// grid of the program); values beyond a limit are red, near a limit orange,
// not relevant grey, and a tip on a value explains it. The width of the
// label column is kept in the project's display preferences.
#include "projectwindow/result_rows.h"
#include "records/rec_cir.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

namespace fer {

class TFSpread8;

class TResultDial : public QWidget {
    Q_OBJECT
public:
    explicit TResultDial(QWidget* parent = nullptr);
    // The label column's width; a stored width of 0 or less keeps the default.
    void SetLabelColumnWidth(int width);
    int LabelColumnWidth() const;

    // Shows the results of a circuit record (none: the one shown, rebuilt only
    // with `forceShow`). The grid is rebuilt only when the record or the kind
    // changes; while the window is hidden its grid is filled when it is shown
    // or first read (Sheet, LabelColumnWidth), with the same content.
    void UpdateResults(const TRecCir* data, TResultats kind, bool forceShow);
    void ForceUpdate() { FCurResType = TResultats::trNone; }
    TResultats CurResType() const { return FCurResType; }

    // What the rows need of the project (none: a plain circuit in AC).
    std::function<TResultContext(const TRecCir&)> Context;
    // The rows of a distribution kind (board, transformer, busbar trunking) fed by
    // the circuit given, from the distribution the project holds upstream; none
    // set: no rows for those kinds.
    std::function<std::vector<TResultRow>(const TRecCir&, TResultats, const TResultContext&)> DistributionRows;
    // The state label of a circuit and whether it is an alert (none set: the
    // label of the state alone).
    std::function<QString(const TRecCir&, bool& alert)> StateLabel;

    const std::vector<TResultRow>& Rows() const { return FRows; }
    // The tip of a label (column 2) or a value cell (column 3), its lines on lines of their own.
    QString ValueTip(int32_t col, int32_t row) const;
    QString NameText() const;
    QString ComplianceText() const;
    // The grid, filled with the rows shown.
    TFSpread8* Sheet() const;
    // Whether the rows shown are still to be written into the grid.
    bool FillPending() const { return FFillPending; }
    int Rebuilds() const { return FRebuilds; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Takes the rows of a new record: into the grid now when the window is
    // shown, else when it is shown or read.
    void ShowRows(std::vector<TResultRow> rows);
    void EnsureFilled() const;
    void Fill();
    // The widest text of the shown rows in column `col` (2 labels, 3 values), in pixels.
    int TextWidth(int col) const;
    // The label column from its texts (`labels`), then the value column over
    // what is left, at least as wide as its texts.
    void FitColumns(bool labels);
    QLabel* LblNom = nullptr;
    QLabel* LblConforme = nullptr;
    TFSpread8* ResultsSheet = nullptr;
    TRecCir CurData{};
    TResultats FCurResType = TResultats::trNone;
    std::vector<TResultRow> FRows;
    int FWidthCol2 = 0;
    int FRebuilds = 0;
    // A fill owed to the grid: the kind and the window's width it was asked
    // with, which decide the label column.
    bool FFillPending = false;
    TResultats FFillKind = TResultats::trNone;
    int FFillWidth = 0;
};

} // namespace fer
