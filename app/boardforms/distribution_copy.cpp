// "Copier" of the board, LV/LV transformer and busbar trunking forms'
// "Impédances" pages: the
// upstream data of the distribution kept in the exchange file, so that a
// new project can start from it as its source.
#include "boardforms/board_form.h"
#include "boardforms/distribution_form_base.h"
#include "boardforms/trunking_form.h"

#include "calcrules/earth_presence.h"
#include "calcrules/upstream_copy.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "sizing/upstream_conditions.h"

#include <QPushButton>
#include <QTabWidget>

namespace fer {

namespace {

const char* const kCopieImpossible = "Les données n'ont pas pu être copiées (fichier d'échange inaccessible).";

} // namespace

void TDistributionFormBase::CopierDonnees(const TRecTab& rec, const TTabInfoData& base, float ib, double kuS,
                                          double kuN)
{
    // The distribution's UPS as the form holds it.
    CurDoc.FRecFer.AvalAsi = DataASi;
    if (!CopierDonneesRX(CurDoc, base, rec, ib, kuS, kuN, this))
        ShowMessageEx(QString::fromUtf8(kCopieImpossible), this);
}

bool TTabForm::CopierPermis() const
{
    // A project that may be changed, without earth network, not DC; a board
    // without error and without a UPS upstream.
    const TSourceData* normal = CurDoc.SourceNormale();
    return !CurDoc.GetModifInterdite() && !ReseauTerreAfr(CurDoc) && !(normal && normal->FData.NatSource == 8) &&
           DataTab.HorsData.ErroneTab == 0 &&
           SansASIAmont(CurDoc, DataTab.HorsData.ASI_Oui, DataTab.HorsData.ModeTab, DataTab.TabData.RepTab.text());
}

void TTabForm::BtnCopierClick()
{
    RelireDonnees(DataTab);
    CopierDonnees(DataTab, DonInfoData, RecCir ? RecCir->DataResult.IBC : 0.0f, FKuSrceBTBTS, FKuSrceBTBTN);
}

bool TKanForm::CopierPermis() const
{
    // The page shown, a project that may be changed and without earth
    // network, a trunking without error whose feeder's calculation state
    // allows it, no UPS upstream.
    const uint8_t etat = RecCir.DataResult.EtatCir;
    return PCCanalisation->currentWidget() == TSImpedance && !CurDoc.GetModifInterdite() && !ReseauTerreAfr(CurDoc) &&
           FDataKan.HorsData.ErroneKan == 0 && (etat == 0 || etat == 4 || etat == 8 || etat == 32) &&
           SansASIAmont(CurDoc, false, FDataKan.HorsData.ModeKan, FDataKan.KanData.RepKan.text());
}

void TKanForm::BtnCopyClick()
{
    RelireDonnees();
    if (!CopierDonneesRXKan(CurDoc, FDataKan, RecCir.DataResult.IBC, this))
        ShowMessageEx(QString::fromUtf8(kCopieImpossible), this);
}

} // namespace fer
