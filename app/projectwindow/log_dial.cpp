/*
 * Keeps the calculation log as typed lines in memory and exchanges them with one rich-text file.
 * StartLog and StartLog0 open a section, Warning and AfficherEtatCir add lines to it, and StopLog
 * closes it and saves. Warning also decides whether a message goes to the log, to a message box or
 * to both. Each added line sets a changed mark, without which SaveToFile writes nothing. A derived
 * window follows the lines through LineAdded and LinesReset.
 */
#include "projectwindow/log_dial.h"

#include "document/project_document.h"
#include "document/working_folder.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"
#include "sizing/calc_errors.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <iterator>
#include <utility>

namespace fer {

namespace {

// The line that closes a section.
constexpr char kSectionEnd[] = "------------";

QString Now() { return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat); }

QWidget* FocusedForm()
{
    QWidget* w = QApplication::activeWindow();
    return w;
}

} // namespace

QStringList TLogDial::Lines() const
{
    QStringList out;
    for (const TLogLine& l : FEntries)
        out << l.text;
    return out;
}

void TLogDial::Clear()
{
    FEntries.clear();
    LinesReset();
}

QString TLogDial::WarningLine(const QString& ref, const QString& msg)
{
    QString line = ref.isEmpty() ? msg : ref + QLatin1Char('\t') + msg;
    // The pair is replaced first, so that a Windows line break becomes one blank and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

int TLogDial::HelpTopicOfLine(const QString& line)
{
    // The last closing parenthesis is paired with the nearest opening one before it, so "x (a)
    // (S13)" yields S13 and topic 13.
    const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
    if (close < 0)
        return 0;
    const qsizetype open = line.lastIndexOf(QLatin1Char('('), close);
    if (open < 0)
        return 0;
    const QString code = line.mid(open + 1, close - open - 1).trimmed();
    static const QRegularExpression form(QStringLiteral("^([CGKST])([0-9]+)$"));
    const QRegularExpressionMatch m = form.match(code);
    if (!m.hasMatch())
        return 0;
    static const QHash<QChar, int> offsets{{u'C', 200}, {u'G', 100}, {u'K', 400}, {u'S', 0}, {u'T', 500}};
    return m.captured(2).toInt() + offsets.value(m.captured(1).front());
}

QString TLogDial::ReferenceOfLine(const QString& line)
{
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    return tab > 0 ? line.left(tab).trimmed() : QString();
}

void TLogDial::AddLogLine(const QString& text, uint8_t type)
{
    // The tab stops are copied into each line, so a later change of FTabs leaves the lines already
    // added as they are.
    FEntries.push_back({text, type, FTabs});
    FChanged = true;
    LineAdded(FEntries.back());
}

void TLogDial::CheckSize()
{
    const QFileInfo fi(FLogName);
    if (FLogName.isEmpty() || !fi.exists() || fi.size() <= kTailleMaxRapport)
        return;
    const int answer = MessageDlgEx(QStringLiteral("Le fichier de rapport commence à être volumineux.\rEffacer le fichier ? (S13)"),
                                    mtConfirmation, mbYes | mbNo, 0, FocusedForm());
    if (answer == mrYes)
        PurgeLog();
}

void TLogDial::SetTabStops(std::vector<int> points)
{
    // An empty list stands for the four default stops; LogLinesToRtf writes them for such a line,
    // and LogLinesFromRtf turns them back into an empty list.
    FTabs = points == DefaultLogTabs() ? std::vector<int>() : std::move(points);
}

void TLogDial::SetDefTabsLength() { FTabs.clear(); }

bool TLogDial::OpenSection(const QStringList& headLines, const QString& header)
{
    try {
        // Every section starts on the log's own tab stops.
        SetDefTabsLength();
        // Comes before the header is added, since a purge empties the lines held and would take
        // the header with them.
        CheckSize();
        // In the file a line of type 4 is plain and one of type 5 is bold, both without a bullet.
        AddLogLine(QString(), 4);
        for (const QString& h : headLines)
            AddLogLine(h, 5);
        AddLogLine(header, 5);
        AddLogLine(QString(), 5);
        return true;
    } catch (...) {
        return false;
    }
}

bool TLogDial::StartLog(const QString& value)
{
    QString header = Now();
    if (!value.isEmpty())
        header = value.contains(QLatin1String("%s")) ? QString(value).replace(QLatin1String("%s"), Now())
                                                     : value + QLatin1Char(' ') + Now();
    return OpenSection({}, header);
}

bool TLogDial::StartLog0(const QString& value)
{
    const QString format = value.isEmpty() ? QStringLiteral("Calcul effectué le : %s") : value;
    const QString header = QString(format).replace(QLatin1String("%s"), Now());
    return OpenSection({CurDoc ? CurDoc->FFileName : QString()}, header);
}

bool TLogDial::StopLog()
{
    bool ok = true;
    try {
        AddLogLine(QLatin1String(kSectionEnd), 4);
    } catch (...) {
        ok = false;
    }
    // Runs even when the closing line could not be added, so the section's other lines still reach
    // the file. The result speaks of the closing line only; SaveToFile shows its own failure.
    SaveToFile();
    return ok;
}

bool TLogDial::Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type)
{
    if (!CurDoc)
        return false;
    if (LogOnly) {
        if (!ref.trimmed().isEmpty() || !msg.isEmpty())
            AddLogLine(WarningLine(ref, msg), type);
        return true;
    }
    const TMainWindowServices* main = MainWindowServices();
    const TOptCalcAuto options = main ? main->GetCalcAuto() : TOptCalcAuto{{0}, {}, {1}, {0}, {1}, {1}, {1}};
    const bool calAval = CurDoc->FRecFer.CalAval;
    bool confirm = options.ValiderAlertes;
    if (!calAval && !options.AvecRapport && !options.ValiderAlertes)
        confirm = true;
    bool written = false;
    if (options.AvecRapport) {
        AddLogLine(WarningLine(ref, msg), type);
        written = true;
    }
    // Types past mtCustom go to the log at most and never open a box.
    if (type > mtCustom)
        return written;
    // A log without a window counts as shown.
    const bool shown = !IsShown || IsShown();
    // A box opens in two cases: alerts are to be confirmed and there is a reference, or CalAval is
    // off and the message is not in a visible log. With the report on, its window hidden and
    // CalAval off, a message is thus both logged and boxed; with CalAval on and no reference, no
    // box opens whatever the options.
    const bool box = (confirm && !ref.trimmed().isEmpty()) || (!(written && shown) && !calAval);
    if (box) {
        QString text = ref.trimmed().isEmpty() ? msg : ref + QStringLiteral(": \r\n") + msg;
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (!text.trimmed().isEmpty())
            MessageDlgEx(text, type, mbOK | mbHelp, helpNumber, FocusedForm());
    }
    return written;
}

void TLogDial::AfficherEtatCir(const TRecCir& rec)
{
    QString text;
    switch (rec.DataResult.EtatCir) {
    case 0:
        // State 0 reads as conforming only when all four calculation flags are set, except that a
        // StyleSpec of 1 or 2 needs none of them.
        text = (rec.IsCalcSI && rec.IsCalcDU && rec.IsCalcCI && rec.IsCalcCC) || rec.StyleSpec == 1 ||
                       rec.StyleSpec == 2
                   ? QStringLiteral("Circuit conforme")
                   : QStringLiteral("Circuit non vérifié");
        break;
    case 2:
        text = QStringLiteral("Circuit à recalculer");
        break;
    case 4:
        text = QStringLiteral("%1 non conforme")
                   .arg(rec.DataSais.TypRecepteur != 7   ? QStringLiteral("Câble")
                        : rec.DataSais.Longueur > 0      ? QStringLiteral("Liaison")
                                                         : QStringLiteral("Cana. Préf."));
        break;
    case 8:
        text = QStringLiteral("Prot. non conforme");
        break;
    case 16:
        text = QStringLiteral("Circuit erroné");
        break;
    // A state not listed above, such as 6, adds no line.
    default:
        return;
    }
    // A run without a user has nobody to read a box: when no line of this
    // section says why the circuit failed, its state line says it.
    const uint8_t etat = rec.DataResult.EtatCir;
    const QString ref = rec.DataSais.RepCir.text();
    if ((etat == 2 || etat == 16) && rec.IErreurCir != 0 && CurDoc &&
        (CurDoc->FIgnorerAlerte || CurDoc->FCalculSansFenetre)) {
        // Only the text before the first carriage return is kept, so that the state line gives the
        // reason's first line alone.
        const QString why = TexteErreurCircuit(*CurDoc, rec.IErreurCir, &rec).section(QLatin1Char('\r'), 0, 0).trimmed();
        if (!why.isEmpty() && !SectionSays(ref, why))
            text += QStringLiteral(" : ") + why;
    }
    AddLogLine(WarningLine(ref, text), rec.DataResult.EtatCir == 0 ? mtWarning : mtError);
}

bool TLogDial::SectionSays(const QString& ref, const QString& text) const
{
    const QString line = WarningLine(ref, text);
    // Read from the newest line back to the last closing line, so reasons given in earlier
    // sections do not count. A logged line that goes on after the text still matches, as only its
    // start is compared.
    for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it) {
        if (it->text == QLatin1String(kSectionEnd))
            break;
        if (it->text.startsWith(line))
            return true;
    }
    return false;
}

void TLogDial::SetLogName(const QString& name)
{
    if (QString::compare(name, FLogName, Qt::CaseInsensitive) != 0) {
        // Saved under the old name first, because RefreshLog replaces the lines held with those of
        // the new file when it can be read.
        SaveToFile();
        FLogName = name;
    }
    RefreshLog();
}

void TLogDial::ContinueLogFile(const QString& name)
{
    // Without a file, the lines held are saved nowhere yet: they wait.
    std::vector<TLogLine> pending;
    // Moved out rather than copied: when the new file does not exist, RefreshLog leaves the lines
    // held alone, and a copy would then add them twice.
    if (FChanged && FLogName.isEmpty())
        pending = std::exchange(FEntries, {});
    SetLogName(name);
    if (pending.empty())
        return;
    // With 10 lines read from the file and 3 waiting, the log holds 13, the file's own first.
    FEntries.insert(FEntries.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    LinesReset();
    // RefreshLog has cleared the mark; unless it is set again, the next save would skip the lines
    // just added.
    FChanged = true;
}

bool TLogDial::SaveToFile()
{
    if (!FChanged || FLogName.isEmpty())
        return false;
    // The working folder's log is a working file, as the working copy is: the
    // save copies it beside the project, flushed there. A log elsewhere is
    // flushed where it stands.
    const bool working = CurDoc && CurDoc->FWork.IsSet() && IsInsideFolder(FLogName, CurDoc->FWork.folder);
    if (!platform::WriteFileAtomically(FLogName, LogLinesToRtf(FEntries), nullptr, platform::TTargetLinks::Refused,
                                       working ? platform::TDurability::Replaceable
                                               : platform::TDurability::Flushed)) {
        ShowMessageEx(QStringLiteral("Impossible d'enregistrer le rapport de calcul %1").arg(FLogName),
                      CurDoc ? CurDoc->HostWidget() : nullptr);
        return false;
    }
    // Reached on success only, so after a failed write the next save tries the same lines again.
    FChanged = false;
    return true;
}

void TLogDial::RefreshLog()
{
    QFile f(FLogName);
    // An empty name, or a file that is missing or cannot be opened, leaves the lines held as they
    // are.
    if (!FLogName.isEmpty() && f.exists() && platform::OpenFile(f, QIODevice::ReadOnly)) {
        TMainWindowServices* main = MainWindowServices();
        if (main)
            main->Progress(QStringLiteral("Chargement du rapport de calcul"), 0);
        FEntries = LogLinesFromRtf(f.readAll());
        if (main)
            main->ProgressEnd();
        LinesReset();
    }
    FChanged = false;
}

bool TLogDial::PurgeLog()
{
    if (FLogName.isEmpty() || !QFileInfo::exists(FLogName))
        return false;
    const bool removed = QFile::remove(FLogName);
    // The lines go even when the file could not be removed; the result tells of the file alone.
    FEntries.clear();
    LinesReset();
    return removed;
}

} // namespace fer
