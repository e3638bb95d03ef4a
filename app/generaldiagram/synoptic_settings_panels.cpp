// The settings pages of the synoptic's analysis views.
#include "generaldiagram/synoptic_settings_panels.h"

#include "controls/colour_box.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace fer {

namespace {

// Adds one captioned page to the stack and hands its empty form back through `form` for the caller
// to fill. The stack numbers its pages in the order they are added, so the order of these calls
// fixes the indexes ShowView uses.
QWidget* Page(QStackedWidget* owner, const char* name, const char* title, QFormLayout*& form)
{
    auto* page = new QWidget(owner);
    page->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 2, 4, 2);
    auto* caption = new QLabel(QString::fromUtf8(title), page);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    column->addWidget(caption);
    form = new QFormLayout;
    // The form has to be nested in the page's layout before the first row is made: the colour rows
    // take their parent from form->parentWidget(), which is null while a layout belongs to no
    // widget.
    column->addLayout(form);
    column->addStretch(1);
    owner->addWidget(page);
    return page;
}

} // namespace

TSynopticSettingsPanels::TSynopticSettingsPanels(TSynopticSettings& settings, QWidget* parent)
    : QStackedWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("cxPageControlConfigSynoptique"));
    // Takes index 0, so the three pages added below get 1, 2 and 3.
    addWidget(new QWidget(this)); // the standard view has no settings
    // Makes one labelled colour row. The member pointer tells which field of the settings the box
    // edits, so one lambda serves the rows of all three pages.
    const auto colour = [this](QFormLayout* form, const char* name, const char* label, uint32_t TSynopticSettings::*field) {
        auto* box = new TColourBox(form->parentWidget());
        box->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), box);
        // `field` is captured by value because the handler runs after the constructor has
        // returned. The setting is written before Changed, so a listener already reads the new
        // colour.
        box->OnChange = [this, field](uint32_t c) {
            m_settings.*field = c;
            Changed();
        };
        return box;
    };

    // Each Page call points `form` at its new page; the rows that follow land there until the next
    // call.
    QFormLayout* form = nullptr;
    Page(this, "cxTabSheetEtat", "Configuration état des distributions", form);
    ClrCmbxCalcule = colour(form, "ClrCmbxCalcule", "Couleur distribution calculée:", &TSynopticSettings::ClrDistribCalculee);
    ClrCmbxErrone = colour(form, "ClrCmbxErrone", "Couleur distribution non calculée:", &TSynopticSettings::ClrDistribErronee);
    ClrCmbxNotCalc = colour(form, "ClrCmbxNotCalc", "Couleur distribution calculée contenant des circuits non calculés:",
                            &TSynopticSettings::ClrDistribCalcCirErrones);

    QWidget* conso = Page(this, "cxTabSheetConso", "Configuration des consommations", form);
    ClrCmbxIAutorise = colour(form, "ClrCmbxIAutorise", "Couleur I autorisé:", &TSynopticSettings::ClrIAutorise);
    ClrCmbxISigmaI = colour(form, "ClrCmbxISigmaI", "Couleur I consommé:", &TSynopticSettings::ClrIConso);
    ClrCmbxIDispo = colour(form, "ClrCmbxIDispo", "Couleur I disponible:", &TSynopticSettings::ClrIDispo);
    ClrCmbxIDispoNegatif = colour(form, "ClrCmbxIDispoNegatif", "Couleur disponible négatif:",
                                  &TSynopticSettings::ClrDispoNegatif);
    // The two buttons share a parent, which makes them exclude each other without a button group.
    // Both edit the one flag SizeSuivantISource: true for the source, false for the distribution.
    RadioButtonLimiteSource = new QRadioButton(QStringLiteral("limitée au disponible de la source"), conso);
    RadioButtonLimiteSource->setObjectName(QStringLiteral("RadioButtonLimiteSource"));
    RadioButtonLimiteDistrib = new QRadioButton(QStringLiteral("limitée au disponible de la distribution"), conso);
    RadioButtonLimiteDistrib->setObjectName(QStringLiteral("RadioButtonLimiteDistrib"));
    auto* heights = new QVBoxLayout;
    heights->addWidget(RadioButtonLimiteSource);
    heights->addWidget(RadioButtonLimiteDistrib);
    form->addRow(QStringLiteral("Hauteur du graphe:"), heights);
    CheckBoxDispNegatif = new QCheckBox(QStringLiteral("Afficher les disponibles négatifs"), conso);
    CheckBoxDispNegatif->setObjectName(QStringLiteral("CheckBoxDispNegatif"));
    form->addRow(CheckBoxDispNegatif);
    connect(RadioButtonLimiteSource, &QRadioButton::clicked, this, [this] {
        m_settings.SizeSuivantISource = RadioButtonLimiteSource->isChecked();
        Changed();
    });
    connect(RadioButtonLimiteDistrib, &QRadioButton::clicked, this, [this] {
        m_settings.SizeSuivantISource = !RadioButtonLimiteDistrib->isChecked();
        Changed();
    });
    // Unlike clicked, toggled also follows a setChecked made from code, so SyncFromSettings has to
    // block it.
    connect(CheckBoxDispNegatif, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.DispDispoNegatif = on;
        Changed();
    });

    QWidget* phases = Page(this, "cxTabSheetRepartition", "Configuration répartition des phase", form);
    ClrCmbxPh1 = colour(form, "ClrCmbxPh1", "Couleur Ib phase 1:", &TSynopticSettings::ClrPhase1);
    ClrCmbxPh2 = colour(form, "ClrCmbxPh2", "Couleur Ib phase 2:", &TSynopticSettings::ClrPhase2);
    ClrCmbxPh3 = colour(form, "ClrCmbxPh3", "Couleur Ib phase 3:", &TSynopticSettings::ClrPhase3);
    dxCheckEdit1 = new QCheckBox(QStringLiteral("Mise en évidence du déséquilibrage"), phases);
    dxCheckEdit1->setObjectName(QStringLiteral("dxCheckEdit1"));
    form->addRow(dxCheckEdit1);
    dxSpEDeseq = new QSpinBox(phases);
    dxSpEDeseq->setObjectName(QStringLiteral("dxSpEDeseq"));
    // The same range as the clamp applied when the threshold is loaded.
    dxSpEDeseq->setRange(0, 100);
    dxSpEDeseq->setSuffix(QStringLiteral(" %"));
    form->addRow(QStringLiteral("Pour un déséquilibrage de plus de:"), dxSpEDeseq);
    ClrCmbxDesequilibre = colour(form, "ClrCmbxDesequilibre", "Couleur:", &TSynopticSettings::ClrDesequilibre);
    // The check box has no field of its own: its state is derived from ValDesequilibre being above
    // 0.
    connect(dxCheckEdit1, &QCheckBox::toggled, this, [this] { ApplyHighlightRule(); });
    connect(dxSpEDeseq, &QSpinBox::valueChanged, this, [this](int v) {
        m_settings.ValDesequilibre = v;
        Changed();
    });
    // Comes last because it needs all the controls to exist.
    SyncFromSettings();
}

// Ticking the box only enables the threshold and its colour; nothing is stored until a value is
// chosen. Clearing it goes through the spin box, whose valueChanged handler stores the 0 and
// announces it: from 15 %, one change to 0; from 0, no signal at all.
void TSynopticSettingsPanels::ApplyHighlightRule()
{
    const bool on = dxCheckEdit1->isChecked();
    dxSpEDeseq->setEnabled(on);
    ClrCmbxDesequilibre->setEnabled(on);
    if (!on)
        dxSpEDeseq->setValue(0); // the threshold 0: no highlight
}

void TSynopticSettingsPanels::SyncFromSettings()
{
    const TSynopticSettings& s = m_settings;
    ClrCmbxCalcule->SetColour(s.ClrDistribCalculee);
    ClrCmbxErrone->SetColour(s.ClrDistribErronee);
    ClrCmbxNotCalc->SetColour(s.ClrDistribCalcCirErrones);
    ClrCmbxIAutorise->SetColour(s.ClrIAutorise);
    ClrCmbxISigmaI->SetColour(s.ClrIConso);
    ClrCmbxIDispo->SetColour(s.ClrIDispo);
    ClrCmbxIDispoNegatif->SetColour(s.ClrDispoNegatif);
    ClrCmbxPh1->SetColour(s.ClrPhase1);
    ClrCmbxPh2->SetColour(s.ClrPhase2);
    ClrCmbxPh3->SetColour(s.ClrPhase3);
    ClrCmbxDesequilibre->SetColour(s.ClrDesequilibre);
    // The blockers last to the end of the function. Without them, filling the controls would run
    // the handlers above, which write to the very settings being read and announce changes nobody
    // made.
    const QSignalBlocker a(RadioButtonLimiteSource), b(RadioButtonLimiteDistrib), c(CheckBoxDispNegatif),
        d(dxCheckEdit1), e(dxSpEDeseq);
    // Whichever call passes true settles the pair, since checking one button unchecks its sibling.
    RadioButtonLimiteSource->setChecked(s.SizeSuivantISource);
    RadioButtonLimiteDistrib->setChecked(!s.SizeSuivantISource);
    CheckBoxDispNegatif->setChecked(s.DispDispoNegatif);
    dxSpEDeseq->setValue(s.ValDesequilibre);
    dxCheckEdit1->setChecked(s.ValDesequilibre > 0);
    // With toggled blocked, ApplyHighlightRule does not run, so the enabled states are set here by
    // the same rule.
    dxSpEDeseq->setEnabled(s.ValDesequilibre > 0);
    ClrCmbxDesequilibre->setEnabled(s.ValDesequilibre > 0);
}

void TSynopticSettingsPanels::ShowView(TSynopticView view)
{
    // The numbers are the order in which the constructor added the pages; a page inserted there
    // shifts them.
    switch (view) {
    case TSynopticView::EtatDist: setCurrentIndex(1); break;
    case TSynopticView::Consommation: setCurrentIndex(2); break;
    case TSynopticView::RepartPhase: setCurrentIndex(3); break;
    default: setCurrentIndex(0); break;
    }
    setVisible(view != TSynopticView::Standard);
}

void TSynopticSettingsPanels::Changed()
{
    // Calling an empty std::function throws, so a panel without a listener just stores its
    // settings.
    if (OnChange)
        OnChange();
}

} // namespace fer
