#include "settings/typical_block_forms.h"

#include "controls/form_placement.h"
#include "document/typical_block_list.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/modal_dialogs.h"
#include "symbols/symbols.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace fer {

// ------------------------------------------------------------ TBlockPanel

void TBlockPanel::SetDrawing(TBlockDrawing drawing, const TSymboles* symbols)
{
    FDrawing = std::move(drawing);
    FSymbols = symbols;
    SizeTo(height());
    update();
}

void TBlockPanel::SizeTo(int h)
{
    FTaille = TBlockDrawing::TailleSymboles(h);
    setFixedSize(FDrawing.PanelWidth(FTaille), h);
}

void TBlockPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!FSymbols || FTaille <= 0)
        return;
    try {
        for (size_t c = 0; c < FDrawing.Columns.size(); ++c)
            for (int k = 0; k < 10; ++k) {
                const std::uint8_t code = FDrawing.Columns[c][size_t(k)];
                if (code == 0)
                    continue;
                // Each cell one pixel larger on every side, so that the lines meet.
                const QRect cell(int(c) * FTaille - 1, k * FTaille - 1, FTaille + 2, FTaille + 2);
                FSymbols->GetSymb(code).Draw(painter, cell, false, Qt::black);
            }
    } catch (...) {
        // A symbol that cannot be drawn ends the drawing.
    }
}

// ------------------------------------------------------------ TBlockForm

TBlockForm::TBlockForm(const TListSchmType& blocks, TBlockReader reader, const TSymboles* symbols, QWidget* owner)
    : QDialog(owner), FReader(std::move(reader)), FSymbols(symbols)
{
    setWindowTitle(QStringLiteral("Blocs de circuits"));
    setObjectName(QStringLiteral("BlockForm"));
    auto* layout = new QVBoxLayout(this);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FBlocksName = new QListWidget(FSplitter);
    FBlocksName->setObjectName(QStringLiteral("BlocksName"));
    FBlocksName->addItems(BlockDesignations(blocks));
    FScroll = new QScrollArea(FSplitter);
    FScroll->setWidgetResizable(false);
    FScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FPanel = new TBlockPanel;
    FScroll->setWidget(FPanel);
    FSplitter->addWidget(FBlocksName);
    FSplitter->addWidget(FScroll);
    FSplitter->setStretchFactor(1, 1);
    layout->addWidget(FSplitter, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FBlocksName, &QListWidget::currentRowChanged, this, &TBlockForm::ShowBlock);
    connect(FBlocksName, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { Resize(); });
    resize(640, 320);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("BlockForm\\"), true);
    FPlacement->Restore();
}

TBlockForm::~TBlockForm() = default;

int TBlockForm::SelectedBlock() const
{
    const int row = FBlocksName->currentRow();
    return row >= 0 ? row + 1 : -1;
}

void TBlockForm::ShowBlock(int row)
{
    FCirArray = std::make_unique<TCirArray>();
    if (row < 0 || !FReader || !FReader(row + 1, *FCirArray))
        FCirArray->Clear();
    FPanel->SetDrawing(TBlockDrawing::FromBlock(*FCirArray), FSymbols);
    Resize();
}

void TBlockForm::Resize()
{
    const int h = FScroll->viewport()->height();
    FPanel->SizeTo(h);
    FPanel->update();
}

void TBlockForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FFirstShow) {
        FFirstShow = false;
        if (FBlocksName->count() > 0) {
            FBlocksName->setCurrentRow(0);
            ShowBlock(0);
        }
    }
    Resize();
}

void TBlockForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Resize();
}

void TBlockForm::done(int r)
{
    FPlacement->Save();
    QDialog::done(r);
}

// ------------------------------------------------------------ TBlocNameForm

TBlocNameForm::TBlocNameForm(const TListSchmType& blocks, QWidget* owner) : QDialog(owner), FModel(blocks)
{
    setWindowTitle(QStringLiteral("Nouveau bloc de circuits"));
    auto* form = new QFormLayout(this);
    FName = new QLineEdit(this);
    FName->setObjectName(QStringLiteral("Name"));
    FName->setMaxLength(TBlocNameModel::kMaxName);
    connect(FName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int at = FName->cursorPosition();
            FName->setText(text.toUpper());
            FName->setCursorPosition(at);
        }
    });
    FDesignation = new QLineEdit(this);
    FDesignation->setObjectName(QStringLiteral("Designation"));
    FDesignation->setMaxLength(TBlocNameModel::kMaxDesignation);
    FInfos = new QPlainTextEdit(this);
    FInfos->setObjectName(QStringLiteral("Infos"));
    FInfos->installEventFilter(this);
    form->addRow(QStringLiteral("Repère:"), FName);
    form->addRow(QStringLiteral("Désignation:"), FDesignation);
    form->addRow(QStringLiteral("Informations:"), FInfos);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TBlocNameForm::FirstInit(const QString& reference, const QString& designation, const QString& infos)
{
    FModel.FirstInit(reference, designation, infos);
    FName->setText(FModel.Name());
    FDesignation->setText(FModel.Designation());
    FInfos->setPlainText(FModel.Infos());
}

bool TBlocNameForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter closes with OK in the memo too.
    if (watched == FInfos && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBlocNameForm::done(int r)
{
    FModel.SetName(FName->text());
    FModel.SetDesignation(FDesignation->text());
    FModel.SetInfos(FInfos->toPlainText());
    if (!FModel.CanClose(r == QDialog::Accepted))
        return;
    QDialog::done(r);
}

// ------------------------------------------------------------ openers

bool AskTypicalBlockName(const TListSchmType& blocks, QString& reference, QString& designation, QString& infos,
                         QWidget* owner)
{
    if (platform::DialogTestHook::active()) {
        platform::DialogSnapshot snap;
        snap.kind = QStringLiteral("input");
        snap.title = QStringLiteral("Nouveau bloc de circuits");
        snap.content = QStringLiteral("Repère:");
        snap.value = reference;
        snap.commonButtons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        const auto a = platform::DialogTestHook::answer(snap);
        if (!a || a->result != mrOk)
            return false;
        TBlocNameModel model(blocks);
        model.FirstInit(reference, designation, infos);
        model.SetName(a->value.isNull() ? reference : a->value);
        // The hook answers once: a reference the dialog would refuse cancels.
        if (!model.CanClose(true))
            return false;
        reference = model.Name().trimmed();
        designation = model.Designation();
        infos = model.Infos();
        return true;
    }
    TBlocNameForm form(blocks, owner);
    form.FirstInit(reference, designation, infos);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return false;
    reference = form.Model().Name().trimmed();
    designation = form.Model().Designation();
    infos = form.Model().Infos();
    return true;
}

int ChooseTypicalBlockForm(const TListSchmType& blocks, const TBlockReader& reader, const TSymboles* symbols,
                           QWidget* owner)
{
    if (platform::DialogTestHook::active()) {
        const QStringList names = BlockDesignations(blocks);
        platform::DialogSnapshot snap;
        snap.kind = QStringLiteral("input");
        snap.title = QStringLiteral("Blocs de circuits");
        snap.content = names.join(QLatin1Char('\n'));
        snap.value = names.value(0);
        snap.commonButtons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        const auto a = platform::DialogTestHook::answer(snap);
        if (!a || a->result != mrOk)
            return -1;
        const int i = int(names.indexOf(a->value.isNull() ? names.value(0) : a->value));
        return i >= 0 ? i + 1 : -1;
    }
    TBlockForm form(blocks, reader, symbols, owner);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return -1;
    return form.SelectedBlock();
}

} // namespace fer
