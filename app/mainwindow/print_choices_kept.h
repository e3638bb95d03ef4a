#pragma once
// A project's print choices kept while the page setup's preview shows the
// dialog's choices: the preview changes nothing that the next print uses.
#include "records/opt_print_afr.h"

#include <QPointer>
#include <QStringList>

namespace fer {

class TMDIChild;

struct TPrintChoicesKept {
    QPointer<TMDIChild> child;
    TOptPrintAfr params{};
    int startPage = 0;
    QStringList distributions, backupDistributions;
    bool modified = false;
    // The number of choices stored when they were kept: a later OK of the
    // page setup (from the preview's own button) is the user's and stays.
    int stores = 0;
};

TPrintChoicesKept KeepPrintChoices(TMDIChild& child, int stores);
// Gives the choices back unless the window is gone or stored choices since.
void RestorePrintChoices(const TPrintChoicesKept& kept, int stores);

} // namespace fer
