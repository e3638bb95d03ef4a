#include "settings/tri_dist_form.h"

#include "controls/form_placement.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

TTriDistForm* TTriDistForm::CreateDlg(QWidget* owner, const TAppRegistryStorage& storage)
{
    return new TTriDistForm(owner, storage);
}

TTriDistForm::TTriDistForm(QWidget* owner, const TAppRegistryStorage& storage) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Trier les distributions"));
    const auto radioGroup = [this](const QString& title, const QStringList& items, QButtonGroup*& buttons) {
        auto* box = new QGroupBox(title, this);
        auto* inner = new QVBoxLayout(box);
        buttons = new QButtonGroup(this);
        for (int i = 0; i < items.size(); ++i) {
            auto* b = new QRadioButton(items[i], box);
            buttons->addButton(b, i);
            inner->addWidget(b);
        }
        buttons->button(0)->setChecked(true);
        return box;
    };
    FType = radioGroup(QStringLiteral("Type de tri"),
                       {QStringLiteral("Dans l'ordre de &Création"), QStringLiteral("Suivant le &Schéma"),
                        QStringLiteral("par &Repère"), QStringLiteral("par &Type de distribution"),
                        QStringLiteral("par &Puissance"), QStringLiteral("par &Consommation"),
                        QStringLiteral("par &Disponibilité")},
                       FTypes);
    FOrdre = radioGroup(QStringLiteral("Ordre du tri"), {QStringLiteral("&Ascendant"), QStringLiteral("&Descendant")},
                        FOrders);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FType);
    layout->addWidget(FOrdre);
    layout->addWidget(buttons);
    connect(FTypes, &QButtonGroup::idClicked, this, [this] { ApplyRule(); });
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("TriDistForm\\"), false, storage);
    FPlacement->Restore();
    ApplyRule();
}

TTriDistForm::~TTriDistForm()
{
    if (FPlacement)
        FPlacement->Save();
}

int TTriDistForm::TypeTri() const { return FTypes->checkedId(); }
int TTriDistForm::OrdreTri() const { return FOrders->checkedId(); }

void TTriDistForm::SetTypeTri(int index)
{
    if (auto* b = FTypes->button(index))
        b->setChecked(true);
    ApplyRule();
}

void TTriDistForm::SetOrdreTri(int index)
{
    if (auto* b = FOrders->button(index))
        b->setChecked(true);
}

void TTriDistForm::ApplyRule() { FOrdre->setEnabled(TypeTri() != kSuivantSchema); }

void TTriDistForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ApplyRule();
}

} // namespace fer
