#pragma once
// The window "Sélectivité HT/BT": the HV/LV selectivity chart of a supply,
// whose tags the user moves and restyles (edit mode) and whose scale the user
// changes; OK writes the chart's layout into the caller's stream when it
// changed. In its Joule-loss mode the window only makes the panel of the
// cost curves of a circuit's Joule losses, which the Joule-loss form takes.
#include "curves/hvlv_curves.h"
#include "records/joule_losses.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QAbstractSlider;
class QDoubleSpinBox;
class QLabel;
class QToolButton;

namespace fer {

// The surface a curve graph shows on: it paints what the graph shows and
// gives the graph its mouse.
class TGraphSurface : public QWidget {
    Q_OBJECT
public:
    explicit TGraphSurface(QWidget* parent);
    void SetGraph(TGraphHT* graph) { FGraph = graph; }
    TGraphHT* Graph() const { return FGraph; }
    std::function<void()> OnDoubleClick;
    std::function<void()> OnResized;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TGraphHT* FGraph = nullptr;
};

class TSelectiviteHTBTFrm : public QDialog {
    Q_OBJECT
public:
    // Selectivity mode: the chart of a supply; `stream` is the caller's layout.
    TSelectiviteHTBTFrm(QWidget* owner, TProjectDocument* doc, const TRecSource& source,
                        const TRecSelectiviteHT& sht, const TRecTab& tab, QByteArray* stream,
                        const THVLVInputs& inputs = {});
    // Joule-loss mode: the cost curves of a circuit's study.
    TSelectiviteHTBTFrm(QWidget* owner, const TPertesJoule& study, QByteArray* stream, const QString& nomBase,
                        const QString& nomOptimisee, const QString& axeX, const QString& axeY,
                        QSize printSize = QSize());
    ~TSelectiviteHTBTFrm() override;

    TInterfaceFerlanBT* InterfaceFerlanBT() const { return FInterface.get(); }
    TGraphHT* JouleGraph() const { return FJouleGraph.get(); }
    QWidget* PanelPertesJoule() const { return FPanelPertesJoule; }
    // The Joule-loss graph built again for a study.
    void ChargerPertesJoule(const TPertesJoule& study, const QString& nomBase, const QString& nomOptimisee,
                            const QString& axeX, const QString& axeY);
    // Edit mode toggled (double click, the edit button).
    void ToggleEdit();
    // A colour for the active tag and its curve (the two LV protection curves alike).
    void ApplyActiveColor(std::uint32_t color);
    // The scale controls.
    void SetMinX(double v);
    void SetMaxX(double v);
    void SetMinY(double v);
    void SetMaxY(double v);
    // OK: the layout written into the stream when it changed.
    void BtnOKClick();

    QDoubleSpinBox *dxSpinMinX = nullptr, *dxSpinMaxX = nullptr, *dxSpinMinY = nullptr, *dxSpinMaxY = nullptr;

private:
    void BuildSelectivityGraph();
    void BuildJouleLossGraph();
    void Redraw();
    void UpdateTools();
    void EditTagProperties();

    bool FModeCourbesLogLog = true;
    bool FInitialized = false;
    TProjectDocument* FDoc = nullptr;
    TRecSource FRecSource{};
    TRecSelectiviteHT FRecSelectiviteHT{};
    TRecTab FRecTab{};
    THVLVInputs FInputs;
    QByteArray* FXmlParams = nullptr;
    QByteArray FJouleParams;
    TPertesJoule FRecPertesJoule{};
    QString FNomBase, FNomOptimisee, FAxeX, FAxeY;
    std::unique_ptr<TInterfaceFerlanBT> FInterface;
    std::unique_ptr<TGraphHT> FJouleGraph;
    std::vector<std::unique_ptr<TCurvePoints>> FJouleCurves;
    TGraphSurface* img1 = nullptr;
    TGraphSurface* ImgPertesJoule = nullptr;
    QWidget* FPanelPertesJoule = nullptr;
    QToolButton *ToolButtonEdit = nullptr, *ToolButtonConfig = nullptr, *ToolButtonColor = nullptr;
    QToolButton *ToolButtonLeft = nullptr, *ToolButtonHCenter = nullptr, *ToolButtonRight = nullptr;
    QToolButton *ToolButtonTop = nullptr, *ToolButtonVCenter = nullptr, *ToolButtonBottom = nullptr;
    QLabel* LblSelEtiquette = nullptr;
    QAbstractSlider *AdvTrackBarMinX = nullptr, *AdvTrackBarMaxX = nullptr, *AdvTrackBarMinY = nullptr;
    bool FApplyingScale = false;
};

// The global Joule-loss curve window (the Joule-loss form and its folio printer keep one).
TSelectiviteHTBTFrm*& JouleLossCurveWindow();

} // namespace fer
