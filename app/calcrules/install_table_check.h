#pragma once
// The records of a standard's installation-method (".pse") and
// current-capacity (".cof") tables checked before the calculation takes them:
// a method's code and texts, its kinds; a coefficient row's column and its
// A and n values. A table with a damaged record is refused whole.
#include "records/pose_records.h"

#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <array>
#include <cstddef>

namespace fer {

// Why a record cannot serve (its first field out of range); empty when sound.
QString ControleModePose(const TTypPos& p);
QString ControleCoefPose(const TTypCoef& c);

inline QString ControleEnregistrementTable(const TTypPos& p) { return ControleModePose(p); }
inline QString ControleEnregistrementTable(const TTypCoef& c) { return ControleCoefPose(c); }

// Reads the records of a table from the start of a file into `out` (at most
// its size; `tropLong` set when the file holds more); the count read, -1 when
// the file is missing. A damaged record, a file without any record or one
// that ends inside a record gives -2 and `defaut`, which names the file (and
// the record).
template <typename R, std::size_t N>
int LitTableNormes(const QString& path, std::array<R, N>& out, bool& tropLong, QString& defaut)
{
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return -1;
    int n = 0;
    R r{};
    while (f.read(reinterpret_cast<char*>(&r), sizeof r) == qint64(sizeof r)) {
        if (std::size_t(n) == N) {
            tropLong = true;
            break;
        }
        const QString why = ControleEnregistrementTable(r);
        if (!why.isEmpty()) {
            defaut = QStringLiteral("Le fichier %1 est endommagé : enregistrement %2, %3.")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(n + 1)
                         .arg(why);
            return -2;
        }
        out[std::size_t(n++)] = r;
    }
    if (n == 0) {
        defaut = QStringLiteral("Le fichier %1 est endommagé : il ne contient aucun enregistrement.")
                     .arg(QDir::toNativeSeparators(path));
        return -2;
    }
    if (!tropLong && f.size() % qint64(sizeof r) != 0) {
        defaut = QStringLiteral("Le fichier %1 est endommagé : il s'arrête au milieu de l'enregistrement %2.")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(n + 1);
        return -2;
    }
    return n;
}

} // namespace fer
