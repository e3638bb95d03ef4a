/*
 * Turns row values and file names into decisions, touching the disk just to see whether a file to
 * preview exists. The panels read rows from their lists, ask here, and apply the answers to their
 * actions, questions and preview widgets.
 */
#include "projectwindow/project_files_actions.h"

#include <QFileInfo>

namespace fer {

bool DiagramRowPresent(const TFileListRow& row, const QString& yes) { return row.Cell(3) == yes; }

TDiagramMenuState DiagramMenuState(bool usagePage, int selected, const TFileListRow* row, const QString& yes)
{
    TDiagramMenuState s;
    s.OpenVisible = !usagePage;
    s.UsageVisible = usagePage;
    const bool one = selected == 1 && row;
    s.Open = one;
    s.GoTo = one;
    s.Replace = one && !row->Locked;
    // The selected count plays no part here: with three rows selected and the first unlocked,
    // Remove is true while Replace is false.
    s.Remove = row && !row->Locked;
    s.Properties = one && DiagramRowPresent(*row, yes);
    return s;
}

QList<int> DiagramRowsToDelete(const QList<TFileListRow>& selected)
{
    QList<int> out;
    // Rows 0, 1 and 2 with 1 locked give 2, 0.
    for (int i = int(selected.size()) - 1; i >= 0; --i)
        if (!selected[i].Locked)
            out << i;
    return out;
}

QString DeleteDiagramQuestion(const TFileListRow& row)
{
    return QStringLiteral("Supprimer le schéma annexe %1 attachée au circuit %2").arg(row.Caption, row.Cell(2));
}

TFilePreviewKind FilePreviewKind(const QString& fullName)
{
    const QFileInfo info(fullName);
    if (fullName.isEmpty() || !info.isFile())
        return TFilePreviewKind::None;
    const QString ext = info.suffix().toLower();
    if (ext == QLatin1String("rtf") || ext == QLatin1String("txt"))
        return TFilePreviewKind::Text;
    if (ext == QLatin1String("pdf"))
        return TFilePreviewKind::Pdf;
    return TFilePreviewKind::Picture;
}

} // namespace fer
