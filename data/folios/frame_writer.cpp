// Writes the background drawing of a folio template (an enhanced metafile,
// in 0.1 mm) from its readable description: one command a line,
//   SIZE w h                 the page
//   PEN width                the pen (0.1 mm; 0 the thinnest)
//   FONT name height [bold]  the font (character height, 0.1 mm)
//   ALIGN left|center|right  the alignment of the next texts
//   RECT l t r b             a rectangle outline
//   LINE x1 y1 x2 y2         a line
//   TEXT x y text            a text, its top at y
// and ";" comments.
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/rtl/text_encoding.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

int fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: ferlan_frame_writer <description> <output.emf>"));
    QString text;
    if (!platform::readTextFile(QString::fromLocal8Bit(argv[1]), text))
        return fail(QStringLiteral("cannot read %1").arg(QString::fromLocal8Bit(argv[1])));
    const QStringList lines = text.split(QLatin1Char('\n'));
    platform::TMetafile page;
    int w = 0, h = 0;
    for (const QString& raw : lines) {
        const QStringList f = raw.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() == 3 && f[0] == QLatin1String("SIZE")) {
            w = f[1].toInt();
            h = f[2].toInt();
            break;
        }
    }
    if (w <= 0 || h <= 0)
        return fail(QStringLiteral("no SIZE line"));
    page.SetSize(w, h, 254.0, 254.0);
    page.Description = QStringLiteral("Ferlan BT 2026 - fond de folio");
    {
        platform::TMetafileCanvas mc(page, 254.0, 254.0);
        QPainter& p = mc.painter();
        platform::TCanvas& c = mc.canvas();
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        uint32_t align = platform::gdi::TA_TOP | platform::gdi::TA_LEFT;
        int number = 0;
        for (const QString& raw : lines) {
            ++number;
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString& cmd = f[0];
            auto n = [&f](int i) { return f.value(i).toInt(); };
            if (cmd == QLatin1String("SIZE")) {
                continue;
            } else if (cmd == QLatin1String("PEN") && f.size() == 2) {
                p.setPen(QPen(Qt::black, n(1)));
            } else if (cmd == QLatin1String("FONT") && f.size() >= 3) {
                QFont font(f[1]);
                font.setPixelSize(std::max(1, n(2)));
                font.setBold(f.value(3) == QLatin1String("bold"));
                c.SetFont(font);
            } else if (cmd == QLatin1String("ALIGN") && f.size() == 2) {
                align = platform::gdi::TA_TOP | (f[1] == QLatin1String("center") ? platform::gdi::TA_CENTER
                                                 : f[1] == QLatin1String("right") ? platform::gdi::TA_RIGHT
                                                                                  : platform::gdi::TA_LEFT);
            } else if (cmd == QLatin1String("RECT") && f.size() == 5) {
                c.Rectangle({n(1), n(2), n(3), n(4)});
            } else if (cmd == QLatin1String("LINE") && f.size() == 5) {
                c.MoveTo(n(1), n(2));
                c.LineTo(n(3), n(4));
            } else if (cmd == QLatin1String("TEXT") && f.size() >= 4) {
                const QString words = line.section(QLatin1Char(' '), 3, -1, QString::SectionSkipEmpty);
                c.SetTextAlign(align);
                c.TextOut(n(1), n(2), words);
            } else {
                return fail(QStringLiteral("%1:%2: unknown line: %3").arg(QString::fromLocal8Bit(argv[1])).arg(number).arg(line));
            }
        }
    }
    QString error;
    if (!page.SaveToFile(QString::fromLocal8Bit(argv[2]), &error))
        return fail(error);
    return 0;
}
