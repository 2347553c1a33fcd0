#include "program.h"

#include "countdown/compact.h"
#include "countdown/main.h"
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

QString Program::programFile(const QString& name) const
{
    return QDir(m_programFolder).filePath(name);
}

void Program::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_compact)
        m_compact->hide();
    if (m_config)
        m_config->hide();
    if (m_main)
        m_main->hide();
    // Before the event loop runs (a fatal error while the main window loads) the entry sees hasEnded().
    QCoreApplication::exit(0);
}
