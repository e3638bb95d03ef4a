#pragma once
// The preview of a folio template's composition in the models window: its
// drawings overlaid from one origin at the first drawing's scale, on the
// window colour. A drawing that cannot be read is told once and the others
// are still drawn.
#include "platform/metafile/metafile.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace fer {

class TCompositionPreview : public QWidget {
    Q_OBJECT
public:
    explicit TCompositionPreview(QWidget* parent = nullptr);
    // The drawings (file names in `folder`), in the template's order; none: blank.
    void SetDrawings(const QString& folder, const QStringList& drawings);
    int DrawingCount() const { return int(m_drawings.size()); }
    // Where a drawing that cannot be read is told (the message box by default).
    std::function<void(const QString& message)> ShowError;
    QSize sizeHint() const override { return QSize(240, 170); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<platform::TMetafile> m_drawings;
};

} // namespace fer
