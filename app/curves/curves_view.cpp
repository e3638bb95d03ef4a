/*
 * Shows the curves of a model in a widget and offers a context menu to copy, paste and switch
 * between views. EditCourbes is the centre: mouse moves, resizing and the menu actions that change
 * the model end there. It has the model draw into a metafile, plays that into the image
 * FCrbesBuffer and requests a repaint, and paintEvent merely copies the image. Menu actions
 * therefore change FModel first and call EditCourbes afterwards.
 */
#include "curves/curves_view.h"

#include "platform/metafile/metafile_player.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace fer {

TCurvesView::TCurvesView(QWidget* parent, TProjectDocument* doc, bool sheetPage)
    : QWidget(parent), FModel(doc), FSheetPage(sheetPage)
{
    setObjectName(QStringLiteral("pbCrbesSelect"));
    // Without tracking, Qt sends move events only while a button is held, and the picture would
    // not follow the pointer.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMinimumSize(10, 10);
    pmCourbes = new QMenu(this);
    const auto item = [this](const QString& caption, const QString& hint) {
        QAction* a = pmCourbes->addAction(caption);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    mCopyGraph = item(QStringLiteral("Copier l'image du graphique"), QStringLiteral("Copier l'image du graphique"));
    mCopyCrbe = item(QStringLiteral("Copier l'image de la courbe du circuit"),
                     QStringLiteral("Copier l'image de la courbe du circuit"));
    pmCourbes->addSeparator();
    mCopyDataCrbe = item(QStringLiteral("Copier la courbe du circuit"),
                         QStringLiteral("Copier la courbe pour coller dans FerlanChart"));
    mAddCrbe = item(QStringLiteral("Coller une courbe"), QStringLiteral("Coller la dernière courbe copiée"));
    mClearCrbe = item(QStringLiteral("Effacer la courbe"), QStringLiteral("Effacer la courbe ajoutée"));
    N6 = pmCourbes->addSeparator();
    // An action group is exclusive by default, so checking one of the three views unchecks the
    // other two.
    auto* group = new QActionGroup(this);
    mCrbeBase = item(QStringLiteral("Courbes protection"), QString());
    mI2t = item(QStringLiteral("Limitation I²t"), QString());
    mIp = item(QStringLiteral("Limitation Ip"), QString());
    for (QAction* a : {mCrbeBase, mI2t, mIp}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    mCrbeBase->setChecked(true);
    pmCourbes->setDefaultAction(mCrbeBase);
    // Visibility and enabled states are worked out each time the menu opens, so changes to the
    // model need not update the actions.
    connect(pmCourbes, &QMenu::aboutToShow, this, [this] { pmCourbesPopup(); });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmCourbes->popup(mapToGlobal(p)); });
    connect(mCopyGraph, &QAction::triggered, this, [this] { CopyCrbes(false, false); });
    connect(mCopyCrbe, &QAction::triggered, this, [this] { CopyCrbes(true, false); });
    connect(mCopyDataCrbe, &QAction::triggered, this, [this] { CopyCrbes(true, true); });
    connect(mAddCrbe, &QAction::triggered, this, [this] {
        FModel.AddCrbe();
        EditCourbes(0, 0);
    });
    connect(mClearCrbe, &QAction::triggered, this, [this] {
        FModel.ClearCrbe();
        EditCourbes(0, 0);
    });
    // The slots below hold their own copy of this lambda, which captures only the widget pointer,
    // so it stays valid after the constructor returns.
    const auto vue = [this](TSelCrbModel::TVue v) {
        FModel.Vue = v;
        EditCourbes(0, 0);
    };
    connect(mCrbeBase, &QAction::triggered, this, [vue] { vue(TSelCrbModel::TVue::Selectivite); });
    connect(mI2t, &QAction::triggered, this, [vue] { vue(TSelCrbModel::TVue::I2t); });
    connect(mIp, &QAction::triggered, this, [vue] { vue(TSelCrbModel::TVue::Ip); });
}

void TCurvesView::SetBaseCaption(const QString& caption)
{
    // The caption is kept as well as shown, because EditCourbes writes FBaseCaption back to the
    // action on each drawing.
    FBaseCaption = caption;
    mCrbeBase->setText(caption);
}

void TCurvesView::EditCourbes(int x, int y)
{
    // At least one pixel each way, since an image of zero size would be null and could not be
    // painted on.
    const QSize box = size().expandedTo(QSize(1, 1));
    mCrbeBase->setText(FBaseCaption);
    platform::TMetafile page;
    bool inGraph = false;
    // Reads the cursor left by the previous call: the first move into the graph only sets the
    // cross, and the next one passes true to Draw.
    const bool cursorLines = cursor().shape() == Qt::CrossCursor;
    if (FModel.Draw(page, box, x, y, cursorLines, inGraph)) {
        setCursor(inGraph ? Qt::CrossCursor : Qt::ArrowCursor);
        if (FCrbesBuffer.size() != box)
            FCrbesBuffer = QImage(box, QImage::Format_RGB32);
        // The image is reused while the size stays the same, and a new one has undefined contents,
        // so it is cleared before each drawing.
        FCrbesBuffer.fill(Qt::white);
        QPainter p(&FCrbesBuffer);
        platform::PlayMetafile(p, page, QRectF(0, 0, page.Width(), page.Height()));
    } else {
        // A failed drawing keeps the previous picture; without a project there is none.
        setCursor(Qt::ArrowCursor);
        if (!FModel.FCurDoc)
            FCrbesBuffer = QImage();
    }
    update();
}

void TCurvesView::Clear()
{
    FCrbesBuffer = QImage();
    setCursor(Qt::ArrowCursor);
    update();
}

void TCurvesView::CopyCrbes(bool isLaCrbe, bool data)
{
    platform::TMetafile page;
    QImage image;
    // A failure returns before the clipboard is touched, so its earlier contents remain.
    if (!FModel.CopyCrbes(isLaCrbe, data, size(), page, image))
        return;
    auto* mime = new QMimeData;
    mime->setImageData(image);
    mime->setData(QStringLiteral("image/x-emf"), page.SaveToEmf());
    // The clipboard takes ownership of the mime object, which must not be deleted here.
    QApplication::clipboard()->setMimeData(mime);
}

void TCurvesView::pmCourbesPopup()
{
    const bool base = FModel.Vue == TSelCrbModel::TVue::Selectivite;
    if (FSheetPage) {
        const bool s = !FModel.CoordinationPage;
        mCrbeBase->setVisible(s);
        N6->setVisible(s);
        // On a sheet page these entries appear only in the Selectivite view. In the I2t and Ip
        // views mCrbeBase stays visible, unless CoordinationPage is set, and leads back.
        for (QAction* a : {mCopyCrbe, mAddCrbe, mClearCrbe, mI2t, mIp})
            a->setVisible(base && s);
    }
    mCopyCrbe->setEnabled(FModel.CanCopyCrbe());
    mAddCrbe->setEnabled(FModel.CanAddCrbe());
    mClearCrbe->setEnabled(FModel.CanClearCrbe());
}

void TCurvesView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!FCrbesBuffer.isNull())
        p.drawImage(0, 0, FCrbesBuffer);
}

void TCurvesView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // A repeated event at the same position would redraw everything for an identical picture.
    if (pos == OldPoint)
        return;
    OldPoint = pos;
    EditCourbes(pos.x(), pos.y());
}

void TCurvesView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A hidden widget is not redrawn; its image keeps the old size until the next call of
    // EditCourbes.
    if (isVisible() && width() > 0)
        EditCourbes(0, 0);
}

} // namespace fer
