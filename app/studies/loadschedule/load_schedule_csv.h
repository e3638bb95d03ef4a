#pragma once
// The load schedule of a board written as a CSV sheet through an
// import/export model (the model "ZED IVE"): one column per field of the
// model, one line per circuit (a heading line first when the model asks for
// one), ";" between the cells, CR LF after each line, in Windows code page
// 1252; the file in the program's temporary folder, named after the model's
// circuit file name with ".CSV". A written file is logged and journaled; a
// file that cannot be written is reported and leaves no journal line.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;
struct TImpExpModel;

// The number of '#' or digit characters that follow the first '.' of a
// display format, consecutively; 0 without '.'.
int DecimalesFormat(const QString& displayFormat);

// The model's circuit file name with its extension replaced by ".CSV".
QString NomFichierCSVCircuit(const TImpExpModel& model);

// The name of the model the load schedules are written by.
QString LoadScheduleModelName();

struct TExportParModele {
    // The kinds to write ("CI", its compliance part "CONF" read along with it).
    QStringList Kinds;
    // The distributions whose records are written; empty: every one.
    QStringList Distributions;
    // Where the file goes (the program's temporary folder when empty).
    QString Folder;
    // Messages (the program's information box by default).
    std::function<void(const QString&)> ShowMessage;
};

// Writes the records of `doc` by `model`; the path of the last kind
// written or attempted, empty when none.
QString ExportParModele(TProjectDocument& doc, const TImpExpModel& model, const TExportParModele& options);

} // namespace fer
