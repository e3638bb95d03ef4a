/*
 * Keeps the TNewCir record given to FirstInit in step with the values shown by the controls as the
 * count changes or a style is clicked. LitSaisie carries the controls into the record,
 * AfficheSaisie carries a record back, and CountRule does both with freshly proposed references in
 * between. FirstInit has to run first, since the later steps write through the record pointer it
 * stores. CloseCheck reads the controls a last time and tests the references against the project's
 * lists.
 */
#include "projectwindow/new_circuit_model.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"

namespace fer {

namespace {

QString Typed(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t.trimmed();
}

} // namespace

TNewCirModel::TNewCirModel(TMDIChild& doc, std::function<uint8_t(const QString&)> kindOfStyle)
    : FDoc(doc), FKindOfStyle(std::move(kindOfStyle))
{
}

void TNewCirModel::FirstInit(TNewCir* data)
{
    FRec = data;
    // Tested before the count is made 1: an entry count of 0 leaves it disabled.
    RepAvalEnabled = data->nbCirs == 1 && FeedsDistribution(data->NumStyle);
    // With 3 on entry both references end up cleared, because AfficheSaisie sees 3 against the
    // shown 1 and runs CountRule. With 0 the count becomes 1, equal to the shown 1, so nothing is
    // proposed.
    if (data->nbCirs == 0)
        data->nbCirs = 1;
    NbCirReadOnly = data->nbCirs > 1;
    RepCirEnabled = data->nbCirs == 1;
    AfficheSaisie(*data);
}

void TNewCirModel::LitSaisie(TNewCir& out) const
{
    if (!FocusedStyle.isEmpty()) {
        out.Style = FocusedStyle;
        out.NumStyle = FKindOfStyle ? FKindOfStyle(FocusedStyle) : 0;
    } else if (FRec) {
        out.Style = FRec->Style;
        out.NumStyle = FRec->NumStyle;
    }
    out.RepereCir = Typed(RepCir);
    out.RepereAval = Typed(RepAval);
    out.nbCirs = uint8_t(NbCir);
}

void TNewCirModel::AfficheSaisie(const TNewCir& rec)
{
    RepCir = rec.RepereCir;
    RepAval = rec.RepereAval;
    if (NbCir != rec.nbCirs) {
        NbCir = rec.nbCirs;
        CountRule();
    }
}

void TNewCirModel::NbCirChange(int count)
{
    NbCir = count;
    CountRule();
}

void TNewCirModel::CountRule()
{
    // 1.
    LitSaisie(*FRec);
    // 2.
    RepAvalEnabled = FRec->nbCirs == 1 && FeedsDistribution(FRec->NumStyle);
    RepCirEnabled = FRec->nbCirs == 1;
    // 3. A free reference proposed, its number released at once.
    if (FRec->nbCirs == 1) {
        TAutoNameCir* names = FDoc.Circuits().UsedCirNumbers();
        const uint8_t kind = uint8_t(FRec->NumStyle);
        FRec->RepereCir = names->GetUniqueName(kind);
        names->SetUniqueName(kind, FRec->RepereCir, false);
        ProposeRepereAval();
    } else {
        FRec->RepereCir.clear();
        FRec->RepereAval.clear();
    }
    // 4.
    RepCir = FRec->RepereCir;
    RepAval = FRec->RepereAval;
}

// Needs the circuit's reference set beforehand, as NommerDistribution builds the name from it.
// Going from kind 6 to kind 7, the shown reference is released in Tableaux, then a new one is
// named for kind 7.
void TNewCirModel::ProposeRepereAval()
{
    const int kind = FKindOfStyle ? FKindOfStyle(FRec->Style) : FRec->NumStyle;
    // 1. The reference shown goes back to the register of the previous kind.
    if (!RepAval.isEmpty()) {
        if (FOldStyle == 6 || FOldStyle == 9)
            FDoc.Tableaux().SetUniqueName(RepAval, false);
        else if (FOldStyle == 7)
            FDoc.KanaPrefs().SetUniqueName(RepAval, false);
        else if (FOldStyle == 10)
            FDoc.Circuits().UsedNumbersJdb()->SetUniqueName(RepAval, false);
    }
    // 2.
    if (FRec->nbCirs != 1)
        return;
    RepAvalMaxLength = 25;
    // 3.
    if (kind == 6 || kind == 7 || kind == 9) {
        FRec->RepereAval = FDoc.Circuits().NommerDistribution(FRec->RepereCir, uint8_t(kind));
    } else if (kind == 10) {
        FRec->RepereAval = FDoc.Circuits().UsedNumbersJdb()->GetUniqueName();
        FDoc.Circuits().SetUniqueNameJdb(FRec->RepereAval, false);
    } else {
        FRec->RepereAval.clear();
    }
    // 4.
    RepAval = FRec->RepereAval;
}

void TNewCirModel::StyleClick(const QString& style, int numBloc)
{
    FStyleChoisi = true;
    FNumBloc = numBloc;
    // Taken before LitSaisie overwrites NumStyle, so that ProposeRepereAval can find the register
    // of the reference still shown. A click within one kind, 6 to 6, skips CountRule and keeps the
    // typed references.
    FOldStyle = FRec->NumStyle;
    FocusedStyle = style;
    LitSaisie(*FRec);
    if (FRec->NumStyle != FOldStyle)
        CountRule();
    AfficheSaisie(*FRec);
}

QString TNewCirModel::CloseCheck(int& helpContext)
{
    LitSaisie(*FRec);
    const TNewCir& r = *FRec;
    // CountRule empties it when several circuits are created; the reference fed is then not
    // checked either.
    if (r.RepereCir.isEmpty())
        return {};
    const QString message = QStringLiteral("Le circuit '%1' existe déjà. (C98)");
    if (FDoc.Circuits().NoItem(r.RepereCir) > 0) {
        helpContext = 298;
        return message.arg(r.RepereCir);
    }
    if (r.RepereAval.isEmpty())
        return {};
    const int kind = r.NumStyle;
    // Boards and transformers share one list, while a busbar is looked up under the current
    // distribution's name.
    const bool used = ((kind == 6 || kind == 9) && FDoc.Tableaux().NoItem(r.RepereAval) > 0) ||
                      (kind == 7 && FDoc.KanaPrefs().NoItem(r.RepereAval) > 0) ||
                      (kind == 10 && FDoc.Circuits().GetNbJdb() > 0 &&
                       FDoc.Circuits().SearchJdb(FDoc.FCurDistrib.FName, r.RepereAval) > 0);
    if (!used)
        return {};
    helpContext = 503;
    return message.arg(r.RepereAval);
}

} // namespace fer
