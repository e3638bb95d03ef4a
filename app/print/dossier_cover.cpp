/*
 * Draws a dossier's cover page, a frame with a heading and rows of project facts, and wraps it in
 * a printer-out that prints it once. Lengths are given in millimetres and converted with the
 * page's dpi, so the layout keeps its size on any device. The shorter DrawDossierCover builds a
 * study from the project and passes it to the longer one, which does the drawing.
 */
#include "print/dossier_cover.h"

#include "document/project_document.h"

#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QLocale>

namespace fer {

void DrawDossierCover(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc)
{
    TCoverStudy study;
    // The distribution stays empty, so the cover leaves out the rows about one.
    study.etude = doc.FInfos;
    DrawDossierCover(canvas, page, dpi, doc, study);
}

void DrawDossierCover(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc,
                      const TCoverStudy& study)
{
    // With 25.4 mm to the inch, 15 mm at 300 dpi is 177.2, rounded to 177.
    const auto at = [dpi](double millimetres) { return int(std::lround(millimetres * dpi / 25.4)); };
    // The values are copied out of the packed record before use.
    const QString title = study.etude.Affaire.text();
    const QString reference = study.etude.NoAffaire.text();
    const QString revision = study.etude.IndiceG.text();
    // The counts are those of the whole project, even on the cover of a single distribution.
    const int boards = doc.FInfos.nbTabs;
    const int circuits = doc.FInfos.nbCirs;

    QPainter& painter = canvas.painter();
    // Paired with restore() at the end, so the caller's painter keeps its pen and brush.
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1, at(0.5))));
    painter.setBrush(Qt::NoBrush);
    canvas.Rectangle({page.Left + at(5), page.Top + at(5), page.Right - at(5), page.Bottom - at(5)});

    QFont heading(QStringLiteral("Arial"));
    heading.setBold(true);
    // At a very low dpi the size could round to 0, which QFont does not accept as a pixel size.
    heading.setPixelSize(std::max(1, at(8.5)));
    canvas.SetFont(heading);
    canvas.SetTextColor(Qt::black);
    canvas.SetTextAlign(0);
    const int left = page.Left + at(15);
    int y = page.Top + at(40);
    // An untitled project is headed by its file name without the extension.
    canvas.TextOut(left, y, title.isEmpty() ? QFileInfo(doc.FileName()).completeBaseName() : title);

    QFont body(QStringLiteral("Arial"));
    body.setPixelSize(std::max(1, at(4.2)));
    canvas.SetFont(body);
    QStringList rows = {
        QStringLiteral("Dossier de l'affaire"),
        QStringLiteral("Fichier : %1").arg(QFileInfo(doc.FileName()).fileName()),
        QStringLiteral("N° d'affaire : %1").arg(reference),
        QStringLiteral("Indice de révision : %1").arg(revision),
        QStringLiteral("Distributions : %1    Circuits : %2").arg(boards).arg(circuits),
        QStringLiteral("Imprimé le %1").arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)),
    };
    // The dossier of one distribution names it, with its designation and plan.
    if (!study.distribution.isEmpty()) {
        // `distribution` only decides whether these rows appear; the name printed is taken from
        // the study record.
        rows << QStringLiteral("Distribution : %1").arg(study.etude.Desi1.text());
        const QString designation = study.etude.Desi2.text() + study.etude.Desi3.text();
        if (!designation.isEmpty())
            rows << designation;
        if (!study.numeroPlan.isEmpty())
            rows << QStringLiteral("N° de plan : %1").arg(study.numeroPlan);
    }
    y += at(25);
    for (const QString& row : rows) {
        canvas.TextOut(left, y, row);
        y += at(10);
    }
    painter.restore();
}

TDossierCoverPrinter::TDossierCoverPrinter(QObject* owner, TProjectDocument* doc, TDrawCover draw)
    : TPrinterOut(owner), m_doc(doc), m_draw(std::move(draw))
{
    Title = QStringLiteral("Page de garde");
    OnPrintClient = [this](TCustomPrinterOut*, int) {
        // Set before the early return, so it is false even when there is no document or canvas.
        Continue = false;
        TProjectDocument* d = Document();
        TCanvas* canvas = Canvas();
        if (!d || !canvas)
            return;
        const double dpi = PageDpi();
        // A drawing function given by the caller wins over a study, and a study over the plain
        // project cover. The choice is made at print time, so SetStudy may follow construction.
        if (m_draw)
            m_draw(*canvas, RectDraw, dpi, *d);
        else if (m_hasStudy)
            DrawDossierCover(*canvas, RectDraw, dpi, *d, m_study);
        else
            DrawDossierCover(*canvas, RectDraw, dpi, *d);
    };
}

// The QPointer turns null when the document is destroyed, and the cast then gives null, which the
// print handler checks.
TProjectDocument* TDossierCoverPrinter::Document() const { return qobject_cast<TProjectDocument*>(m_doc.data()); }

} // namespace fer
