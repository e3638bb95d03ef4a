// Installs the editing logic's services in a project window.
#include "projectwindow/edit_install.h"

#include "calcrules/downstream_walk.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/tensions_vide.h"
#include "editing/content_propagation.h"
#include "editing/delete_distrib.h"
#include "editing/edit_rules.h"
#include "editing/recalc_marks.h"
#include "projectwindow/mdi_child.h"

namespace fer {

namespace {

void InstallRules()
{
    TEditRules& rules = EditRules();
    if (rules.DecodeSchemaLiaison)
        return;
    rules.DecodeSchemaLiaison = [](uint8_t kind, TContenu contenu, const QString& repPhIn, TPhase& phase, bool& neutre,
                                   bool& pe, bool& pen, QString& repPh) {
        const TSchemaLiaison s = fer::DecodeSchemaLiaison(kind, contenu, repPhIn);
        phase = s.phase;
        neutre = s.neutre;
        pe = s.pe;
        pen = s.pen;
        repPh = s.repPh;
    };
    rules.GetTensionsCir = [](TProjectDocument& doc, const TRecCir& rec, TContenu contenuAval, const TTRec& amont,
                              int16_t& uTransfoVide, int16_t& u0, int16_t& us) {
        fer::GetTensionsCir(doc, rec, contenuAval, amont, uTransfoVide, u0, us);
    };
    rules.CalculTensionVide = [](int16_t u, float factor) { return fer::CalculTensionVide(u, factor); };
    rules.ParcourtAval = [](TProjectDocument& doc, const QString& reference) { fer::ParcourtAval(doc, reference); };
}

} // namespace

void InstallEditing(TMDIChild& window)
{
    InstallRules();
    TEditServices& s = window.EditServices;
    s.DistribARecalc = [&window](const QString& tab, const QString& aval, bool force, uint8_t modeCir) {
        (void)force;
        // The commit asks for the marks of what it changed: the switch is on for this call.
        window.FDistribARecalculer = true;
        QString erreur;
        const bool busbar = !aval.isEmpty();
        DistribARecalc(window, tab, busbar ? aval : QString(), modeCir, false, erreur, false);
        return erreur;
    };
    s.AffectCabContenu = [&window] { AffectCabContenu(window); };
    s.EffaceTab = [&window](int index, uint8_t type, bool forceDel) { return EffaceTab(window, index, type, forceDel); };
}

} // namespace fer
