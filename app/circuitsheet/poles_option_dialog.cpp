/*
 * Shows the permitted pole arrangements as a grid of check boxes, one column per neutral system,
 * and converts them from and to the packed bytes of the caller. EditPolesAutorises runs the whole
 * exchange: it fills the dialog, executes it and writes the bytes back only after an accepted
 * change. The TNC flags have no column and travel through the dialog in a member.
 */
#include "circuitsheet/poles_option_dialog.h"

#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// The order must match the cases of ColumnOf and the first index of FBoxes; these names also form
// the object names, such as "TNS_0".
const char* const kColumnNames[] = {"TNS", "ITAN", "ITSN", "TT"};

// Gives a reference, so the same mapping serves to read the flags into the boxes and to write them
// back.
TPoleBoolean& ColumnOf(TPolesBooleans& b, int column)
{
    switch (column) {
    case 0:
        return b.PolesTNS;
    case 1:
        return b.PolesITAVECN;
    case 2:
        return b.PolesITSANSN;
    default:
        return b.PolesTT;
    }
}

} // namespace

TPolesAutorises::TPolesAutorises(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PolesAutorisesForm"));
    setWindowTitle(QStringLiteral("Pôles autorisés"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QStringLiteral("Choix des pôles autorisés pour les protections des circuits et "
                                                  "tableaux avec neutre, en fonction du régime de neutre"),
                                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto& captions = PoleArrangementCaptions();
    for (int c = 0; c < kColumns; ++c) {
        grid->addWidget(new QLabel(QLatin1String(kColumnNames[c]), this), 0, c);
        for (int i = 0; i < kPoleArrangements; ++i) {
            auto* box = new QCheckBox(captions[i], this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kColumnNames[c])).arg(i));
            grid->addWidget(box, i + 1, c);
            FBoxes[c][i] = box;
            connect(box, &QCheckBox::toggled, this, [this] {
                // Boxes set by the program while loading must not count as a change by the user.
                if (!FLoading)
                    FModified = true;
            });
        }
    }
    // IT without neutral: only the two- and three-pole arrangements, shown
    // for information; IT with neutral: never three poles alone.
    for (int i = 0; i < kPoleArrangements; ++i) {
        // The hidden boxes still exist and hold their flags, so GetPolesAutorises returns them as
        // they were loaded.
        FBoxes[2][i]->setVisible(i == 2 || i == 3);
        FBoxes[2][i]->setEnabled(false);
    }
    // Disabling stops the user only: a flag loaded as true stays checked and is returned.
    FBoxes[1][3]->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QCheckBox* TPolesAutorises::Box(const QString& column, int arrangement) const
{
    for (int c = 0; c < kColumns; ++c)
        if (column == QLatin1String(kColumnNames[c]) && arrangement >= 0 && arrangement < kPoleArrangements)
            return FBoxes[c][arrangement];
    return nullptr;
}

void TPolesAutorises::FirstInit(const TPolesBytes& poles)
{
    SetPolesAutorises(PolesAutorises2Booleans(poles));
    // Reset after loading, so that Modified reports only what happens from here on.
    FModified = false;
}

void TPolesAutorises::SetPolesAutorises(const TPolesBooleans& poles)
{
    FLoading = true;
    // ColumnOf needs a modifiable object, hence the copy.
    TPolesBooleans b = poles;
    for (int c = 0; c < kColumns; ++c)
        for (int i = 0; i < kPoleArrangements; ++i)
            FBoxes[c][i]->setChecked(ColumnOf(b, c)[i]);
    FTnc = poles.PolesTNC;
    // TNC keeps arrangements 0 to 3 only; a flag set at 4 or above comes back false.
    for (int i = 4; i < kPoleArrangements; ++i)
        FTnc[i] = false;
    FLoading = false;
}

TPolesBooleans TPolesAutorises::GetPolesAutorises() const
{
    TPolesBooleans b;
    for (int c = 0; c < kColumns; ++c)
        for (int i = 0; i < kPoleArrangements; ++i)
            ColumnOf(b, c)[i] = FBoxes[c][i]->isChecked();
    b.PolesTNC = FTnc;
    return b;
}

bool EditPolesAutorises(TPolesBytes& poles, QWidget* parent)
{
    TPolesAutorises dialog(parent);
    TFormPlacement placement(dialog, QStringLiteral("PolesAutorisesForm\\"), true);
    placement.Restore();
    dialog.FirstInit(poles);
    const bool ok = platform::ExecDialog(dialog) == QDialog::Accepted;
    // Saved before the result is examined, so a cancelled dialog also remembers its placement.
    placement.Save();
    // OK without a toggle leaves the caller's bytes untouched. Checking a box and unchecking it
    // again still counts as modified.
    if (!ok || !dialog.Modified())
        return false;
    poles = Booleans2PolesAutorises(dialog.GetPolesAutorises());
    return true;
}

} // namespace fer
