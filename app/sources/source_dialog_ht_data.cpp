// The "Réseau HT" page's descriptive editors: the substation's reference and
// HV standard with the mark of data checked by the HV design program, the
// protection's manufacturer, model and reference, an HV breaker's tripping
// curve and its four thresholds, and the HV cable's reference, family,
// conductors per phase, poles, core metal, insulation and section.
#include "sources/source_dialog.h"

#include "helpers/number_helpers.h"
#include "sources/source_dialog_widgets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace fer {

namespace {

using TTexteHT = TGenFormModel::TTexteHT;
using TCodeCableHT = TGenFormModel::TCodeCableHT;

// Ties each editor's object name to a text of the model. ConnecteTextesHT and AfficheDonneesHT
// find the widgets by these names and see for themselves whether each is a line edit or a combo. A
// name that matches no widget is skipped silently, so a renamed editor must be renamed here too.
const struct {
    const char* editeur;
    TTexteHT texte;
} kTextes[] = {{"dxDBDRepCirHT", TTexteHT::ReperePoste},        {"dxDBNormeHT", TTexteHT::Norme},
               {"dxFabProtHT", TTexteHT::FabricantProtection}, {"dxModelProtHT", TTexteHT::ModeleProtection},
               {"dxDBRepProtHT", TTexteHT::RepereProtection},  {"dxDBRepCabHT", TTexteHT::RepereCable},
               {"dxDBTypeCabHT", TTexteHT::FamilleCable}};

// The order counts: AfficheDonneesHT pairs these rows by index with the cable's arrangement, core
// and insulation codes.
const struct {
    const char* editeur;
    const char* legende;
    TCodeCableHT code;
} kCodes[] = {{"dxDisposiCableHT", "Pôles:", TCodeCableHT::Disposition},
              {"dxAmeCableHT", "Ame:", TCodeCableHT::Ame},
              {"dxIsolantCableHT", "Isolant:", TCodeCableHT::Isolant}};

// The thresholds in the order of TGenFormModel::SetSeuilsHT: I>>, T>>, I>, T>.
const struct {
    const char* editeur;
    const char* legende;
    double min;
    // The step also tells the kind of threshold in BuildSeuilsProtHT: below 1 it is a time in
    // seconds, otherwise a current in amperes.
    double pas;
} kSeuils[] = {{"dxDBSeuilIHTMax", "I>>:", 0.00001, 1},
               {"dxDBSeuilTHTMax", "T>>:", 0.04, 0.01},
               {"dxDBSeuilIHTMin", "I>:", 0.00001, 1},
               {"dxDBSeuilTHTMin", "T>:", 0.04, 0.01}};

} // namespace

// The two editors are created here without connections. ConnecteTextesHT links them to the model
// by name, so it has to run after this method.
void TGenForm::BuildPosteHT(QFormLayout* f)
{
    auto* repere = Ligne(f, new QLineEdit, QStringLiteral("dxDBDRepCirHT"), QStringLiteral("Repère du poste HT:"));
    repere->setMaxLength(50);
    repere->setToolTip(QStringLiteral("Repère du poste HT (50 caractères)"));
    auto* norme = Ligne(f, new QComboBox, QStringLiteral("dxDBNormeHT"), QStringLiteral("Norme:"));
    norme->setEditable(true);
    norme->setInsertPolicy(QComboBox::NoInsert);
    // A combo has a line edit once it is editable, so setEditable must come before this call.
    norme->lineEdit()->setMaxLength(50);
    norme->setToolTip(QStringLiteral("Norme haute tension"));
    auto* verifie = new QLabel(QStringLiteral("Vérifié par FerlanHT"));
    verifie->setObjectName(QStringLiteral("LblVerifFerlanHTReseau"));
    verifie->setStyleSheet(QStringLiteral("color: #207020"));
    f->addRow(QString(), verifie);
}

void TGenForm::BuildCourbeProtHT(QFormLayout* f)
{
    auto* courbe = Ligne(f, new QComboBox, QStringLiteral("dxTypeCourbeProtHT"), QStringLiteral("Courbe:"));
    courbe->setToolTip(QStringLiteral("Courbe de déclenchement"));
    // This signal comes from the user's choice and not from a change made by code, so refilling
    // the list does not write to the model. The value sent is the item's data, not its row number.
    connect(courbe, &QComboBox::activated, this, [this, courbe](int) {
        if (FInitialized) {
            FModel.SetTypeCourbeProtHT(courbe->currentData().toInt());
            Affiche();
        }
    });
}

void TGenForm::BuildSeuilsProtHT(QFormLayout* f)
{
    auto* panneau = new QWidget;
    panneau->setObjectName(QStringLiteral("PnlSeuilsProtHT"));
    auto* grille = new QGridLayout(panneau);
    grille->setContentsMargins(0, 0, 0, 0);
    // The boxes are all created before any is connected, because each handler keeps its own copy
    // of this list. Connected inside the first loop, the first box would hold a list too short for
    // seuils[3].
    QList<QDoubleSpinBox*> seuils;
    int i = 0;
    for (const auto& s : kSeuils) {
        auto* b = new QDoubleSpinBox;
        b->setObjectName(QLatin1String(s.editeur));
        // The decimals are set before the range, since the spin box rounds its bounds to them:
        // with the default of two, the currents' minimum of 0.00001 would become 0.
        b->setDecimals(s.pas < 1 ? 2 : 5);
        b->setRange(s.min, 10000);
        b->setSingleStep(s.pas);
        b->setSuffix(s.pas < 1 ? QStringLiteral(" s") : QStringLiteral(" A"));
        auto* l = new QLabel(QString::fromUtf8(s.legende));
        // I>> and T>> on the first line, I> and T> on the second.
        grille->addWidget(l, i / 2, (i % 2) * 2, Qt::AlignRight);
        // Each label and box take two columns. For i = 1 (T>>) the label is at row 0, column 2 and
        // the box in column 3; for i = 2 (I>) they are at row 1, columns 0 and 1.
        grille->addWidget(b, i / 2, (i % 2) * 2 + 1);
        seuils << b;
        ++i;
    }
    f->addRow(QString(), panneau);
    for (QDoubleSpinBox* b : seuils)
        connect(b, &QDoubleSpinBox::editingFinished, this, [this, seuils] {
            if (!FInitialized)
                return;
            // The model takes the four thresholds together, so leaving one box also sends the
            // other three as they are displayed.
            FModel.SetSeuilsHT(float(seuils[0]->value()), float(seuils[1]->value()), float(seuils[2]->value()),
                               float(seuils[3]->value()));
            Affiche();
        });
}

void TGenForm::BuildDetailsCableHT(QFormLayout* f)
{
    auto* nombre = Ligne(f, new QSpinBox, QStringLiteral("dxNbrCond"), QStringLiteral("Conducteurs par phase:"));
    nombre->setRange(1, 99);
    for (const auto& c : kCodes) {
        auto* box = Ligne(f, new QComboBox, QLatin1String(c.editeur), QString::fromUtf8(c.legende));
        const TCodeCableHT code = c.code;
        connect(box, &QComboBox::activated, this, [this, box, code](int) {
            if (FInitialized) {
                FModel.SetCodeCableHT(code, box->currentData().toInt());
                Affiche();
            }
        });
    }
    auto* section = Ligne(f, new QLineEdit, QStringLiteral("dxSectionCableHT"), QStringLiteral("Section:"));
    // One handler serves both editors because the model takes the number of conductors and the
    // section in a single call. It holds the widget pointers by value, as it outlives this method.
    const auto conducteurs = [this, nombre, section] {
        if (!FInitialized)
            return;
        double s = 0;
        // When the section cannot be read, the recorded one is sent back unchanged, so the number
        // of conductors can still be altered. The text read may carry the " mm²" that
        // AfficheDonneesHT adds.
        if (!genform::LitNombre(section->text(), s))
            s = FModel.RecordHT().CableHT.SCableHT;
        FModel.SetConducteursCableHT(nombre->value(), s);
        Affiche();
    };
    connect(nombre, &QSpinBox::editingFinished, this, conducteurs);
    connect(section, &QLineEdit::editingFinished, this, conducteurs);
}

// Connects the editors of kTextes by looking them up among the dialog's children, so the rows must
// already be built.
void TGenForm::ConnecteTextesHT()
{
    for (const auto& t : kTextes) {
        const TTexteHT texte = t.texte;
        if (auto* e = findChild<QLineEdit*>(QLatin1String(t.editeur)))
            connect(e, &QLineEdit::editingFinished, this, [this, e, texte] {
                // The modified flag is set by typing and cleared by setText. Passing through an
                // untouched field therefore neither writes to the model nor redraws the page.
                if (FInitialized && e->isModified()) {
                    FModel.SetTexteHT(texte, e->text());
                    Affiche();
                }
            });
        else if (auto* c = findChild<QComboBox*>(QLatin1String(t.editeur)))
            connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this, c, texte] {
                // The modified flag would not do here: choosing an entry sets the line edit's text
                // from code and leaves it false. The text is compared with the model's instead,
                // without its surrounding spaces.
                if (FInitialized && c->currentText().trimmed() != FModel.TexteHT(texte)) {
                    FModel.SetTexteHT(texte, c->currentText());
                    Affiche();
                }
            });
    }
}

// Copies the HV record into the widgets. Signals are blocked where the value is set directly in a
// combo or a spin box, so that the refresh is not taken for an entry by the user.
void TGenForm::AfficheDonneesHT()
{
    const TRecSelectiviteHT& h = FModel.RecordHT();
    for (const auto& t : kTextes) {
        if (auto* e = findChild<QLineEdit*>(QLatin1String(t.editeur))) {
            e->setText(FModel.TexteHT(t.texte));
            e->setModified(false);
        } else if (auto* c = findChild<QComboBox*>(QLatin1String(t.editeur))) {
            const QSignalBlocker quiet(c);
            c->setEditText(FModel.TexteHT(t.texte));
        }
    }
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxTypeCourbeProtHT")), TGenFormModel::CourbesProtHT(),
                          h.ProtHT.TypeCourbeProtHT);
    // Same order as kSeuils, whose index finds the box: current then time for the upper threshold,
    // then for the lower one. Changing one order without the other would put a time in a current's
    // box.
    const float seuils[] = {h.ProtHT.SeuilIHTMax, h.ProtHT.SeuilTHTMax, h.ProtHT.SeuilIHTMin, h.ProtHT.SeuilTHTMin};
    for (int i = 0; i < 4; ++i) {
        auto* b = findChild<QDoubleSpinBox*>(QLatin1String(kSeuils[i].editeur));
        const QSignalBlocker quiet(b);
        // The box limits what it shows to its range: a recorded time of 0 appears as 0.04 s, while
        // this method leaves the record as it is.
        b->setValue(seuils[i]);
    }
    // Same order as kCodes, since the loop below uses one index for both.
    const uint8_t codes[] = {h.CableHT.DisposiCableHT, h.CableHT.AmeCableHT, h.CableHT.IsolantCableHT};
    for (int i = 0; i < 3; ++i)
        genform::RemplitListe(findChild<QComboBox*>(QLatin1String(kCodes[i].editeur)),
                              TGenFormModel::CodesCableHT(kCodes[i].code), codes[i]);
    {
        auto* nombre = findChild<QSpinBox*>(QStringLiteral("dxNbrCond"));
        const QSignalBlocker quiet(nombre);
        // A record with no number of conductors shows 1, the lowest value the box accepts.
        nombre->setValue(std::max<int>(h.CableHT.NbrCondHT, 1));
    }
    // A section of zero or less is shown as an empty field rather than as a number.
    findChild<QLineEdit*>(QStringLiteral("dxSectionCableHT"))
        ->setText(h.CableHT.SCableHT > 0 ? ShownDecimal(h.CableHT.SCableHT, 1) + QStringLiteral(" mm²") : QString());
}

} // namespace fer
