/*
 * Turns the project's allowed pole arrangements into a checkable list for one earthing system, and
 * back. The schema code and conductor content select a system, which decides the arrangements
 * shown, those enabled and the column of booleans read. CircuitPoleItems builds the items without
 * widgets; the dialog draws them each time it is shown. On OK the ticks are packed back into
 * PolesAutorises only if isChanged is set. Schema, FContenu, Verrouille and PolesAutorises must
 * therefore be set before the dialog is shown.
 */
#include "circuitsheet/circuit_poles_view.h"

#include "circuitsheet/sheet_pick_lists.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

enum TSystem { sysTNS, sysTNC, sysITAN, sysITSN, sysTT, sysNone };

// Only schema 3 depends on the content: 3 with tc3PPEN gives sysTNC, 3 with any other content
// sysTNS.
TSystem SystemOf(uint8_t schema, TContenu contenu)
{
    switch (schema) {
    case 1:
        return sysITSN;
    case 2:
        return sysTT;
    case 3:
        return contenu == TContenu::tc3PPEN ? sysTNC : sysTNS;
    case 4:
        return sysITAN;
    default:
        return sysNone;
    }
}

// The arrangements a system shows and those that can be changed there.
bool Shown(TSystem s, int i)
{
    switch (s) {
    case sysTNC:
        return i < 4;
    case sysITSN:
        return i == 2 || i == 3;
    case sysNone:
        return false;
    default:
        return true;
    }
}

// Arrangement 3 can be shown but is never editable, whatever the system.
bool Editable(TSystem s, int i)
{
    switch (s) {
    case sysTNC:
        return i < 3;
    case sysITSN:
    case sysNone:
        return false;
    default:
        return i != 3;
    }
}

// sysNone falls to the TNS column as well, but no arrangement is shown for it, so no item reads
// that column.
const TPoleBoolean& Column(const TPolesBooleans& b, TSystem s)
{
    switch (s) {
    case sysTNC:
        return b.PolesTNC;
    case sysITAN:
        return b.PolesITAVECN;
    case sysITSN:
        return b.PolesITSANSN;
    case sysTT:
        return b.PolesTT;
    default:
        return b.PolesTNS;
    }
}

QString LabelOfCode(const QStringList& labels, uint8_t code, const QString& fallback)
{
    // The "=" belongs to the key, so code 1 looks for "1=" and does not match a line such as
    // "12=...".
    const QString key = QString::number(code) + QLatin1Char('=');
    for (const QString& line : labels)
        if (line.startsWith(key))
            return line.mid(key.size());
    return fallback;
}

} // namespace

QString PoleSystemShortName(uint8_t schema, TContenu contenu)
{
    switch (SystemOf(schema, contenu)) {
    case sysITSN:
        return QStringLiteral("ITSN");
    case sysTT:
        return QStringLiteral("TT");
    case sysTNC:
        return QStringLiteral("TNC");
    case sysTNS:
        return QStringLiteral("TNS");
    case sysITAN:
        return QStringLiteral("ITAN");
    default:
        return QString();
    }
}

// The index i is shared by the codes, the captions and the boolean column, so all three must keep
// the same order. It is stored in the item because hidden arrangements make row and index differ.
std::vector<TPoleItem> CircuitPoleItems(const TPolesBytes& poles, uint8_t schema, TContenu contenu, bool verrouille,
                                        const QStringList& labels)
{
    const TSystem s = SystemOf(schema, contenu);
    const TPolesBooleans b = PolesAutorises2Booleans(poles);
    std::vector<TPoleItem> items;
    for (int i = 0; i < kPoleArrangements; ++i) {
        if (!Shown(s, i))
            continue;
        items.push_back({i, LabelOfCode(labels, PoleArrangementCodes()[i], PoleArrangementCaptions()[i]),
                         Column(b, s)[i], Editable(s, i) && !verrouille});
    }
    return items;
}

TChoixPolesFrm::TChoixPolesFrm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoixPolesFrm"));
    auto* layout = new QVBoxLayout(this);
    LblTitre = new QLabel(this);
    LblTitre->setWordWrap(true);
    layout->addWidget(LblTitre);
    JvxPolesValides = new QListWidget(this);
    JvxPolesValides->setObjectName(QStringLiteral("JvxPolesValides"));
    layout->addWidget(JvxPolesValides);
    // This signal also fires when code changes an item, not only on a user's tick, which is why
    // FormShow restores isChanged.
    connect(JvxPolesValides, &QListWidget::itemChanged, this, [this] { isChanged = true; });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TChoixPolesFrm::BtnOkClick);
    layout->addWidget(buttons);
}

void TChoixPolesFrm::BtnOkClick()
{
    if (isChanged) {
        // Unpacked from the current option, so the other systems' columns and the arrangements not
        // listed come back unchanged after packing.
        TPolesBooleans b = PolesAutorises2Booleans(PolesAutorises);
        const TSystem s = SystemOf(Schema, FContenu);
        for (int row = 0; row < JvxPolesValides->count(); ++row) {
            const QListWidgetItem* item = JvxPolesValides->item(row);
            // The arrangement comes from the item's data, not the row: for sysITSN, row 0 is
            // arrangement 2.
            const int i = item->data(Qt::UserRole).toInt();
            // Column returns a const reference, but b is a local that is not const, so writing
            // through it is valid and changes b itself.
            TPoleBoolean& column = const_cast<TPoleBoolean&>(Column(b, s));
            column[i] = item->checkState() == Qt::Checked;
        }
        PolesAutorises = Booleans2PolesAutorises(b);
    }
    accept();
}

void TChoixPolesFrm::showEvent(QShowEvent* event)
{
    // Filled before the base class handles the event, so the list matches the fields as they stand
    // at each showing.
    FormShow();
    QDialog::showEvent(event);
}

void TChoixPolesFrm::FormShow()
{
    // Setting the flags, check state and data of items already in the list emits itemChanged;
    // without this copy, merely showing the dialog would mark it as changed.
    const bool wasChanged = isChanged;
    JvxPolesValides->clear();
    // The window shows the option; it changes nothing.
    JvxPolesValides->setEnabled(false);
    LblTitre->setText(QStringLiteral("Pôles autorisés par l'utilisateur pour la protection en fonction du régime du "
                                     "neutre du circuit (%1)")
                          .arg(PoleSystemShortName(Schema, FContenu)));
    const QStringList labels = SheetPickList(QStringLiteral("WRK"), QStringLiteral("ProtNeutreDisj"));
    for (const TPoleItem& p : CircuitPoleItems(PolesAutorises, Schema, FContenu, Verrouille, labels)) {
        auto* item = new QListWidgetItem(p.text, JvxPolesValides);
        // Replaces the default flags, so items are not selectable, and one without ItemIsEnabled
        // appears greyed.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
        if (p.enabled)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(p.checked ? Qt::Checked : Qt::Unchecked);
        // Read back by BtnOkClick to find the arrangement of each row.
        item->setData(Qt::UserRole, p.arrangement);
    }
    isChanged = wasChanged;
}

} // namespace fer
