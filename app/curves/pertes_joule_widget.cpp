/*
 * Turns a circuit's Joule-loss study into editable parameters, two columns of results and a cost
 * curve. Model functions without state parse, bound and format the values; the widget holds the
 * study in FRec, with copies of its five parameters beside it. FirstInit loads and displays; an
 * edit is written to FRec and goes through Recalcule, which runs the Recalculer callback and then
 * FirstInit again. The Initialized flag keeps the widget's own updates from being taken for user
 * edits.
 */
#include "curves/pertes_joule_widget.h"

#include "curves/graph_ht.h"
#include "curves/hvlv_window.h"
#include "curves/joule_loss_records.h"
#include "document/project_document.h"

#include "platform/rtl/float_text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Accepts a decimal comma and digits grouped by blanks: "1 234,5" reads as 1234.5. Text that does
// not parse gives the same default as blank text, so callers get no error signal.
double ReadNumber(const QString& text, double empty)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return empty;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' ')).toDouble(&ok);
    return ok ? v : empty;
}

// Ties go to the even neighbour in the default rounding mode: 0.0625 becomes 62.5 thousandths,
// then 0.062.
double Round3(double x) { return std::nearbyint(x * 1000) / 1000; }

// The blank of "# ##0.00" groups the thousands: the grouping of the
// number format (the locale's separator, a blank in French), never a
// literal blank the format would carry to the end of a short number.
QString Picture(int n)
{
    // Each unit of n above 2 adds one decimal: 2 gives "#,##0.00" and 3 gives "#,###0.000". The
    // max keeps the repeat count from going negative when n is below 2.
    QString p = QStringLiteral("#,##");
    p += QString(std::max(0, n - 2), QLatin1Char('#'));
    p += QStringLiteral("0.00");
    p += QString(std::max(0, n - 2), QLatin1Char('0'));
    return p;
}

const QString kNonCalcule = QStringLiteral("Le circuit n'a pas été calculé");

} // namespace

int TPertesJouleModel::Sections(const QString& text)
{
    // Truncated before it is clamped: "3,9" gives 3, 9 gives 5 and blank text gives 0.
    return std::clamp(int(std::trunc(ReadNumber(text, 0))), 0, 5);
}

double TPertesJouleModel::FacteurCharge(const QString& text) { return std::clamp(ReadNumber(text, 0), 0.0, 100.0); }

// Blank or unreadable text falls back to the lower bound of 2; "12,7" gives 12 and 60 gives 40.
// The ceiling matches the clamp applied to AnneeMax wherever it indexes the yearly curves.
int TPertesJouleModel::NbAnnees(const QString& text) { return std::clamp(int(std::trunc(ReadNumber(text, 2))), 2, 40); }

// Bounded from below only; ParameterEdited adds the ceiling of 1000.
double TPertesJouleModel::Tarif(const QString& text) { return std::max(ReadNumber(text, 0), 0.0); }

double TPertesJouleModel::TauxAugmentation(const QString& text)
{
    return std::clamp(ReadNumber(text, 0), 0.0, 100.0);
}

QString TPertesJouleModel::FormatValeurPJ(const QString& unit, int n, double x)
{
    // The test precedes the rounding: an exact zero leaves the text blank, while 0.0004 still
    // prints as a zero with its unit.
    if (x == 0)
        return QString();
    return platform::FormatFloat(Picture(n), Round3(x)) + QLatin1Char(' ') + unit;
}

QString TPertesJouleModel::FormatPourcentagePJ(double x)
{
    // x is already a percentage and is not multiplied: 12.5 stands for 12.5 percent.
    if (x == 0)
        return QString();
    return platform::FormatFloat(Picture(2), Round3(x)) + QLatin1Char('%');
}

QString TPertesJouleModel::FormatPuissancePJ(double x)
{
    if (x == 0)
        return QString();
    // Truncated, not rounded: 149.9 shows as "149 W".
    return QString::number(std::trunc(x), 'f', 0) + QStringLiteral(" W");
}

// True when the optimised cumulative curve is zero from year 0 through AnneeMax, which leaves just
// the base curve; one non-zero year is enough for false.
bool TPertesJouleModel::UneSeuleCourbe(const TPertesJoule& rec)
{
    const int n = std::clamp(int(rec.AnneeMax), 0, 40);
    for (int i = 0; i <= n; ++i)
        if (rec.CumulPJSectionOptimisee.at(i) != 0)
            return false;
    return true;
}

bool TPertesJouleModel::ResultatsCalcules(const TRecCir& cir, const TPertesJoule& rec)
{
    const int etat = cir.DataResult.EtatCir;
    if (etat == 2 || etat == 16)
        return false;
    // The clamp bounds the index even if the stored duration is out of range. A duration of zero
    // or less gives n = 0: the loop is skipped and the final test returns false.
    const int n = std::clamp(int(rec.AnneeMax), 0, 40);
    // Year 0 is left out, so a zero there does not count as a missing result. With AnneeMax at 10,
    // a zero in one of the years 1 to 10 rejects the whole study.
    for (int i = 1; i <= n; ++i)
        if (rec.CumulPJSectionBase.at(i) == 0)
            return false;
    return n >= 1;
}

// Filled in stages: headings, then Visible, then figures. An early return hands back what is set
// so far, so a caller must test Visible and still expect empty strings.
TPertesJouleModel::TResultats TPertesJouleModel::Resultats(const TRecCir& cir, const TPertesJoule& rec,
                                                           const QString& currency)
{
    TResultats r;
    const bool forced = bool(cir.DataForc.SPHForce);
    r.FirstColumn = QStringLiteral("Dimensionnement normatif");
    if (!forced) {
        r.FirstLabel = QStringLiteral("Câble:");
        r.SecondColumn = QStringLiteral("Réduction des pertes Joule");
        r.SecondLabel = QStringLiteral("Section:");
    } else {
        r.FirstLabel = QStringLiteral("Section:");
        r.SecondColumn = QStringLiteral("Section forcée");
        r.SecondLabel = QStringLiteral("Câble:");
    }
    const int etat = cir.DataResult.EtatCir;
    if (!ResultatsCalcules(cir, rec) || etat == 2 || etat == 16)
        return r;
    r.Visible = true;
    // Visible remains true without figures here: an active, calculated study whose circuit is in
    // state 4 gets blank texts.
    if (!rec.IsPJActiver || !(etat == 0 || etat == 32))
        return r;
    const int n = std::clamp(int(rec.AnneeMax), 0, 40);
    // The curves are cumulative, so the value at the last year n is already the total and nothing
    // is summed. Dividing by 1000000 turns 2500000 into 2.5 MWh.
    const auto E = [&](const TDataCourbeEfficaciteEnergetique& c) {
        return FormatValeurPJ(QStringLiteral("MWh"), 3, c.at(n) / 1000000.0);
    };
    const auto C = [&](const TDataCourbeEfficaciteEnergetique& c) { return FormatValeurPJ(currency, 2, c.at(n)); };
    const auto P = [&](float x) { return FormatPuissancePJ(x); };
    const TCirResultForc f = cir.DataForc;
    QString first = QStringLiteral("%1x%2").arg(f.NBCPH).arg(platform::FloatToStr(f.SPH));
    // With 3 and 50 before it, NBCN 1 and SN 25 give "3x50+1x25"; the suffix is dropped if either
    // is zero.
    if (f.NBCN > 0 && f.SN > 0)
        first += QStringLiteral("+%1x%2").arg(f.NBCN).arg(platform::FloatToStr(f.SN));
    const QString optimise = rec.CodeCableOptimise.text().trimmed();
    const bool single = UneSeuleCourbe(rec);
    // The branches swap the columns: unforced, Normal takes the base figures and Other the
    // optimised ones; forced, it is the reverse. The curve names do not swap: CodeCable1 is the
    // circuit's own cable in both cases.
    if (!forced) {
        r.NormalCable = first;
        r.NormalLosses = E(rec.CumulPJSectionBase);
        r.NormalCost = C(rec.CumulPJSectionBasePrix);
        r.NormalPower = P(rec.PuissanceJouleMoyenneAnneeMaxBase);
        r.OtherCable = optimise;
        r.OtherLosses = E(rec.CumulPJSectionOptimisee);
        r.OtherCost = C(rec.CumulPJSectionOptimiseePrix);
        r.OtherPower = P(rec.PuissanceJouleMoyenneAnneeMaxOptimisee);
        r.CodeCable2 = optimise;
    } else {
        r.NormalCable = optimise;
        r.NormalLosses = E(rec.CumulPJSectionOptimisee);
        r.NormalCost = C(rec.CumulPJSectionOptimiseePrix);
        r.NormalPower = P(rec.PuissanceJouleMoyenneAnneeMaxOptimisee);
        r.OtherCable = first;
        r.OtherLosses = E(rec.CumulPJSectionBase);
        r.OtherCost = C(rec.CumulPJSectionBasePrix);
        r.OtherPower = P(rec.PuissanceJouleMoyenneAnneeMaxBase);
        r.CodeCable2 = single ? QString() : optimise;
    }
    r.CodeCable1 = first;
    const QString pct = FormatPourcentagePJ(rec.DiminutionPertes);
    if (!pct.isEmpty())
        r.Reduction = QLatin1Char('-') + pct;
    // Hidden only for a forced section without an optimised curve; otherwise it stays visible,
    // even with an empty text.
    r.ReductionVisible = !(forced && single);
    return r;
}

// ---------------------------------------------------------------- form

TPertesJouleWidget::TPertesJouleWidget(QWidget* parent, TProjectDocument& doc) : QWidget(parent), FDoc(doc)
{
    setObjectName(QStringLiteral("PertesJouleForm"));
    // Registration comes before any study is loaded, so lookups that find the form must still
    // check Initialized.
    SetPertesJouleForm(FDoc, this);
    SetJouleLossWindowExists(true);
    auto* main = new QVBoxLayout(this);
    cbActiver = new QCheckBox(QStringLiteral("Activer simulation des pertes et de leur coût"), this);
    main->addWidget(cbActiver);
    lblMessage = new QLabel(this);
    QFont bold = lblMessage->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblMessage->setFont(bold);
    main->addWidget(lblMessage);
    auto* params = new QFormLayout;
    // The shared handler recognises an editor by its pointer, so a new parameter needs a branch in
    // ParameterEdited as well as a call here.
    const auto editor = [this, params](const QString& caption, const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(8);
        params->addRow(caption, e);
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ParameterEdited(e); });
        return e;
    };
    edSections = editor(QStringLiteral("Nb de sauts de sections pour simulation:"), "cxDBSpinEditAugmenterSph");
    edFacteur = editor(QStringLiteral("Facteur de charge:"), "cxDBSpinEditFacteurPertes");
    edAnnees = editor(QStringLiteral("Durée d'exploitation:"), "cxDBSpinEditNbAnnees");
    edTarif = editor(QStringLiteral("Tarif électricité:"), "cxDBCurrencyEditPrixElec");
    edTarif->setMaxLength(6);
    edTaux = editor(QStringLiteral("Taux d'augmentation du tarif:"), "cxDBSpinEditTxAugmentation");
    main->addLayout(params);
    PanelResultats = new QWidget(this);
    auto* grid = new QGridLayout(PanelResultats);
    // Adding the label to the grid moves it under PanelResultats, so hiding that panel hides the
    // label too.
    const auto label = [this, grid](int row, int col) {
        auto* l = new QLabel(this);
        grid->addWidget(l, row, col);
        return l;
    };
    grid->addWidget(new QLabel(QStringLiteral("Dimensionnement normatif"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Réduction des pertes Joule"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Câble:"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Pertes:"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Coût:"), this), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Puissance moyenne:"), this), 4, 0);
    lblNormalCable = label(1, 1), lblNormalLosses = label(2, 1), lblNormalCost = label(3, 1),
    lblNormalPower = label(4, 1);
    lblOtherCable = label(1, 2), lblOtherLosses = label(2, 2), lblOtherCost = label(3, 2), lblOtherPower = label(4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Diminution des pertes Joule:"), this), 5, 0);
    lblReduction = label(5, 1);
    main->addWidget(PanelResultats);
    PnlCourbes = new QWidget(this);
    PnlCourbes->setObjectName(QStringLiteral("PnlCourbes"));
    PnlCourbes->setMinimumHeight(220);
    new QVBoxLayout(PnlCourbes);
    PnlCourbes->layout()->setContentsMargins(0, 0, 0, 0);
    main->addWidget(PnlCourbes, 1);
    // Switching off hides the results but keeps them in FRec; switching on shows what is stored,
    // then recalculates.
    connect(cbActiver, &QCheckBox::toggled, this, [this](bool on) {
        if (!Initialized)
            return;
        FRec.IsPJActiver = on;
        FModified = true;
        AfficherResultats();
        if (on)
            Recalcule();
    });
}

TPertesJouleWidget::~TPertesJouleWidget()
{
    // Released first, while FParams, to which the curves were given a pointer, and PnlCourbes,
    // which hosts their panel, still exist.
    FCurves.reset();
    // Another form may have taken over the project's entry; that registration must survive.
    if (PertesJouleForm(FDoc) == this)
        SetPertesJouleForm(FDoc, nullptr);
    SetJouleLossWindowExists(false);
}

QString TPertesJouleWidget::Currency() const { return FDoc.FOptCalc.OptCalc.MonnaieAffaire.text().trimmed(); }

void TPertesJouleWidget::LireRecPertesJoule()
{
    try {
        GetPertesJouleRec(FDoc, FCir.CirEx.GUID.text(), FCir.DataSais.TypRecepteur, FRec);
    } catch (const std::exception&) {
        // A failed read leaves a default record, so nothing of the previous circuit's study
        // remains on display.
        FRec = TPertesJoule{};
    }
    // These copies are the reference that ChargerModificationEnCours compares with FRec.
    NbSautSection = FRec.AugmenterSph;
    NbAnnee = FRec.AnneeMax;
    FactCharge = FRec.FacteurPerte;
    TarifElec = FRec.PrixElectricite;
    TxAugElec = FRec.PrixElectriciteTauxAugmAnnuel;
}

void TPertesJouleWidget::ShowParameters()
{
    // Without the blocker setChecked would emit toggled. The editors need none: setText does not
    // emit editingFinished, and it clears the modified flag that ParameterEdited tests.
    const QSignalBlocker b(cbActiver);
    cbActiver->setChecked(bool(FRec.IsPJActiver));
    edSections->setText(QString::number(FRec.AugmenterSph));
    edFacteur->setText(platform::FloatToStr(FRec.FacteurPerte));
    edAnnees->setText(QString::number(FRec.AnneeMax));
    edTarif->setText(platform::FloatToStr(FRec.PrixElectricite));
    edTaux->setText(platform::FloatToStr(FRec.PrixElectriciteTauxAugmAnnuel));
}

void TPertesJouleWidget::FirstInit(const TRecCir& rec, bool visible)
{
    // Lowered before the read and the display: the edit handlers ignore events meanwhile, and the
    // form does not pose as holder of a study it is still loading.
    Initialized = false;
    FCir = rec;
    // The study is read again only for a new circuit; otherwise FRec, with its unsaved edits, is
    // kept and just redisplayed.
    if (IsCircuitChange)
        LireRecPertesJoule();
    ShowParameters();
    if (visible || IsCircuitChange)
        AfficherResultats();
    Initialized = true;
    IsCircuitChange = false;
}

// Stores the record without refreshing the display or the parameter copies, so the copies can
// differ from FRec until FirstInit or ChargerModificationEnCours runs.
void TPertesJouleWidget::SetRecPertesJouleCourant(const TPertesJoule& rec)
{
    FRec = rec;
    FModified = true;
}

void TPertesJouleWidget::AfficherResultats()
{
    const TPertesJouleModel::TResultats r = TPertesJouleModel::Resultats(FCir, FRec, Currency());
    const int etat = FCir.DataResult.EtatCir;
    const bool notCalculated = etat == 2 || etat == 16 || !TPertesJouleModel::ResultatsCalcules(FCir, FRec);
    lblMessage->setText(notCalculated ? kNonCalcule : QString());
    lblMessage->setVisible(notCalculated);
    const bool on = bool(FRec.IsPJActiver);
    // The figures need R1PhCir or R1NeCir to be non-zero; the curve panel does not depend on them.
    PanelResultats->setVisible(on && r.Visible && !(FRec.R1PhCir == 0 && FRec.R1NeCir == 0));
    PnlCourbes->setVisible(on && r.Visible);
    lblNormalCable->setText(r.NormalCable);
    lblNormalLosses->setText(r.NormalLosses);
    lblNormalCost->setText(r.NormalCost);
    lblNormalPower->setText(r.NormalPower);
    lblOtherCable->setText(r.OtherCable);
    lblOtherLosses->setText(r.OtherLosses);
    lblOtherCost->setText(r.OtherCost);
    lblOtherPower->setText(r.OtherPower);
    lblReduction->setText(r.Reduction);
    lblReduction->setVisible(r.ReductionVisible);
    // Curves already built keep their old data here, but their panel has just been hidden.
    if (!r.Visible)
        return;
    const QString axeX = QStringLiteral("Durée d'exploitation (Années)");
    const QString axeY = QStringLiteral("Coût (%1)").arg(Currency());
    // The curve window is built once, at the first displayable result, and reloaded afterwards.
    if (FCurves) {
        FCurves->ChargerPertesJoule(FRec, r.CodeCable1, r.CodeCable2, axeX, axeY);
    } else {
        FCurves = std::make_unique<TSelectiviteHTBTFrm>(nullptr, FRec, &FParams, r.CodeCable1, r.CodeCable2, axeX,
                                                        axeY);
        JouleLossCurveWindow() = FCurves.get();
        QWidget* panel = FCurves->PanelPertesJoule();
        // Only the panel is embedded, not the window that FCurves owns. setParent hides a widget,
        // hence the explicit show.
        panel->setParent(PnlCourbes);
        PnlCourbes->layout()->addWidget(panel);
        panel->show();
    }
}

void TPertesJouleWidget::ParameterEdited(QLineEdit* e)
{
    // editingFinished can fire without a change of text, on Return for example; the modified flag
    // keeps that from starting a recalculation.
    if (!Initialized || !e->isModified())
        return;
    e->setModified(false);
    if (e == edSections) {
        // As in the other branches, the bounded value goes to the copy, to FRec and back into the
        // field: typing 9 shows 5.
        NbSautSection = TPertesJouleModel::Sections(e->text());
        FRec.AugmenterSph = std::int16_t(NbSautSection);
        e->setText(QString::number(NbSautSection));
    } else if (e == edFacteur) {
        FactCharge = TPertesJouleModel::FacteurCharge(e->text());
        FRec.FacteurPerte = float(FactCharge);
        e->setText(platform::FloatToStr(FactCharge));
    } else if (e == edAnnees) {
        NbAnnee = TPertesJouleModel::NbAnnees(e->text());
        FRec.AnneeMax = std::int16_t(NbAnnee);
        e->setText(QString::number(NbAnnee));
    } else if (e == edTarif) {
        TarifElec = std::min(TPertesJouleModel::Tarif(e->text()), 1000.0);
        FRec.PrixElectricite = float(TarifElec);
        e->setText(platform::FloatToStr(TarifElec));
    } else if (e == edTaux) {
        TxAugElec = TPertesJouleModel::TauxAugmentation(e->text());
        FRec.PrixElectriciteTauxAugmAnnuel = float(TxAugElec);
        e->setText(platform::FloatToStr(TxAugElec));
    }
    FModified = true;
    Recalcule();
}

void TPertesJouleWidget::Recalcule()
{
    // Without a positive R1PhCir or a callback the calculation is skipped, but the display is
    // still refreshed.
    if (FRec.R1PhCir > 0 && Recalculer)
        Recalculer(FCir);
    // Lowered so that FirstInit keeps the edited FRec instead of reading the study again, then
    // restored because FirstInit clears it and a pending circuit change would be lost.
    const bool change = IsCircuitChange;
    IsCircuitChange = false;
    FirstInit(FCir, true);
    IsCircuitChange = change;
}

// Reapplies the form's parameters when FRec has been replaced by a record with other values. If
// the copy holds 20 years and the new record 10, FRec goes back to 20 and is recalculated.
void TPertesJouleWidget::ChargerModificationEnCours()
{
    if (FRec.AugmenterSph == NbSautSection && FRec.AnneeMax == NbAnnee && double(FRec.FacteurPerte) == FactCharge &&
        double(FRec.PrixElectricite) == TarifElec && double(FRec.PrixElectriciteTauxAugmAnnuel) == TxAugElec)
        return;
    FRec.AugmenterSph = std::int16_t(NbSautSection);
    FRec.AnneeMax = std::int16_t(NbAnnee);
    FRec.FacteurPerte = float(FactCharge);
    FRec.PrixElectricite = float(TarifElec);
    FRec.PrixElectriciteTauxAugmAnnuel = float(TxAugElec);
    Recalcule();
}

} // namespace fer
