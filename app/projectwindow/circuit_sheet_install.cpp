#include "projectwindow/circuit_sheet_install.h"

#include "circuitsheet/circuit_form.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/diagram_order.h"
#include "projectwindow/assoc_circuit_dialog.h"
#include "projectwindow/mdi_child.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QPointer>
#include <QTimer>

namespace fer {

namespace {

void OpenDistributionLater(TProjectDocument& doc, const QString& name)
{
    QPointer<QObject> alive(&doc);
    QTimer::singleShot(0, &doc, [alive, &doc, name] {
        if (!alive)
            return;
        SetCurrentDistribution(doc, name);
        if (auto* window = qobject_cast<TMDIChild*>(&doc))
            window->RafraichitVueActive();
        if (doc.Views.ActiveTvNode)
            doc.Views.ActiveTvNode(name);
    });
}

} // namespace

void InstallCircuitSheet(TMDIChild& window)
{
    TCircuitSheetOpener& opener = CircuitSheetOpener();
    if (!opener.Show)
        opener.Show = [](TProjectDocument& doc, TRecCir& rec, int no, const QString& activePage, bool& modified) {
            TCirForm form(doc, doc.HostWidget());
            form.FirstInit(rec, no, false);
            if (!activePage.isEmpty())
                form.SetActivePage(activePage);
            const bool ok = platform::ExecDialog(form) == QDialog::Accepted;
            if (ok) {
                rec = form.Model().RecCir;
                modified = form.Model().FModified || form.Model().FForcerEnregistrement;
            }
            // The upstream or downstream distribution asked for opens once the
            // sheet's edit is committed, as a posted message would.
            if (ok && !form.DistributionDemandee().isEmpty())
                OpenDistributionLater(doc, form.DistributionDemandee());
            return ok;
        };
    if (!opener.ShowAsso)
        opener.ShowAsso = [](TProjectDocument& doc, TRecCir& rec, const QString& voisins) {
            TCirAssoForm form(qobject_cast<TMDIChild*>(&doc), rec, voisins, doc.HostWidget());
            if (platform::ExecDialog(form) != QDialog::Accepted)
                return false;
            rec = form.Data;
            return true;
        };
    window.SaisCir = [&window](int num) {
        QString nomCir;
        return fer::SaisCir(window, num, nomCir);
    };
}

} // namespace fer
