// The editing bar and the renaming of distributions from the tree.
#include "projectwindow/editing_bar.h"

#include "catalogues/puis_std.h"
#include "circuits/project_styles.h"
#include "circuits/style_service.h"
#include "controls/text_room.h"
#include "editing/availability_label.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_selection.h"
#include "editing/delete_distrib.h"
#include "document/source_data.h"
#include "editing/network_types.h"
#include "editing/rename_distrib.h"
#include "helpers/cir_predicates.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/style_drop_down.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"
#include "document/record_types.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace fer {

namespace {

// Builds the project window's editing bar and lets distributions be renamed from the tree. The bar
// puts its own functions into the window's hooks: a selection change arrives through AffectSelCir,
// which refreshes the fields, style list and enabling, while a style or block picked on the bar
// goes out as a message to the active view. DoEnable decides what may be used and applies the
// window's own locks over the caller's wish. Those hooks point back at the bar, so Release has to
// run before the bar goes. The tree part stands apart: each marked node keeps its reference under
// this role, and an edit is recognised by comparing the node's text with it.
constexpr int kReferenceRole = Qt::UserRole + 1;
// The availability label's least width (one supply's figure).
constexpr int kLeastDispoWidth = 160;

} // namespace

// A library that throws is treated like an empty one, so a caller gets the built-in names rather
// than an exception.
QStringList EditingStyleNames(TProjectDocument& doc)
{
    QStringList names;
    TStyleDef* def = ProjectStyleDef(doc);
    if (!def)
        def = TStyleDef::Global();
    if (def) {
        try {
            for (const QString& n : def->AllStyles().split(QLatin1Char('\t'), Qt::SkipEmptyParts))
                names << n;
        } catch (const std::exception&) {
            // Drops a partly read list; otherwise the emptiness test below would skip the built-in
            // names.
            names.clear();
        }
    }
    if (names.isEmpty())
        for (int k = 1; k <= 10; ++k)
            names << TStyleDef::BuiltInStyleName(k, false);
    return names;
}

// Widgets stand on the bar in the order they are added. The window's hooks are assigned last, once
// the widgets they touch exist.
TEditingBar::TEditingBar(TMDIChild& child, QWidget* parent) : QToolBar(parent), m_child(child)
{
    setObjectName(QStringLiteral("Panel5"));
    setMovable(false);
    m_indice = new QToolButton(this);
    m_indice->setObjectName(QStringLiteral("SpdBIndiceGen"));
    m_indice->setToolTip(QStringLiteral("Indice de révision courant"));
    // A tool bar shows or hides an added widget through the action returned here, not through the
    // widget's own visibility, so the action is kept for SetIndiceCaption.
    m_indiceAction = addWidget(m_indice);
    m_styleDrop = new TStyleDropDown(child, this);
    // The same object under its base type: a change made through either pointer shows in both.
    m_style = m_styleDrop;
    m_style->setMinimumContentsLength(24);
    m_style->setToolTip(QStringLiteral("Style du nouveau circuit"));
    m_style->addItems(EditingStyleNames(m_child));
    addWidget(m_style);
    m_styleDrop->RestoreLayout();
    m_styleDrop->OnStyleChosen = [this](const QString& style, int numBloc) { StyleChosen(style, numBloc); };
    m_new = addAction(QStringLiteral("Nouveau circuit"));
    m_new->setObjectName(QStringLiteral("BtnNewCir"));
    // A toggle: pressed, the style list drops down; it goes up again shortly
    // after the list closes (a pick there makes or restyles the circuits).
    m_new->setCheckable(true);
    connect(m_new, &QAction::triggered, this, [this] {
        // A checkable action has already toggled when triggered arrives, so a refusal must release
        // it again.
        if (m_child.ModifInterdite()) {
            m_new->setChecked(false);
            return;
        }
        BtnNewCirClick();
    });
    m_releaseNew = new QTimer(this);
    m_releaseNew->setObjectName(QStringLiteral("Timer2"));
    m_releaseNew->setSingleShot(true);
    m_releaseNew->setInterval(200);
    connect(m_releaseNew, &QTimer::timeout, this, [this] { m_new->setChecked(false); });
    // Starting a running timer restarts it, so the button is released 200 ms after the last
    // closing.
    m_styleDrop->OnClosed = [this] { m_releaseNew->start(); };
    // The selected circuit's values; the entry band's commands edit them, the
    // bar shows them.
    m_conso = new QLineEdit(this);
    m_conso->setObjectName(QStringLiteral("CBConsommation"));
    m_conso->setMaxLength(12);
    m_conso->setMaximumWidth(110);
    m_conso->setToolTip(QStringLiteral("Consommation du circuit"));
    // The consumption and the length show whole when the bar runs short of
    // room (the bar then gives up the designation's room or its last items).
    FitLineEditToText(*m_conso, LineEditWidthFor(*m_conso, QStringLiteral("0kW")), m_conso->maximumWidth());
    addWidget(m_conso);
    m_consoChooser = new QToolButton(this);
    m_consoChooser->setObjectName(QStringLiteral("CBConsommationButton"));
    m_consoChooser->setText(QStringLiteral("..."));
    m_consoChooser->setToolTip(QStringLiteral("Consommation du circuit"));
    m_consoChooser->setEnabled(false);
    // Hidden until AffectSelCir finds something to choose for the selected circuit.
    addWidget(m_consoChooser)->setVisible(false);
    connect(m_consoChooser, &QToolButton::clicked, this, [this] { CBConsommationButtonClick(); });
    m_long = new QLineEdit(this);
    m_long->setObjectName(QStringLiteral("LongCir"));
    m_long->setMaximumWidth(70);
    m_long->setToolTip(QStringLiteral("Longueur du circuit"));
    FitLineEditToText(*m_long, LineEditWidthFor(*m_long, QStringLiteral("0 m")), m_long->maximumWidth());
    addWidget(m_long);
    m_design = new QLineEdit(this);
    m_design->setObjectName(QStringLiteral("DesignCir"));
    m_design->setMaxLength(50);
    m_design->setToolTip(QStringLiteral("Désignation du circuit"));
    // The designation shows whole (up to the room of some thirty letters).
    FitLineEditToText(*m_design, m_design->sizeHint().width(), LineEditWidthFor(*m_design, QString(30, QLatin1Char('n'))));
    addWidget(m_design);
    m_lblStyle = new QLabel(this);
    m_lblStyle->setObjectName(QStringLiteral("LblStyleCircuit"));
    m_lblStyle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont italic = m_lblStyle->font();
    italic.setItalic(true);
    m_lblStyle->setFont(italic);
    addWidget(m_lblStyle);
    SetUpEntryFields();
    addSeparator();
    // The header band of the current distribution, in the band's grey.
    auto* band = new QWidget(this);
    // Set before SetBandColour is called below, which reads this member.
    m_band = band;
    band->setObjectName(QStringLiteral("PnlInfoDistActive"));
    band->setAttribute(Qt::WA_StyledBackground, true);
    SetBandColour(kBandGrey);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(6, 0, 6, 0);
    m_curDist = new QLabel(QStringLiteral("Distribution active"), band);
    m_curDist->setObjectName(QStringLiteral("LblCurDist"));
    m_lblConso = new QLabel(band);
    m_lblConso->setObjectName(QStringLiteral("LblConsommation"));
    m_lblConso->setToolTip(QStringLiteral("Courant consommé par la distribution"));
    m_lblDispo = new TJvHTLabelA(band);
    m_lblDispo->setObjectName(QStringLiteral("LblDispo"));
    m_lblDispo->SetAlignment(Qt::AlignHCenter);
    m_lblDispo->SetLayout(TTextLayout::tlCenter);
    m_lblDispo->setMinimumWidth(kLeastDispoWidth);
    m_lblDispo->setToolTip(QStringLiteral("Courant disponible sur la distribution"));
    for (QWidget* l : std::initializer_list<QWidget*>{m_curDist, m_lblConso, m_lblDispo})
        bandLayout->addWidget(l);
    addWidget(band);
    child.GetSelectorStyle = [this] { return m_style->currentText().trimmed(); };
    child.ShowSelectedCircuit = [this] { ShowSelectedCircuit(); };
    child.AffectSelCir = [this](int flags, const TRecCir& rec) { AffectSelCir(flags, rec); };
    child.DoEnable = [this](bool enable) { DoEnable(enable); };
    // The new text is appended to the markup already held, so figures add up until SetDispoMarkup
    // is called with a fresh text, as AffectDistrib does. The band is recoloured only when
    // negative balances are enhanced, and it is set to grey unless the call changes the header.
    child.MaJPDispo = [this](const TRecCir& rec, const QString& nomTab) {
        uint32_t header = kBandGrey;
        const bool enhance = m_child.FEnhanceNegativePowerBalanceColor;
        SetDispoMarkup(m_dispoMarkup + MaJPDispo(m_child, rec, nomTab, enhance, header));
        if (enhance)
            SetBandColour(header);
    };
    child.ShowRevisionIndex = [this](const TRecCir& rec) { ShowRevisionIndex(rec); };
    child.EditServices.BtnNewCaption = [this](bool isNew) { BtnNewCaption(isNew); };
    child.EditServices.InitializeBandeau = [this](const QString& style, const QString& consumption,
                                                  const QString& length, int mixed) {
        InitializeBandeau(style, consumption, length, mixed);
    };
}

// Empties the same eight hooks the constructor fills. A hook added there must be emptied here too,
// or the window would call into a destroyed bar.
void TEditingBar::Release()
{
    m_child.GetSelectorStyle = {};
    m_child.ShowSelectedCircuit = {};
    m_child.AffectSelCir = {};
    m_child.DoEnable = {};
    m_child.MaJPDispo = {};
    m_child.ShowRevisionIndex = {};
    m_child.EditServices.BtnNewCaption = {};
    m_child.EditServices.InitializeBandeau = {};
}

// A non-zero block number decides the path: the block is then sent by number alone and the style
// text serves only for the tooltip.
void TEditingBar::StyleChosen(const QString& style, int numBloc)
{
    if (m_child.ModifInterdite())
        return;
    // The next circuits ask whether they take the style's values.
    m_child.FAfficherRepriseStyle = true;
    if (numBloc != 0) {
        m_child.BeginUndo(QStringLiteral("Insertion de bloc"));
        m_child.SendDocActive(platform::WM_INSERT_TYPICAL_BLOCK, numBloc, 0);
        m_child.EndUndo();
    } else {
        // Zeroed first, so the style is the only value the change carries.
        TRecCir carried{};
        // At most 25 characters of the name are carried; a name of 30 loses its last five.
        carried.DataSais.Style.setText(style.left(25));
        // The message holds the address of a local record, so it has to be handled before this
        // call returns. It cannot be turned into a posted message as it stands.
        m_child.SendDocActive(platform::WM_APPLY_TO_SELECTION, 2, reinterpret_cast<intptr_t>(&carried));
    }
    m_new->setToolTip(style + QStringLiteral("|"));
}

// The caption and FIsReplaceCir are set together, so what the button says matches the mode the
// window works in.
void TEditingBar::BtnNewCaption(bool isNew)
{
    m_child.FIsReplaceCir = !isNew;
    m_new->setText(isNew ? QStringLiteral("Nouveau circuit") : QStringLiteral("Remplacer circuit"));
}

// The argument mixed is a set of bits: 2 for the style, 4 for the consumption, 8 for the length.
// With 12, both entry fields are emptied and show the placeholder while the style label still
// shows its style. The label has no placeholder, so it takes the word as its text.
void TEditingBar::InitializeBandeau(const QString& style, const QString& consumption, const QString& length,
                                    int mixed)
{
    // A value the selected rows do not share is shown empty.
    const QString several = QStringLiteral("(plusieurs)");
    m_conso->setText((mixed & 4) ? QString() : consumption);
    m_conso->setPlaceholderText((mixed & 4) ? several : QString());
    m_long->setText((mixed & 8) ? QString() : length);
    m_long->setPlaceholderText((mixed & 8) ? several : QString());
    m_lblStyle->setText((mixed & 2) ? several : style);
}

void TEditingBar::AffectDistrib()
{
    const QString name = m_child.FCurDistrib.FName;
    if (name.isEmpty()) {
        m_curDist->setText(QStringLiteral("Distribution active"));
        m_lblConso->clear();
        SetDispoMarkup(QString());
        return;
    }
    // The kind of the current distribution tells which of the two records holds its designation.
    const bool kan = m_child.CurTabIdx().TypeDist == kRecKan;
    QString desi = kan ? m_child.DonDist.Kan.KanData.DesiKan.text() : m_child.DonDist.Tab.TabData.DesiTab.text();
    // Keeps the designation within 20 characters: one of 20 stays whole, one of 26 becomes its
    // first 17 and three dots.
    if (desi.size() > 20)
        desi = desi.left(17) + QStringLiteral("...");
    // Both values go in by one arg call, so a percent sign and digit inside a name are not taken
    // for a placeholder.
    m_curDist->setText(QStringLiteral("Distribution : %1 / %2").arg(name, desi));
    const TDistribHeaderTexts texts =
        DistribHeaderTexts(m_child.DonDist, kan, m_child.SecoursExiste(), m_child.FEnhanceNegativePowerBalanceColor);
    m_lblConso->setText(texts.consumption);
    SetDispoMarkup(texts.dispo);
    SetBandColour(texts.header);
}

// For example 0x0080FF gives red 255, green 128 and blue 0, written #ff8000 in the sheet.
void TEditingBar::SetBandColour(uint32_t colour)
{
    // A colour of the stored kind: blue in the high byte, red in the low one.
    const QColor c(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    const QString sheet = QStringLiteral("#PnlInfoDistActive { background-color: %1; } "
                                         "#PnlInfoDistActive QLabel { color: white; }")
                              .arg(c.name());
    // A sheet set again repolishes the band and its labels, whose layout
    // requests climb to the main window: the band keeps the one it has.
    if (m_band->styleSheet() == sheet)
        return;
    m_band->setStyleSheet(sheet);
    // Stored beside the sheet so that BandColour can return it without parsing. Both change
    // together, so the early return above leaves them in agreement.
    m_band->setProperty("bandColour", c);
}

QColor TEditingBar::BandColour() const { return m_band->property("bandColour").value<QColor>(); }

// The raw markup is kept because the MaJPDispo hook appends to it; the label itself holds only the
// converted rich text.
void TEditingBar::SetDispoMarkup(const QString& markup)
{
    m_dispoMarkup = markup;
    m_lblDispo->setText(DispoMarkupToRichText(markup, Qt::white, QColor(0xc0, 0xc0, 0xc0)));
    // Both supplies' availabilities show whole.
    m_lblDispo->setMinimumWidth(std::max(kLeastDispoWidth, m_lblDispo->TextWidth() + 2));
}

// Works out the styles allowed for the selected circuit, then refills the selector with its
// signals blocked. If the style library throws, the plain list of names is offered and
// FStylesInterdits keeps its former value.
void TEditingBar::ShowSelectedCircuit()
{
    const TRecCir rec = m_child.CurrentCir();
    // Read before the list is cleared below, since it may have to be shown again.
    const QString caption = m_style->currentText();
    QStringList offered;
    try {
        TEditStyles styles(m_child);
        std::set<uint8_t> masked;
        QStringList names = StyleNamesOfKind(styles.Def(), m_child.FActiveStylesKind, false);
        if (names.isEmpty())
            names = EditingStyleNames(m_child);
        offered = StyleCandidates(m_child, styles.Def(), rec, names, m_child.ShowGrid() == TShowVision::tvUnifTab,
                                  masked);
        // Under this filter the first result is replaced by one computed from another set of
        // names.
        if (m_child.FFiltreStyles == fs_C14100)
            offered = StyleCandidates(m_child, styles.Def(), rec, StyleNamesOfKind(styles.Def(), 0, true),
                                      m_child.ShowGrid() == TShowVision::tvUnifTab, masked);
        m_child.FStylesInterdits = masked;
    } catch (const std::exception&) {
        offered = EditingStyleNames(m_child);
    }
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool isNew = rec.DataSais.RepCir.isEmpty();
    // An existing circuit shows its own style, except for kinds 12 to 15. Those kinds, and a
    // circuit with no reference yet, keep what the selector showed: kind 3 with a reference shows
    // its style, kind 13 does not.
    QString shown = !isNew && (kind < 12 || kind > 15) ? rec.DataSais.Style.text() : caption;
    // A style that is not offered gives way to the first one offered, or to an empty text when the
    // list is empty.
    if (!offered.contains(shown, Qt::CaseInsensitive))
        shown = offered.value(0);
    // Clearing and refilling would otherwise emit the selector's change signals as if the user had
    // picked something.
    const QSignalBlocker quiet(m_style);
    m_style->clear();
    m_style->addItems(offered);
    m_style->setEnabled(!offered.isEmpty());
    m_style->setCurrentText(shown);
    m_new->setToolTip(shown.isEmpty() ? QString() : shown + QStringLiteral("|"));
}

// The steps depend on their order: the style list is refreshed before the enabling rules read the
// selector, and the exceptions for single widgets come after DoEnable, which would overwrite them.
void TEditingBar::AffectSelCir(int flags, const TRecCir& rec)
{
    if (m_child.Views.ShowResults)
        m_child.Views.ShowResults(rec);
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (!m_child.FDoNotEnable && kind != 0 && (kind < 13 || kind > 15))
        DoEnable(!m_child.ModifInterdite());
    if (flags == 0)
        ShowSelectedCircuit();
    if (flags == 0 || flags == 2) {
        // Such a circuit gets the chooser button at once; for others the standard receivers are
        // looked up, and the button appears only if the list is not empty.
        bool chooser = IsCirType5Attr10(rec);
        if (TPuisStd* std = m_child.PuisStd.get(); std && !chooser && rec.UsePStd) {
            try {
                // A copy takes the consumption worked out here, so the record being displayed
                // stays as given.
                TRecCir r = rec;
                std->SetConso(r);
                const uint16_t code = StdPowerReceiverCode(r, m_child.FRecFer.Aval.Tab);
                // Without a stated content, or when no poles are known, the content is derived
                // from the cable's instead.
                TContenu contenu = r.ContenuRecepteur;
                if (contenu == TContenu::tcNeant || std->NbPoles() == 0)
                    contenu = TPuisStd::GetDefaultContenuWithPoles(r.DataSais.CabContenu,
                                                                   TPuisStd::GetPolesAutor(r.DataSais.CabContenu));
                int idx = 0;
                // The code is narrowed to one byte for the lookup. Without the bound, 256 would
                // become 0 and ask for another kind's list.
                chooser = code < 256 && !std->GetListeRecepts(uint8_t(code), contenu, r.DataSais.ModeCir, idx).isEmpty();
            } catch (const std::exception&) {
                chooser = false;
            }
        }
        // The button can only be shown through its action, which is found here by the widget it
        // carries.
        for (QAction* a : actions())
            if (widgetForAction(a) == m_consoChooser)
                a->setVisible(chooser);
    }
    const TBarEnabling enabling = BarEnablingFor(rec, m_child.ModifInterdite(), !m_style->currentText().isEmpty(),
                                                 m_child.FDoNotEnable, m_child.ShowGrid() == TShowVision::tvUnifTab);
    // Kinds 13 to 15 and 26 upwards pass even while FDoNotEnable is set. DoEnable tests that flag
    // itself, so for them the call can then only grey the bar.
    if (!m_child.FDoNotEnable || (kind >= 13 && kind <= 15) || kind >= 26) {
        DoEnable(enabling.bar);
        // A new circuit may be allowed where the selected one cannot be edited. DoEnable has just
        // greyed both widgets, so they are switched on again afterwards.
        if (enabling.newCircuit && !enabling.bar) {
            m_new->setEnabled(true);
            m_style->setEnabled(true);
        }
    }
    {
        const QSignalBlocker quiet(m_conso);
        m_conso->setText(rec.DataSais.Consommation.text().left(13));
    }
    RefitLineEdit(*m_conso);
    // Kind 10 takes no length here, whatever DoEnable decided above.
    if (kind == 10)
        m_long->setEnabled(false);
    const int16_t length = rec.DataSais.Longueur;
    // A circuit without a reference shows an empty field rather than "0 m"; a length of 25 shows
    // as "25 m", the form LengthOfText reads back.
    m_long->setText(rec.DataSais.RepCir.isEmpty() ? QString() : QStringLiteral("%1 m").arg(length));
    m_design->setText(rec.DataSais.zDesiCir.text());
    // A failure in the style library costs only this label; the rest of the bar is still brought
    // up to date.
    try {
        TEditStyles styles(m_child);
        const QStringList all = styles.Def().AllStyles().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        const QStringList full = styles.Def().AllStylesFull().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        const QString text = DisplayStyleLong(all, full, rec);
        m_lblStyle->setText(text.isEmpty() ? QString() : StyleLabelText(text));
    } catch (const std::exception&) {
        m_lblStyle->clear();
    }
    ShowRevisionIndex(rec);
}

// With general index 4, "A/3" becomes "A/4", "A/B/3" also becomes "A/4", and "3" becomes "4".
QString IndiceGenCaption(const QString& caption, const QString& indiceG)
{
    const qsizetype slash = caption.indexOf(QLatin1Char('/'));
    return (slash < 0 ? QString() : caption.left(slash + 1)) + indiceG;
}

void TEditingBar::ShowRevisionIndex(const TRecCir& rec)
{
    SetIndiceCaption(RevisionIndexCaption(rec, m_child.FInfos.IndiceG.text()));
}

// Takes the circuit's part from the button's own text, so no circuit record is needed when only
// the project's index has changed.
void TEditingBar::UpdateIndiceGen()
{
    SetIndiceCaption(IndiceGenCaption(m_indice->text(), m_child.FInfos.IndiceG.text()));
}

// Both ways of updating the index end here, so the hiding rule holds for each. "/3" with an
// emptied general index becomes "/" and disappears, while "A/" stays visible.
void TEditingBar::SetIndiceCaption(const QString& caption)
{
    m_indice->setText(caption);
    if (m_indiceAction)
        m_indiceAction->setVisible(caption != QLatin1String("/"));
}

// The argument is only a wish: FDoNotEnable or a project that may not change overrides true, so
// callers need not test them first.
void TEditingBar::DoEnable(bool enable)
{
    const bool on = enable && !m_child.FDoNotEnable && !m_child.ModifInterdite();
    for (QWidget* w : {static_cast<QWidget*>(m_design), static_cast<QWidget*>(m_lblStyle)})
        w->setEnabled(on);
    m_style->setEnabled(on);
    m_new->setEnabled(on);
    // In the general diagram with FAucunClic set, consumption and length stay grey while the
    // style, designation and new-circuit button follow the general rule.
    const bool noClick = m_child.ShowGrid() == TShowVision::tvUnifGen && m_child.FAucunClic;
    m_conso->setEnabled(on && !noClick);
    m_consoChooser->setEnabled(on && !noClick);
    m_long->setEnabled(on && !noClick);
    // Depends on the normal source alone, not on the argument, so it is also updated when the bar
    // is greyed. No normal source counts as not being a battery.
    const bool battery = m_child.SourceNormale() && m_child.SourceNormale()->FData.NatSource == kSourceBatterie;
    if (m_child.EnableStylesPerso)
        m_child.EnableStylesPerso(!battery);
    m_indice->setEnabled(on);
}

// On a tree already set up for renaming with its signals live, the node's text must equal the
// reference before this call. Storing the reference emits itemChanged, and a differing text would
// be taken for a rename.
void MarkDistributionNode(QTreeWidgetItem& item, const QString& reference)
{
    item.setFlags(item.flags() | Qt::ItemIsEditable);
    item.setData(0, kReferenceRole, reference);
}

// Replaces letters one for one, so the length and cursor positions stay valid: "tgbt é1" gives
// "TGBT é1". A full Unicode conversion would also change the accented letter and could lengthen
// the text.
QString UpperTypedLetters(const QString& typed)
{
    QString out = typed;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

namespace {

// The editor of a node's name: typed letters come out in capitals.
class TTreeNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The capitals are applied at each keystroke. The handler listens to textEdited, which setText
    // does not emit, so its own correction does not call it again.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
                const QString upper = UpperTypedLetters(text);
                // Text already in capitals is left alone, because setText would clear the editor's
                // undo history and selection.
                if (upper == text)
                    return;
                // setText moves the cursor to the end, which would disturb typing in the middle of
                // a name, so its place is saved and restored.
                const int cursor = line->cursorPosition();
                line->setText(upper);
                line->setCursorPosition(cursor);
            });
        return editor;
    }
};

} // namespace

void SetUpTreeRename(QTreeWidget& tree, TMDIChild& child)
{
    // The tree does not take ownership of a delegate; making the tree its parent gets it deleted
    // with the tree.
    tree.setItemDelegate(new TTreeNameDelegate(&tree));
    // A double click opens the distribution's form: the name is edited with
    // F2 or a click on the selected node.
    tree.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The handler holds the window by reference and stays connected as long as the tree lives, so
    // the window must outlive the tree.
    QObject::connect(&tree, &QTreeWidget::itemChanged, &tree, [&tree, &child](QTreeWidgetItem* item, int column) {
        if (!item || column != 0)
            return;
        const QString old = item->data(0, kReferenceRole).toString();
        // itemChanged also comes for changes other than a rename. Nodes never marked have no
        // reference, and a node whose text still equals its reference was not renamed; both are
        // ignored.
        if (old.isEmpty() || item->text(0) == old)
            return;
        // A locked distribution or a project that may not change keeps its name.
        QString name = item->text(0);
        if (child.ModifInterdite() || IsDistribVerrouille(child, old)) {
            name = old;
        } else {
            // Raised only around the rename and lowered before the tree is touched again.
            child.FDiffereMajCurdistPost = true;
            RenommeDistribution(child, old, name);
            child.FDiffereMajCurdistPost = false;
        }
        // Between the two calls below the text and the stored reference can differ, which would
        // look like a second rename if the signal got through.
        const QSignalBlocker quiet(&tree);
        item->setText(0, name);
        // The name just shown becomes the one the next edit is compared with and renamed from.
        item->setData(0, kReferenceRole, name);
        QPointer<QTreeWidget> guard(&tree);
        // The rebuild waits for the event loop, because replacing the nodes here could delete the
        // item whose change is still being reported.
        QTimer::singleShot(0, &tree, [&child, guard] {
            if (guard && child.RebuildTreeView)
                child.RebuildTreeView();
            child.RafraichitVueActive();
        });
    });
}

} // namespace fer
