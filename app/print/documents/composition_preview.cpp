/*
 * Loads a template's drawings into memory once and replays them at every paint, so painting reads
 * no file. SetDrawings replaces the whole set and asks for a repaint; paintEvent then takes one
 * frame and one scale from the first drawing and applies both to the others.
 */
#include "print/documents/composition_preview.h"

#include "helpers/message_dialogs.h"
#include "platform/metafile/metafile_player.h"
#include "print/documents/folio_template_choice.h"

#include <QDir>
#include <QPainter>

namespace fer {

TCompositionPreview::TCompositionPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox"));
}

void TCompositionPreview::SetDrawings(const QString& folder, const QStringList& drawings)
{
    m_drawings.clear();
    for (const QString& name : drawings) {
        platform::TMetafile mf;
        QString error;
        if (!mf.LoadFromFile(QDir(folder).filePath(name), &error)) {
            const QString message = error.isEmpty() ? QStringLiteral("Impossible de lire le fichier %1").arg(name) : error;
            if (ShowError)
                ShowError(message);
            else
                ShowMessageEx(message, this);
            continue;
        }
        // A file that failed is left out, so DrawingCount can be lower than the number of names
        // given, and the first drawing that loaded gives the scale.
        m_drawings.push_back(std::move(mf));
    }
    update();
}

void TCompositionPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Base);
    if (m_drawings.empty())
        return;
    const platform::TMetafile& first = m_drawings.front();
    double scale = 0;
    const QRect frame = CompositionRect(size(), QSize(first.Width(), first.Height()), &scale);
    // A null frame ends the painting before scale is used.
    if (frame.isNull())
        return;
    painter.fillRect(frame, window);
    for (const platform::TMetafile& mf : m_drawings)
        platform::PlayMetafile(painter, mf, QRectF(CompositionDrawingRect(frame, QSize(mf.Width(), mf.Height()), scale)));
}

} // namespace fer
