#include "dxfexport/dxf_export.h"

#include "helpers/message_dialogs.h"

#include <QFileInfo>

namespace fer {

const QStringList& DxfMarkers()
{
    static const QStringList words = {
        "BEGINBLOCK ",       "ENDBLOCK ",         "CHANGELAYER ",    "BEGINFOLIO ",      "ENDFOLIO ",
        "BEGINADD2BLOCK ",   "ENDADD2BLOCK ",     "BEGINTABLEAU ",   "ENDTABLEAU ",      "BEGINDONOTHING ",
        "ENDDONOTHING ",     "BEGINTEXTINBLOCK ", "ENDTEXTINBLOCK ", "BEGINATTDEF ",     "ENDATTDEF ",
        "BEGINBLOCKATTRIB ", "ENDBLOCKATTRIB ",   "BEGINDXF ",       "ENDDXF ",          "BEGINLOGOREF ",
        "ENDLOGOREF ",       "DRAWTABLE ",        "ENDDRAWTABLE ",
    };
    return words;
}

QString ValidDXFName(const QString& name)
{
    QString s = name;
    for (QChar c : {u' ', u'.', u'+', u'/', u'\\'})
        s.replace(c, QLatin1Char('_'));
    if (s.size() > 30)
        s.truncate(31);
    return s;
}

QString DxfExportUnavailableMessage(const QString& fileName)
{
    return QStringLiteral("Le fichier DXF %1 n'a pas été écrit : l'exportation DXF n'est pas disponible.")
        .arg(QFileInfo(fileName).fileName());
}

bool SaveMetafileToDXF(const QString& fileName, const platform::TMetafile&, int, QString* error)
{
    const QString message = DxfExportUnavailableMessage(fileName);
    if (error)
        *error = message;
    else
        ShowMessageEx(message);
    return false;
}

TSaveDXFParTab::TSaveDXFParTab(QObject*, int version, const QString& fileName)
    : m_fileName(fileName), m_version(version)
{
}

void TSaveDXFParTab::AddWMF2DXF(const platform::TMetafile&, int) { ++m_pages; }

bool TSaveDXFParTab::SaveDXF(int, int)
{
    m_error = DxfExportUnavailableMessage(m_fileName);
    return false;
}

} // namespace fer
