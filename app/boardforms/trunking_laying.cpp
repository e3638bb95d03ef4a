// The busbar trunking form's distribution type and what follows from it:
// the laying editor (a laying index, or the method code of an EV-charging
// link), the coefficient editors, the default catalogue file of the type,
// the laying change and the link's coefficient buttons; the forced type box.
#include "boardforms/trunking_form.h"

#include "catalogues/catalogue_files_of.h"
#include "boardforms/trunking_form_rules.h"
#include "boardforms/trunking_proximity_input.h"
#include "calcrules/cable_corrections.h"
#include "calcrules/install_tables.h"
#include "calcrules/method_lists.h"
#include "calcrules/mode_pose_table.h"
#include "calcrules/temperature_factors.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fer_cables.h"
#include "controls/numeric_input.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "services/recent_lists.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "sizing/trunking_choice.h"

#include <QFileInfo>
#include <cmath>
#include <exception>

namespace fer {

namespace {

// Gives an empty name when the project has no normal supply, so callers need no null test of their
// own.
QString NomNormeNormale(TProjectDocument& doc)
{
    return doc.SourceNormale() ? doc.SourceNormale()->FData.NameNorme.text().trimmed() : QString();
}

// The standard's coefficient file of a laying code; none for the methods
// whose coefficients are typed from the VDE tables.
QString FichierProximiteKas(TProjectDocument& doc, const QString& pose)
{
    if (IsPose72AB73AB(&doc, pose) || IsPose72CF73CF85(&doc, pose))
        return QString();
    return FichierCoefProximite(NomNormeNormale(doc));
}

// Null when the row is missing or its editor is of another kind; the caller has to test the result
// before filling the items.
platform::TcxImageComboBoxProperties* ImageCombo(platform::TcxDBEditorRow* row)
{
    return row ? dynamic_cast<platform::TcxImageComboBoxProperties*>(&row->Properties().EditProperties()) : nullptr;
}

} // namespace

// Does nothing until the form is initialised, so values set while loading do not count as user
// changes. The field is marked only when RelireDonnees reports that the dataset was being edited.
bool TKanForm::Commit(const QString& field)
{
    if (!FState.FInitialized)
        return false;
    const bool editing = RelireDonnees();
    if (editing)
        MarqueModifie(field);
    return editing;
}

// Reads the type from FDataKan, not from the dataset, so a type just chosen must have been read
// back first. It rebinds the one laying row to the field of the type, swaps the two pairs of
// coefficient rows, then makes the catalogue file match the type.
void TKanForm::AppliqueTypeDistr()
{
    const bool kas = KanIsIrveLink(FDataKan.KanData.TypDistrKan);
    // Taken from the current binding before it is changed below: it tells a real departure from a
    // link, where the laying row must be refilled, from a type change between two ordinary
    // trunkings, where the row is left alone.
    const bool wasKas = dxPoseKan->Properties().DataBinding.FieldName == QLatin1String("PoseKanS");
    // The list in memory is stored under its old name before the name is replaced; the other order
    // would file one kind's recent files under the other kind.
    if (FRecentCepName != RecentCepName()) {
        // The recent files of the other kind.
        if (!FRecentCepName.isEmpty())
            SetRecentList(FRecentCepName, FRecentCep);
        FRecentCepName = RecentCepName();
        FRecentCep = RecentList(FRecentCepName);
    }
    if (kas) {
        dxPoseKan->Properties().Caption = tr("Pose");
        dxPoseKan->Properties().DataBinding.FieldName = QStringLiteral("PoseKanS");
        RemplitPosesKas();
    } else if (wasKas) {
        dxPoseKan->Properties().Caption = tr("Disposition");
        dxPoseKan->Properties().DataBinding.FieldName = QStringLiteral("PoseKan");
        FillEditorRowFromField(*dxPoseKan);
    }
    dxKTKan->SetVisible(!kas);
    dxKNKan->SetVisible(!kas);
    dxKTKanS->SetVisible(kas);
    dxKNKanS->SetVisible(kas);
    dxKNKanS->Properties().Caption = tr("Proximité");
    // A catalogue file of the other kind gives way to the project's default of this kind.
    const QString file = FDataKan.KanData.FicConstKan.text().trimmed();
    const QString extension = kas ? QStringLiteral("kas") : QStringLiteral("kan");
    // An empty name has no suffix to compare, hence the separate test. After a change to type 5, a
    // ".kan" file fails the comparison with "kas" and is replaced, while ".KAS" is kept because
    // case is ignored.
    if (file.isEmpty() || QFileInfo(file).suffix().compare(extension, Qt::CaseInsensitive) != 0) {
        const QString defaut = (kas ? CurDoc.FOptCalc.NameCons.KasFichier : CurDoc.FOptCalc.NameCons.KanFichier)
                                   .text()
                                   .trimmed();
        // The name is cut to 25 characters for the record, and the dataset is then given the
        // record's text, so both hold the same, possibly shortened, name.
        FDataKan.KanData.FicConstKan.setText(defaut.left(25));
        FerKans->SetFieldValue(QStringLiteral("FicConstKan"), FDataKan.KanData.FicConstKan.text());
        // `code` starts as the present manufacturer code and is passed on to be updated for the
        // new file; like the name, it then goes to both the record and the dataset.
        QString code = FDataKan.CanaCodeConstTKR.text();
        TCatalogueFiles(CatalogueFilesOf(CurDoc), {}).MajCanaCodeConstTKR(FDataKan.KanData.FicConstKan.text(), code);
        FDataKan.CanaCodeConstTKR.setText(code.left(5));
        FerKans->SetFieldValue(QStringLiteral("CanaCodeConstTKR"), FDataKan.CanaCodeConstTKR.text());
    }
    MRUCep->Properties().UnboundText = MRUCepText();
    if (FRecentCep.isEmpty() && !MRUCep->Properties().UnboundText.isEmpty())
        FRecentCep << MRUCep->Properties().UnboundText;
    InspKana->viewport()->update();
}

void TKanForm::dxTypDistrKanPropertiesChange()
{
    if (!FState.FInitialized)
        return;
    // Must come first: it brings the new type from the dataset into FDataKan, where
    // AppliqueTypeDistr looks for it.
    Commit(QStringLiteral("TypDistrKan"));
    AffLPremAp();
    AppliqueTypeDistr();
}

// Asks for the lists with the circuit's cable, retries once with the default cable, fills the
// editor and chooses a first laying if there is none. A second failure is shown too, and the
// method goes on with whatever codes were obtained, possibly none.
void TKanForm::RemplitPosesKas()
{
    // 1. The methods allowed for the feeder's cable; a cable the lists cannot
    // take gives way to the project's default cable.
    QStringList codes;
    QStringList designations;
    // Kept as a lambda because it runs again after the cable is replaced; it reads RecCir at each
    // call, so the retry sees the new cable. Codes are assigned before designations, so a failure
    // between the two leaves codes without texts.
    const auto ask = [this, &codes, &designations] {
        // With no cable catalogue loaded, the cable is taken as one that can be buried.
        const bool enterrable =
            !CurDoc.FerCables ||
            CurDoc.FerCables->EstEnterrable(RecCir.CableCodeConstTKR.text(), RecCir.DataSais.TypCable.text());
        const bool surveillee = RecCir.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
        TListeModePose lists(&CurDoc);
        // 2.
        codes = KasLayingCodes(lists.GetListeModePose(surveillee, RecCir.DataSais.CabMode,
                                                      TTypeListModePose::mdp_ModePose, true, enterrable));
        designations = lists.GetListeModePose(surveillee, RecCir.DataSais.CabMode, TTypeListModePose::mdp_Designation,
                                              true, enterrable)
                           .split(QStringLiteral("\r\n"));
    };
    try {
        ask();
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        const TOptDefValues& def = CurDoc.FOptGen.OptDefValues;
        // The manufacturer code, type and CPR code change together so that they describe the same
        // cable, and the forced flag of the old cable is dropped. This alters the form's RecCir,
        // hence the modified flag set directly.
        RecCir.CableCodeConstTKR.setText(def.DefaultConstructeurCable.text());
        RecCir.DataSais.TypCable.setText(def.DefaultCable.text());
        RecCir.CodeCPRCable = def.DefaultCodeCPRCable;
        RecCir.CodeCPRCableForce = false;
        FState.FModified = true;
        try {
            ask();
        } catch (const std::exception& again) {
            ShowMessageEx(QString::fromUtf8(again.what()), this);
        }
    }
    // Same order as the editor's items, so a position in one is valid in the other.
    FPosesKas = codes;
    // 3. The editor's items: the code, then the method's designation.
    if (platform::TcxImageComboBoxProperties* combo = ImageCombo(dxPoseKan)) {
        combo->Items.Clear();
        const QStringList texts = KasLayingDescriptions(codes, designations);
        for (int i = 0; i < codes.size(); ++i)
            combo->Items.Add(codes.at(i), texts.at(i));
        dxPoseKan->Properties().Changed();
    }
    // 4. No laying yet: the first method.
    if (FDataKan.PoseKanS.text().trimmed().isEmpty() && !codes.isEmpty()) {
        // The dataset must receive the code before dxPoseKanChange runs, since that method reads
        // the dataset back over the record and would otherwise bring the empty laying back.
        FDataKan.PoseKanS.setText(codes.first().left(3));
        FerKans->SetFieldValue(QStringLiteral("PoseKanS"), FDataKan.PoseKanS.text());
        if (FState.FInitialized)
            dxPoseKanChange();
    }
}

// Derives the proximity coefficient from the laying. A link looks it up by method code and tells
// the user when it changes; the other types take it, with the metal, from the row of the chosen
// catalogue type.
void TKanForm::dxPoseKanChange()
{
    if (!FState.FInitialized)
        return;
    if (KanIsIrveLink(FDataKan.KanData.TypDistrKan)) {
        RelireDonnees();
        const QString pose = FDataKan.PoseKanS.text().trimmed();
        AvertPoseVDE(CurDoc, pose, false, FDataKan.KanData.RepKan.text());
        MarqueModifie(QStringLiteral("PoseKanS"));
        const float before = FDataKan.KanData.KNKan;
        // These methods have no coefficient to propose, so the value restarts at 1.0 and the user
        // is asked to type it; the return keeps the lookup below from replacing it.
        if (IsPose72AB73AB(&CurDoc, pose) || IsPose72CF73CF85(&CurDoc, pose)) {
            FDataKan.KanData.KNKan = 1.0f;
            FerKans->SetFieldValue(QStringLiteral("KNKan"), FDataKan.KanData.KNKan);
            ShowMessageEx(tr("Veuillez saisir manuellement les coefficients de proximité selon les tables de la "
                             "norme VDE 276-1000."),
                          this);
            return;
        }
        float kn = before;
        CoefProxiPoseKana(CurDoc, pose, kn);
        // An exact comparison is enough here: `kn` starts as a copy of `before`, so a value the
        // lookup leaves alone compares equal and no message appears.
        if (kn != before) {
            FDataKan.KanData.KNKan = kn;
            ShowMessageEx(tr("Le mode de pose a changé. Le coefficient de proximité est proposé pour les conditions "
                             "les plus défavorables."),
                          this);
            FerKans->SetFieldValue(QStringLiteral("KNKan"), kn);
        }
        return;
    }
    // A laying index: the coefficient of the chosen catalogue type for it.
    RelireDonnees();
    MarqueModifie(QStringLiteral("PoseKan"));
    const auto* refs = dynamic_cast<const platform::TcxComboBoxProperties*>(&dxTypKanTr->Properties().EditProperties());
    const int position = refs ? int(refs->Items.indexOf(FDataKan.KanData.RefKan.text())) : -1;
    // Item positions count from 0 and the project's index from 1: the third type offered has
    // position 2 and index 3, and is read at ArrayNumCEP[2]. A type absent from the list gives -1,
    // so index 0, and the method stops with the coefficient unchanged.
    const int idx = position + 1;
    CurDoc.FRecCan.IdxOfArrayCEP = idx;
    if (idx <= 0 || idx > 100)
        return;
    const int row = CurDoc.FRecCan.ArrayNumCEP[idx - 1];
    const int type = FDataKan.KanData.TypDistrKan;
    FDataKan.KanData.KNKan = GetKPoseKana(CurDoc, FDataKan.KanData.PoseKan, row, type);
    FDataKan.MetalCEP = GetMetalKana(CurDoc, row, type);
    FerKans->SetFieldValue(QStringLiteral("KNKan"), FDataKan.KanData.KNKan);
    FerKans->SetFieldValue(QStringLiteral("MetalCEP"), FDataKan.MetalCEP);
}

void TKanForm::dxTypKGforceChange()
{
    if (!FState.FInitialized)
        return;
    // Read from the dataset because FDataKan does not hold the new state of the box until
    // RelireDonnees or Commit has run.
    bool forced = false;
    FerKans->GetFieldValue(QStringLiteral("KanForce"), forced);
    if (forced) {
        // Only read back: the type shown is kept as it is, nothing to
        // recalculate; the form counts as modified so that OK keeps the box.
        RelireDonnees();
        FState.FModified = true;
        return;
    }
    // The change is committed before the types are offered again, so that the list is built from a
    // record where the type is no longer forced.
    Commit(QStringLiteral("KanForce"));
    RemplitReferences();
}

void TKanForm::dxKNKanSPropertiesButtonClick()
{
    // SaisieCoefProximiteKana() returns a callable that may be empty; without one the button does
    // nothing.
    if (!FState.FInitialized || !SaisieCoefProximiteKana())
        return;
    RelireDonnees();
    const QString pose = FDataKan.PoseKanS.text().trimmed();
    // The dialog works on copies, so a cancelled entry leaves the record as it was.
    float kn = FDataKan.KanData.KNKan;
    TCirParal prox = FDataKan.CoefProx;
    if (!SaisieCoefProximiteKana()(CurDoc, FichierProximiteKas(CurDoc, pose), pose, kn, prox))
        return;
    FDataKan.CoefProx = prox;
    float shown = 0;
    FerKans->GetFieldValue(QStringLiteral("KNKan"), shown);
    if (kn == shown)
        return;
    FDataKan.KanData.KNKan = kn;
    // The record and the dataset both take the value, and the post ends the edit before the whole
    // record is loaded into the dataset again.
    FerKans->SetFieldValue(QStringLiteral("KNKan"), kn);
    FerKans->Post();
    MarqueModifie(QStringLiteral("KNKan"));
    TransfertData(nullptr);
}

// Goes from coefficient to temperature and back: the current coefficient gives the temperature
// proposed, and the one entered gives the new coefficient. Both conversions must use the same
// laying condition and the same 90, or an unchanged temperature would yield another coefficient.
void TKanForm::dxKTKanSPropertiesButtonClick()
{
    if (!FState.FInitialized)
        return;
    RelireDonnees();
    // 1. The ambient temperature the coefficient stands for.
    const bool enterre = IsPoseEnterree(CurDoc, FDataKan.PoseKanS.text().trimmed());
    double temperature =
        std::round(double(CalculTempAmbianteKana(CurDoc, enterre, 90, double(FDataKan.KanData.KTKan))));
    if (!InputReal(tr("Calcul coefficient de température"),
                   tr("T° ambiante des locaux traversés par les câbles de %1 à %2°C)").arg(kKanTempMin).arg(kKanTempMax),
                   temperature, kKanTempMin, kKanTempMax, 0))
        return;
    // 2. Its coefficient, never below the least the circuits accept.
    temperature = std::round(temperature);
    float kt = CalculKTKana(CurDoc, temperature, enterre, 90);
    {
        // A circuit dataset is created just to read the lower bound of its "KT" field and is
        // dropped at the end of the block. A bound of 0 means none: with a bound of 0.5, a
        // computed 0.4 would become 0.5.
        auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        if (auto* field = dynamic_cast<platform::TFloatField*>(cirs->FindField(QStringLiteral("KT"))))
            if (field->MinValue != 0 && kt < float(field->MinValue))
                kt = float(field->MinValue);
    }
    // Compared at 4 decimals because the temperature was rounded to a whole degree, so accepting
    // the proposed value may give a coefficient that differs slightly from the stored one.
    if (SameKanCoefficient(kt, FDataKan.KanData.KTKan))
        return;
    FDataKan.KanData.KTKan = kt;
    FState.FModified = true;
    // The temperature is worked out again from `kt`, since raising it to the bound may have moved
    // it away from the temperature entered. Both -30 and 90 are accepted; -31 or 91 brings the
    // message.
    const int ambient = int(std::lround(CalculTempAmbianteKana(CurDoc, enterre, 90, double(kt))));
    if (ambient < kKanTempMin || ambient > kKanTempMax) {
        ShowMessageEx(tr("La température ambiante (%1 °C) est en dehors de la fourchette de températures d'usage (%2 "
                         "à %3 °C) du câble sélectionné")
                          .arg(ambient)
                          .arg(kKanTempMin)
                          .arg(kKanTempMax),
                      this);
        return;
    }
    FerKans->SetFieldValue(QStringLiteral("KTKan"), kt);
    MarqueModifie(QStringLiteral("KTKan"));
}

void TKanForm::dxKTKanSPropertiesValidate(QVariant& displayValue, QString& errorText, bool& error)
{
    // An emptied editor counts as a change at once, then still goes through the same numeric check
    // as a typed value.
    if (displayValue.toString().trimmed().isEmpty())
        FState.FModified = true;
    ValidateFieldNumericInput(FerKans->FindField(QStringLiteral("KTKan")), displayValue, errorText, error);
}

} // namespace fer
