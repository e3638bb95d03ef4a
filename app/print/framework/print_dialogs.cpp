/*
 * Builds and runs the print, page-setup and printer-setup dialogs in Qt, filling them from the
 * fields of the dialog object and writing the user's choices back to those fields and to the
 * shared platform::Printer() object. Each Execute has two paths: with the print test hook active
 * it applies an answer from the hook and opens no window, otherwise it runs a QDialog held on the
 * stack and reads its widgets after OK. While the print or page-setup window is up, m_controls
 * maps identifiers to its widgets, so that handlers can query and change them. A preview closes
 * the dialog, calls OnPreview and makes Execute return false, so false does not always mean that
 * the user cancelled.
 */
#include "print/framework/print_dialogs.h"

#include "helpers/message_dialogs.h"
#include "helpers/page_list.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "print/framework/printer_out.h"
#include "services/form_help.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace fer {

namespace {

// What the dialog says of a printer: its kind and where the document goes
// (the PDF output: the file it writes).
QString printerKind(const QString& printer)
{
    if (printer == QLatin1String(platform::kPdfPrinterName))
        return QStringLiteral("Fichier PDF");
    // A name Qt does not know gives a null QPrinterInfo, whose texts are empty, so the label is
    // then blank.
    return QPrinterInfo::printerInfo(printer).makeAndModel();
}

QString printerLocation(const QString& printer)
{
    // The PDF output is recognised by its name alone, and the path is the one the printer object
    // holds at the moment of the call.
    if (printer == QLatin1String(platform::kPdfPrinterName))
        return QDir::toNativeSeparators(platform::Printer().PdfFile);
    return QPrinterInfo::printerInfo(printer).location();
}

// Gathers what the three dialogs have in common for the test hook. The printer name must be set
// before the location, which is looked up from it; the callers add their own fields afterwards.
platform::PrintSnapshot snapshotOf(const QString& kind, const QString& tmpl, bool preview)
{
    platform::PrintSnapshot s;
    s.kind = kind;
    s.printer = platform::Printer().PrinterName();
    s.printers = platform::Printer().Printers();
    s.dialogTemplate = tmpl;
    s.previewButton = preview;
    s.location = printerLocation(s.printer);
    return s;
}

// The printer chooser of the dialogs; the chosen one becomes the printer object's.
QComboBox* printerBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(platform::Printer().Printers());
    // findText gives -1 when the current printer is not in the list, and the max turns that into
    // the first entry. The items keep the order of Printers(), which is why the callers can pass
    // the box's index straight to SetPrinterIndex.
    box->setCurrentIndex(std::max(0, int(box->findText(platform::Printer().PrinterName()))));
    return box;
}

// OK is wired directly to accept. A caller that has something to check first must disconnect that
// link and connect its own slot, as the print and page-setup dialogs do; otherwise the dialog
// would close whatever the check says.
QDialogButtonBox* okCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace

// ---- common

void TCommonDialogEx::SetTemplateDialogEx(const QString& name)
{
    m_template = name;
    // Called after the name is stored, because the override in TPageSetupDialogEx reads it back
    // through TemplateDialogEx().
    TemplateChanged();
}

bool TCommonDialogEx::Visible(int id) const
{
    QWidget* w = m_controls.value(id);
    // Tests isHidden rather than isVisible: before the window is shown, as during OnShow, no child
    // is visible yet, but only those hidden on purpose count as hidden.
    return w && !w->isHidden();
}

void TCommonDialogEx::SetVisible(int id, bool visible)
{
    // An identifier missing from the map gives a null pointer and the call does nothing, so a
    // handler may name a control that the current dialog lacks, or run under the test hook where
    // no control exists.
    if (QWidget* w = m_controls.value(id))
        w->setVisible(visible);
}

// False means either enabled or absent, so it does not prove that the control exists. isEnabled
// also takes disabled parents into account.
bool TCommonDialogEx::Disable(int id) const
{
    QWidget* w = m_controls.value(id);
    return w && !w->isEnabled();
}

void TCommonDialogEx::SetDisable(int id, bool disabled)
{
    if (QWidget* w = m_controls.value(id))
        w->setEnabled(!disabled);
}

// The QPointer clears itself when the printer-out is destroyed, so the result is null then as well
// as when none was set. Callers must test it at each use.
TCustomPrinterOut* TCustomPrintCommonDialog::PrinterOut() const
{
    return qobject_cast<TCustomPrinterOut*>(m_printerOut.data());
}

void TCustomPrintCommonDialog::SetPrinterOut(QObject* printerOut)
{
    m_printerOut = qobject_cast<TCustomPrinterOut*>(printerOut);
}

// ---- print dialog

void TPrintDialogEx::SetCopies(int copies)
{
    m_copies = copies;
    // Zero or less is stored as "no number chosen" and never reaches the printer, and an unchanged
    // number is not set again.
    if (copies > 0 && copies != platform::Printer().Copies())
        platform::Printer().SetCopies(copies);
}

// Settles the range and the copies once the other choices are stored. ListePages must already hold
// its new value, since a non-empty list forces prPageNums over both flags. With neither flag set
// and no list, PrintRange stays as it was. A count of 1 takes the number the printer object
// already has.
void TPrintDialogEx::confirm(bool allPages, bool pageNums, int copies)
{
    PrintRange = pageNums ? prPageNums : (allPages ? prAllPages : PrintRange);
    if (!ListePages.isEmpty())
        PrintRange = prPageNums;
    SetCopies(copies == 1 ? platform::Printer().Copies() : copies);
}

bool TPrintDialogEx::OffersPageList() const
{
    // The whole name must match, but its case does not matter: "printstdferlan" counts too.
    return TemplateDialogEx().compare(QLatin1String(kProgramPrintTemplate), Qt::CaseInsensitive) == 0;
}

bool TPrintDialogEx::acceptPageList(const QString& typed, QWidget* parent) const
{
    if (ValidPageList(typed))
        return true;
    ShowMessageEx(InvalidPageListMessage(), parent);
    return false;
}

// The user's numbers are kept only if the range is prPageNums and they lie in order between the
// first page and maxPage. With minPage 0 and maxPage 12, 3 to 8 stays 3 to 8, while 3 to 20
// becomes 1 to 12, the lower bound never being under 1.
TShownPageRange ShownPageRange(TPrintRange range, int fromPage, int toPage, int minPage, int maxPage)
{
    if (maxPage < 1)
        return {};
    const int first = std::max(minPage, 1);
    if (range == prPageNums && fromPage >= first && toPage >= fromPage && toPage <= maxPage)
        return {fromPage, toPage};
    return {first, maxPage};
}

bool TPrintDialogEx::Execute(QWidget* parent)
{
    // PreviewShown is true only if OnPreview is set, which is why the hook path below can call the
    // handler without testing it again.
    const bool withPreview = PreviewShown();
    const TShownPageRange shownRange = ShownPageRange(PrintRange, FromPage, ToPage, MinPage, MaxPage);
    if (platform::PrintTestHook::active()) {
        platform::PrintSnapshot s = snapshotOf(QStringLiteral("print"), TemplateDialogEx(), withPreview);
        s.pages = MaxPage;
        s.document = CurrentDocPrinted;
        s.fromPage = shownRange.from;
        s.toPage = shownRange.to;
        s.minPage = MinPage;
        s.maxPage = MaxPage;
        s.listPages = ListePages;
        s.pageRange = OffersPageList() || (Options & poPageNums);
        // A hook that gives no answer counts as a default-built PrintAnswer.
        const platform::PrintAnswer a = platform::PrintTestHook::answer(s).value_or(platform::PrintAnswer{});
        // Tested before the acceptance, so an answer that carries both is treated as a preview.
        if (a.preview && withPreview) {
            OnPreview(this);
            return false;
        }
        if (!a.accepted)
            return false;
        if (a.printerIndex >= 0)
            platform::Printer().SetPrinterIndex(a.printerIndex);
        if (!a.pdfFile.isEmpty())
            platform::Printer().PdfFile = a.pdfFile;
        if (a.listPages) {
            QString typed = *a.listPages;
            // Spaces go before the check, so "1; 3-8" is checked and stored as "1;3-8". An empty
            // text skips the check and simply clears the list.
            typed.remove(QLatin1Char(' '));
            if (!typed.isEmpty() && !acceptPageList(typed, parent))
                return false;
            ListePages = typed;
        }
        // The page numbers, order and collation are optional in the answer; an absent one leaves
        // the field as the caller set it.
        if (a.fromPage)
            FromPage = *a.fromPage;
        if (a.toPage)
            ToPage = *a.toPage;
        if (a.reverseOrder)
            OrdreInverse = *a.reverseOrder;
        if (a.collate)
            Collate = *a.collate;
        const bool pageNums = a.pageNumbers.value_or(false);
        // Exactly one of the two flags is true here. Without a number in the answer the earlier
        // one is used, and an m_copies of 0 becomes 1, which confirm replaces by the printer's own
        // number.
        confirm(!pageNums, pageNums, a.copies.value_or(m_copies > 0 ? m_copies : 1));
        return true;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Impression"));
    m_controls.clear();
    auto* layout = new QVBoxLayout(&dialog);
    auto* printerGroup = new QGroupBox(QStringLiteral("Imprimante"), &dialog);
    auto* pf = new QFormLayout(printerGroup);
    QComboBox* printers = printerBox(printerGroup);
    pf->addRow(QStringLiteral("&Nom :"), printers);
    pf->addRow(QStringLiteral("Etat :"), new QLabel(QStringLiteral("Prête"), printerGroup));
    auto* kind = new QLabel(printerGroup);
    pf->addRow(QStringLiteral("Type :"), kind);
    // The PDF output names the file it writes.
    auto* location = new QLabel(printerGroup);
    location->setObjectName(QStringLiteral("LblEmplacement"));
    location->setTextInteractionFlags(Qt::TextSelectableByMouse);
    location->setWordWrap(true);
    pf->addRow(QStringLiteral("Emplacement :"), location);
    const auto showPrinter = [kind, location](const QString& printer) {
        kind->setText(printerKind(printer));
        location->setText(printerLocation(printer));
    };
    // Called once by hand, because the box was filled and its index set before the signal is
    // connected.
    showPrinter(printers->currentText());
    QObject::connect(printers, &QComboBox::currentTextChanged, &dialog, showPrinter);
    pf->addRow(QStringLiteral("Commentaire :"), new QLabel(printerGroup));
    auto* toFile = new QCheckBox(QStringLiteral("Imprimer dans le &fichier"), printerGroup);
    toFile->setChecked(PrintToFile);
    // Two separate bits: poPrintToFile shows the box and poDisablePrintToFile greys it, so Options
    // of 33 (1 + 32) shows a box that cannot be changed.
    toFile->setVisible(Options & poPrintToFile);
    toFile->setEnabled(!(Options & poDisablePrintToFile));
    pf->addRow(toFile);
    layout->addWidget(printerGroup);
    auto* docPrinted = new QLabel(CurrentDocPrinted, &dialog);
    m_controls.insert(idDocPrinted, docPrinted);
    layout->addWidget(docPrinted);

    auto* range = new QGroupBox(QStringLiteral("Etendue d'impression"), &dialog);
    auto* rl = new QGridLayout(range);
    auto* all = new QRadioButton(QStringLiteral("To&ut"), range);
    auto* pages = new QRadioButton(QStringLiteral("Page&s"), range);
    auto* from = new QSpinBox(range);
    auto* to = new QSpinBox(range);
    // The inner max keeps the upper bound from falling under MinPage while MaxPage is still 0.
    from->setRange(std::max(0, MinPage), std::max(MinPage, MaxPage));
    to->setRange(std::max(0, MinPage), std::max(MinPage, MaxPage));
    from->setValue(shownRange.from);
    to->setValue(shownRange.to);
    // Before the pages are counted the range shows no number.
    if (MaxPage < 1)
        for (QSpinBox* box : {from, to}) {
            // Qt shows the special text in place of the number when the box stands at its minimum,
            // which it does here because the range holds a single value.
            box->setSpecialValueText(QStringLiteral(" "));
            box->setEnabled(false);
        }
    const bool ferlan = OffersPageList();
    rl->addWidget(all, 0, 0);
    rl->addWidget(pages, 1, 0);
    auto* fromLabel = new QLabel(QStringLiteral("&de :"), range);
    fromLabel->setBuddy(from);
    auto* toLabel = new QLabel(QStringLiteral("&à :"), range);
    toLabel->setBuddy(to);
    rl->addWidget(fromLabel, 1, 1);
    rl->addWidget(from, 1, 2);
    rl->addWidget(toLabel, 1, 3);
    rl->addWidget(to, 1, 4);
    pages->setEnabled(Options & poPageNums);
    // The program's template offers the typed list in place of the standard range.
    for (QWidget* w : {static_cast<QWidget*>(pages), static_cast<QWidget*>(from), static_cast<QWidget*>(to),
                       static_cast<QWidget*>(fromLabel), static_cast<QWidget*>(toLabel)})
        w->setVisible(!ferlan);
    m_controls.insert(idAllPages, all);
    // Shares its parent with the two other radio buttons, and Qt makes sibling radio buttons
    // exclusive: checking one unchecks the others. A button moved to another parent would leave
    // that set.
    auto* listRadio = new QRadioButton(QStringLiteral("&Pages :"), range);
    auto* listEdit = new QLineEdit(ListePages, range);
    auto* hint = new QLabel(QStringLiteral("Tapez les n° de pages et/ou les groupes de pages à imprimer, séparés par "
                                           "des points-virgules (1;3-8;20)"),
                            range);
    hint->setWordWrap(true);
    auto* reverse = new QCheckBox(QStringLiteral("Ordre &inverse"), range);
    reverse->setChecked(OrdreInverse);
    rl->addWidget(listRadio, 2, 0);
    rl->addWidget(listEdit, 2, 1, 1, 4);
    rl->addWidget(hint, 3, 0, 1, 5);
    rl->addWidget(reverse, 4, 0, 1, 5);
    for (QWidget* w : {static_cast<QWidget*>(listRadio), static_cast<QWidget*>(listEdit),
                       static_cast<QWidget*>(hint), static_cast<QWidget*>(reverse)})
        w->setVisible(ferlan);
    m_controls.insert(idPagesRadio, listRadio);
    m_controls.insert(idPagesEdit, listEdit);
    m_controls.insert(idPagesHint, hint);
    m_controls.insert(idReverseOrder, reverse);
    // A list is shown as the choice; the standard range only where it is offered.
    (!ListePages.isEmpty() && ferlan ? listRadio : PrintRange == prPageNums && !ferlan ? pages : all)
        ->setChecked(true);
    // textEdited fires for the user's typing only, not for the clear() made when "Tout" is
    // clicked, so the two handlers do not set each other off. Typing "1;3" selects the list, and
    // deleting it all selects "Tout" again.
    QObject::connect(listEdit, &QLineEdit::textEdited, &dialog, [=](const QString& t) {
        listRadio->setChecked(!t.isEmpty());
        all->setChecked(t.isEmpty());
    });
    QObject::connect(all, &QRadioButton::clicked, &dialog, [=] { listEdit->clear(); });
    QObject::connect(listRadio, &QRadioButton::clicked, &dialog, [=] { listEdit->setFocus(); });
    layout->addWidget(range);

    auto* copiesGroup = new QGroupBox(QStringLiteral("Copies"), &dialog);
    auto* cf = new QFormLayout(copiesGroup);
    auto* copies = new QSpinBox(copiesGroup);
    copies->setRange(1, 999);
    // An m_copies of 0, no number chosen yet, is shown as 1.
    copies->setValue(std::max(1, m_copies));
    cf->addRow(QStringLiteral("N&ombre de copies :"), copies);
    auto* collate = new QCheckBox(QStringLiteral("&Trier"), copiesGroup);
    collate->setChecked(Collate);
    cf->addRow(collate);
    layout->addWidget(copiesGroup);

    QDialogButtonBox* buttons = okCancel(dialog);
    // A typed page list is checked before the dialog closes.
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // Returning without calling accept is what keeps the dialog open on a refused list, with the
    // message shown over it. The references captured here stay valid because the dialog runs and
    // ends inside this Execute.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&, listRadio, listEdit] {
        if (ferlan && listRadio->isChecked()) {
            QString typed = listEdit->text().left(257);
            typed.remove(QLatin1Char(' '));
            if (!acceptPageList(typed, &dialog))
                return;
        }
        dialog.accept();
    });
    // The preview button closes with reject, the same result as "Annuler"; this flag is what tells
    // the two apart afterwards.
    bool previewPressed = false;
    auto* preview = buttons->addButton(QStringLiteral("Aperç&u"), QDialogButtonBox::ActionRole);
    m_controls.insert(idPreview, preview);
    QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
        previewPressed = true;
        dialog.reject();
    });
    auto* help = buttons->addButton(QStringLiteral("A&ide"), QDialogButtonBox::HelpRole);
    // A HelpContext of 0 means no help: nothing is bound and the button is hidden below.
    if (HelpContext != 0)
        BindHelp(dialog, help, HelpContext);
    m_controls.insert(idHelp, help);
    // Once every button is in: the box shows each button it lays out again.
    preview->setVisible(withPreview);
    help->setVisible(HelpContext != 0);
    layout->addWidget(buttons);
    const int result = platform::ExecDialog(dialog);
    // The widgets die with the dialog at the end of this function, so the map is emptied now. From
    // here on, OnPreview included, the lookups by identifier find nothing.
    m_controls.clear();
    if (previewPressed && OnPreview) {
        OnPreview(this);
        // Leaves before any widget is read, so what the user changed before pressing the preview
        // is not stored.
        return false;
    }
    if (result != QDialog::Accepted)
        return false;
    // Comes before confirm, so that the copies are read from and set on the printer object with
    // the chosen printer selected.
    platform::Printer().SetPrinterIndex(printers->currentIndex());
    PrintToFile = toFile->isChecked();
    Collate = collate->isChecked();
    // Any choice other than the list empties ListePages. Otherwise a list from an earlier run
    // would make confirm force prPageNums on a user who picked "Tout".
    ListePages = ferlan && listRadio->isChecked() ? listEdit->text().remove(QLatin1Char(' ')) : QString();
    // Read even where the template hides the box: it was filled from OrdreInverse, so the value
    // passes through unchanged.
    OrdreInverse = reverse->isChecked();
    // Stored whichever range is chosen. With prAllPages, MinPage 0 and 12 pages, the fields end up
    // as 1 and 12.
    FromPage = from->value();
    ToPage = to->value();
    // Both flags are false when the typed list is the choice; the list stored above then decides
    // the range.
    confirm(all->isChecked(), pages->isChecked(), copies->value());
    return true;
}

// ---- page setup

TPageSetupDialogEx::TPageSetupDialogEx(QObject* owner) : TCustomPrintCommonDialog(owner) {}

QWidget* TPageSetupDialogEx::Window() const { return qobject_cast<QWidget*>(m_window.data()); }

// The three panels have no Qt parent outside Execute, so they are deleted here. The tree goes with
// m_pnlListDocs, its parent.
TPageSetupDialogEx::~TPageSetupDialogEx()
{
    delete m_pnlListDocs;
    delete m_panelDistrib;
    delete m_panelOptions;
}

void TPageSetupDialogEx::TemplateChanged()
{
    // The panels are made once, the first time this template is set. Setting it again, or changing
    // to another template later, keeps them with what the owner put in.
    if (TemplateDialogEx().compare(QLatin1String("PGSETUPFERLAN4"), Qt::CaseInsensitive) != 0 || m_pnlListDocs)
        return;
    m_pnlListDocs = new QWidget;
    auto* l = new QVBoxLayout(m_pnlListDocs);
    l->setContentsMargins(0, 0, 0, 0);
    m_listDocs = new QTreeWidget(m_pnlListDocs);
    m_listDocs->setHeaderHidden(true);
    l->addWidget(m_listDocs);
    m_panelDistrib = new QWidget;
    m_panelOptions = new QWidget;
}

// False when there is no handler or when it throws a std::exception, which stops here; exceptions
// of other types pass through.
bool TPageSetupDialogEx::DoPrinter()
{
    if (!OnPrinter)
        return false;
    try {
        OnPrinter(this);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Takes the values from the attached printer-out if there is one, else from the shared printer.
// The offsets are in device pixels, hence the resolutions that go with them.
void TPageSetupDialogEx::physicalOffsets(int& offX, int& offY, int& dpiX, int& dpiY) const
{
    if (TCustomPrinterOut* p = PrinterOut()) {
        offX = p->GetDeviceCaps(platform::PHYSICALOFFSETX);
        offY = p->GetDeviceCaps(platform::PHYSICALOFFSETY);
        dpiX = p->GetDeviceCaps(platform::LOGPIXELSX);
        dpiY = p->GetDeviceCaps(platform::LOGPIXELSY);
    } else {
        offX = platform::Printer().GetDeviceCaps(platform::PHYSICALOFFSETX);
        offY = platform::Printer().GetDeviceCaps(platform::PHYSICALOFFSETY);
        dpiX = platform::Printer().GetDeviceCaps(platform::LOGPIXELSX);
        dpiY = platform::Printer().GetDeviceCaps(platform::LOGPIXELSY);
    }
}

// Adds the offsets in thousandths of an inch first, then scales all four sides for millimetres.
// With an offset of 150 pixels at 600 dpi, 250 is added: a left margin of 394 gives 644, then 644
// x 2.54 = 1636 hundredths of a millimetre. A resolution of 0 or less adds no offset, which also
// avoids the division by zero.
platform::TRect TPageSetupDialogEx::ToSystemMargins(const platform::TRect& m, int offX, int offY, int dpiX, int dpiY,
                                                    TMeasurements units)
{
    platform::TRect r = m;
    if (dpiX > 0)
        r.Left += int(std::lround(offX * 1000.0 / dpiX));
    if (dpiY > 0)
        r.Top += int(std::lround(offY * 1000.0 / dpiY));
    if (units == pmMillimeters) {
        r.Left = int(std::lround(r.Left * 2.54));
        r.Top = int(std::lround(r.Top * 2.54));
        r.Right = int(std::lround(r.Right * 2.54));
        r.Bottom = int(std::lround(r.Bottom * 2.54));
    }
    return r;
}

// Undoes ToSystemMargins in the reverse order, so the unit must be converted before the offset is
// taken off: 1636 / 2.54 gives 644, less 250 is 394. A left side of 500 gives 197, less than the
// offset, and ends as 0. Right and bottom have no offset and no lower limit.
platform::TRect TPageSetupDialogEx::FromSystemMargins(const platform::TRect& shown, int offX, int offY, int dpiX,
                                                      int dpiY, TMeasurements units)
{
    platform::TRect r = shown;
    if (units == pmMillimeters) {
        r.Left = int(std::lround(r.Left / 2.54));
        r.Top = int(std::lround(r.Top / 2.54));
        r.Right = int(std::lround(r.Right / 2.54));
        r.Bottom = int(std::lround(r.Bottom / 2.54));
    }
    if (dpiX > 0)
        r.Left = std::max(0, r.Left - int(std::lround(offX * 1000.0 / dpiX)));
    if (dpiY > 0)
        r.Top = std::max(0, r.Top - int(std::lround(offY * 1000.0 / dpiY)));
    return r;
}

bool TPageSetupDialogEx::Execute(QWidget* parent)
{
    // Clears PrinterModified on every way out of Execute, early returns and exceptions included.
    // Being declared first it is destroyed last, so the handlers called below still see the value
    // set during the dialog.
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{PrinterModified};
    int offX, offY, dpiX, dpiY;
    // Read once and used for both conversions, so that the offset added for display is the same
    // one taken off after OK.
    physicalOffsets(offX, offY, dpiX, dpiY);
    const platform::TRect shownMargins = ToSystemMargins(Margins, offX, offY, dpiX, dpiY, Measurements);
    const bool withPreview = PreviewShown();
    if (platform::PrintTestHook::active()) {
        platform::PrintSnapshot s = snapshotOf(QStringLiteral("pagesetup"), TemplateDialogEx(), withPreview);
        // The QRect serves only to carry four numbers: its width and height hold the right and
        // bottom margins. The answer's margins are read by the same convention.
        s.margins = QRect(Margins.Left, Margins.Top, Margins.Right, Margins.Bottom);
        if (OnShow)
            OnShow(this);
        const platform::PrintAnswer a = platform::PrintTestHook::answer(s).value_or(platform::PrintAnswer{});
        if (a.printerIndex >= 0)
            platform::Printer().SetPrinterIndex(a.printerIndex);
        const bool closing = (a.preview && withPreview) || a.accepted;
        // Only an OK or a preview asks OnCanClose; a cancel skips it. With no window to keep open,
        // a refusal is reported to OnClose as not accepted and ends Execute with false.
        const bool canClose = !closing || !OnCanClose || OnCanClose(this);
        if (OnClose)
            OnClose(this, closing && canClose);
        if (!canClose)
            return false;
        if (a.preview && withPreview) {
            OnPreview(this);
            return false;
        }
        if (!a.accepted)
            return false;
        if (a.margins) {
            const QRect m = *a.margins;
            // Goes there and back through both conversions, so the given margins meet the same
            // unit rounding and zero limit as in the dialog.
            Margins = FromSystemMargins(
                ToSystemMargins({m.x(), m.y(), m.width(), m.height()}, offX, offY, dpiX, dpiY, Measurements), offX,
                offY, dpiX, dpiY, Measurements);
        }
        if (a.orientation)
            platform::Printer().SetOrientation(*a.orientation == 1 ? platform::poLandscape : platform::poPortrait);
        return true;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Mise en page"));
    m_controls.clear();
    auto* layout = new QVBoxLayout(&dialog);
    auto* paper = new QGroupBox(QStringLiteral("Papier"), &dialog);
    auto* pf = new QFormLayout(paper);
    auto* size = new QComboBox(paper);
    const QList<QPageSize::PageSizeId> sizes = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                                QPageSize::Legal};
    for (QPageSize::PageSizeId id : sizes)
        size->addItem(QPageSize::name(id), int(id));
    // A printer paper that is not among the five selects the first entry, A4. Each item carries
    // its page size identifier as data, which is what is read back after OK.
    size->setCurrentIndex(std::max(0, int(size->findData(int(platform::Printer().PaperSize().id())))));
    pf->addRow(QStringLiteral("&Taille"), size);
    pf->addRow(QStringLiteral("&Source"), new QComboBox(paper));
    layout->addWidget(paper);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), &dialog);
    auto* ol = new QHBoxLayout(orientation);
    auto* portrait = new QRadioButton(QStringLiteral("Portrait"), orientation);
    auto* landscape = new QRadioButton(QStringLiteral("Paysage"), orientation);
    ol->addWidget(portrait);
    ol->addWidget(landscape);
    (platform::Printer().Orientation() == platform::poLandscape ? landscape : portrait)->setChecked(true);
    orientation->setEnabled(!(Options & psoDisableOrientation));
    layout->addWidget(orientation);
    auto* margins = new QGroupBox(QStringLiteral("Marges"), &dialog);
    margins->setEnabled(!(Options & psoDisableMargins));
    auto* mf = new QFormLayout(margins);
    // Turns the system units into what is shown: hundredths of a millimetre into millimetres, or
    // thousandths of an inch into inches.
    const double unit = Measurements == pmMillimeters ? 100.0 : 1000.0;
    // The range and the decimals must be set before the value, because setValue limits and rounds
    // to those in force. In millimetres 1636 becomes 16.36 and is shown as 16.4.
    auto spin = [&](int value) {
        auto* s = new QDoubleSpinBox(margins);
        s->setRange(0, 1000);
        s->setDecimals(Measurements == pmMillimeters ? 1 : 2);
        s->setValue(value / unit);
        return s;
    };
    QDoubleSpinBox* left = spin(shownMargins.Left);
    QDoubleSpinBox* right = spin(shownMargins.Right);
    QDoubleSpinBox* top = spin(shownMargins.Top);
    QDoubleSpinBox* bottom = spin(shownMargins.Bottom);
    mf->addRow(QStringLiteral("&Gauche :"), left);
    mf->addRow(QStringLiteral("&Droite :"), right);
    mf->addRow(QStringLiteral("&Haut :"), top);
    mf->addRow(QStringLiteral("&Bas :"), bottom);
    layout->addWidget(margins);
    // The three panels are created together, so testing one is enough. Adding them to the layouts
    // makes them children of the dialog's group boxes, which is undone after it closes.
    if (m_pnlListDocs) {
        auto* program = new QHBoxLayout;
        auto* docs = new QGroupBox(QStringLiteral("Dossiers et documents"), &dialog);
        auto* dl = new QVBoxLayout(docs);
        dl->addWidget(m_pnlListDocs);
        program->addWidget(docs, 1);
        auto* distrib = new QGroupBox(QStringLiteral("Distributions à imprimer"), &dialog);
        auto* ll = new QVBoxLayout(distrib);
        ll->addWidget(m_panelDistrib);
        program->addWidget(distrib, 1);
        layout->addLayout(program, 1);
        auto* options = new QGroupBox(QStringLiteral("Paramètres"), &dialog);
        auto* ol2 = new QVBoxLayout(options);
        ol2->addWidget(m_panelOptions);
        layout->addWidget(options);
    }
    QDialogButtonBox* buttons = okCancel(dialog);
    // OK asks the owner first.
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog] {
        if (!OnCanClose || OnCanClose(this))
            dialog.accept();
    });
    auto* printer = buttons->addButton(QStringLiteral("Imprimante ..."), QDialogButtonBox::ActionRole);
    m_controls.insert(idPrinterEx, printer);
    // The button has the action role, so it neither accepts nor rejects: the dialog stays open
    // whatever DoPrinter returns.
    QObject::connect(printer, &QPushButton::clicked, &dialog, [this] { DoPrinter(); });
    bool previewPressed = false;
    auto* preview = buttons->addButton(QStringLiteral("Aperçu ..."), QDialogButtonBox::ActionRole);
    preview->setVisible(withPreview);
    m_controls.insert(idPreview, preview);
    QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
        // The preview leaves the dialog as OK does, so the owner is asked here too, and a refusal
        // leaves the flag unset and the window open.
        if (OnCanClose && !OnCanClose(this))
            return;
        previewPressed = true;
        dialog.reject();
    });
    layout->addWidget(buttons);
    // Set before OnShow and cleared after OnClose, so that both handlers can reach the window
    // through Window() and the controls by identifier.
    m_window = &dialog;
    if (OnShow)
        OnShow(this);
    const int result = platform::ExecDialog(dialog);
    if (OnClose)
        OnClose(this, result == QDialog::Accepted || previewPressed);
    m_window = nullptr;
    m_controls.clear();
    // Takes the panels back before the dialog is destroyed. Left as its children they would be
    // deleted with it, and the members would point to freed widgets at the next Execute and in the
    // destructor.
    if (m_panelOptions)
        m_panelOptions->setParent(nullptr);
    if (m_pnlListDocs)
        m_pnlListDocs->setParent(nullptr);
    if (m_panelDistrib)
        m_panelDistrib->setParent(nullptr);
    // The handler runs with the window closed and the panels detached; paper, orientation and
    // Margins are not read from the widgets in this case.
    if (previewPressed && OnPreview) {
        OnPreview(this);
        return false;
    }
    if (result != QDialog::Accepted)
        return false;
    platform::Printer().SetPaperSize(QPageSize(QPageSize::PageSizeId(size->currentData().toInt())));
    platform::Printer().SetOrientation(landscape->isChecked() ? platform::poLandscape : platform::poPortrait);
    // Rounded rather than cut, since a decimal value times the unit can fall just under the whole
    // number. The sides go in the order left, top, right, bottom, not in that of the rows on
    // screen.
    const platform::TRect shown(int(std::lround(left->value() * unit)), int(std::lround(top->value() * unit)),
                                int(std::lround(right->value() * unit)), int(std::lround(bottom->value() * unit)));
    Margins = FromSystemMargins(shown, offX, offY, dpiX, dpiY, Measurements);
    return true;
}

// ---- printer setup

bool TPrinterSetupDialogEx::Execute(QWidget* parent)
{
    if (platform::PrintTestHook::active()) {
        const platform::PrintAnswer a =
            platform::PrintTestHook::answer(snapshotOf(QStringLiteral("printersetup"), TemplateDialogEx(), false))
                .value_or(platform::PrintAnswer{});
        if (!a.accepted)
            return false;
        // A negative index in the answer means no choice of printer: the current one stays.
        if (a.printerIndex >= 0)
            platform::Printer().SetPrinterIndex(a.printerIndex);
        return true;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Impression"));
    auto* layout = new QFormLayout(&dialog);
    QComboBox* printers = printerBox(&dialog);
    layout->addRow(QStringLiteral("&Nom :"), printers);
    layout->addRow(okCancel(dialog));
    // Until OK the selection lives only in the box, so a cancel leaves the shared printer as it
    // was.
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return false;
    platform::Printer().SetPrinterIndex(printers->currentIndex());
    return true;
}

} // namespace fer
