#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

// Plays the graphs' sounds (curve_sound.h) through a PulseAudio server, or a
// PipeWire one that speaks its protocol, on a thread of its own: one
// connection and one stream kept open, made at the first sound and made
// again at the next sound once the server went away or came up. The calling
// thread never waits on the server, nor makes the sound: it only hands over
// the curve's points, and the player's thread makes the sound from them.
// Once a sound has played out the stream pauses, so that the sound device
// may sleep until the next.
//
// A new sound replaces the one playing, which fades out quickly: nothing
// queues. A sound that cannot be played (no server, refused, gone) is
// reported, with the system's reason, to whoever asked for it; a stop never is.
struct CurvePoints;

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    SoundPlayer();
    // Stops the sound at once and closes the connection.
    ~SoundPlayer() override;

    // The sound of `points`; `requester` is told if it cannot be heard.
    void play(CurvePoints points, QObject* requester);
    // Fades out what plays, if `requester` asked for it.
    void stop(QObject* requester);
    // Who asked for the last sound.
    QObject* requester() const { return requester_; }

signals:
    // The last sound asked for could not be played, for `reason` ("Connection
    // refused"); `first`: the first time since a server last worked.
    void unheard(const QString& reason, bool first);

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
    QPointer<QObject> requester_;
};
