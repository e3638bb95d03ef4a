/*
 * Shows a curve graph on a widget and lets the user edit it, in one of two modes fixed by the
 * constructor used: the HV/LV selectivity chart with its tools and scale controls, or a bare panel
 * with Joule-loss cost curves. Mouse events go from the surface to the graph, which keeps the tags
 * and the selected one; the surface then repaints the graph's image. Tool and scale edits change
 * the graph first and then pass through Redraw, which draws the image again and refreshes the
 * tools. A slider only feeds its spin box, and the spin box drives the scale. Two flags keep the
 * scale setters idle while the window is built and while a scale is loaded. The caller's layout
 * stream is written on OK only.
 */
#include "curves/hvlv_window.h"

#include "controls/form_placement.h"
#include "curves/chart_axis.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fer {

// Returns the slot itself by reference, so callers both read and assign it. It does not own the
// window: the destructor empties the slot when the window it holds goes away, which keeps later
// readers from following a dead pointer.
TSelectiviteHTBTFrm*& JouleLossCurveWindow()
{
    static TSelectiviteHTBTFrm* window = nullptr;
    return window;
}

// ---------------------------------------------------------------- surface

TGraphSurface::TGraphSurface(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the graph could not follow
    // a free cursor.
    setMouseTracking(true);
    setMinimumSize(200, 120);
}

// The image is painted unscaled at the origin, so a mouse position in the widget is also a pixel
// of the graph's image. The mouse handlers rely on this and pass their coordinates on unconverted.
// With no graph set, the surface stays white.
void TGraphSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (FGraph)
        p.drawImage(0, 0, FGraph->Shown());
}

void TGraphSurface::mouseMoveEvent(QMouseEvent* e)
{
    if (!FGraph)
        return;
    const QPoint p = e->position().toPoint();
    FGraph->MouseMove(this, p.x(), p.y());
    update();
}

void TGraphSurface::mousePressEvent(QMouseEvent* e)
{
    if (!FGraph)
        return;
    const QPoint p = e->position().toPoint();
    // The graph is told only whether the left button was pressed; the other buttons all arrive as
    // false.
    FGraph->MouseDown(this, e->button() == Qt::LeftButton, p.x(), p.y());
    update();
}

void TGraphSurface::mouseReleaseEvent(QMouseEvent* e)
{
    if (!FGraph)
        return;
    const QPoint p = e->position().toPoint();
    FGraph->MouseUp(this, p.x(), p.y());
    update();
}

// The base handler is not called. Qt's default would treat the double click as one more press, so
// the graph sees the first press and both releases, but no second press.
void TGraphSurface::mouseDoubleClickEvent(QMouseEvent*)
{
    if (OnDoubleClick)
        OnDoubleClick();
}

// The graph takes the new size and redraws before OnResized runs, so the callback finds it up to
// date. OnResized also runs when no graph is set yet, so what it calls must accept that.
void TGraphSurface::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (FGraph) {
        FGraph->SetSize(size());
        FGraph->Draw();
    }
    if (OnResized)
        OnResized();
}

// ---------------------------------------------------------------- tag dialog

namespace {

// The dialog "Propriétés" of one tag.
class TCurvePropertiesFrm : public QDialog {
public:
    // Works on copies: the tag is read here and never written. The caller takes the values from
    // the fields after an accepted close, so Annuler needs no undo.
    TCurvePropertiesFrm(QWidget* owner, const TTag& t) : QDialog(owner)
    {
        setWindowTitle(QStringLiteral("Propriétés"));
        auto* form = new QFormLayout(this);
        X = new QDoubleSpinBox(this);
        X->setRange(0, 1e9);
        X->setDecimals(4);
        X->setValue(t.X);
        Y = new QDoubleSpinBox(this);
        Y->setRange(0, 1e9);
        Y->setDecimals(4);
        Y->setValue(t.Y);
        Longueur = new QSpinBox(this);
        // setValue clamps to the range, and the clamped number is what the caller reads back: an
        // arrow length of 5 shows as 9 and is stored as 9 on OK. X and Y are likewise held at four
        // decimals.
        Longueur->setRange(9, 2000);
        Longueur->setValue(t.ArrowLg);
        Position = new QComboBox(this);
        // The code stored with each entry is what counts, not its row: "à droite" is row 0 but
        // carries 180. A position that matches no entry gives -1 from findData, which max turns
        // into the first row.
        for (const auto& [text, v] : {std::pair{"à droite", 180}, {"au dessus", 270}, {"à gauche", 0}, {"en bas", 90}})
            Position->addItem(QString::fromUtf8(text), v);
        Position->setCurrentIndex(std::max(0, Position->findData(t.Position)));
        AlignH = new QComboBox(this);
        // The rows follow the visual order, the data the enum's numbers: "au centre" is row 1 with
        // value 2. EditTagProperties casts the data back to TAlignH, so the row index must not be
        // used in its place.
        for (const auto& [text, v] : {std::pair{"à gauche", 0}, {"au centre", 2}, {"à droite", 1}})
            AlignH->addItem(QString::fromUtf8(text), v);
        AlignH->setCurrentIndex(std::max(0, AlignH->findData(int(t.AlignH))));
        AlignV = new QComboBox(this);
        for (const auto& [text, v] : {std::pair{"en haut", 0}, {"au centre", 2}, {"en bas", 1}})
            AlignV->addItem(QString::fromUtf8(text), v);
        AlignV->setCurrentIndex(std::max(0, AlignV->findData(int(t.AlignV))));
        Couleur = new QPushButton(this);
        Color = t.Color;
        ShowColor();
        connect(Couleur, &QPushButton::clicked, this, [this] {
            const QColor c = platform::GetColor(platform::FromColorRef(Color), this, QStringLiteral("Couleur"));
            // An invalid colour leaves both Color and the button as they were.
            if (c.isValid()) {
                Color = platform::ColorRef(c);
                ShowColor();
            }
        });
        form->addRow(QStringLiteral("X"), X);
        form->addRow(QStringLiteral("Y"), Y);
        form->addRow(QStringLiteral("Longueur"), Longueur);
        form->addRow(QStringLiteral("Position"), Position);
        form->addRow(QStringLiteral("Alignement horizontal"), AlignH);
        form->addRow(QStringLiteral("Alignement vertical"), AlignV);
        form->addRow(QStringLiteral("Couleur"), Couleur);
        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
        // Restored once all the rows exist. The matching Save is in the destructor, so the
        // placement is kept after Annuler as well as after OK.
        FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("CurvePropertiesForm\\"), false);
        FPlacement->Restore();
    }
    ~TCurvePropertiesFrm() override { FPlacement->Save(); }
    void ShowColor()
    {
        Couleur->setStyleSheet(QStringLiteral("background-color: %1").arg(platform::FromColorRef(Color).name()));
    }

    QDoubleSpinBox *X, *Y;
    QSpinBox* Longueur;
    QComboBox *Position, *AlignH, *AlignV;
    QPushButton* Couleur;
    std::uint32_t Color = 0;
    std::unique_ptr<TFormPlacement> FPlacement;
};

QToolButton* Tool(QWidget* parent, const QString& text, const QString& hint, bool checkable)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    return b;
}

} // namespace

// ---------------------------------------------------------------- window

TSelectiviteHTBTFrm::TSelectiviteHTBTFrm(QWidget* owner, TProjectDocument* doc, const TRecSource& source,
                                         const TRecSelectiviteHT& sht, const TRecTab& tab, QByteArray* stream,
                                         const THVLVInputs& inputs)
    : QDialog(owner), FModeCourbesLogLog(true), FDoc(doc), FRecSource(source), FRecSelectiviteHT(sht), FRecTab(tab),
      FInputs(inputs), FXmlParams(stream)
{
    // The stream is held by pointer, here and in the chart, so the caller's array must outlive
    // this window.
    setWindowTitle(QStringLiteral("Sélectivité HT/BT"));
    setObjectName(QStringLiteral("SelectiviteHTBTFrm"));
    auto* main = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    ToolButtonEdit = Tool(this, QStringLiteral("Edition"), QStringLiteral("Suivi/Edition"), true);
    ToolButtonConfig = Tool(this, QStringLiteral("Configuration"), QStringLiteral("Configuration de l'étiquette sélectionnée"),
                            false);
    ToolButtonColor = Tool(this, QStringLiteral("Couleur"), QStringLiteral("Couleur de l'étiquette/courbe"), false);
    ToolButtonLeft = Tool(this, QStringLiteral("Gauche"), QStringLiteral("Alignement à gauche"), true);
    ToolButtonHCenter = Tool(this, QStringLiteral("Centre"), QStringLiteral("Alignement au centre"), true);
    ToolButtonRight = Tool(this, QStringLiteral("Droite"), QStringLiteral("Alignement à droite"), true);
    ToolButtonTop = Tool(this, QStringLiteral("Haut"), QStringLiteral("Alignement en haut"), true);
    ToolButtonVCenter = Tool(this, QStringLiteral("Milieu"), QStringLiteral("Alignement au milieu"), true);
    ToolButtonBottom = Tool(this, QStringLiteral("Bas"), QStringLiteral("Alignement en bas"), true);
    LblSelEtiquette = new QLabel(QStringLiteral("  Sélectionnez l'étiquette que vous souhaitez modifier."), this);
    for (QWidget* w : {static_cast<QWidget*>(ToolButtonEdit), static_cast<QWidget*>(ToolButtonConfig),
                       static_cast<QWidget*>(ToolButtonColor), static_cast<QWidget*>(ToolButtonLeft),
                       static_cast<QWidget*>(ToolButtonHCenter), static_cast<QWidget*>(ToolButtonRight),
                       static_cast<QWidget*>(ToolButtonTop), static_cast<QWidget*>(ToolButtonVCenter),
                       static_cast<QWidget*>(ToolButtonBottom), static_cast<QWidget*>(LblSelEtiquette)})
        tools->addWidget(w);
    tools->addStretch();
    main->addLayout(tools);
    auto* scales = new QHBoxLayout;
    // Builds one captioned box and appends it to the scales row, so the order of the four calls
    // below is the order on screen.
    const auto spin = [this, scales](const QString& caption, double lo, double hi, double step, int decimals,
                                     const QString& suffix) {
        scales->addWidget(new QLabel(caption, this));
        auto* s = new QDoubleSpinBox(this);
        s->setRange(lo, hi);
        s->setSingleStep(step);
        s->setDecimals(decimals);
        s->setSuffix(suffix);
        scales->addWidget(s);
        return s;
    };
    dxSpinMinX = spin(QStringLiteral("  Min X: "), 1, 100000, 10, 0, QStringLiteral(" A"));
    dxSpinMaxX = spin(QStringLiteral("  Max X: "), 1, 100000000, 10000, 0, QStringLiteral(" A"));
    dxSpinMinY = spin(QStringLiteral("  Min Y: "), 0.00001, 100000, 0.01, 5, QStringLiteral(" s"));
    dxSpinMaxY = spin(QStringLiteral("  Max Y: "), 5, 20000, 1000, 3, QStringLiteral(" s"));
    scales->addStretch();
    main->addLayout(scales);
    img1 = new TGraphSurface(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setMinimumSize(640, 420);
    main->addWidget(img1, 1);
    auto* sliders = new QHBoxLayout;
    AdvTrackBarMinY = new QSlider(Qt::Horizontal, this);
    // Sliders hold integers, so this one counts ten-thousandths of a second: 1 to 10000 covers
    // 0.0001 s to 1 s, a narrower span than its spin box accepts. The two X sliders count whole
    // amperes.
    AdvTrackBarMinY->setRange(1, 10000);
    AdvTrackBarMinX = new QSlider(Qt::Horizontal, this);
    AdvTrackBarMinX->setRange(1, 1000000);
    AdvTrackBarMaxX = new QSlider(Qt::Horizontal, this);
    AdvTrackBarMaxX->setRange(1, 1000000);
    sliders->addWidget(AdvTrackBarMinY);
    sliders->addWidget(AdvTrackBarMinX);
    sliders->addWidget(AdvTrackBarMaxX);
    main->addLayout(sliders);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TSelectiviteHTBTFrm::BtnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ToolButtonEdit, &QToolButton::clicked, this, [this] { ToggleEdit(); });
    connect(ToolButtonConfig, &QToolButton::clicked, this, [this] { EditTagProperties(); });
    connect(ToolButtonColor, &QToolButton::clicked, this, [this] {
        TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
        if (!g || !g->TagActif)
            return;
        const QColor c = platform::GetColor(platform::FromColorRef(g->TagActif->Color), this,
                                            QStringLiteral("Choix de la couleur"));
        if (c.isValid())
            ApplyActiveColor(platform::ColorRef(c));
    });
    // Each button changes one field of the active tag, then redraws. The buttons form no exclusive
    // group: UpdateTools, reached through Redraw, unchecks the ones that no longer match.
    const auto align = [this](QToolButton* b, auto apply) {
        connect(b, &QToolButton::clicked, this, [this, apply] {
            TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
            if (!g || !g->TagActif)
                return;
            apply(*g->TagActif);
            Redraw();
        });
    };
    align(ToolButtonLeft, [](TTag& t) { t.AlignH = TAlignH::taLeftJustify; });
    align(ToolButtonHCenter, [](TTag& t) { t.AlignH = TAlignH::taCenter; });
    align(ToolButtonRight, [](TTag& t) { t.AlignH = TAlignH::taRightJustify; });
    // The top button sets taAlignBottom and the bottom button taAlignTop. UpdateTools tests the
    // same crossed pairs, so the two places must change together.
    align(ToolButtonTop, [](TTag& t) { t.AlignV = TAlignV::taAlignBottom; });
    align(ToolButtonVCenter, [](TTag& t) { t.AlignV = TAlignV::taVerticalCenter; });
    align(ToolButtonBottom, [](TTag& t) { t.AlignV = TAlignV::taAlignTop; });
    // These connections exist before the chart does. The setters return at once until FInitialized
    // is set at the end of the constructor, so early value changes do no harm to the scale.
    connect(dxSpinMinX, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetMinX(v); });
    connect(dxSpinMaxX, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetMaxX(v); });
    connect(dxSpinMinY, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetMinY(v); });
    connect(dxSpinMaxY, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetMaxY(v); });
    // A slider never touches the scale itself: it sets the spin box, whose valueChanged calls the
    // setter. The setter then moves the slider with its signals blocked, which ends the loop.
    connect(AdvTrackBarMinX, &QSlider::valueChanged, this, [this](int v) { dxSpinMinX->setValue(v); });
    connect(AdvTrackBarMaxX, &QSlider::valueChanged, this, [this](int v) { dxSpinMaxX->setValue(v); });
    connect(AdvTrackBarMinY, &QSlider::valueChanged, this, [this](int v) { dxSpinMinY->setValue(v / 10000.0); });
    img1->OnDoubleClick = [this] { ToggleEdit(); };
    img1->OnResized = [this] { UpdateTools(); };
    resize(900, 640);
    BuildSelectivityGraph();
    FInitialized = true;
    UpdateTools();
}

TSelectiviteHTBTFrm::TSelectiviteHTBTFrm(QWidget* owner, const TPertesJoule& study, QByteArray* stream,
                                         const QString& nomBase, const QString& nomOptimisee, const QString& axeX,
                                         const QString& axeY, QSize printSize)
    : QDialog(owner), FModeCourbesLogLog(false), FXmlParams(stream), FRecPertesJoule(study), FNomBase(nomBase),
      FNomOptimisee(nomOptimisee), FAxeX(axeX), FAxeY(axeY)
{
    setWindowTitle(QStringLiteral("Sélectivité HT/BT"));
    // In this mode only the panel and its surface are made. The toolbar, the spin boxes, the
    // sliders and img1 stay null, which is why the shared methods test the mode or the pointer
    // first.
    FPanelPertesJoule = new QWidget(this);
    FPanelPertesJoule->setObjectName(QStringLiteral("PanelPertesJoule"));
    FPanelPertesJoule->resize(600, 220);
    auto* l = new QVBoxLayout(FPanelPertesJoule);
    l->setContentsMargins(0, 0, 0, 0);
    ImgPertesJoule = new TGraphSurface(FPanelPertesJoule);
    ImgPertesJoule->setObjectName(QStringLiteral("ImgPertesJoule"));
    l->addWidget(ImgPertesJoule);
    // Done before the graph is built, because BuildJouleLossGraph takes its size from the surface.
    if (printSize.isValid())
        ImgPertesJoule->resize(printSize);
    ChargerPertesJoule(study, nomBase, nomOptimisee, axeX, axeY);
    // Showing the panel can let its layout resize the surface, so the print size is given once
    // more to the graph itself and the image drawn at that size.
    if (printSize.isValid() && FJouleGraph) {
        FJouleGraph->SetSize(printSize);
        FJouleGraph->Draw();
    }
    FInitialized = true;
}

TSelectiviteHTBTFrm::~TSelectiviteHTBTFrm()
{
    if (JouleLossCurveWindow() == this)
        JouleLossCurveWindow() = nullptr;
    // The graphs belong to members, which are destroyed before Qt deletes the child widgets.
    // Detaching them here keeps a surface from holding a pointer to a freed graph.
    if (img1)
        img1->SetGraph(nullptr);
    if (ImgPertesJoule)
        ImgPertesJoule->SetGraph(nullptr);
}

void TSelectiviteHTBTFrm::BuildSelectivityGraph()
{
    FInterface = std::make_unique<TInterfaceFerlanBT>(FDoc, FRecSource, FRecSelectiviteHT, FRecTab, img1->size(),
                                                      FXmlParams, FInputs);
    img1->SetGraph(FInterface->GraphHT());
    const double b = FInterface->scaleMaxXBase;
    // Raised before the slider limits change, since a new limit can move a slider's value and emit
    // valueChanged. While it is up the setters return early, so the scale being read below is not
    // overwritten halfway through.
    FApplyingScale = true;
    if (b > 0) {
        // The limits follow the size of the base current b. For b = 1500, log10 truncates to 3, so
        // Min X goes up to 10^(3-2) = 10 A; Max X starts at 1500 and, as 3 x 1500 = 4500 also
        // truncates to 3, ends at 3 x 10^3 = 3000 A. For b = 50 the power is 0.1, which becomes 0,
        // and max lifts the limit to 1. When b is not positive, the constructor's ranges stay.
        AdvTrackBarMinX->setMaximum(std::max(1, int(std::pow(10.0, int(std::trunc(std::log10(b))) - 2))));
        AdvTrackBarMaxX->setMinimum(int(std::trunc(b)));
        const int m = int(std::trunc(std::log10(3.0 * AdvTrackBarMaxX->minimum())));
        AdvTrackBarMaxX->setMaximum(int(3 * std::pow(10.0, m)));
    }
    const THVLVScale& scale = FInterface->Scale();
    dxSpinMinX->setValue(scale.MinX);
    dxSpinMaxX->setValue(scale.MaxX);
    dxSpinMinY->setValue(scale.MinY);
    dxSpinMaxY->setValue(scale.MaxY);
    AdvTrackBarMinX->setValue(int(std::nearbyint(scale.MinX)));
    AdvTrackBarMaxX->setValue(int(std::nearbyint(scale.MaxX)));
    AdvTrackBarMinY->setValue(int(std::nearbyint(scale.MinY * 10000)));
    FApplyingScale = false;
    // The setters drew nothing while the flag was up, so the first image is made here.
    FInterface->GraphHT()->Draw();
}

// May be called again for another study, but only on a window built in Joule-loss mode: the panel
// and the surface it uses exist in no other.
void TSelectiviteHTBTFrm::ChargerPertesJoule(const TPertesJoule& study, const QString& nomBase,
                                             const QString& nomOptimisee, const QString& axeX, const QString& axeY)
{
    FRecPertesJoule = study;
    FNomBase = nomBase;
    FNomOptimisee = nomOptimisee;
    FAxeX = axeX;
    FAxeY = axeY;
    FPanelPertesJoule->show();
    BuildJouleLossGraph();
}

void TSelectiviteHTBTFrm::BuildJouleLossGraph()
{
    // The surface lets go of the old graph before its curves are freed and the graph is replaced.
    // Graphs receive plain curve pointers; FJouleCurves owns the curves and must keep them for as
    // long as the graph may draw them.
    if (ImgPertesJoule)
        ImgPertesJoule->SetGraph(nullptr);
    FJouleCurves.clear();
    const QSize size = ImgPertesJoule->size().isValid() ? ImgPertesJoule->size() : QSize(600, 220);
    // The layout goes into the window's own FJouleParams, not into the caller's stream.
    FJouleGraph = std::make_unique<TGraphHT>(size, &FJouleParams, false);
    ImgPertesJoule->SetGraph(FJouleGraph.get());
    // Years 0 to n are read, so this clamp limits access to indexes 0 to 40 whatever the study
    // holds.
    const int n = std::clamp(int(FRecPertesJoule.AnneeMax), 0, 40);
    const auto base = [this](int i) { return double(FRecPertesJoule.CumulPJSectionBasePrix.at(i)); };
    const auto opt = [this](int i) { return double(FRecPertesJoule.CumulPJSectionOptimiseePrix.at(i)); };
    // The axis runs one year past the last point: 20 years give 0 to 21. The cost axis below takes
    // a tenth over the higher total of year n, so 905 gives 995.5, raised to 996 before
    // LinearAxisEnd picks the end.
    FJouleGraph->SetScaleX(0, n + 1, FAxeX);
    // The cost axis ends on its top line, labelled.
    FJouleGraph->SetScaleY(0, LinearAxisEnd(0, std::ceil(1.1 * std::max(base(n), opt(n))), kLinearIntervals),
                           FAxeY);
    // The optimised curve is drawn only if it has a name that is not blank and a nonzero cost in
    // each year from 1 to n. Year 0 is not tested, so a zero there does not hide the curve.
    bool valid = !FNomOptimisee.trimmed().isEmpty();
    for (int i = 1; i <= n && valid; ++i)
        valid = opt(i) != 0;
    std::uint32_t baseColor = 255, optColor = 32768;
    // The colours depend on the totals of year n alone. With base 1000 and optimised 900 they
    // swap: the base curve gets 32768 and the optimised one 255. Equal totals swap too; a dearer
    // optimised curve leaves them as declared.
    if (valid && !(opt(n) > base(n)))
        std::swap(baseColor, optColor);
    const bool window = JouleLossWindowExists();
    const auto named = [window](const QString& s) { return window ? s : QLatin1Char(' ') + s + QLatin1Char(' '); };
    auto b = std::make_unique<TCurvePoints>();
    for (int i = 0; i <= n; ++i)
        b->Add(i, base(i));
    b->Color = valid ? baseColor : 255;
    // A curve the graph refuses does not stop the rest from being drawn. It is still stored
    // afterwards, in case the graph had already kept its pointer.
    try {
        FJouleGraph->AddCurve(b.get(), QStringLiteral("SectionDeBase"), named(FNomBase), 40, 10, true,
                              TAlignV::taVerticalCenter, 100);
    } catch (const std::exception&) {
    }
    FJouleCurves.push_back(std::move(b));
    if (valid) {
        auto o = std::make_unique<TCurvePoints>();
        for (int i = 0; i <= n; ++i)
            o->Add(i, opt(i));
        o->Color = optColor;
        try {
            FJouleGraph->AddCurve(o.get(), QStringLiteral("SectionOptimisee"), named(FNomOptimisee), 40, 10, false,
                                  TAlignV::taVerticalCenter, 100);
        } catch (const std::exception&) {
        }
        FJouleCurves.push_back(std::move(o));
    }
    FJouleGraph->SetEditMode(true);
    FJouleGraph->Draw();
    ImgPertesJoule->update();
}

// The graph must draw its image first, because the surface only copies that image when it
// repaints.
void TSelectiviteHTBTFrm::Redraw()
{
    if (FInterface && FInterface->GraphHT())
        FInterface->GraphHT()->Draw();
    if (img1)
        img1->update();
    UpdateTools();
}

void TSelectiviteHTBTFrm::ToggleEdit()
{
    if (!FModeCourbesLogLog) {
        if (FJouleGraph)
            FJouleGraph->SetEditMode(!FJouleGraph->Edit());
        return;
    }
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!g)
        return;
    g->SetEditMode(!g->Edit());
    // A double click arrives here without touching the button, so its check is set from the
    // graph's state. setChecked does not emit clicked, so this does not toggle a second time.
    ToolButtonEdit->setChecked(g->Edit());
    // The selection is dropped on each change of mode, so tag tools stay disabled until a tag is
    // chosen again.
    g->TagActif = nullptr;
    ToolButtonEdit->setToolTip(g->Edit() ? QStringLiteral("Edition/Suivi") : QStringLiteral("Suivi/Edition"));
    Redraw();
}

void TSelectiviteHTBTFrm::UpdateTools()
{
    if (!FModeCourbesLogLog || !ToolButtonConfig)
        return;
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    // A tag under a held mouse button does not count as active, so the tools are off during a
    // drag. The properties button needs only an active tag; colour and alignment also need edit
    // mode.
    const bool active = g && !g->isMouseDown && g->TagActif;
    const bool edit = g && g->Edit();
    ToolButtonConfig->setEnabled(active);
    for (QToolButton* b : {ToolButtonColor, ToolButtonLeft, ToolButtonHCenter, ToolButtonRight, ToolButtonTop,
                           ToolButtonVCenter, ToolButtonBottom})
        b->setEnabled(active && edit);
    if (active) {
        ToolButtonLeft->setChecked(g->TagActif->AlignH == TAlignH::taLeftJustify);
        ToolButtonHCenter->setChecked(g->TagActif->AlignH == TAlignH::taCenter);
        ToolButtonRight->setChecked(g->TagActif->AlignH == TAlignH::taRightJustify);
        ToolButtonTop->setChecked(g->TagActif->AlignV == TAlignV::taAlignBottom);
        ToolButtonVCenter->setChecked(g->TagActif->AlignV == TAlignV::taVerticalCenter);
        ToolButtonBottom->setChecked(g->TagActif->AlignV == TAlignV::taAlignTop);
    }
    LblSelEtiquette->setVisible(edit && !(g && g->TagActif));
}

void TSelectiviteHTBTFrm::ApplyActiveColor(std::uint32_t color)
{
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!g || !g->TagActif)
        return;
    // Colours the tag and, when it has one, its curve. A null tag is accepted because GetTag finds
    // nothing when the partner curve is not on the chart.
    const auto paint = [](TTag* t, std::uint32_t c) {
        if (!t)
            return;
        t->Color = c;
        if (t->CurveHT && t->CurveHT->Curve)
            t->CurveHT->Curve->Color = c;
    };
    paint(g->TagActif, color);
    if (g->TagActif->Name == QLatin1String("ProtBT_Min"))
        paint(g->GetTag(QStringLiteral("ProtBT_Max")), color);
    else if (g->TagActif->Name == QLatin1String("ProtBT_Max"))
        paint(g->GetTag(QStringLiteral("ProtBT_Min")), color);
    Redraw();
}

void TSelectiviteHTBTFrm::EditTagProperties()
{
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!g || !g->TagActif)
        return;
    TTag& t = *g->TagActif;
    TCurvePropertiesFrm dialog(this, t);
    if (platform::ExecDialog(dialog) == QDialog::Accepted) {
        t.X = dialog.X->value();
        t.Y = dialog.Y->value();
        t.ArrowLg = dialog.Longueur->value();
        t.Position = dialog.Position->currentData().toInt();
        t.AlignH = TAlignH(dialog.AlignH->currentData().toInt());
        t.AlignV = TAlignV(dialog.AlignV->currentData().toInt());
        // Compared first, so that an unchanged colour does not get painted over the curve and the
        // partner tag. ApplyActiveColor works on TagActif, which is still this tag because the
        // dialog is modal.
        if (dialog.Color != t.Color)
            ApplyActiveColor(dialog.Color);
    }
    Redraw();
}

void TSelectiviteHTBTFrm::SetMinX(double v)
{
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!FInitialized || FApplyingScale || !g)
        return;
    g->InitMemoryProperties();
    g->Scale.MinX = v;
    // Blocked because the slider may hold less than the box. With a slider limit of 10, typing 50
    // would clamp to 10, and the slider's signal would write 10 back into the box.
    const QSignalBlocker quiet(AdvTrackBarMinX);
    AdvTrackBarMinX->setValue(int(std::nearbyint(v)));
    g->SetScaleX(g->Scale.MinX, g->Scale.MaxX, QStringLiteral("I(A)"));
    Redraw();
}

void TSelectiviteHTBTFrm::SetMaxX(double v)
{
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!FInitialized || FApplyingScale || !g)
        return;
    g->InitMemoryProperties();
    g->Scale.MaxX = v;
    // The box accepts values beyond the slider's maximum; unblocked, the clamped position would
    // replace the number typed.
    const QSignalBlocker quiet(AdvTrackBarMaxX);
    AdvTrackBarMaxX->setValue(int(std::nearbyint(v)));
    g->SetScaleX(g->Scale.MinX, g->Scale.MaxX, QStringLiteral("I(A)"));
    Redraw();
}

void TSelectiviteHTBTFrm::SetMinY(double v)
{
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!FInitialized || FApplyingScale || !g)
        return;
    g->InitMemoryProperties();
    g->Scale.MinY = v;
    // The slider is coarser than the box: 0.00002 s becomes 0.2, rounds to 0 and clamps to 1,
    // which would come back as 0.0001 s if the signal were let through.
    const QSignalBlocker quiet(AdvTrackBarMinY);
    AdvTrackBarMinY->setValue(int(std::nearbyint(v * 10000)));
    g->SetScaleY(g->Scale.MinY, g->Scale.MaxY, QStringLiteral("t(s)"));
    // These tags sit on the X axis, so their Y has to follow its new level. A current that has no
    // tag on the chart is skipped.
    for (const char* name : {"Ik2MinHT", "Ik3MaxHT", "Ik1MaxBT", "Ik2MinBT", "Ik3MaxBT"})
        if (TTag* t = g->GetTag(QString::fromLatin1(name)))
            t->Y = v;
    // Carries the cable curves down to the scale's MinY, so it must come after Scale.MinY is set
    // and before the redraw.
    FInterface->AddNewPointContraintesThCableBT();
    Redraw();
}

// No slider stands for this limit, so there is none to bring in line.
void TSelectiviteHTBTFrm::SetMaxY(double v)
{
    TGraphHT* g = FInterface ? FInterface->GraphHT() : nullptr;
    if (!FInitialized || FApplyingScale || !g)
        return;
    g->InitMemoryProperties();
    g->Scale.MaxY = v;
    g->SetScaleY(g->Scale.MinY, g->Scale.MaxY, QStringLiteral("t(s)"));
    Redraw();
}

void TSelectiviteHTBTFrm::BtnOKClick()
{
    // The layout is saved before accept, so the caller finds the stream complete when the dialog
    // returns. An unmodified chart leaves the stream as it was, and Joule-loss mode goes straight
    // to accept.
    if (FModeCourbesLogLog && FInterface && FInterface->GraphHT() && FInterface->GraphHT()->IsModified())
        FInterface->GraphHT()->SaveToStream();
    accept();
}

} // namespace fer
