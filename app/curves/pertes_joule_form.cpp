/*
 * Keeps one open form per project, keyed by the project's address, in bare pointers that it
 * neither owns nor deletes.
 */
#include "curves/pertes_joule_form.h"

#include <QHash>

namespace fer {

namespace {

// The open forms by project.
QHash<const TCfgDocument*, TPertesJouleForm*>& openForms()
{
    static QHash<const TCfgDocument*, TPertesJouleForm*> forms;
    return forms;
}

} // namespace

TPertesJouleForm* PertesJouleForm(const TCfgDocument& document) { return openForms().value(&document, nullptr); }

void SetPertesJouleForm(TCfgDocument& document, TPertesJouleForm* form)
{
    // Null removes the entry; a second form replaces the first.
    if (form)
        openForms().insert(&document, form);
    else
        openForms().remove(&document);
}

} // namespace fer
