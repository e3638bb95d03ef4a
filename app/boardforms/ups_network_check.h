#pragma once
// The UPS network check: how the last calculation treated each short-circuit
// case of a board, an LV/LV transformer or a circuit fed through a UPS. It
// computes nothing: it reads the records, the UPS data of the upstream-data
// object and the UPS-network results of the calculation workspace, and
// lays them out as tab-separated text lines (one CR LF ended string a line).
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

class TCAmont;
class TProjectDocument;
struct TRecCan;

// Text of a UPS operating mode (1-4; any other "..").
QString LibModeFncASI(uint8_t mode);
// The UPS current (with the suffix) and duration cells of a mode, joined by a
// tab: modes 2 and 3 show the Min pair, every other mode the Max pair.
QString FormatNIAsi(uint8_t mode, int16_t tMax, int16_t tMin, float nIMax, float nIMin, const QString& suffix);

class TVerifResASI {
public:
    // `amont` and `can` are the project window's upstream-data object (none:
    // no lines) and calculation workspace, read while the lines are built.
    TVerifResASI(const TCAmont* amont, const TRecCan& can, const TRecCir& rec, const TTRec& dist, bool isCircuit);
    // From the project window.
    static TVerifResASI Create(const TProjectDocument& doc, const TRecCir& rec, const TTRec& dist, bool isCircuit);

    // Builds the lines; the result is always false (nothing is written).
    bool SaveToFile();
    const QStringList& ListElem() const { return FListElem; }

    // The column-title line.
    static QString ColumnTitles();
    // The date the title lines carry (today's short date when unset).
    QString FDate;

private:
    void VerifTabNormal();
    void VerifTabSecours();
    void VerifCircuit();
    void VerifAutre() {}
    void AddTitle(const QString& reference, const QString& label);

    const TCAmont* FAmont;
    const TRecCan& FCan;
    TRecCir Rec;
    TTRec FDist;
    QStringList FListElem;
    bool FIsCircuit;
};

// The grid's cells of one line: nine cells cut at the tabs, the last one
// without its CR LF; once no tab is left, every remaining cell holds the
// whole remaining text.
QStringList CellsOfCheckLine(const QString& line);
// The grid's row count after filling: the designed count plus 3 minus the
// lines from the third on whose first cell is blank.
int CheckGridRowCount(const QStringList& lines, int designedRows);

} // namespace fer
