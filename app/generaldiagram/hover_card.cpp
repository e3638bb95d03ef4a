/*
 * Gathers what the card says about a mark, then fades the card in over the grid. SetaCir takes the
 * mark and reads its content, Visibilite shows or hides the widget and runs the timer, and each
 * tick raises the opacity that paintEvent applies. Call SetaCir before Visibilite, which shows the
 * card only if the content held at that moment allows it.
 */
#include "generaldiagram/hover_card.h"

#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"

#include <QPainter>

namespace fer {

namespace {

QString CalculationKindText(TTypeCalcul kind)
{
    switch (kind) {
    case TTypeCalcul::tc_Complet: return QStringLiteral("Complet");
    case TTypeCalcul::tc_Partiel: return QStringLiteral("Partiel");
    case TTypeCalcul::tc_Protection: return QStringLiteral("Protection seule");
    case TTypeCalcul::tc_HorsEtude: return QStringLiteral("Hors étude");
    case TTypeCalcul::tc_AutreReferentiel: return QStringLiteral("Autre référentiel");
    }
    return {};
}

} // namespace

THoverCardContent HoverCardContent(TProjectDocument& doc, const QString& mark)
{
    THoverCardContent c;
    if (mark.isEmpty())
        return c;
    const int no = doc.Circuits().NoItem(mark);
    if (no > 0) {
        TRecCir rec{};
        // A circuit that is listed but cannot be read gives an empty card; the supplies are not
        // tried for it.
        if (!doc.LitCir(no, rec))
            return c;
        c.Shown = c.IsCircuit = true;
        c.Text = mark + QLatin1Char('\n') + QStringLiteral("Calcul: ") + CalculationKindText(rec.CirCalcule) +
                 QLatin1Char('\n') + rec.MotifNonCalcul.text();
        c.Locked = rec.DataSais.Verrou;
        c.State = rec.DataResult.EtatCir;
        return c;
    }
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()}) {
        if (s && !s->FData.Repere.text().isEmpty() && s->FData.Repere.text().compare(mark, Qt::CaseInsensitive) == 0) {
            c.Shown = true;
            c.Text = mark;
            c.Locked = s->FData.Verrou;
            // A supply has no state of its own to copy, so its recalculation flag is turned into 2
            // or 0.
            c.State = s->FData.ARecalculer ? 2 : 0;
            return c;
        }
    }
    return c;
}

int HoverCardRows(bool supply, bool distribution, uint8_t recept)
{
    if (distribution)
        return 0;
    if (supply)
        return 5;
    return recept == 10 ? 5 : 6;
}

TMyCustomControl::TMyCustomControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HoverCard"));
    // The pointer goes through the card to the grid.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    Timer1 = new QTimer(this);
    Timer1->setInterval(80);
    connect(Timer1, &QTimer::timeout, this, [this] { tick(); });
    hide();
}

void TMyCustomControl::tick()
{
    if (FAlphaBlendValue >= 255) {
        Timer1->stop();
        return;
    }
    // From 55 the card is opaque after ten ticks, about 0.8 second. The jump from 236 upwards
    // keeps the value from passing 255, and the tick after that stops the timer.
    FAlphaBlendValue = FAlphaBlendValue >= 236 ? 255 : FAlphaBlendValue + 20;
    update();
}

void TMyCustomControl::Visibilite(bool value, int trackZoom, bool displayCalculType)
{
    if (trackZoom < 30) {
        hide();
        Timer1->stop();
        return;
    }
    if (!displayCalculType)
        return;
    // Hiding resets the opacity, so showing the same card again without SetaCir fades in from 0
    // instead of 55.
    if (!value)
        FAlphaBlendValue = 0;
    const bool shown = value && m_content.Shown;
    setVisible(shown);
    if (shown)
        Timer1->start();
    else
        Timer1->stop();
}

void TMyCustomControl::SetaCir(TProjectDocument* doc, const QString& mark)
{
    FAlphaBlendValue = 55;
    // The content is read only when the mark changes; giving the same mark again just restarts the
    // fade.
    if (mark != m_mark) {
        m_mark = mark;
        m_content = doc ? HoverCardContent(*doc, mark) : THoverCardContent{};
        update();
    }
}

void TMyCustomControl::paintEvent(QPaintEvent*)
{
    if (!m_content.Shown)
        return;
    QPainter p(this);
    p.setOpacity(FAlphaBlendValue / 255.0);
    p.fillRect(rect(), palette().window());
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(1, width() / 3));
    p.setFont(f);
    // The text reads upwards from the foot of the card.
    p.save();
    p.translate(0, height());
    // After the move to the bottom left corner and the quarter turn, x runs up the card and y runs
    // across it, which is why the text rectangle takes the height as its width.
    p.rotate(-90);
    p.drawText(QRect(4, 0, height() - 8, width()), Qt::AlignLeft | Qt::AlignVCenter, m_content.Text);
    p.restore();
    if (m_content.Locked) {
        // A padlock at the top of the card.
        const int s = std::max(6, width() / 3);
        const QRect body(2, s / 2 + 2, s, s / 2 + 2);
        p.setPen(QPen(Qt::darkRed, 2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this draws the upper half circle.
        p.drawArc(QRect(body.left() + s / 6, 2, s * 2 / 3, s), 0, 180 * 16);
        p.fillRect(body, Qt::darkRed);
    }
}

} // namespace fer
