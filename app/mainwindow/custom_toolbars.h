#pragma once
// The tool bars the user makes: a name the program gives ("CustomBar1",
// ...), a caption the user chooses (first "Custom 1", ...) and the commands
// it shows, in order. Kept with the bar layout and made again, before the
// layout is restored, at the next start.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace fer {

struct TCustomToolbar {
    QString name;
    QString caption;
    QStringList commands;
};

class TCustomToolbars {
public:
    const std::vector<TCustomToolbar>& Bars() const { return m_bars; }
    const TCustomToolbar* Find(const QString& name) const;

    // A new empty bar; its name and caption are the first free ones. `takenCaptions`:
    // those of the program's own bars.
    const TCustomToolbar& Create(const QStringList& takenCaptions);
    // False (nothing changed) for an unknown bar, an empty caption or one
    // another bar has.
    bool Rename(const QString& name, const QString& caption, const QStringList& takenCaptions);
    bool Remove(const QString& name);
    // False for an unknown bar, a command not in `known` or one the bar shows already.
    bool AddCommand(const QString& name, const QString& command, const QStringList& known);
    bool RemoveCommand(const QString& name, const QString& command);

    QByteArray Encode() const;
    // The bars stored by Encode; what is not understood is left out: a bar
    // without a valid name or caption, a second bar of one name, commands
    // not in `known`.
    static TCustomToolbars Decode(const QByteArray& stored, const QStringList& known);

private:
    TCustomToolbar* find(const QString& name);
    std::vector<TCustomToolbar> m_bars;
};

} // namespace fer
