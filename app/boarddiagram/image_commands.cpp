/*
 * Carries out the picture commands of a board diagram in the two storage modes told apart by
 * ImagesInDB. With it set, pictures are records of a list and Selected is an index from 0; without
 * it, a circuit record holds its picture and Selected is a column number from 1. Insertion goes
 * column by column: find the circuit, ask through the host, fill a record, hand it to the list.
 * Paste is an insertion followed by a copy of the attributes. m_cancelled carries a dismissed file
 * dialog from the inner step out to the loop over the columns.
 */
#include "boarddiagram/image_commands.h"
#include "boarddiagram/image_form_look.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/current_distrib_ops.h"
#include "records/win_types.h"
#include "symbols/diagram_log.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace fer {

namespace {

constexpr uint32_t kNoColour = 0x1FFFFFFF;

QString FolderOf(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    // A root folder already ends with a slash, which must not be doubled or the comparison in
    // SameFolder fails.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// True for files directly in the folder, letter case ignored: with C:/Lib/Formes,
// C:/Lib/Formes/a.wmf matches and C:/Lib/Formes/Sub/a.wmf does not.
bool SameFolder(const QString& file, const QString& folder)
{
    // Without this test an unset folder would become "/" below and match files in the root.
    if (folder.isEmpty())
        return false;
    QString f = QDir::cleanPath(folder);
    if (!f.endsWith(u'/'))
        f += u'/';
    return FolderOf(file).compare(f, Qt::CaseInsensitive) == 0;
}

// A new picture's line and caption.
void NewImageAttributes(TInsertImgEx& r)
{
    r.AngleRotation = 0;
    r.LineWidth = 1;
    r.LineStyle = 0;
    r.LineClr = 0;
    r.LineScale = 1;
    r.BkGndClr = kNoColour;
    r.Caption.clear();
    tagLOGFONTW font;
    // The whole structure is copied into the record as raw bytes, so the fields not set here must
    // be zero.
    std::memset(&font, 0, sizeof font);
    font.lfHeight = 12;
    font.lfFaceName.setText(QStringLiteral("Arial"));
    std::memcpy(r.CaptionFont, &font, sizeof font);
    r.CaptionClr = 0;
    r.CaptionAlign = 0;
    r.CaptionPositionV = 0;
    r.CaptionPositionH = 0;
    r.CaptionRotation = 0;
    r.CaptionScaleX = 1.0f;
    r.CaptionVisible = true;
    r.CaptionAlignV = 0;
}

} // namespace

// The model and the list are kept by reference and must outlive this object; the host is kept as a
// copy of its own.
TImageCommands::TImageCommands(TBoardDiagram& model, TListImageUnif& list, TImageCommandHost host)
    : m_model(model), m_list(list), m_host(std::move(host))
{}

// Standard diagrams keep their proportions even when the user's default says otherwise.
bool TImageCommands::KeepsProportions(const QString& absoluteFile) const
{
    return m_host.Defaults.proportional || SameFolder(absoluteFile, m_host.StandardFolder);
}

int16_t TImageCommands::DefaultY0(int row) const
{
    const int y = m_host.Defaults.y0;
    // Keeps the units of the default and takes the tens from the row: with y0 = 25, row 1 gives 5
    // and row 4 gives 5 + 30 = 35. A row below 1 gives the plain 25.
    return int16_t(row < 1 ? y : y % 10 + (row - 1) * 10);
}

// Columns count from 1. One outside the diagram counts as locked, so this test also guards the
// At(col - 1) calls that follow it.
bool TImageCommands::columnLocked(int col) const
{
    return col < 1 || col > m_model.SymbScr.Count() || m_model.SymbScr.At(col - 1).isLocked;
}

std::vector<int> TImageCommands::InsertImage(const QString& file, int first, int last, int row, bool showDialog,
                                             bool replace)
{
    std::vector<int> done;
    // A copy, because insertForColumn writes the user's choice back into it for the next columns.
    QString chosen = file;
    m_cancelled = false;
    if (first > last)
        std::swap(first, last);
    // The bounds are cut to the diagram: with 10 columns, a block from -2 to 15 runs from 1 to 10.
    for (int col = std::max(first, 1); col <= std::min(last, m_model.SymbScr.Count()); ++col) {
        if (columnLocked(col))
            continue;
        const int index = insertForColumn(col, row, chosen, showDialog, replace);
        // -1 means that the column was skipped, refused or cancelled; m_cancelled tells the last
        // case from the others.
        if (index >= 0)
            done.push_back(index);
        // The file chosen once serves every column of the block; a cancel ends the command.
        if (m_cancelled)
            break;
        if (!chosen.isEmpty())
            showDialog = false;
    }
    return done;
}

std::vector<int> TImageCommands::InsertImageForCircuit(const QString& file, int numCir, int dbIndexImage,
                                                       bool showDialog, bool replace, bool* tableRowChanged)
{
    // Cleared first so that the early returns below report no change.
    if (tableRowChanged)
        *tableRowChanged = false;
    m_cancelled = false;
    // 1. A locked circuit, or associated circuit, keeps its picture.
    if (numCir != 0 && numCir != kAssocCirBase) {
        TRecCir rec{};
        // Associated circuits are numbered above the base: base + 3 is associated circuit 3. Zero
        // and the base itself name no circuit and skip this check.
        const bool read = numCir > kAssocCirBase ? m_model.Doc.LitCirAss(numCir - kAssocCirBase, rec)
                                                  : m_model.Doc.LitCir(numCir, rec);
        // A circuit that cannot be read is treated like a locked one.
        if (!read || rec.DataSais.Verrou)
            return {};
    }
    // 7. The column that shows the circuit, from row 1.
    for (int col = 1; col <= m_model.SymbScr.Count(); ++col)
        if (int(m_model.SymbScr.At(col - 1).wNoCir) == numCir)
            return columnLocked(col) ? std::vector<int>{} : InsertImage(file, col, col, 1, showDialog, replace);
    // No such column: with pictures in the circuit records the circuit takes
    // the file; else the picture's row of the table.
    if (!ImagesInDB && numCir != 0 && numCir != kAssocCirBase) {
        TRecCir rec{};
        const bool read = numCir > kAssocCirBase ? m_model.Doc.LitCirAss(numCir - kAssocCirBase, rec)
                                                  : m_model.Doc.LitCir(numCir, rec);
        QString chosen = file;
        // Set inside the write callback, so it stays false when the insertion is given up before
        // writing.
        bool written = false;
        if (read)
            insertIntoRecord(rec, 0, 1, chosen, showDialog, replace, [this, numCir, &written](const TRecCir& r) {
                written = numCir > kAssocCirBase ? m_model.Doc.EcritCirAss(numCir - kAssocCirBase, r)
                                                 : m_model.Doc.EcritCir(numCir, r, false, nullptr);
            });
        if (tableRowChanged)
            *tableRowChanged = written;
        // No column shows the circuit, so there is nothing to list; the caller learns of the
        // change from `tableRowChanged`.
        return {};
    }
    if (dbIndexImage <= 0 || !ImagesInDB)
        return {};
    QString chosen = file;
    if (showDialog) {
        // A host without a file dialog counts as a cancel.
        chosen = m_host.ChoosePicture ? m_host.ChoosePicture(file, m_host.UserFolder) : QString();
        if (chosen.isEmpty()) {
            m_cancelled = true;
            return {};
        }
    }
    if (chosen.isEmpty())
        return {};
    TInsertImgEx r{};
    m_list.DBGetItem(dbIndexImage, r);
    // The record starts zeroed and the row number is above 0, so a row that was not read cannot
    // match here.
    if (r.Num != dbIndexImage)
        return {};
    // The folder test needs the absolute name, while the record keeps the relative one, cut to 260
    // characters.
    const QString absolute = m_host.AbsolutePath ? m_host.AbsolutePath(chosen) : chosen;
    r.FileName.setText((m_host.RelativePath ? m_host.RelativePath(absolute) : absolute).left(260));
    r.IsForm = SameFolder(absolute, m_host.FormsFolder);
    const bool written = m_list.DBSetItem(dbIndexImage, r);
    if (tableRowChanged)
        *tableRowChanged = written;
    return {};
}

// Gives the list index, or the column number with pictures in the circuit records, and -1 when
// nothing was placed. `file` goes both ways: the dialog's choice is returned in it.
int TImageCommands::insertForColumn(int col, int row, QString& file, bool showDialog, bool replace)
{
    // 1. The column's circuit.
    TRecCir rec{};
    if (m_model.GetCurrentCir(col, rec) != 0)
        return -1;
    if (!ImagesInDB)
        return insertIntoRecord(rec, col, row, file, showDialog, replace,
                                [this, col](const TRecCir& r) { m_model.SetCurrentCir(col, r); })
                   ? col
                   : -1;
    // The GUID is what ties a listed picture to its circuit; without one the picture would have no
    // owner.
    const QString circuitGuid = rec.CirEx.GUID.text();
    if (circuitGuid.isEmpty())
        return -1;
    // The selected picture is replaced only on its own column; elsewhere the
    // picture is a new one.
    int target = -1;
    TInsertImgEx current{};
    // Selected is public and may lie outside the list, so its range is tested before the record is
    // read.
    if (Selected >= 0 && Selected < m_list.Count()) {
        m_list.GetItem(Selected, current);
        if (current.CircuitGUID.text().compare(circuitGuid, Qt::CaseInsensitive) == 0)
            target = Selected;
    }
    const auto abs = [this](const QString& f) { return m_host.AbsolutePath ? m_host.AbsolutePath(f) : f; };
    // 2-3. Replacing asks, unless the file is the same or the replacement is forced.
    if (target >= 0 && !replace) {
        const QString oldFile = abs(current.FileName.text());
        // Both names are made absolute before the comparison, since the stored one may be
        // relative. With no file given yet the question is asked before the dialog opens.
        const bool same = !file.isEmpty() && oldFile.compare(abs(file), Qt::CaseInsensitive) == 0;
        if (!same) {
            // Both names go into a single arg() call, so a "%2" inside the first file name is not
            // taken for a placeholder.
            const QString question = QStringLiteral("Voulez-vous remplacer le schéma %1 par %2")
                                         .arg(QFileInfo(oldFile).fileName(), QFileInfo(file).fileName());
            // Without a Confirm callback the answer is no, and the old picture stays.
            if (!m_host.Confirm || !m_host.Confirm(question))
                return -1;
        }
    }
    // 4. The file dialog, from the file given (else the current one) and its folder.
    if (showDialog) {
        QString initial = file.isEmpty() && target >= 0 ? abs(current.FileName.text()) : abs(file);
        QString folder = initial.isEmpty() ? QString() : QFileInfo(initial).absolutePath();
        if (folder.isEmpty())
            folder = m_host.UserFolder;
        file = m_host.ChoosePicture ? m_host.ChoosePicture(initial, folder) : QString();
        if (file.isEmpty()) {
            m_cancelled = true;
            return -1;
        }
    }
    if (file.isEmpty())
        return -1;
    const QString absolute = abs(file);
    // 6. Proportions and the default place.
    const bool keeps = KeepsProportions(absolute);
    TInsertImgEx r{};
    std::memset(&r, 0, sizeof r);
    if (target >= 0) {
        // A replaced picture keeps its attributes.
        r = current;
        r.Proportional = keeps;
        // The horizontal scale wins: scales of 1.5 and 2 become 1.5 and 1.5.
        if (keeps)
            r.ProportionY = r.ProportionX;
    } else {
        // A new picture belongs to the current distribution and the column's circuit; a replaced
        // one keeps the owner it has.
        r.DistributionGUID.setText(GetCurDistGUID(m_model.Doc).left(40));
        r.CircuitGUID.setText(circuitGuid.left(40));
        r.x0 = m_host.Defaults.x0;
        r.y0 = DefaultY0(row);
        r.ProportionX = m_host.Defaults.xCoef;
        r.ProportionY = keeps ? m_host.Defaults.xCoef : m_host.Defaults.yCoef;
        r.Proportional = keeps;
        NewImageAttributes(r);
        const TUserData& column = m_model.SymbScr.At(col - 1);
        r.noArrSymboles = column.IsAssociated() ? 0 : column.noArrSymboles;
        const QRect where = column.RectBmp;
        // QRect::right() is left + width - 1, so the edges are worked out from the size: left 10
        // and width 20 give 30, not 29.
        const TRect bmp{where.left(), where.top(), where.left() + where.width(), where.top() + where.height()};
        std::memcpy(r.RectBmp, &bmp, sizeof bmp);
    }
    r.FileName.setText((m_host.RelativePath ? m_host.RelativePath(absolute) : absolute).left(260));
    r.IsForm = SameFolder(absolute, m_host.FormsFolder);
    // 9. The picture loaded from the file (none when it is missing or unreadable).
    auto picture = std::make_shared<TDiagramPicture>();
    QString error;
    // For a missing file ApplyChanges is not run and the error stays empty, so the log below tells
    // of files that exist but failed to load.
    if (QFileInfo(absolute).isFile() && ApplyChanges(r, absolute, *picture, error)) {
        const QSize px = picture->Pixels();
        // Eight units per pixel, held within 16 bits: 100 pixels give 800, while 5000 would give
        // 40000 and are cut to 32767.
        r.Height = int16_t(std::clamp(8 * px.height(), 0, 32767));
        r.Width = int16_t(std::clamp(8 * px.width(), 0, 32767));
        m_list.SetPicture(r, std::move(picture));
    } else {
        if (!error.isEmpty())
            qCWarning(lcDiagrams).noquote() << error;
        // The record is still added, with no size and no picture, so the file name is kept.
        r.Height = r.Width = 0;
        m_list.SetPicture(r, nullptr);
    }
    m_list.AddImage(r);
    // A replacement reuses its index, so Selected still points to the same picture.
    const int index = target >= 0 ? target : m_list.Add();
    m_list.SetItem(index, r);
    m_list.UpdateAttributsImage(index);
    return index;
}

// Looks among the circuits, then the associated circuits, then the two sources. An unknown owner
// gives true with `found` false, so a caller that reads the result alone treats it as locked.
bool TImageCommands::ownerLocked(const QString& guid, bool& found) const
{
    TProjectDocument& doc = m_model.Doc;
    found = true;
    TRecCir rec{};
    if (const int n = doc.Circuits().NoItemByGUID(guid); n > 0 && doc.LitCir(n, rec))
        return bool(rec.DataSais.Verrou);
    if (const int n = doc.CircuitsAsso().NoItemByGUID(guid); n > 0 && doc.LitCirAss(n, rec))
        return bool(rec.DataSais.Verrou);
    // Either source may be absent, and one without a GUID is passed over so that an empty `guid`
    // cannot match it.
    for (const TSourceData* source : {doc.SourceNormale(), doc.SourceSecours()})
        if (source && !source->FData.GUID.isEmpty() &&
            source->FData.GUID.text().compare(guid, Qt::CaseInsensitive) == 0)
            return bool(source->FData.Verrou);
    found = false;
    return true;
}

bool TImageCommands::DeleteSelected()
{
    if (!ImagesInDB)
        return deleteColumnImage();
    if (Selected < 0 || Selected >= m_list.Count())
        return false;
    TInsertImgEx r;
    m_list.GetItem(Selected, r);
    bool found = false;
    // A picture whose owner is neither a circuit nor a source (a board's incoming line) stays.
    if (ownerLocked(r.CircuitGUID.text(), found) || !found)
        return false;
    // The picture is marked here, not taken out of the list; CopySelected refuses a picture with
    // this mark.
    m_list.SetImageToDel(Selected, true);
    Selected = -1;
    m_model.Doc.SetAffModified(true);
    return true;
}

QByteArray TImageCommands::CopySelected() const
{
    if (!ImagesInDB)
        return copyColumnImage();
    if (Selected < 0 || Selected >= m_list.Count())
        return {};
    TInsertImgEx r;
    m_list.GetItem(Selected, r);
    if (r.FileName.isEmpty() || r.ASupprimer)
        return {};
    // The memory-only fields mean nothing in another window.
    r.Bmp = 0;
    std::memset(r.RectBmp, 0, sizeof r.RectBmp);
    r.ASupprimer = false;
    // The raw bytes of the record; Paste accepts them by their size, so both must use the same
    // structure.
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

std::vector<int> TImageCommands::Paste(const QByteArray& record, int col, int row)
{
    if (!ImagesInDB) {
        // The size is the one check on the clipboard data, and it also makes the memcpy below stay
        // within the bytes received.
        if (record.size() != int(sizeof(TInsertImg)) || columnLocked(col))
            return {};
        TInsertImg pasted;
        std::memcpy(&pasted, record.constData(), sizeof pasted);
        const QString name = pasted.FileName.text();
        const int saved = Selected;
        Selected = -1;
        std::vector<int> done =
            InsertImage(m_host.AbsolutePath ? m_host.AbsolutePath(name) : name, col, col, row, false, false);
        // When the paste lands on the selected column, Selected stays as the insertion left it.
        if (saved != col)
            Selected = saved;
        return done;
    }
    if (record.size() != int(sizeof(TInsertImgEx)) || columnLocked(col))
        return {};
    TInsertImgEx pasted;
    std::memcpy(&pasted, record.constData(), sizeof pasted);
    const int saved = Selected;
    // With nothing selected, insertForColumn finds no picture to replace: it adds a new one and
    // asks no question. The selection is put back afterwards.
    Selected = -1;
    const QString file = m_host.AbsolutePath ? m_host.AbsolutePath(pasted.FileName.text()) : pasted.FileName.text();
    std::vector<int> added = InsertImage(file, col, col, row, false, false);
    Selected = saved;
    // Empty when the insertion placed nothing; otherwise the new record already has its owner,
    // file, size and default place, which are left alone.
    for (const int i : added) {
        TInsertImgEx r;
        m_list.GetItem(i, r);
        // Everything but the place.
        r.ProportionX = pasted.ProportionX;
        // Overrides the scales the insertion chose, including the equal ones it sets for a picture
        // that keeps its proportions.
        r.ProportionY = pasted.ProportionY;
        r.Proportional = pasted.Proportional;
        r.AngleRotation = pasted.AngleRotation;
        r.LineWidth = pasted.LineWidth;
        r.LineStyle = pasted.LineStyle;
        r.LineClr = pasted.LineClr;
        r.LineScale = pasted.LineScale;
        r.BkGndClr = pasted.BkGndClr;
        r.Caption = pasted.Caption;
        std::memcpy(r.CaptionFont, pasted.CaptionFont, sizeof r.CaptionFont);
        r.CaptionClr = pasted.CaptionClr;
        r.CaptionAlign = pasted.CaptionAlign;
        r.CaptionPositionV = pasted.CaptionPositionV;
        r.CaptionPositionH = pasted.CaptionPositionH;
        r.CaptionRotation = pasted.CaptionRotation;
        r.CaptionScaleX = pasted.CaptionScaleX;
        r.CaptionVisible = pasted.CaptionVisible;
        r.CaptionAlignV = pasted.CaptionAlignV;
        // GetItem filled a local record, so the changes reach the list through this call.
        m_list.SetItem(i, r);
        m_list.UpdateAttributsImage(i);
    }
    return added;
}

TImageEditLaunch TImageCommands::EditSelected(const QString& drawingEditor, const QStringList& editorArguments) const
{
    QString stored;
    if (!ImagesInDB) {
        // Here Selected is a column number from 1; in the list branch below it is an index from 0.
        if (Selected < 1 || Selected > m_model.SymbScr.Count())
            return {};
        stored = m_model.SymbScr.At(Selected - 1).Image.FileName.text();
    } else {
        if (Selected < 0 || Selected >= m_list.Count())
            return {};
        TInsertImgEx r;
        m_list.GetItem(Selected, r);
        stored = r.FileName.text();
    }
    if (drawingEditor.isEmpty() || stored.isEmpty())
        return {};
    const QString file = m_host.AbsolutePath ? m_host.AbsolutePath(stored) : stored;
    return DrawingEditorLaunch(file, drawingEditor, editorArguments);
}

TImageEditLaunch DrawingEditorLaunch(const QString& file, const QString& drawingEditor, const QStringList& editorArguments)
{
    // Lower case lets Plan.DXF through; a .dwg file gives an empty launch, whose valid() is false.
    const QString ext = QFileInfo(file).suffix().toLower();
    // Only the drawing editor, on the files it knows: a stored name is never
    // handed to whatever program the desktop would pick.
    if (drawingEditor.isEmpty() || !QFileInfo(file).isFile() ||
        (ext != QLatin1String("wmf") && ext != QLatin1String("emf") && ext != QLatin1String("dxf")))
        return {};
    TImageEditLaunch launch{drawingEditor, editorArguments};
    // The file comes last, as an argument of its own after the editor's.
    launch.arguments << file;
    return launch;
}

} // namespace fer
