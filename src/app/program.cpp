#include "program.h"

#include "countdown/compact.h"
#include "countdown/main.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"

#include <QCoreApplication>
#include <QDir>

Program::Program(Facilities facilities, QString programFolder)
    : m_facilities(std::move(facilities))
    , m_programFolder(std::move(programFolder))
{ }

Program::~Program()
{
    // Windows refer to each other while they go; take the dependants down before the main window.
    m_browseWav.reset();
    m_browseExe.reset();
    m_browseImage.reset();
    m_compact.reset();
    m_config.reset();
    m_main.reset();
}

Main& Program::main()
{
    if (!m_main) {
        m_main = std::make_unique<Main>(*this);
        m_main->Form_Load();
    }
    return *m_main;
}

Config& Program::config()
{
    if (!m_config) {
        m_config = std::make_unique<Config>(*this);
        m_config->Form_Load();
    }
    return *m_config;
}

Compact& Program::compact()
{
    if (!m_compact) {
        m_compact = std::make_unique<Compact>(*this);
        m_compact->Form_Load();
    }
    return *m_compact;
}

BrowseWAV& Program::browseWav()
{
    if (!m_browseWav) {
        m_browseWav = std::make_unique<BrowseWAV>(*this);
        m_browseWav->Form_Load();
    }
    return *m_browseWav;
}

Browse_EXE& Program::browseExe()
{
    if (!m_browseExe) {
        m_browseExe = std::make_unique<Browse_EXE>(*this);
        m_browseExe->Form_Load();
    }
    return *m_browseExe;
}

Browse_IMAGE& Program::browseImage()
{
    if (!m_browseImage) {
        m_browseImage = std::make_unique<Browse_IMAGE>(*this);
        m_browseImage->Form_Load();
    }
    return *m_browseImage;
}

template<typename Window> void Program::unload(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->Form_Unload();
    window->hide();
    // The window may be unloading itself from one of its own handlers: let that handler finish first.
    window.release()->deleteLater();
}

void Program::unloadCompact()
{
    unload(m_compact);
}

void Program::unloadConfig()
{
    unload(m_config);
}

void Program::unloadBrowseWav()
{
    unload(m_browseWav);
}

void Program::unloadBrowseExe()
{
    unload(m_browseExe);
}

void Program::unloadBrowseImage()
{
    unload(m_browseImage);
}

QString Program::programFile(const QString& name) const
{
    return QDir(m_programFolder).filePath(name);
}

void Program::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_browseWav)
        m_browseWav->hide();
    if (m_browseExe)
        m_browseExe->hide();
    if (m_browseImage)
        m_browseImage->hide();
    if (m_compact)
        m_compact->hide();
    if (m_config)
        m_config->hide();
    if (m_main)
        m_main->hide();
    // Before the event loop runs (a fatal error while the main window loads) the entry sees hasEnded().
    QCoreApplication::exit(0);
}
