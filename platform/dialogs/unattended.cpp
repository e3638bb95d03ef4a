/*
 * Writes the reports of dialogs that did not open, from one state shared by the whole process.
 * report() records the text and builds the line; line() flattens it, writes it on stderr and then
 * hands it to the sink, so a failing sink loses nothing. The stated answer sits in the same state,
 * saved and restored by nested scopes.
 */
#include "platform/dialogs/unattended.h"

#include <QCoreApplication>

#include <cstdio>

namespace platform {

namespace {

struct UnattendedState {
    bool active = false;
    Unattended::Sink sink;
    bool inSink = false;
    std::optional<int> answer;
    QString lastText;
    QStringList texts;
};

constexpr int kTextsKept = 200;

UnattendedState& state()
{
    static UnattendedState s;
    return s;
}

QString oneLine(QString text)
{
    // The pair goes first; otherwise a CR LF would leave two spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text.trimmed();
}

} // namespace

bool Unattended::active() { return state().active; }

void Unattended::setActive(bool on) { state().active = on; }

void Unattended::setSink(Sink sink) { state().sink = std::move(sink); }

void Unattended::line(const QString& text)
{
    const QString flat = oneLine(text);
    const QString program = QCoreApplication::applicationName();
    const QByteArray out = ((program.isEmpty() ? QString() : program + QStringLiteral(": ")) + flat).toUtf8() + '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stderr);
    std::fflush(stderr);
    UnattendedState& s = state();
    if (s.sink && !s.inSink) {
        // Set around the call, so a sink that reports again gets its line on stderr without
        // recursion; it is cleared after an exception too.
        s.inSink = true;
        try {
            s.sink(flat);
        } catch (...) {
            // a report that cannot be logged is still on stderr
        }
        s.inSink = false;
    }
}

void Unattended::report(const QString& kind, const QString& title, const QString& text, const QString& answer)
{
    UnattendedState& s = state();
    s.lastText = oneLine(text);
    // The first texts are kept and later ones dropped, while lastText still follows the newest.
    if (s.texts.size() < kTextsKept)
        s.texts << s.lastText;
    QString l = kind;
    if (!title.trimmed().isEmpty())
        l += QStringLiteral(" \"%1\"").arg(oneLine(title));
    if (!text.trimmed().isEmpty())
        l += QStringLiteral(": ") + text;
    l += QStringLiteral(" -> ") + answer;
    line(l);
}

QString Unattended::lastText() { return state().lastText; }

QStringList Unattended::texts() { return state().texts; }

// The previous answer is copied before it is overwritten, so scopes must end in reverse order.
TUnattendedAnswer::TUnattendedAnswer(int result) : m_previous(state().answer) { state().answer = result; }

TUnattendedAnswer::~TUnattendedAnswer() { state().answer = m_previous; }

std::optional<int> TUnattendedAnswer::current() { return state().answer; }

} // namespace platform
