#pragma once
// The properties of a board diagram picture, without a window: the values
// the properties dialog shows for a picture record (place, scales, turn, and
// for a form its line and caption), which of them it shows, their limits, and
// the record they give back.
#include "records/diagram_image.h"

#include <QString>
#include <QStringList>

namespace fer {

// A picture of a drawing file (which may turn) rather than an image.
bool IsDrawingFile(const QString& file);

struct TImagePropertyValues {
    // "Géométrie"
    int y0 = 0, x0 = 0;
    bool proportional = false;
    double scaleX = 100, scaleY = 100, angle = 0;
    // "Ligne"
    int lineStyle = 0;
    uint32_t lineColour = 0;
    int lineWidth = 1, lineScale = 1;
    // "Texte"
    QString caption;
    int alignH = 0, positionH = 0, positionV = 0;
    int captionRotation = 0;
    double captionScale = 1.0;
    bool visible = true;
    // "Fonte"
    QString fontName;
    uint32_t fontColour = 0;
    int fontHeight = 12;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

class TImagePropertiesModel {
public:
    // The line kinds and the caption placements, as listed.
    static QStringList LineStyles();
    static QStringList HorizontalPlaces();
    static QStringList VerticalPlaces();

    // Fills the values from a record; `absoluteFile` its file, `standardFolder`
    // the standard diagrams folder, `drawing` whether its picture is a
    // drawing (which may turn).
    void SetInsertImage(const TInsertImgEx& image, const QString& absoluteFile, const QString& standardFolder,
                        bool drawing);
    // The values as edited, kept within their limits; with "Proportionnel"
    // the Y scale follows the X scale.
    void SetValues(const TImagePropertyValues& values);
    const TImagePropertyValues& Values() const { return m_values; }
    // The record with the values read back.
    TInsertImgEx Record() const;

    QString Caption() const;
    QString FileLabel() const;
    QString SizeLabel() const;
    // What the dialog shows.
    bool ShowsText() const { return m_isForm; }
    bool ShowsLine() const { return m_isForm; }
    bool ShowsAngle() const { return m_drawing; }
    bool ShowsProportional() const { return !m_isSchema; }
    bool ShowsScaleY() const { return !m_isSchema; }
    QString ScaleXCaption() const { return m_isSchema ? QStringLiteral("Echelle") : QStringLiteral("Echelle X"); }
    bool IsForm() const { return m_isForm; }
    bool IsSchema() const { return m_isSchema; }

private:
    TInsertImgEx m_image{};
    TImagePropertyValues m_values;
    QString m_file;
    bool m_isForm = false, m_isSchema = false, m_drawing = false;
};

} // namespace fer
