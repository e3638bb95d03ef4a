#pragma once
// The rules of the actions of the project window's files and diagrams
// panels, without a window: which entries of the diagrams' menu are shown and
// enabled, which diagram rows a deletion asks about (from the last up, the
// locked ones left alone), and how a file is previewed.
#include "projectwindow/project_file_lists.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace fer {

struct TDiagramMenuState {
    // Shown on the files page only: "Ouvrir"; on the usage page only: the rest.
    bool OpenVisible = false, UsageVisible = false;
    bool Open = false, GoTo = false, Replace = false, Remove = false, Properties = false;
};
// `usagePage`: the usage page ("Utilisation des schémas") is the active one;
// `selected`: the number of selected usage rows; `row`: the selected usage
// row (none without one); `yes`: the localised "Oui" of the "Présent" cell.
TDiagramMenuState DiagramMenuState(bool usagePage, int selected, const TFileListRow* row, const QString& yes);

// A usage row is locked when it shows the lock, present when its "Présent"
// cell (sub-item 3) reads `yes`.
bool DiagramRowPresent(const TFileListRow& row, const QString& yes);

// The positions (in `selected`) of the rows a deletion asks about, from the
// last to the first, the locked ones left out.
QList<int> DiagramRowsToDelete(const QList<TFileListRow>& selected);
// The question asked for one row (its name and circuit).
QString DeleteDiagramQuestion(const TFileListRow& row);

enum class TFilePreviewKind { None, Text, Pdf, Picture };
// How a file is previewed: ".rtf" and ".txt" as text, ".pdf" in the PDF
// viewer, anything else as a picture; None for a file that does not exist.
TFilePreviewKind FilePreviewKind(const QString& fullName);

} // namespace fer
