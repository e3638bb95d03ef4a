#pragma once
// The preview of an outside file in its document's parameters: a text
// (".txt", ".rtf") shown at a quarter of its size, the first page of a PDF
// file, a picture or a drawing (".emf", ".wmf", ".dxf") fitted into the box.
#include <QImage>
#include <QSize>
#include <QString>

namespace fer {

// A null image without an error for a file that does not exist; a null
// image with `error` set for one that cannot be read ("Fichier non reconnu"
// for a PDF file, an invalid picture for a DWG drawing).
QImage RenderFilePreview(const QString& file, bool textDocument, const QSize& box, QString* error = nullptr);

} // namespace fer
