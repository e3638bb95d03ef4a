// The circuit page's receiver panel: the receiver count, the diversity and
// utilisation factors, a motor's efficiency, the internal voltage drop of a
// drive, the consumption class and the simultaneity factor. Leaving one of them (or the consumption) brings the
// consumption and design current along.
#include "calcrules/harmonic_classes.h"
#include "catalogues/classe_conso.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/consumption_class.h"
#include "circuitsheet/consumption_class_window.h"
#include "circuitsheet/ev_charging_dialog.h"
#include "circuitsheet/receiver_count.h"
#include "circuitsheet/receiver_fields.h"
#include "circuitsheet/receiver_mark.h"
#include "circuitsheet/receiver_rows.h"
#include "circuitsheet/sheet_distributions.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "circuitsheet/standard_receiver.h"
#include "controls/liste_choix.h"
#include "controls/liste_choix_type_ahead.h"
#include "helpers/cir_predicates.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "circuitsheet/receiver_consumption.h"
#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"
#include "records/rec_cir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>


namespace fer {

namespace {

// Makes the spin box shared by the factor and percentage fields: two decimals, steps of 0.05. The
// object name matters beyond lookup, because the exit handlers pass it on to the consumption
// update.
QDoubleSpinBox* Facteur(QWidget* page, const char* name, double minimum, double maximum)
{
    auto* box = new QDoubleSpinBox(page);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setDecimals(2);
    box->setSingleStep(0.05);
    return box;
}

} // namespace

// Creates the panel's widgets once and connects them. Most handlers follow the same path: leave if
// the form is being refilled or the value equals the record's, change the model, then call
// AfficheChamps so that dependent fields follow. The widgets hold no value of their own between
// refreshes; the record does.
void TCirForm::BuildRecepteurPanel(QWidget* page, QFormLayout* form)
{
    // Kept because UpdateRecepteurPanel hides and shows whole rows, label included, through this
    // layout. This method must therefore run before the first update.
    FRecepteurForm = form;
    dxNbRecept = new QSpinBox(page);
    dxNbRecept->setObjectName(QStringLiteral("dxNbRecept"));
    // The upper bound is the largest int16_t, so the cast made when the field is left cannot
    // overflow.
    dxNbRecept->setRange(0, 32767);
    // The lower bound of 0.01 keeps a zero from being typed for these three factors, whereas the
    // simultaneity factor below accepts 0.
    dxKFoison = Facteur(page, "dxKFoison", 0.01, 1.0);
    dxkUtil = Facteur(page, "dxkUtil", 0.01, 1.0);
    dxRendement = Facteur(page, "dxRendement", 0.01, 1.0);
    form->addRow(QStringLiteral("Nombre de récepteurs pour les circuits terminaux"), dxNbRecept);
    dxRepRecepteur = new QLineEdit(page);
    dxRepRecepteur->setObjectName(QStringLiteral("dxRepRecepteur"));
    // The same limit of 25 characters is applied when an ordinary receiver mark is stored, so what
    // is typed is not cut afterwards.
    dxRepRecepteur->setMaxLength(25);
    form->addRow(QStringLiteral("Repère du récepteur"), dxRepRecepteur);
    dxDist1erRecep = new QSpinBox(page);
    dxDist1erRecep->setObjectName(QStringLiteral("dxDist1erRecep"));
    dxDist1erRecep->setRange(0, 32767);
    dxDist1erRecep->setSuffix(QStringLiteral(" m"));
    form->addRow(QStringLiteral("Distance du 1er récepteur"), dxDist1erRecep);
    form->addRow(QStringLiteral("Coefficient de foisonnement"), dxKFoison);
    form->addRow(QStringLiteral("Coefficient d'utilisation"), dxkUtil);
    form->addRow(QStringLiteral("Rendement"), dxRendement);
    dxDBDUVariat = Facteur(page, "dxDBDUVariat", 0.0, 100.0);
    dxDBDUVariat->setSuffix(QStringLiteral(" %"));
    auto* lbInduc = new QLabel(QStringLiteral("Chute de tension interne du variateur"), page);
    lbInduc->setObjectName(QStringLiteral("lbInduc"));
    form->addRow(lbInduc, dxDBDUVariat);
    dxClassConso = new QComboBox(page);
    dxClassConso->setObjectName(QStringLiteral("dxClassConso"));
    auto* simult = new QWidget(page);
    auto* simultLayout = new QHBoxLayout(simult);
    simultLayout->setContentsMargins(0, 0, 0, 0);
    dxSimult = Facteur(simult, "dxSimult", 0.0, 1.0);
    dxSimultButton = new QToolButton(simult);
    dxSimultButton->setObjectName(QStringLiteral("dxSimultButton"));
    dxSimultButton->setText(QStringLiteral("..."));
    dxSimultButton->setToolTip(QStringLiteral("Circuits de la classe de consommation"));
    simultLayout->addWidget(dxSimult, 1);
    simultLayout->addWidget(dxSimultButton);
    // The receiver's name, chosen from the standard receivers or, for a
    // charging point, from its catalogue; never typed.
    auto* nom = new QWidget(page);
    auto* nomLayout = new QHBoxLayout(nom);
    nomLayout->setContentsMargins(0, 0, 0, 0);
    dxNomRecepteur = new QLineEdit(nom);
    dxNomRecepteur->setObjectName(QStringLiteral("dxNomRecepteur"));
    dxNomRecepteur->setReadOnly(true);
    btRecStd = new QToolButton(nom);
    btRecStd->setObjectName(QStringLiteral("btRecStd"));
    btRecStd->setText(QStringLiteral("..."));
    dxUsePStd = new QCheckBox(nom);
    dxUsePStd->setObjectName(QStringLiteral("dxUsePStd"));
    nomLayout->addWidget(dxUsePStd);
    nomLayout->addWidget(dxNomRecepteur, 1);
    nomLayout->addWidget(btRecStd);
    form->addRow(QStringLiteral("Récepteur"), nom);
    connect(btRecStd, &QToolButton::clicked, this, &TCirForm::btRecStdClick);
    // The clicked signal comes from the user and not from setChecked, so filling the box from the
    // record does not come back here.
    connect(dxUsePStd, &QCheckBox::clicked, this, [this](bool checked) {
        if (FRefilling)
            return;
        SetUsePStd(FModel, checked);
        AfficheChamps();
    });
    // The receiver's polarity among those its conductors offer.
    dxContenuRecepteur = new QComboBox(page);
    dxContenuRecepteur->setObjectName(QStringLiteral("dxContenuRecepteur"));
    form->addRow(QStringLiteral("Polarité du récepteur"), dxContenuRecepteur);
    connect(dxContenuRecepteur, &QComboBox::activated, this, [this](int) {
        // The code is read from the item's data, not from its position, because masked polarities
        // leave gaps. With code 2 hidden, the second item is code 3.
        const int code = dxContenuRecepteur->currentData().toInt();
        if (FRefilling || code == int(FModel.RecCir.ContenuRecepteur))
            return;
        SetContenuRecepteur(FModel, TContenu(code));
        AfficheChamps();
    });
    // The harmonics of the receiver, its intermittent operation and a looped circuit.
    auto* harmo = new QWidget(page);
    auto* harmoLayout = new QHBoxLayout(harmo);
    harmoLayout->setContentsMargins(0, 0, 0, 0);
    dxHarmonic = new QComboBox(harmo);
    dxHarmonic->setObjectName(QStringLiteral("dxHarmonic"));
    dxHarmonic->setToolTip(QStringLiteral("Taux d'harmoniques de courant de rang 3 ou multiple de 3"));
    dxTauxHarmo = new QSpinBox(harmo);
    dxTauxHarmo->setObjectName(QStringLiteral("dxTauxHarmo"));
    dxTauxHarmo->setSuffix(QStringLiteral(" %"));
    harmoLayout->addWidget(dxHarmonic, 1);
    harmoLayout->addWidget(dxTauxHarmo);
    form->addRow(QStringLiteral("Harmoniques"), harmo);
    auto* boites = new QWidget(page);
    auto* boitesLayout = new QHBoxLayout(boites);
    boitesLayout->setContentsMargins(0, 0, 0, 0);
    dxIsCirIntermitent = new QCheckBox(QStringLiteral("Fonctionnement intermittent"), boites);
    dxIsCirIntermitent->setObjectName(QStringLiteral("dxIsCirIntermitent"));
    dxCirBoucle = new QCheckBox(QStringLiteral("Circuit bouclé"), boites);
    dxCirBoucle->setObjectName(QStringLiteral("dxCirBoucle"));
    boitesLayout->addWidget(dxIsCirIntermitent);
    boitesLayout->addWidget(dxCirBoucle);
    boitesLayout->addStretch(1);
    form->addRow(QString(), boites);
    // Choosing a class also resets the harmonic rate in the record, so the refresh is needed to
    // bring the rate box and its lower limit along.
    connect(dxHarmonic, &QComboBox::activated, this, [this](int) {
        const int type = dxHarmonic->currentData().toInt();
        if (FRefilling || type == FModel.RecCir.DataSais.TypeHarmoniq)
            return;
        SetHarmonique(FModel, uint8_t(type));
        AfficheChamps();
    });
    // This signal is also sent when the focus leaves an unchanged field. Comparing with the record
    // keeps a simple pass through the field from counting as an edit.
    connect(dxTauxHarmo, &QSpinBox::editingFinished, this, [this] {
        if (FRefilling || dxTauxHarmo->value() == FModel.RecCir.TauxHarmo)
            return;
        SetTauxHarmo(FModel, dxTauxHarmo->value());
        AfficheChamps();
    });
    // No refresh follows here: the handler's model call changes this one flag and the box already
    // shows it.
    connect(dxIsCirIntermitent, &QCheckBox::clicked, this, [this](bool checked) {
        if (!FRefilling)
            SetCirIntermitent(FModel, checked);
    });
    connect(dxCirBoucle, &QCheckBox::clicked, this, [this](bool checked) {
        if (FRefilling)
            return;
        // The message is filled when the first receiver's distance had to be reduced. The refresh
        // after it then shows the shortened distance.
        QString message;
        SetCirBoucle(FModel, checked, message);
        if (!message.isEmpty())
            ShowMessageEx(message, this);
        AfficheChamps();
    });
    form->addRow(QStringLiteral("Classe de consommation du récepteur"), dxClassConso);
    form->addRow(QStringLiteral("Simultanéité"), simult);
    connect(dxClassConso, &QComboBox::activated, this, [this](int) {
        const int16_t classe = int16_t(dxClassConso->currentData().toInt());
        if (FRefilling || classe == FModel.RecCir.DataSais.ClasseConso)
            return;
        TConsumptionClass(FModel).SetClasseConso(classe);
        AfficheChamps();
    });
    connect(dxSimult, &QDoubleSpinBox::editingFinished, this, [this] {
        const float v = float(dxSimult->value());
        if (FRefilling || v == FModel.RecCir.DataSais.KSimult)
            return;
        TConsumptionClass(FModel).SetKSimult(v);
        AfficheChamps();
    });
    // The window gets its data at construction and nothing is read back from it, so the model is
    // left alone and no refresh is needed.
    connect(dxSimultButton, &QToolButton::clicked, this, [this] {
        TCirsClConso window(TConsumptionClass(FModel).DonneesCirsClConso(), this);
        platform::ExecDialog(window);
    });
    connect(dxNbRecept, &QSpinBox::editingFinished, this, [this] {
        const int16_t n = int16_t(dxNbRecept->value());
        if (FRefilling || n == FModel.RecCir.DataSais.NbRecept)
            return;
        // The count goes into the record first, because the exit step receives the model and the
        // field's name but not the new value.
        FModel.EditField(QStringLiteral("NbRecept"), [n](TRecCir& r) { r.DataSais.NbRecept = n; });
        dxNbReceptExit(FModel, dxNbRecept->objectName());
        AfficheChamps();
    });
    connect(dxRepRecepteur, &QLineEdit::editingFinished, this, [this] {
        // The modified flag is set by typing and cleared by setText, so a mark merely displayed is
        // not validated when the focus leaves it.
        if (FRefilling || !dxRepRecepteur->isModified())
            return;
        // Cleared before any message box opens. The box takes the focus from the field, which
        // sends editingFinished again, and that second call must find nothing left to validate.
        dxRepRecepteur->setModified(false);
        // The previous mark comes from the last refresh, not from the record, so that validation
        // can restore or release exactly what the user saw before typing.
        const TValidationRepereRecepteur v = dxRepRecepteurValidate(FModel, dxRepRecepteur->text(), FOldJdbAVal);
        // The docked downstream form takes the distribution's new mark when shown again.
        if (v.DistAvalAReinitialiser)
            Distributions().FDistAvalInited = false;
        if (!v.Avertissement.isEmpty())
            MessageDlgEx(v.Avertissement, mtWarning, mbOK | mbHelp, v.AideContexte, this);
        AfficheChamps();
        // Written after the refresh so that the text chosen by the validation has the last word.
        // The blocker keeps this write from sending signals.
        const QSignalBlocker quiet(dxRepRecepteur);
        dxRepRecepteur->setText(v.Affiche);
    });
    connect(dxDist1erRecep, &QSpinBox::editingFinished, this, [this] {
        if (FRefilling || dxDist1erRecep->value() == FModel.RecCir.DataSais.Dist1erRecep)
            return;
        // The messages are collected first and shown after the refresh, so the fields already hold
        // the final values while the boxes are open.
        QStringList messages;
        FModel.SetDist1erRecep(dxDist1erRecep->value(), &messages);
        AfficheChamps();
        for (const QString& text : messages)
            MessageDlgEx(text, mtWarning, btn(mbOK), 0, this);
    });
    // A factor left with another value: the field written, then its exit.
    using Lit = float (*)(const TRecCir&);
    using Ecrit = void (*)(TRecCir&, float);
    // Connects one factor box to its record field through a pair of reader and writer functions.
    // The inner lambda captures by value because it runs long after this method has returned; a
    // reference to these parameters would dangle. With exitRecepteur the change goes through
    // dxNbReceptExit, otherwise through MajConsommation.
    const auto facteur = [this](QDoubleSpinBox* box, const char* field, Lit lit, Ecrit ecrit, bool exitRecepteur) {
        connect(box, &QDoubleSpinBox::editingFinished, this, [this, box, field, lit, ecrit, exitRecepteur] {
            // The comparison is made between floats. A box value of 0.85 narrowed to float equals
            // the 0.85 stored earlier as float, but compared as a double it would differ and look
            // like a new edit on each exit.
            const float v = float(box->value());
            if (FRefilling || v == lit(FModel.RecCir))
                return;
            FModel.EditField(QLatin1String(field), [v, ecrit](TRecCir& r) { ecrit(r, v); });
            if (exitRecepteur)
                dxNbReceptExit(FModel, box->objectName());
            else
                MajConsommation(FModel, box->objectName());
            AfficheChamps();
        });
    };
    facteur(
        dxKFoison, "KFoison", [](const TRecCir& r) { return float(r.DataSais.KFoison); },
        [](TRecCir& r, float v) { r.DataSais.KFoison = v; }, false);
    // Utilisation and efficiency take the same exit as the receiver count, unlike the diversity
    // factor above and the drive's voltage drop below.
    facteur(
        dxkUtil, "kUtil", [](const TRecCir& r) { return float(r.DataSais.kUtil); },
        [](TRecCir& r, float v) { r.DataSais.kUtil = v; }, true);
    facteur(
        dxRendement, "Rendement", [](const TRecCir& r) { return float(r.Rendement); },
        [](TRecCir& r, float v) { r.Rendement = v; }, true);
    facteur(
        dxDBDUVariat, "DUVariat", [](const TRecCir& r) { return float(r.DUVariat); },
        [](TRecCir& r, float v) { r.DUVariat = v; }, false);
}

// Fills the panel from the record, then sets which rows are visible and which fields can be
// edited. Widgets are filled under signal blockers so that showing a value does not start an edit.
// Lists are rebuilt on each call, since their content depends on the receiver type, the conductors
// or the project's options.
void TCirForm::UpdateRecepteurPanel()
{
    const TRecCir& r = FModel.RecCir;
    for (auto [box, value] : {std::pair{dxKFoison, r.DataSais.KFoison}, std::pair{dxkUtil, r.DataSais.kUtil},
                              std::pair{dxRendement, r.Rendement}, std::pair{dxSimult, r.DataSais.KSimult},
                              std::pair{dxDBDUVariat, r.DUVariat}}) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    {
        const QSignalBlocker quiet(dxNbRecept);
        dxNbRecept->setValue(r.DataSais.NbRecept);
        // The mark as the field showed it when the user came to type it.
        const QSignalBlocker quietMark(dxRepRecepteur);
        // Remembered together with the display, as the two must agree: the next validation takes
        // this text as the old mark, to put back for a refused busbar or to release from the used
        // numbers.
        FOldJdbAVal = RepereAffiche(r);
        dxRepRecepteur->setText(FOldJdbAVal);
        const QSignalBlocker quietDistance(dxDist1erRecep);
        dxDist1erRecep->setValue(r.DataSais.Dist1erRecep);
        FRecepteurForm->setRowVisible(dxDist1erRecep, Dist1erRecepVisible(r));
    }
    {
        // The classes of the project's set for the receiver kind, "no class" first.
        const QSignalBlocker quiet(dxClassConso);
        dxClassConso->clear();
        dxClassConso->addItem(QString(), 0);
        // Each line has the form code=name. For 3=A=B the code is 3 and the name is A=B, because
        // the name takes everything after the first equals sign.
        const QStringList lignes =
            TClasseConso()
                .ListeOfClassesConso(&FModel.CurDoc, FModel.CurDoc.FOptCalc.NameCons.ClConsoFichier.text(),
                                     r.DataSais.TypRecepteur, true, QStringLiteral("\n"), false)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& ligne : lignes)
            dxClassConso->addItem(ligne.section(QLatin1Char('='), 1), ligne.section(QLatin1Char('='), 0, 0).toInt());
        int index = dxClassConso->findData(int(r.DataSais.ClasseConso));
        // A class missing from the set is added under its number, such as 12, so the box shows
        // what the record holds instead of an empty choice.
        if (index < 0) {
            dxClassConso->addItem(QString::number(r.DataSais.ClasseConso), int(r.DataSais.ClasseConso));
            index = dxClassConso->count() - 1;
        }
        dxClassConso->setCurrentIndex(index);
    }
    {
        const bool borne = IsCirType5Attr10(r);
        // A charging point keeps its name in its own part of the record, so the field and the
        // tooltips depend on this one test.
        dxNomRecepteur->setText(borne ? r.BorneIRVE.IrveNomSimplifie.text() : r.NomRecepteur.text());
        btRecStd->setToolTip(borne ? QStringLiteral("Choix d'une borne IRVE") : QStringLiteral("Puissance standard"));
        const QSignalBlocker quiet(dxUsePStd);
        dxUsePStd->setChecked(r.UsePStd);
        dxUsePStd->setToolTip(borne ? QStringLiteral("Utiliser le choix du récepteur dans le catalogue")
                                    : QStringLiteral("Utiliser le fichier des puissances standard"));
        FRecepteurForm->setRowVisible(dxNomRecepteur->parentWidget(), NomRecepteurVisible(FModel));
    }
    {
        const QSignalBlocker quiet(dxContenuRecepteur);
        dxContenuRecepteur->clear();
        const QStringList noms = SheetPickList(QStringLiteral("CI"), QStringLiteral("CabContenu"));
        // A set bit hides the code of the same number. A mask of 6 has bits 1 and 2 set, so codes
        // 1 and 2 are left out and the list starts at code 3.
        const uint64_t masque = PolaritesRecepteur(r.DataSais.CabContenu).Masque;
        // Codes start at 1 while the names start at index 0. The limit of 64 keeps the shift
        // within the 64-bit mask, beyond which its result is undefined.
        for (int code = 1; code <= noms.size() && code < 64; ++code)
            if (!(masque & (uint64_t(1) << code)))
                dxContenuRecepteur->addItem(noms.at(code - 1), code);
        int index = dxContenuRecepteur->findData(int(r.ContenuRecepteur));
        // The polarity in the record stays visible even when the conductors no longer offer it,
        // under its name or, failing that, its number. With tcNeant nothing is added and the box
        // shows no selection.
        if (index < 0 && r.ContenuRecepteur != TContenu::tcNeant) {
            dxContenuRecepteur->addItem(noms.value(int(r.ContenuRecepteur) - 1, QString::number(int(r.ContenuRecepteur))),
                                        int(r.ContenuRecepteur));
            index = dxContenuRecepteur->count() - 1;
        }
        dxContenuRecepteur->setCurrentIndex(index);
    }
    {
        // The classes the project's standard offers (a hidden one the circuit has stays shown).
        const QSignalBlocker quiet(dxHarmonic);
        dxHarmonic->clear();
        const QStringList classes = SheetPickList(QStringLiteral("GEN"), QStringLiteral("TypeHarmoniq"));
        const uint64_t masque = ClassesHarmoMasquees(FModel.CurDoc.FRecCan.DefVar.CODE_NORME);
        const int type = r.DataSais.TypeHarmoniq;
        // The same bit rule as for the polarities, except that the circuit's current class passes
        // the mask and keeps its place in the list.
        for (int code = 1; code <= classes.size() && code < 64; ++code)
            if (!(masque & (uint64_t(1) << code)) || code == type)
                dxHarmonic->addItem(classes.at(code - 1), code);
        // A code the list does not name (0 too, a record that never had a class) shows as its number.
        int index = dxHarmonic->findData(type);
        if (index < 0) {
            dxHarmonic->addItem(QString::number(type), type);
            index = dxHarmonic->count() - 1;
        }
        dxHarmonic->setCurrentIndex(index);
        const QSignalBlocker quietTaux(dxTauxHarmo);
        // The range must come before the value, since the box clamps to the range it has. Going
        // from class 5 to another, a rate of 34 set first would be raised to 46 by the old limit.
        dxTauxHarmo->setRange(TauxHarmoMin(uint8_t(type)), 100);
        // A record with a rate below the minimum, 0 for instance, shows the minimum; the record
        // itself is not changed by the display.
        dxTauxHarmo->setValue(std::max<int>(r.TauxHarmo, TauxHarmoMin(uint8_t(type))));
        const QSignalBlocker quietInt(dxIsCirIntermitent);
        dxIsCirIntermitent->setChecked(r.IsCirIntermitent);
        const QSignalBlocker quietBoucle(dxCirBoucle);
        dxCirBoucle->setChecked(r.CirBoucle);
    }
    FRecepteurForm->setRowVisible(dxKFoison, UpdateKFoison(r));
    FRecepteurForm->setRowVisible(dxRendement, RendementVisible(FModel));
    FRecepteurForm->setRowVisible(dxDBDUVariat, DUVariatVisible(r));
    // A locked circuit or a read-only project disables the inputs. The receiver count and the
    // polarity are left out of the loop because each has a further condition of its own.
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    for (QWidget* w : std::initializer_list<QWidget*>{dxRepRecepteur, dxDist1erRecep, dxKFoison, dxkUtil, dxRendement,
                                                      dxDBDUVariat, dxClassConso, dxSimult, dxUsePStd, btRecStd,
                                                      dxHarmonic, dxTauxHarmo, dxIsCirIntermitent, dxCirBoucle})
        w->setEnabled(libre);
    // The receiver count and polarity as the receiver kind allows.
    dxNbRecept->setEnabled(libre && NbReceptModifiable(r));
    dxContenuRecepteur->setEnabled(libre && ContenuRecepteurModifiable(r));
    // The class's circuits are listed for a circuit of a class.
    dxSimultButton->setVisible(r.DataSais.ClasseConso != 0 && !FModel.Verrouille());
}

// Opens the choice that suits the receiver: the charging-point catalogue for a charging point,
// otherwise the list of standard receivers. The record is changed after a confirmed choice, or
// when no standard receiver matches.
void TCirForm::btRecStdClick()
{
    if (!FModel.FInitialized || FModel.Verrouille() || FModel.CurDoc.GetModifInterdite())
        return;
    TProjectDocument& doc = FModel.CurDoc;
    if (IsCirType5Attr10(FModel.RecCir)) {
        // A charging point from its catalogue, the project's default one when
        // the circuit's is missing.
        TRecCir copie = FModel.RecCir;
        QString message;
        // Whether the file was replaced is kept until the choice is accepted, then handed on with
        // the chosen charging point.
        const bool remplace = VerifFichierIrve(doc, copie, Folders().GetRepBase(), message);
        TChoixBorneIRVEFM choix(this);
        choix.FirstInit(copie, doc);
        choix.FormShow();
        if (platform::ExecDialog(choix) == QDialog::Accepted)
            AppliqueBorneIrve(FModel, choix.GetRecCir(), remplace);
        AfficheChamps();
        return;
    }
    // Without a table of standard powers there is nothing to list, and the click has no effect.
    if (!doc.PuisStd)
        return;
    const TRecCir& r = FModel.RecCir;
    const TColonnesRecepteurs colonnes = ColonnesRecepteurs(r, doc.FRecFer.Aval.Tab.TypeTransfo);
    int ligne = 0;
    const QString liste = ListeRecepteursStd(FModel, colonnes, ligne);
    // Empty parts are skipped so that a closing line break does not count as a row.
    const int lignes = int(liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    // With no row or no column to show, the user is warned and the receiver becomes non-standard
    // instead of an empty list opening.
    if (lignes == 0 || colonnes.Titres.isEmpty()) {
        MessageDlgEx(QStringLiteral("Aucun récepteur standard correspondant aux critères n'a été trouvé dans la "
                                    "table. Il est considéré comme non standard."),
                     mtWarning, btn(mbOK), 0, this);
        RecepteurNonStandard(FModel);
        AfficheChamps();
        return;
    }
    // A short list opens under the receiver's name, a long one in a window.
    const QPoint coin = dxNomRecepteur->mapToGlobal(QPoint(0, dxNomRecepteur->height()));
    const QString titre = lignes > kLignesListePopup ? r.DataSais.RepCir.text() : QString();
    bool confirme = false;
    // Starts on the row found while the list was built, and holds the chosen one once the list is
    // confirmed.
    int num = ligne;
    // Keys typed in the list go to the consumption and find their row.
    ExecListeChoixEx(&doc, 48, num, TypeAheadInto(dxConsommation, liste), HideIdsAndShowLastRow(), confirme, this,
                     coin.y(), coin.x(), liste, colonnes.Titres, titre);
    // The consumption text is read after the list closes, because typing in the list may have
    // changed it.
    if (confirme)
        AppliqueRecepteurStd(FModel, liste, num, dxConsommation->text());
    // The refresh also follows a cancelled list, so that keys typed into the consumption field do
    // not stay there against the record.
    AfficheChamps();
}

} // namespace fer
