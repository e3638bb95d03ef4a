// The outside selectivity program that the main window starts (it does not
// outlive the window), and the selectivity-curves window of the current
// circuit, shown and hidden by the command "Courbes de sélectivité".
#include "mainwindow/main_window.h"

#include "curves/sel_crb_form.h"
#include "projectwindow/mdi_child.h"
#include "services/selectivity_curves_display.h"

#include <QAction>
#include <QProcess>

namespace fer {

void TMainFerlan5::setUpSelectivityCurvesCommand()
{
    const QString name = QStringLiteral("ActDispSelectivite");
    if (QAction* a = Command(name))
        a->setCheckable(true);
    CreateSelCrbFrm = [this, name](TMDIChild& child) -> std::unique_ptr<TSelCrbFrm> {
        auto form = std::make_unique<TSelCrbForm>(this, child, true);
        // Closing the window unchecks its command.
        form->OnClosed = [this, name] {
            if (QAction* a = Command(name))
                a->setChecked(false);
        };
        form->show();
        return form;
    };
    // The circuit sheet's curves button: the command checked or not, the window following.
    SetSelectivityCurvesShowRequest([this, name](TProjectDocument& doc, bool show) {
        QAction* a = Command(name);
        auto* child = qobject_cast<TMDIChild*>(&doc);
        if (!a || !child)
            return;
        a->setChecked(show);
        if (show && (!SelCrbFrm() || child->SelCrbFrm != SelCrbFrm()))
            RecreateSelCrbFrm(child);
        if (TSelCrbFrm* form = SelCrbFrm())
            form->SetVisible(show);
    });
    m_commandHandlers.insert(name, [this, name](TMDIChild* target) {
        QAction* a = Command(name);
        if (!a || !target)
            return;
        // A click has turned the check over already; the window follows it.
        if (a->isChecked()) {
            RecreateSelCrbFrm(target);
        } else if (TSelCrbFrm* form = SelCrbFrm()) {
            form->SetVisible(false);
        }
    });
}

void TMainFerlan5::SetBoxSelectivite(QProcess* process) { m_boxSelectivite = process; }

QProcess* TMainFerlan5::BoxSelectivite() const { return m_boxSelectivite.data(); }

void TMainFerlan5::CloseBoxSelectivite()
{
    QProcess* process = m_boxSelectivite.data();
    m_boxSelectivite.clear();
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // Ended at once and not waited for: the window is closing.
    process->kill();
    process->waitForFinished(1000);
}

} // namespace fer
