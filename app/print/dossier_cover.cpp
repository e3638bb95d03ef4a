#include "print/dossier_cover.h"

#include "document/project_document.h"

#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace fer {

int DrawDossierCover(QPrinter& printer, QPainter& painter, TProjectDocument& doc)
{
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    const double dpi = printer.resolution();
    const auto at = [dpi](double millimetres) { return millimetres * dpi / 25.4; };

    // The values are copied out of the packed record before use.
    const QString title = doc.FInfos.Affaire.text();
    const QString reference = doc.FInfos.NoAffaire.text();
    const QString revision = doc.FInfos.IndiceG.text();
    const int boards = doc.FInfos.nbTabs;
    const int circuits = doc.FInfos.nbCirs;

    painter.save();
    painter.setPen(QPen(Qt::black, at(0.5)));
    painter.drawRect(page.adjusted(at(5), at(5), -at(5), -at(5)));

    QFont heading(QStringLiteral("Sans Serif"));
    heading.setPointSizeF(24);
    heading.setBold(true);
    painter.setFont(heading);
    QRectF line(page.left() + at(15), page.top() + at(40), page.width() - at(30), at(15));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     title.isEmpty() ? QFileInfo(doc.FileName()).completeBaseName() : title);

    QFont body(QStringLiteral("Sans Serif"));
    body.setPointSizeF(12);
    painter.setFont(body);
    const QStringList rows = {
        QStringLiteral("Dossier de l'affaire"),
        QStringLiteral("Fichier : %1").arg(QFileInfo(doc.FileName()).fileName()),
        QStringLiteral("N° d'affaire : %1").arg(reference),
        QStringLiteral("Indice de révision : %1").arg(revision),
        QStringLiteral("Distributions : %1    Circuits : %2").arg(boards).arg(circuits),
        QStringLiteral("Imprimé le %1").arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)),
    };
    line.translate(0, at(25));
    line.setHeight(at(9));
    for (const QString& row : rows) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, row);
        line.translate(0, at(10));
    }
    painter.restore();
    return 1;
}

} // namespace fer
