#include "circuitsheet/circuit_protection_modes.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/circuit_maker_codes.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/upstream_protection_data.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "protection/hors_catalogue_form.h"
#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"

namespace fer {

namespace {

struct TModeItem {
    const char* caption;
    const char* hint;
};
const TModeItem kModes[4] = {
    {"Choix automatique", "Choix automatique de la protection"},
    {"Choix utilisateur par modèle", "Sélectionner une protection dans la liste"},
    {"Choix technique utilisateur (TKR)", "Choix de la protection par le TKR"},
    {"Choix hors catalogue", "Définir une protection hors catalogue"},
};

bool Disjoncteur(uint8_t kind) { return kind >= 2 && kind <= 4; }

} // namespace

TCirProtectionModes::TCirProtectionModes(TCirFormModel& model) : FModel(model) {}

bool TCirProtectionModes::Libre() const
{
    return FModel.FInitialized && !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
}

uint8_t TCirProtectionModes::Mode() const
{
    const uint8_t m = FModel.RecCir.CtrlX1.ModeChoixProtec;
    return m > 3 ? 0 : m;
}

void TCirProtectionModes::SetMode(uint8_t mode) { FModel.RecCir.CtrlX1.ModeChoixProtec = mode; }

bool TCirProtectionModes::VerrouVisible() const
{
    const uint8_t kind = FModel.RecCir.DataSais.ProtBase;
    return Mode() <= 1 && kind != 0 && kind != 15;
}

bool TCirProtectionModes::BoutonModeActif() const
{
    return !FModel.RecCir.DataForc.ProtecForce && !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
}

bool TCirProtectionModes::UtilisateurActif() const
{
    const uint8_t kind = FModel.RecCir.DataSais.ProtBase;
    return kind != 8 && kind != 9 && kind != 12 && kind != 13 && kind != 14;
}

QString TCirProtectionModes::CaptionMode() const
{
    const uint8_t m = Mode() == 0 && !BoutonModeActif() ? 0 : Mode();
    return QString::fromUtf8(kModes[m].caption);
}

QString TCirProtectionModes::HintMode() const { return QString::fromUtf8(kModes[Mode()].hint); }

void TCirProtectionModes::ChoixFerlan()
{
    if (!Libre())
        return;
    // 1. Already automatic: nothing changes.
    if (Mode() == 0) {
        SetMode(0); // a stored mode above 3 reads as automatic and is saved so
        return;
    }
    QuitteHorsCatalogue();
    SetMode(0);
    InitFicConstProtection();
    FModel.EstARecalculer();
}

void TCirProtectionModes::ChoixUtilisateur()
{
    if (!Libre() || !UtilisateurActif())
        return;
    // 2. The catalogue list of the protection kind.
    QuitteHorsCatalogue();
    FModeChoix = Mode();
    SetMode(1);
    if (ChoixProtection)
        ChoixProtection();
    InitFicConstProtection();
    FModel.SetModified(true);
}

void TCirProtectionModes::ChoixTechniqueTKR()
{
    // 3. Only through the costing tool, which this system has not.
    if (!Libre() || !TKRDisponible())
        return;
    const bool etaitHors = Mode() == 3;
    QuitteHorsCatalogue();
    if (etaitHors)
        FModel.EstARecalculer();
    FModeChoix = Mode();
    SetMode(2);
    if (ChoixProtection)
        ChoixProtection();
    InitFicConstProtection();
}

void TCirProtectionModes::ChoixHorsCatalogue()
{
    if (!Libre())
        return;
    // 4. The mode before, kept for a cancelled entry.
    FModeChoix = Mode();
    SetMode(3);
    SaisieHorsCatalogue();
}

void TCirProtectionModes::ChoixParBouton()
{
    if (!Libre())
        return;
    // 1. The mode the button works in, the one before kept.
    FModeChoix = Mode();
    uint8_t mode = FModeChoix;
    if (FModel.RecCir.DataSais.ProtBase == 15)
        mode = 3;
    else if (mode == 0)
        mode = 1;
    SetMode(mode);
    // 2. The costing tool's choice (none on this system), the entry out of
    // catalogue or the choice routine of the sheet.
    if (mode == 2) {
        if (!TKRDisponible())
            SetMode(FModeChoix);
        return;
    }
    if (mode == 3) {
        SaisieHorsCatalogue();
        return;
    }
    if (ChoixProtection)
        ChoixProtection();
}

void TCirProtectionModes::SaisieHorsCatalogue()
{
    TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    // 5. The dialog works on a copy: a cancelled entry leaves the record as
    // it was. It offers the arrangements the supply upstream allows.
    TRecCir entered = r;
    FLstPolesPossible = PolesPossiblesCir(doc, entered);
    entered = r;
    bool confirmed = false;
    if (DialogueHorsCatalogue) {
        confirmed = DialogueHorsCatalogue(entered);
    } else {
        // The dialog's editors are bound to datasets of the circuit's copy.
        auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        auto conf = CreateRecordDataset(QStringLiteral("CirConf"));
        cirs->Open();
        conf->Open();
        SetCirRec(*cirs, -1, entered);
        SetCirConfRec(*conf, -1, entered);
        THorsCatRequest request;
        request.Doc = &doc;
        request.Mark = r.DataSais.RepCir.text();
        TRecTab aval = doc.FRecFer.Aval.Tab;
        request.Tab = &aval;
        request.Cir = &entered;
        for (int i = 1; i <= 8; ++i)
            request.Poles.set(i, FLstPolesPossible[size_t(i - 1)]);
        request.RefreshUpstream = [&doc, &entered] { SetDataAmontProt(doc, entered); };
        request.Datasets = {cirs.get(), conf.get(), nullptr};
        confirmed = ShowHorsCatalogue(request);
        if (confirmed)
            doc.FRecFer.Aval.Tab = aval;
    }
    if (!confirmed) {
        SetMode(FModeChoix);
        return;
    }
    r = entered;
    r.CtrlX1.FicConst.clear();
    r.CtrlX1.FicDTH.clear();
    r.DataComplement.ProtCodeConstTKR.clear();
    r.DataComplement.RlsCodeConstTKR.clear();
    if (!r.Appareil2Data.Appareil2Present)
        r.DataComplement.CdeCodeConstTKR.clear();
    SetMode(3);
    doc.FRecCan.TolCCDisj = GetKImag(doc.FRecCan.DefVar, r.DataSais.ProtBase);
    if (Disjoncteur(r.DataSais.ProtBase)) {
        TCirResultForc f = r.DataForc;
        f.INSUR = float(f.ProtCalibre);
        r.DataForc = f;
    }
    FModel.EstARecalculer();
}

void TCirProtectionModes::InitFicConstProtection()
{
    TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    const uint8_t kind = r.DataSais.ProtBase;
    // 6. Only a protection without its catalogue file(s).
    const bool sansFichier =
        r.CtrlX1.FicConst.isEmpty() || ((kind == 16 || kind == 18) && r.CtrlX1.FicDTH.isEmpty());
    if (!sansFichier || kind == 15)
        return;
    QString fic, dth;
    SetProtFicConstCir(doc, r, kind, fic, dth);
    // The mode is the caller's, whatever clearing the device did to it.
    MajCodesConstTKRCir(doc, r, kind, fic, &dth);
}

void TCirProtectionModes::QuitteHorsCatalogue()
{
    // 7. The catalogue files of the kind come back when leaving mode 3.
    if (Mode() != 3)
        return;
    TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    if (!doc.FCatalogues)
        return;
    const uint8_t kind = r.DataSais.ProtBase;
    QString fic = r.CtrlX1.FicConst.text();
    QString dth = r.CtrlX1.FicDTH.text();
    doc.FCatalogues->MajFicConst(doc.FOptCalc.NameCons, kind, fic, true, &dth);
    r.CtrlX1.FicConst.setText(fic.left(25));
    r.CtrlX1.FicDTH.setText(dth.left(25));
    MajCodesConstTKRCir(doc, r, kind, fic, &dth);
}

void TCirProtectionModes::SetVerrou(bool checked)
{
    // 9. The lock of the device: a locked device is the user's choice.
    if (!Libre())
        return;
    TCirResultForc f = FModel.RecCir.DataForc;
    if (bool(f.ProtecForce) == checked)
        return;
    f.ProtecForce = checked;
    FModel.RecCir.DataForc = f;
    SetMode(checked ? 1 : 0);
    FModel.SetModified(true);
}

void TCirProtectionModes::SetCritere(TCritere which, bool checked)
{
    if (!Libre())
        return;
    TRecCir& r = FModel.RecCir;
    // 10.1-10.2 The field; an unchecked delay criterion clears its delay.
    switch (which) {
    case TCritere::RetardDDR:
        r.CtrlX1.IsDDRRetarde = checked;
        if (!checked)
            r.CtrlX1.zzTempoDiff = 0;
        break;
    case TCritere::RetardCC:
        r.CtrlX1.IsCCRetarde = checked;
        if (!checked)
            r.CtrlX1.Tempo = 0;
        break;
    case TCritere::DeuxConParPole: r.IsDeuxConParPole = checked; break;
    }
    // 10.3 A choice the criterion no longer fits goes back to automatic.
    if ((Mode() == 1 && !r.DataForc.ProtecForce) || Mode() == 2)
        SetMode(0);
    // 10.5
    FModel.EstARecalculer();
}

} // namespace fer
