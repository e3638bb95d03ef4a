/*
 * Adds two curve pages and a Joule-loss page to the sheet's page stack and runs the two
 * selectivity buttons. The circuit is held as a copy in the model of each curve view, and the
 * selectivity view's copy is also the one given to Gradimo, to the curves window and to the saving
 * of the study. SetRecCir installs a new circuit and FollowRecCir passes on later edits; both
 * redraw just the visible views, and PageShown draws the others when their page comes up. The
 * curves window belongs to the document, so its pointer is tested before each use.
 */
#include "circuitsheet/sheet_curve_pages.h"

#include "calculation/c_amont.h"
#include "circuitsheet/gradimo_launch.h"
#include "circuitsheet/sheet_navigation.h"
#include "curves/curves_view.h"
#include "curves/joule_loss_records.h"
#include "curves/pertes_joule_widget.h"
#include "curves/sel_crb_frm.h"
#include "sizing/joule_loss_study.h"
#include "document/project_document.h"
#include "services/selectivity_curves_display.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace fer {

namespace {

// Builds a page holding one curve view. The page goes into the stack and its caption into the
// navigation in the same call, which keeps the two lists in the same order.
TCurvesView* AddPage(QStackedWidget& pages, TSheetNavigation& navigation, TProjectDocument& doc, const char* name,
                     const QString& caption, bool coordination)
{
    auto* page = new QWidget(&pages);
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new TCurvesView(page, &doc, true);
    view->setObjectName(coordination ? QStringLiteral("pbCbesCab") : QStringLiteral("pbCrbesSelect"));
    view->Model().CoordinationPage = coordination;
    view->Model().SheetOpen = true;
    view->SetBaseCaption(caption);
    layout->addWidget(view);
    pages.addWidget(page);
    navigation.AddPage(caption);
    return view;
}

} // namespace

TSheetCurvePages::TSheetCurvePages(QWidget& sheet, TProjectDocument& doc, QStackedWidget& pages,
                                   TSheetNavigation& navigation)
    : QObject(&sheet), FSheet(&sheet), FDoc(doc)
{
    // The curves window shown while the sheet opens is kept above it.
    sheet.installEventFilter(this);
    FSelectivite = AddPage(pages, navigation, doc, "TSSelectivite", QStringLiteral("Sélectivité par courbes"), false);
    FCoordination =
        AddPage(pages, navigation, doc, "TSCourbe", QStringLiteral("Coordination Câble/Protection"), true);
    auto* joule = new QWidget(&pages);
    joule->setObjectName(QStringLiteral("TSPertesJoule"));
    auto* jl = new QVBoxLayout(joule);
    jl->setContentsMargins(0, 0, 0, 0);
    FPertesJoule = new TPertesJouleWidget(joule, doc);
    // The widget asks for a recalculation through this callback, which works directly on the
    // record it passes in.
    FPertesJoule->Recalculer = [this](TRecCir& rec) { CalculCoutPertesJoule(FDoc, rec); };
    jl->addWidget(FPertesJoule);
    pages.addWidget(joule);
    navigation.AddPage(QStringLiteral("Pertes Joule"));
    // The study goes into the project with the sheet's OK.
    if (auto* dialog = qobject_cast<QDialog*>(&sheet))
        connect(dialog, &QDialog::accepted, this, [this] {
            // Accepting the sheet without touching the study writes nothing.
            if (!FPertesJoule->Modified())
                return;
            TPertesJoule rec{};
            FPertesJoule->GetRecPertesJouleCourant(rec);
            try {
                // The study is filed under the GUID of the circuit held by the selectivity view.
                SavePertesJoule(FDoc, FSelectivite->Model().FRecCir.CirEx.GUID.text(), rec);
            } catch (const std::exception&) {
                // The project without its configuration database keeps no study.
            }
            FPertesJoule->ClearModified();
        });
    BoxSelectiviteBtn = new QToolButton(&sheet);
    BoxSelectiviteBtn->setObjectName(QStringLiteral("BoxSelectiviteBtn"));
    BoxSelectiviteBtn->setText(QStringLiteral("Gradimo"));
    BoxSelectiviteBtn->setToolTip(QStringLiteral("Association, Sélectivité"));
    CrbSelectiviteBtn = new QToolButton(&sheet);
    CrbSelectiviteBtn->setObjectName(QStringLiteral("CrbSelectiviteBtn"));
    CrbSelectiviteBtn->setText(QStringLiteral("Courbes"));
    CrbSelectiviteBtn->setToolTip(QStringLiteral("Affichage des courbes de sélectivité"));
    CrbSelectiviteBtn->setCheckable(true);
    connect(BoxSelectiviteBtn, &QToolButton::clicked, this, [this] {
        LaunchGradimo(FDoc, FSelectivite->Model().FRecCir, BoxSelectiviteBtn->window());
        BoxSelectiviteBtn->setDown(false);
    });
    // toggled also fires on setChecked, which is why ShowCurves and UpdateButtons block the
    // button's signals when they set it.
    connect(CrbSelectiviteBtn, &QToolButton::toggled, this, [this](bool down) { ShowCurves(down); });
}

TSheetCurvePages::~TSheetCurvePages()
{
    // Never destroyed with the sheet: the curves window belongs to the main window.
    if (FDoc.SelCrbFrm)
        FDoc.SelCrbFrm->KeepAbove(nullptr);
}

bool TSheetCurvePages::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the show event just before the sheet appears. The queued call waits for the event
    // loop, when the sheet's window is there to be kept below the curves.
    if (watched == FSheet && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [this] { KeepCurvesAbove(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TSheetCurvePages::KeepCurvesAbove()
{
    // The sheet may have been closed before the queued call runs, hence the visibility test.
    if (FDoc.SelCrbFrm && FSheet->isVisible())
        FDoc.SelCrbFrm->KeepAbove(FSheet);
}

void TSheetCurvePages::SetSelectiviteAllowed(bool allowed)
{
    CrbSelectiviteBtn->setVisible(allowed);
    CrbSelectiviteBtn->setEnabled(allowed);
}

bool TSheetCurvePages::CurvesShown() const { return FDoc.SelCrbFrm && FDoc.SelCrbFrm->IsVisible(); }

void TSheetCurvePages::ShowCurves(bool show)
{
    {
        // ShowCurves is called by the button and from outside. Setting the mark silently brings
        // the button in line in the second case without running ShowCurves again.
        const QSignalBlocker quiet(CrbSelectiviteBtn);
        CrbSelectiviteBtn->setChecked(show);
    }
    ShowSelectivityCurves(FDoc, show);
    if (show && FDoc.SelCrbFrm) {
        // The window gets its circuit at each showing; edits passed to FollowRecCir do not reach
        // it from this class.
        FDoc.SelCrbFrm->SetRecCir(FSelectivite->Model().FRecCir);
        // Above the sheet, so that it answers while the sheet is open.
        KeepCurvesAbove();
    }
}

void TSheetCurvePages::AddButtons(QBoxLayout& row)
{
    row.addWidget(BoxSelectiviteBtn);
    row.addWidget(CrbSelectiviteBtn);
}

// Replaces the circuit whether or not it differs. The models are filled before UpdateButtons,
// which reads the circuit from the selectivity view.
void TSheetCurvePages::SetRecCir(const TRecCir& rec)
{
    for (TCurvesView* v : {FSelectivite, FCoordination}) {
        v->Model().FRecCir = rec;
        v->Model().FNumCirEx = 0;
    }
    UpdateButtons();
    FPertesJoule->IsCircuitChange = true;
    FPertesJoule->FirstInit(rec, FPertesJoule->isVisible());
    // A hidden view keeps its old drawing until PageShown is called for its page.
    for (TCurvesView* v : {FSelectivite, FCoordination})
        if (v->isVisible())
            v->EditCourbes(0, 0);
}

void TSheetCurvePages::FollowRecCir(const TRecCir& rec)
{
    bool changed = false;
    for (TCurvesView* v : {FSelectivite, FCoordination}) {
        TRecCir& shown = v->Model().FRecCir;
        // The records are compared byte for byte, each view with its own copy, so an unchanged
        // circuit costs no redraw. FNumCirEx and the Joule-loss page are left alone, unlike in
        // SetRecCir.
        if (std::memcmp(&shown, &rec, sizeof rec) == 0)
            continue;
        shown = rec;
        changed = true;
        if (v->isVisible())
            v->EditCourbes(0, 0);
    }
    if (changed)
        UpdateButtons();
}

void TSheetCurvePages::PageShown(QWidget* page)
{
    // The views sit inside wrapper pages, so the page is matched as their ancestor. A null page
    // does nothing.
    for (TCurvesView* v : {FSelectivite, FCoordination})
        if (page && page->isAncestorOf(v))
            v->EditCourbes(0, 0);
    if (page && page->isAncestorOf(FPertesJoule))
        FPertesJoule->ChargerModificationEnCours();
}

void TSheetCurvePages::UpdateButtons()
{
    const TCAmont* a = FDoc.Amont();
    // A greyed button says why.
    const QString unavailable =
        BoxSelectiviteUnavailable(GradimoProgram(), FSelectivite->Model().FRecCir, a ? &a->FData : nullptr);
    BoxSelectiviteBtn->setEnabled(unavailable.isEmpty());
    BoxSelectiviteBtn->setToolTip(unavailable.isEmpty() ? QStringLiteral("Association, Sélectivité")
                                                        : QStringLiteral("Association, Sélectivité\n") + unavailable);
    const bool shown = FDoc.SelCrbFrm && FDoc.SelCrbFrm->IsVisible();
    // The mark follows the window's real visibility without showing or hiding it.
    const QSignalBlocker quiet(CrbSelectiviteBtn);
    CrbSelectiviteBtn->setChecked(shown);
}

} // namespace fer
