/*
 * Decides the preferences dialog's questions that need no widget, in functions that keep no state
 * between calls. The password check gets its prompts as callbacks and answers through the state it
 * is given as well as its result. The size and stamp functions are arithmetic rounded to whole
 * pixels. The logo functions share one convention: slot 4 works with a full path, the other slots
 * with a base name inside the logos folder.
 */
#include "settings/preferences_rules.h"

#include "document/settings_file.h"
#include "platform/files/durable_file.h"
#include "platform/files/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace fer {

bool PasswordsLetClose(TPasswordState& s, const TConfirmPassword& confirm,
                       const std::function<void(const QString&)>& mismatch)
{
    auto check = [&](QString& pw, bool& edited) {
        // An emptied password passes without a question, so removing one needs no confirmation.
        if (!edited || pw.isEmpty())
            return true;
        QString typed;
        if (!confirm || !confirm(typed)) {
            // A cancellation reaches the caller as an empty text with the flag dropped. A mismatch
            // leaves both as they were, so the next OK asks again.
            pw.clear();
            edited = false;
            return false;
        }
        if (typed != pw) {
            if (mismatch)
                mismatch(QStringLiteral("Non concordance du mot de passe de confirmation."));
            return false;
        }
        return true;
    };
    // The evaluation stops at the first refusal: the write password is not asked for while the
    // read password fails.
    return check(s.readPW, s.readEdited) && check(s.writePW, s.writeEdited);
}

int ScaleSizeToScreen(int value96, int dpi)
{
    return int(std::nearbyint(double(value96) * dpi / 96.0));
}

int ScaleSizeTo96(int valueScreen, int dpi)
{
    // Without a usable dpi the value comes back unchanged, which also avoids a division by zero.
    return dpi > 0 ? int(std::nearbyint(double(valueScreen) * 96.0 / dpi)) : valueScreen;
}

int StoredLabelWidth(int value) { return value > 16383 ? 100 : value; }

// -30 is stored as 30, 30 as 330, and 0 as 360 rather than 0.
int RotationFromPosition(int position) { return position < 0 ? -position : 360 - position; }

int PositionFromRotation(int angle)
{
    // 330 gives back 30; 0 and 360 both give 0.
    return angle < 270 ? -angle : 360 - angle;
}

bool GiveSettingsFileTo(const QString& newConfigFolder, const QString& currentSettingsFile)
{
    QString folder = newConfigFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString target = TSettingsFile::GetWPAName(folder, QString());
    if (QFileInfo::exists(target))
        return true;
    return platform::CopyFileAtomically(currentSettingsFile, target);
}

namespace {

// A stored name written with either separator.
QString BaseName(const QString& stored)
{
    QString s = stored;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s.section(QLatin1Char('/'), -1);
}

bool SameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir(a).absolutePath()).compare(QDir::cleanPath(QDir(b).absolutePath()),
                                                           Qt::CaseInsensitive) == 0;
}

} // namespace

QString LogoFilePath(const QString& logosFolder, const QString& stored, int slot)
{
    if (stored.isEmpty())
        return QString();
    if (slot == 4)
        return stored;
    return QDir(logosFolder).filePath(BaseName(stored));
}

QString CheckLogoFile(const QString& logosFolder, const QString& file, int slot)
{
    if (file.isEmpty())
        return QString();
    const QFileInfo info(file);
    if (slot == 4)
        return file.size() > 255 ? QStringLiteral("Nom de fichier ou chemin trop long (max %1)").arg(255) : QString();
    if (!SameFolder(info.absolutePath(), logosFolder))
        return QStringLiteral("Utiliser les logos placés dans le dossier :\r%1").arg(logosFolder);
    // The length counts the extension: 25 characters pass, 26 are refused.
    if (info.fileName().size() >= 26)
        return QStringLiteral("Nom de fichier ou chemin trop long (max %1)").arg(25);
    return QString();
}

bool LogoNeedsReducedCopy(const QString& file, const QSize& size)
{
    const QString ext = QFileInfo(file).suffix().toLower();
    const bool reducible = ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("png");
    return reducible && (size.width() > 800 || size.height() > 800);
}

QSize ReducedLogoSize(const QSize& size)
{
    return size.scaled(800, 800, Qt::KeepAspectRatio);
}

QString ReducedLogoFile(const QString& logosFolder, const QString& file, int slot)
{
    const QFileInfo info(file);
    if (slot == 4)
        return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" Copie.bmp");
    // 245 characters and the 10 of " Copie.bmp" make 255.
    return QDir(logosFolder).filePath(info.completeBaseName().left(245) + QStringLiteral(" Copie.bmp"));
}

QString WriteReducedLogo(const QString& logosFolder, const QString& file, int slot)
{
    const QImage picture = platform::ReadImageFile(file);
    if (picture.isNull())
        return QString();
    // ReducedLogoSize has already kept the proportions (1600 × 1200 gives 800 × 600), so this
    // scaling just fills that size.
    const QImage reduced = picture.scaled(ReducedLogoSize(picture.size()), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    const QString copy = ReducedLogoFile(logosFolder, file, slot);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The bitmap is encoded in memory first, so a failed encoding leaves the target file
    // untouched.
    if (!reduced.save(&buffer, "BMP") || !platform::WriteFileAtomically(copy, bytes))
        return QString();
    return slot == 4 ? copy : QFileInfo(copy).fileName();
}

bool IsReceiverSymbol(int function, int kind, int complement)
{
    return function == 3 && kind == 10 && (complement == 1 || (complement >= 3 && complement <= 12));
}

int StepReceiverSymbol(int value, int last, int count, const std::function<bool(int)>& isReceiver)
{
    if (value > count - 1)
        return last;
    if (value <= 0)
        return value;
    const int step = value > last ? 1 : -1;
    // The walk starts on `value` itself. From 4 to 5 in a library of 10, with 7 the next receiver,
    // it tries 5, 6 and 7; with no receiver left it reaches 10 and returns 4.
    for (int n = value;; n += step) {
        if (n < 0)
            return -1;
        if (n >= count)
            return last;
        if (isReceiver && isReceiver(n))
            return n;
    }
}

QRect StampPreviewRect(const QRect& r, int kind, const QSize& textExtent, const QSize& picture, int scale,
                       int offsetX, int offsetY)
{
    const auto round = [](double x) { return int(std::nearbyint(x)); };
    // Edges as the page preview counts them: right and bottom just outside.
    const int rl = r.left(), rt = r.top(), rr = r.left() + r.width(), rb = r.top() + r.height();
    int sl = rl, st = rt, sr = rr, sb = rb;
    if (kind == 2) {
        // An empty picture size would divide by zero below; the stamp then keeps the whole
        // rectangle.
        if (!picture.isEmpty()) {
            if (double(r.width()) / r.height() >= double(picture.width()) / picture.height())
                sr = rl + round(double(r.height()) * picture.width() / picture.height());
            else
                sb = rt + round(double(r.width()) * picture.height() / picture.width());
        }
    } else if (!textExtent.isEmpty()) {
        sb = round(double(sr) * textExtent.height() / textExtent.width());
    }
    sr = round(double(sr) * scale / 100.0);
    sb = round(double(sb) * scale / 100.0);
    // For a preview of 200 × 100 at 0,0, a square picture and a scale of 50, both sides are 50.
    // Offsets of 50 % then give min(200, 150) / 2 = 75 across and min(100, 50) / 2 = 25 down.
    const int m = std::min(sr - sl, sb - st);
    const int dx = round(double(std::min(r.width(), rr - m)) * offsetX / 100.0);
    const int dy = round(double(std::min(r.height(), rb - m)) * offsetY / 100.0);
    // QRect's second corner lies inside the rectangle, hence the 1 taken off each outer edge.
    return QRect(QPoint(sl + dx, st + dy), QPoint(sr + dx - 1, sb + dy - 1));
}

} // namespace fer
