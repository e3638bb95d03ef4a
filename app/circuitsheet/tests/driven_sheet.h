#pragma once
// An opener of the circuit sheet for the project window's entry (SaisCir):
// the form made and loaded as the window makes it, driven by the test, and
// its record handed back when it was closed with OK.
#include "circuitsheet/circuit_form.h"
#include "editing/circuit_sheet_entry.h"

#include <QDialog>
#include <functional>

namespace fer::test {

inline auto DrivenSheet(std::function<void(TCirForm&)> drive)
{
    return [drive = std::move(drive)](TProjectDocument& d, TRecCir& rec, int n, const QString&, bool& modified) {
        TCirForm form(d, nullptr);
        form.FirstInit(rec, n, false);
        drive(form);
        const bool ok = form.result() == QDialog::Accepted;
        if (ok) {
            rec = form.Model().RecCir;
            modified = form.Model().FModified || form.Model().FForcerEnregistrement;
        }
        return ok;
    };
}

} // namespace fer::test
