/*
 * Shows a breaker's or switch's record in a two-tab dialog. Both constructors first gather their
 * texts into plain vectors through the functions of device_sheet_texts, and only then create
 * widgets, in one call to build. When a text function throws, build still runs with whatever was
 * gathered, and fail then reports the reason, so the user gets a partial sheet rather than none.
 */
#include "device_sheet.h"

#include "platform/dialogs/task_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace gradimo {

namespace {

QLabel* valueLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Qt's default format detection would render text that looks like markup; record and catalogue
    // texts must appear exactly as stored.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The reference is copied as raw bytes into m_refInterne, so the sheet keeps no link to the record
// once constructed.
TDeviceSheet::TDeviceSheet(const fer::TTypDIS& record, const QByteArray& header, const QString& catalogue,
                           int typePosition, int standardPosition, const QLocale& locale, QWidget* parent)
    : QDialog(parent)
    , m_refInterne(reinterpret_cast<const char*>(&record.RefInterne), sizeof record.RefInterne)
{
    setWindowTitle(QStringLiteral("Fiche Disjoncteur"));
    setObjectName(QStringLiteral("FDisjoncteur"));
    std::vector<TSheetField> information;
    std::vector<TSheetGroup> fiche;
    try {
        information = InformationFields(header, catalogue, typePosition, standardPosition, false, locale);
        // The assignment takes place only if BreakerFiche returns. If it throws, information is
        // complete and fiche is still empty; if InformationFields throws, both tabs stay empty.
        fiche = BreakerFiche(record, locale);
    } catch (const std::exception& e) {
        build(information, fiche);
        fail(e);
        return;
    }
    build(information, fiche);
}

TDeviceSheet::TDeviceSheet(const fer::TTypInter& record, const QByteArray& header, const QString& catalogue,
                           const QLocale& locale, QWidget* parent)
    : QDialog(parent)
    , m_refInterne(reinterpret_cast<const char*>(&record.RefInterne), sizeof record.RefInterne)
    , m_switch(true)
{
    setWindowTitle(QStringLiteral("Fiche Interrupteur"));
    setObjectName(QStringLiteral("FInterrupteur"));
    std::vector<TSheetField> information;
    std::vector<TSheetGroup> fiche;
    try {
        // The positions 7 and 0 have no influence here: the switch flag is tested before them when
        // the file extension is chosen.
        information = InformationFields(header, catalogue, 7, 0, true, locale);
        // A switch has one flat list of fields, wrapped in a single untitled group so that build
        // can treat both kinds alike.
        fiche.push_back({QString(), SwitchFiche(record, locale)});
    } catch (const std::exception& e) {
        build(information, fiche);
        fail(e);
        return;
    }
    build(information, fiche);
}

void TDeviceSheet::fail(const std::exception& e)
{
    platform::TTaskDialog box;
    box.Title = windowTitle();
    // The exception messages contain accented letters, hence the decoding as UTF-8.
    box.Content = QStringLiteral("La fiche n'a pu être remplie entièrement : %1").arg(QString::fromUtf8(e.what()));
    box.Icon = platform::TTaskDialogIcon::tiWarning;
    box.CommonButtons = platform::cbOK;
    box.ModalParent = this;
    box.Execute();
}

// Must run once per sheet, because it installs the dialog's layout and a widget accepts only one.
void TDeviceSheet::build(const std::vector<TSheetField>& information, const std::vector<TSheetGroup>& fiche)
{
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);

    auto* infoPage = new QWidget(m_pages);
    auto* infoForm = new QFormLayout(infoPage);
    for (const auto& [label, text] : information) {
        // An empty label marks a heading, shown bold across both columns; InformationFields uses
        // it for the catalogue's title.
        if (label.isEmpty()) {
            auto* title = valueLabel(text, infoPage);
            QFont f = title->font();
            f.setBold(true);
            title->setFont(f);
            infoForm->addRow(title);
        } else {
            infoForm->addRow(label, valueLabel(text, infoPage));
        }
    }
    m_pages->addTab(infoPage, QStringLiteral("Informations"));

    auto* scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    auto* fichePage = new QWidget(scroll);
    auto* ficheLayout = new QVBoxLayout(fichePage);
    for (const TSheetGroup& group : fiche) {
        auto* box = new QGroupBox(group.title, fichePage);
        auto* form = new QFormLayout(box);
        for (const auto& [label, text] : group.fields)
            form->addRow(label, valueLabel(text, box));
        ficheLayout->addWidget(box);
    }
    // The stretch takes the spare height, keeping the groups packed at the top.
    ficheLayout->addStretch(1);
    scroll->setWidget(fichePage);
    m_pages->addTab(scroll, QStringLiteral("Fiche"));
    m_pages->setCurrentIndex(1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, 620);
}

} // namespace gradimo
