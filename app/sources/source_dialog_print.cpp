// The supply dialog's print menu and the print of one folio from it.
#include "sources/source_dialog.h"

#include "catalogues/print_languages.h"
#include "controls/record_dataset.h"
#include "helpers/message_dialogs.h"
#include "print/documents/model_kind_images.h"
#include "print/framework/folio_run.h"
#include "print/framework/printer_out.h"
#include "sources/source.h"
#include "sources/source_form_rules.h"
#include "sources/source_hvlv_selectivity.h"
#include "sources/source_print.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace fer {

namespace {

const char* const kItemProperty = "sourcePrintKind";

} // namespace

void TGenForm::BuildImpression(QWidget* band, QHBoxLayout* l)
{
    RunFolio = PreviewOrPrint;
    FBtnPrint = new QToolButton(band);
    FBtnPrint->setObjectName(QStringLiteral("btnPrint"));
    FBtnPrint->setText(QStringLiteral("Imprimer"));
    FBtnPrint->setPopupMode(QToolButton::MenuButtonPopup);
    FMenuImpression = new QMenu(FBtnPrint);
    FMenuImpression->setObjectName(QStringLiteral("pmPrint"));
    // The two static items: the preview choice, checked at first, and the
    // separator the folio items follow.
    FApercu = FMenuImpression->addAction(QStringLiteral("Aperçu"));
    FApercu->setObjectName(QStringLiteral("Apercu1"));
    FApercu->setCheckable(true);
    FApercu->setChecked(true);
    FMenuImpression->addSeparator();
    FBtnPrint->setMenu(FMenuImpression);
    connect(FBtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    l->addWidget(FBtnPrint);
}

void TGenForm::EffaceItemsImpression()
{
    if (!FMenuImpression)
        return;
    // From the last item back to the separator that follows "Aperçu".
    const QList<QAction*> items = FMenuImpression->actions();
    for (qsizetype i = items.size() - 1; i >= 0 && !items.at(i)->isSeparator(); --i) {
        FMenuImpression->removeAction(items.at(i));
        delete items.at(i);
    }
}

void TGenForm::AjouteItemsImpression()
{
    if (!FMenuImpression)
        return;
    // The edited side's models: the normal supply's or the backup's.
    const TSourceFolioModels models = SourceFolioModelsFor(FModel.IsNormal());
    const TRecSource& r = FModel.Record();
    const bool ht = genform::HTApplicable(r.NatSource, FModel.CodeNorme());
    const genform::TContexteMiseEnPage c = FModel.Contexte();
    for (const TSourcePrintItem& item : SourcePrintItems(models, r, FModel.RecordHT(), ht, c.selectiviteHTBT)) {
        QAction* a = FMenuImpression->addAction(ModelKindImage(item.image), item.model.TitreDocument);
        a->setData(item.model.IdxModel);
        a->setProperty(kItemProperty, int(item.kind));
        a->setEnabled(item.enabled);
        const TModeleDoc model = item.model;
        const int kind = int(item.kind);
        connect(a, &QAction::triggered, this, [this, model, kind] {
            FLastPrintKind = kind;
            ImprimeModele(model);
        });
        if (FLastPrintKind < 0 && item.byDefault)
            FLastPrintKind = kind;
    }
}

void TGenForm::BtnPrintClick()
{
    // The item last chosen, when the menu still offers it enabled.
    for (QAction* a : FMenuImpression->actions())
        if (!a->isSeparator() && a != FApercu && a->property(kItemProperty).toInt() == FLastPrintKind) {
            if (a->isEnabled())
                a->trigger();
            return;
        }
}

bool TGenForm::ImprimeModele(const TModeleDoc& model)
{
    // 1. Nothing without a model.
    TProjectDocument* doc = FModel.Source().Affaire();
    if (model.IdxModel < 0 || !doc)
        return false;
    // 2. The editors of both datasets stay as they are while the folio
    // prints (the print state is the run's); shown again however it ends.
    struct TControlsOff {
        TJvKprFerDataset& gen;
        TJvKprFerDataset& sht;
        TControlsOff(TJvKprFerDataset& g, TJvKprFerDataset& h) : gen(g), sht(h)
        {
            gen.DisableControls();
            sht.DisableControls();
        }
        ~TControlsOff()
        {
            sht.EnableControls();
            gen.EnableControls();
        }
    } controlsOff{FModel.Datasets().FerGen(), FModel.Datasets().FerSHT()};
    // 3. The editor being edited hands its value over; the supply takes
    // what the dialog holds (Cancel gives it its own record back).
    if (FBtnOK && FBtnOK->isEnabled())
        FBtnOK->setFocus();
    FModel.Apply();
    TSourcePrintRun run;
    run.interfaceLanguage = InterfaceLanguageKey();
    run.graphParams = &DialogHVLVLayout(*this);
    const bool preview = FApercu->isChecked();
    run.run = [this, preview](TPrinterOut& folio) {
        if (RunFolio)
            RunFolio(folio, preview);
    };
    try {
        return PrintSourceFolio(*doc, model, run);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        return false;
    }
}

} // namespace fer
