#pragma once
// The drawing of a circuit's curves in a window: a paint box showing the
// chart (a recorded page played on an image), redrawn under the mouse for
// the cursor lines and on resizing, and the context menu of the curves (the
// copies, the added circuit, the chart chosen). The selectivity-curves
// window and the circuit sheet's curve pages show one.
#include "curves/sel_crb_model.h"

#include <QImage>
#include <QWidget>

class QAction;
class QMenu;

namespace fer {

class TCurvesView : public QWidget {
    Q_OBJECT
public:
    // `sheetPage`: the menu of the circuit sheet's curve pages.
    TCurvesView(QWidget* parent, TProjectDocument* doc, bool sheetPage);

    TSelCrbModel& Model() { return FModel; }
    // Draws the chosen chart with the cursor at (x, y).
    void EditCourbes(int x, int y);
    // Shows nothing until the next drawing (the project shown has gone).
    void Clear();
    // The copy commands (`isLaCrbe`: the circuit's curve; `data`: its data).
    void CopyCrbes(bool isLaCrbe, bool data);
    QMenu* PopupMenu() const { return pmCourbes; }
    const QImage& Buffer() const { return FCrbesBuffer; }
    // The caption of the base-curve item (the page's caption on the sheet).
    void SetBaseCaption(const QString& caption);
    // Refreshes the menu's states as its pop-up does.
    void pmCourbesPopup();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TSelCrbModel FModel;
    bool FSheetPage;
    QMenu* pmCourbes = nullptr;
    QAction *mCopyGraph = nullptr, *mCopyCrbe = nullptr, *mCopyDataCrbe = nullptr, *mAddCrbe = nullptr,
            *mClearCrbe = nullptr, *mCrbeBase = nullptr, *mI2t = nullptr, *mIp = nullptr, *N6 = nullptr;
    QString FBaseCaption = QStringLiteral("Sélectivite par courbes");
    QImage FCrbesBuffer;
    QPoint OldPoint{-1, -1};
};

} // namespace fer
