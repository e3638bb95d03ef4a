/*
 * Decides whether a printer's folio template can be used and words the problem for the user. The
 * checks run from worst to mildest: file absent, load failed, then load errors that cost only the
 * frame. The first two also set leftOut.
 */
#include "print/framework/folio_template_check.h"

#include "print/folio/folio.h"
#include "print/framework/printer_out_folio.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

TTemplateProblem FolioTemplateProblem(const TPrinterOut& printer, const QString& folios)
{
    TTemplateProblem p;
    const auto* folioPrinter = qobject_cast<const TPrinterOutFolio*>(&printer);
    // A printer of another class, or one with no template name, has nothing to check and gets the
    // empty problem.
    if (!folioPrinter || folioPrinter->FolioName().isEmpty())
        return p;
    const QString file = QDir::toNativeSeparators(folioPrinter->FolioName());
    const TFolio* folio = folioPrinter->Folio();
    if (!QFileInfo(folioPrinter->FolioName()).isFile()) {
        p.text = QStringLiteral("Le modèle de folio %1 est introuvable : les folios « %2 » ne sont pas imprimés.")
                     .arg(file, folios);
        p.leftOut = true;
        return p;
    }
    if (!folio)
        return p;
    // An empty list of errors joins to an empty string, which the last branch reads as no problem.
    const QString why = folio->LoadErrors.join(QStringLiteral(" ; "));
    if (folio->LoadFailed) {
        p.text = QStringLiteral("Le modèle de folio %1 est endommagé (%2) : les folios « %3 » ne sont pas imprimés.")
                     .arg(file, why.isEmpty() ? QStringLiteral("illisible") : why, folios);
        p.leftOut = true;
    } else if (!why.isEmpty()) {
        p.text = QStringLiteral("Le modèle de folio %1 est incomplet (%2) : les folios « %3 » sont imprimés sans leur "
                                "cadre.")
                     .arg(file, why, folios);
    }
    return p;
}

} // namespace fer
