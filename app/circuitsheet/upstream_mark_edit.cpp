#include "circuitsheet/upstream_mark_edit.h"

#include "calcrules/earthing_systems.h"
#include "circuits/current_distribution.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_location.h"
#include "circuitsheet/consumption_class.h"
#include "document/project_document.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/current_distrib_ops.h"
#include "editing/distribution_queries.h"
#include "helpers/fer_exceptions.h"
#include "records/rec_cir.h"

#include <QtDebug>

namespace fer {

namespace {

constexpr int kRepereMax = 25;

bool EstTableau(uint8_t type) { return type == 26 || type == 28; }
bool EstCanalisation(uint8_t type) { return type == 27; }

// Whether the circuit may go under `amont`; the mark the circuit is stored
// under is the one checked, whatever is typed in the sheet meanwhile.
bool AmontAccepte(TCirFormModel& model, const QString& amont)
{
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    if (!doc.EditServices.AcceptAmont) {
        qWarning() << "Circuit sheet: no upstream check installed; the upstream" << amont << "is refused";
        return false;
    }
    const auto mark = r.DataSais.RepCir;
    r.DataSais.RepCir = doc.FRecFer.OldCur.DataSais.RepCir;
    bool accepte = false;
    try {
        accepte = doc.EditServices.AcceptAmont(r, amont, QString(), true, model.FIsNewCir);
    } catch (...) {
        r.DataSais.RepCir = mark;
        throw;
    }
    r.DataSais.RepCir = mark;
    return accepte;
}

// The new upstream made current inside a new undo step; the circuit and the
// distribution it feeds are those of the sheet.
void AmontCourant(TCirFormModel& model, const QString& amont)
{
    TProjectDocument& doc = model.CurDoc;
    doc.EndUndo();
    CircuitSheetOpener().RegenGraphDistrib = true;
    const TRecCir cir = model.RecCir;
    const TTRec aval = doc.FRecFer.Aval;
    const TRecASI avalAsi = doc.FRecFer.AvalAsi;
    model.FInitialized = false;
    try {
        SetTabName(doc, amont);
    } catch (...) {
        model.FInitialized = true;
        doc.BeginUndo(QStringLiteral("Saisie circuit"));
        throw;
    }
    doc.FRecFer.Aval = aval;
    doc.FRecFer.AvalAsi = avalAsi;
    model.RecCir = cir;
    SetCurrentCir(doc, cir);
    model.FInitialized = true;
    doc.BeginUndo(QStringLiteral("Saisie circuit"));
}

} // namespace

bool TabAmontChange(TCirFormModel& model, const QString& text)
{
    if (!model.FInitialized)
        return model.FIsTabAmontModified;
    TRecCir& r = model.RecCir;
    const TRecCir& initial = model.FCirInitial;
    // 1. Another board than the loaded one.
    model.FIsTabAmontModified = text.compare(initial.DataSais.TabAmont.text(), Qt::CaseInsensitive) != 0;
    if (model.FIsTabAmontModified) {
        // 2. Its busbar does not follow the circuit there.
        r.DataSais.JdbAmont.clear();
    } else if (r.DataSais.JdbAmont.text().compare(initial.DataSais.JdbAmont.text(), Qt::CaseInsensitive) != 0) {
        // 3. The loaded board typed back: its busbar too.
        r.DataSais.JdbAmont = initial.DataSais.JdbAmont;
    }
    return model.FIsTabAmontModified;
}

bool TabAmontExit(TCirFormModel& model, const QString& text, QStringList* messages)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    const QString amont = text.trimmed().left(kRepereMax);
    // 1-3. The project's verdict (and why not, told by the check itself).
    if (amont.isEmpty() || !AmontAccepte(model, amont))
        return false;
    // 4.1 The circuit under its new upstream, to recalculate.
    model.EstARecalculer();
    r.DataSais.TabAmont.setText(amont);
    model.SetModified(true);
    // 4.2 The new upstream current, in a new undo step.
    AmontCourant(model, amont);
    // 4.3 No busbar of the old upstream; no distance along a board.
    const uint8_t type = doc.FRecFer.Amont.recordType();
    r.DataSais.JdbAmont.setText(QString());
    if (EstTableau(type))
        r.DataSais.DistOrigine = 0;
    // 4.4 A feeding mode the new upstream allows: else the distribution's own.
    TValeursExclues exclus;
    AffecteModeAlimCir(doc, r.DataSais.TypRecepteur, model.FNumeroCir, exclus, 0);
    if (exclus.test(size_t(r.DataSais.ModeCir))) {
        if (EstTableau(type))
            r.DataSais.ModeCir = doc.FRecFer.Amont.Tab.HorsData.ModeTab;
        else if (EstCanalisation(type))
            r.DataSais.ModeCir = doc.FRecFer.Amont.Kan.HorsData.ModeKan;
    }
    // 4.5 Conductor contents the new upstream allows: else the distribution's own.
    VerifSchemaAmont(doc, r, exclus);
    if (exclus.test(size_t(r.DataSais.CabContenu))) {
        if (EstTableau(type))
            r.DataSais.CabContenu = doc.FRecFer.Amont.Tab.HorsData.ContenuTab;
        else if (EstCanalisation(type))
            r.DataSais.CabContenu = doc.FRecFer.Amont.Kan.KanData.ContenuKan;
    }
    // 4.6 The upstream data and the route length from the new upstream.
    doc.MajAmont(&r, false);
    r.DataResult.LChemin = 0;
    UpdateLongueurChemin(model, r.DataSais.PtRecepteur.text(), messages);
    // 4.7 Along a busbar trunking that distributes, the distance from its origin.
    if (EstCanalisation(type) && r.DataSais.JdbAmont.text().isEmpty() && DistOrigineVisible(model))
        r.DataSais.DistOrigine = doc.FRecFer.Amont.Kan.KanData.LongKan;
    // 4.8 The record kept for the queued refresh; the consumption class.
    model.RecForPost = r;
    model.FMajAmontPoste = true;
    TConsumptionClass(model).MajClasseConso(true);
    return true;
}

bool MajAmontPoste(TCirFormModel& model)
{
    if (!model.FMajAmontPoste)
        return false;
    model.FMajAmontPoste = false;
    model.RecCir = model.RecForPost;
    CreateJdbTree(model.CurDoc);
    TConsumptionClass(model).MajClasseConso(false);
    return true;
}

QStringList ListeTabAmont(TCirFormModel& model, QString* error)
{
    const TRecCir& r = model.RecCir;
    QString liste;
    try {
        liste = AmontsPossibles(model.CurDoc, r.CtrlX2.RepAval.text(), r.DataSais.ModeCir);
    } catch (const EFerError& e) {
        if (error)
            *error = e.message();
        return {};
    }
    liste.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return liste.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}

TSaisieAmont SaisieAmont(const TCirFormModel& model)
{
    const TProjectDocument& doc = model.CurDoc;
    const bool libre = !model.Verrouille() && !doc.GetModifInterdite() && !doc.FRecFer.bRaccordTabNenNS;
    TSaisieAmont s;
    s.TabAmont = s.JdbAmont = s.RaccordNS = s.ModeCir = libre;
    const TCirDataSais& d = model.RecCir.DataSais;
    const TTRec& aval = doc.FRecFer.Aval;
    if (d.TypRecepteur != 7 && d.ModeCir == 1 && EstTableau(aval.DebR.tRec) && aval.Tab.HorsData.ModeTab == 2)
        s.ModeCir = false;
    return s;
}

} // namespace fer
