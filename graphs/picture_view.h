#pragma once

#include "graphs/drawing/canvas_picture.h"
#include "graphs/drawing/trace_overlay.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <optional>

// Shows a picture at its own size times a scale, drawn afresh for that scale
// and the screen's pixel ratio when it is next painted after either changes,
// and only then. People want the graphs in their reports, so a right-click (or
// the menu key) offers "Save picture as..." (PNG, SVG, PDF) and "Copy
// picture", also on Ctrl+S and Ctrl+C.
// Its accessible name and description say what the picture shows.
//
// A trace reads the graph: it follows the pointer over the x axis, and the
// arrow keys, Page Up and Page Down, Home and End and Enter move it. It is
// drawn over the picture, never into it, so what is saved or copied is the
// picture alone. It stands on its stops, or Enter takes it exactly to a marked
// t between them, from where the arrows take it to the stops again. A screen
// reader hears each move as the picture's new value (t) and name (the
// readout); the description it asks for reads the trace where it stands, but
// is announced (as the widget's accessibleDescription) only when the picture
// or the audio trace changes, not at each move.
//
// The graph is heard too, through a sound player that the program shares
// (curve_sound.h): H plays the whole curve, or stops it; A turns an audio
// trace on and off, which plays a short tone at each move of the trace. A
// screen reader hears the audio trace's state as the start of the picture's
// description, which it speaks when it changes. Without a sound server, the
// first sound asked for says why in a message box, and later ones nothing
// until a server works again.
class QAction;
class SoundPlayer;
struct SoundSpan;

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    // As shown: at the scale and the screen's pixel ratio.
    const QImage& picture() const;
    void setPicture(const CanvasPicture& picture);
    // The picture's size on screen, in its own size: 1 as designed.
    void setScale(double scale);

    void savePictureAs();
    // PNG at the shown resolution, SVG or PDF by the suffix of `path`, else
    // by `fallbackSuffix`. An empty string, or why it could not be written.
    QString writePicture(const QString& path, const QString& fallbackSuffix) const;
    void copyPicture() const;

    // Whether the picture can be traced (the graphs can), and how.
    bool hasTrace() const { return picture_.trace.DF != 0; }
    const GraphTrace& trace() const { return picture_.trace; }
    // Where the trace stands, to the nearest hundredth of t, while it shows.
    std::optional<int> traceHundredths() const;
    // Where it stands, or would start: the value a screen reader reads.
    double traceT() const;
    // The picture's description with the trace's readout where it stands, or
    // would start, its keys, and the audio trace's state once set.
    QString spokenDescription() const;
    // To the trace's stop nearest t (held to the x axis), as a key moves it.
    void moveTraceTo(double t);

    // Where the sounds are played; none: the keys that play them do nothing.
    void setSoundPlayer(SoundPlayer* player);
    SoundPlayer* soundPlayer() const { return player_; }
    // H: plays the whole curve, or stops it while it plays.
    void playOrStopSweep();
    // A: each move of the trace plays a tone while it is on.
    void setAudioTrace(bool on);
    bool audioTrace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The picture's 1x pixels on the widget, at its scale.
    QTransform pictureToWidget() const;
    double traceStart() const;
    // Held to the x axis' ends.
    int held(int hundredths) const;
    // Shows the trace at t, repaints only the overlay, and tells a screen reader.
    void showTrace(double t, bool byPointer);
    void hideTrace();
    // The overlay's area on the widget, empty while no trace shows.
    QRect overlayArea() const;
    void playSound(const SoundSpan& span);
    void stopSound();
    void soundUnheard(const QString& reason, bool first);

    CanvasPicture picture_;
    double scale_ = 1;
    // Rendered from the picture's own description when first wanted at the
    // current scale and ratio.
    mutable QImage image_;
    mutable double imageScale_ = 0;
    struct ShownTrace {
        double t;
        TraceOverlay overlay;
    };
    std::optional<ShownTrace> shown_;
    bool traceByPointer_ = false;
    std::size_t nextMark_ = 0;  // the mark Enter goes to next

    SoundPlayer* player_ = nullptr;
    QAction* audioTraceAction_;
    QString audioTraceState_;   // "Audio trace on" or "off" once set; empty before
    QDeadlineTimer sweepEnds_;  // expired while no sweep plays
};
