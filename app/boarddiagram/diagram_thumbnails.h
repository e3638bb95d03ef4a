#pragma once
// The thumbnail views of the library tool window: the standard diagrams of
// the maker's diagram folder and the forms of its "Formes" folder, drawn by
// the metafile player, the DXF reader or the image readers. A thumbnail is
// double-clicked (click mode) or dragged (drag mode) onto the board diagram.
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

// The format names of the standard diagrams and their file filters.
inline constexpr const char* kCadDiagramFormat = "AutoCAD Files";
inline constexpr const char* kMetafileDiagramFormat = "Windows Metafile";
QString DiagramFilterOf(const QString& formatName);
// The name patterns of a filter ("Autocad dxf (*.dxf)|*.dxf|…" → *.dxf …);
// drawings of the one format the suite does not read (DWG) are left out.
QStringList DiagramPatterns(const QString& filter);
// The files of `folder` that match `filter`, sorted by name (letter case ignored).
QStringList DiagramFiles(const QString& folder, const QString& filter);
// The picture of a diagram file at most `side` pixels square, its proportions
// kept, on a see-through background; null when the file cannot be read.
QImage DiagramThumbnail(const QString& fileName, int side);

class TThumbView : public QListWidget {
    Q_OBJECT
public:
    // `showTitles`: hints name the thumbnail under the pointer (standard diagrams).
    TThumbView(const QString& name, bool showTitles, QWidget* parent = nullptr);

    const QString& Folder() const { return m_folder; }
    const QString& Filter() const { return m_filter; }
    // Sets the folder / filter and scans again when it changed (or `force`).
    void SetFolder(const QString& folder, bool force = false);
    void SetFilter(const QString& filter);
    // Thumbnail side in pixels (twice the symbol size).
    void SetThumbSize(int side);
    int ThumbSize() const { return m_side; }
    // The file of the selected thumbnail; empty for none.
    QString SelectedFile() const;
    // The file of thumbnail `row`.
    QString FileAt(int row) const;

    // Whether thumbnails are dragged (drag mode of the window).
    std::function<bool()> DragMode;
    // A thumbnail double-clicked (the window decides, by the mode and the view shown).
    std::function<void(const QString& file)> OnOpen;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void rescan();
    void startDrag(const QString& file);
    QString m_folder;
    QString m_filter;
    int m_side = 64;
    bool m_titles = false;
    QPoint m_pressAt;
    int m_pressedRow = -1;
};

} // namespace fer
