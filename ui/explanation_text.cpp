/*
 * Builds the memos' texts and derives their font. Each text is joined from separate lines with a
 * newline between them and none after the last, so the number of entries is the number of lines.
 * Indents are real blanks, so where a line's text starts depends on the font it is drawn in.
 */
#include "ui/explanation_text.h"

#include <QStringList>

#include "calculator_settings.h"

namespace {

// The lines keep their blanks: the memo lines them up by them.
struct Line {
    int leadingBlanks;
    const char* text;
    int trailingBlanks;
};

// One entry is one memo line; adjacent literals inside an entry are joined by the compiler and add
// no line break. The entry with empty text and no blanks still makes an empty line.
constexpr Line kExplanation[] = {
    {73, "Corvane for Student's t-distribution", 0},
    {0, "", 0},
    {1,
     "The t-test is used to decide whether the difference (X) between the means (averages) of samples "
     "from normally distributed variables",
     0},
    {2, "is significant or not.", 1},
    {7,
     "The t-test value is calculated in different ways depending on the sampling methods. It is tested "
     "with Student's t- (probabability)",
     1},
    {1, "distribution of X, using the standard deviation and \"degrees of freedom\"  (DF).", 0},
    {6,
     "The cumulative probability Pc, being the probability  P(X<T)  that  X  is smaller than a reference "
     "value  T  =  t-test value,  can be",
     0},
    {1, "calculated with that distribution.", 0},
    {6,
     "The exceedance probability  Pe,  being the probability  P(X>T)  that  X  is larger than the value  T,  "
     "equals  Pe = 1 - Pc.",
     0},
    {1, "Further it holds that  P(X<T)  =  P(X>-T )   and  P(X>T)  =  P( X<-T) .", 0},
    {6,
     "The interval probability  P(L<X<U),  where  L  and  U  are the upper and lower limit of the interval, "
     "can be calculated as",
     1},
    {1, "P(X<U)  -  P(X<L)  =  Pc(U)  -  Pc (L)  or as  P(X>L)  -  P(X>U)  =  Pe(U)  -  Pe(L) .", 0},
    {6, "When  DF > 100  the differences between the distributions are negligibly small.", 5},
};

QString Blanks(int count)
{
    // A count of 0 gives an empty string, so lines without blanks need no special case.
    return QString(count, QLatin1Char(' '));
}

}  // namespace

QString ExplanationText()
{
    QStringList lines;
    for (const Line& line : kExplanation)
        lines << Blanks(line.leadingBlanks) + QString::fromUtf8(line.text) + Blanks(line.trailingBlanks);
    return lines.join(QLatin1Char('\n'));
}

QString ClosingText()
{
    // The empty strings survive the join and leave a blank line above and below the thanks.
    return QStringList{
        QString(),
        QStringLiteral("Thank you for the using the t - test calculator"),
        QString(),
        Blanks(11) + QString::fromUtf8(kCalculatorEmail),
        Blanks(15) + QString::fromUtf8(kCalculatorWebHost),
    }
        .join(QLatin1Char('\n'));
}

QFont MemoFont(QFont windowFont)
{
    // The font is passed by value, so the caller's keeps its spacing. 98 is a percentage of the
    // normal advance: 10 pixels become 9.8.
    windowFont.setLetterSpacing(QFont::PercentageSpacing, 98);
    return windowFont;
}
