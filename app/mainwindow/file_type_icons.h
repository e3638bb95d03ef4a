#pragma once
// The icons the system shows for files, by extension: one entry per
// extension seen, its icon at the same index in a small (16 pixels) and a
// large (32 pixels) list, both scaled to the screen's dots per inch.
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>

namespace fer {

class TIconesFileList {
public:
    // `general`: the icon of files without extension or without a system icon.
    explicit TIconesFileList(QIcon general = QIcon());

    // The index of the file's icon in both lists.
    int16_t IconIndex(const QString& fileName);

    const QString& FileName() const { return m_fileName; }
    const QString& Ext() const { return m_ext; }
    int Count() const { return static_cast<int>(m_small.size()); }
    const QPixmap& SmallIcon(int index) const { return m_small.at(index); }
    const QPixmap& LargeIcon(int index) const { return m_large.at(index); }
    int SmallSize() const { return m_smallSize; }

    // The screen's dots per inch (a test may set it).
    std::function<double()> Dpi;
    // The system's icon of a file (none: the general icon).
    std::function<QIcon(const QString& fileName)> SystemIcon;

private:
    static int scaled(int size, double dpi);
    void resize(int smallSize);

    QIcon m_general;
    QString m_fileName;
    QString m_ext;
    QHash<QString, int> m_index; // extension (with its point, or empty) -> icon index
    QList<QIcon> m_icons;
    QList<QPixmap> m_small, m_large;
    int m_smallSize = 16;
};

} // namespace fer
