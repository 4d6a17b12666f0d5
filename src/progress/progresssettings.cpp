#include "progresswindow.h"

#include "i18n/languagechoice.h"
#include "progress/progresspage.h"

#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using progresspage::note;
using progresspage::scrollPage;
using progresspage::wrapsToWidth;

void ProgressWindow::buildSettingsPage()
{
    // The grown-ups' settings: the child's window's full screen, and the
    // language of these windows.
    m_settingsScroll = scrollPage(m_pages);
    m_settingsPage = new QWidget(m_settingsScroll);
    new QVBoxLayout(m_settingsPage);
    auto *settings = m_settings = new QWidget(m_settingsPage);
    auto *settingsRows = new QVBoxLayout(settings);
    settingsRows->setContentsMargins(0, 0, 0, 0);
    settingsRows->addWidget(m_fullScreen);
    settingsRows->addWidget(note(m_fullScreen->toolTip(), settings));
    settingsRows->addSpacing(12);
    m_language = new LanguageChoice(settings);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(m_language);
    languageRow->addStretch(1);
    settingsRows->addLayout(languageRow);
    settingsRows->addStretch(1);
    m_settingsPage->layout()->addWidget(settings);
    wrapsToWidth(m_settingsPage);
    m_settingsScroll->setWidget(m_settingsPage);
}
