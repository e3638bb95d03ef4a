/*
 * Keeps a form's editing flags and decides when an edit makes the distribution out of date.
 * NotifieChangement is the entry for user edits: it records the modification, then consults the
 * no-recalculation list and the locks before setting the state byte to 2.
 */
#include "boardforms/distribution_edit_state.h"

#include "boardforms/distribution_form_host.h"

namespace fer {

void TDistributionEditState::SetListFieldsNoRecalc(const QString& fields)
{
    // Empty parts are dropped, so a trailing ";" adds no nameless field.
    FListFieldsNoRecalc = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool TDistributionEditState::NeedsNoRecalc(const QString& fieldName) const
{
    return !fieldName.isEmpty() && FListFieldsNoRecalc.contains(fieldName, Qt::CaseInsensitive);
}

void TDistributionEditState::SetModified(bool value)
{
    if (!FInitialized)
        return;
    if (value != FModified)
        FModified = value;
    // Only raised here: a later SetModified(false) leaves it set.
    if (value)
        FRecalculArcFlash = true;
}

bool TDistributionEditState::MarqueErrone(uint8_t& erroneState, bool modifInterdite)
{
    if (modifInterdite || Verrouille)
        return false;
    erroneState = 2;
    return true;
}

bool TDistributionEditState::NotifieChangement(const QString& fieldName, bool editorReadOnly, uint8_t& erroneState,
                                               bool modifInterdite)
{
    SetModified(true);
    // A state other than 0 is left as it is.
    if (erroneState == 0 && !editorReadOnly && !NeedsNoRecalc(fieldName))
        return MarqueErrone(erroneState, modifInterdite);
    return false;
}

bool TDistributionEditState::DisplayState(bool value, IDistributionFormHost* host)
{
    // FActualState starts at -1, so the first call differs from both values.
    if (FActualState == int(value))
        return false;
    FActualState = int(value);
    if (host && FInitialized && value)
        host->EstARecalculer();
    return true;
}

QString BoardFieldsNoRecalc()
{
    return QStringLiteral("RepTab;DesiTab;ASI_Nom;NumeroPlan;RepereProtN;RepereProtS;BornesSectionMax;"
                          "NbPolesSerieDCPlusN;NbPolesSerieDCMoinsN;IcuDCN;NbPolesSerieDCPlusS;"
                          "NbPolesSerieDCMoinsS;IcuDCS;IsCalcSI;IsCalcDU;IsCalcCI;IsCalcCC;");
}

} // namespace fer
