#pragma once
// The circuit sheet's curve pages, "Sélectivité par courbes" (the circuit's
// selectivity chart, whose page the sheet keeps hidden: the chart's circuit is
// the one the curves window and Gradimo take) and "Coordination
// Câble/Protection" (the thermal stress of its conductors), drawn for the
// sheet's circuit when shown and under the mouse; its tab "Pertes Joule" (the Joule-loss study, stored when the sheet
// is accepted); and the sheet's two selectivity buttons: "Association, Sélectivité"
// (the selectivity program Gradimo for the circuit's two devices) and
// "Affichage des courbes de sélectivité" (the curves window, kept above the
// sheet while the sheet is open).
#include <QObject>

class QBoxLayout;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace fer {

class TCurvesView;
class TPertesJouleWidget;
class TProjectDocument;
class TSheetNavigation;
struct TRecCir;

class TSheetCurvePages : public QObject {
    Q_OBJECT
public:
    TSheetCurvePages(QWidget& sheet, TProjectDocument& doc, QStackedWidget& pages, TSheetNavigation& navigation);
    ~TSheetCurvePages() override;

    // The buttons placed in a row of the sheet.
    void AddButtons(QBoxLayout& row);
    // The circuit the pages and buttons show; the added curve is cleared.
    void SetRecCir(const TRecCir& rec);
    // The sheet's circuit as it is now (edited, calculated): a page shown
    // draws again when the circuit differs from the one it shows; the added
    // curve stays.
    void FollowRecCir(const TRecCir& rec);
    // The page now shown: a curve page draws again.
    void PageShown(QWidget* page);
    // The selectivity curves offered (the main window's setting): the curves
    // button shows and works only then.
    void SetSelectiviteAllowed(bool allowed);
    // The program-wide curves window shows, or is shown or hidden as the
    // curves button does.
    bool CurvesShown() const;
    void ShowCurves(bool show);

    TCurvesView* SelectivityView() const { return FSelectivite; }
    TPertesJouleWidget* JouleLosses() const { return FPertesJoule; }
    TCurvesView* CoordinationView() const { return FCoordination; }
    QToolButton* BoxSelectiviteBtn = nullptr;
    QToolButton* CrbSelectiviteBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateButtons();
    // The program-wide curves window kept above the sheet while the sheet is
    // shown (a modal sheet would otherwise keep the mouse from it).
    void KeepCurvesAbove();

    QWidget* FSheet;
    TProjectDocument& FDoc;
    TCurvesView* FSelectivite = nullptr;
    TCurvesView* FCoordination = nullptr;
    TPertesJouleWidget* FPertesJoule = nullptr;
};

} // namespace fer
