/*
 * Presents a TChoixAuxiliairesModel as rows of widgets and sends the user's edits back to it. The
 * constructor builds the rows at full capacity once; refresh() then fills them and shows those the
 * model has active. Each edit goes to the model first and ends in refresh(), because one choice
 * changes the codes the other rows may offer. The m_refreshing flag keeps the signals raised by
 * refresh() itself from being taken for edits. accept() lets the dialog close only when the model
 * agrees.
 */
#include "protection/aux_choice_form.h"

#include "helpers/message_dialogs.h"
#include "services/aux_controller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace fer {

TChoixAuxiliairesFrm::TChoixAuxiliairesFrm(TControleurAuxiliaires& controller, const QString& codes, QWidget* parent)
    : QDialog(parent), m_ctrl(controller), m_model(controller, codes)
{
    setWindowTitle(QStringLiteral("Choix des auxiliaires requis"));
    setObjectName(QStringLiteral("ChoixAuxiliairesFrm"));
    auto* layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(m_caption);
    m_motor = new QCheckBox(m_ctrl.GetHint(QStringLiteral("300"), QString()), this);
    m_motor->setObjectName(QStringLiteral("CommandeMoteur"));
    layout->addWidget(m_motor);
    // toggled is also emitted when refresh() calls setChecked, hence the guard; without it a
    // refresh would edit the model and start another refresh.
    connect(m_motor, &QCheckBox::toggled, this, [this](bool on) {
        if (m_refreshing)
            return;
        m_model.SetMotorControl(on);
        refresh();
    });

    // Generic on `rows` because the coil and contact arrays have different sizes and so different
    // types. It returns the grid so that the caller can add its "+" button under the rows.
    auto makeRows = [this](QGroupBox* box, auto& rows, bool contacts) {
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < int(rows.size()); ++i) {
            // The handlers below copy this structure of pointers, so the combo boxes they use must
            // be created before the connections are made.
            TRowWidgets& w = rows.at(size_t(i));
            w.code = new QComboBox(box);
            w.code->setObjectName(QStringLiteral("%1%2").arg(contacts ? "Auxiliaire" : "Bobine").arg(i + 1));
            w.count = new QSpinBox(box);
            // The lowest count is 1; a row is taken out with its X button, not by counting down to
            // zero.
            w.count->setRange(1, 99);
            w.count->setObjectName(QStringLiteral("Nb%1%2").arg(contacts ? "Auxiliaire" : "Bobine").arg(i + 1));
            w.remove = new QPushButton(QStringLiteral("X"), box);
            w.remove->setObjectName(QStringLiteral("Supprime%1%2").arg(contacts ? "Auxiliaire" : "Bobine").arg(i + 1));
            int col = 0;
            grid->addWidget(w.count, i, col++);
            grid->addWidget(w.code, i, col++);
            if (contacts) {
                w.symbol = new QComboBox(box);
                w.symbol->setObjectName(QStringLiteral("SymbAuxiliaire%1").arg(i + 1));
                for (const QString& s : TChoixAuxiliairesModel::SymbolCodes())
                    w.symbol->addItem(m_ctrl.GetHint(s, QString()), s);
                grid->addWidget(w.symbol, i, col++);
                // activated is emitted for a user's choice only, not for setCurrentIndex, so this
                // handler needs no m_refreshing guard.
                connect(w.symbol, &QComboBox::activated, this, [this, i, w](int) {
                    m_model.SymbAuxiliaireChange(i, w.symbol->currentData().toString());
                    refresh();
                });
            }
            grid->addWidget(w.remove, i, col++);
            connect(w.code, &QComboBox::activated, this, [this, i, w, contacts](int) {
                const QString code = w.code->currentData().toString();
                if (contacts)
                    m_model.AuxiliaireChange(i, code);
                else
                    m_model.BobineChange(i, code);
                refresh();
            });
            // valueChanged is emitted by setValue too, so refresh() would come back here without
            // the guard.
            connect(w.count, &QSpinBox::valueChanged, this, [this, i, contacts](int v) {
                if (m_refreshing)
                    return;
                if (contacts)
                    m_model.NbAuxiliaireChange(i, QString::number(v));
                else
                    m_model.NbBobineChange(i, QString::number(v));
                refresh();
            });
            connect(w.remove, &QPushButton::clicked, this, [this, i, contacts]() {
                if (contacts)
                    m_model.SupprimeAuxiliaire(i);
                else
                    m_model.SupprimeBobine(i);
                refresh();
            });
        }
        return grid;
    };
    auto* coils = new QGroupBox(QStringLiteral("Bobines"), this);
    QGridLayout* coilGrid = makeRows(coils, m_coils, false);
    m_addCoil = new QPushButton(QStringLiteral("+"), coils);
    // Rows 0 to kMaxBobines - 1 hold the coils, so the button takes the grid row just after them,
    // even while some coil rows are hidden.
    coilGrid->addWidget(m_addCoil, kMaxBobines, 0);
    connect(m_addCoil, &QPushButton::clicked, this, [this]() {
        m_model.AddBobine();
        refresh();
    });
    layout->addWidget(coils);
    auto* contacts = new QGroupBox(QStringLiteral("Contacts auxiliaires"), this);
    QGridLayout* contactGrid = makeRows(contacts, m_contacts, true);
    m_addContact = new QPushButton(QStringLiteral("+"), contacts);
    contactGrid->addWidget(m_addContact, kMaxAuxiliaires, 0);
    connect(m_addContact, &QPushButton::clicked, this, [this]() {
        m_model.AddAuxiliaire();
        refresh();
    });
    layout->addWidget(contacts);
    m_translated = new QLabel(this);
    m_translated->setObjectName(QStringLiteral("ChaineAuxiliaires"));
    m_translated->setWordWrap(true);
    layout->addWidget(m_translated);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Connected to the override, so that the length check runs before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TChoixAuxiliairesFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Must come last: refresh() writes to widgets created throughout the constructor, down to the
    // translated text.
    refresh();
}

void TChoixAuxiliairesFrm::SetCaption(const QString& device, const QString& circuit)
{
    m_caption->setText(QStringLiteral("Auxiliaires de %1 / %2:").arg(device, circuit));
}

QString TChoixAuxiliairesFrm::ChaineAuxiliaires() const { return m_model.Translated(); }

void TChoixAuxiliairesFrm::fillCodes(QComboBox* box, const QStringList& codes, const QString& current)
{
    // The list is rebuilt at each refresh, since the codes offered depend on what the other rows
    // hold. The item shows the hint text and carries the code as its data.
    box->clear();
    for (const QString& c : codes)
        box->addItem(m_ctrl.GetHint(c, QString()), c);
    // For a row without a code findData returns -1, which leaves the box with no selection instead
    // of showing the first code as if it were chosen.
    box->setCurrentIndex(box->findData(current));
    box->setToolTip(current.isEmpty() ? QString() : m_ctrl.GetHint(current, QString()));
}

void TChoixAuxiliairesFrm::refresh()
{
    // Set before the first widget is changed and cleared after the last, so that the whole update
    // counts as one refresh.
    m_refreshing = true;
    m_motor->setChecked(m_model.MotorControl());
    for (int i = 0; i < kMaxBobines; ++i) {
        TRowWidgets& w = m_coils.at(size_t(i));
        const bool shown = i < m_model.BobineActive();
        const TAuxRow& r = m_model.Bobine(i);
        fillCodes(w.code, m_model.BobinesOffertes(i), r.Code);
        // A count that is not a positive number is displayed as 1. The model keeps its own text,
        // since the guarded handler does not write the value back.
        w.count->setValue(r.Count.toInt() > 0 ? r.Count.toInt() : 1);
        w.count->setEnabled(r.CountEnabled);
        for (QWidget* x : {static_cast<QWidget*>(w.code), static_cast<QWidget*>(w.count)})
            x->setVisible(shown);
        // An active row without a code has nothing to remove, so its X button stays hidden.
        w.remove->setVisible(shown && !r.Code.isEmpty());
    }
    for (int i = 0; i < kMaxAuxiliaires; ++i) {
        TRowWidgets& w = m_contacts.at(size_t(i));
        const bool shown = i < m_model.AuxiliaireActif();
        const TAuxRow& r = m_model.Auxiliaire(i);
        fillCodes(w.code, m_model.AuxiliairesOfferts(i), r.Code);
        // A symbol not found in the list, as in an empty row, selects the first item, which is
        // symbol 1, the one the model also assumes by default.
        w.symbol->setCurrentIndex(std::max(0, w.symbol->findData(r.Symbol)));
        w.count->setValue(r.Count.toInt() > 0 ? r.Count.toInt() : 1);
        w.count->setEnabled(r.CountEnabled);
        for (QWidget* x : {static_cast<QWidget*>(w.code), static_cast<QWidget*>(w.count), static_cast<QWidget*>(w.symbol)})
            x->setVisible(shown);
        w.remove->setVisible(shown && !r.Code.isEmpty());
    }
    m_addCoil->setEnabled(m_model.CanAddBobine());
    m_addContact->setEnabled(m_model.CanAddAuxiliaire());
    m_translated->setText(m_model.Translated());
    m_refreshing = false;
}

void TChoixAuxiliairesFrm::accept()
{
    QString why;
    // On refusal the dialog stays open with its content unchanged, so the user can shorten the
    // list and try again.
    if (!m_model.CanAccept(why)) {
        MessageDlgEx(why, mtWarning, btn(mbOK), 0, this);
        return;
    }
    QDialog::accept();
}

} // namespace fer
