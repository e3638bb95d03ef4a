// The pictures over the board diagram's columns in its window: selected by a
// click, dragged by their grips, and the commands of the popup menu (insert,
// edit in the drawing editor, delete, properties) with copy and paste.
#include "boarddiagram/unif_tab.h"

#include "boarddiagram/column_image_properties_dialog.h"
#include "boarddiagram/image_commands.h"
#include "boarddiagram/image_list.h"
#include "boarddiagram/image_properties_dialog.h"
#include "boarddiagram/image_undo.h"
#include "boarddiagram/private_formats.h"
#include "boarddiagram/project_images.h"
#include "boarddiagram/schema_picker_dialog.h"

#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/dialogs/modal_dialogs.h"
#include "helpers/message_dialogs.h"
#include "platform/spread/spread_types.h"
#include "platform/spread/spread_view.h"
#include "platform/window_messages.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "symbols/diagram_log.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTableView>
#include <cstring>

namespace fer {

// Judges by the suffix alone, in upper or lower case, without opening the file: "Plan.DWG" is a
// drawing, "plan.png" is not. The answer decides whether the grips are computed for a picture that
// can be turned, and whether its attributes are updated after a change.
bool IsDrawingFile(const QString& file)
{
    const QString ext = QFileInfo(file).suffix().toLower();
    return ext == QLatin1String("dxf") || ext == QLatin1String("dwg");
}

namespace {

// The record keeps the rectangle as raw bytes of a TRect whose right and bottom lie just past the
// picture: Left 10 and Right 110 give a width of 100.
QRect RectOf(const TInsertImgEx& image)
{
    TRect r;
    std::memcpy(&r, image.RectBmp, sizeof r);
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void SetRect(TInsertImgEx& image, const QRect& rect)
{
    // Left plus width is used because QRect::right() is one less: for left 10 and width 100 it
    // gives 109, not 110. With it, a picture would lose a pixel in each direction at every move of
    // a drag.
    const TRect r{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    std::memcpy(image.RectBmp, &r, sizeof r);
}

Qt::CursorShape CursorOf(TImageCaptureKind kind)
{
    switch (kind) {
    case icMove: return Qt::SizeAllCursor;
    case icTopLeft:
    case icBottomRight: return Qt::SizeFDiagCursor;
    case icTopRight:
    case icBottomLeft: return Qt::SizeBDiagCursor;
    case icTop:
    case icBottom: return Qt::SizeVerCursor;
    // Serves the left and right grips, and the turning grip as well. The caller has already set
    // icNone aside.
    default: return Qt::SizeHorCursor;
    }
}

bool DialogOpen()
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->GetIsDlgEnCours();
}

} // namespace

// Builds a fresh command object for each command, filled with the folders, the dialogs and the
// current selection. The selection is passed as a value, so a caller that changes it must update
// FImageSelected itself, as Supprimerleschma1Click does. The result is null without a model, a
// picture list or a project, and callers test for that.
std::unique_ptr<TImageCommands> TUnifTab::imageCommands()
{
    if (!FModel || !ImageListUnif || !FCurAffaire)
        return nullptr;
    TImageCommandHost host;
    if (const TMainWindowServices* s = MainWindowServices())
        host.Defaults = s->ImageDefaults();
    host.StandardFolder = Folders().RepSchFer();
    host.FormsFolder = Folders().RepForms();
    host.UserFolder = Folders().RepSchUser();
    // A project that was never saved has no file name, and so an empty folder for resolving
    // relative paths.
    const QString projectFolder =
        FCurAffaire->FileName().isEmpty() ? QString() : QFileInfo(FCurAffaire->FileName()).absolutePath();
    // The folder is captured by value, since these functions are called after this method has
    // returned.
    host.AbsolutePath = [projectFolder](const QString& f) { return Folders().AbsolutePath(f, projectFolder); };
    host.RelativePath = [projectFolder](const QString& f) { return Folders().RelativePath(f, projectFolder); };
    host.Confirm = [](const QString& q) { return MessageDlgEx(q, mtConfirmation, mbYes | mbNo, 0) == mrYes; };
    // The file dialog opens on the current file when there is one, otherwise in the given folder.
    host.ChoosePicture = [this](const QString& file, const QString& folder) {
        return platform::GetOpenFileName(this, QStringLiteral("Insérer un schéma"), file.isEmpty() ? folder : file,
                                            QStringLiteral("Schémas (*.emf *.wmf *.dxf *.png *.jpg *.jpeg *.bmp *.gif "
                                                           "*.svg);;Tous les fichiers (*)"));
    };
    auto commands = std::make_unique<TImageCommands>(*FModel, *ImageListUnif, host);
    commands->ImagesInDB = ImagesInDB;
    commands->Selected = FImageSelected;
    return commands;
}

// Reads the selected picture of the list, where FImageSelected is an index from 0. It fails for
// pictures held by the columns, where the same field is a column number from 1, and for a picture
// marked as deleted. On failure rect is left as it was, though image may already be filled.
bool TUnifTab::selectedImage(TInsertImgEx& image, QRect& rect) const
{
    if (!ImagesInDB || !ImageListUnif || FImageSelected < 0 || FImageSelected >= ImageListUnif->Count())
        return false;
    ImageListUnif->GetItem(FImageSelected, image);
    if (image.ASupprimer)
        return false;
    rect = RectOf(image);
    return true;
}

// Where pictures overlap, the lowest index wins: with pictures 2 and 5 under the point, the result
// is 2. Deleted pictures and those without a loaded picture do not react, and -1 means none.
int TUnifTab::ImageAt(const QPoint& p) const
{
    if (!ImageListUnif || !FGeometry.displayImg)
        return -1;
    // The first picture drawn under the point, its rectangle turned with it.
    for (int i = 0; i < ImageListUnif->Count(); ++i) {
        TInsertImgEx r;
        ImageListUnif->GetItem(i, r);
        if (r.ASupprimer || !ImageListUnif->Picture(r))
            continue;
        const QRect rect = RectOf(r);
        if (!rect.isEmpty() && PtInRotatedRect(p, rect, r.AngleRotation))
            return i;
    }
    return -1;
}

void TUnifTab::selectImage(int index)
{
    if (index == FImageSelected)
        return;
    // Invalidated once before the change and once after, so that the old grips disappear and the
    // new ones are drawn. With index -1 the second call finds no picture and does nothing.
    InvalidateImage();
    FImageSelected = index;
    InvalidateImage();
}

void TUnifTab::InvalidateImage(const QRect& rect)
{
    QTableView* view = UnifTabGrid->View();
    if (!view)
        return;
    QRect r = rect;
    // An empty rectangle stands for the selected picture, taken with its turn. If there is none,
    // nothing is repainted.
    if (r.isEmpty()) {
        TInsertImgEx image;
        if (!selectedImage(image, r))
            return;
        r = RotatedRectBounds(r, image.AngleRotation);
        // The grips reach beyond the picture.
        r = r.adjusted(0, -4 * (FGeometry.cellHeight / 10) - 2, 0, 0);
    }
    // With a cell height of 20, the selected picture's area first gains 4 * 2 + 2 = 10 pixels at
    // the top for the grips, then 10 on every side, hence 20 in all at the top.
    const int grow = FGeometry.cellHeight / 2;
    view->viewport()->update(r.adjusted(-grow, -grow, grow, grow));
}

// Shows the circuit, file, place and scales of a picture. An index outside the list, such as the
// -1 passed after a drag, sends an empty text and so clears the message.
void TUnifTab::showImageStatus(int index)
{
    TMainWindowServices* main = MainWindowServices();
    if (!main)
        return;
    QString text;
    if (ImageListUnif && index >= 0 && index < ImageListUnif->Count() && FCurAffaire) {
        TInsertImgEx r;
        ImageListUnif->GetItem(index, r);
        const QString guid = r.CircuitGUID.text();
        // The GUID itself stays as the text when its circuit is not found or cannot be read.
        QString circuit = guid;
        TRecCir rec{};
        if (const int n = FCurAffaire->Circuits().NoItemByGUID(guid); n > 0 && FCurAffaire->LitCir(n, rec))
            circuit = rec.DataSais.RepCir.text();
        const QString file = Folders().AbsolutePath(
            r.FileName.text(), FCurAffaire->FileName().isEmpty() ? QString() : QFileInfo(FCurAffaire->FileName()).absolutePath());
        text = ImageStatusText(circuit, QFileInfo(file).fileName(), RectOf(r), r.x0, r.y0, r.ProportionX,
                               r.ProportionY);
    }
    main->ShowStatusMessage(text);
}

// Runs a drag in three stages: a press on a grip starts m_capture, each move changes the record in
// the list, and the release writes one undo step. The result is true when the event was dealt with
// here and false when it was not, as for a plain hover or a press on an empty cell.
bool TUnifTab::imageMouse(QEvent* event)
{
    if (!FModel || !ImageListUnif || !FCurAffaire || FCurAffaire->DocState() != tsOperational)
        return false;
    QWidget* cells = UnifTabGrid->View() ? UnifTabGrid->View()->viewport() : nullptr;
    if (!cells)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (m_capture.Active()) {
            TInsertImgEx image;
            QRect rect;
            // The picture can disappear during the drag, for example when it is marked as deleted.
            // The capture is then dropped, so that later moves do not write to another picture.
            if (!selectedImage(image, rect)) {
                m_capture = TImageCapture();
                cells->unsetCursor();
                selectImage(-1);
                return true;
            }
            // Kept so that the repaint covers both the old and the new place: a picture from x 10
            // to 60 moved by 5 needs 10 to 65 painted.
            const QRect before = m_captureRect;
            if (m_capture.Move(p, image, m_captureRect)) {
                SetRect(image, m_captureRect);
                // The list follows every move, so the picture is painted where it is being
                // dragged. The state to return to on undo is held in m_captureBefore.
                ImageListUnif->SetItem(FImageSelected, image);
                // A turn may reach anywhere around the centre.
                if (m_capture.Kind() == icRotate)
                    cells->update();
                else
                    InvalidateImage(RotatedRectBounds(before.united(m_captureRect), image.AngleRotation));
            }
            showImageStatus(FImageSelected);
            return true;
        }
        FOnPict = ImageAt(p);
        TInsertImgEx image;
        QRect rect;
        TImageCaptureKind kind = icNone;
        // The selected picture's grips are tried before any picture under the pointer, so they
        // keep their cursor even where they lie over another one.
        if (selectedImage(image, rect)) {
            const bool keeps = bool(image.Proportional);
            kind = GripHit(m_grips, p, rect, image.AngleRotation, keeps, IsDrawingFile(image.FileName.text()));
        }
        if (kind != icNone)
            cells->setCursor(CursorOf(kind));
        else if (FOnPict >= 0)
            cells->setCursor(Qt::PointingHandCursor);
        else
            cells->unsetCursor();
        showImageStatus(FOnPict);
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // While a dialog is open, a press neither selects nor drags a picture.
        if (mouse->button() != Qt::LeftButton || DialogOpen())
            return false;
        const QPoint p = mouse->position().toPoint();
        TInsertImgEx image;
        QRect rect;
        if (selectedImage(image, rect)) {
            const TImageCaptureKind kind =
                GripHit(m_grips, p, rect, image.AngleRotation, bool(image.Proportional), IsDrawingFile(image.FileName.text()));
            if (kind != icNone) {
                // A press on the selected picture or one of its grips starts dragging it.
                m_captureRect = rect;
                // The record as it was before the first move. The release passes it to the
                // journal, because by then the list holds only the changed one.
                m_captureBefore = image;
                m_capture.Start(kind, p, image, rect, FGeometry.cellHeight);
                return true;
            }
        }
        // A press elsewhere selects the picture under the pointer, or none.
        FOnPict = ImageAt(p);
        selectImage(FOnPict);
        // When no picture is hit, the selection has been cleared and the result is false.
        return FOnPict >= 0;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_capture.Active())
            return false;
        TInsertImgEx image;
        QRect rect;
        // Without a selected picture there is nothing to write back, so the capture is dropped
        // with no undo step.
        if (!selectedImage(image, rect)) {
            m_capture = TImageCapture();
            return true;
        }
        // Read before End is called, so the repaint below can cover this rectangle together with
        // the final one.
        const QRect saved = m_capture.SaveRect();
        // When End returns false, the list is not written, no undo step is made and the project is
        // not marked as modified.
        if (m_capture.End(image, m_captureRect)) {
            ImageListUnif->SetItem(FImageSelected, image);
            // One undo step gives the picture its place, scales and turn back.
            {
                TEditStep step(*FCurAffaire, QStringLiteral("Modification schéma annexe"));
                JournalImageGesture(*FCurAffaire, m_captureBefore, FImageSelected);
            }
            if (IsDrawingFile(image.FileName.text()))
                ImageListUnif->UpdateAttributsImage(FImageSelected);
            FCurAffaire->SetAffModified(true);
            // The area is computed for an angle of 0 and widened by one cell height on each side.
            // A turned picture can extend further, which is why the whole view is repainted just
            // below for any other angle.
            cells->update(RotatedRectBounds(saved.united(m_captureRect), 0).adjusted(-FGeometry.cellHeight,
                                                                                     -FGeometry.cellHeight,
                                                                                     FGeometry.cellHeight,
                                                                                     FGeometry.cellHeight));
            if (image.AngleRotation != 0)
                cells->update();
        }
        InvalidateImage();
        showImageStatus(-1);
        return true;
    }
    case QEvent::ContextMenu: {
        if (!PopupMenu1 || DialogOpen())
            return false;
        // The menu's entries are prepared from the position inside the cells, before it opens at
        // the same point in screen coordinates.
        PopupMenu1Popup(static_cast<QContextMenuEvent*>(event)->pos());
        PopupMenu1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default: return false;
    }
}

// The counterpart of JournalImageGesture: puts back a record journalled when a drag ended. False
// means that the data could not be restored. An index still at -1 after a success leaves nothing
// to redraw.
bool TUnifTab::restoreImageGesture(const uint8_t* data, int32_t size)
{
    if (!ImageListUnif)
        return false;
    int index = -1;
    if (!RestoreImageGesture(*ImageListUnif, data, size, &index))
        return false;
    if (index >= 0) {
        // A drawing is drawn again for its turn.
        TInsertImgEx image;
        ImageListUnif->GetItem(index, image);
        if (IsDrawingFile(image.FileName.text()))
            ImageListUnif->UpdateAttributsImage(index);
        if (QTableView* view = UnifTabGrid->View())
            view->viewport()->update();
    }
    return true;
}

void TUnifTab::paintGrips(QPainter& p)
{
    // The grips are recomputed at each paint, and imageMouse tests the pointer against this
    // result. They are emptied first, so that without a selected picture no old grip still reacts.
    m_grips = TImageGrips();
    TInsertImgEx image;
    QRect rect;
    if (!selectedImage(image, rect) || rect.isEmpty())
        return;
    const bool keeps = bool(image.Proportional);
    const bool turnable = IsDrawingFile(image.FileName.text());
    // During a turn the record keeps its old angle, so the dotted frame takes the pending one. The
    // grips below stay at the record's angle.
    const double angle = m_capture.Kind() == icRotate ? m_capture.PendingAngle(rect) : image.AngleRotation;
    m_grips = ImageGrips(rect, image.AngleRotation, FGeometry.cellHeight, keeps, turnable);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // While dragged, a dotted frame where the release would leave it.
    if (m_capture.Active()) {
        const QPoint c = RectCentre(rect);
        QPolygon frame;
        for (const QPoint& corner : RectPoints(rect))
            frame << RotatePoint(corner, c, angle);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(frame);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so one is taken
    // off: a grip 8 pixels wide is outlined within its 8 pixels.
    for (const TImageCaptureKind k : {icTopLeft, icBottomLeft, icTopRight, icBottomRight})
        p.drawRect(m_grips.rect[k].adjusted(0, 0, -1, -1));
    p.setBrush(Qt::black);
    // The side grips, like the turning grip below, can be empty in m_grips and are then not drawn.
    for (const TImageCaptureKind k : {icTop, icLeft, icRight, icBottom})
        if (!m_grips.rect[k].isEmpty())
            p.drawRect(m_grips.rect[k].adjusted(0, 0, -1, -1));
    if (!m_grips.rect[icRotate].isEmpty())
        p.drawEllipse(m_grips.rect[icRotate].adjusted(0, 0, -1, -1));
    p.restore();
}

// Column 0 means the active column, or the selected block of columns if there is one. Any other
// number means just that column, as for a file dropped on the grid. The project is marked as
// modified only if at least one picture was inserted.
void TUnifTab::DoInsertImage(const QString& fileName, int col, bool showDialog, bool replace)
{
    std::unique_ptr<TImageCommands> commands = imageCommands();
    if (!commands)
        return;
    const TSS_CellCoord active = UnifTabGrid->ActiveCell();
    int first = col == 0 ? active.Col : col, last = first;
    if (col == 0 && UnifTabGrid->IsBlockSelected()) {
        const auto range = selectedColumns();
        first = range.first;
        last = range.second;
    }
    // The empty column after the last one cannot take a picture: with 12 columns, a first column
    // of 13 ends here.
    if (first < 1 || first > FModel->SymbScr.Count())
        return;
    const std::vector<int> done = commands->InsertImage(fileName, first, last, active.Row, showDialog, replace);
    if (!done.empty())
        FCurAffaire->SetAffModified(true);
    UnifTabGrid->update();
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
}

// Inserts by circuit number instead of by column, so neither the active cell nor the block
// matters.
void TUnifTab::DoInsertImageForCircuit(const QString& fileName, int numCir, int dbIndexImage, bool showDialog,
                                       bool replace)
{
    std::unique_ptr<TImageCommands> commands = imageCommands();
    if (!commands)
        return;
    bool tableRow = false;
    const std::vector<int> done =
        commands->InsertImageForCircuit(fileName, numCir, dbIndexImage, showDialog, replace, &tableRow);
    // A change can be reported in two ways, by the list of pictures done or by tableRow alone.
    // Either one means that the project has to be saved.
    if (!done.empty() || tableRow)
        FCurAffaire->SetAffModified(true);
    UnifTabGrid->update();
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
}

void TUnifTab::Insreruneimage1Click()
{
    // A new picture, whatever is selected.
    selectImage(-1);
    // The selection has to be cleared before this call, because imageCommands copies it into the
    // command.
    DoInsertImage(QString(), 0, true, false);
}

void TUnifTab::Editerleschma1Click()
{
    const std::unique_ptr<TImageCommands> commands = imageCommands();
    const TMainWindowServices* main = MainWindowServices();
    // Only one editor runs at a time: while m_editor is set, the command does nothing.
    if (!commands || !main || m_editor)
        return;
    const TImageEditLaunch launch = commands->EditSelected(main->DrawingEditor(), main->DrawingEditorArguments());
    if (!launch.valid())
        return;
    // The picture's file is the last argument of the launch, and its name is shown in the
    // question.
    const QString file = launch.arguments.last();
    if (MessageDlgEx(QStringLiteral("Ouvrir le schéma %1 dans le module de dessin ?").arg(QFileInfo(file).fileName()),
                     mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    // Started with its arguments (no shell); the picture is read again when the editor ends.
    m_editor = new QProcess(this);
    connect(m_editor.data(), &QProcess::finished, this, [this] {
        AfterModifImage();
        m_editor->deleteLater();
    });
    // QProcess does not emit finished when the program could not start, so the process object has
    // to be released here as well. Other errors are left alone, since after a crash finished still
    // comes and must not find the object released twice.
    connect(m_editor.data(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcDiagrams).noquote() << m_editor->program() << m_editor->errorString();
            m_editor->deleteLater();
        }
    });
    m_editor->start(launch.program, launch.arguments);
}

void TUnifTab::Supprimerleschma1Click()
{
    std::unique_ptr<TImageCommands> commands = imageCommands();
    if (!commands)
        return;
    // Must come before the deletion, as the rectangle to repaint is read from the selected record.
    InvalidateImage();
    // The selection is kept when nothing was deleted. The view is refreshed in both cases.
    if (commands->DeleteSelected())
        FImageSelected = -1;
    Message(platform::WM_REFRESH_VIEW, 1, 0);
}

void TUnifTab::Propritsduschma1Click()
{
    // Pictures held by the columns have their own dialog in PropImage. The rest of this method
    // deals with pictures of the list.
    if (!ImagesInDB) {
        // The selected column's picture, else the active column's.
        PropImage(FImageSelected >= 1 ? FImageSelected : UnifTabGrid->ActiveCell().Col);
        return;
    }
    TInsertImgEx image;
    QRect before;
    if (!selectedImage(image, before) || !FCurAffaire)
        return;
    const QString file = Folders().AbsolutePath(image.FileName.text(), FCurAffaire->FileName().isEmpty()
                                                                          ? QString()
                                                                          : QFileInfo(FCurAffaire->FileName()).absolutePath());
    QString distribution = FCurAffaire->FCurDistrib.FName, circuit;
    TRecCir rec{};
    if (const int n = FCurAffaire->Circuits().NoItemByGUID(image.CircuitGUID.text()); n > 0 && FCurAffaire->LitCir(n, rec))
        circuit = rec.DataSais.RepCir.text();
    TPropSchemaEx dialog(this, image, file, Folders().RepSchFer(), IsDrawingFile(file), distribution, circuit);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;
    TInsertImgEx r = dialog.InsertImage();
    // When proportions are kept, the horizontal scale rules: 1.5 across and 2.0 down become 1.5
    // for both.
    if (r.Proportional)
        r.ProportionY = r.ProportionX;
    if (dialog.DefaultValues()) {
        if (TMainWindowServices* main = MainWindowServices()) {
            TImageDefaultValues d = main->ImageDefaults();
            d.x0 = r.x0;
            d.y0 = r.y0;
            d.xCoef = r.ProportionX;
            d.proportional = bool(r.Proportional);
            // With proportions kept, the vertical default keeps its earlier value, ready for the
            // next picture that is scaled freely.
            if (!r.Proportional)
                d.yCoef = r.ProportionY;
            main->SetImageDefaults(d);
        }
    }
    ImageListUnif->SetItem(FImageSelected, r);
    if (IsDrawingFile(file))
        ImageListUnif->UpdateAttributsImage(FImageSelected);
    FCurAffaire->SetAffModified(true);
    // InitPicRect gives a place that lacks the picture's offset in the view, so the offset is
    // taken from the old record. If the picture stood at (340, 60) and InitPicRect gives (40, 10)
    // for it, the shift is (300, 50), and a new place of (55, 10) becomes (355, 60). Both areas
    // are then repainted.
    const QRect after = InitPicRect(r, FGeometry.cellHeight).translated(before.topLeft() - InitPicRect(image, FGeometry.cellHeight).topLeft());
    InvalidateImage(RotatedRectBounds(before, image.AngleRotation).united(RotatedRectBounds(after, r.AngleRotation)));
}

// Edits the picture held by a column, numbered from 1. OnEditColumnImage, when set, takes the
// place of the dialog, and both leave their result in edited. Nothing changes if the column has no
// picture, the edit is cancelled or the command refuses the values.
bool TUnifTab::PropImage(int col)
{
    if (!FModel || !FCurAffaire || col < 1 || col > FModel->SymbScr.Count())
        return false;
    TRecCir rec{};
    if (FModel->GetCurrentCir(col, rec) != 0 || rec.Img.FileName.isEmpty())
        return false;
    const QString projectFolder =
        FCurAffaire->FileName().isEmpty() ? QString() : QFileInfo(FCurAffaire->FileName()).absolutePath();
    const QString file = Folders().AbsolutePath(rec.Img.FileName.text(), projectFolder);
    TPropSchemaModel edited;
    if (OnEditColumnImage) {
        edited.FirstInit(rec.Img, file, Folders().RepSchFer());
        if (!OnEditColumnImage(edited))
            return false;
    } else {
        TPropSchema dialog(this);
        dialog.FirstInit(rec.Img, file, Folders().RepSchFer());
        if (platform::ExecDialog(dialog) != QDialog::Accepted)
            return false;
        edited = dialog.Model;
    }
    std::unique_ptr<TImageCommands> commands = imageCommands();
    if (!commands || !commands->ApplyColumnProperties(col, edited))
        return false;
    // Reached only after the properties were applied, so refused values never become the defaults.
    if (edited.DefaultValues())
        if (TMainWindowServices* main = MainWindowServices())
            main->SetImageDefaults(edited.Defaults(main->ImageDefaults()));
    FCurAffaire->SetAffModified(true);
    // The picture's rectangle in its column; the cells painted again.
    TUserData& column = FModel->SymbScr.At(col - 1);
    column.RectBmp = InitPicRect(column.Image, FGeometry.cellHeight);
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
    return true;
}

// Here FImageSelected is a column number from 1, hence the At(FImageSelected - 1). In the other
// mode it is an index from 0 into the list, so the mode is tested first.
bool TUnifTab::columnImageSelected() const
{
    return !ImagesInDB && FModel && FImageSelected >= 1 && FImageSelected <= FModel->SymbScr.Count() &&
           !FModel->SymbScr.At(FImageSelected - 1).Image.FileName.isEmpty();
}

void TUnifTab::AfterModifImage()
{
    if (!ImagesInDB) {
        // The column's picture read again; its size follows the file's.
        if (!columnImageSelected() || !FCurAffaire)
            return;
        TUserData& column = FModel->SymbScr.At(FImageSelected - 1);
        const QString file = Folders().AbsolutePath(column.Image.FileName.text(),
                                                    FCurAffaire->FileName().isEmpty()
                                                        ? QString()
                                                        : QFileInfo(FCurAffaire->FileName()).absolutePath());
        TDiagramPicture picture;
        QString error;
        // Cleared before loading, so a file that can no longer be read leaves neither the old
        // image nor its old size.
        column.Bmp.reset();
        column.Image.Width = column.Image.Height = 0;
        if (LoadDiagramPicture(file, picture, error)) {
            const QSize px = picture.Pixels();
            // The size is stored as eight times the pixels in 16 bits, so it is capped: 500 pixels
            // give 4000, while 5000 would give 40000 and are stored as 32767.
            column.Image.Height = int16_t(std::clamp(8 * px.height(), 0, 32767));
            column.Image.Width = int16_t(std::clamp(8 * px.width(), 0, 32767));
            // Only a raster picture is kept as an image in the column. For a metafile Bmp stays
            // empty.
            if (!picture.IsMetafile)
                column.Bmp = std::make_shared<QImage>(picture.Image);
        }
        if (QTableView* view = UnifTabGrid->View())
            view->viewport()->update();
        return;
    }
    if (!ImageListUnif || FImageSelected < 0 || FImageSelected >= ImageListUnif->Count())
        return;
    TInsertImgEx r;
    ImageListUnif->GetItem(FImageSelected, r);
    // The picture read again; its size follows the file's.
    ImageListUnif->SetPicture(r, nullptr);
    r.Width = r.Height = 0;
    // The cleared record has to be back in the list before the next call, which receives only the
    // index and not this local copy.
    ImageListUnif->SetItem(FImageSelected, r);
    ImageListUnif->UpdateAttributsImage(FImageSelected);
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
}

bool TUnifTab::DoDelete()
{
    TInsertImgEx image;
    QRect rect;
    // With no picture selected in either mode, the deletion goes to the base class, which handles
    // the rest of the diagram.
    if (!selectedImage(image, rect) && !columnImageSelected()) {
        const bool done = TWorks::DoDelete();
        DragCellUL = DragCellLR = TSS_CellCoord{};
        return done;
    }
    Supprimerleschma1Click();
    DragCellUL = DragCellLR = TSS_CellCoord{};
    // True means that a picture took the command, whatever DeleteSelected answered.
    return true;
}

void TUnifTab::DoCopy()
{
    const std::unique_ptr<TImageCommands> commands = imageCommands();
    const QByteArray record = commands ? commands->CopySelected() : QByteArray();
    // Without a picture record to copy, or without the private format, the base class does its own
    // copy.
    if (record.isEmpty() || UnifTabImageFormat() == 0) {
        TWorks::DoCopy();
        return;
    }
    const QString projectFolder =
        FCurAffaire && !FCurAffaire->FileName().isEmpty() ? QFileInfo(FCurAffaire->FileName()).absolutePath() : QString();
    if (!ImagesInDB) {
        // The column's record, its file and its picture read from the file.
        TInsertImg img;
        // The record's type depends on the mode: TInsertImg for a column's picture, TInsertImgEx
        // for one of the list. Each branch must read the type that CopySelected wrote for its
        // mode.
        std::memcpy(&img, record.constData(), sizeof img);
        const QString file = Folders().AbsolutePath(img.FileName.text(), projectFolder);
        // The clipboard takes ownership of this object in setMimeData, so it is not deleted here.
        auto* data = new QMimeData;
        data->setData(kImageClipboardFormat, record);
        data->setText(file);
        TDiagramPicture picture;
        QString error;
        // If the file cannot be loaded, the record and the path are still copied, just without the
        // drawing.
        if (LoadDiagramPicture(file, picture, error)) {
            const QByteArray emf = PictureAsEmf(picture);
            if (!emf.isEmpty())
                data->setData(platform::ClipboardFormatMime(platform::CF_ENHMETAFILE), emf);
        }
        QApplication::clipboard()->setMimeData(data);
        return;
    }
    TInsertImgEx image;
    std::memcpy(&image, record.constData(), sizeof image);
    auto* data = new QMimeData;
    data->setData(kImageClipboardFormat, record);
    data->setText(Folders().AbsolutePath(image.FileName.text(), FCurAffaire && !FCurAffaire->FileName().isEmpty()
                                                                      ? QFileInfo(FCurAffaire->FileName()).absolutePath()
                                                                      : QString()));
    // The picture itself, for the programs that paste drawings.
    // (the record copied carries no picture: the list's own record has it).
    TInsertImgEx listed{};
    // The index is checked again, and listed stays blank if it is out of range.
    if (ImageListUnif && FImageSelected >= 0 && FImageSelected < ImageListUnif->Count())
        ImageListUnif->GetItem(FImageSelected, listed);
    if (const std::shared_ptr<TDiagramPicture> picture = ImageListUnif ? ImageListUnif->Picture(listed) : nullptr) {
        const QByteArray emf = PictureAsEmf(*picture);
        if (!emf.isEmpty())
            data->setData(platform::ClipboardFormatMime(platform::CF_ENHMETAFILE), emf);
    }
    QApplication::clipboard()->setMimeData(data);
}

void TUnifTab::InsertSchemaFerlan()
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return;
    const TSS_CellCoord active = UnifTabGrid->ActiveCell();
    // A locked column takes no diagram, nor does a position outside the columns.
    if (active.Col < 1 || active.Col > FModel->SymbScr.Count() || FModel->SymbScr.At(active.Col - 1).isLocked)
        return;
    const QString folder = Folders().RepSchFer();
    // OnChooseStandardDiagram, when set, replaces the picker dialog. An empty name means that
    // nothing was chosen.
    const QString file = OnChooseStandardDiagram ? OnChooseStandardDiagram(folder) : ChooseStandardDiagram(this, folder);
    if (!file.isEmpty())
        DoInsertImage(file, 0, false, false);
}

void TUnifTab::DoPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The private picture format decides: when the clipboard has it, the paste concerns pictures,
    // otherwise the base class handles it.
    if (!data || !data->hasFormat(kImageClipboardFormat)) {
        TWorks::DoPaste();
        return;
    }
    std::unique_ptr<TImageCommands> commands = imageCommands();
    const TSS_CellCoord active = UnifTabGrid->ActiveCell();
    if (!commands || active.Col < 1)
        return;
    // An empty result means that no picture was pasted, and the project then keeps its modified
    // state as it was.
    if (!commands->Paste(data->data(kImageClipboardFormat), active.Col, active.Row).empty())
        FCurAffaire->SetAffModified(true);
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
}

} // namespace fer
