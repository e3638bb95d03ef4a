#include "circuitsheet/calculation_criteria.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "catalogues/irve_catalogue.h"
#include "helpers/cir_predicates.h"
#include "platform/dataset/db_error.h"
#include "records/rec_cir.h"
#include "symbols/base_dao.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

bool Batterie(const TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n != nullptr && n->FData.NatSource == 8;
}

bool Libre(const TCirFormModel& m) { return m.FInitialized && !m.Verrouille() && !m.CurDoc.GetModifInterdite(); }

} // namespace

void SetCritereCalcul(TCirFormModel& model, TCritereCalcul which, bool checked)
{
    if (!Libre(model))
        return;
    TRecCir& r = model.RecCir;
    // 1.3 The flag; no breaking-capacity check under a DC battery.
    switch (which) {
    case TCritereCalcul::Surcharges: r.IsCalcSI = checked; break;
    case TCritereCalcul::ChuteTension: r.IsCalcDU = checked; break;
    case TCritereCalcul::ContactsIndirects: r.IsCalcCI = checked; break;
    case TCritereCalcul::CourtCircuit: r.IsCalcCC = checked; break;
    case TCritereCalcul::Icu: r.IsVerifIcu = checked && !Batterie(model.CurDoc); break;
    }
    // 1.4 A charging point checked for indirect contacts works in mode 4 as
    // its catalogue says; a catalogue that cannot be read leaves the flag.
    if (which == TCritereCalcul::ContactsIndirects && checked && IsCirType5Attr10(r)) {
        try {
            r.BorneIRVE.IrveModeT4 = IsIrveMode4(r.BorneIRVE.IrveFichierConst.text(),
                                                 r.BorneIRVE.IrveReferenceInterne.text())
                                         ? 1
                                         : 0;
        } catch (const platform::EDatabaseError&) {
        }
    }
    // 1.5 The calculation choice follows the flags; 2. the common end.
    model.VerifCirCalcule();
    OptionCalculChange(model);
}

void OptionCalculChange(TCirFormModel& model)
{
    model.SetModified(true);
    model.EstARecalculer();
    TRecCir& r = model.RecCir;
    if (r.IsSelLogic) {
        r.CirConformite.TypeCalcSel = 7;
        r.DataResult.Selectivite.setText(QStringLiteral("1"));
        r.CirConformite.TypeSelCC = 1;
    }
}

void SetI2tAdm(TCirFormModel& model, double value)
{
    if (!Libre(model))
        return;
    model.RecCir.I2tAdm = std::max(value, 0.0);
    OptionCalculChange(model);
}

void SetCirInterne(TCirFormModel& model, bool checked)
{
    model.EditField(QStringLiteral("CirInterne"), [checked](TRecCir& r) {
        r.CirInterne = checked;
        if (checked) {
            r.Bornier.NumBornier.clear();
            r.Bornier.BorneNum.clear();
            r.Bornier.ForceBorne = false;
        }
    });
}

void SetAttribut1(TCirFormModel& model, uint8_t value, uint8_t schemaAmont)
{
    SetAttribut1(model, value, schemaAmont, model.CurDoc.Dao());
}

void SetAttribut1(TCirFormModel& model, uint8_t value, uint8_t schemaAmont, TBaseDAO* dao)
{
    if (!Libre(model))
        return;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    const uint8_t previous = r.CirAttr1;
    r.CirAttr1 = value;
    model.SetModified(true);
    const uint8_t kind = r.DataSais.TypRecepteur;
    // 6. The charging point left or entered.
    if (kind == 5) {
        if (previous == 10) {
            const QString fichier = r.BorneIRVE.IrveFichierConst.text();
            std::memset(static_cast<void*>(&r.BorneIRVE), 0, sizeof r.BorneIRVE);
            r.NomRecepteur.clear();
            if (value == 10)
                r.BorneIRVE.IrveFichierConst.setText(fichier);
        } else if (value == 10) {
            r.BorneIRVE.IrveFichierConst.setText(doc.FOptCalc.NameCons.IrveFichier.text().left(25));
            r.DataSais.NbRecept = 1;
        }
    }
    // 5. A motor's attributes.
    if (kind == 1 && value != previous && (value == 0 || value == 6)) {
        r.CirAttr2 = 0;
        r.CirAttr3 = 0;
    }
    // 4. A board, transformer or miscellaneous receiver shows the symbol of
    // its attribute; the builder works on a copy that replaces the record
    // only when a symbol changed.
    if ((kind == 5 || kind == 6 || kind == 9) && dao != nullptr) {
        TRecCir copie = r;
        if (dao->AttributsCir2Symbole(copie))
            r = copie;
    }
    // A sub-busbar fed by a drive follows the project's drive rules.
    if (kind == 10)
        doc.SetOptCalcCir(r, false, false);
    // The distribution fed follows.
    TRecTab& aval = doc.FRecFer.Aval.Tab;
    if (kind == 6 && value <= 3)
        aval.HorsData.ASI_Oui = value == 1 || value == 2;
    if (kind == 9) {
        const uint8_t type = aval.TypeTransfo;
        switch (value) {
        case 0: aval.TypeTransfo = 0; aval.HorsData.ASI_Oui = false; break;
        case 1:
        case 2: aval.TypeTransfo = 0; aval.HorsData.ASI_Oui = true; break;
        case 3: aval.TypeTransfo = 1; aval.HorsData.ASI_Oui = false; break;
        case 4:
            if (schemaAmont == 2 || schemaAmont == 3)
                aval.TypeTransfo = 2;
            break;
        default: break;
        }
        if (aval.TypeTransfo != type)
            model.EstARecalculer();
    }
    if (kind == 5 || kind == 6 || kind == 10)
        model.EstARecalculer();
}

} // namespace fer
