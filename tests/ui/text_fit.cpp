/*
 * Measures whether the text of a control is shown whole at the control's present size and font.
 * ExpectTextFits picks the measurement by the control's type, and a type it does not know fails
 * the test instead of passing unmeasured. For buttons and line edits the style is asked how much
 * room the frame leaves. Misfits are recorded as non-fatal failures, so one call can report both
 * width and height.
 */
#include "text_fit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// A caption draws its text in its contents; its parent cuts off what lies
// outside the parent.
void ExpectCaptionFits(const QLabel* caption)
{
    EXPECT_LE(caption->sizeHint().width(), caption->width());
    EXPECT_LE(caption->sizeHint().height(), caption->height());
    // geometry() and the parent's rect() are both in the parent's coordinates, so they compare
    // without mapping.
    EXPECT_TRUE(caption->parentWidget()->rect().contains(caption->geometry()));
}

void ExpectButtonTextFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width());
    EXPECT_LE(metrics.height(), room.height());
}

// A line edit clips its text to its contents within the text margins, and
// keeps it 2 pixels from the sides (QLineEdit's horizontal margin).
void ExpectFieldTextFits(const QLineEdit* field)
{
    constexpr int kSideMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(field);
    // initFrom() sets only what all controls share; without the frame width the style would not
    // take the frame off the room.
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect room = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins());
    const QFontMetrics metrics(field->font());
    EXPECT_LE(metrics.horizontalAdvance(field->text()) + 2 * kSideMargin, room.width());
    EXPECT_LE(metrics.height(), room.height());
}

}  // namespace

void ExpectTextFits(const QWidget* control)
{
    if (const auto* caption = qobject_cast<const QLabel*>(control))
        ExpectCaptionFits(caption);
    else if (const auto* button = qobject_cast<const QPushButton*>(control))
        ExpectButtonTextFits(button);
    else if (const auto* field = qobject_cast<const QLineEdit*>(control))
        ExpectFieldTextFits(field);
    else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        ExpectEveryLineWholeAndVisible(memo);
    else
        ADD_FAILURE() << "no text to fit in " << control->metaObject()->className();
}

void ExpectEveryLineWholeAndVisible(const QPlainTextEdit* memo)
{
    const QTextDocument* document = memo->document();
    for (QTextBlock line = document->begin(); line.isValid(); line = line.next())
        EXPECT_EQ(line.layout()->lineCount(), 1) << "line " << line.blockNumber() + 1 << " wraps";
    QTextCursor end(document->lastBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    // cursorRect() is in viewport coordinates at the present scroll position. bottom() is the last
    // pixel row inside the rectangle, so in a viewport 100 high it may be 99 at most, hence the
    // strict comparison.
    EXPECT_LT(memo->cursorRect(end).bottom(), memo->viewport()->height()) << "the last line is cut";
}
