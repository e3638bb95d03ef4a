/*
 * Turns a folder and a file-dialog filter into a grid of thumbnails that can be double-clicked or
 * dragged out as a file name. The filter is cut into name patterns, the folder is listed against
 * them and each match is drawn into a square image; the view runs this chain again when its
 * folder, filter or size is set. Items carry the path and the bare file name in two data roles,
 * which the selection, mouse and hint code read back. A press records the row and point that a
 * later move needs to start a drag.
 */
#include "boarddiagram/diagram_thumbnails.h"

#include "boarddiagram/board_drops.h"
#include "boarddiagram/image_list.h"
#include "platform/metafile/metafile_player.h"
#include "services/drag_in_progress.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace fer {

namespace {
// Holds the absolute path of an item; Qt::UserRole itself holds the bare file name shown as the
// hint.
constexpr int kFileRole = Qt::UserRole + 1;
} // namespace

// A name other than the metafile format, even an empty one, gives the CAD filter.
QString DiagramFilterOf(const QString& formatName)
{
    return QString::compare(formatName, QLatin1String(kMetafileDiagramFormat), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Métafichiers évolués (*.emf)|*.emf|Métafichiers (*.wmf)|*.wmf|")
               : QStringLiteral("Autocad dwg (*.dwg)|*.dwg|Autocad dxf (*.dxf)|*.dxf|");
}

// "Autocad dwg (*.dwg)|*.dwg|Autocad dxf (*.dxf)|*.dxf|" splits into five parts, the last one
// empty; parts 1 and 3 are patterns, *.dwg is dropped and the result is *.dxf.
QStringList DiagramPatterns(const QString& filter)
{
    // Captions and patterns alternate; the patterns are the odd parts.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 1; i < parts.size(); i += 2)
        for (const QString& p : parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Lower case lets the DWG test and the duplicate test ignore how the filter is
            // written.
            const QString pattern = p.trimmed().toLower();
            if (!pattern.isEmpty() && pattern != QLatin1String("*.dwg") && !out.contains(pattern))
                out << pattern;
        }
    return out;
}

QStringList DiagramFiles(const QString& folder, const QString& filter)
{
    // QDir takes an empty path as the current directory, so without this test an unset folder
    // would list the program's working directory.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    const QStringList patterns = DiagramPatterns(filter);
    if (!dir.exists() || patterns.isEmpty())
        return {};
    QStringList out;
    // QDir::match ignores letter case, so PLAN.DXF matches the lower-cased *.dxf.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        if (QDir::match(patterns, f.fileName()))
            out << f.absoluteFilePath();
    return out;
}

QImage DiagramThumbnail(const QString& fileName, int side)
{
    TDiagramPicture picture;
    QString error;
    if (side <= 0 || !LoadDiagramPicture(fileName, picture, error))
        return QImage();
    QSize natural = picture.IsMetafile ? picture.Pixels() : picture.Image.size();
    // A picture that gives no size of its own is drawn over the whole square.
    if (natural.isEmpty())
        natural = QSize(side, side);
    // For side 64, a 200 x 100 picture becomes 64 x 32 and is drawn at (0, 16), centred in the
    // square.
    const QSize fitted = natural.scaled(side, side, Qt::KeepAspectRatio);
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dest((side - fitted.width()) / 2.0, (side - fitted.height()) / 2.0, fitted.width(), fitted.height());
    if (picture.IsMetafile)
        platform::PlayMetafile(painter, picture.Metafile, dest);
    else
        painter.drawImage(dest, picture.Image);
    return out;
}

TThumbView::TThumbView(const QString& name, bool showTitles, QWidget* parent)
    : QListWidget(parent), m_titles(showTitles)
{
    setObjectName(name);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setSpacing(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    // Applies the default side to the icon and the grid; the scan it starts finds no folder yet
    // and lists nothing.
    SetThumbSize(m_side);
}

// `force` reads the same folder again, for files that changed on disk.
void TThumbView::SetFolder(const QString& folder, bool force)
{
    if (!force && folder == m_folder)
        return;
    m_folder = folder;
    rescan();
}

void TThumbView::SetFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    rescan();
}

void TThumbView::SetThumbSize(int side)
{
    // The images are drawn at this size, not scaled by the view, so a new side needs a new scan.
    m_side = std::clamp(side, 16, 400);
    setIconSize(QSize(m_side, m_side));
    setGridSize(QSize(m_side + 4, m_side + 4));
    rescan();
}

QString TThumbView::FileAt(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(kFileRole).toString() : QString();
}

QString TThumbView::SelectedFile() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(kFileRole).toString();
}

void TThumbView::rescan()
{
    clear();
    for (const QString& file : DiagramFiles(m_folder, m_filter)) {
        const QImage picture = DiagramThumbnail(file, m_side);
        // Building the item with the view as parent appends it and gives the view ownership.
        auto* it = new QListWidgetItem(this);
        // An unreadable file keeps its item, without an icon, so it can still be selected or
        // opened.
        if (!picture.isNull())
            it->setIcon(QIcon(QPixmap::fromImage(picture)));
        it->setData(kFileRole, file);
        it->setData(Qt::UserRole, QFileInfo(file).fileName());
    }
}

void TThumbView::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    // Another button, or a press between thumbnails, leaves -1, which keeps the next move from
    // starting a drag.
    m_pressedRow = event->button() == Qt::LeftButton && at.isValid() ? at.row() : -1;
    m_pressAt = event->position().toPoint();
}

void TThumbView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressedRow >= 0 && (event->buttons() & Qt::LeftButton) && DragMode && DragMode() &&
        (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        const QString file = FileAt(m_pressedRow);
        // Cleared before the drag so that one press starts one drag at most.
        m_pressedRow = -1;
        if (!file.isEmpty() && !DragInProgress())
            startDrag(file);
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void TThumbView::startDrag(const QString& file)
{
    // exec() runs until the drop or the cancel, so the flag stays raised for the whole drag;
    // mouseMoveEvent tests it before starting another.
    SetDragInProgress(true);
    QDrag drag(this);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kDiagramFileMime), file.toUtf8());
    // The drag takes ownership of the data, which holds the absolute path in UTF-8.
    drag.setMimeData(data);
    if (const QListWidgetItem* it = item(row(currentItem())); it && !it->icon().isNull())
        drag.setPixmap(it->icon().pixmap(m_side / 2, m_side / 2));
    drag.exec(Qt::CopyAction);
    SetDragInProgress(false);
}

void TThumbView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && OnOpen)
        OnOpen(FileAt(at.row()));
}

bool TThumbView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The title of the standard diagram under the pointer; nothing over the forms.
        auto* e = static_cast<QHelpEvent*>(event);
        const QModelIndex at = indexAt(e->pos());
        if (m_titles && at.isValid())
            QToolTip::showText(e->globalPos(), at.data(Qt::UserRole).toString(), viewport());
        else
            QToolTip::hideText();
        // The event is reported as handled so that the base view does not show a hint of its own.
        return true;
    }
    return QListWidget::viewportEvent(event);
}

} // namespace fer
