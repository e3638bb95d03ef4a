/*
 * Turns a text template into a recorded metafile, then replays that recording onto a canvas at
 * each Draw with field codes, images and logos filled in. Loading makes two passes over one file:
 * the dictionary pass settles version, page size, parameters and languages, and the script pass
 * then runs the commands into m_mf, reusing the lines and the background picture the first pass
 * kept. Drawing fixes the scale, resolves the band of rows, and plays m_mf through enumRecord,
 * which lets a record play or puts something else in its place. Field texts go through DoGetText,
 * where the current language is looked up first and the event handler runs after. CAD backgrounds
 * are the exception: their texts are translated while the drawing is loaded, steered by the
 * namespace-level variables below.
 */
#include "print/folio/folio.h"
#include "print/folio/folio_rows.h"
#include "helpers/dxf_export_flag.h"

#include "dxfexport/dxf_export.h"
#include "helpers/timing_log.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/files/picture_file.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/paths/stored_path.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/text_encoding.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/print_globals.h"
#include "print/framework/printer_out.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <cmath>
#include <stdexcept>

namespace fer {

// Non-null only while drawTemplate loads a CAD background; it tells the text hook which folio's
// languages to use.
TFolio* ConvertingFolio = nullptr;
// Switched off while a CAD background is merely measured, so that the hook leaves its texts alone.
bool CadTextSubstitution = true;
// Copies of the ratios from the latest SetMapRect, whichever folio made the call.
double FolioRatioX = 1, FolioRatioY = 1;
// Used for CAD texts when no folio is converting, for example a drawing loaded through DrawImage.
std::function<void(QString& text)> CadTextSubstitutionFallback;

// Edits the text in place. Texts without an '@' hold no field code and leave at once, which spares
// the lookup for ordinary drawing labels.
void CadTextSubstitutionHook(QString& text)
{
    if (!CadTextSubstitution || text.isEmpty() || !text.contains(QLatin1Char('@')))
        return;
    if (ConvertingFolio) {
        // The copy keeps the key apart from the output, because DoGetText takes the key by
        // reference and assigns the other argument. Its result can be ignored: a text without a
        // translation simply stays as it was.
        const QString old = text;
        ConvertingFolio->DoGetText(old, text, nullptr, nullptr);
        return;
    }
    if (CadTextSubstitutionFallback)
        CadTextSubstitutionFallback(text);
}

namespace {

struct TCommandName {
    const char* name;
    int code;
};

// Searched in both directions, first match wins. Names must be in upper case, since CommandCode
// raises its input before comparing. The ";" entry serves CommandName only: CommandCode answers
// for semicolons before it reaches the table.
const TCommandName kCommands[] = {
    {"BEGIN", fcBegin},         {"PENCOLOR", fcPenColor},     {"PENSIZE", fcPenSize},       {"PENNORMAL", fcPenNormal},
    {"MOVETO", fcMoveTo},       {"MOVE", fcMove},             {"LINETO", fcLineTo},         {"LINE", fcLine},
    {"PLAN", fcPlan},           {"FRAMERECT", fcFrameRect},   {"PAINTRECT", fcPaintRect},   {"FRAMEOVAL", fcFrameOval},
    {"PAINTOVAL", fcPaintOval}, {"FRAMEARC", fcFrameArc},     {"TEXTFONT", fcTextFont},     {"TEXTSIZE", fcTextSize},
    {"TEXTDIR", fcTextDir},     {"DRAWSTRING", fcDrawString}, {"DRAWMETAFILE", fcDrawMetafile},
    {"DRAWLOGO", fcDrawLogo},   {"DRAWLOGO2", fcDrawLogo2},   {"DRAWLOGO3", fcDrawLogo3},   {"DRAWLOGO4", fcDrawLogo4},
    {"DRAWOMRA", fcDrawOmra},   {";", fcComment},             {"BRUSHCOLOR", fcBrushColor}, {"END", fcEnd},
};

// The templates' palette: the twenty colours of the default system palette.
const QRgb kPalette[20] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),   qRgb(0, 0, 128),
    qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192), qRgb(192, 220, 192), qRgb(166, 202, 240),
    qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
};

// Strict on purpose of its callers' error paths: an empty or non-numeric text throws instead of
// giving 0. During loading the exception climbs to ImportFromFile and fails the template; in
// DoGetImage it makes the tag invalid.
int toInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + text + "' n'est pas une valeur entière correcte").toStdString());
    return v;
}

// A sign is not a digit, so "-1" is taken for a colour name by the caller, not for a palette
// entry.
bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

// Falls back to the normalised path when nothing matches, so callers still need an existence test
// and have a name to put in their message.
QString resolved(const QString& path)
{
    const QString n = platform::normaliseSeparators(path);
    const QString found = platform::findPathIgnoringCase(n);
    return found.isEmpty() ? n : found;
}

bool isMetafileName(const QString& f)
{
    return f.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive) ||
           f.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive);
}

bool isCadName(const QString& f)
{
    return f.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive) ||
           f.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive);
}

bool isDxfName(const QString& f) { return f.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive); }

// Reads a CAD background: a DXF drawing, its texts through the CAD text hook;
// the other CAD drawings are refused with a message naming the file.
bool loadCadDrawing(const QString& file, platform::TMetafile& picture, QString& error)
{
    if (!isDxfName(file)) {
        error = platform::RefusedDrawingMessage(file);
        return false;
    }
    platform::TDxfReadOptions options;
    // The hook reads its switches at the time of each text, so a caller chooses the treatment by
    // setting ConvertingFolio or CadTextSubstitution around this call.
    options.textFilter = [](QString& text) { CadTextSubstitutionHook(text); };
    return platform::LoadDxfFile(file, picture, &error, options);
}

} // namespace

// Drops every character up to and including the space at both ends, hence tabs too and the
// carriage return left when a file is split on line feeds: "\tMOVETO 1,2\r" gives "MOVETO 1,2".
QString TrimControls(const QString& s)
{
    int a = 0, b = int(s.size());
    while (a < b && s[a].unicode() <= ' ')
        ++a;
    while (b > a && s[b - 1].unicode() <= ' ')
        --b;
    return s.mid(a, b - a);
}

// Entries outside 0 to 19 give black instead of reading past the table.
QColor FolioPaletteColor(int entry) { return entry >= 0 && entry < 20 ? QColor(kPalette[entry]) : QColor(Qt::black); }

TFolio::TFolio(QObject* owner) : QObject(owner), FLanguages(this) {}

TFolio::~TFolio()
{
    // The hook dereferences this pointer, so it must not outlive the folio.
    if (ConvertingFolio == this)
        ConvertingFolio = nullptr;
}

// At 254 units to the inch one unit is a tenth of a millimetre: 2100 by 2970 is an A4 sheet. The
// script's coordinates use the same unit.
void TFolio::SetSize(int width, int height) { m_mf.SetSize(width, height, 254.0, 254.0); }

void TFolio::logError(const QString& message)
{
    // This list belongs to the folio and is emptied at each import, so it receives the message
    // even when the run-wide set below keeps it from being printed again.
    if (LoadErrors.contains(message))
        return;
    LoadErrors << message;
    // Told once a run, whatever the number of printers that load the template.
    static QSet<QString> told;
    if (told.contains(message))
        return;
    told.insert(message);
    qWarning().noquote() << message;
    if (TimingLog)
        TimingLog->Ajouter_ligne(message);
}

QString TFolio::CommandName(int code) const
{
    for (const TCommandName& c : kCommands)
        if (c.code == code)
            return QString::fromLatin1(c.name);
    return QString();
}

// Only the first word counts, in any case: "moveto 10,20" is looked up as MOVETO. An unknown word
// is deliberately no error but fcComment, which DoScriptCommand can turn into a parameter.
int TFolio::CommandCode(const QString& name) const
{
    QString t = name.trimmed().toUpper();
    const int blank = int(t.indexOf(QLatin1Char(' ')));
    if (blank >= 0)
        t.truncate(blank);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return fcComment;
    for (const TCommandName& c : kCommands)
        if (t == QLatin1String(c.name))
            return c.code;
    return fcComment;
}

// Splits a line into a command word and its comma-separated arguments, appended to what the list
// already holds. "LINETO 10, 20;fin" gives "LINETO", "10" and "20": the word ends at the first
// blank, each argument is trimmed, and the remark is cut from the last one. A blank line adds
// nothing, so callers must test for an empty list.
void TFolio::GetValues(const QString& fields, QStringList& list, bool fIn)
{
    QString line = TrimControls(fields);
    if (line.isEmpty())
        return;
    // Comment lines stay whole, commas included, because the script may carry raw instructions in
    // them.
    if (line.startsWith(QLatin1Char(';'))) {
        list << line;
        return;
    }
    if (fIn) {
        const int semi = int(line.indexOf(QLatin1Char(';')));
        if (semi >= 0)
            line = TrimControls(line.left(semi));
    }
    // Remembered so that the test at the end counts this call's values and not those already in
    // the list.
    const int before = int(list.size());
    const int blank = int(line.indexOf(QLatin1Char(' ')));
    if (blank < 0) {
        list << line;
    } else {
        list << line.left(blank);
        const QString rest = line.mid(blank + 1);
        for (const QString& v : rest.split(QLatin1Char(',')))
            list << v.trimmed();
    }
    if (list.size() - before > 1 && list.last().contains(QLatin1Char(';')))
        list.last() = list.last().left(int(list.last().indexOf(QLatin1Char(';')))).trimmed();
}

bool TFolio::FileExists() const { return !FFileName.isEmpty() && QFileInfo::exists(FFileName); }

void TFolio::SetModels(int value, bool on)
{
    if (on)
        FModels.insert(value);
    else
        FModels.remove(value);
}

void TFolio::SetLanguages(const TFolioLanguages&)
{
    // Throws on every call, whatever the argument; the languages come from the template's
    // sections.
    throw std::logic_error((QString::fromLatin1(metaObject()->className()) +
                            QStringLiteral(" : write Languages not implemnted"))
                               .toStdString());
}

void TFolio::SetCurrentLanguage(int index)
{
    // Negative values are ignored, so -1 cannot be used to deselect a language; only an index past
    // the end throws.
    if (index < 0 || index == FCurrentLanguage)
        return;
    if (index >= FLanguages.size())
        throw std::out_of_range("List index out of bounds");
    FCurrentLanguage = index;
}

// ---- parameters

TPageRect TFolio::FreeRect() const
{
    // Starts from the whole page and replaces each edge separately, so a missing or non-numeric
    // part of the parameter keeps that edge's default.
    TPageRect r(0, 0, Width(), Height());
    const QString v = FParams.Values(QStringLiteral("@FREERECT"));
    if (!v.isEmpty()) {
        const QStringList parts = v.split(QLatin1Char(','));
        int* edges[4] = {&r.Left, &r.Top, &r.Right, &r.Bottom};
        for (int i = 0; i < 4 && i < parts.size(); ++i) {
            bool ok = false;
            const int n = parts[i].trimmed().toInt(&ok);
            if (ok)
                *edges[i] = n;
        }
    }
    // For the right and bottom edges, -1 stands for the far side, and both it and an oversized
    // value end 5 units inside the page. On a 2100 by 2970 page, "100,100,-1,5000" becomes 100,
    // 100, 2095, 2965.
    if (r.Right == -1 || r.Right > Width())
        r.Right = Width() - 5;
    if (r.Bottom == -1 || r.Bottom > Height())
        r.Bottom = Height() - 5;
    return r;
}

void TFolio::SetFreeRect(const TPageRect& r)
{
    // Same order and separators as FreeRect parses; its limits are applied on reading, not here.
    FParams.SetValues(QStringLiteral("@FREERECT"), QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
}

// A missing or non-numeric parameter reads as 0, which is what QString::toInt returns on failure.
// The two other single-number readers below behave alike.
int TFolio::LargCols() const { return FParams.Values(QStringLiteral("@LargCol")).trimmed().toInt(); }

QPoint TFolio::DebCol() const
{
    const QStringList p = FParams.Values(QStringLiteral("@DebCol")).split(QLatin1Char(','));
    // Both coordinates are needed; with only one the result is the origin.
    if (p.size() < 2)
        return {};
    return QPoint(p[0].trimmed().toInt(), p[1].trimmed().toInt());
}

int TFolio::HautRangs() const { return FParams.Values(QStringLiteral("@HautRang")).trimmed().toInt(); }

int TFolio::NbSymbCol() const { return FParams.Values(QStringLiteral("@SYMBCOL")).trimmed().toInt(); }

// ---- loading

void TFolio::ImportFromFile(const QString& fileName)
{
    // The previous template's drawing, parameters and languages go before anything can fail, so a
    // failed import does not go on printing the old page.
    m_mf.Clear();
    m_mf.SetSize(0, 0);
    FParams.Clear();
    FLanguages.Clear();
    FCurrentLanguage = -1;
    FFilePath.clear();
    GraphicWidth = GraphicHeight = 0;
    FFondFolioPresent = false;
    AcadFile = false;
    LoadErrors.clear();
    // Assumed failed from the start, so that each early return below reports a failure without
    // further code.
    LoadFailed = true;
    if (fileName.isEmpty())
        return;
    // A template that stands there but cannot be read is named (a missing one is its caller's to say).
    if (const QString refusal = platform::StandingFileRefusal(fileName); !refusal.isEmpty()) {
        platform::TellRefusedRead(fileName, refusal);
        logError(QStringLiteral("Le modèle de folio %1 ne peut pas être lu (%2)").arg(fileName, refusal));
        return;
    }
    if (!QFileInfo::exists(fileName))
        return;
    const QFileInfo info(fileName);
    // Must be set before the dictionary pass, which already looks for the background beside the
    // template. The trailing slash lets file names be appended directly.
    FFilePath = info.absolutePath() + QLatin1Char('/');
    FFileName = fileName;
    bool read = true;
    // The order matters: the dictionary pass sets FVersion, which decides where a DRAWMETAFILE
    // line holds its file name, and the page size the script is recorded in. A bad number in
    // either pass throws and lands here, which marks the load as failed but does not let the
    // exception reach the caller.
    try {
        ImportDictionaryFromFile(fileName);
        ImportScriptFromFile(fileName);
    } catch (const std::exception& e) {
        read = false;
        logError(QStringLiteral("Le modèle de folio %1 est illisible : %2")
                     .arg(info.fileName(), QString::fromUtf8(e.what())));
    }
    // An exception can skip the clean-up at the end of the script pass, so the kept lines and
    // picture are released here as well.
    forgetDictionaryReads();
    if (FLanguages.isEmpty())
        logError(QStringLiteral("Le modèle de folio %1 n'a aucune section de langue : les pages sont imprimées sans "
                                "cadre.")
                     .arg(info.fileName()));
    // Without a language section the current language stays at -1 and Draw returns at once, hence
    // the load counts as failed even if every line was readable.
    LoadFailed = !read || FLanguages.isEmpty();
    // GraphicWidth stays 0 when no background was drawn, so the test also prevents a division by
    // zero. A page 2800 wide over a background 2000 wide gives x = 1.4 and a correction of 1.96; a
    // background wider than the page gives 1.
    if (GraphicWidth > 0) {
        const double x = std::max(1.0, double(Width()) / GraphicWidth);
        CorrectionGrandePolice = x * x;
    }
}

// Walks the script without running it and returns the first background that exists on disk, or an
// empty string. It only looks between BEGIN and END, as the real script pass does.
QString TFolio::findTemplateFile(const QStringList& lines) const
{
    bool inScript = false;
    for (const QString& raw : lines) {
        QStringList values;
        GetValues(raw, values);
        if (values.isEmpty())
            continue;
        const int code = CommandCode(values[0]);
        if (!inScript) {
            inScript = code == fcBegin;
            continue;
        }
        if (code == fcEnd)
            break;
        if (code != fcDrawMetafile)
            continue;
        // The command word is still at index 0 here, so 5 and 3 match arguments 4 and 2 in
        // DoScriptCommand, where that word has been removed. Change both places together.
        const int index = FVersion != 4 ? 5 : 3;
        if (values.size() <= index)
            throw std::invalid_argument("DRAWMETAFILE sans nom de fichier");
        const QString candidate = resolved(FFilePath + values[index]);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

// Name and content are always dropped together. A name left behind would make a later comparison
// succeed and hand out a picture or lines that have already been moved away.
void TFolio::forgetDictionaryReads()
{
    m_measuredFile.clear();
    m_measuredPicture = platform::TMetafile();
    m_linesFile.clear();
    m_lines.clear();
}

void TFolio::ImportDictionaryFromFile(const QString& fileName)
{
    forgetDictionaryReads();
    const platform::TIniFile ini(fileName, false);
    platform::TStringList sections;
    ini.ReadSections(sections);
    const QString general = QStringLiteral("GENERAL");
    // Stay 0 when the size is not given; the maximum taken further down then supplies a usable
    // page.
    int width = 0, height = 0;
    if (!sections.IsEmpty()) {
        FVersion = ini.ReadInteger(general, QStringLiteral("#VERSION"), 0);
        FOrientation = ini.ReadBool(general, QStringLiteral("#ORIENT"), false) ? platform::poLandscape : platform::poPortrait;
        FACDCType = uint8_t(ini.ReadInteger(general, QStringLiteral("#ACDCTYPE"), 0));
        const QString size = ini.ReadString(general, QStringLiteral("#TAILLEPAGE"), QString()).trimmed();
        if (!size.isEmpty()) {
            // Two integers are required: with "2100" alone the second value is empty and toInt
            // throws, which fails the load.
            const QStringList wh = size.split(QLatin1Char(','));
            width = toInt(wh.value(0));
            height = toInt(wh.value(1));
        }
        platform::TPrinterObject& printer = platform::Printer();
        // Loading a template therefore changes the printer itself. It is done before the sizes are
        // queried because the physical width and height follow the orientation.
        if (printer.Orientation() != FOrientation)
            printer.SetOrientation(FOrientation);
        CalcWidth = ini.ReadBool(general, QStringLiteral("#CALCWIDTH"), false);
        CalcHeight = ini.ReadBool(general, QStringLiteral("#CALCHEIGHT"), false);
        // -1 asks for the printer's own sheet, converted from device dots to tenths of a
        // millimetre: 4960 dots at 600 dpi give 4960 * 254 / 600 = 2099. A resolution of 0 yields
        // 0 instead of a division by zero.
        if (width == -1) {
            const int dpi = printer.GetDeviceCaps(platform::LOGPIXELSX);
            width = dpi > 0 ? printer.GetDeviceCaps(platform::PHYSICALWIDTH) * 254 / dpi : 0;
        }
        if (height == -1) {
            const int dpi = printer.GetDeviceCaps(platform::LOGPIXELSY);
            height = dpi > 0 ? printer.GetDeviceCaps(platform::PHYSICALHEIGHT) * 254 / dpi : 0;
        }
        const bool landscape = FOrientation == platform::poLandscape;
        // Fallback page sizes in tenths of a millimetre; version 4 templates get A4, the others a
        // smaller 1800 by 2800 page, swapped for landscape.
        const int defX = FVersion == 4 ? (landscape ? 2970 : 2100) : (landscape ? 2800 : 1800);
        const int defY = FVersion == 4 ? (landscape ? 2100 : 2970) : (landscape ? 1800 : 2800);
        // The view size can only enlarge the page. With version 4 in portrait, a #TAILLEPAGE of
        // 1000,1000 and no #VIEWX, the width is max(1000, 2100) = 2100.
        width = std::max(width, ini.ReadInteger(general, QStringLiteral("#VIEWX"), defX));
        height = std::max(height, ini.ReadInteger(general, QStringLiteral("#VIEWY"), defY));
        FFolioWidth = width;
        FFolioHeight = height;
        SetSize(width, height);
        // The script's lines, read once for the background's name and for the script.
        QString text;
        if (platform::readTextFile(fileName, text)) {
            m_linesFile = fileName;
            m_lines = text.split(QLatin1Char('\n'));
        }
        // Needs FVersion and FFilePath, both set by now. If the file's text could not be read the
        // line list is empty, and so is the name.
        WMFFile = findTemplateFile(m_lines);
        if (isMetafileName(WMFFile)) {
            platform::TMetafile picture;
            QString error;
            if (picture.LoadFromFile(WMFFile, &error)) {
                // The background's real size overrides the configured one for the recording.
                // MMWidth is in hundredths of a millimetre, hence the division by 10.
                SetSize(picture.MMWidth() / 10, picture.MMHeight() / 10);
                // Kept with its name so that drawTemplate can take the picture over without a
                // second read.
                m_measuredFile = WMFFile;
                m_measuredPicture = std::move(picture);
            } else {
                logError(error);
            }
        } else if (isCadName(WMFFile)) {
            AcadFile = true;
            // Measured only: its texts are not translated for that.
            const QScopedValueRollback noSubstitution(CadTextSubstitution, false);
            // Unlike a metafile, this picture is thrown away after measuring: its texts are
            // untranslated, so drawTemplate must load the drawing again with the hook active.
            platform::TMetafile picture;
            QString error;
            if (loadCadDrawing(WMFFile, picture, error))
                SetSize(picture.MMWidth() / 10, picture.MMHeight() / 10);
            else
                logError(error);
        }
        const QString models = ini.ReadString(general, QStringLiteral("#MODEL"), QString()).trimmed();
        // An absent or blank key leaves the model set as it was; otherwise the set is replaced,
        // and parts that are not integers are skipped.
        if (!models.isEmpty()) {
            FModels.clear();
            for (const QString& m : models.split(QLatin1Char(','))) {
                bool ok = false;
                const int v = m.trimmed().toInt(&ok);
                if (ok)
                    FModels.insert(v);
            }
        }
    }
    for (int s = 0; s < sections.Count(); ++s) {
        const QString section = sections[s];
        // Each key with the value a read of it by name gives.
        const auto entries = ini.document().readEntries(section);
        // A section is a language only if its name has two or three characters and a known locale;
        // 0 sends it to the general parameters, which therefore also receive the GENERAL keys.
        const int lcid = (section.size() == 2 || section.size() == 3) ? TFolioLanguages::GetLCIDFromExt(section) : 0;
        if (lcid != 0) {
            TFolioLanguage* lang = FLanguages.Add(lcid);
            if (lang->FLangRec.Ext.isEmpty()) {
                lang->FLangRec.Ext = section;
                lang->FLangRec.Name = section;
            }
            // The first language section becomes current. Index 0 is right because the import
            // emptied the list beforehand.
            if (FCurrentLanguage < 0)
                FCurrentLanguage = 0;
            for (const auto& [key, value] : entries) {
                // A leading '#' separates the language's entries from its parameters; both are
                // stored as "key=value" lines.
                if (key.startsWith(QLatin1Char('#')))
                    lang->Entries.Add(key + QLatin1Char('=') + value);
                else
                    lang->FParams.Add(key + QLatin1Char('=') + value);
            }
            lang->ResolveCharSet();
            continue;
        }
        for (const auto& [key, value] : entries)
            FParams.Add(key + QLatin1Char('=') + value);
    }
    FFactEchelleTxt = AcadFile ? 1.0 : 2.27;
}

void TFolio::ImportScriptFromFile(const QString& fileName)
{
    QStringList lines;
    // The kept lines are valid only for the file the dictionary pass read; for another name the
    // file is read again.
    if (!m_linesFile.isEmpty() && fileName == m_linesFile) {
        lines = std::move(m_lines);
    } else {
        QString text;
        if (!platform::readTextFile(fileName, text)) {
            forgetDictionaryReads();
            return;
        }
        lines = text.split(QLatin1Char('\n'));
    }
    // The lines may just have been moved out, so the name goes at once and cannot match an emptied
    // list.
    m_linesFile.clear();
    m_mf.Clear();
    m_scriptRect = {};
    platform::TMetafileCanvas mc(m_mf, 254.0, 254.0);
    TCanvas& canvas = mc.canvas();
    // In Qt a pen of width 0 is cosmetic: one device pixel at any scale, until a PENSIZE command
    // changes it.
    mc.painter().setPen(QPen(Qt::black, 0));
    mc.painter().setBrush(Qt::NoBrush);
    bool inScript = false;
    for (const QString& raw : lines) {
        QStringList values;
        GetValues(raw, values);
        if (values.isEmpty())
            continue;
        const int code = CommandCode(values[0]);
        // The dictionary sections stand in the same file ahead of BEGIN and are skipped here; END
        // stops the loop, so whatever follows it is not run.
        if (!inScript) {
            inScript = code == fcBegin;
            continue;
        }
        if (code == fcEnd)
            break;
        // A comment keeps its first value, since that branch needs the word itself, either the raw
        // instruction or the name of a parameter.
        if (code != fcComment)
            values.removeFirst();
        DoScriptCommand(canvas, code, values);
    }
    forgetDictionaryReads();
}

void TFolio::DoScriptCommand(TCanvas& canvas, int code, const QStringList& v)
{
    QPainter& p = canvas.painter();
    // A missing argument reads as an empty string and makes toInt throw, so a command with too few
    // numbers stops the script instead of drawing at 0.
    auto n = [&v](int i) { return toInt(v.value(i)); };
    auto rect = [&]() { return TPageRect(n(0), n(1), n(2), n(3)); };
    switch (code) {
    case fcPenSize: {
        QPen pen = p.pen();
        pen.setWidth(n(0));
        p.setPen(pen);
        break;
    }
    case fcPenColor:
    case fcBrushColor: {
        const QString c = v.value(0).trimmed();
        QColor color;
        // Digits select a palette entry, anything else is a name for the handler. Values above 20
        // are cut to 20, one past the table, and so come out black.
        if (allDigits(c)) {
            color = FolioPaletteColor(std::min(toInt(c), 20));
        } else {
            // Without a handler a named colour is black. The mask keeps the three colour bytes of
            // the handler's answer and drops the top one.
            const TFolioGetColor& handler = code == fcPenColor ? FOnGetPenColor : FOnGetBrushColor;
            color = handler ? platform::FromColorRef(handler(this, c) & 0xFFFFFF) : QColor(Qt::black);
        }
        // The pen colour is also the text colour, so PENCOLOR affects the DRAWSTRING commands
        // after it; BRUSHCOLOR does not.
        if (code == fcPenColor) {
            QPen pen = p.pen();
            pen.setColor(color);
            p.setPen(pen);
            canvas.SetTextColor(color);
        } else {
            p.setBrush(color);
        }
        break;
    }
    case fcMoveTo:
        canvas.MoveTo(n(0), n(1));
        break;
    case fcLineTo:
        canvas.LineTo(n(0), n(1));
        break;
    case fcFrameRect: {
        // The brush is taken off to keep the frame hollow, then put back so that a colour set by
        // BRUSHCOLOR still serves later fills.
        const QBrush b = p.brush();
        p.setBrush(Qt::NoBrush);
        canvas.Rectangle(rect());
        p.setBrush(b);
        break;
    }
    case fcPaintRect:
        canvas.FillRect(rect(), p.brush().color());
        break;
    case fcFrameOval:
    case fcPaintOval:
        canvas.Ellipse(rect());
        break;
    case fcFrameArc: {
        const TPageRect r = rect();
        canvas.Arc(r, QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
        break;
    }
    case fcTextFont: {
        QFont f = canvas.Font();
        f.setFamily(v.value(0).trimmed());
        canvas.SetFont(f);
        break;
    }
    case fcTextSize:
        canvas.SetFontHeight(n(0));
        break;
    case fcTextDir:
        n(0);
        break;
    case fcDrawString: {
        // GetValues split the text at its commas, so they are put back here. Blanks next to a
        // comma are lost: "a, b" is drawn as "a,b". The position is the pen's, normally set by a
        // MOVETO.
        const QString s = v.join(QLatin1Char(','));
        if (!s.isEmpty())
            canvas.TextOut(canvas.PenPos().x(), canvas.PenPos().y(), s);
        break;
    }
    case fcDrawMetafile: {
        QString file, mark;
        // Two argument layouts: the long one has the file name fifth; the short one has it third,
        // followed by an optional mark.
        if (FVersion != 4 && v.size() > 4) {
            file = v.value(4);
        } else {
            file = v.value(2);
            mark = v.value(3).trimmed();
        }
        if (file.isEmpty())
            throw std::invalid_argument("DRAWMETAFILE sans nom de fichier");
        FOffsetFolio = QPoint(n(0), n(1));
        // The raw name is stored first and replaced by the full path only once the file is found.
        WMFFile = file;
        const QString full = resolved(FFilePath + file);
        if (QFileInfo::exists(full)) {
            WMFFile = full;
            // A background carrying a mark is left out when SansCartouche is set; one without a
            // mark is drawn either way.
            if (!(SansCartouche && !mark.isEmpty()))
                drawTemplate(canvas, full);
        } else if (const QString why = platform::StandingFileRefusal(full); !why.isEmpty()) {
            logError(QStringLiteral("Le fond de folio %1 ne peut pas être lu (%2).").arg(full, why));
        } else {
            logError(QStringLiteral("Le fond de folio %1 est introuvable.").arg(file));
        }
        break;
    }
    case fcDrawLogo:
    case fcDrawLogo2:
    case fcDrawLogo3:
    case fcDrawLogo4:
    case fcDrawOmra: {
        if (SansCartouche)
            break;
        const QString refs[] = {FRefLogo, FRefLogo2, FRefLogo3, FRefLogo4, FRefLogoOmra};
        // Relies on the four logo codes being consecutive and on the array following the same
        // order, with the OMRA reference last.
        const int index = code == fcDrawOmra ? 4 : code - fcDrawLogo;
        const QString ref = refs[index];
        // A logo without an existing file leaves no zone in the recording, so it cannot appear at
        // draw time. The OMRA zone is recorded regardless of its file.
        if (code != fcDrawOmra && (ref.isEmpty() || !QFileInfo::exists(ref)))
            break;
        const QString r = QStringLiteral("BEGINLOGOREF \t") + ref + QLatin1Char('\t');
        if (DxfExportFlag)
            canvas.Comment(r);
        const TPageRect zone = rect();
        // Marker, reference, rectangle, marker: enumRecord depends on this sequence. The first
        // marker opens the zone, the reference is remembered, the rectangle is replaced by the
        // picture and the second marker closes the zone.
        canvas.Comment(QString::fromLatin1(kLogoMarker));
        canvas.Comment(r);
        const QBrush b = p.brush();
        p.setBrush(Qt::NoBrush);
        canvas.Rectangle(zone);
        p.setBrush(b);
        canvas.Comment(QString::fromLatin1(kLogoMarker));
        // Left for the block marker of a later DRAWMETAFILE, which writes its left and bottom
        // edges during a DXF export.
        m_scriptRect = zone;
        break;
    }
    case fcComment: {
        const QString line = v.value(0);
        // A line starting with ";\" goes into the metafile as a prefixed raw instruction, and
        // other semicolon lines are dropped. An unknown word becomes a parameter: "NOM 1,2" is
        // stored as "NOM=1,2".
        if (line.startsWith(QLatin1String(";\\"))) {
            canvas.Comment(QString::fromLatin1(kRawInstructionPrefix) + line);
        } else if (!line.startsWith(QLatin1Char(';')) && !line.isEmpty()) {
            FParams.Add(line + QLatin1Char('=') + v.mid(1).join(QLatin1Char(',')));
        }
        break;
    }
    default:
        break;
    }
}

void TFolio::drawTemplate(TCanvas& canvas, const QString& file)
{
    const QString block = ValidDXFName(QFileInfo(file).completeBaseName());
    if (DxfExportFlag)
        canvas.Comment(DxfMarker(dxfBeginBlock) + block + QLatin1Char(' ') + QString::number(m_scriptRect.Left) +
                       QLatin1Char(' ') + QString::number(m_scriptRect.Bottom));
    if (isMetafileName(file)) {
        platform::TMetafile picture;
        QString error;
        bool loaded = false;
        // Takes over the picture measured in the dictionary pass. It is moved, so a second
        // DRAWMETAFILE of the same file reads it from disk again.
        if (!m_measuredFile.isEmpty() && file == m_measuredFile) {
            picture = std::move(m_measuredPicture);
            loaded = true;
        } else {
            loaded = picture.LoadFromFile(file, &error);
        }
        // Harmless to the running script, which iterates over its own list of lines and not over
        // the member cleared here.
        forgetDictionaryReads();
        if (loaded) {
            FFondFolioPresent = true;
            const int w = picture.MMWidth() / 10, h = picture.MMHeight() / 10;
            // Backgrounds can widen the folio but not shrink it.
            FFolioWidth = std::max(FFolioWidth, w);
            FFolioHeight = std::max(FFolioHeight, h);
            // The first metafile fixes the graphic size, which ImportFromFile later compares with
            // the page to work out its correction.
            if (GraphicWidth == 0)
                GraphicWidth = w;
            if (GraphicHeight == 0)
                GraphicHeight = h;
            Left = Top = 0;
            // Version 4 places the background at its own size; the other versions stretch it over
            // the whole page.
            const QRectF dest = FVersion == 4 ? QRectF(0, 0, w, h) : QRectF(0, 0, Width(), Height());
            platform::PlayMetafile(canvas.painter(), picture, dest);
            m_scriptRect = {0, 0, 0, h};
        } else {
            logError(error);
        }
    } else if (isCadName(file)) {
        FFondFolioPresent = true;
        // While it draws, this folio translates the field codes of its texts.
        platform::TMetafile picture;
        QString error;
        bool loaded = false;
        {
            // Both switches are needed: the first routes the hook to this folio, the second makes
            // DoGetText stop after the language lookup, so the text event is not raised during a
            // load. The inner scope restores them before the picture is played, even if loading
            // throws.
            const QScopedValueRollback converting(ConvertingFolio, this);
            const QScopedValueRollback convertingFlag(FConvertingFolio, true);
            loaded = loadCadDrawing(file, picture, error);
        }
        if (loaded) {
            GraphicWidth = picture.MMWidth() / 10;
            GraphicHeight = picture.MMHeight() / 10;
            platform::PlayMetafile(canvas.painter(), picture, QRectF(0, 0, GraphicWidth, GraphicHeight));
            m_scriptRect = {0, 0, 0, GraphicHeight};
        } else {
            logError(error);
        }
    }
    // Written whether or not the background loaded, so that each begin-block marker has its end.
    if (DxfExportFlag)
        canvas.Comment(DxfMarker(dxfEndBlock) + block + QStringLiteral(" 0 0"));
}

bool TFolio::DrawImage(TCanvas& canvas, const TPageRect& rect, const QString& fileName)
{
    // DXF drawings only, stretched into the rectangle; nothing else is drawn here.
    if (!isDxfName(fileName))
        return false;
    // A load failure is reported only by the return value; the message is not logged.
    platform::TMetafile picture;
    QString error;
    if (!loadCadDrawing(fileName, picture, error))
        return false;
    platform::PlayMetafile(canvas.painter(), picture, QRectF(rect.Left, rect.Top, rect.Width(), rect.Height()));
    return true;
}

// ---- mapping and drawing

TPageRect TFolio::SetMapRect(const TPageRect& rect)
{
    TPageRect result = rect;
    // Without a template file or a page size there is nothing to scale: the ratio is 1 and the
    // rectangle comes back unchanged.
    if (!FileExists() || Width() <= 0 || Height() <= 0) {
        FRatioX = FRatioY = 1;
    } else {
        FRatioX = double(rect.Width()) / Width();
        FRatioY = double(rect.Height()) / Height();
        // The smaller ratio keeps the proportions. A 2100 by 2970 page in a 1050 by 1200 area has
        // ratios 0.5 and 0.404; the second wins and the result is 848 by 1200.
        double r = std::min(FRatioX, FRatioY);
        if (r != 1 && CorrectionGrandePolice != 1)
            r *= CorrectionGrandePolice;
        result.Right = result.Left + int(std::lround(r * Width()));
        result.Bottom = result.Top + int(std::lround(r * Height()));
        FRatioX = FRatioY = r;
        // Only an axis with room to spare is centred: in the case above the page moves right by
        // (1050 - 848) / 2 = 101. The correction can make the result larger than the area, and
        // that axis then keeps its origin.
        if (FCenter) {
            if (rect.Width() > result.Width()) {
                const int dx = (rect.Width() - result.Width()) / 2;
                result.Left += dx;
                result.Right += dx;
            }
            if (rect.Height() > result.Height()) {
                const int dy = (rect.Height() - result.Height()) / 2;
                result.Top += dy;
                result.Bottom += dy;
            }
        }
    }
    FolioRatioX = FRatioX;
    FolioRatioY = FRatioY;
    return result;
}

TPageRect TFolio::MapRect(const TPageRect& r, bool correction) const
{
    // One factor serves both axes because SetMapRect makes the ratios equal. This scales only; the
    // offset of the mapped page is not added.
    const double k = FRatioX * (correction ? CorrectionGrandePolice : 1.0);
    auto m = [k](int v) { return int(std::lround(v * k)); };
    return {m(r.Left), m(r.Top), m(r.Right), m(r.Bottom)};
}

bool TFolio::stackedPresentation() const
{
    // Depends on object ownership: the printer output must have the composite as its QObject
    // parent. No printer, or another kind of parent, counts as not stacked.
    auto* printer = qobject_cast<TCustomPrinterOut*>(FPrinterOut.data());
    if (!printer)
        return false;
    auto* composite = dynamic_cast<TCompositePrinterOut*>(printer->parent());
    return composite && composite->Presentation == p_Empilee;
}

int TFolio::pageNumber() const
{
    auto* printer = qobject_cast<TCustomPrinterOut*>(FPrinterOut.data());
    if (!printer)
        return FCurrentPage;
    // The parent output's page takes precedence over the printer's own; without a printer the last
    // known page is returned.
    if (auto* composite = dynamic_cast<TCustomPrinterOut*>(printer->parent()))
        return composite->ActualPage();
    return printer->ActualPage();
}

void TFolio::writeFolioStart(TCanvas& canvas, const TPageRect& target)
{
    QString name = FPrinterOut ? FPrinterOut->objectName() : QString();
    // Cuts the name at its last underscore: "Folio_A_3" gives "Folio_A", and a name without one
    // stays whole.
    const int underscore = int(name.lastIndexOf(QLatin1Char('_')));
    if (underscore >= 0)
        name.truncate(underscore);
    FBlockName = name;
    // Refreshed before the layer names, which are built from it.
    FCurrentPage = pageNumber();
    const bool stacked = stackedPresentation();
    m_folioLayer = FolioLayerName(QStringLiteral("FOLIO"), stacked, FCurrentPage, FPrefixExportDXF);
    m_textLayer = FolioLayerName(QStringLiteral("TEXT"), stacked, FCurrentPage, FPrefixExportDXF);
    m_schemaLayer = FolioLayerName(QStringLiteral("SCHEMA"), stacked, FCurrentPage, FPrefixExportDXF);
    // These comments are instructions for the DXF export: the layer first, then the folio with its
    // corners as left, bottom, right, top.
    canvas.Comment(DxfMarker(dxfChangeLayer) + m_folioLayer);
    canvas.Comment(DxfMarker(dxfBeginFolio) + QStringLiteral("%1 %2 %3 %4")
                                                   .arg(target.Left)
                                                   .arg(target.Bottom)
                                                   .arg(target.Right)
                                                   .arg(target.Top));
}

void TFolio::writeFolioEnd(TCanvas& canvas)
{
    canvas.Comment(DxfMarker(dxfChangeLayer) + m_textLayer);
    // A first pass finds out whether both tables occur. Only then are the CI blocks skipped in the
    // second pass, and their end markers are still written.
    bool conf = false, ci = false;
    for (int i = 0; i < FBlockAttrib.Count(); ++i) {
        conf = conf || FBlockAttrib.Items(i).FTableName.compare(QLatin1String("CONF"), Qt::CaseInsensitive) == 0;
        ci = ci || FBlockAttrib.Items(i).FTableName.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0;
    }
    for (int i = 0; i < FBlockAttrib.Count(); ++i) {
        const TAttributsBlock block = FBlockAttrib.Items(i);
        const bool skipped = conf && ci && block.FTableName.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0;
        if (!skipped) {
            TAttribInfos infos;
            // A true result means the handler has dealt with the block. Otherwise the identifier
            // it filled in is treated as a field: "@" plus the Id is resolved, then drawn at -10,
            // -10, off the page origin.
            if (!DoGetAttributGUID(block, infos) && !infos.Id.isEmpty()) {
                const QString old = QLatin1Char('@') + infos.Id;
                QString value = old;
                if (!DoGetText(old, value, nullptr, &canvas))
                    FolioDrawText(canvas, -10, !NotGdiUsed, this, nullptr, nullptr, value, old, -10);
            }
        }
        canvas.Comment(DxfMarker(dxfEndBlockAttrib) + block.FBlockName + QStringLiteral(" 0 0"));
    }
    canvas.Comment(DxfMarker(dxfChangeLayer) + m_folioLayer);
    canvas.Comment(DxfMarker(dxfEndFolio));
    // Leaves the schema layer current, so content drawn after the folio lands there.
    canvas.Comment(DxfMarker(dxfChangeLayer) + m_schemaLayer);
}

void TFolio::Draw(TCanvas& canvas, const TPageRect& rect)
{
    if (FCurrentLanguage < 0)
        return;
    // The canvas belongs to the caller, so its character set is put back at the end.
    const uint8_t savedCharSet = canvas.CharSet();
    canvas.SetCharSet(CurrentFolioCharSet);
    if (DxfExportFlag)
        writeFolioStart(canvas, rect);
    if (!m_mf.IsEmpty()) {
        const TPageRect mapped = SetMapRect(rect);
        TPageRect clip = mapped;
        clip.Right -= 1;
        clip.Bottom -= 1;
        canvas.SaveDC();
        canvas.IntersectClipRect(clip);
        // Playback state starts afresh, since the zone flag is a toggle and a leftover value would
        // invert it. The band must be placed before playing because enumRecord reads its results.
        m_inLogoZone = false;
        m_lastComment.clear();
        placeBandRows();
        // The callback's result decides each record: true plays it as recorded, false suppresses
        // it because it was replaced or left out.
        platform::PlayMetafile(canvas.painter(), m_mf, mapped.toQRectF(),
                               [this](platform::TMetafilePlayer& player, platform::TMetaRecord& r) {
                                   return enumRecord(player, r);
                               });
        canvas.RestoreDC();
    }
    if (DxfExportFlag)
        writeFolioEnd(canvas);
    canvas.SetCharSet(savedCharSet);
}

TPageRect TFolio::FitRectToAspect(int w, int h, const TPageRect& bounds, bool center)
{
    // An unusable size is treated as a square, which avoids dividing by zero.
    if (w <= 0 || h <= 0)
        w = h = 1;
    const double q = double(w) / h;
    TPageRect r = bounds;
    // The longer side is fitted first, then the other is checked. A 400 by 200 picture in 300 by
    // 100 starts as 300 by 150, is too high, and ends as 200 by 100; centring moves it right by
    // 50.
    if (q > 1) {
        int height = int(std::lround(bounds.Width() / q));
        int width = bounds.Width();
        if (height > bounds.Height()) {
            height = bounds.Height();
            width = int(std::lround(q * height));
        }
        r.Right = r.Left + width;
        r.Bottom = r.Top + height;
    } else {
        int width = int(std::lround(q * bounds.Height()));
        int height = bounds.Height();
        if (width > bounds.Width()) {
            width = bounds.Width();
            height = int(std::lround(width / q));
        }
        r.Right = r.Left + width;
        r.Bottom = r.Top + height;
    }
    if (center) {
        const int dx = (bounds.Width() - r.Width()) / 2, dy = (bounds.Height() - r.Height()) / 2;
        r.Left += dx;
        r.Right += dx;
        r.Top += dy;
        r.Bottom += dy;
    }
    return r;
}

void TFolio::drawLogo(TCanvas& canvas, const TPageRect& zone)
{
    const QString refs[] = {FRefLogo, FRefLogo2, FRefLogo3, FRefLogo4, FRefLogoOmra};
    const QImage* pictures[] = {&FLogo, &FLogo2, &FLogo3, &FLogo4, &FLogoOMRA};
    const QImage* picture = nullptr;
    // The picture is found by looking for each current reference in the recorded comment. A
    // reference changed since the import no longer matches, and nothing is drawn in its zone.
    for (int i = 0; i < 5; ++i) {
        if (!refs[i].isEmpty() && m_lastComment.contains(refs[i])) {
            picture = pictures[i];
            break;
        }
    }
    if (!picture || picture->isNull())
        return;
    const TPageRect fitted = FitRectToAspect(picture->width(), picture->height(), zone, true);
    const QString lb = QString::number(fitted.Left) + QLatin1Char(' ') + QString::number(fitted.Bottom);
    canvas.Comment(DxfMarker(dxfBeginBlock) + QStringLiteral("LOGO_") + FPrefixExportDXF + QLatin1Char(' ') + lb);
    canvas.painter().drawImage(fitted.toQRectF(), *picture);
    canvas.Comment(DxfMarker(dxfEndBlock) + QStringLiteral("LOGO_") + FPrefixExportDXF + QLatin1Char(' ') + lb);
    // Takes what follows the keyword, that is the reference with its tabs, so the end marker names
    // the same logo as the begin comment.
    const int blank = int(m_lastComment.indexOf(QLatin1Char(' ')));
    canvas.Comment(DxfMarker(dxfEndLogoRef) + (blank >= 0 ? m_lastComment.mid(blank + 1) : QString()) + lb);
}

bool TFolio::enumRecord(platform::TMetafilePlayer& player, platform::TMetaRecord& r)
{
    switch (r.Type) {
    case platform::emr::HEADER:
        m_inLogoZone = false;
        return true;
    case platform::emr::EOF_:
        // The paint event fires at the last record, so the handler draws over the finished
        // template, still within the clip set by Draw.
        DoPaint(player.Canvas());
        return true;
    case platform::emr::GDICOMMENT: {
        const QString text = platform::fromCp1252(r.Data);
        // Inside a zone each comment is remembered, however short, so a brief logo reference is
        // not missed; outside, those under 36 bytes are ignored.
        if (r.Data.size() >= 36 || m_inLogoZone)
            m_lastComment = text;
        if (text.startsWith(QLatin1String(kLogoMarker))) {
            // The same marker opens and closes a zone, so it simply flips the flag.
            m_inLogoZone = !m_inLogoZone;
            return false;
        }
        return true;
    }
    case platform::emr::RECTANGLE:
        if (m_inLogoZone && m_lastComment.startsWith(QLatin1String("BEGINLOGOREF "))) {
            drawLogo(player.Canvas(), r.Box);
            // Cleared so that only the first rectangle after a reference becomes the logo.
            m_lastComment.clear();
            return false;
        }
        return true;
    case platform::emr::EXTTEXTOUTW: {
        if (r.Text.isEmpty())
            return true;
        const QString text = r.Text;
        if (text.startsWith(QLatin1String("{img"))) {
            // The result is ignored: a malformed image tag is dropped, not printed as text.
            DoGetImage(text, &player.Canvas(), &r);
            return false;
        }
        // A row of the band of field rows is left out, or drawn at its place.
        const platform::TMetaRecord* record = &r;
        platform::TMetaRecord moved;
        // Both band limits are inclusive. A row without a place is one that CompactRows left out,
        // and its texts vanish with it.
        if (m_rowBand && r.P1.y() >= m_rowBand->first && r.P1.y() <= m_rowBand->second) {
            const auto place = m_rowPlaces.constFind(r.P1.y());
            if (place == m_rowPlaces.constEnd())
                return false;
            if (const int dy = *place - r.P1.y(); dy != 0) {
                // Works on a copy so that the recorded position stays intact. A row recorded at
                // 1200 and placed at 1150 moves its point and box by -50.
                moved = r;
                moved.P1.ry() += dy;
                moved.Box.Top += dy;
                moved.Box.Bottom += dy;
                record = &moved;
            }
        }
        QString value = text;
        if (const auto resolved = m_rowBand ? m_bandTexts.constFind({r.P1, text}) : m_bandTexts.cend();
            resolved != m_bandTexts.cend()) {
            // The text was resolved while the rows were being placed, so the handler is not asked
            // twice. The lookup uses the recorded position, the drawing the moved one, and the
            // flag is restored because resolving other fields may have changed it since.
            value = resolved->value;
            blnAjusterFonte = resolved->adjustFont;
            FolioDrawText(player.Canvas(), record->P1.x(), !NotGdiUsed, this, nullptr, record, value, text,
                          record->P1.y());
        } else if (!DoGetText(text, value, record, &player.Canvas()))
            FolioDrawText(player.Canvas(), record->P1.x(), !NotGdiUsed, this, nullptr, record, value, text,
                          record->P1.y());
        return false;
    }
    default:
        return true;
    }
}

void TFolio::placeBandRows()
{
    m_rowPlaces.clear();
    m_bandTexts.clear();
    // No valid range means no band, and each text is then resolved and drawn where it was
    // recorded.
    m_rowBand = ParseRowBand(FParams.Values(QStringLiteral("@RangsCompacts")));
    if (!m_rowBand)
        return;
    // Each row's value fields resolved beforehand (nothing is drawn): a row
    // prints when one of them gives a text.
    QMap<int, TBandRow> rows;
    for (const platform::TMetaRecord& r : m_mf.Records()) {
        if (r.Type != platform::emr::EXTTEXTOUTW || r.Text.isEmpty())
            continue;
        const int y = r.P1.y();
        if (y < m_rowBand->first || y > m_rowBand->second)
            continue;
        // Creates the row even for a plain label, so CompactRows also sees rows without any field.
        TBandRow& row = rows[y];
        const QString& text = r.Text;
        if (!text.contains(QLatin1Char('@')) || text.startsWith(QLatin1String("@@")) || text.startsWith(QLatin1Char('#')))
            continue;
        row.hasField = true;
        QString value = text;
        // Called without a canvas. A field the handler takes on is not cached, since it has to be
        // called again with the real canvas to draw.
        const bool handled = DoGetText(text, value, &r, nullptr);
        if (!handled)
            m_bandTexts.insert({r.P1, text}, TBandText{value, blnAjusterFonte});
        // Only the part before the first '|' counts, so " |x" is blank. One non-blank or handled
        // field is enough to print the row; a field nobody resolves keeps its own code as text and
        // counts too.
        row.printed = row.printed || handled || !value.section(QLatin1Char('|'), 0, 0).trimmed().isEmpty();
    }
    m_rowPlaces = CompactRows(rows);
}

// ---- events

void TFolio::DoPaint(TCanvas& canvas)
{
    if (FOnPaint)
        FOnPaint(this, canvas, this);
}

bool TFolio::DoGetAttributInfos(const QString& attrib, TAttribInfos& infos)
{
    return FOnGetAttributInfos ? FOnGetAttributInfos(this, attrib, infos) : false;
}

bool TFolio::DoGetAttributGUID(const TAttributsBlock& block, TAttribInfos& infos)
{
    return FOnGetAttributGUID ? FOnGetAttributGUID(this, block, infos) : false;
}

bool TFolio::DoGetText(const QString& oldValue, QString& newValue, const platform::TMetaRecord* text, TCanvas* dc)
{
    // Callers must preset newValue, usually to the old text, because it is left alone when nothing
    // matches. The key is the part before '|': "@NOM|12" is looked up as "@NOM", and a hit
    // replaces the whole text.
    if (FCurrentLanguage >= 0 && FCurrentLanguage < FLanguages.size()) {
        const QString name = oldValue.section(QLatin1Char('|'), 0, 0);
        QString translated;
        if (FLanguages.at(FCurrentLanguage)->Lookup(name, translated))
            newValue = translated;
    }
    // False tells the caller to draw newValue itself; true means the handler has taken care of it.
    if (FConvertingFolio || !FOnGetText)
        return false;
    bool handled = false;
    FOnGetText(this, oldValue, newValue, dc, text, handled);
    return handled;
}

bool TFolio::DoGetImage(const QString& oldValue, TCanvas* dc, const platform::TMetaRecord* text)
{
    try {
        // Skips the four characters of "{img". For {img "a b.png" 100,50} at 200,300 the reference
        // is "a b.png" and the box runs from 200,300 to 300,350.
        QString s = oldValue.mid(4).trimmed();
        QString reference, rest;
        if (s.startsWith(QLatin1Char('"'))) {
            const int last = int(s.lastIndexOf(QLatin1Char('"')));
            reference = s.mid(1, last - 1);
            rest = s.mid(last + 1);
        } else {
            // An unquoted reference ends at the first blank, so a path containing blanks needs
            // quotes. Without any blank the text is taken as numbers alone.
            const int blank = int(s.indexOf(QLatin1Char(' ')));
            if (blank < 0) {
                rest = s;
            } else {
                reference = s.left(blank + 1);
                rest = s.mid(blank);
            }
        }
        rest = rest.trimmed();
        if (rest.endsWith(QLatin1Char('}')))
            rest.chop(1);
        const QStringList numbers = rest.split(QLatin1Char(','));
        TPageRect box;
        const QPoint at = text ? text->P1 : QPoint();
        // Two numbers are a size measured from the text's position, or from the origin without a
        // record; four are the edges themselves. Any other count rejects the tag.
        if (numbers.size() == 2) {
            box = {at.x(), at.y(), at.x() + toInt(numbers[0]), at.y() + toInt(numbers[1])};
        } else if (numbers.size() == 4) {
            box = {toInt(numbers[0]), toInt(numbers[1]), toInt(numbers[2]), toInt(numbers[3])};
        } else {
            return false;
        }
        bool handled = false;
        if (FOnGetImage)
            FOnGetImage(FPrinterOut ? FPrinterOut.data() : this, reference, dc, box, handled);
        const QString file = reference.trimmed();
        // Reads the file directly only if the handler declined and there is a canvas to draw on.
        if (!handled && dc && !file.isEmpty() && QFileInfo::exists(file)) {
            const QImage image = platform::ReadImageFile(file);
            if (!image.isNull())
                dc->painter().drawImage(box.toQRectF(), image);
        }
        // True means the tag was well formed, not that a picture was drawn.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace fer
