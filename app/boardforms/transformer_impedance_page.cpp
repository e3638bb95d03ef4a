// The LV/LV transformer form's "Impédances" page: the impedances seen from
// the source at the secondary, recomputed from the data kept at opening each
// time the page is shown (the stored ones go back at OK), and its "Copier".
#include "boardforms/transformer_form.h"

#include "calcrules/earth_presence.h"
#include "calcrules/upstream_copy.h"
#include "calculation/upstream_impedances.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "sizing/upstream_conditions.h"

#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace fer {

void TTrForm::ImpedancePageShown()
{
    // The edits of the other pages first: the dataset is reloaded below.
    RelireDonnees(DataTab);
    FKuSrceBTBTN = FKuSrceBTBTS = 1.0;
    TRecTab shown = DataTab;
    shown.InfoData = DonInfoData;
    CalculZSourceTab(CurDoc, FCalculASI, FKuSrceBTBTS, FKuSrceBTBTN, DonInfoData, DataTab.HorsData.ModeTab, shown);
    DataTab.InfoData = shown.InfoData;
    TransfertData(nullptr);
    const bool cenelec = CurDoc.FRecCan.DefVar.BCENELEC;
    const int contents = int(DataTab.HorsData.ContenuTab);
    const bool sansNeutre = contents == 1 || contents == 3 || contents == 8 || contents == 9;
    const bool monophase = contents == 5 || contents == 6;
    const uint8_t mode = DataTab.HorsData.ModeTab;
    for (const bool backup : {false, true}) {
        platform::TcxDBVerticalGrid* grid = backup ? dxDBInspecSecours : dxDBInspecNormal;
        grid->setVisible(backup ? (mode == 2 || mode == 3) : (mode == 1 || mode == 2));
        for (platform::TcxCustomRow* r : grid->AllRows()) {
            if (r->Kind() != platform::TcxRowKind::Category)
                continue;
            QString name = r->objectName();
            name.chop(1);
            if (name == QLatin1String("dxPhTe")) {
                r->SetVisible(PresenceReseauTerre(CurDoc, !backup));
                continue;
            }
            const bool enabled = name == QLatin1String("dxPhPh")   ? !monophase
                                 : name == QLatin1String("dxPhNe") ? !sansNeutre
                                                                   : true;
            // A loop the secondary lacks is greyed and folded.
            ApplyRowStyles(r, enabled, nullptr, nullptr);
            r->SetExpanded(enabled);
            // Outside a CENELEC standard the R0 loops of the phases and the
            // neutral are not used.
            if (enabled && !cenelec && (name == QLatin1String("dxPhPh") || name == QLatin1String("dxPhNe")))
                for (int i = 0; i < r->Count(); ++i)
                    if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(r->Rows(i));
                        row && row->Properties().Caption == QLatin1String("R0"))
                        ApplyRowStyles(row, false, nullptr, nullptr);
        }
        // The values are computed: never typed, whatever the styles.
        for (platform::TcxCustomRow* r : grid->AllRows())
            if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(r))
                row->Properties().EditProperties().ReadOnly = true;
    }
    BtnCopier->setEnabled(CopierPermis());
}

bool TTrForm::CopierPermis() const
{
    // A project that may be changed, not IT without neutral, without earth
    // network, not DC; a transformer without error fed by a circuit whose
    // calculation state allows it, and no UPS upstream.
    const TSourceData* normal = CurDoc.SourceNormale();
    const uint8_t etat = RecCir.DataResult.EtatCir;
    return !CurDoc.GetModifInterdite() && DataTab.TabData.TabNeutre != 1 && !ReseauTerreAfr(CurDoc) &&
           !(normal && normal->FData.NatSource == 8) && DataTab.HorsData.ErroneTab == 0 &&
           (etat == 0 || etat == 4 || etat == 8 || etat == 32) &&
           SansASIAmont(CurDoc, DataTab.HorsData.ASI_Oui, DataTab.HorsData.ModeTab, DataTab.TabData.RepTab.text());
}

void TTrForm::BtnCopierClick()
{
    RelireDonnees(DataTab);
    FKuSrceBTBTN = FKuSrceBTBTS = 1.0;
    TRecTab shown = DataTab;
    shown.InfoData = DonInfoData;
    CalculZSourceTab(CurDoc, FCalculASI, FKuSrceBTBTS, FKuSrceBTBTN, DonInfoData, DataTab.HorsData.ModeTab, shown);
    CopierDonnees(shown, DonInfoData, RecCir.DataResult.IBC, FKuSrceBTBTS, FKuSrceBTBTN);
}

} // namespace fer
