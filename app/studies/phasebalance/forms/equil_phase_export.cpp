/*
 * Carries out the print and export choices over the rows, titles and totals that Model.Vue()
 * holds. Execute is the entry point: it records the chosen entry, runs its handler and turns a
 * thrown std::exception into a message, so the handlers below it may throw. Printing and workbook
 * export each build a fresh sheet from the view, and the window's grid, when set, is only read for
 * widths and hidden columns. The upload chains three steps: a CSV from ExporteCSVMEA, a POST whose
 * answer is awaited in a local event loop, then the write of that answer to the chosen file.
 * AskSaveName, ShowMessage and ShowSheet replace the program's own dialogs when set.
 */
#include "studies/phasebalance/forms/equil_phase_export.h"

#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "exchange/impexp_models.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/common/grid_printer.h"
#include "studies/loadschedule/load_schedule_csv.h"
#include "studies/loadschedule/forms/load_schedule_sheet_form.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/registry/registry.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "platform/files/save_file.h"
#include <QUrl>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace fer {

namespace {

// Replaces the last suffix only: "bilan.xls" loses 3 + 1 characters and becomes "bilan.xlsx", and
// a name that already ends in the extension comes back unchanged.
QString WithExtension(const QString& name, const QString& ext)
{
    const QFileInfo info(name);
    QString base = name;
    if (!info.suffix().isEmpty())
        base.chop(info.suffix().size() + 1);
    return base + ext;
}

QString Unaccelerated(QString caption) { return caption.remove(QLatin1Char('&')); }

} // namespace

QString NoLoadScheduleServiceText() { return QStringLiteral("Aucun service de bilan de charges n'est configuré"); }

TEquilPhaseExport::TEquilPhaseExport(TEquilPhase& model) : Model(model)
{
    // Each Tag equals the entry's index in Entrees, which Execute relies on when it stores the Tag
    // as the button's index.
    Entrees = {{QStringLiteral("Imprimer..."), TEntreeExport::Imprimer, QString(), 0},
               {QStringLiteral("Exporter..."), TEntreeExport::Exporter, QString(), 1}};
}

void TEquilPhaseExport::message(const QString& text) const
{
    if (ShowMessage)
        ShowMessage(text);
    else
        ShowMessageEx(text);
}

void TEquilPhaseExport::ChargeModelesExport(const QString& folder)
{
    // Cuts the menu back to the two fixed entries, so loading again, or with an empty folder, does
    // not pile up templates from an earlier call.
    Entrees.resize(2);
    if (folder.isEmpty())
        return;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.xlsx"), QStringLiteral("*.xls")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        // QDir matches name filters without regard to case by default, so "PLAN.XLSX" arrives here
        // and must be lowered before it is compared.
        const QString ext = f.suffix().toLower();
        if (ext != QLatin1String("xlsx") && ext != QLatin1String("xls"))
            continue;
        TEntreeMenu e;
        e.Caption = f.completeBaseName();
        e.File = f.absoluteFilePath();
        // Only the base name decides, in either case and at any position: "Bilan_mea_2.xlsx"
        // becomes an upload entry, while "Bilan.xlsx" opens as a sheet.
        e.Kind = e.Caption.contains(QLatin1String("MEA"), Qt::CaseInsensitive) ? TEntreeExport::EnvoiBilan
                                                                              : TEntreeExport::Feuille;
        // Taken before the push, so it is the index the entry is about to get: the first template
        // gets 2.
        e.Tag = int(Entrees.size());
        Entrees.push_back(e);
    }
    // A shorter menu may no longer hold the remembered entry; the button then goes back to
    // printing.
    if (FbtExportIndex >= int(Entrees.size()))
        FbtExportIndex = 0;
}

QString TEquilPhaseExport::BoutonCaption() const
{
    // The range is checked here too, because a load with an empty folder returns before the index
    // is reset: with an index of 4 and two entries left, the caption is that of the first.
    return FbtExportIndex >= 0 && FbtExportIndex < int(Entrees.size())
               ? Unaccelerated(Entrees[size_t(FbtExportIndex)].Caption)
               : Unaccelerated(Entrees.front().Caption);
}

void TEquilPhaseExport::Execute(int index)
{
    if (index < 0 || index >= int(Entrees.size()))
        return;
    // Stored before the action runs, so the button keeps this entry even when the action is
    // cancelled or fails.
    FbtExportIndex = Entrees[size_t(index)].Tag;
    // A copy, so the handler's entry stays valid even if Entrees is rebuilt while a dialog is
    // open.
    const TEntreeMenu entry = Entrees[size_t(index)];
    try {
        switch (entry.Kind) {
        case TEntreeExport::Imprimer:
            Imprimer1Click();
            break;
        case TEntreeExport::Exporter:
            Exporter1Click();
            break;
        case TEntreeExport::Feuille:
            OuvreFeuilleModele(entry);
            break;
        case TEntreeExport::EnvoiBilan:
            ExporterLSD_MEAClick();
            break;
        }
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
    }
}

// Grille counts from 0 and the sheet from 1, with two rows taken by titles and totals: Grille[0]
// lands in sheet row 3. Hidden rows and columns are written as well, unlike in FeuilleImpression.
void TEquilPhaseExport::Feuille(platform::spread::SpreadSheet& sheet) const
{
    const int rows = int(Model.Vue().Grille.size());
    sheet.setMaxCols(equilcol::Count);
    sheet.setMaxRows(rows + 2);
    for (int c = 1; c <= equilcol::Count; ++c) {
        sheet.setValue(c, 1, Model.Vue().Titres[c]);
        sheet.setValue(c, 2, Model.Vue().Totaux[c]);
        for (int r = 1; r <= rows; ++r)
            sheet.setValue(c, r + 2, Model.Vue().Grille[size_t(r - 1)].Cells[c]);
    }
}

bool TEquilPhaseExport::ExporteClasseur(const QString& fileName, QString* error) const
{
    platform::spread::SpreadSheet sheet;
    Feuille(sheet);
    const QFileInfo target(fileName);
    // Kept in the target's own folder so that the rename stays on one volume; "bilan.xlsx" is
    // first written as ".~bilan.xlsx.tmp". A failed write therefore never touches an existing
    // workbook.
    const QString temporary = target.absolutePath() + QStringLiteral("/.~") + target.fileName() + QStringLiteral(".tmp");
    QString why;
    // Excel accepts at most 31 characters in a sheet name, and none that is empty.
    bool ok = platform::spread::SpreadXlsx::write(sheet, temporary, Model.Entree().Nom.isEmpty()
                                                                       ? QStringLiteral("Feuil1")
                                                                       : Model.Entree().Nom.left(31),
                                                 &why);
    if (ok) {
        // QFile::rename does not overwrite, so the existing file has to go first.
        QFile::remove(fileName);
        ok = QFile::rename(temporary, fileName);
        if (!ok)
            why = QStringLiteral("Impossible de modifier le fichier ") + fileName;
    }
    // Both a failed write and a failed rename end here: the temporary file is removed, and the
    // caller gets the writer's reason or, when it gave none, the general text. `error` may be
    // null.
    if (!ok) {
        QFile::remove(temporary);
        if (error)
            *error = why.isEmpty() ? QStringLiteral("Impossible de modifier le fichier ") + fileName : why;
    }
    return ok;
}

// Here titles and totals go into real header rows, so Grille[0] is sheet row 1 and not row 3 as in
// Feuille. An empty grid still gets one blank row.
void TEquilPhaseExport::FeuilleImpression(platform::spread::SpreadSheet& sheet) const
{
    using namespace platform::spread;
    const int rows = int(Model.Vue().Grille.size());
    sheet.setMaxCols(equilcol::Count);
    sheet.setMaxRows(std::max(rows, 1));
    sheet.settings.colHeaderRows = 2;
    sheet.settings.rowHeaderDisplay = 1; // the rows' numbers
    for (int c = 1; c <= equilcol::Count; ++c) {
        sheet.setData(c, SS_HEADER, Model.Vue().Titres[c]);
        sheet.setData(c, SS_HEADER + 1, Model.Vue().Totaux[c]);
        // A column without data of its own, or with a negative width, keeps the sheet's default
        // width.
        if (FsGrille && FsGrille->colData(c) && FsGrille->colData(c)->width >= 0)
            sheet.setColWidth(c, FsGrille->colWidth(c));
    }
    for (int r = 1; r <= rows; ++r) {
        const TEquilGridRow& row = Model.Vue().Grille[size_t(r - 1)];
        for (int c = 1; c <= equilcol::Count; ++c)
            sheet.setData(c, r, row.Cells[c]);
        sheet.showRow(r, !row.Hidden);
    }
    // Without a window's grid to copy from, the columns Contenu and Ordre are the ones hidden.
    for (int c = 1; c <= equilcol::Count; ++c)
        sheet.showCol(c, FsGrille ? !FsGrille->isColHidden(c) : c != equilcol::Contenu && c != equilcol::Ordre);
    // The phase totals and the row numbers take the plain type of the current's total.
    const TSS_CellType text = sheet.cellType(equilcol::Ib, SS_HEADER + 1);
    sheet.setCellType(equilcol::Phase1, SS_HEADER + 1, equilcol::Phase3, SS_HEADER + 1, text);
    // With no rows the range would run from 1 to 0, so it is skipped.
    if (rows > 0)
        sheet.setCellType(SS_HEADER, 1, SS_HEADER, rows, text);
}

void TEquilPhaseExport::Imprimer1Click()
{
    // A grid of its own for the print: the window's grid stays as it is, on
    // every path.
    TFSpread8 grid;
    // The sheet behind the control must exist before it can be filled; if there is still no handle
    // below, nothing is printed.
    grid.HandleNeeded();
    grid.SetMaxCols(equilcol::Count);
    grid.SetMaxRows(std::max(int(Model.Vue().Grille.size()), 1));
    if (!grid.Handle())
        return;
    FeuilleImpression(*grid.Handle());
    if (GridPrinter())
        GridPrinter()(grid, Model.Vue().Caption);
}

void TEquilPhaseExport::Exporter1Click()
{
    const QString filter = QStringLiteral("Enregistrer au format classeur Excel (*.xlsx)|*.xlsx");
    const QString chosen = AskSaveName ? AskSaveName(filter, Model.Entree().Nom)
                                       : platform::GetSaveFileName(nullptr, QString(), Model.Entree().Nom,
                                                                   QStringLiteral("Classeur Excel (*.xlsx)"));
    // An empty name means the user gave up, which ends the export without a message.
    if (chosen.isEmpty())
        return;
    QString error;
    if (!ExporteClasseur(WithExtension(chosen, QStringLiteral(".xlsx")), &error))
        message(error);
}

void TEquilPhaseExport::OuvreFeuilleModele(const TEntreeMenu& entry)
{
    // The extension is tested first, then the file itself, so a binary workbook renamed to .xlsx
    // is refused too. This comes before ShowSheet, which is thus not called for such a file.
    if (QFileInfo(entry.File).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ||
        platform::spread::SpreadXlsx::isBinaryWorkbook(entry.File)) {
        message(QStringLiteral("Classeur .xls non lu : enregistrez-le au format .xlsx"));
        return;
    }
    if (ShowSheet) {
        ShowSheet(entry.File);
        return;
    }
    ShowFeuilleBilan(Model.CurDoc, entry.File, Circuits(), Chiffres());
}

// Keys are upper case whereas Circuits() returns the references as the grid shows them, so a
// lookup must raise the case first. ChiffresLigne counts rows from 1.
TChiffresLignes TEquilPhaseExport::Chiffres() const
{
    TChiffresLignes out;
    for (int r = 1; r <= int(Model.Vue().Grille.size()); ++r)
        out.insert(Model.Vue().Grille[size_t(r - 1)].Cells[equilcol::Repere].toUpper(), Model.ChiffresLigne(r));
    return out;
}

QStringList TEquilPhaseExport::Circuits() const
{
    QStringList refs;
    for (const TEquilGridRow& row : Model.Vue().Grille)
        refs << row.Cells[equilcol::Repere];
    return refs;
}

// Returns an empty path when the print module or the named model is absent; EnvoieBilanCSV takes
// that as nothing to send.
QString TEquilPhaseExport::ExporteCSVMEA(const QString& folder)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return QString();
    // The models are read from this database, so it is opened here if nothing has done so yet.
    if (!module->TranslateDataBase.isOpen())
        module->TranslateDataBase.open();
    TImpExpModels models(module->TranslateDataBase, module->FCurrentLanguage);
    const std::optional<TImpExpModel> model = models.ModelNamed(LoadScheduleModelName());
    if (!model)
        return QString();
    TExportParModele options;
    options.Kinds = {QStringLiteral("CI"), QStringLiteral("CONF")};
    // With an unnamed distribution the filter stays at its default instead of holding an empty
    // name.
    if (!Model.Entree().Nom.isEmpty())
        options.Distributions = {Model.Entree().Nom};
    options.Folder = folder;
    options.ShowMessage = ShowMessage;
    return ExportParModele(Model.CurDoc, *model, options);
}

QString TEquilPhaseExport::OptionsKey() { return ProductRegKey + QLatin1Char('\\') + VersionKey + QStringLiteral("\\Options"); }

// Not a pure read: a missing value is written as "TRUE" on the first call. Any stored text other
// than "TRUE", in either case, selects the development host, and a key that cannot be opened
// counts as production.
bool TEquilPhaseExport::IsSiteProduction()
{
    platform::TRegistry reg;
    if (!reg.OpenKey(OptionsKey(), true))
        return true;
    if (reg.ValueExists(QStringLiteral("LoadScheduleSiteProd")))
        return reg.ReadString(QStringLiteral("LoadScheduleSiteProd")).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) ==
               0;
    reg.WriteString(QStringLiteral("LoadScheduleSiteProd"), QStringLiteral("TRUE"));
    return true;
}

QString TEquilPhaseExport::ServiceHost()
{
    platform::TRegistry reg;
    // Opened read-only, so asking for the host does not create the options key; without the key
    // the host is empty and IsSiteProduction is not reached.
    if (!reg.OpenKeyReadOnly(OptionsKey()))
        return QString();
    return reg.ReadString(IsSiteProduction() ? QStringLiteral("LoadScheduleHost") : QStringLiteral("LoadScheduleHostDev"))
        .trimmed();
}

void TEquilPhaseExport::ExporterLSD_MEAClick()
{
    if (Model.CurDoc.Circuits().Count() == 0)
        return;
    // Checked before the file dialog, so the user is not asked for a name that could not be used.
    if (ServiceHost().isEmpty()) {
        message(NoLoadScheduleServiceText());
        return;
    }
    const QString filter = QStringLiteral("Enregistrer au format classeur Excel (*.xlsx)|*.xlsx");
    const QString name = WithExtension(Model.Entree().Nom, QStringLiteral(".xlsx"));
    const QString chosen = AskSaveName ? AskSaveName(filter, name)
                                       : platform::GetSaveFileName(nullptr, QString(), name,
                                                                   QStringLiteral("Classeur Excel (*.xlsx)"));
    if (chosen.isEmpty())
        return;
    EnvoieBilanCSV(QString(), WithExtension(chosen, QStringLiteral(".xlsx")));
}

// Reports a missing host by message and returns quietly when there is no readable CSV, but throws
// on timeout, HTTP error or failed write. Execute shows those errors; a direct caller must catch
// them.
void TEquilPhaseExport::EnvoieBilanCSV(QString csv, const QString& target)
{
    const QString host = ServiceHost();
    if (host.isEmpty()) {
        message(NoLoadScheduleServiceText());
        return;
    }
    if (csv.isEmpty())
        csv = ExporteCSVMEA();
    QFile in(csv);
    if (csv.isEmpty() || !in.exists() || !platform::OpenFile(in, QIODevice::ReadOnly))
        return;
    const QByteArray body = in.readAll();
    in.close();
    // A host without a scheme gets https; setPath then replaces any path the setting carried.
    QUrl url(host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host);
    url.setPath(QStringLiteral("/service/fbt/meareport"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/csv; charset=Windows-1252"));
    // Declared before the reply, so the reply is destroyed first, while its manager still exists.
    QNetworkAccessManager manager;
    // A service that does not answer within the delay ends the wait.
    request.setTransferTimeout(std::max(TimeoutMs, 1));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply had already finished, its signal would not come again and the loop would never
    // quit.
    if (!reply->isFinished())
        loop.exec();
    // An expired transfer timeout aborts the reply, which Qt reports as a cancelled operation. It
    // is tested before the status, which would only be 0 here. The delay is rounded up to whole
    // seconds: 1500 ms gives 2499 / 1000 = 2.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        throw std::runtime_error(QStringLiteral("Le service de bilan de charges n'a pas répondu dans les %1 s : "
                                                "le fichier %2 n'a pas été modifié")
                                     .arg((TimeoutMs + 999) / 1000)
                                     .arg(target)
                                     .toStdString());
    // Without any HTTP answer, such as a refused connection, the attribute is invalid and the
    // status becomes 0; errorString then supplies the reason.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (reason.isEmpty() && reply->error() != QNetworkReply::NoError)
        reason = reply->errorString();
    const QByteArray answer = reply->readAll();
    // The target is written only with the service's workbook: a file the
    // user already had there stays as it was.
    if (status != 200)
        throw std::runtime_error(QStringLiteral("Erreur HTTP : %1 - %2").arg(status).arg(reason).toStdString());
    platform::TSaveFile out(target);
    // A short write counts as a failure just like a failed open or commit.
    if (!out.open(QIODevice::WriteOnly) || out.write(answer) != answer.size() || !out.commit())
        throw std::runtime_error(("Impossible de modifier le fichier " + target).toStdString());
}

} // namespace fer
