#include "curves/sel_crb_form.h"

#include "controls/form_placement.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace fer {

TSelCrbForm::TSelCrbForm(QWidget* owner, TProjectDocument& doc, bool ownerIsMainWindow)
    : QWidget(owner, Qt::Tool), FOwnerIsMainWindow(ownerIsMainWindow)
{
    setObjectName(QStringLiteral("SelCrbFrm"));
    setWindowTitle(QStringLiteral("Courbes de sélectivité"));
    setMinimumSize(10, 250);
    resize(509, 326);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    FView = new TCurvesView(this, &doc, false);
    layout->addWidget(FView);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("SelCrbFrm\\"), true);
    FPlacement->Restore();
}

TSelCrbForm::~TSelCrbForm()
{
    if (FPlacement)
        FPlacement->Save();
}

void TSelCrbForm::SetRecCir(const TRecCir& rec)
{
    const bool redraw = Model().SetRecCir(rec, FOwnerIsMainWindow);
    setWindowTitle(Model().Caption());
    if (redraw)
        FView->EditCourbes(0, 0);
}

void TSelCrbForm::closeEvent(QCloseEvent* e)
{
    // Closing hides the window.
    e->ignore();
    hide();
    if (OnClosed)
        OnClosed();
}

} // namespace fer
