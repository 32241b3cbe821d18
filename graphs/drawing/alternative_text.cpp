/*
 * Maps an alternative to fixed wording.
 */
#include "graphs/drawing/alternative_text.h"

QString AlternativeText(Alternative alternative)
{
    switch (alternative) {
    case Alternative::Less:
        return QStringLiteral("one-sided, less");
    case Alternative::Greater:
        return QStringLiteral("one-sided, greater");
    // Leaves the switch for the final return, which a value outside the enumerators also reaches.
    case Alternative::TwoSided:
        break;
    }
    return QStringLiteral("two-sided");
}
