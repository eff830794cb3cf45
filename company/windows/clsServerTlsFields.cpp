/*
 * Builds the fields that ask which TLS a server sign-in shall use, and turns the answer into the
 * settings of a clsServerPlace. The text of the choice field is the one state that decides:
 * ShowRoot follows it on each change, and Read goes by the same text when the window wants the
 * result. The choices are compared as exact texts, so a half-typed one counts as none.
 */
#include "clsServerTlsFields.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompanyLocation.h"
#include "modEntryFunction.h"
#include "modPickListField.h"
#include "ui/modWindowFit.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace {

// Wide enough for the longest choice in the fields' font.
constexpr int kChoiceWidthTwips = 4500;

} // namespace

clsServerTlsFields::clsServerTlsFields(QWidget* window, QGridLayout* grid, int row, const QFont& labelFont,
                                       const QFont& fieldFont)
    : QObject(window), m_window(window)
{
    m_choiceLabel = new QLabel(QStringLiteral("TLS"), window);
    m_choiceLabel->setObjectName(QStringLiteral("lblTls"));
    m_choiceLabel->setFont(labelFont);
    m_choice = modPickListField::Make(window, ChoiceIndex, kChoiceWidthTwips);
    m_choice->setFont(fieldFont);
    // The list is looked up by its object name and used at once without a test, so the name here
    // must stay in step with the one modPickListField gives it.
    auto* list = window->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_%1").arg(ChoiceIndex));
    modPickListField::Fill(
        list, {QString::fromLatin1(WhenOffered), QString::fromLatin1(Required), QString::fromLatin1(Checked)},
        kChoiceWidthTwips);
    // A new company's first sign-in sends no password to a server that does not prove itself.
    modEntryFunction::ComboBox_Let(*m_choice, *list, QString::fromLatin1(Required));
    // Connected after the first choice is set, since ShowRoot uses labels that are made further
    // down; setVisible at the end runs it for the first time.
    connect(m_choice, &QLineEdit::textChanged, this, [this]() { ShowRoot(); });
    grid->addWidget(m_choiceLabel, row, 0);
    grid->addWidget(m_choice, row, 1, Qt::AlignLeft);
    m_proves = new QLabel(window);
    m_proves->setObjectName(QStringLiteral("lblTlsProves"));
    m_proves->setWordWrap(true);
    // The row moves on here, so the root certificate goes one further down: from row 4 the choice
    // is in 4, this line in 5 and the certificate in 6, the three of Rows.
    grid->addWidget(m_proves, ++row, 1);
    m_rootLabel = new QLabel(QStringLiteral("Root Certificate"), window);
    m_rootLabel->setObjectName(QStringLiteral("lblRootCertificate"));
    m_rootLabel->setFont(labelFont);
    m_root = new SmartTextBox(window);
    m_root->setObjectName(QStringLiteral("txtRootCertificate"));
    m_root->setTag(QStringLiteral("P"));
    m_root->setMaxLength(260);
    m_root->setFont(fieldFont);
    grid->addWidget(m_rootLabel, row + 1, 0);
    grid->addWidget(m_root, row + 1, 1);
    setVisible(false);
}

void clsServerTlsFields::setVisible(bool shown)
{
    m_shown = shown;
    m_choiceLabel->setVisible(shown);
    m_choice->setVisible(shown);
    m_proves->setVisible(shown);
    ShowRoot();
}

QString clsServerTlsFields::Proves(const QString& choice)
{
    if (choice == QLatin1String(WhenOffered))
        return QStringLiteral("Proves nothing: the password goes to whatever answers at the host, in plain form if "
                              "it asks so.");
    if (choice == QLatin1String(Required))
        return QStringLiteral("No password goes until the server proves, over this TLS link, that it keeps the "
                              "password (SCRAM with channel binding); the server must offer scram-sha-256.");
    if (choice == QLatin1String(Checked))
        return QStringLiteral("The server's certificate, signed by the shop's root certificate for the host typed, "
                              "proves the server before the password goes.");
    return QString();
}

void clsServerTlsFields::ShowRoot()
{
    m_proves->setText(Proves(m_choice->text()));
    const bool root = m_shown && m_choice->text() == QLatin1String(Checked);
    m_rootLabel->setVisible(root);
    m_root->setVisible(root);
    // The window is fitted again when the root field appears or goes, not on each letter typed
    // into the choice.
    const bool changed = root != m_rootShown;
    m_rootShown = root;
    // Shown once the window is up, the field grows it: it is kept within the screen.
    if (changed && m_window->isVisible() && m_window->layout()) {
        m_window->layout()->activate();
        modWindowFit::Fit(m_window);
    }
}

// The choice is named as the field at fault before anything is tested, and so on success too: the
// caller has to go by the returned text.
QString clsServerTlsFields::Read(clsServerPlace& place, SmartTextBox** atFault) const
{
    const QString chosen = m_choice->text();
    // Emptied first, so that a path from an earlier Read does not stay beside a choice that names
    // none.
    place.rootCertificate.clear();
    *atFault = m_choice;
    if (chosen == QLatin1String(WhenOffered)) {
        place.tls.clear();
        return QString();
    }
    if (chosen == QLatin1String(Required)) {
        // No root certificate is named: libpq would check the certificate against one given.
        place.tls = QStringLiteral("require");
        return QString();
    }
    if (chosen != QLatin1String(Checked))
        return QStringLiteral("TLS \"%1\" is none of its choices: \"%2\", \"%3\" or \"%4\".")
            .arg(chosen, QLatin1String(WhenOffered), QLatin1String(Required), QLatin1String(Checked));
    place.tls = QStringLiteral("verify-full");
    *atFault = m_root;
    // Blanks alone count as no path. A relative path is completed from the working directory:
    // "../root.crt" typed while that is /shop/data becomes /shop/root.crt.
    const QString typed = m_root->text().trimmed();
    if (typed.isEmpty())
        return QStringLiteral(
            "The server's certificate is checked against the shop's root certificate: type the "
            "path of its file under Root Certificate.");
    // Kept whole: the company's Server.ini names it for every later opening.
    place.rootCertificate = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(typed)).absoluteFilePath());
    return place.TlsFault();
}
