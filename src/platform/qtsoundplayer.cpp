/*
 * Forwards the sound player's calls to a backend that the factory makes lazily on the first open.
 * The factory is tried only once, and a volume set before then is applied when the backend
 * appears.
 */
#include "qtsoundplayer.h"

QtSoundPlayer::QtSoundPlayer(MakeBackend makeBackend, QObject* parent)
    : SoundPlayer(parent)
    , m_makeBackend(std::move(makeBackend))
{ }

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::open()
{
    m_open = true;
    if (!m_triedBackend) {
        m_triedBackend = true;
        // The backend's updates are re-emitted as this player's own signal.
        m_backend = m_makeBackend([this] { emit statusUpdate(); });
        if (m_backend)
            m_backend->setVolume(m_volume);
    }
    if (m_backend) {
        m_backend->open(m_fileName);
        return;
    }
    // Without a backend, one queued status update stands in for the failed medium, unless close
    // came first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_open)
                emit statusUpdate();
        },
        Qt::QueuedConnection);
}

void QtSoundPlayer::play()
{
    if (m_backend)
        m_backend->play();
}

void QtSoundPlayer::close()
{
    m_open = false;
    // Nothing was ever opened: there is nothing to stop, and no reason to load the media stack.
    if (m_backend)
        m_backend->close();
}

void QtSoundPlayer::setVolume(int percent)
{
    m_volume = percent;
    if (m_backend)
        m_backend->setVolume(percent);
}

qint64 QtSoundPlayer::position() const
{
    return m_backend ? m_backend->position() : 0;
}

qint64 QtSoundPlayer::length() const
{
    return m_backend ? m_backend->length() : 0;
}
