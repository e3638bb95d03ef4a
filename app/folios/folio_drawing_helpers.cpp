/*
 * Resolves the field codes found in drawings and loads the folios of a distribution.
 * GetImageAttribInfos expands a code to a dataset and field, lets mapContactorField replace them
 * when a contactor is drawn, then fills in the attribute's names and label; on the way it can move
 * the current row of shared datasets. ChargeFolios reads the rows through small column helpers
 * that tolerate missing columns, and ends with RenumberDiagramFolios, whose result it returns. Two
 * further functions sort files by extension.
 */
#include "folios/folio_drawing_helpers.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/record_dataset.h"
#include "document/contactor_drawing.h"
#include "document/project_document.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "print/folio/folio_languages.h"

#include <QFileInfo>
#include <cstring>
#include <functional>

namespace fer {

namespace {

// The FolioType whose page numbers must be unique; folios of other types keep their number
// whatever it is.
constexpr int kDiagramFolio = 10;

// Keeps what lies between the first "@" and the next "|", without signs or spaces: "x@CI 12|30"
// gives "CI12". Without an "@" the text is taken from its start.
QString compactId(const QString& strAttrib)
{
    QString id = strAttrib.mid(std::max<qsizetype>(0, strAttrib.indexOf(QLatin1Char('@'))));
    if (const qsizetype bar = id.indexOf(QLatin1Char('|')); bar >= 0)
        id = id.left(bar);
    id.remove(QLatin1Char('@'));
    id.remove(QLatin1Char(' '));
    return id;
}

// Falls back on the bare field name when there is no print module, and on the module's current
// language when none is given.
QString labelOf(const QString& table, const QString& field, const QString& language)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return field;
    const QString lang = language.isEmpty() ? module->FCurrentLanguage : language;
    return module->LabelOfField(false, table, true, lang, field);
}

// Takes at most N - 1 characters, so a field of 26 keeps 25. A missing or null column leaves the
// field as it was.
template <std::size_t N>
void setText(WideText<N>& field, const platform::SqlRecordset& rs, const char* column)
{
    const QString name = QString::fromLatin1(column);
    if (rs.hasField(name) && !rs.isNull(name))
        field.setText(rs.value(name).toString().left(int(N) - 1));
}

// A column's number, `current` when the column is missing or null (the
// record's fields are packed: they are assigned, never bound).
template <typename T>
T numberOf(const platform::SqlRecordset& rs, const char* column, T current)
{
    const QString name = QString::fromLatin1(column);
    return rs.hasField(name) && !rs.isNull(name) ? T(rs.value(name).toLongLong()) : current;
}

// Any number other than zero counts as true, -1 included; a missing or null column changes
// nothing.
void setBool(Bool8& field, const platform::SqlRecordset& rs, const char* column)
{
    const QString name = QString::fromLatin1(column);
    if (rs.hasField(name) && !rs.isNull(name))
        field = rs.value(name).toLongLong() != 0;
}

// Copies the smaller of the two sizes: 40 bytes read into a field of 60 leave its last 20 as they
// were, and a longer value is cut at N.
template <std::size_t N>
void setBytes(std::uint8_t (&field)[N], const platform::SqlRecordset& rs, const char* column)
{
    const QString name = QString::fromLatin1(column);
    if (!rs.hasField(name) || rs.isNull(name))
        return;
    const QByteArray bytes = rs.value(name).toByteArray();
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(N, std::size_t(bytes.size())));
}

// The contactor's fields in place of the second device's while a board
// diagram draws a contactor: the dataset's row becomes the circuit drawn.
void mapContactorField(const TProjectDocument* doc, TJvKprFerDataset*& table, platform::TField*& field, QString& id,
                       QString& signature, QString& tableName)
{
    // The parameters are references, and every early return before a replacement leaves the
    // caller's table, field and names untouched.
    if (!doc || !IsContacteurToDraw(*doc) || table->RecordCount() < 1 ||
        table->Signature.compare(QLatin1String("CONF"), Qt::CaseInsensitive) != 0)
        return;
    const QString name = field->FieldName;
    const bool mark = name.compare(QLatin1String("RepereContact"), Qt::CaseInsensitive) == 0;
    const bool rating = name.compare(QLatin1String("CalibreAppareil2"), Qt::CaseInsensitive) == 0;
    const bool poles = name.compare(QLatin1String("NbPolesAppareil2"), Qt::CaseInsensitive) == 0;
    if (!mark && !rating && !poles)
        return;
    // The row must be selected before the two fields below are read, since they give the values of
    // the current row.
    table->SetRecNo(doc->CellToDraw);
    const platform::TField* present = table->FindField(QStringLiteral("Appareil2Present"));
    const platform::TField* type = table->FindField(QStringLiteral("TypeAppareil2"));
    // A second device that is present and of type 19 already describes itself in these fields, so
    // they are kept.
    if (present && present->AsBoolean() && type && type->AsInteger() == 19)
        return;
    if (mark) {
        if (platform::TField* prot = table->FindField(QStringLiteral("RepereProt"))) {
            field = prot;
            // Index() counts from 0 and the codes from 1: a field at index 4 gives "CONF5". The
            // table stays the same, so the signature and table name stand.
            id = QStringLiteral("CONF") + QString::number(prot->Index() + 1);
        }
        return;
    }
    TJvKprFerDataset* circuits = GetTableFromSignature(QStringLiteral("CI"));
    platform::TField* target =
        circuits ? circuits->FindField(rating ? QStringLiteral("ProtCalibre") : QStringLiteral("ProtNeutre")) : nullptr;
    if (!target)
        return;
    // The same CellToDraw selects the row in both datasets, so the circuit read is the one in the
    // cell being drawn.
    circuits->SetRecNo(doc->CellToDraw);
    // Table, field, tag, signature and table name change together, or the attribute would mix two
    // tables. For the tag, a field at index 12 gives 12 + 1 - 3, hence "CI10".
    table = circuits;
    field = target;
    // The circuit codes do not count the three fields of the record's header.
    id = QStringLiteral("CI") + QString::number(target->Index() + 1 - 3);
    signature = QStringLiteral("CI");
    tableName = QStringLiteral("CI");
}

} // namespace

// Answers true only when the code leads to a field of a dataset. On false, infos is either
// untouched or, for a "DIC" code, partly filled.
bool GetImageAttribInfos(const QString& strAttrib, TAttribInfos& infos, bool printing, const QString& language,
                         const TProjectDocument* doc)
{
    // 1. Only while a dossier part prints.
    if (!printing)
        return false;
    // 2. The code from its first "@".
    const qsizetype at = strAttrib.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    TChampsDef def;
    // Any text before the "@" is dropped here; a code that does not expand, or has no table, ends
    // the search.
    if (!ExpandChamp(strAttrib.mid(at), def) || !def.Table)
        return false;
    TJvKprFerDataset* table = def.Table;
    // 3. The field of the code's number.
    platform::TField* field = ChpNumToField(def.ChpNum, *table);
    if (field) {
        // 4.1-4.2 The signature of the labels and the compact tag.
        QString signature = FormatSignatureTable(*table);
        QString id = compactId(strAttrib);
        QString tableName = def.Signature;
        // 4.3 A contactor drawn names the contactor's fields.
        mapContactorField(doc, table, field, id, signature, tableName);
        // 4.4-4.8 The attribute: tag, name, label, block and table.
        infos.Id = id;
        infos.Name = field->FieldName;
        infos.Prompt = labelOf(signature, field->FieldName, language);
        infos.Default.clear();
        // BlockName is an input as well as a result, so it is tested before being overwritten: a
        // request for "GUID" on "CONF" is answered with the block "CI".
        const bool guid = infos.BlockName == QLatin1String("GUID");
        infos.BlockName = guid && table->Signature.compare(QLatin1String("CONF"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("CI")
                              : table->Signature;
        infos.TableName = tableName;
        return true;
    }
    // 5. The dictionary's fuse and breaker entries.
    if (table->Signature.compare(QLatin1String("DIC"), Qt::CaseInsensitive) == 0) {
        infos.BlockName = def.Signature;
        infos.TableName = def.Signature;
        // ChpNum counts from 1, so code number 27 gives "Fus" and 63 gives "Disj". Other numbers
        // leave Name and Prompt as they came in.
        if (def.ChpNum - 1 == 26) {
            infos.Name = QStringLiteral("Fus");
            infos.Prompt = LabelOfDicField(QStringLiteral("Fus"));
        } else if (def.ChpNum - 1 == 62) {
            infos.Name = QStringLiteral("Disj");
            infos.Prompt = LabelOfDicField(QStringLiteral("Disj"));
        }
    }
    return false;
}

bool IsDrawingFileExt(const QString& fileName)
{
    // Only the last extension counts, in any case: "plan.v2.DXF" is a drawing, a name without
    // extension is not.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return ext == QLatin1String("dxf") || ext == QLatin1String("dwg") || ext == QLatin1String("wmf") ||
           ext == QLatin1String("emf");
}

// Narrower than IsDrawingFileExt: the metafiles wmf and emf are drawings but not CAD files.
bool IsCadFileExt(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return ext == QLatin1String("dxf") || ext == QLatin1String("dwg");
}

// Makes the numbers of the diagram folios unique in list order and answers true when none had to
// change. The first folio to use a number keeps it: 1, 1, 2 becomes 1, 2, 3, because the second
// takes the free 2 and so displaces the third. Negative numbers are left alone.
bool RenumberDiagramFolios(QVector<TFolioRec>& folios)
{
    bool kept = true;
    // Room for twice the rows; number 0 is never given.
    QVector<bool> used(std::max<qsizetype>(1, 2 * folios.size()), false);
    // The list has at least one element even without folios, so this index is valid; marking 0 as
    // used also gives a folio numbered 0 a new number.
    used[0] = true;
    for (TFolioRec& f : folios) {
        if (f.FolioType != kDiagramFolio || f.NumPage < 0)
            continue;
        // The range is tested first, which protects the lookup. With three folios the list holds 0
        // to 5, so a number 9 is replaced by the lowest free one.
        if (f.NumPage >= used.size() || used[f.NumPage]) {
            // Each folio marks at most one number, so at most half of the list is taken when a
            // folio asks for a free one.
            const qsizetype free = used.indexOf(false);
            if (free < 0)
                continue;
            f.NumPage = int32_t(free);
            kept = false;
        }
        used[f.NumPage] = true;
    }
    return kept;
}

bool ChargeFolios(platform::SqlConnection& cfg, const QString& distrib, QVector<TFolioRec>& folios,
                  const std::function<QString(const QString&)>& absolutePath)
{
    folios.clear();
    // The order by FolioID also decides which of two folios with the same page number keeps it.
    platform::SqlRecordset rs =
        cfg.select(QStringLiteral("SELECT * FROM Folios WHERE DistribAttache=? ORDER BY FolioID"), {distrib});
    for (; !rs.eof(); rs.next()) {
        // Starts zeroed, so a column the table lacks or holds as null leaves zero or an empty text
        // in the record.
        TFolioRec f{};
        setText(f.FolioGUID, rs, "FolioGUID");
        setText(f.DistribAttache, rs, "DistribAttache");
        f.FolioID = numberOf(rs, "FolioID", f.FolioID);
        f.FolioType = numberOf(rs, "FolioType", f.FolioType);
        f.ModeleID = numberOf(rs, "ModeleID", f.ModeleID);
        setBool(f.ModePortrait, rs, "ModePortrait");
        f.NbCirPerPage = numberOf(rs, "NbCirPerPage", f.NbCirPerPage);
        setText(f.FichierAttache, rs, "FichierAttache");
        // The path is converted only when the caller supplies a function and the folio has a file;
        // the result is cut to 255 characters.
        if (absolutePath && !f.FichierAttache.text().isEmpty())
            f.FichierAttache.setText(absolutePath(f.FichierAttache.text()).left(255));
        f.NumPage = numberOf(rs, "NumPage", f.NumPage);
        setText(f.RepereFolio, rs, "RepereFolio");
        setText(f.DesignationFolio, rs, "DesignationFolio");
        setBool(f.DefiniParFolio, rs, "DefiniParFolio");
        f.TypeChoixFichier = numberOf(rs, "TypeChoixFichier", f.TypeChoixFichier);
        if (rs.hasField(QStringLiteral("DateFichier")) && !rs.isNull(QStringLiteral("DateFichier")))
            f.DateFichier = rs.value(QStringLiteral("DateFichier")).toDouble();
        setBytes(f.LogFont, rs, "LogFont");
        f.FontColor = numberOf(rs, "FontColor", f.FontColor);
        f.wfFlags = numberOf(rs, "wfFlags", f.wfFlags);
        f.Scale = numberOf(rs, "Scale", f.Scale);
        setBool(f.AllwaysImpPg, rs, "AllwaysImpPg");
        setText(f.RevisionIndex, rs, "RevisionIndex");
        setText(f.NomGenerique, rs, "NomGenerique");
        setText(f.Extension, rs, "Extension");
        setText(f.NomGeneriqueAppExterne, rs, "NomGeneriqueAppExterne");
        setText(f.ExtensionAppExterne, rs, "ExtensionAppExterne");
        setBool(f.DefiniAfr, rs, "DefiniAfr");
        f.TypeFav = numberOf(rs, "TypeFav", f.TypeFav);
        setBool(f.PT_addautoTj, rs, "PT_addautoTj");
        setText(f.PT_template, rs, "PT_template");
        setBool(f.PT_multiple, rs, "PT_multiple");
        setBool(f.PT_array, rs, "PT_array");
        setBool(f.PT_addCircuitSeparator, rs, "PT_addCircuitSeparator");
        setBool(f.PT_addCircuitOnApp, rs, "PT_addCircuitOnApp");
        setBytes(f.NotVisibleDWGLayers, rs, "NotVisibleDWGLayers");
        setBytes(f.NotPlottingDWGLayers, rs, "NotPlottingDWGLayers");
        folios << f;
    }
    // False tells the caller that some numbers in memory differ from those in the database;
    // nothing is written back here.
    return RenumberDiagramFolios(folios);
}

} // namespace fer
