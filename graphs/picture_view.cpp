#include "graphs/picture_view.h"

#include "desktop/save_folder.h"
#include "desktop/whole_file.h"
#include "graphs/drawing/graph_trace.h"
#include "graphs/picture_accessible.h"
#include "graphs/picture_file.h"
#include "graphs/sound/curve_sound.h"
#include "graphs/sound/sound_player.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace {

// Page Up and Page Down move the trace by this many of its steps: 0.5 on the designed graphs.
constexpr int kPageSteps = 50;

struct FileType {
    QString filter;
    QString suffix;
};

const std::array<FileType, 3> kFileTypes{{{QStringLiteral("PNG image (*.png)"), QStringLiteral("png")},
                                          {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg")},
                                          {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")}}};

QString SuffixOfFilter(const QString& filter)
{
    for (const FileType& type : kFileTypes) {
        if (type.filter == filter)
            return type.suffix;
    }
    return kFileTypes.front().suffix;
}

bool IsKnownSuffix(const QString& suffix)
{
    return std::any_of(kFileTypes.begin(), kFileTypes.end(), [&](const FileType& t) { return t.suffix == suffix; });
}

// A t-value, or a step of it, as the keys' description names it: "0.01", "-4".
QString TValueText(int hundredths)
{
    return QString::number(TraceT(hundredths));
}

// How the keys move the trace, for a screen reader's user.
QString TraceKeys(const GraphTrace& trace)
{
    return QStringLiteral("Left and Right move the trace by %1, Page Up and Page Down by %2, Home and End to %3 and "
                          "%4, Enter to %5")
        .arg(TValueText(trace.step), TValueText(kPageSteps * trace.step), TValueText(trace.leftEnd),
             TValueText(trace.rightEnd), trace.marksName);
}

const QString kAudioTraceOn = QStringLiteral("Audio trace on");

QString SoundKeys()
{
    return QStringLiteral("H plays the curve as sound, A turns the audio trace on and off");
}

// The stop a key takes the trace to from t, held to the axis; nothing for a
// key that does not move it, or moves it to a mark (Enter).
std::optional<int> KeyTarget(const GraphTrace& trace, int key, double from)
{
    switch (key) {
    case Qt::Key_Left:
        return StopFrom(trace, from, -1);
    case Qt::Key_Right:
        return StopFrom(trace, from, 1);
    case Qt::Key_PageDown:
        return StopFrom(trace, from, -kPageSteps);
    case Qt::Key_PageUp:
        return StopFrom(trace, from, kPageSteps);
    case Qt::Key_Home:
        return trace.leftEnd;
    case Qt::Key_End:
        return trace.rightEnd;
    default:
        return std::nullopt;
    }
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    InstallPictureAccessibility();
    setMouseTracking(true);

    auto* save = new QAction(QStringLiteral("Save picture as..."), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &PictureView::savePictureAs);
    addAction(save);

    auto* copy = new QAction(QStringLiteral("Copy picture"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &PictureView::copyPicture);
    addAction(copy);

    // Keys of the picture, as the trace's keys are.
    auto* sweep = new QAction(QStringLiteral("Play the curve as sound"), this);
    sweep->setShortcut(Qt::Key_H);
    sweep->setShortcutContext(Qt::WidgetShortcut);
    connect(sweep, &QAction::triggered, this, &PictureView::playOrStopSweep);
    addAction(sweep);

    audioTraceAction_ = new QAction(QStringLiteral("Audio trace"), this);
    audioTraceAction_->setCheckable(true);
    audioTraceAction_->setShortcut(Qt::Key_A);
    audioTraceAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(audioTraceAction_, &QAction::toggled, this, &PictureView::setAudioTrace);
    addAction(audioTraceAction_);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    // A reader reaches the picture, and the menu key opens its menu.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setPicture(const CanvasPicture& picture)
{
    picture_ = picture;
    shown_.reset();
    nextMark_ = 0;
    setAccessibleName(picture_.name);
    audioTraceState_ = audioTrace() ? kAudioTraceOn : QString();
    setAccessibleDescription(spokenDescription());
    image_ = {};
    update();
}

// A screen reader that comes to the picture hears where the trace stands, or
// starts, and how to move it and hear it. Orca speaks a changed description,
// not a changed name, so the audio trace's state, once set, comes first.
QString PictureView::spokenDescription() const
{
    QString description = picture_.description;
    if (hasTrace()) {
        description += QStringLiteral("; trace: ") + ReadoutLinesAt(picture_.trace, traceT()).join("; ") +
                       QStringLiteral("; ") + TraceKeys(picture_.trace) + QStringLiteral("; ") + SoundKeys();
        if (!audioTraceState_.isEmpty())
            description.prepend(audioTraceState_ + QStringLiteral("; "));
    }
    return description;
}

std::optional<int> PictureView::traceHundredths() const
{
    return shown_ ? std::optional<int>(NearestHundredth(shown_->t)) : std::nullopt;
}

double PictureView::traceT() const
{
    return shown_ ? shown_->t : traceStart();
}

void PictureView::moveTraceTo(double t)
{
    if (hasTrace())
        showTrace(TraceT(TraceStop(picture_.trace, t)), false);
}

void PictureView::setSoundPlayer(SoundPlayer* player)
{
    player_ = player;
    connect(player_, &SoundPlayer::unheard, this, &PictureView::soundUnheard);
}

void PictureView::playOrStopSweep()
{
    if (!sweepEnds_.hasExpired()) {
        stopSound();
        return;
    }
    playSound({picture_.trace.leftEnd, picture_.trace.rightEnd, kSweep.seconds});
    sweepEnds_.setRemainingTime(std::chrono::milliseconds(std::lround(kSweep.seconds * 1000)));
}

void PictureView::setAudioTrace(bool on)
{
    if (audioTraceAction_->isChecked() != on) {
        audioTraceAction_->setChecked(on);  // comes back here
        return;
    }
    audioTraceState_ = on ? kAudioTraceOn : QStringLiteral("Audio trace off");
    setAccessibleDescription(spokenDescription());
    if (!on) {
        stopSound();
        return;
    }
    // Heard at once: where the trace stands, and whether sound works.
    playSound(TraceTone(NearestHundredth(traceT())));
}

bool PictureView::audioTrace() const
{
    return audioTraceAction_->isChecked();
}

void PictureView::playSound(const SoundSpan& span)
{
    sweepEnds_ = QDeadlineTimer();
    if (player_ && hasTrace())
        player_->play(CurvePointsOf(picture_.trace, span), this);
}

void PictureView::stopSound()
{
    sweepEnds_ = QDeadlineTimer();
    if (player_)
        player_->stop(this);
}

// Told by the view that asked for the sound; H then plays again rather than stops.
void PictureView::soundUnheard(const QString& reason, bool first)
{
    if (player_->requester() != this)
        return;
    sweepEnds_ = QDeadlineTimer();
    if (first) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             QStringLiteral("The graph cannot be heard through the sound server:\n%1").arg(reason));
    }
}

double PictureView::traceStart() const
{
    return picture_.trace.marks.empty() ? 0 : picture_.trace.marks.front();
}

int PictureView::held(int hundredths) const
{
    return std::clamp(hundredths, picture_.trace.leftEnd, picture_.trace.rightEnd);
}

QTransform PictureView::pictureToWidget() const
{
    return QTransform::fromScale(scale_, scale_);  // the picture stands at the widget's origin
}

void PictureView::showTrace(double t, bool byPointer)
{
    traceByPointer_ = byPointer;
    if (shown_ && shown_->t == t)
        return;
    const QRect before = overlayArea();
    const QStringList readout = ReadoutLinesAt(picture_.trace, t);
    shown_ = ShownTrace{t, {picture_.trace.pointAt(t), readout}};
    update(before.united(overlayArea()));
    if (audioTrace())
        playSound(TraceTone(NearestHundredth(t)));
    else if (!sweepEnds_.hasExpired())
        stopSound();

    // Orca speaks a change of value, with the name it then reads.
    setAccessibleName(readout.join(QStringLiteral("; ")));
    QAccessibleValueChangeEvent changed(this, t);
    QAccessible::updateAccessibility(&changed);
}

void PictureView::hideTrace()
{
    if (!shown_)
        return;
    update(overlayArea());
    shown_.reset();
    setAccessibleName(picture_.name);
}

QRect PictureView::overlayArea() const
{
    if (!shown_)
        return {};
    return pictureToWidget().mapRect(TraceOverlayArea(shown_->overlay)).toAlignedRect();
}

void PictureView::setScale(double scale)
{
    scale_ = scale;
    update();
}

const QImage& PictureView::picture() const
{
    if (picture_.draw &&
        (image_.isNull() || imageScale_ != scale_ || image_.devicePixelRatio() != devicePixelRatioF())) {
        image_ = RenderImage(picture_, devicePixelRatioF(), scale_);
        imageScale_ = scale_;
    }
    return image_;
}

void PictureView::savePictureAs()
{
    QFileDialog dialog(this, QStringLiteral("Save picture as"), StartFolder(QStandardPaths::PicturesLocation));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType& type : kFileTypes)
        filters.append(type.filter);
    dialog.setNameFilters(filters);
    // Added inside the dialog, so that its question before overwriting sees the real name.
    dialog.setDefaultSuffix(kFileTypes.front().suffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
    dialog.selectFile(picture_.fileStem + QLatin1Char('.') + kFileTypes.front().suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    const QString error = writePicture(path, SuffixOfFilter(dialog.selectedNameFilter()));
    if (error.isEmpty()) {
        RememberSaveFolder(QStandardPaths::PicturesLocation, path);
    } else {
        QMessageBox::warning(
            this, QApplication::applicationName(),
            QStringLiteral("The picture could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), error));
    }
}

QString PictureView::writePicture(const QString& path, const QString& fallbackSuffix) const
{
    const QString typed = QFileInfo(path).suffix().toLower();
    const QString suffix = IsKnownSuffix(typed) ? typed : fallbackSuffix;
    return WriteWholeFile(path, PictureFileBytes(picture_, picture(), suffix));
}

void PictureView::copyPicture() const
{
    auto* both = new QMimeData;
    both->setImageData(picture());
    both->setData(QStringLiteral("image/svg+xml"), RenderSvg(picture_));
    QApplication::clipboard()->setMimeData(both);
}

// Paint requests come merged, so a window being resized renders once per
// size it is shown at; a move of the trace repaints the picture's pixels
// under the overlay from the image and draws the overlay over them.
void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
    if (shown_) {
        painter.setTransform(pictureToWidget());
        DrawTraceOverlay(painter, shown_->overlay);
    }
}

// Over the x axis the pointer brings the trace to the t under it, to the
// nearest hundredth; beyond the axis it takes a trace that shows to the end.
void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (hasTrace()) {
        // The pointer names a device pixel by its corner; the trace reads its centre.
        const QPointF centre = event->position() + QPointF(0.5, 0.5) / devicePixelRatioF();
        const double x = pictureToWidget().inverted().map(centre).x();
        if (OverXAxis(picture_.trace, x) || shown_)
            showTrace(TraceT(held(HundredthsAt(picture_.trace, x))), true);
    }
    QWidget::mouseMoveEvent(event);
}

// A trace the pointer brought goes with it; one the keys moved stays.
void PictureView::leaveEvent(QEvent* event)
{
    if (traceByPointer_)
        hideTrace();
    QWidget::leaveEvent(event);
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!hasTrace() || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showTrace(picture_.trace.marks[nextMark_], false);
        nextMark_ = (nextMark_ + 1) % picture_.trace.marks.size();
        return;
    }
    const std::optional<int> to = KeyTarget(picture_.trace, event->key(), traceT());
    if (!to) {
        QWidget::keyPressEvent(event);
        return;
    }
    showTrace(TraceT(*to), false);
}

void PictureView::hideEvent(QHideEvent* event)
{
    stopSound();
    hideTrace();
    QWidget::hideEvent(event);
}
