/*
 * Turns the rows of the project's Folios table into titled entries for one board, then makes the
 * printer of an inserted one. The loader finds the board's GUID from its mark, reads the rows
 * under that GUID and settles each title against the model's labels. The printer's maker takes
 * such a row with its title and tests the attached file again, so a file gone since the loading
 * gives null rather than a printer.
 */
#include "folios/board_folio_list.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/print_module.h"
#include "document/project_document.h"
#include "folios/folio_drawing_helpers.h"
#include "folios/folio_files.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/document_model.h"
#include "services/folders.h"

#include <QFileInfo>

namespace fer {

namespace {

constexpr int kDiagramFolioType = 10;

// A kind printed from an attached file.
bool AttachedFileKind(int kind) { return kind == 11 || kind == 12 || (kind >= 26 && kind <= 29); }

// The GUID of a board or busbar trunking by its mark.
QString DistributionGuid(TProjectDocument& doc, const QString& distrib)
{
    // Boards are searched before trunkings, so a mark present in both gives the board's GUID. The
    // casts give the two lists one pointer type, and their items count from 1.
    for (const TAfrListItems* list : {static_cast<const TAfrListItems*>(&doc.Tableaux()),
                                      static_cast<const TAfrListItems*>(&doc.KanaPrefs())})
        for (int i = 1; i <= list->Count(); ++i)
            if (const TIdx* idx = list->GetIdx(i); idx && idx->Repere.text().compare(distrib, Qt::CaseInsensitive) == 0)
                return idx->GUID.text();
    return {};
}

} // namespace

bool IsModelDisplayLabel(int modelId, const QString& text)
{
    TPrintModule1* pm = PrintModule1();
    if (!pm || !pm->TranslateDataBase.isOpen())
        return false;
    // The query sets no language, so the labels of all languages are tried. Qt compares them,
    // which also matches accented letters whatever their case.
    platform::SqlRecordset rs = pm->TranslateDataBase.select(
        QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE TypeEntity=? AND IDEntity=?"), {2, modelId});
    for (; !rs.eof(); rs.next())
        if (rs.value(0).toString().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::vector<TBoardFolio> LoadBoardFolioList(TProjectDocument& doc, const QString& distrib, int diagramModelId,
                                            int languageId)
{
    std::vector<TBoardFolio> out;
    platform::SqlConnection* cfg = doc.CfgConnection();
    const QString guid = DistributionGuid(doc, distrib);
    if (!cfg || guid.isEmpty() || !cfg->tableExists(QStringLiteral("Folios")))
        return out;
    const QString projectFolder = QFileInfo(doc.FileName()).absolutePath();
    QVector<TFolioRec> rows;
    ChargeFolios(*cfg, guid, rows,
                 [&](const QString& name) { return Folders().AbsolutePath(name, projectFolder); });
    for (int i = 0; i < int(rows.size()); ++i) {
        TBoardFolio b;
        b.Record = rows[i];
        // The position among all the rows read, which stays true because rows without their file
        // remain in the list.
        b.Index = i;
        const QString designation = b.Record.DesignationFolio.text();
        if (b.Record.FolioType == kDiagramFolioType) {
            // The title is set only for a real retitling; an empty designation or the model's own
            // label leaves it as TBoardFolio starts it.
            if (!designation.isEmpty() && !IsModelDisplayLabel(diagramModelId, designation))
                b.Title = designation;
            out.push_back(b);
            continue;
        }
        TModeleDoc model;
        LoadDocModelLang(b.Record.ModeleID, languageId, model);
        // For a model titled "Notice", an empty designation or one of the model's labels gives
        // "Notice" in the language asked, while "Annexe 3" stays "Annexe 3". A model without a
        // title leaves the designation, even empty.
        b.Title = !model.TitreDocument.isEmpty() &&
                          (designation.isEmpty() || IsModelDisplayLabel(b.Record.ModeleID, designation))
                      ? model.TitreDocument
                      : designation;
        // Either the model's kind or the row's own type is enough to require the file. A missing
        // one clears Kept but does not remove the row.
        if (AttachedFileKind(model.ModelType) || AttachedFileKind(b.Record.FolioType)) {
            const QString file = b.Record.FichierAttache.text();
            b.Kept = !file.isEmpty() && QFileInfo(file).isFile();
        }
        out.push_back(b);
    }
    return out;
}

TFerPrinterOutFolio* CreateInsertedFolioPrinter(TFerPrinterOutFolio* owner, TModeleDoc model, const TFolioRec& folio,
                                                const QString& title)
{
    const QString file = folio.FichierAttache.text();
    // The model came by value, so these changes touch this printer's copy and not the caller's.
    model.TitreDocument = title;
    model.DefiniAfr = true;
    model.Fichier = file;
    model.wfFlags = int16_t(folio.wfFlags);
    if (!AttachedFileKind(model.ModelType) || file.isEmpty() || !QFileInfo(file).isFile())
        return nullptr;
    if (model.ModelType == 11) {
        const QByteArray font(reinterpret_cast<const char*>(folio.LogFont), sizeof folio.LogFont);
        // A font of nothing but zero bytes counts as none, and the model keeps its own; the colour
        // below is taken from the row in both cases.
        if (font.count('\0') != font.size())
            model.LogFont = font;
        model.FontColor = folio.FontColor;
        const QString ext = QFileInfo(file).suffix().toLower();
        // The suffix is lower-cased first, so "Notes.RTF" prints as text; any other extension of
        // kind 11 goes to the PDF printer.
        if (ext == QLatin1String("rtf") || ext == QLatin1String("txt"))
            return new TPrintText(owner, model);
        return new TPrintPDF(owner, model);
    }
    model.Scale = int16_t(folio.Scale);
    return new TPrintGraphics(owner, model);
}

} // namespace fer
