#include "projectwindow/circuit_sheet_install.h"

#include "circuitsheet/circuit_form.h"
#include "editing/circuit_sheet_entry.h"
#include "projectwindow/mdi_child.h"

#include "platform/dialogs/modal_dialogs.h"

namespace fer {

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
            return ok;
        };
    window.SaisCir = [&window](int num) {
        QString nomCir;
        return fer::SaisCir(window, num, nomCir);
    };
}

} // namespace fer
