// Writes an alert picture of the folio templates: a warning triangle (after
// ISO 7010 W001's shape) in the given colour, black-edged, with its
// exclamation mark, as a 64 × 64 Windows bitmap.
//   alert_picture_writer <#rrggbb> <output.bmp>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: alert_picture_writer <#rrggbb> <output.bmp>\n");
        return 1;
    }
    const QColor colour(QString::fromLatin1(argv[1]));
    if (!colour.isValid()) {
        std::fprintf(stderr, "not a colour: %s\n", argv[1]);
        return 1;
    }
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(32, 4);
    triangle.lineTo(61, 58);
    triangle.lineTo(3, 58);
    triangle.closeSubpath();
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(29, 20, 6, 24), 2, 2);
    p.drawEllipse(QPointF(32, 50), 3.5, 3.5);
    p.end();
    return image.save(QString::fromLocal8Bit(argv[2]), "BMP") ? 0 : 1;
}
