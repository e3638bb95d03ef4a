/*
 * Turns a change of tab or an edit of the supply into a recomputed balance and a refilled grid.
 * Both paths end in ChangeMode, which sets the network flag, has the calculator work through that
 * network and then calls RemplitLignes to copy the resulting lines to the sheet. FCalBilan starts
 * null, and until it is set ChangeMode only swaps the visible fields and the grid has no rows.
 * Every cell is locked, so the supply fields and the tabs are the only inputs.
 */
#include "studies/power_balance_dialog.h"
#include "document/balance_state.h"

#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/balance_unit_text.h"
#include "records/rec_source.h"

#include "platform/rtl/format.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace fer {

namespace {

using namespace platform::spread;

// Eleven columns have a heading; the twelfth carries ModeDist and is hidden by the constructor.
constexpr int kCols = 12;

// Red goes in the low byte and blue in the third, so pure red gives 255 and pure blue gives 255 ×
// 65536 = 16711680.
SSColor Bgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString Nombre(float v, int decimals) { return QString::number(double(v), 'f', decimals); }

} // namespace

// The widgets are created and connected first, then the sheet gets its headings. No line is filled
// here, because the calculator does not exist yet.
TFBilan::TFBilan(TProjectDocument& doc, QWidget* parent) : QDialog(parent), FCurDoc(doc)
{
    setWindowTitle(QStringLiteral("Bilan de puissance"));
    setObjectName(QStringLiteral("BilanPForm"));
    auto* layout = new QVBoxLayout(this);
    auto* source = new QHBoxLayout;
    lbPkVAN = new QLabel(QStringLiteral("Puissance Source Normale"), this);
    lbPkVAS = new QLabel(QStringLiteral("Puissance Source Secours"), this);
    edPKvaN = new QSpinBox(this);
    edPKvaS = new QSpinBox(this);
    for (QSpinBox* e : {edPKvaN, edPKvaS}) {
        e->setRange(25, 2000);
        e->setSuffix(QStringLiteral(" kVA"));
    }
    EdRatioInN = new QDoubleSpinBox(this);
    EdRatioInS = new QDoubleSpinBox(this);
    for (QDoubleSpinBox* e : {EdRatioInN, EdRatioInS}) {
        e->setRange(0, 100);
        e->setDecimals(2);
        e->setSuffix(QStringLiteral(" %"));
    }
    source->addWidget(lbPkVAN);
    source->addWidget(edPKvaN);
    source->addWidget(lbPkVAS);
    source->addWidget(edPKvaS);
    source->addWidget(new QLabel(QStringLiteral("Ratio"), this));
    source->addWidget(EdRatioInN);
    source->addWidget(EdRatioInS);
    source->addStretch(1);
    layout->addLayout(source);
    tbModes = new QTabBar(this);
    tbModes->addTab(QStringLiteral("Normal"));
    tbModes->addTab(QStringLiteral("Secours"));
    layout->addWidget(tbModes);
    FSpreadBilan = new SpreadView(this);
    FSpreadBilan->setObjectName(QStringLiteral("FSpreadBilan"));
    layout->addWidget(FSpreadBilan, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(tbModes, &QTabBar::currentChanged, this, [this] { ChangeMode(); });
    for (QSpinBox* e : {edPKvaN, edPKvaS})
        connect(e, &QSpinBox::editingFinished, this, [this] { SourceModifiee(); });
    for (QDoubleSpinBox* e : {EdRatioInN, EdRatioInS})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this] { SourceModifiee(); });

    HSS h = FSpreadBilan->sheet();
    SSSetMaxCols(h, kCols);
    SSSetBool(h, 0, true);
    const QStringList titres = Titres();
    // Sheet columns count from 1 and the list from 0. value() gives an empty string past the end
    // of the list, which is what the twelfth column receives.
    for (int c = 1; c <= kCols; ++c)
        SSSetData(h, c, SS_HEADER, titres.value(c - 1));
    SSShowCol(h, kCols, false);
    // The power factor means nothing on a direct-current supply.
    if (const TSourceData* n = doc.SourceNormale(); n && n->FData.NatSource == 8)
        SSShowCol(h, 6, false);
    resize(1000, 480);
}

// The adjustment options live in the document's balance state, not in the window, so they have to
// be emptied explicitly when the window goes.
TFBilan::~TFBilan() { BalanceState(FCurDoc).TabOptAdjust.clear(); }

QStringList TFBilan::Titres() const
{
    const uint8_t unite = UniteElecBilan(FCurDoc.FOptCalc.OptBilanPuis);
    const TSourceData* n = FCurDoc.SourceNormale();
    const bool batterie = n && n->FData.NatSource == 8;
    // Power headings need a unit from 2 to 5, or 2 or 3 when the normal supply has nature 8. In
    // the other cases the headings speak of currents in amperes.
    const bool puissance = unite != 1 && ((!batterie && unite >= 2 && unite <= 5) || (batterie && (unite == 2 || unite == 3)));
    if (!puissance)
        return QStringLiteral("Repère\tDésignation\t= Ib\tΣ Ib (A)\tK Foison.\tCos. φ\tK * Σ Ib (A)\tI autorisé "
                              "(A)\tI disponible (A)\tDisponible (%)\tNuméro de plan")
            .split(QLatin1Char('\t'));
    QString t = QStringLiteral("Repère\tDésignation\t= Ib\tΣ P (A)\tK Foison.\tCos. φ\tK * Σ P (A)\tP autorisé "
                               "(A)\tP disponible (A)\tDisponible (%)\tNuméro de plan");
    // The power headings are written with "(A)" as a placeholder that the document's unit
    // replaces. "Disponible (%)" does not match the pattern and keeps its percent sign.
    t.replace(QRegularExpression(QStringLiteral("\\(A\\)"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("(%1)").arg(UniteTexteBilan(FCurDoc.FOptCalc.OptBilanPuis)));
    return t.split(QLatin1Char('\t'));
}

void TFBilan::RemplitLignes()
{
    // One pass writes all the rows. The conditional below yields a temporary copy of the lines,
    // kept alive by the reference, so a null calculator simply gives zero rows.
    HSS h = FSpreadBilan->sheet();
    const std::vector<TBilan>& lignes = FCalBilan ? FCalBilan->Lignes : std::vector<TBilan>{};
    const bool courant = UniteElecBilan(FCurDoc.FOptCalc.OptBilanPuis) == 1;
    SSSetMaxRows(h, int(lignes.size()));
    const SSColor boutons = Bgr(palette().color(QPalette::Button));
    for (int r = 1; r <= int(lignes.size()); ++r) {
        const TBilan& b = lignes[size_t(r - 1)];
        const QString cells[kCols] = {
            b.Repere.text(),
            b.Designation.text(),
            b.BilDistVide ? QStringLiteral("1") : QStringLiteral("0"),
            Nombre(courant ? b.SommeIB : b.SommePuis, 2),
            Nombre(b.KFoison, 2),
            Nombre(b.CosPhi, 2),
            Nombre(courant ? b.KSommeIB : b.KSommePuis, 2),
            Nombre(courant ? b.IAutorise : b.PuisAutorise, 2),
            Nombre(courant ? b.IDispo : b.PuisDispo, 2),
            Nombre(b.Dispo, 1),
            b.NumeroPlan.text(),
            QString::number(b.ModeDist),
        };
        for (int c = 1; c <= kCols; ++c) {
            SSSetData(h, c, r, cells[c - 1]);
            SSSetLock(h, c, r, true);
        }
        // A locked distribution in the button face; no authorised power in red.
        const SSColor fond = b.Verrou ? boutons : kNoColor;
        // An authorised power under 0.0001 counts as none, which avoids comparing a float with
        // exactly zero.
        const SSColor texte = b.PuisAutorise < 0.0001f ? Bgr(QColor(Qt::red)) : kNoColor;
        SSSetColor(h, SS_ALLCOLS, r, fond, texte);
    }
    FSpreadBilan->refreshNow();
}

int TFBilan::LignesCount() const { return FCalBilan ? int(FCalBilan->Lignes.size()) : 0; }

TBilan TFBilan::LitLigne(int row) const
{
    // Grid rows run from 1 to LignesCount(); the header row 0 falls outside and gives the
    // zero-filled line.
    if (!FCalBilan || row < 1 || row > LignesCount())
        return TBilan{};
    return FCalBilan->Lignes[size_t(row - 1)];
}

float TFBilan::RatioInMax(bool normal) const
{
    const TSourceData* s = normal ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
    const int p = normal ? edPKvaN->value() : edPKvaS->value();
    // The limit applies only to a supply of nature 6 under the IsC15100France setting; otherwise
    // the full 100 % is allowed. The test on p also protects the division below.
    if (!s || p <= 0 || !FCurDoc.FRecCan.DefVar.IsC15100France || s->FData.NatSource != 6)
        return 100;
    // Hundredths of a percent are cut, not rounded: 300 kVA gives int(8333.3) = 8333, so 83.33 %.
    // At 100 kVA the result would be 250 %, and the next line holds it at 100.
    const int t = int(250.0 / p * 10000);
    return t / 100.0f <= 100 ? t / 100.0f : 100.0f;
}

void TFBilan::ChangeMode()
{
    // The flag is set first because the choice of fields, the calculator and the values passed to
    // it all depend on it.
    FIsSrceNormal = tbModes->currentIndex() == 0;
    FModeBilan = FIsSrceNormal ? 1 : 3;
    lbPkVAS->setVisible(!FIsSrceNormal);
    edPKvaS->setVisible(!FIsSrceNormal);
    lbPkVAN->setVisible(FIsSrceNormal);
    edPKvaN->setVisible(FIsSrceNormal);
    EdRatioInN->setVisible(FIsSrceNormal);
    EdRatioInS->setVisible(!FIsSrceNormal);
    if (!FCalBilan)
        return;
    // The calculator learns the network before it selects circuits and computes. The sheet is
    // filled last, from the finished lines.
    FCalBilan->FIsNormal = FIsSrceNormal;
    FCalBilan->InitCircuitsMode();
    FCalBilan->CalculeBilan(false);
    FCalBilan->RemplitGrille(FIsSrceNormal, FIsSrceNormal ? edPKvaN->value() : edPKvaS->value(),
                             float(FIsSrceNormal ? EdRatioInN->value() : EdRatioInS->value()));
    RemplitLignes();
}

void TFBilan::SourceModifiee()
{
    // Only the ratio of the network on show is limited. A ratio of 90 % with a maximum of 83.33 %
    // drops to 83.33 % before the recomputation. setValue does not emit editingFinished, so this
    // handler is not entered again.
    QDoubleSpinBox* ratio = FIsSrceNormal ? EdRatioInN : EdRatioInS;
    const float max = RatioInMax(FIsSrceNormal);
    if (ratio->value() > max)
        ratio->setValue(max);
    ChangeMode();
}

} // namespace fer
