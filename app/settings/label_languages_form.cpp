#include "settings/label_languages_form.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace fer {

QVector<TLabelLanguage> ReadLabelLanguages(const QString& database, QString* error)
{
    QVector<TLabelLanguage> out;
    try {
        platform::SqlConnection c(database, platform::TConnectMode::cmRead);
        c.open();
        platform::SqlRecordset rs =
            c.select(QStringLiteral("SELECT KeyLanguage, Language FROM LanguagesTable ORDER BY KeyLanguage"));
        for (; !rs.eof(); rs.next())
            out.push_back({rs.value(0).toInt(), rs.value(1).toString()});
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        out.clear();
    }
    return out;
}

TF_ModifLbPckl::TF_ModifLbPckl(const QString& database, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("F_ModifLbPckl"));
    setWindowTitle(QStringLiteral("Localisation"));
    auto* root = new QVBoxLayout(this);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Main_Panel"));
    root->addWidget(m_panel);
    auto* layout = new QVBoxLayout(m_panel);
    layout->addWidget(new QLabel(QStringLiteral("Langues des libellés :"), m_panel));
    m_languages = new QListWidget(m_panel);
    m_languages->setObjectName(QStringLiteral("Languages"));
    layout->addWidget(m_languages);
    QString error;
    for (const TLabelLanguage& l : ReadLabelLanguages(database, &error))
        m_languages->addItem(QStringLiteral("%1 (%2)").arg(l.name).arg(l.key));
    if (!error.isEmpty())
        layout->addWidget(new QLabel(error, m_panel));
}

TF_ModifLbPckl::~TF_ModifLbPckl() = default;

void TF_ModifLbPckl::TakeBackPanel()
{
    if (m_panel && m_panel->parentWidget() != this) {
        m_panel->setParent(this);
        layout()->addWidget(m_panel);
    }
}

bool TF_ModifLbPckl::FormKeyDown(QKeyEvent*) { return false; }

} // namespace fer
