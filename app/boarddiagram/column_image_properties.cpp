/*
 * Holds the values of a picture's properties between the record they come from and the record they
 * return to. FirstInit must come first, since it decides whether the picture is a standard
 * diagram, which then forces equal proportions in the setters. Apply and Defaults change nothing
 * in the model and return modified copies.
 */
#include "boarddiagram/column_image_properties.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace fer {

namespace {

int Scale(double value)
{
    // A NaN would pass through the clamp, and its conversion to int is undefined.
    if (!std::isfinite(value))
        return TPropSchemaModel::kMinScale;
    // Halves go to the even number, as the spin boxes round.
    const double whole = std::nearbyint(std::clamp(value, double(TPropSchemaModel::kMinScale),
                                                   double(TPropSchemaModel::kMaxScale)));
    // The value is limited before it is rounded: 0.2 becomes 1, 2.5 becomes 2, 3.5 becomes 4 and
    // 1500 becomes 1000.
    return int(whole);
}

// Only files directly in the folder count, not those of its subfolders; case is ignored.
bool InFolder(const QString& file, const QString& folder)
{
    if (file.isEmpty() || folder.isEmpty())
        return false;
    const QString own = QDir::cleanPath(QFileInfo(file).absolutePath());
    return own.compare(QDir::cleanPath(folder), Qt::CaseInsensitive) == 0;
}

} // namespace

void TPropSchemaModel::FirstInit(const TInsertImg& image, const QString& absoluteFile, const QString& standardFolder)
{
    m_default = false;
    m_file = absoluteFile;
    m_notFound = !QFileInfo(absoluteFile).isFile();
    m_isSchema = InFolder(absoluteFile, standardFolder);
    m_height = image.Height;
    m_width = image.Width;
    m_x0 = image.x0;
    m_y0 = image.y0;
    m_scaleX = Scale(image.ProportionX);
    m_scaleY = Scale(image.ProportionY);
    // The scales loaded above are not made equal here. A proportional record with 50 and 80 shows
    // both until a scale is set or the option is switched on, and Apply would write 50 twice.
    m_proportional = bool(image.Proportional) || m_isSchema;
}

QString TPropSchemaModel::SizeLabel() const
{
    return QStringLiteral("Taille initiale : Hauteur %1 Largeur %2").arg(m_height).arg(m_width);
}

void TPropSchemaModel::SetScaleX(int value)
{
    m_scaleX = Scale(value);
    if (m_proportional)
        m_scaleY = m_scaleX;
}

void TPropSchemaModel::SetScaleY(int value)
{
    m_scaleY = Scale(value);
    if (m_proportional)
        m_scaleX = m_scaleY;
}

void TPropSchemaModel::SetProportional(bool value)
{
    // A standard diagram stays proportional.
    m_proportional = value || m_isSchema;
    if (m_proportional)
        m_scaleY = m_scaleX;
}

TInsertImg TPropSchemaModel::Apply(const TInsertImg& image) const
{
    // Starting from a copy keeps the fields of the record that the model does not handle.
    TInsertImg r = image;
    // The model's int is limited before it is narrowed: 40000 is stored as 32767 instead of
    // wrapping round to a negative place.
    r.x0 = int16_t(std::clamp(m_x0, -32768, 32767));
    r.y0 = int16_t(std::clamp(m_y0, -32768, 32767));
    r.ProportionX = float(std::max(m_scaleX, kMinScale));
    r.ProportionY = float(std::max(m_proportional ? m_scaleX : m_scaleY, kMinScale));
    r.Proportional = m_proportional;
    return r;
}

TImageDefaultValues TPropSchemaModel::Defaults(const TImageDefaultValues& current) const
{
    if (!m_default)
        return current;
    TImageDefaultValues d = current;
    d.x0 = int16_t(std::clamp(m_x0, -32768, 32767));
    d.y0 = int16_t(std::clamp(m_y0, -32768, 32767));
    d.xCoef = float(m_scaleX);
    d.yCoef = float(m_proportional ? m_scaleX : m_scaleY);
    return d;
}

} // namespace fer
