/*
 * Builds the sheet's print button and its drop-down menu, and starts the prints chosen there. The
 * constructor creates the button, the preview box and its stored setting; the model entries are
 * added when the form is first shown. A click on the button picks the model from the active page,
 * a menu entry brings its own, and both end in ImprimeModele, which commits pending edits, prints
 * and rebuilds the page where needed.
 */
#include "circuitsheet/circuit_sheet_print_menu.h"

#include "catalogues/print_languages.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_sheet_print.h"
#include "helpers/message_dialogs.h"
#include "platform/settings/settings_store.h"
#include "print/framework/folio_run.h"
#include "print/framework/printer_out.h"
#include "services/fatal_quit.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace fer {

TSheetPrintMenu::TSheetPrintMenu(TCirForm& form, const TAppRegistryStorage& storage)
    : m_form(form),
      m_store(std::make_unique<platform::TSettingsStore>(storage.Root, storage.Path + QStringLiteral("\\Options\\")))
{
    // Models and Run are replaceable functions; these are the defaults. Models is called at the
    // first show and again at each button click.
    Models = [] () -> const TCircuitPrintModels& { return CircuitPrintModels(); };
    Run = PreviewOrPrint;
    btnPrint = new QToolButton(&form);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setPopupMode(QToolButton::MenuButtonPopup);
    pmPrint = new QMenu(btnPrint);
    Apercu1 = pmPrint->addAction(QStringLiteral("Aperçu"));
    Apercu1->setCheckable(true);
    Apercu1->setChecked(true);
    // The box starts checked and true is also the stored default. Restore and Save pass the value
    // through these two functions.
    m_store->AddBool(
        QStringLiteral("Apercu1"), true, [this](bool& checked) { Apercu1->setChecked(checked); },
        [this] { return Apercu1->isChecked(); });
    pmPrint->addSeparator();
    Imprimer = new QAction(QStringLiteral("Imprimer la fiche"), btnPrint);
    Imprimer->setToolTip(HintForPage(QString()));
    // The button takes its text and hint from this action and triggers it when clicked, which is
    // why UpdateHint changes the action and not the button.
    btnPrint->setDefaultAction(Imprimer);
    btnPrint->setMenu(pmPrint);
    connect(Imprimer, &QAction::triggered, this, [this] { btnPrintClick(); });
    form.installEventFilter(this);
}

TSheetPrintMenu::~TSheetPrintMenu() = default;

void TSheetPrintMenu::Restore() { m_store->RestoreValues(); }

void TSheetPrintMenu::Save() { m_store->SaveValues(); }

// Only watches for the first show; the event always continues to the form.
bool TSheetPrintMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && event->type() == QEvent::Show && !m_initialised)
        InitMenuImpression();
    return QObject::eventFilter(watched, event);
}

void TSheetPrintMenu::InitMenuImpression()
{
    if (m_initialised)
        return;
    m_initialised = true;
    const TCircuitPrintModels& models = Models();
    const uint8_t receiver = m_form.Model().RecCir.DataSais.TypRecepteur;
    // The receiver type is read once, at the first show. With the study active, type 6 or 9 can
    // get six entries; type 3 gets four at most.
    const bool arcFlash = ArcFlashStudyActive && ArcFlashStudyActive() && (receiver == 6 || receiver == 9);
    const struct {
        const TModeleDoc* model;
        bool offered;
    } items[] = {{&models.ImpEcran, true},    {&models.Conformite, true}, {&models.Selectivite, true},
                 {&models.CourbeI2t, true},   {&models.AFS_List, arcFlash}, {&models.AFS_Etiq, arcFlash}};
    for (const auto& item : items) {
        // A negative IdxModel means there is no such model, so no entry is added.
        if (!item.offered || item.model->IdxModel < 0)
            continue;
        QAction* a = pmPrint->addAction(item.model->TitreDocument);
        a->setData(item.model->IdxModel);
        // The pointer is copied because `items` is gone by the time the action fires. The object
        // returned by Models must therefore live as long as the menu entries.
        const TModeleDoc* model = item.model;
        connect(a, &QAction::triggered, this, [this, model] { ImprimeModele(*model); });
    }
}

QString TSheetPrintMenu::HintForPage(const QString& page)
{
    if (page == QLatin1String("TSConformite"))
        return QStringLiteral("Impression de la fiche de conformité du circuit");
    if (page == QLatin1String("TSCourbe"))
        return QStringLiteral("Impression de la fiche de association câble protection");
    if (page == QLatin1String("TSSelectivite"))
        return QStringLiteral("Impression de la fiche de sélectivité par courbes");
    return QStringLiteral("Impression de la fiche de calcul");
}

void TSheetPrintMenu::UpdateHint(const QString& page) { Imprimer->setToolTip(HintForPage(page)); }

void TSheetPrintMenu::btnPrintClick()
{
    TSheetPrintModels models;
    const TCircuitPrintModels& m = Models();
    models.Ecran = m.ImpEcran;
    models.Conformite = m.Conformite;
    models.Selectivite = m.Selectivite;
    models.CourbeI2t = m.CourbeI2t;
    const QString active = m_form.ActivePage();
    // The page names must match those in HintForPage, or the hint would announce another model
    // than the one printed. For example, TSCourbe gives Coordination, then the CourbeI2t model.
    const TSheetPrintPage page = active == QLatin1String("TSConformite")    ? TSheetPrintPage::Compliance
                                 : active == QLatin1String("TSSelectivite") ? TSheetPrintPage::Selectivity
                                 : active == QLatin1String("TSCourbe")      ? TSheetPrintPage::Coordination
                                                                            : TSheetPrintPage::Other;
    const TModeleDoc& model = ModelForPage(models, page);
    if (model.IdxModel >= 0)
        ImprimeModele(model);
}

bool TSheetPrintMenu::ImprimeModele(const TModeleDoc& model)
{
    // The editor being edited hands its value over; the downstream page
    // commits its edits as if it were left.
    if (m_form.BtnOK && m_form.BtnOK->isEnabled())
        m_form.BtnOK->setFocus();
    const QString page = m_form.ActivePage();
    if (page == QLatin1String("TSTabAval"))
        m_form.PCCircuitPageChanging();
    // Afterwards, whatever happens, the downstream or upstream page is built again.
    struct TRebuild {
        TCirForm& form;
        bool needed;
        ~TRebuild()
        {
            // Runs after the print has closed the shared datasets such as TAB and KAN and, on
            // failure, after the message has been shown, because the guard is declared outside the
            // try block.
            if (needed)
                form.PCCircuitChange();
        }
    } rebuild{m_form, page == QLatin1String("TSTabAval") || page == QLatin1String("TSTabAmont")};
    TCircuitSheetPrintRun r;
    r.interfaceLanguage = InterfaceLanguageKey();
    // Read before the print starts, so one run keeps the same choice throughout.
    const bool preview = Apercu1->isChecked();
    r.run = [this, preview](TPrinterOut& folio) {
        if (Run)
            Run(folio, preview);
    };
    try {
        // An exception from the print unwinds through PrintCircuitSheet's own guard first, so the
        // project is already restored when the message appears.
        return PrintCircuitSheet(m_form.Model().CurDoc, m_form.Model().RecCir, model, r);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), &m_form);
        return false;
    }
}

} // namespace fer
