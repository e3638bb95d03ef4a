#include "curves/pertes_joule_form.h"

namespace fer {

namespace {
TPertesJouleForm* g_form = nullptr;
}

TPertesJouleForm* PertesJouleForm() { return g_form; }
void SetPertesJouleForm(TPertesJouleForm* form) { g_form = form; }

} // namespace fer
