/*
 * Adds an arc-flash tab to a distribution form by moving the panel of a hidden study window into
 * it, and starts the study when that tab is first shown. A run flag ties this to the closing of
 * the form: the run sets it, and accepting or cancelling then commits or rolls back the
 * connection's open transaction.
 */
#include "boardforms/arc_flash_page.h"

#include "arcflash/arc_flash_form.h"
#include "boardforms/distribution_form_base.h"
#include "document/project_document.h"
#include "editing/arc_flash_data.h"

#include "platform/sql/sql_connection.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

TArcFlashPage::TArcFlashPage(TDistributionFormBase& form) : QObject(&form), FForm(form)
{
    FPage = new QWidget(form.PageControl);
    FPage->setObjectName(QStringLiteral("TSArcFlash"));
    auto* layout = new QVBoxLayout(FPage);
    layout->setContentsMargins(0, 0, 0, 0);
    FStudy = new TArcFlashFrm(&form, form.CurDoc);
    FStudy->hide();
    FStudy->JvPanel1->setParent(FPage);
    layout->addWidget(FStudy->JvPanel1);
    form.PageControl->addTab(FPage, tr("Risques Arc Flash"));
    connect(form.PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (FForm.PageControl->widget(index) == FPage && !FRun)
            Run();
    });
    connect(&form, &QDialog::accepted, this, [this] { Commit(true); });
    connect(&form, &QDialog::rejected, this, [this] { Commit(false); });
}

TArcFlashPage::~TArcFlashPage() = default;

void TArcFlashPage::Run()
{
    FRun = true;
    ArcFlashDistrib(FForm.CurDoc, &FForm.DataTab, FStudy);
}

bool TArcFlashPage::Modified() const { return FStudy && FStudy->Modified(); }

void TArcFlashPage::Commit(bool keep)
{
    // Without a run, a transaction open on the document's connection is left to whoever opened it.
    if (!FRun || !FForm.CurDoc.DB_CFG)
        return;
    platform::SqlConnection& db = *FForm.CurDoc.DB_CFG;
    if (!db.inTransaction())
        return;
    if (keep)
        db.commit();
    else
        db.rollback();
    // Once cleared, showing the tab again starts a new study.
    FRun = false;
}

} // namespace fer
